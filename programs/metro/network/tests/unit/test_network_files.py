"""Each generated network file read back as its own program reads it.

Every reader below follows its program's rule for which consecutive records it
links (they differ, and some look at little); the test checks that each file
yields exactly the real network of the table: the same stations, the same
directed links, every point inside the program's window and within its limits.
"""

import math
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "tools")
sys.path.insert(0, TOOLS)

from metro_table import read_table  # noqa: E402

RUN_DIR = os.environ.get("VANTOR_RUN_DIR", os.path.join(HERE, "..", "..", "..", "..", "..", "build", "run"))
NETWORK = read_table(os.path.join(TOOLS, "paris_metro.txt"))
REAL_LINKS = NETWORK.links()
STATIONS = set(NETWORK.stations)


def file_lines(name):
    with open(os.path.join(RUN_DIR, name), encoding="ascii", newline="") as f:
        text = f.read()
    if "\r" in text:
        raise AssertionError("%s has Windows line ends" % name)
    return text.split("\n")


def fields(line):
    return line.split(":")


# -- metro1: comments skipped, both fields compared in full -------------------
def read_metro1(lines):
    places, line_of = {}, {}
    for line in lines:
        f = [] if line.startswith("#") else fields(line)
        if len(f) >= 3 and f[2] and f[2] not in places:
            places[f[2]] = ((int(f[3]) - 15) * 9 // 5, (700 - int(f[4])) * 9 // 5)
    previous = None
    for line in lines:
        f = [] if line.startswith("#") else fields(line)
        if len(f) < 3 or not (f[0] and f[1] and f[2]):
            continue
        if previous and previous[:2] == f[:2]:
            line_of[(previous[2], f[2])] = previous[0]   # a later link replaces the earlier one
        previous = f
    return places, line_of


def expected_lines(number=lambda line: line):
    """The line each link keeps where a file holds one line per link."""
    shared = NETWORK.shared_links()
    return {link: number(NETWORK.owner_of(link) if link in shared else run.line)
            for run in NETWORK.runs for link in run.links()}


# -- metro2: line numbers, the text up to the second ':' less one character ---
def read_metro2(lines):
    places, line_of = {}, {}
    records = [line for line in lines if not line.startswith("#") and line]
    for line in records:
        f = fields(line)
        if f[2] not in places:
            places[f[2]] = (int(f[3]) - 20, 750 - int(f[4]))
    previous = None
    for line in records:
        if previous is not None:
            cut_prev = previous[:previous.index(":", previous.index(":") + 1) - 1]
            cut_cur = line[:line.index(":", line.index(":") + 1) - 1]
            if cut_prev == cut_cur:
                a, b = fields(previous)[2], fields(line)[2]
                number = int(fields(line)[0])
                line_of[(a, b)] = line_of[(b, a)] = number
        previous = line
    return places, line_of


# -- metro3: only first characters compared; comment lines break runs --------
def read_metro3(lines):
    places, links = {}, set()
    for line in lines:
        if line and not line.startswith("#"):
            f = fields(line)
            places.setdefault(f[2], (int(f[3]), 750 - int(f[4])))
    start = next(i for i, line in enumerate(lines) if line.startswith("#"))

    def first3(line):
        f = fields(line) + ["", "", ""]
        return f[0], f[1], f[2]
    previous = first3(lines[start])
    for line in lines[start + 1:]:
        current = first3(line)
        if previous[1] and previous[0][:1] == current[0][:1] and previous[1][:1] == current[1][:1]:
            links.add((previous[2], current[2]))
        previous = current
    return places, links


# -- metro4: blocks between "####" lines, labels and positions ----------------
def read_metro4(lines):
    names = []
    for line in lines:
        if not line.startswith("####"):
            name = line.split(":")[0]
            if name and name not in names:
                names.append(name)
    places, occurrences = {}, {}
    position = 0
    for line in lines:
        if line.startswith("####"):
            position = 0
            continue
        position += 1
        f = fields(line)
        label = f[0] + ":" + f[1]
        if f[2] not in places:
            places[f[2]] = (math.trunc(1.5 * float(f[3])), math.trunc(1.5 * (700 - float(f[4]))))
        occurrences.setdefault(f[2], []).append((label, position))
    cells = {}
    for i, occ_i in occurrences.items():
        for j, occ_j in occurrences.items():
            if i == j:
                continue
            labels = [l for l, p in occ_i for m, q in occ_j if l == m and q == p + 1]
            if labels:
                cells[(i, j)] = labels
    return names, places, cells


# -- metro5: full compare; a pair of records of different runs clears --------
def read_metro5(lines):
    places, weight = {}, {}
    records = [fields(line) for line in lines if line and not line.startswith("#")]
    for f in records:
        places.setdefault(f[2], (int(f[3]), int(f[4])))
    for previous, current in zip(records, records[1:]):
        weight[(previous[2], current[2])] = 1 if previous[:2] == current[:2] else 7000
    links = {pair for pair, w in weight.items() if w == 1 and pair[0] != pair[1]}
    cleared_diagonal = [pair for pair, w in weight.items() if pair[0] == pair[1]]
    return places, links, cleared_diagonal


# -- metro6: full compare; the colour moves on at each change of line ---------
def read_metro6(lines):
    places, links = {}, set()
    records = [fields(line) for line in lines if line and not line.startswith("#")]
    for f in records:
        places.setdefault(f[2], (int(f[3]), int(f[4])))
    colour = 0
    for previous, current in zip(records, records[1:]):
        if previous[:2] == current[:2]:
            links.add((previous[2], current[2]))
        if current[0] != previous[0]:
            colour += 1
    return places, links, colour


def pixel_1_5(place):
    x, y = place
    return math.trunc(1.5 * x), math.trunc(1.5 * (700 - y))


class NetworkFiles(unittest.TestCase):
    def assert_inside(self, points, width, height, margin=5):
        for name, (x, y) in points.items():
            self.assertTrue(margin <= x < width - margin and margin <= y < height - margin,
                            "%s at (%d, %d) outside %dx%d" % (name, x, y, width, height))

    def test_table_is_the_real_network(self):
        # A few facts a Paris traveller knows, guarding the table itself.
        self.assertGreater(len(STATIONS), 300)
        self.assertEqual(NETWORK.lines(), ["1", "2", "3", "3bis", "4", "5", "6", "7", "7bis", "8", "9",
                                           "10", "11", "12", "13", "14"])
        for pair in [("Nation", "Avron"), ("Chatelet", "Gare de Lyon"), ("Maison Blanche", "Porte d'Italie"),
                     ("La Fourche", "Brochant"), ("Javel - Andre Citroen", "Eglise d'Auteuil"),
                     ("Place des Fetes", "Pre Saint-Gervais"), ("Pre Saint-Gervais", "Danube")]:
            self.assertIn(pair, REAL_LINKS)
        # One-way sections stay one way.
        for pair in [("Eglise d'Auteuil", "Javel - Andre Citroen"), ("Danube", "Pre Saint-Gervais"),
                     ("Pre Saint-Gervais", "Place des Fetes"), ("Mirabeau", "Chardon Lagache")]:
            self.assertNotIn(pair, REAL_LINKS)

    def test_metro1_file(self):
        places, line_of = read_metro1(file_lines("metrographQA.txt"))
        self.assertEqual(set(places), STATIONS)
        self.assertLessEqual(len(places), 1500)
        self.assertEqual(set(line_of), REAL_LINKS)
        self.assertEqual(line_of, expected_lines())
        self.assertEqual(line_of[("Chatelet", "Hotel de Ville")], "1")
        self.assert_inside(places, 1000, 950, margin=11)

    def test_metro2_file(self):
        places, line_of = read_metro2(file_lines("metrographQB.txt"))
        self.assertEqual(set(places), STATIONS)
        self.assertLessEqual(len(places), 517)
        # metro2 stores every link both ways, with its line number.
        self.assertEqual(set(line_of), REAL_LINKS | {(b, a) for a, b in REAL_LINKS})
        numbers = {"3bis": 17, "7bis": 18}
        expected = {}
        for (a, b), number in expected_lines(lambda line: numbers.get(line) or int(line)).items():
            expected[(a, b)] = expected[(b, a)] = number
        self.assertEqual(line_of, expected)
        self.assertTrue(all(1 <= n <= 19 for n in line_of.values()), "a line would not be searched")
        self.assert_inside(places, 600, 600)

    def test_metro3_file(self):
        lines = file_lines("metrographQC.txt")
        self.assertTrue(lines[0].startswith("#"))
        self.assertFalse(any(":" in line for line in lines if line.startswith("#")))
        places, links = read_metro3(lines)
        self.assertEqual(set(places), STATIONS)
        self.assertEqual(links, REAL_LINKS)
        self.assert_inside(places, 650, 660)

    def test_metro4_file(self):
        lines = file_lines("donnees_test2.txt")
        self.assertFalse(any(line.startswith("#") and not line.startswith("####") for line in lines))
        names, places, cells = read_metro4(lines)
        self.assertEqual(names, NETWORK.lines())
        self.assertLessEqual(len(names), 21)          # its colour table
        self.assertEqual(set(places), STATIONS)
        self.assertLessEqual(len(places), 1000)
        self.assertEqual(set(cells), REAL_LINKS)
        self.assertLessEqual(max(len(labels) for labels in cells.values()), 2)  # two line slots
        for (a, b), labels in cells.items():
            for label in labels:
                self.assertIn(label.split(":")[0], names)
        # The map keeps off the itinerary at the right and the title at the top.
        self.assert_inside(places, 880, 800)
        self.assertTrue(all(y > 40 for x, y in places.values()))

    def test_metro5_file(self):
        places, links, cleared_diagonal = read_metro5(file_lines("metrographQD.txt"))
        self.assertEqual(set(places), STATIONS)
        self.assertLessEqual(len(places), 516)
        self.assertEqual(links, REAL_LINKS)
        self.assertEqual(cleared_diagonal, [])
        self.assertTrue(all(x != 0 and y != 0 for x, y in places.values()))
        self.assert_inside({n: pixel_1_5(p) for n, p in places.items()}, 900, 900)

    def test_metro6_file(self):
        places, links, colour = read_metro6(file_lines("metrographQE.txt"))
        self.assertEqual(set(places), STATIONS)
        self.assertEqual(links, REAL_LINKS)
        self.assertLessEqual(colour, 15, "more lines than its sixteen colours")
        self.assertTrue(all(x != 0 for x, y in places.values()))
        self.assert_inside({n: pixel_1_5(p) for n, p in places.items()}, 1050, 900)

    def test_first_trains_follow_each_run(self):
        # metro1 takes a link's time from the first trains of its two records.
        lines = file_lines("metrographQA.txt")
        records = [fields(line) for line in lines if line and not line.startswith("#")]
        for previous, current in zip(records, records[1:]):
            if previous[:2] != current[:2]:
                continue
            t1, t2 = previous[5], current[5]
            self.assertRegex(t2, r"^\d\D\d\d$")
            minutes = int(t2[2:4]) - int(t1[2:4]) + (60 if t1[0] != t2[0] else 0)
            self.assertTrue(1 <= minutes <= 6, "%s -> %s: %d minutes" % (previous[2], current[2], minutes))


if __name__ == "__main__":
    unittest.main(verbosity=2)
