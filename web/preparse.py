"""Writes symbol files pre-parsed, for the page: preparse.py FOLDER

Every symbols file NAME.json in FOLDER is replaced by NAME.cbor, the same document in
CBOR (RFC 8949), which the game reads without parsing text and checks as it checks the
text (docs/assets.md). A value the game's parser would refuse (a number beyond a
double, NaN or Infinity, text that is no UTF-8) stops the build instead.
"""
import json
import math
import os
import struct
import sys


class NotLoadable(Exception):
    pass


def head(major, n):
    """The head of a CBOR item: its major type and its argument."""
    if n < 24:
        return bytes([major << 5 | n])
    for extra, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
        if n < 1 << (8 * size):
            return bytes([major << 5 | extra]) + n.to_bytes(size, "big")
    raise NotLoadable("the number %d is too large" % n)


def number(value):
    # A whole number is one as the game reads text: within 64 bits, and a double beyond.
    if isinstance(value, int):
        if 0 <= value < 1 << 64:
            return head(0, value)
        if -(1 << 63) <= value < 0:
            return head(1, -1 - value)
        try:
            value = float(value)
        except OverflowError:
            raise NotLoadable("the number %d is beyond a double" % value) from None
    if not math.isfinite(value):
        raise NotLoadable("the number %r is beyond a double" % value)
    return b"\xfb" + struct.pack(">d", value)


def encode(value, out):
    if value is None:
        out.append(b"\xf6")
    elif value is True or value is False:
        out.append(b"\xf5" if value else b"\xf4")
    elif isinstance(value, (int, float)):
        out.append(number(value))
    elif isinstance(value, str):
        try:
            data = value.encode("utf-8")
        except UnicodeEncodeError:
            raise NotLoadable("a text that is no UTF-8") from None
        out += [head(3, len(data)), data]
    elif isinstance(value, list):
        out.append(head(4, len(value)))
        for item in value:
            encode(item, out)
    else:
        out.append(head(5, len(value)))
        for key, item in value.items():
            encode(key, out)
            encode(item, out)


def cbor(value):
    out = []
    encode(value, out)
    return b"".join(out)


def refuse_constant(name):
    raise NotLoadable("%s is no JSON number" % name)


def preparse(folder):
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(folder, name)
        try:
            with open(path, encoding="utf-8") as f:
                document = json.load(f, parse_constant=refuse_constant)
            data = cbor(document)
        except (NotLoadable, ValueError) as e:
            raise SystemExit("preparse.py: %s: %s" % (path, e))
        with open(path[:-len(".json")] + ".cbor", "wb") as f:
            f.write(data)
        os.unlink(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.strip())
    preparse(sys.argv[1])
