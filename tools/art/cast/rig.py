"""Pippa's rig: parts, pivots, forward and inverse kinematics, and baking an
animation into per-frame keys of the symbol format.

Angles are in degrees. For arms and legs a positive angle swings the limb
outward (away from the body's middle), on either side.
"""
import math

import pippa_svg
from kit import graphics, placement_keys, r2

GROUND = (150.0, 290.0)
NECK = (150.0, 134.0)
WAIST = (150.0, 188.0)
PIVOT = {
    "leg_r": (139.0, 212.0), "leg_l": (161.0, 212.0),
    "skirt": WAIST, "torso": WAIST,
    "arm_r_upper": (130.0, 153.0), "arm_l_upper": (170.0, 153.0),
    "arm_r_lower": (130.0, 179.0), "arm_l_lower": (170.0, 179.0),
}
UPPER = 26.0    # shoulder to elbow
LOWER = 29.5    # elbow to the middle of the hand

REST = dict(x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0, lean=0.0, skirt=0.0, skirtSX=1.0, skirtSY=1.0,
            head=0.0, ru=7.0, rl=-5.0, lu=7.0, ll=-5.0, legR=0.0, legL=0.0, legRS=1.0, legLS=1.0)

SVG = "art/pippa.svg"
OFFSETS = pippa_svg.OFFSETS


# ---------------------------------------------------------------- matrices
def mat(a=1.0, b=0.0, c=0.0, d=1.0, tx=0.0, ty=0.0):
    return (a, b, c, d, tx, ty)


def mul(m, n):
    a, b, c, d, tx, ty = m
    e, f, g, h, ux, uy = n
    return (a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h, a * ux + c * uy + tx, b * ux + d * uy + ty)


def T(x, y):
    return mat(tx=x, ty=y)


def R(deg):
    r = math.radians(deg)
    return mat(math.cos(r), math.sin(r), -math.sin(r), math.cos(r))


def S(sx, sy):
    return mat(sx, 0, 0, sy)


def about(p, *ms):
    out = T(*p)
    for m in ms:
        out = mul(out, m)
    return mul(out, T(-p[0], -p[1]))


def apply(m, p):
    a, b, c, d, tx, ty = m
    return (a * p[0] + c * p[1] + tx, b * p[0] + d * p[1] + ty)


def decompose(m):
    """Position, rotation and scales of a matrix, as the engine composes them
    (scale, then rotate, then move); a skew, if any, is dropped."""
    a, b, c, d, tx, ty = m
    sx = math.hypot(a, b)
    rot = math.degrees(math.atan2(b, a)) if sx > 1e-9 else 0.0
    sy = (a * d - b * c) / sx if sx > 1e-9 else math.hypot(c, d)
    return tx, ty, rot, sx, sy


# ---------------------------------------------------------------- rig
def world(p):
    """Matrices of every part (design space to the symbol's space, ground at 0,0)."""
    root = mul(T(p["x"] - GROUND[0], p["y"] - GROUND[1]), about(GROUND, R(p["rot"]), S(p["sx"], p["sy"])))
    torso = mul(root, about(WAIST, R(p["lean"])))
    m = {"torso": torso}
    m["skirt"] = mul(torso, about(WAIST, R(p["skirt"]), S(p["skirtSX"], p["skirtSY"])))
    m["leg_r"] = mul(root, about(PIVOT["leg_r"], R(p["legR"]), S(1, p["legRS"])))
    m["leg_l"] = mul(root, about(PIVOT["leg_l"], R(-p["legL"]), S(1, p["legLS"])))
    m["face"] = mul(torso, about(NECK, R(p["head"])))
    m["arm_r_upper"] = mul(torso, about(PIVOT["arm_r_upper"], R(p["ru"])))
    m["arm_r_lower"] = mul(m["arm_r_upper"], about(PIVOT["arm_r_lower"], R(p["rl"])))
    m["arm_l_upper"] = mul(torso, about(PIVOT["arm_l_upper"], R(-p["lu"])))
    m["arm_l_lower"] = mul(m["arm_l_upper"], about(PIVOT["arm_l_lower"], R(-p["ll"])))
    return m


def ik(side, target, elbow="down"):
    """Arm angles (upper, lower; outward positive) that put the middle of the hand
    on target (design space, before any lean). elbow: 'down', 'up', 'out' or 'in'."""
    sgn = 1 if side == "r" else -1
    s = PIVOT[f"arm_{side}_upper"]
    dx, dy = target[0] - s[0], target[1] - s[1]
    dist = max(abs(UPPER - LOWER) + 0.5, min(UPPER + LOWER - 0.2, math.hypot(dx, dy)))
    phi = math.degrees(math.atan2(-dx, dy))
    alpha = math.degrees(math.acos((UPPER ** 2 + dist ** 2 - LOWER ** 2) / (2 * UPPER * dist)))
    beta = math.degrees(math.acos((UPPER ** 2 + LOWER ** 2 - dist ** 2) / (2 * UPPER * LOWER)))
    best = None
    for k in (1, -1):
        u = phi + k * alpha
        l = -k * (180 - beta)
        ex = s[0] - UPPER * math.sin(math.radians(u))
        ey = s[1] + UPPER * math.cos(math.radians(u))
        score = {"down": ey, "up": -ey, "out": sgn * (150 - ex), "in": -sgn * (150 - ex)}[elbow]
        if best is None or score > best[0]:
            best = (score, u, l)
    _, u, l = best
    # Engine angles to outward-positive angles.
    return (u, l) if side == "r" else (-u, -l)


