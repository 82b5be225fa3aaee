#!/usr/bin/env python3
"""Checks a captured screen for the colours its layout puts at given places.

usage: layout_check.py FILE [--size WxH] [--expect X,Y=R,G,B ...] [--varied X0,Y0,X1,Y1 ...]
  - the picture must be W x H pixels, if given, and not a single colour;
  - --expect: the pixel at (X, Y) from the top left is within 12 of R,G,B in every channel;
  - --varied: the box holds at least 16 different colours (a scene was drawn there, not a fill).
Exit 0 when all hold, 1 with a message for each that does not.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_check import read_png  # noqa: E402

TOLERANCE = 12


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 1
    path, args = argv[1], argv[2:]
    width, height, pixel = read_png(path)
    failures = []
    first = pixel(0, 0)
    if all(pixel(x, y) == first for y in range(0, height, 7) for x in range(0, width, 7)):
        failures.append("the picture is a single colour %s" % (first,))
    i = 0
    while i < len(args):
        flag, value = args[i], args[i + 1] if i + 1 < len(args) else ""
        i += 2
        if flag == "--size":
            w, h = (int(v) for v in value.split("x"))
            if (w, h) != (width, height):
                failures.append("size %dx%d, expected %dx%d" % (width, height, w, h))
        elif flag == "--expect":
            where, colour = value.split("=")
            x, y = (int(v) for v in where.split(","))
            want = tuple(int(v) for v in colour.split(","))
            got = pixel(x, y)
            if any(abs(a - b) > TOLERANCE for a, b in zip(got, want)):
                failures.append("pixel (%d, %d) is %s, expected about %s" % (x, y, got, want))
        elif flag == "--varied":
            x0, y0, x1, y1 = (int(v) for v in value.split(","))
            colours = {pixel(x, y) for y in range(y0, y1, 3) for x in range(x0, x1, 3)}
            if len(colours) < 16:
                failures.append("the box %s holds only %d colours" % (value, len(colours)))
        else:
            failures.append("unknown option %s" % flag)
    for f in failures:
        print("FAILED: %s: %s" % (path, f))
    if not failures:
        print("%s: layout as expected" % path)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
