"""Reading the network table (paris_metro.txt) and deriving what every file needs.

Kept apart from the file writers so that the tests read the table the same way
the generator does.
"""

import math
import re

# A hop between two stations takes a fixed time (stop, doors, starting and
# braking) plus the distance at cruising speed; lines 1 and 14 are automatic and
# run faster than the others.
HOP_MINUTES = 0.8
SPEED_KMH = {"1": 45.0, "14": 65.0}
DEFAULT_SPEED_KMH = 38.0

# Every run leaves its first station at these times (hour, minute).
FIRST_TRAIN = (5, 30)
LAST_TRAIN = (0, 40)


class TableError(Exception):
    pass


class Run:
    """The stations one train serves, in order: a line in one direction (or branch)."""

    def __init__(self, line, direction, stations):
        self.line, self.direction, self.stations = line, direction, stations

    def links(self):
        return list(zip(self.stations, self.stations[1:]))


class Network:
    def __init__(self, stations, runs, owners):
        self.stations = stations          # name -> (latitude, longitude), in table order
        self.runs = runs                  # Run, in table order, each back run after its run
        self.owners = owners              # (winner, loser): lines sharing links, who keeps them

    def lines(self):
        """Line names in order of first appearance."""
        seen = []
        for run in self.runs:
            if run.line not in seen:
                seen.append(run.line)
        return seen

    def links(self):
        """Every directed link (from, to) of the real network."""
        return {link for run in self.runs for link in run.links()}

    def shared_links(self):
        """Links served by more than one line: {(from, to): set of lines}."""
        lines = {}
        for run in self.runs:
            for link in run.links():
                lines.setdefault(link, set()).add(run.line)
        return {link: found for link, found in lines.items() if len(found) > 1}

    def owner_of(self, link):
        """The line that keeps a shared link where a file holds one line per link."""
        lines = self.shared_links()[link]
        for line in lines:
            if all((line, other) in self.owners for other in lines if other != line):
                return line
        raise TableError("no line keeps the link %s -> %s" % link)

    def runs_owners_last(self):
        """The runs, each line's together, ordered so that the line keeping a
        shared link comes after the lines it keeps it from; otherwise table order."""
        lines = self.lines()
        order = []
        while lines:
            for line in lines:
                if not any(winner == line and loser in lines for winner, loser in self.owners):
                    order.append(line)
                    lines.remove(line)
                    break
            else:
                raise TableError("the shared entries go round in a circle")
        return [run for line in order for run in self.runs if run.line == line]

    def station_order(self):
        """Names in the order a file listing the runs first mentions them."""
        order = []
        for run in self.runs:
            for name in run.stations:
                if name not in order:
                    order.append(name)
        return order


