#!/usr/bin/env python3
"""Draws the log's soil patterns, sample symbols and the bentonite fill tile as
monochrome BMP files (black on white) into the example workspace's images
folder. The hatchings follow the usual borehole-log conventions: dashes for
clay, dots for sand, circles for gravel, bricks for rock.

    scripts/draw_log_patterns.py [images-folder]
"""
import math
import os
import struct
import sys


def write_bmp(path, pixels):
    """pixels: list of rows (top first) of 0 (white) / 1 (black)."""
    height = len(pixels)
    width = len(pixels[0])
    row_bytes = ((width + 31) // 32) * 4
    data = bytearray()
    for row in reversed(pixels):
        bits = bytearray(row_bytes)
        for x, on in enumerate(row):
            if not on:  # palette entry 1 is white
                bits[x // 8] |= 0x80 >> (x % 8)
        data += bits
    offset = 14 + 40 + 8
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 1, 0, len(data), 3780, 3780, 2, 2)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    with open(path, 'wb') as out:
        out.write(header + info + palette + bytes(data))


def canvas(w, h):
    return [[0] * w for _ in range(h)]


def dot(p, x, y):
    h, w = len(p), len(p[0])
    p[y % h][x % w] = 1


def hline(p, x1, x2, y):
    for x in range(x1, x2 + 1):
        dot(p, x, y)


def vline(p, x, y1, y2):
    for y in range(y1, y2 + 1):
        dot(p, x, y)


def line(p, x1, y1, x2, y2):
    steps = max(abs(x2 - x1), abs(y2 - y1), 1)
    for i in range(steps + 1):
        dot(p, round(x1 + (x2 - x1) * i / steps), round(y1 + (y2 - y1) * i / steps))


def circle(p, cx, cy, r):
    for a in range(0, 360, 4):
        dot(p, round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))))


def bricks(p, size, height):
    for y in range(0, size, height):
        hline(p, 0, size - 1, y)
        shift = 0 if (y // height) % 2 == 0 else size // 2
        vline(p, shift, y, y + height - 1)


def soil(n):
    s = 16
    p = canvas(s, s)
    if n == 0:  # clay: staggered dashes
        hline(p, 1, 6, 3); hline(p, 9, 14, 3); hline(p, 5, 10, 11); hline(p, 13, 18, 11)
    elif n == 1:  # silt: dashes and dots
        hline(p, 1, 6, 3); hline(p, 9, 14, 11); dot(p, 11, 4); dot(p, 3, 12)
    elif n == 2:  # sand: stipple
        for x, y in [(2, 2), (9, 4), (5, 8), (13, 9), (1, 13), (10, 14), (14, 1), (6, 1)]:
            dot(p, x, y)
    elif n == 3:  # gravel: small circles
        circle(p, 4, 4, 2); circle(p, 12, 11, 2); dot(p, 12, 3); dot(p, 3, 12)
    elif n == 4:  # cobbles: large circles
        p = canvas(20, 20); circle(p, 6, 6, 5); circle(p, 15, 15, 4)
    elif n == 5:  # till, oxidized: triangles and dots
        line(p, 2, 7, 5, 2); line(p, 5, 2, 8, 7); hline(p, 2, 8, 7); dot(p, 12, 12); dot(p, 4, 13)
    elif n == 6:  # till, unoxidized: triangles and dashes
        line(p, 2, 7, 5, 2); line(p, 5, 2, 8, 7); hline(p, 2, 8, 7); hline(p, 9, 14, 12)
    elif n == 7:  # topsoil: grass tufts
        hline(p, 0, 15, 12); line(p, 4, 12, 2, 7); vline(p, 4, 7, 12); line(p, 4, 12, 6, 7)
    elif n == 8:  # peat: marsh marks
        hline(p, 0, 15, 14); line(p, 3, 13, 1, 9); line(p, 3, 13, 5, 9); hline(p, 9, 14, 5)
    elif n == 9:  # fill: cross-hatch
        line(p, 0, 0, 15, 15); line(p, 15, 0, 0, 15)
    elif n == 10:  # clay shale: lines and dashes
        hline(p, 0, 15, 0); hline(p, 2, 7, 5); hline(p, 10, 15, 10)
    elif n == 11:  # sandstone: bricks with dots
        bricks(p, s, 8); dot(p, 4, 4); dot(p, 12, 12)
    elif n == 12:  # mudstone: bricks with dashes
        bricks(p, s, 8); hline(p, 3, 6, 4); hline(p, 11, 14, 12)
    elif n == 13:  # bedrock: bricks
        bricks(p, s, 8)
    else:  # diagonal hatch
        line(p, 0, 15, 15, 0)
    return p


def sample(n):
    s = 80 if n == 6 else 180
    p = canvas(s, s)
    for i in range(3):
        hline(p, 0, s - 1, i); hline(p, 0, s - 1, s - 1 - i)
        vline(p, i, 0, s - 1); vline(p, s - 1 - i, 0, s - 1)
    if n == 0:  # disturbed: diagonal hatch
        for k in range(-s, s, 20):
            line(p, max(0, k), max(0, -k), min(s - 1, s - 1 + k), min(s - 1, s - 1 - k))
    elif n == 1:  # undisturbed: solid
        for y in range(s):
            hline(p, 0, s - 1, y)
    elif n == 2:  # core: cross
        for t in range(3):
            line(p, t, 0, s - 1, s - 1 - t); line(p, s - 1 - t, 0, 0, s - 1 - t)
    elif n == 3:  # no recovery: one diagonal
        for t in range(3):
            line(p, t, s - 1, s - 1, t)
    elif n == 4:  # SPT: split spoon, half filled
        for y in range(s):
            hline(p, 0, s // 2, y)
    elif n == 5:  # casing: vertical bars
        for x in range(20, s, 40):
            for t in range(6):
                vline(p, x + t, 0, s - 1)
    elif n == 6:  # bag: tied sack
        circle(p, s // 2, s // 2 + 8, 24); line(p, s // 2 - 10, 20, s // 2 + 10, 20)
    else:  # further symbols: dotted
        for x in range(10, s, 20):
            for y in range(10, s, 20):
                dot(p, x, y)
    return p


def bentonite():
    p = canvas(23, 24)
    for k in range(-24, 23, 6):
        line(p, k, 23, k + 23, 0)
    for x, y in [(5, 5), (16, 12), (9, 19)]:
        circle(p, x, y, 1)
    return p


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), '..', 'examples', 'workspace', 'images')
    for n in range(15):
        write_bmp(os.path.join(folder, 'soil%d.bmp' % n), soil(n))
    for n in range(11):
        write_bmp(os.path.join(folder, 'sample%d.bmp' % n), sample(n))
    write_bmp(os.path.join(folder, 'bentonite.bmp'), bentonite())


if __name__ == '__main__':
    main()
