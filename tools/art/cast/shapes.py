"""Shapes more than one drawing needs."""
import math


def star_points(cx, cy, R, r, rot=-90):
    """A five-pointed star's polygon points: outer radius R, inner r, first point at rot degrees."""
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        rr = R if i % 2 == 0 else r
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return " ".join(pts)
