"""Reading 8-bit PNG pictures and comparing two of them, with the standard library only."""
import struct
import zlib


class Picture:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb  # rgb: bytes, 3 per pixel


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG file" % path)
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or not channels or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA pictures without interlacing are read" % path)
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = prev[i]
            corner = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        prev = line
    rgb = bytearray()
    for line in rows:
        if channels == 3:
            rgb += line
        else:
            for i in range(0, stride, 4):
                rgb += line[i:i + 3]
    return Picture(width, height, bytes(rgb))


class Comparison:
    # Art and text drawn by two renderers differ along their edges (antialiasing, the
    # faces' own rasterisers) and nowhere else: nearly every pixel must be as good as the
    # same, and the average difference small.
    PIXEL_TOLERANCE = 40      # per channel, 0..255
    MOST = 0.97               # share of pixels within the tolerance
    MEAN = 4.0                # average difference per channel

    def __init__(self, within, mean, same_size):
        self.within, self.mean, self.same_size = within, mean, same_size
        self.close = same_size and within >= self.MOST and mean <= self.MEAN

    def __str__(self):
        if not self.same_size:
            return "different sizes"
        return "%.2f%% of pixels within %d, mean difference %.2f" % (100 * self.within, self.PIXEL_TOLERANCE, self.mean)


def compare(a, b):
    if (a.width, a.height) != (b.width, b.height):
        return Comparison(0, 255, False)
    within, total = 0, 0
    for i in range(0, len(a.rgb), 3):
        d = max(abs(a.rgb[i] - b.rgb[i]), abs(a.rgb[i + 1] - b.rgb[i + 1]), abs(a.rgb[i + 2] - b.rgb[i + 2]))
        total += abs(a.rgb[i] - b.rgb[i]) + abs(a.rgb[i + 1] - b.rgb[i + 1]) + abs(a.rgb[i + 2] - b.rgb[i + 2])
        if d <= Comparison.PIXEL_TOLERANCE:
            within += 1
    n = a.width * a.height
    return Comparison(within / n, total / (3 * n), True)
