"""Where the set-up cannot install packages, run.sh and test.sh say what to
install and how, and stop with exit code 1 before any build."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

ROOT = os.environ.get("VANTOR_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
# What the scripts need besides the package tools; cmake is left out on purpose,
# so that any attempt to build shows in the output.
BASICS = ["bash", "dirname", "id", "grep", "cat", "basename", "sort", "tr", "nproc"]


# The scratch folders made here, removed when the checks end.
SCRATCH = []


def scratch_folder(prefix):
    folder = tempfile.mkdtemp(prefix=prefix)
    SCRATCH.append(folder)
    return folder


def fake_bin(scripts):
    """A folder for PATH with the basic commands and the given fake ones."""
    folder = scratch_folder("vantor-setup-")
    for name in BASICS:
        real = shutil.which(name)
        if real:
            os.symlink(real, os.path.join(folder, name))
    for name, body in scripts.items():
        path = os.path.join(folder, name)
        if os.path.lexists(path):
            os.unlink(path)
        with open(path, "w") as f:
            f.write("#!/bin/bash\n" + body + "\n")
        os.chmod(path, stat.S_IRWXU)
    return folder


def run(command, folder, display=":0"):
    env = {"PATH": folder, "HOME": folder, "DISPLAY": display}
    return subprocess.run(command, cwd=ROOT, env=env, capture_output=True, text=True, timeout=30)


def check(case, result, apt_log=None):
    text = result.stdout + result.stderr
    errors = []
    if result.returncode != 1:
        errors.append(f"exit code {result.returncode}")
    for needed in ["libwxgtk3.2-dev", "libvtk9-dev", "apt-get install"]:
        if needed not in text:
            errors.append(f"no '{needed}' in the output")
    for built in ["cmake", "Building"]:
        if built + ":" in text or "command not found" in text or "Building the bundle" in text:
            errors.append("it tried to build")
            break
    if apt_log and os.path.exists(apt_log):
        errors.append("apt-get ran")
    for e in errors:
        print(f"{case}: {e}\n--- output:\n{text}")
    return not errors


NOT_INSTALLED = 'echo -n "unknown ok not-installed"; exit 1'


def main():
    ok = True
    bare = fake_bin({})
    for script in (["./test.sh"], ["./run.sh"], ["./run.sh", "metro1"]):
        ok &= check(f"no dpkg, apt or sudo: {' '.join(script)}", run(script, bare))

    apt_log = os.path.join(scratch_folder("vantor-apt-"), "apt-called")
    user = fake_bin({"id": 'echo 1000', "dpkg-query": NOT_INSTALLED, "apt-get": f'touch {apt_log}'})
    for script in (["./test.sh"], ["./run.sh", "launcher"]):
        ok &= check(f"a user without sudo: {' '.join(script)}", run(script, user), apt_log)

    unknown = run(["./run.sh", "no-such-program"], bare)
    if unknown.returncode != 1 or "metro1" not in unknown.stderr or "No program named" not in unknown.stderr:
        print(f"an unknown name: exit {unknown.returncode}, {unknown.stderr!r}")
        ok = False
    no_display = run(["./run.sh", "metro1"], bare, display="")
    if no_display.returncode != 1 or "DISPLAY" not in no_display.stderr:
        print(f"no display: exit {no_display.returncode}, {no_display.stderr!r}")
        ok = False
    print("set-up checks " + ("passed" if ok else "FAILED"))
    return 0 if ok else 1


try:
    status = main()
finally:
    for scratch in SCRATCH:
        shutil.rmtree(scratch, ignore_errors=True)
sys.exit(status)
