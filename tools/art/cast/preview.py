#!/usr/bin/env python3
"""A quick look at symbols with the makeup choices applied: composes one frame of a
symbol into an SVG (every graphic a <use> of its element), puts the chosen hairstyle
and shade into Pippa's holders as her frame scripts do, and rasterises it with
rsvg-convert; a row of frames becomes a contact sheet (ImageMagick's montage).

Nested clips run in step with their parent from the start of their span, except the
held ones (pickers and clips a stage sends to a frame), which stay on frame 1 unless
an override names their frame or label.

  preview.py SYMBOL FRAMES X,Y,W,H OUT.png [zoom=Z] [cols=N] [styleNo=N] [shadeNo=N]
             [path.to.child=FRAME_OR_LABEL ...]
  e.g. preview.py PippaPose3 1-19 -150,-300,300,310 twirl.png styleNo=3 zoom=0.5
"""
import glob
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import ease as eased  # noqa: E402  (the same eases the engine has)

ASSETS = os.environ.get("ASSETS", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets"))
HELD = {"PippaCheekGlow", "PippaLip", "PippaLipColour", "PippaPosePicture", "PippaPoses", "Director",
        "FilmStrip", "CardRow", "CardSlot", "PhotoCard", "DirectorThinkBubble", "MemoryTutorial", "StoryPopUp",
        "StoryPanel", "StoryTexts", "GameBar", "ScoreDisplay", "LevelUp", "MarkRight", "MarkWrong"}
OVERRIDE = {}        # "path.to.child" -> frame number or label
STATE = {"styleNo": 1, "shadeNo": 1}

SYMBOLS = {}


def load(extra_dirs=()):
    SYMBOLS.clear()
    files = sorted(glob.glob(os.path.join(ASSETS, "symbols", "*.json")))
    for d in extra_dirs:
        files += sorted(glob.glob(os.path.join(d, "*.json")))
    for f in files:
        for k, v in json.load(open(f))["symbols"].items():
            SYMBOLS[k] = v


def key_at(pl, frame):
    first = span(pl)[0]
    base = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}

    def norm(k):
        d = dict(base)
        for a in ("x", "y", "rotation", "alpha", "scaleX", "scaleY"):
            if a in k:
                d[a] = k[a]
        if "scale" in k:
            d["scaleX"] = d["scaleY"] = k["scale"]
        return d

    keys = pl.get("keys") or [dict(pl, frame=first)]
    prev = None
    for i, k in enumerate(keys):
        if k["frame"] <= frame:
            prev = i
    if prev is None:
        return norm(keys[0])
    k = keys[prev]
    a = norm(k)
    if "tween" in k and prev + 1 < len(keys):
        n = keys[prev + 1]
        b = norm(n)
        t = eased(k["tween"], (frame - k["frame"]) / (n["frame"] - k["frame"]))
        a = {q: a[q] + (b[q] - a[q]) * t for q in a}
    return a


def span(pl):
    f = pl.get("frames")
    if f is None:
        return (1, 10 ** 9)
    if isinstance(f, int):
        return (f, f)
    return tuple(f)


def label_frame(sym, lab):
    for l in SYMBOLS[sym].get("labels", []):
        if l["name"] == lab:
            return l["frame"]
    raise KeyError(f"{sym} has no label {lab}")


