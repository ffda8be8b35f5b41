"""Every program has the same folders, named as the README's layout table says,
and its tests follow one naming scheme."""
import os
import re
import subprocess
import sys

ROOT = os.environ.get("VANTOR_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
SHAPE = ["rules", "app", "tools", "data", "tests/unit", "tests/e2e"]


def tracked_files():
    try:
        out = subprocess.run(["git", "-C", ROOT, "ls-files", "programs"], capture_output=True, text=True,
                             check=True, timeout=30).stdout
        files = out.split()
        if files:
            return files
    except (OSError, subprocess.SubprocessError):
        pass
    found = []  # not a checkout: every file counts
    for dirpath, _, names in os.walk(os.path.join(ROOT, "programs")):
        found += [os.path.relpath(os.path.join(dirpath, n), ROOT) for n in names]
    return found


def programs(files):
    """program folder -> its files, relative to the folder."""
    result = {}
    for f in files:
        parts = f.split("/")
        if len(parts) >= 4:
            result.setdefault("/".join(parts[:3]), []).append("/".join(parts[3:]))
    folders = {}
    for folder, names in result.items():
        if "CMakeLists.txt" in names:
            with open(os.path.join(ROOT, folder, "CMakeLists.txt"), encoding="utf-8") as f:
                if "vantor_program(" in f.read():
                    folders[folder] = names
    return folders


def problems_of(folder, names):
    found = []
    top = {n.split("/")[0] for n in names if "/" in n}
    if top != {"rules", "app", "tools", "data", "tests"}:
        found.append(f"{folder}: top folders {sorted(top)}")
    tests = {n.split("/")[1] for n in names if n.startswith("tests/") and n.count("/") >= 2}
    if tests != {"unit", "e2e"} or any(n.count("/") == 1 for n in names if n.startswith("tests/")):
        found.append(f"{folder}: tests/ holds {sorted(tests)} and loose files")
    for sub in SHAPE:
        if not any(n.startswith(sub + "/") for n in names):
            found.append(f"{folder}: {sub}/ is empty")
    for n in names:
        base = os.path.basename(n)
        if n.startswith("tests/unit/") and base.endswith(".cpp") and not base.endswith("_test.cpp"):
            found.append(f"{folder}: unit test {n} is not named <subject>_test.cpp")
        if n.startswith("tests/") and base.endswith(".py") and (base.endswith("_test.py") or base.startswith("e2e_")):
            found.append(f"{folder}: Python test {n} is not named test_<subject>.py")
    if not any(re.match(r"tests/e2e/test_\w+\.py$", n) for n in names):
        found.append(f"{folder}: no end-to-end test")
    return found


def readme_names_the_shape():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    return [sub for sub in SHAPE if f"`{sub}/`" not in text]


def main():
    folders = programs(tracked_files())
    problems = []
    if len(folders) < 7:
        problems.append(f"only {len(folders)} programs found")
    for folder in sorted(folders):
        problems += problems_of(folder, folders[folder])
    missing = readme_names_the_shape()
    if missing:
        problems.append(f"README's layout table does not name {missing}")
    for p in problems:
        print(p)
    print(f"{len(folders)} programs checked")
    return 1 if problems else 0


sys.exit(main())
