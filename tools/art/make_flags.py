#!/usr/bin/env python3
"""Draws the flag pictures of the settings panel's language list into assets/Resources/db/iconFlag.

For developers only: the rendered PNGs are committed. Needs nothing but Python 3 (zlib and struct
write the PNGs). Every run gives the same files. The flags are simplified: plain stripes and shapes,
no coats of arms, sized for a small button (96 x 64 pixels, 2 x supersampled edges).
"""
import math
import os
import struct
import zlib

W, H = 96, 64
SS = 2  # samples per pixel side, so diagonals and circles get smooth edges

RED = (206, 17, 38)
WHITE = (255, 255, 255)
BLUE = (0, 57, 166)
NAVY = (1, 33, 105)
BLACK = (0, 0, 0)
GOLD = (255, 206, 0)
GREEN = (0, 146, 70)
YELLOW = (255, 213, 0)


def stripes(across, *bands):
    """Bands of (colour, weight): top to bottom, or left to right when `across`."""
    total = sum(w for _, w in bands)

    def colour(x, y):
        t = x if across else y
        edge = 0.0
        for c, w in bands:
            edge += w / total
            if t < edge:
                return c
        return bands[-1][0]
    return colour


def horizontal(*bands):
    return stripes(False, *bands)


def vertical(*bands):
    return stripes(True, *bands)


def star_contains(px, py, cx, cy, r_out, r_in, turn):
    """Point in a five-pointed star (a polygon of ten corners)."""
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def turkey(x, y):
    # Coordinates in pixels of the 3:2 picture; crescent and star left of centre.
    px, py = x * W, y * H
    cy = H / 2
    outer = math.hypot(px - 34, py - cy) < 16
    inner = math.hypot(px - 38, py - cy) < 12.8
    if outer and not inner:
        return WHITE
    if star_contains(px, py, 57, cy, 8, 3.2, 0.0):
        return WHITE
    return RED


def united_kingdom(x, y):
    px, py = x * W, y * H
    cx, cy = W / 2, H / 2
    if abs(px - cx) < 4.8 or abs(py - cy) < 4.8:
        return RED
    if abs(px - cx) < 8 or abs(py - cy) < 8:
        return WHITE
    # Signed distances to the two diagonals. The red saltire is counterchanged: it runs along one side
    # of each white arm on the left half and along the other side on the right, turning with the flag.
    diag = math.hypot(W, H)
    s1 = (px * H - py * W) / diag
    s2 = (px * H + py * W - W * H) / diag
    side = 1 if px < cx else -1
    if 0 < s1 * side < 2.6 or 0 < s2 * side < 2.6:
        return RED
    if abs(s1) < 6.4 or abs(s2) < 6.4:
        return WHITE
    return NAVY


FLAGS = {
    "English": united_kingdom,
    "Russian": horizontal((WHITE, 1), (BLUE, 1), (RED, 1)),
    "German": horizontal((BLACK, 1), ((221, 0, 0), 1), (GOLD, 1)),
    "French": vertical(((0, 35, 149), 1), (WHITE, 1), ((237, 41, 57), 1)),
    "Spanish": horizontal(((170, 21, 27), 1), ((241, 191, 0), 2), ((170, 21, 27), 1)),
    "Italian": vertical((GREEN, 1), ((244, 245, 240), 1), ((205, 33, 42), 1)),
    "Portuguese": vertical(((4, 106, 56), 2), ((218, 41, 28), 3)),
    "Turkish": turkey,
    "Polish": horizontal((WHITE, 1), ((220, 20, 60), 1)),
    "Ukrainian": horizontal(((0, 87, 183), 1), (YELLOW, 1)),
}


def render(colour):
    rows = []
    for j in range(H):
        row = bytearray([0])  # filter type 0 for every scanline
        for i in range(W):
            acc = [0, 0, 0]
            for sj in range(SS):
                for si in range(SS):
                    c = colour((i + (si + 0.5) / SS) / W, (j + (sj + 0.5) / SS) / H)
                    for k in range(3):
                        acc[k] += c[k]
            row += bytes(round(a / (SS * SS)) for a in acc)
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "assets", "Resources", "db", "iconFlag")
    os.makedirs(out, exist_ok=True)
    for name, colour in FLAGS.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(render(colour)))
        print("wrote", name + ".png")


if __name__ == "__main__":
    main()
