#!/usr/bin/env python3
"""Where a screenshot shows anything but bands of one colour.

Usage: picture_box.py SCREENSHOT.xwd RRGGBB

Reads a screenshot of the whole screen as `xwd -root` writes it and prints
"X Y WIDTH HEIGHT": the smallest box holding every pixel not of the colour RRGGBB
(the backdrop of the bands beside a fitted picture). A picture fitted into a
full-screen window with bands around it gives the box the picture covers; anything
else on the screen (the bare root window around a window that kept its size) widens
the box to it.
"""
import struct
import sys


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, _, width, height = fields[:6]
    byte_order, bytes_per_line = fields[7], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    # Three bytes a pixel, or four with one unused (whatever the header says of its bits).
    size = bytes_per_line // width
    if size not in (3, 4) or masks != (0xFF0000, 0xFF00, 0xFF):
        sys.exit(f"{path}: a screenshot of {size} bytes a pixel with masks {masks} is not read here")
    start = header_size + 12 * ncolors
    return data[start:start + bytes_per_line * height], width, height, bytes_per_line, size, byte_order


def first_difference(a, b):
    """The first index where a and b differ (they are of one length), or None."""
    if a == b:
        return None
    lo, hi = 0, len(a)  # a[:lo] == b[:lo], a[:hi] != b[:hi]
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if a[:mid] == b[:mid]:
            lo = mid
        else:
            hi = mid
    return lo


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pixels, width, height, stride, size, byte_order = read_xwd(sys.argv[1])
    colour = int(sys.argv[2], 16)
    # Least significant byte first: blue, green, red (unused); else the other way round.
    pixel = colour.to_bytes(size, "little" if byte_order == 0 else "big")
    band = pixel * width
    left, top, right, bottom = width, height, -1, -1
    for y in range(height):
        row = bytearray(pixels[y * stride:y * stride + size * width])
        if size == 4:
            row[3 if byte_order == 0 else 0::4] = bytes(width)
        first = first_difference(bytes(row), band)
        if first is None:
            continue
        last = len(row) - 1 - first_difference(bytes(row[::-1]), band[::-1])
        left, right = min(left, first // size), max(right, last // size)
        top, bottom = min(top, y), y
    if right < 0:
        print("0 0 0 0")
    else:
        print(left, top, right - left + 1, bottom - top + 1)


main()