def matrix(k):
    r = math.radians(k["rotation"])
    cs, sn = math.cos(r), math.sin(r)
    sx, sy = k["scaleX"], k["scaleY"]
    return (cs * sx, sn * sx, -sn * sy, cs * sy, k["x"], k["y"])


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def render_symbol(sym, frame, path, out, extra_children=None):
    d = SYMBOLS[sym]
    total = d.get("frames", 1)
    frame = max(1, min(total, frame))
    for layer in d.get("layers", []):
        for pl in layer["placements"]:
            a, b = span(pl)
            if not (a <= frame <= b) or pl.get("visible", True) is False:
                continue
            k = key_at(pl, frame)
            m = matrix(k)
            mstr = "matrix(" + " ".join(f"{v:.4f}" for v in m) + ")"
            op = f' opacity="{k["alpha"]:.3f}"' if k["alpha"] < 0.999 else ""
            name = pl.get("name", "")
            cpath = f"{path}.{name}" if path and name else (name or path + ".?")
            if "graphic" in pl:
                f, gid = pl["graphic"].split("#")
                ox, oy = pl.get("origin", [0, 0])
                out.append(f'<g transform="{mstr}"{op}><g transform="translate({-ox} {-oy})"><use href="#{gid}"/></g></g>')
            elif "text" in pl:
                t = pl["text"]
                bx, by, bw, bh = t.get("box", [0, 0, 100, 30])
                al = t.get("align", "left")
                anchor = {"left": "start", "center": "middle", "right": "end"}[al]
                tx = {"left": bx, "center": bx + bw / 2, "right": bx + bw}[al]
                size = t.get("size", 24)
                lines = t.get("value", "").split("\n")
                body = "".join(f'<tspan x="{tx}" dy="{0 if i == 0 else size * 1.15}">{esc(s)}</tspan>' for i, s in enumerate(lines))
                out.append(f'<g transform="{mstr}"{op}><text x="{tx}" y="{by + size}" font-family="Comic Neue" font-weight="bold" '
                           f'font-size="{size}" fill="{t.get("color", "#3B2A4A")}" text-anchor="{anchor}">{body}</text></g>')
            else:
                child = pl["symbol"]
                ctotal = SYMBOLS[child].get("frames", 1)
                if cpath in OVERRIDE:
                    v = OVERRIDE[cpath]
                    cf = v if isinstance(v, int) else label_frame(child, v)
                elif child in HELD:
                    cf = 1
                else:
                    cf = (frame - a) % ctotal + 1
                out.append(f'<g transform="{mstr}"{op}>')
                render_symbol(child, cf, cpath, out)
                # What the frame scripts put into the holders.
                if child == "PippaHairHolder":
                    render_symbol(f"Style{STATE['styleNo']}", 1, cpath + ".style", out)
                if child == "PippaShadeHolder":
                    render_symbol(f"Shade{STATE['shadeNo']}", 1, cpath + ".shade", out)
                out.append("</g>")


_defs = None


def defs():
    global _defs
    if _defs is None:
        parts = []
        for f in sorted(glob.glob(os.path.join(ASSETS, "art", "*.svg"))):
            root = ET.parse(f).getroot()
            ns = "{http://www.w3.org/2000/svg}"
            for el in root:
                s = ET.tostring(el, encoding="unicode")
                parts.append(s)
        txt = "\n".join(parts)
        txt = re.sub(r"ns0:", "", txt)
        txt = re.sub(r'xmlns:ns0="[^"]*"', "", txt)
        txt = txt.replace("ns1:href", "xlink:href").replace('xmlns:ns1="http://www.w3.org/1999/xlink"', "")
        _defs = txt
    return _defs


def svg_frame(sym, frame, box, bg="#FFFFFF"):
    x0, y0, w, h = box
    out = []
    render_symbol(sym, frame, "", out)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">'
            f'<defs>{defs()}</defs><rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{bg}"/>'
            + "\n".join(out) + "</svg>")


def png(sym, frame, box, path, zoom=1.0, bg="#FFFFFF"):
    s = svg_frame(sym, frame, box, bg)
    tmp = path + ".svg"
    open(tmp, "w").write(s)
    subprocess.run(["rsvg-convert", "-z", str(zoom), tmp, "-o", path], check=True)
    os.remove(tmp)


def sheet(sym, frames, box, path, zoom=1.0, cols=8, bg="#FFFFFF"):
    tiles = []
    for f in frames:
        t = os.path.join(tempfile.gettempdir(), f"preview_tile_{os.getpid()}_{len(tiles):03d}.png")
        png(sym, f, box, t, zoom, bg)
        tiles.append((f, t))
    args = ["montage"]
    for f, t in tiles:
        args += ["-label", str(f), t]
    args += ["-tile", f"{cols}x", "-geometry", "+4+4", "-pointsize", "14", path]
    subprocess.run(args, check=True)
    for _, t in tiles:
        os.remove(t)


if __name__ == "__main__":
    load()
    opts = {"zoom": 1.0, "cols": 8}
    rest = []
    for a in sys.argv[1:]:
        if "=" not in a:
            rest.append(a)
            continue
        k, v = a.split("=", 1)
        if k in ("styleNo", "shadeNo"):
            STATE[k] = int(v)
        elif k == "zoom":
            opts[k] = float(v)
        elif k == "cols":
            opts[k] = int(v)
        else:
            OVERRIDE[k] = int(v) if v.isdigit() else v
    sym, frames, box, out = rest
    fr = []
    for part in frames.split(","):
        if "-" in part:
            a, b = part.split("-")
            fr += list(range(int(a), int(b) + 1))
        else:
            fr.append(int(part))
    sheet(sym, fr, [float(v) for v in box.split(",")], out, opts["zoom"], opts["cols"])
