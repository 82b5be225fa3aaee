#!/usr/bin/env python3
"""Reads an 8-bit RGB/RGBA PNG with the standard library only and checks a captured frame.

usage: png_check.py FILE [--size WxH] [--fog R,G,B --far-rows A-B] [--near X,Y]
  - the picture must be W x H pixels, if given;
  - the picture must not be a single colour;
  - every pixel of the centre columns in rows A..B (from the top) must be the fog colour,
    within a tolerance: the far end of the scene has faded into fog;
  - the pixel at (X, Y), if given, must be far from the fog colour: the near scene is not fog.
Exit 0 when all hold, 1 with a message otherwise.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA, not interlaced, is read here")
            channels = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append(line)
        prev = line
    pixel = lambda x, y: tuple(rows[y][x * channels:x * channels + 3])
    return width, height, pixel


def main(argv):
    path, fog, far, near, size = argv[1], None, None, None, None
    args = argv[2:]
    while args:
        flag, value = args[0], args[1]
        args = args[2:]
        if flag == "--fog":
            fog = tuple(int(v) for v in value.split(","))
        elif flag == "--far-rows":
            far = tuple(int(v) for v in value.split("-"))
        elif flag == "--size":
            size = tuple(int(v) for v in value.split("x"))
        elif flag == "--near":
            near = tuple(int(v) for v in value.split(","))
    width, height, pixel = read_png(path)
    if size and (width, height) != size:
        print(f"{path}: {width}x{height}, not {size[0]}x{size[1]}")
        return 1
    colours = set()
    for y in range(0, height, 7):
        for x in range(0, width, 7):
            colours.add(pixel(x, y))
    if len(colours) < 50:
        print(f"{path}: only {len(colours)} colours: the frame is (nearly) blank")
        return 1
    tolerance = 10
    close = lambda p, q, t: all(abs(a - b) <= t for a, b in zip(p, q))
    if fog and far:
        for y in range(far[0], far[1] + 1):
            for x in range(width // 2 - 20, width // 2 + 21, 4):
                if not close(pixel(x, y), fog, tolerance):
                    print(f"{path}: pixel ({x}, {y}) is {pixel(x, y)}, not the fog colour {fog}")
                    return 1
    if fog and near:
        p = pixel(near[0], near[1])
        if close(p, fog, 60):
            print(f"{path}: the near scene at {near} is {p}, too close to the fog colour {fog}")
            return 1
    print(f"{path}: {width}x{height}, {len(colours)}+ colours" + (", fog at the far end" if fog and far else ""))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, ValueError, zlib.error, IndexError, struct.error) as e:
        print(f"cannot check the picture: {e}")
        sys.exit(1)