def read_table(path):
    stations = {}
    runs = []
    owners = set()
    current = None
    with open(path, encoding="ascii") as f:
        for number, raw in enumerate(f, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            where = "%s:%d" % (path, number)
            if current is not None:
                if text == "end":
                    runs.extend(_close_run(current, where))
                    current = None
                else:
                    current["stations"].append(text)
                continue
            if text.startswith("station "):
                parts = text.split(None, 3)
                if len(parts) != 4:
                    raise TableError("%s: station needs latitude, longitude and name" % where)
                name = parts[3]
                if name in stations:
                    raise TableError("%s: station %r given twice" % (where, name))
                stations[name] = (float(parts[1]), float(parts[2]))
            elif text.startswith("shared "):
                parts = text.split()
                if len(parts) != 4 or parts[2] != "over":
                    raise TableError("%s: shared <line> over <line>" % where)
                owners.add((parts[1], parts[3]))
            elif text.startswith("run "):
                fields = [p.strip() for p in text[4:].split("|")]
                if len(fields) != 3 or not all(fields):
                    raise TableError("%s: run needs line | direction | back direction" % where)
                current = {"line": fields[0], "direction": fields[1], "back": fields[2], "stations": []}
            else:
                raise TableError("%s: unknown entry %r" % (where, text))
    if current is not None:
        raise TableError("%s: run of line %s has no end" % (path, current["line"]))
    network = Network(stations, runs, owners)
    _check(network)
    return network


def _close_run(current, where):
    if len(current["stations"]) < 2:
        raise TableError("%s: a run needs two stations at least" % where)
    runs = [Run(current["line"], current["direction"], current["stations"])]
    if current["back"] != "-":
        runs.append(Run(current["line"], current["back"], list(reversed(current["stations"]))))
    return runs


def _check(network):
    used = set()
    for run in network.runs:
        for name in run.stations:
            if name not in network.stations:
                raise TableError("line %s: station %r has no place" % (run.line, name))
            used.add(name)
        for a, b in run.links():
            if a == b:
                raise TableError("line %s: %r follows itself" % (run.line, a))
    for name in network.stations:
        if name not in used:
            raise TableError("station %r is on no line" % name)
        if ":" in name or not re.fullmatch(r"[ -~]+", name) or name != name.strip():
            raise TableError("station name %r: plain ASCII without ':' or outer blanks" % name)
    # Directions of one line must tell their runs apart even to a reader that
    # drops the last character of the direction.
    for line in network.lines():
        cut = [r.direction[:-1] for r in network.runs if r.line == line]
        if len(set(cut)) != len(cut):
            raise TableError("line %s: two directions differ only in their last character" % line)
    for link in network.shared_links():
        network.owner_of(link)
    for winner, loser in network.owners:
        if winner not in network.lines() or loser not in network.lines():
            raise TableError("shared %s over %s: no such line" % (winner, loser))
    for run in network.runs:
        for text in (run.line, run.direction):
            if ":" in text or not re.fullmatch(r"[ -~]+", text):
                raise TableError("line or direction %r: plain ASCII without ':'" % text)


def distance_km(a, b):
    (lat1, lon1), (lat2, lon2) = a, b
    mean = math.radians((lat1 + lat2) / 2)
    dx = math.radians(lon2 - lon1) * math.cos(mean)
    dy = math.radians(lat2 - lat1)
    return 6371.0 * math.hypot(dx, dy)


def hop_minutes(network, line, a, b):
    """Minutes from leaving station a to leaving station b, as a fraction."""
    speed = SPEED_KMH.get(line, DEFAULT_SPEED_KMH)
    return HOP_MINUTES + distance_km(network.stations[a], network.stations[b]) * 60.0 / speed


def format_time(total_minutes):
    """'5h30': one hour digit, a separator, two minute digits."""
    hours, minutes = divmod(total_minutes % (24 * 60), 60)
    if hours > 9:
        raise TableError("time %dh%02d does not fit one hour digit" % (hours, minutes))
    return "%dh%02d" % (hours, minutes)


def timetable(network, run):
    """(first train, last train) texts at every station of the run. Times are
    rounded to the minute from the run's start, so that rounding does not add up
    along a line; a train still takes a minute at least from one station to the next."""
    first = FIRST_TRAIN[0] * 60 + FIRST_TRAIN[1]
    last = LAST_TRAIN[0] * 60 + LAST_TRAIN[1]
    exact, minutes = 0.0, 0
    times = [(format_time(first), format_time(last))]
    for a, b in run.links():
        exact += hop_minutes(network, run.line, a, b)
        minutes = max(minutes + 1, int(math.floor(exact + 0.5)))
        times.append((format_time(first + minutes), format_time(last + minutes)))
    return times


class Projection:
    """Longitude and latitude to pixels: an equirectangular map fitted, centred and
    without distortion, into a box of the window (left, top, right, bottom)."""

    def __init__(self, network, box):
        lats = [p[0] for p in network.stations.values()]
        lons = [p[1] for p in network.stations.values()]
        self.shrink = math.cos(math.radians((min(lats) + max(lats)) / 2))
        west, east = min(lons) * self.shrink, max(lons) * self.shrink
        south, north = min(lats), max(lats)
        left, top, right, bottom = box
        self.scale = min((right - left) / (east - west), (bottom - top) / (north - south))
        self.x0 = (left + right) / 2 - self.scale * (west + east) / 2
        self.y0 = (top + bottom) / 2 + self.scale * (south + north) / 2

    def pixel(self, place):
        lat, lon = place
        return self.x0 + self.scale * lon * self.shrink, self.y0 - self.scale * lat