def ease(name, t):
    if name == "linear":
        return t
    if name == "quadIn":
        return t * t
    if name == "quadOut":
        return t * (2 - t)
    if name == "quadInOut":
        return 2 * t * t if t < 0.5 else -1 + (4 - 2 * t) * t
    if name == "backOut":
        s = 1.70158
        t -= 1
        return t * t * ((s + 1) * t + s) + 1
    if name == "hold":
        return 0.0
    raise ValueError(name)


def sample(keys, frames, base=REST):
    """keys: [(frame, {param: value}, ease)] -> one full param dict per frame."""
    full = []
    cur = dict(base)
    for f, vals, e in keys:
        cur = dict(cur)
        cur.update(vals)
        full.append((f, cur, e))
    out = []
    for fr in range(1, frames + 1):
        prev = max((k for k in full if k[0] <= fr), key=lambda k: k[0])
        nxt = [k for k in full if k[0] > fr]
        if not nxt:
            out.append(dict(prev[1]))
            continue
        nx = min(nxt, key=lambda k: k[0])
        t = ease(prev[2], (fr - prev[0]) / (nx[0] - prev[0]))
        out.append({k: prev[1][k] + (nx[1][k] - prev[1][k]) * t for k in prev[1]})
    return out


# ---------------------------------------------------------------- baking
def key_of(m, pivot):
    x, y = apply(m, pivot)
    _, _, rot, sx, sy = decompose(m)
    k = {"x": r2(x), "y": r2(y)}
    if abs(rot) > 0.005:
        k["rotation"] = r2(rot)
    if abs(sx - 1) > 0.0005 or abs(sy - 1) > 0.0005:
        if abs(sx - sy) < 0.0005:
            k["scale"] = round(sx, 3)
        else:
            k["scaleX"] = round(sx, 3)
            k["scaleY"] = round(sy, 3)
    return k


# A placement of one of her parts: graphic(part id, pivot) puts the pivot (in her design
# space) on the placement's (0, 0).
graphic = graphics(SVG, OFFSETS)


def spans_of(plan, frames):
    """[(first frame, value)] -> [(first, last, value)]"""
    plan = sorted(plan)
    out = []
    for i, (f, v) in enumerate(plan):
        last = plan[i + 1][0] - 1 if i + 1 < len(plan) else frames
        out.append((f, last, v))
    return out


def body_layers(params, faces, hands=None, extras=()):
    """Layers of a whole-girl symbol from per-frame params.

    faces: [(frame, face symbol)]; hands: {"r": [(frame, graphic id)], "l": [...]}
    extras: [(layer name, graphic id, pivot, [(frame, {x, y, rotation, scale, alpha})] , span)]
    """
    n = len(params)
    mats = [world(p) for p in params]
    hands = hands or {}
    layers = []

    def simple(part_id, name, pivot=None):
        pivot = pivot or PIVOT[part_id]
        pl = graphic(part_id, pivot)
        pl["keys"] = placement_keys([key_of(m[part_id], pivot) for m in mats], 1)
        return {"name": name, "placements": [pl]}

    def spanned(name, mat_name, pivot, plan, make):
        pls = []
        for a, b, v in spans_of(plan, n):
            pl = make(v)
            if not (a == 1 and b == n):
                pl["frames"] = [a, b]
            pl["keys"] = placement_keys([key_of(mats[i][mat_name], pivot) for i in range(a - 1, b)], a)
            pls.append(pl)
        return {"name": name, "placements": pls}

    layers.append(simple("leg_r", "legR"))
    layers.append(simple("leg_l", "legL"))
    layers.append(simple("skirt", "skirt"))
    layers.append(simple("torso", "torso"))
    layers.append(spanned("face", "face", NECK, faces, lambda sym: {"symbol": sym, "name": "face"}))
    for side in ("r", "l"):
        up = f"arm_{side}_upper"
        lo = f"arm_{side}_lower"
        layers.append(simple(up, f"arm{side.upper()}Upper"))
        plan = hands.get(side, [(1, lo)])
        layers.append(spanned(f"arm{side.upper()}Lower", lo, PIVOT[lo], plan, lambda gid: graphic(gid, PIVOT[lo])))
    for name, gid, pivot, keys, span in extras:
        pl = graphic(gid, pivot)
        pl["frames"] = list(span)
        pl["keys"] = keys
        pl_layer = {"name": name, "placements": [pl]}
        layers.append(pl_layer)
    return layers
