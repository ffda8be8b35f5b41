#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: checks that the Debian packages the
# bundle needs are installed, installs the missing ones when it can (as root,
# or through sudo), and configures and builds the bundle into build/ (or $1).
# Where it cannot install them, it says what to install and stops with exit
# code 1 before any build.
set -euo pipefail

PACKAGES=(build-essential cmake pkg-config python3 libwxgtk3.2-dev libvtk9-dev libmagick++-dev libcairo2-dev
          libglib2.0-dev libgtk-3-dev libx11-dev libxtst-dev xvfb xauth xdotool x11-utils imagemagick libgl1-mesa-dri fonts-dejavu-core
          libgtest-dev libbenchmark-dev)

# Prints what to install and how, for a user who has to do it by hand.
explain_packages() {
    echo "$1" >&2
    echo "Vantor needs these Debian 12 packages:" >&2
    echo "  ${PACKAGES[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${PACKAGES[*]}" >&2
    echo "then run this command again. (With every package installed by other means, set VANTOR_SKIP_PACKAGES=1.)" >&2
}

install_missing_packages() {
    [ "${VANTOR_SKIP_PACKAGES:-}" = 1 ] && return 0
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        explain_packages "This system has no dpkg and apt: the packages cannot be checked or installed here."
        exit 1
    fi
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            explain_packages "Missing packages: ${missing[*]}. Installing them needs root, and there is no sudo."
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_bundle <build dir> [extra cmake arguments...]
build_bundle() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_ONLY= "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

# The programs a build makes: the launcher and every folder under programs/ that has a CMakeLists.txt.
program_names() {
    echo launcher
    for list_file in "$ROOT"/programs/*/*/CMakeLists.txt; do
        basename "$(dirname "$list_file")"
    done | sort
}

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
