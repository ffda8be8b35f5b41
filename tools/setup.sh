#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are
# missing, then configures and builds the bundle into build/ (or $1).
set -euo pipefail

PACKAGES=(build-essential cmake pkg-config python3 libwxgtk3.2-dev libvtk9-dev libmagick++-dev libcairo2-dev
          libglib2.0-dev libgtk-3-dev libx11-dev libxtst-dev xvfb xauth xdotool x11-utils imagemagick libgl1-mesa-dri fonts-dejavu-core
          libgtest-dev libbenchmark-dev)

install_missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build_bundle <build dir> [extra cmake arguments...]
build_bundle() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_ONLY= -DVANTOR_BENCH=OFF "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
