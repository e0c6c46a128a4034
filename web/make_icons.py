#!/usr/bin/env python3
"""Draws the home-screen icons (bricks, a ball, a paddle) as PNG files, so the page ships no
binary images in the source tree.
Usage: make_icons.py OUTPUT_DIR             the web page's icons
       make_icons.py --hicolor OUTPUT_DIR   the desktop's, as OUTPUT_DIR/NxN/apps/smash3d.png"""
import os
import struct
import sys
import zlib

BACKGROUND = (11, 18, 38)
BRICK_ROWS = [(255, 84, 84), (255, 170, 51), (90, 214, 120)]
BALL = (255, 233, 110)
PADDLE = (61, 214, 255)


def inside_rounded(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(u, v, maskable):
    """Colour of the point (u, v) in 0..1 (v down), or None outside the icon's rounded square."""
    if not maskable and not inside_rounded(u, v, 0, 0, 1, 1, 0.18):
        return None
    # A maskable icon keeps its drawing inside the central safe circle (80 % of the width).
    s, o = (0.72, 0.14) if maskable else (0.86, 0.07)
    x, y = (u - o) / s, (v - o) / s
    for row, col in enumerate(BRICK_ROWS):
        for i in range(4):
            x0 = 0.06 + i * 0.225
            y0 = 0.08 + row * 0.13
            if inside_rounded(x, y, x0, y0, x0 + 0.2, y0 + 0.1, 0.025):
                return col
    if (x - 0.58) ** 2 + (y - 0.62) ** 2 <= 0.075 ** 2:
        return BALL
    if inside_rounded(x, y, 0.25, 0.84, 0.75, 0.91, 0.035):
        return PADDLE
    return BACKGROUND


def draw(size, maskable):
    ss = 3  # samples per pixel edge, for smooth edges
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    c = colour_at((px + (sx + 0.5) / ss) / size, (py + (sy + 0.5) / ss) / size, maskable)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            n = ss * ss
            cover = acc[3] / 255
            if cover:
                row += bytes([round(acc[0] / cover), round(acc[1] / cover), round(acc[2] / cover), round(acc[3] / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(w, h, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, size, maskable):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "wb") as f:
        f.write(draw(size, maskable))
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--hicolor":
        # The desktop's icon theme: one picture per size a menu or a dock asks for.
        for size in (48, 64, 128, 256):
            write(os.path.join(sys.argv[2], f"{size}x{size}", "apps", "smash3d.png"), size, False)
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    for name, size, maskable in (("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True)):
        write(os.path.join(out, name), size, maskable)


if __name__ == "__main__":
    main()
