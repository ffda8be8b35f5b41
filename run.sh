#!/usr/bin/env bash
# ./run.sh [program]: installs what is missing, builds, and starts the launcher
# (or the named program) from the bundle's run directory.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
echo "Building the bundle (the first build takes a few minutes)..."
build_bundle "$ROOT/build" >/dev/null

RUN_DIR="$ROOT/build/run"
cd "$RUN_DIR"
export PATH="$RUN_DIR:$PATH"   # the launcher starts programs by their command words
program=${1:-launcher}
if [ ! -x "./$program" ]; then
    if [ "$program" = launcher ]; then
        echo "Built. There is no launcher to start yet."
        exit 0
    fi
    echo "No program named '$program'. Programs: $(cd "$RUN_DIR" && find . -maxdepth 1 -type f -perm -u+x ! -name 'Prog-*' -printf '%f ' )"
    exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
    echo "No display: run this from a desktop session (DISPLAY is not set)."
    exit 1
fi
exec "./$program"
