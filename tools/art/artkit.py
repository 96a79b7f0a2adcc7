#!/usr/bin/env python3
"""Helpers of tools/art/render.sh. Needs nothing but Python 3.

  artkit.py cells SOURCE.svg        one line per picture of the sheet: id, width, height, output path,
                                    and "tile" when the picture must repeat side by side without a seam
  artkit.py extract SOURCE.svg ID OUT.svg
                                    the sheet cut down to one picture: the other pictures left out and the
                                    page set to the picture's cell
  artkit.py check FILE W H [tile]   the PNG is W x H and nothing of it is cut off: its outermost pixels
                                    are clear; with "tile", its last column leads into its first instead,
                                    changing no faster there than beside the join
  artkit.py contact OUT.svg PANEL... a contact sheet of the finished pictures at their own size; each
                                    PANEL is TITLE=FILE[,FILE...], where FILE may be A+B (B centred on A)
                                    or A@seam (the right end of A, then its left end: the tiling join)
"""
import base64
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

SVG = "{http://www.w3.org/2000/svg}"
ET.register_namespace("", SVG[1:-1])
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def pictures(source):
    """The sheet's root and its pictures: (group, cell width, cell height, cell left, cell top)."""
    root = ET.parse(source).getroot()
    found = []
    for g in root.findall(SVG + "g"):
        if g.get("data-out") is None:
            continue
        cell = g.find(SVG + "rect")
        place = re.fullmatch(r"translate\(([-\d.]+),([-\d.]+)\)", g.get("transform", "translate(0,0)"))
        if cell is None or cell.get("class") != "cell" or place is None:
            sys.exit(f"{source}: picture {g.get('id')} needs a cell rect first and a plain translate")
        found.append((g, cell.get("width"), cell.get("height"), place.group(1), place.group(2)))
    return root, found


def cells(source):
    for g, width, height, _, _ in pictures(source)[1]:
        print(g.get("id"), width, height, g.get("data-out"), g.get("data-tile", "-"))


def extract(source, wanted, out):
    root, found = pictures(source)
    for g, width, height, left, top in found:
        if g.get("id") == wanted:
            root.set("width", width)
            root.set("height", height)
            root.set("viewBox", f"{left} {top} {width} {height}")
        else:
            root.remove(g)
    ET.ElementTree(root).write(out, encoding="utf-8", xml_declaration=True)


def read_png(path):
    """Width, height and rows of (r, g, b, a) tuples of an 8-bit RGBA or RGB or palette PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, palette, alpha = 8, b"", [], b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    if interlace or colour not in (2, 3, 6) or (colour != 3 and depth != 8):
        sys.exit(f"{path}: colour type {colour}, depth {depth}, interlace {interlace} not handled")
    channels = {2: 3, 3: 1, 6: 4}[colour]
    stride = (width * channels * depth + 7) // 8
    step = max(1, channels * depth // 8)
    raw = zlib.decompress(idat)
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = prev[x]
            c = prev[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if colour == 6:
            rows.append([tuple(line[i:i + 4]) for i in range(0, width * 4, 4)])
        elif colour == 2:
            rows.append([tuple(line[i:i + 3]) + (255,) for i in range(0, width * 3, 3)])
        else:
            per_byte = 8 // depth
            row = []
            for i in range(width):
                index = (line[i // per_byte] >> (8 - depth * (i % per_byte + 1))) & ((1 << depth) - 1)
                row.append(palette[index] + (alpha[index] if index < len(alpha) else 255,))
            rows.append(row)
    return width, height, rows


def column_step(rows, a, b):
    """How much two columns differ: the channel differences of all their pixels, added up."""
    return sum(sum(abs(p - q) for p, q in zip(row[a], row[b])) for row in rows)


def check(path, width, height, tile="-"):
    w, h, rows = read_png(path)
    if (w, h) != (int(width), int(height)):
        sys.exit(f"{path}: {w} x {h}, its cell is {width} x {height}")
    if tile == "tile":
        # Across the join, the picture may change no faster than on either side of it (with one
        # channel of one pixel to spare).
        seam = column_step(rows, w - 1, 0)
        beside = max(column_step(rows, 0, 1), column_step(rows, w - 2, w - 1))
        if seam > 2 * beside + 255:
            sys.exit(f"{path}: a seam where it tiles: its ends differ by {seam}, the columns beside by {beside}")
        return
    border = rows[0] + rows[-1] + [row[0] for row in rows] + [row[-1] for row in rows]
    if any(pixel[3] for pixel in border):
        sys.exit(f"{path}: the picture reaches the edge of its {width} x {height} cell")


def data_uri(path):
    return "data:image/png;base64," + base64.b64encode(open(path, "rb").read()).decode()


def contact(out, panels, width=1280):
    """Panels stacked top to bottom, pictures left to right in rows at most `width` wide (unless one
    picture alone is wider), on the sky colour, with captions: small enough for a picture viewer to
    show at their own size."""
    parts, y, sheet_width = [], 10, width
    for panel in panels:
        title, files = panel.split("=", 1)
        parts.append(f'<text x="10" y="{y + 18}" font-family="DejaVu Sans" font-size="18" '
                     f'fill="#2E2A45">{title}</text>')
        y += 28
        x, tallest = 10, 0
        for item in files.split(","):
            seam = item.endswith("@seam")
            layers = item.removesuffix("@seam").split("+")
            w, h, _ = read_png(layers[0])
            shown = min(w, 300) * 2 if seam else w
            if x > 10 and x + shown > width:
                x, y, tallest = 10, y + tallest + 30, 0
            for layer in layers:
                lw, lh, _ = read_png(layer)
                image = f'width="{lw}" height="{lh}" xlink:href="{data_uri(layer)}"'
                if seam:
                    # The right end of the picture followed by its left end: the join when it tiles.
                    half = shown // 2
                    parts.append(f'<svg x="{x}" y="{y}" width="{half}" height="{lh}" '
                                 f'viewBox="{lw - half} 0 {half} {lh}"><image {image}/></svg>')
                    parts.append(f'<svg x="{x + half}" y="{y}" width="{half}" height="{lh}" '
                                 f'viewBox="0 0 {half} {lh}"><image {image}/></svg>')
                else:
                    parts.append(f'<image x="{x + (w - lw) // 2}" y="{y + (h - lh) // 2}" {image}/>')
            label = os.path.splitext(os.path.basename(layers[-1]))[0] + (" (join)" if seam else "")
            parts.append(f'<text x="{x}" y="{y + h + 14}" font-family="DejaVu Sans" font-size="12" '
                         f'fill="#2E2A45">{label}</text>')
            sheet_width = max(sheet_width, x + shown + 10)
            x += shown + 16
            tallest = max(tallest, h)
        y += tallest + 30
    with open(out, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{sheet_width}" height="{y}"><rect width="100%" height="100%" fill="#7FD3F7"/>'
                + "".join(parts) + "</svg>\n")


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "cells":
        cells(*args)
    elif command == "extract":
        extract(*args)
    elif command == "check":
        check(*args)
    elif command == "contact":
        contact(args[0], args[1:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
