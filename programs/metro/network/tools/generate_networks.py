"""Writes the six route finders' network files from the one table paris_metro.txt.

    python3 generate_networks.py <table> <output directory>

Every file holds the same network in its program's own format: records
"line:direction:station:x:y:first train:last train", with x and y projected into
that program's window. What differs is how each program's reader decides which
consecutive records it links, so the files differ in their comments, block lines,
line numbers and the order of their runs (see each writer below).

The files end without a final end of line: a reader that reads "until the end of
the file" then never meets an empty record after the last one.
"""

import math
import os
import sys

from metro_table import Projection, read_table, timetable


def record(line, run_direction, name, x, y, times):
    return "%s:%s:%s:%s:%s:%s:%s" % (line, run_direction, name, x, y, times[0], times[1])


def run_records(network, run, place, line_text=None):
    """The records of one run; place(name) gives the text of x and y."""
    times = timetable(network, run)
    line = line_text if line_text is not None else run.line
    return [record(line, run.direction, name, *place(name), times[i]) for i, name in enumerate(run.stations)]


def comment_for(run):
    return "# ligne %s vers %s" % (run.line, run.direction)


def write(directory, file_name, lines):
    path = os.path.join(directory, file_name)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))
    os.replace(tmp, path)


# Each program's window and the part of it the map may fill (left, top, right, bottom).
# metro1's map leaves its top-left corner to the logo; metro4's leaves the right
# part of its window to the itinerary and the top to its title.
BOXES = {
    "metro1": (20, 20, 980, 930),
    "metro2": (15, 15, 585, 585),
    "metro3": (15, 15, 635, 645),
    "metro4": (30, 50, 870, 785),
    "metro5": (20, 20, 880, 880),
    "metro6": (20, 20, 1030, 880),
}

# metro2 reads the line field as a whole number that also picks the line's colour
# and must stay below 20 to be searched: 3bis and 7bis get numbers of their own.
METRO2_LINE_NUMBERS = {"3bis": 17, "7bis": 18}

HEADER = "# Reseau du metro parisien, lignes 1 a 14, 3bis et 7bis"


def placer(network, program, to_map):
    projection = Projection(network, BOXES[program])

    def place(name):
        px, py = projection.pixel(network.stations[name])
        return to_map(px, py)
    return place


def metro1_file(network):
    # Window column (x - 15) * 9 / 5 and row (700 - y) * 9 / 5, in whole numbers.
    place = placer(network, "metro1",
                   lambda px, py: (15 + int(round(px * 5 / 9)), 700 - int(round(py * 5 / 9))))
    lines = [HEADER, "# ligne:direction:station:x:y:premier train:dernier train"]
    # One line per link: where lines share a stretch, the one the table names
    # keeps it by coming last.
    for run in network.runs_owners_last():
        lines.append(comment_for(run))
        lines += run_records(network, run, place)
    return lines


def metro2_file(network):
    # Window column x - 20, row 750 - y. Comments do not break a run; the reader
    # compares the text up to the second ':' less its last character, which the
    # table keeps distinct between the directions of a line.
    place = placer(network, "metro2", lambda px, py: (int(round(px)) + 20, 750 - int(round(py))))
    lines = [HEADER, "# 3bis est la ligne 17, 7bis la ligne 18"]
    # One line number per link, both ways: as for metro1, the keeper comes last.
    for run in network.runs_owners_last():
        number = METRO2_LINE_NUMBERS.get(run.line, run.line)
        lines.append(comment_for(run))
        lines += run_records(network, run, place, line_text=str(number))
    return lines


def metro3_file(network):
    # Window column x, row 750 - y. This reader compares only the first character
    # of the line and direction fields, so a comment line (without ':') before
    # every run is what separates the runs; records before the first comment
    # would get no link, hence the leading comment.
    place = placer(network, "metro3", lambda px, py: (int(round(px)), 750 - int(round(py))))
    lines = [HEADER]
    for run in network.runs:
        lines.append(comment_for(run))
        lines += run_records(network, run, place)
    return lines


def metro4_file(network):
    # Window column 1.5 x, row 1.5 (700 - y), decimal numbers. Blocks end at lines
    # starting with "####"; a single '#' would make a record, so there is no other
    # comment. Every block's label (line and direction) is unique, since the reader
    # links equal labels across blocks.
    place = placer(network, "metro4",
                   lambda px, py: ("%.1f" % (px / 1.5), "%.1f" % (700 - py / 1.5)))
    lines = ["#### Reseau du metro parisien, lignes 1 a 14, 3bis et 7bis"]
    for i, run in enumerate(network.runs):
        if i:
            lines.append("#### ligne %s vers %s" % (run.line, run.direction))
        lines += run_records(network, run, place)
    return lines


def metro5_order(network):
    """Runs ordered so that where one run ends and the next begins, the two records
    never name the same station nor a real link: this reader clears the link between
    two consecutive records of different runs."""
    links = network.links()
    remaining = list(network.runs)
    order = [remaining.pop(0)]
    while remaining:
        last = order[-1].stations[-1]
        for i, run in enumerate(remaining):
            first = run.stations[0]
            if first != last and (last, first) not in links:
                order.append(remaining.pop(i))
                break
        else:
            raise RuntimeError("no order of the runs keeps metro5's links")
    return order


def metro5_file(network):
    # Window column 1.5 x, row 1.5 (700 - y), whole numbers.
    place = placer(network, "metro5",
                   lambda px, py: (int(math.ceil(px / 1.5)), 700 - int(math.floor(py / 1.5))))
    lines = [HEADER]
    for run in metro5_order(network):
        lines.append(comment_for(run))
        lines += run_records(network, run, place)
    return lines


def metro6_file(network):
    # Window column 1.5 x, row 1.5 (700 - y), whole numbers. The colour moves on at
    # each change of line while reading: the runs of a line stay together so that
    # the sixteen lines use exactly the sixteen colours.
    place = placer(network, "metro6",
                   lambda px, py: (int(math.ceil(px / 1.5)), 700 - int(math.floor(py / 1.5))))
    lines = [HEADER]
    for run in network.runs:
        lines.append(comment_for(run))
        lines += run_records(network, run, place)
    return lines


FILES = {
    "metrographQA.txt": metro1_file,
    "metrographQB.txt": metro2_file,
    "metrographQC.txt": metro3_file,
    "donnees_test2.txt": metro4_file,
    "metrographQD.txt": metro5_file,
    "metrographQE.txt": metro6_file,
}


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: generate_networks.py <table> <output directory>\n")
        return 2
    network = read_table(argv[1])
    os.makedirs(argv[2], exist_ok=True)
    for file_name, make in FILES.items():
        write(argv[2], file_name, make(network))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
