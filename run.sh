#!/usr/bin/env bash
# ./run.sh [program]: installs what is missing, builds, and starts the launcher
# (or the named program) from the bundle's run directory.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

program=${1:-launcher}
names=$(program_names)
if ! grep -qx -- "$program" <<<"$names"; then
    echo "No program named '$program'. Programs: $(tr '\n' ' ' <<<"$names")" >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
    echo "No X display: run this from a desktop session (DISPLAY is not set)." >&2
    exit 1
fi

install_missing_packages
echo "Building the bundle (the first build takes a few minutes)..."
build_bundle "$ROOT/build" -DVANTOR_BENCH=OFF >/dev/null

RUN_DIR="$ROOT/build/run"
cd "$RUN_DIR"
export PATH="$RUN_DIR:$PATH"   # the launcher starts programs by their command words
exec "./$program"
