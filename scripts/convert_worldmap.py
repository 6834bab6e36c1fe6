#!/usr/bin/env python3
"""Converts the country shapes of world-atlas 2.0.2 (Natural Earth admin-0 countries, public
domain; package ISC) into data/worldmap.txt (1:50m) or data/worldmap-10m.txt (1:10m).

Run once, by hand, when the map is to change; the build never runs it. It installs the npm
package into a temporary folder of its own (or reads PACKAGE_DIR/countries-<scale>.json).

The borders are simplified arc by arc, keeping each arc's end points, so that two countries
sharing a border keep sharing the same points. Rings that cross the date line (Russia, Fiji)
are cut there into one ring on each side, so that no ring spans the map. Antarctica is left out.
Each country's holes (lakes, enclaves) are found here, once, and marked in the file, so that
the program need not find them at every start.

Usage: scripts/convert_worldmap.py [--scale 50m|10m] [--package-dir PACKAGE_DIR] [OUTPUT]
"""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

PACKAGE = "world-atlas@2.0.2"
# Per scale: the simplification's tolerance in degrees on the ground, and the file written.
# At 1:10m half a unit of the file: finer would keep points the units cannot tell apart.
SCALES = {
    "50m": (0.02, "worldmap.txt"),
    "10m": (0.005, "worldmap-10m.txt"),
}
UNITS_PER_DEGREE = 100  # the file's coordinates are hundredths of a degree
HALF_GLOBE = 180 * UNITS_PER_DEGREE
LEFT_OUT = {"Antarctica"}
HOLE_MARK = "h "

HEAD = """\
# World map: the country shapes the program draws and checks the summits against.
# Source: Natural Earth 1:{scale} admin-0 countries (public domain, naturalearthdata.com), as
# published in the npm package world-atlas 2.0.2 (ISC licence, Copyright 2013-2019 Michael
# Bostock), file countries-{scale}.json; converted by scripts/convert_worldmap.py, simplified to
# about {tolerance} degrees with shared borders kept, rings that cross the date line cut there
# into one ring on each side, Antarctica left out.
# Format: an "A" line is a border arc, numbered from 1 in file order: "A", a tab, and its
# places as whole numbers in hundredths of a degree: the first place's longitude and latitude,
# then for each next place its differences to the one before (longitude, then latitude). Each
# number n is written as z = 2n (n >= 0) or -2n-1 (n < 0), in groups of five bits from the
# lowest, one character of code 63 + group each, plus 32 on every group but the last.
# No arc gives the same place twice in a row, and no step spans 180 degrees of longitude.
# A "C" line is a country: "C", its name as Natural Earth writes it, and one field per ring,
# each the blank-separated numbers of the arcs that run around it in turn (-k: arc k
# backwards); an arc serves at most two rings. The arcs of a ring join end to start; a ring
# closes by itself. Holes are rings too: a place is inside a country when an odd number of its
# rings surround it. The field of a hole (a ring inside an odd number of the country's other
# rings) starts with "h" and a blank.
"""


def load_topology(package_dir, scale):
    name = f"countries-{scale}.json"
    if package_dir:
        with open(os.path.join(package_dir, name), encoding="utf-8") as f:
            return json.load(f)
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--prefix",
                        folder, PACKAGE], check=True)
        path = os.path.join(folder, "node_modules", "world-atlas", name)
        with open(path, encoding="utf-8") as f:
            return json.load(f)


def decode_arcs(topology):
    """The arcs as lists of (longitude, latitude): quantized and delta-encoded in the file."""
    (sx, sy), (tx, ty) = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def segment_distance(p, a, b):
    """Distance of p from the segment a-b in degrees of latitude: longitudes are scaled by the
    cosine of p's latitude, so that the tolerance means the same on the ground everywhere."""
    k = math.cos(math.radians(p[1]))
    ax, ay, bx, by, px, py = a[0] * k, a[1], b[0] * k, b[1], p[0] * k, p[1]
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(ax + t * dx - px, ay + t * dy - py)


