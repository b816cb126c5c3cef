"""A tiny shape renderer for the smooth pictures (the keeper portrait and the
large icons). Shapes are signed distance functions, negative inside, so an
outline is just "distance below a width" and edges are smoothed by taking
several samples a pixel.

A scene is a list of Shape objects painted in order, later over earlier.
"""

import math


# -- distance functions ------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    def d(x, y):
        px, py = (x - cx) / rx, (y - cy) / ry
        k0 = math.hypot(px, py)
        k1 = math.hypot(px / rx, py / ry)
        if k1 == 0:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1
    return d


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def capsule(x0, y0, x1, y1, r0, r1=None):
    """A thick segment, its radius going from r0 to r1 along it."""
    r1 = r0 if r1 is None else r1
    vx, vy = x1 - x0, y1 - y0
    ll = vx * vx + vy * vy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / ll))
        return math.hypot(x - x0 - vx * t, y - y0 - vy * t) - (r0 + (r1 - r0) * t)
    return d


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-9)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def intersect(*ds):
    return lambda x, y: max(d(x, y) for d in ds)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def half_plane(nx, ny, c):
    """Inside where nx*x + ny*y <= c."""
    ln = math.hypot(nx, ny)
    return lambda x, y: (nx * x + ny * y - c) / ln


# -- colour ------------------------------------------------------------------

def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lit(light, base, dark, cx, cy, size, lx=-0.6, ly=-0.8):
    """Fill that shades from light (towards the top left) through base to dark."""
    def f(x, y):
        t = ((x - cx) * lx + (y - cy) * ly) / size  # > 0 towards the light
        return mix(base, light, t) if t > 0 else mix(base, dark, -t)
    return f


def flat(colour):
    return lambda x, y: colour


class Shape:
    def __init__(self, dist, fill, outline=None, width=0.0, bounds=None):
        """bounds: (x0, y0, x1, y1) in scene units, to skip far-away pixels;
        None means the whole picture."""
        self.dist = dist
        self.fill = fill if callable(fill) else flat(fill)
        self.outline = outline
        self.width = width if outline else 0.0
        self.bounds = bounds


def render(scene, width, height, scale, samples=4, background=None):
    """Renders the scene (units: scale scene units per pixel... see below).

    One scene unit is `scale` pixels. Returns rows of (r, g, b, a) tuples; where
    nothing is painted the picture is transparent unless background is given.
    """
    n = samples
    rows = []
    offsets = [(i + 0.5) / n for i in range(n)]
    # Pre-compute, per shape, which pixel rectangle it may touch.
    boxes = []
    for s in scene:
        if s.bounds is None:
            boxes.append((0, 0, width - 1, height - 1))
        else:
            x0, y0, x1, y1 = s.bounds
            m = s.width
            boxes.append((max(0, int((x0 - m) * scale) - 1), max(0, int((y0 - m) * scale) - 1),
                          min(width - 1, int((x1 + m) * scale) + 1), min(height - 1, int((y1 + m) * scale) + 1)))
    for py in range(height):
        row = []
        active_row = [i for i, b in enumerate(boxes) if b[1] <= py <= b[3]]
        for px in range(width):
            active = [i for i in active_row if boxes[i][0] <= px <= boxes[i][2]]
            acc_r = acc_g = acc_b = acc_a = 0.0
            for oy in offsets:
                for ox in offsets:
                    x, y = (px + ox) / scale, (py + oy) / scale
                    colour = background
                    for i in active:
                        s = scene[i]
                        d = s.dist(x, y)
                        if d <= 0:
                            colour = s.fill(x, y)
                        elif d <= s.width:
                            colour = s.outline
                    if colour is not None:
                        acc_r += colour[0]
                        acc_g += colour[1]
                        acc_b += colour[2]
                        acc_a += 1
            if acc_a:
                row.append((int(round(acc_r / acc_a)), int(round(acc_g / acc_a)),
                            int(round(acc_b / acc_a)), int(round(255 * acc_a / (n * n)))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows
