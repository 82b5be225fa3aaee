#!/usr/bin/env python3
"""Checks a capture of the "ui_demo" screen after the scripted clicks of ui_demo.sh.

usage: ui_check.py FILE
The positions mirror content/demo/ui_demo.cpp at 1280x720 (the canvas's reference size, so
reference units are pixels), counted from the top left as the picture's rows are.
Exit 0 when all hold, 1 with a message otherwise.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_check import read_png  # noqa: E402


def close(p, q, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def main(path):
    width, height, pixel = read_png(path)
    if (width, height) != (1280, 720):
        print(f"{path}: {width}x{height}, expected 1280x720")
        return 1
    colours = {pixel(x, y) for y in range(0, height, 7) for x in range(0, width, 7)}
    if len(colours) < 50:
        print(f"{path}: only {len(colours)} colours: the frame is (nearly) blank")
        return 1
    checks = [
        ("PLAY button", (60, 130), (64, 158, 97)),
        ("Zen toggle, set on by the screen", (53, 260), (51, 153, 64)),
        ("Sound toggle, switched on by the scripted click", (253, 260), (51, 153, 64)),
        ("fuel bar inside its 70 %", (1100, 210), (76, 204, 89)),
        ("fuel bar beyond its 70 %", (1212, 210), (64, 71, 87)),
        ("radial clock", (1060, 300), (255, 191, 79)),
        ("background", (640, 700), (13, 15, 23)),
    ]
    for what, (x, y), want in checks:
        got = pixel(x, y)
        if not close(got, want):
            print(f"{path}: {what} at ({x}, {y}) is {got}, expected about {want}")
            return 1
    # The sign in the world: bright letters below the list.
    bright = sum(1 for y in range(520, 660, 2) for x in range(500, 860, 2) if min(pixel(x, y)) > 200)
    if bright < 50:
        print(f"{path}: no world text below the list ({bright} bright pixels)")
        return 1
    print(f"{path}: {len(colours)}+ colours, controls and fills where the screen puts them")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except (OSError, ValueError, zlib.error, IndexError, struct.error) as e:
        print(f"cannot check the picture: {e}")
        sys.exit(1)