def douglas_peucker(points, tolerance):
    """Indexes of the points kept, end points always among them (iterative: arcs are long)."""
    keep = {0, len(points) - 1}
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        farthest, index = 0.0, None
        for i in range(first + 1, last):
            d = segment_distance(points[i], points[first], points[last])
            if d > farthest:
                farthest, index = d, i
        if index is not None and farthest > tolerance:
            keep.add(index)
            stack.append((first, index))
            stack.append((index, last))
    return sorted(keep)


def simplify(points, tolerance):
    if len(points) < 3:
        return list(points)
    if points[0] == points[-1]:
        # A closed arc (an island): split it at its point farthest from the start, so that
        # Douglas-Peucker has two ends to measure against.
        split = max(range(len(points)), key=lambda i: segment_distance(points[i], points[0],
                                                                        points[0]))
        first = simplify(points[:split + 1], tolerance)
        return first + simplify(points[split:], tolerance)[1:]
    return [points[i] for i in douglas_peucker(points, tolerance)]


def quantize(points):
    """The places in whole units, none twice in a row; an arc that shrinks to one place is
    empty (the rings leave it out: it joins its neighbours where they meet anyway)."""
    out = []
    for lon, lat in points:
        q = (round(lon * UNITS_PER_DEGREE), round(lat * UNITS_PER_DEGREE))
        if not out or out[-1] != q:
            out.append(q)
    return out if len(out) > 1 else []


def ring_points(ring, arcs):
    points = []
    for index in ring:
        arc = arc_of(index, arcs)
        points.extend(arc if not points else arc[1:])
    return points[:-1] if len(points) > 1 and points[0] == points[-1] else points


def country_rings(geometry):
    if geometry["type"] == "Polygon":
        return list(geometry["arcs"])
    if geometry["type"] == "MultiPolygon":
        return [ring for polygon in geometry["arcs"] for ring in polygon]
    return []


def split_at_date_line(points):
    """The arc cut where it crosses the date line (a step of more than 180 degrees of longitude
    is the short way over it), each piece ending on its own side of the line."""
    pieces = [[points[0]]]
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        if abs(x2 - x1) > 180:
            side = 180.0 if x1 > 0 else -180.0
            unwrapped = x2 + 2 * side
            y = y1 if unwrapped == x1 else y1 + (side - x1) / (unwrapped - x1) * (y2 - y1)
            if pieces[-1][-1] != (side, y):
                pieces[-1].append((side, y))
            pieces.append([(-side, y)])
            if (x2, y2) == (-side, y):
                continue
        pieces[-1].append((x2, y2))
    return [piece for piece in pieces if len(piece) > 1]


def expand(ring, pieces, arcs):
    """A ring's arc numbers with each arc replaced by its pieces, empty pieces left out."""
    out = []
    for i in ring:
        out += pieces[i] if i >= 0 else [~k for k in reversed(pieces[~i])]
    return [i for i in out if arc_of(i, arcs)]


def arc_of(i, arcs):
    return arcs[i] if i >= 0 else arcs[~i][::-1]


def close_at_date_line(ring, arcs):
    """A ring that crosses the date line, as one ring on each side of it: the ring is cut where
    one piece ends on the line and the next starts on its other side, and each part closes
    along the line with an arc of its own."""
    jumps = [k for k in range(len(ring))
             if arc_of(ring[k - 1], arcs)[-1] != arc_of(ring[k], arcs)[0]]
    if not jumps:
        return [ring]
    if len(jumps) != 2:
        raise SystemExit(f"a ring crosses the date line {len(jumps)} times")
    parts = [ring[jumps[0]:jumps[1]], ring[jumps[1]:] + ring[:jumps[0]]]
    rings = []
    for part in parts:
        start, end = arc_of(part[0], arcs)[0], arc_of(part[-1], arcs)[-1]
        if start != end:
            arcs[len(arcs)] = [end, start]
            part = part + [len(arcs) - 1]
        rings.append(part)
    return rings


