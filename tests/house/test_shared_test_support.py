"""The end-to-end rig is the one home of the test support every program uses:
processor-time sampling and ink counting are imported from tests/e2e/vantor_e2e.py,
never written again in a program's tests; the blobs games read their boards in
their unit tests through one board_text.h with one BoardFromBottom; the C++ unit
tests make their special files and guarded children with tests/unit_support alone."""
import os
import re
import sys

ROOT = os.environ.get("VANTOR_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
RIG = os.path.join("tests", "e2e", "vantor_e2e.py")
# What a helper of the rig looks like when it is written again.
REWRITTEN = re.compile(r"^def (cpu_seconds|cpu_used_over|cpu_ticks|ink|ink_in|black_pixels|count_colour)\(|"
                       r"/proc/%d/stat|SC_CLK_TCK", re.M)
UNIT_SUPPORT = os.path.join("tests", "unit_support")
SUPPORT_HEADERS = ("special_files.h", "guarded_child.h")
# What a piece of the C++ unit-test support looks like when it is written again:
# a named pipe, a switch to another user, a watch on resident memory, a cap
# lifted under AddressSanitizer.
REWRITTEN_CPP = re.compile(r"\bmkfifo\(|\bsetuid\(|VmRSS|__SANITIZE_ADDRESS__")


def python_tests():
    for top in ("programs", "launcher", "win", "tests"):
        for dirpath, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                path = os.path.join(dirpath, name)
                if name.endswith(".py") and "/tests/" in path.replace(os.sep, "/") + "/":
                    yield os.path.relpath(path, ROOT)


def cpp_program_tests():
    for top in ("programs", "launcher"):
        for dirpath, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                path = os.path.join(dirpath, name)
                if name.endswith((".cpp", ".h")) and "/tests/" in path.replace(os.sep, "/"):
                    yield os.path.relpath(path, ROOT)


def main():
    problems = []
    for header in SUPPORT_HEADERS:
        if not os.path.isfile(os.path.join(ROOT, UNIT_SUPPORT, header)):
            problems.append("%s has no %s" % (UNIT_SUPPORT, header))
    for path in cpp_program_tests():
        if os.path.basename(path) in SUPPORT_HEADERS:
            problems.append("%s: a copy of what %s holds" % (path, UNIT_SUPPORT))
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            for m in REWRITTEN_CPP.finditer(f.read()):
                problems.append("%s writes again what %s gives: %s" % (path, UNIT_SUPPORT, m.group(0)))
    for path in python_tests():
        if path in (RIG, os.path.relpath(os.path.abspath(__file__), os.path.abspath(ROOT))):
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            for m in REWRITTEN.finditer(f.read()):
                problems.append("%s writes again what the rig gives: %s" % (path, m.group(0)))
    blubo = os.path.join(ROOT, "programs", "blubo")
    for program in sorted(os.listdir(blubo)):
        unit = os.path.join(blubo, program, "tests", "unit")
        if not os.path.isdir(unit):
            continue
        readers = sorted(n for n in os.listdir(unit) if n.endswith("_text.h"))
        if readers != ["board_text.h"]:
            problems.append("%s: boards are read through board_text.h alone, found %s" % (program, readers))
        elif "BoardFromBottom(" not in open(os.path.join(unit, "board_text.h"), encoding="utf-8").read():
            problems.append("%s: board_text.h has no BoardFromBottom" % program)
    for p in problems:
        print(p)
    print("%d problems" % len(problems))
    return 1 if problems else 0


sys.exit(main())