def convert(topology, tolerance):
    pieces, arcs = {}, {}
    for i, arc in enumerate(decode_arcs(topology)):
        pieces[i] = []
        for piece in split_at_date_line(arc):
            pieces[i].append(len(arcs))
            arcs[len(arcs)] = quantize(simplify(piece, tolerance))
    countries = []
    for geometry in topology["objects"]["countries"]["geometries"]:
        name = geometry.get("properties", {}).get("name")
        if name and name not in LEFT_OUT:
            rings = [part for ring in country_rings(geometry)
                     for part in close_at_date_line(expand(ring, pieces, arcs), arcs)]
            countries.append((name, rings))
    # Rings that simplification shrank to fewer than three places are left out (tiny islets).
    kept = []
    for name, rings in countries:
        rings = [ring for ring in rings if len(set(ring_points(ring, arcs))) >= 3]
        if rings:
            kept.append((name, rings, find_holes([ring_points(ring, arcs) for ring in rings])))
    numbers = {}
    for _, rings, _ in kept:
        for ring in rings:
            for i in ring:
                numbers.setdefault(i if i >= 0 else ~i, len(numbers) + 1)
    for i in numbers:
        if any(abs(x1 - x0) >= HALF_GLOBE for (x0, _), (x1, _) in zip(arcs[i], arcs[i][1:])):
            raise SystemExit(f"arc {numbers[i]} steps half the globe or more")
    return kept, arcs, numbers


def in_ring(ring, lat, lon):
    """Whether the ring (places in degrees) surrounds the place: a ray cast east, half-open in
    latitude; the same arithmetic as IsInRing in mountaindata/mapgeometry.cpp."""
    inside = False
    j = len(ring) - 1
    for i in range(len(ring)):
        (alat, alon), (blat, blon) = ring[i], ring[j]
        if (alat > lat) != (blat > lat):
            if lon < alon + (lat - alat) / (blat - alat) * (blon - alon):
                inside = not inside
        j = i
    return inside


def find_holes(rings):
    """Per ring (places in units), whether the country's other rings surround its first place
    an odd number of times: FindHoles in mountaindata/mapgeometry.cpp, which --check-data uses
    to check these marks."""
    degrees = [[(y / UNITS_PER_DEGREE, x / UNITS_PER_DEGREE) for x, y in ring] for ring in rings]
    bounds = [(min(p[0] for p in r), max(p[0] for p in r), min(p[1] for p in r),
               max(p[1] for p in r)) for r in degrees]
    holes = []
    for r, ring in enumerate(degrees):
        lat, lon = ring[0]
        hole = False
        for other, (south, north, west, east) in enumerate(bounds):
            if (other != r and south <= lat <= north and west <= lon <= east
                    and in_ring(degrees[other], lat, lon)):
                hole = not hole
        holes.append(hole)
    return holes


def encode(value):
    z = 2 * value if value >= 0 else -2 * value - 1
    out = ""
    while z >= 32:
        out += chr(63 + 32 + (z & 31))
        z >>= 5
    return out + chr(63 + z)


def arc_line(points):
    values = [points[0][0], points[0][1]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        values += [x1 - x0, y1 - y0]
    return "A\t" + "".join(map(encode, values))


def write(output, scale, tolerance, kept, arcs, numbers):
    order = sorted(numbers, key=numbers.get)
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEAD.format(scale=scale, tolerance=tolerance))
        for i in order:
            f.write(arc_line(arcs[i]) + "\n")
        for name, rings, holes in sorted(kept):
            fields = [(HOLE_MARK if hole else "") +
                      " ".join(str(numbers[i] if i >= 0 else -numbers[~i]) for i in ring)
                      for ring, hole in zip(rings, holes)]
            f.write("C\t" + name + "\t" + "\t".join(fields) + "\n")
    points = sum(len(arcs[i]) for i in order)
    holes = sum(sum(h) for _, _, h in kept)
    print(f"{output}: {len(kept)} countries, {len(order)} arcs, {points} points, {holes} holes, "
          f"{os.path.getsize(output)} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scale", choices=sorted(SCALES), default="50m",
                        help="Natural Earth's scale: 1:50m or 1:10m (default 50m)")
    parser.add_argument("--package-dir", help="folder of an installed world-atlas 2.0.2")
    parser.add_argument("output", nargs="?", help="default: data/worldmap.txt at 1:50m, "
                        "data/worldmap-10m.txt at 1:10m")
    args = parser.parse_args()
    tolerance, name = SCALES[args.scale]
    output = args.output or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                         "data", name)
    topology = load_topology(args.package_dir, args.scale)
    write(os.path.normpath(output), args.scale, tolerance, *convert(topology, tolerance))


if __name__ == "__main__":
    sys.exit(main())
