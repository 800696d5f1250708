"""Small SVG building kit for the game's art generators.

Only emits what the game's SVG renderer understands: paths, rects, circles, ellipses,
polygons, groups with transforms, fill/stroke/opacity and linear/radial gradients with
percentage coordinates defined before use. No text, <use>, clips, masks or filters.

House style lives here too: the warm dark outline INK, its width SW, round joins.
Colours pass through the current colour filter (see `tinted`), so one drawing can be
rendered as the fresh snack, its mouldy twin or a metal version without a second copy.
"""

import colorsys
import contextlib
import math
import random

INK = "#3b2314"
SW = 6.0
CREAM = "#fff1d0"
HILITE = "#fff8e7"

# --- numbers and colours ----------------------------------------------------------------


def n(v):
    """A number as short SVG text: one decimal at most, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, HILITE, t)


def darken(c, t):
    return mix(c, INK, t)


def luma(c):
    r, g, b = rgb(c)
    return 0.3 * r + 0.59 * g + 0.11 * b


# The colour filter applied to every colour given to a shape (INK and "none" pass).
_filter = [None]
_stroke_scale = [1.0]


@contextlib.contextmanager
def tinted(fn):
    old = _filter[0]
    _filter[0] = fn
    try:
        yield
    finally:
        _filter[0] = old


@contextlib.contextmanager
def stroke_scale(k):
    """Strokes drawn inside are k times as wide (for art that is later scaled up)."""
    old = _stroke_scale[0]
    _stroke_scale[0] = k
    try:
        yield
    finally:
        _stroke_scale[0] = old


def col(c):
    if c is None or c == "none" or c.startswith("url(") or c == INK or _filter[0] is None:
        return c
    return _filter[0](c)


def ramp(stops):
    """A filter that maps a colour's lightness onto a ramp of colours (dark to light)."""
    def f(c):
        t = min(1.0, max(0.0, (luma(c) - 0.15) / 0.8))
        k = t * (len(stops) - 1)
        i = min(int(k), len(stops) - 2)
        return mix(stops[i], stops[i + 1], k - i)
    return f


def mouldy(c):
    """Greyish green of a spoiled snack, keeping the drawing's light and dark and a hint
    of the fresh colour, so the parts of the snack still tell apart."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l2 = 0.18 + l * 0.64
    r2, g2, b2 = colorsys.hls_to_rgb(0.24, l2, 0.22 + 0.1 * s)
    return mix(hexc(r2, g2, b2), hexc(*colorsys.hls_to_rgb(h, l2, s * 0.6)), 0.2)


# --- shapes -----------------------------------------------------------------------------


def _attrs(fill, stroke, sw, extra):
    out = []
    if fill is not None:
        out.append(f'fill="{col(fill)}"')
    if stroke is not None and stroke != "none":
        out.append(f'stroke="{col(stroke)}" stroke-width="{n(sw * _stroke_scale[0])}"')
    for k, v in extra.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v) if abs(v) >= 0.1 else f"{v:.2f}"
        if k in ("stroke", "fill"):
            v = col(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def path(d, fill, stroke=INK, sw=SW, **kw):
    return f'<path d="{d}" {_attrs(fill, stroke, sw, kw)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=SW, **kw):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {_attrs(fill, stroke, sw, kw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=SW, rot=0, **kw):
    t = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ""
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{t} '
            f'{_attrs(fill, stroke, sw, kw)}/>')


def rect(x, y, w, h, fill, stroke=INK, sw=SW, rx=0, **kw):
    r = f' rx="{n(rx)}"' if rx else ""
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} '
            f'{_attrs(fill, stroke, sw, kw)}/>')


def line(pts, stroke=INK, sw=SW, **kw):
    return path(poly_d(pts, closed=False), "none", stroke, sw, **kw)


def group(items, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = _attrs(None, None, 0, kw)
    return f"<g{t}{' ' + a if a else ''}>" + "".join(flat(items)) + "</g>"


def flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flat(it)
        elif it:
            yield it


def outlined_line(pts, colour, width, ink_width=None, smooth_it=True, closed=False):
    """A thick coloured line with the dark outline around it (icing, stink lines)."""
    d = smooth(pts, closed) if smooth_it else poly_d(pts, closed)
    ink_width = ink_width if ink_width is not None else width + 2 * 4
    return [path(d, "none", INK, ink_width), path(d, "none", colour, width)]


# --- path data --------------------------------------------------------------------------


def poly_d(pts, closed=True):
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts)
    return d + ("Z" if closed else "")


def smooth(pts, closed=True, k=1.0):
    """Catmull-Rom curve through the points, as cubic Bezier path data."""
    m = len(pts)
    if m < 3:
        return poly_d(pts, closed)

    def p(i):
        if closed:
            return pts[i % m]
        return pts[max(0, min(m - 1, i))]

    segs = range(m) if closed else range(m - 1)
    d = f"M{n(pts[0][0])} {n(pts[0][1])}"
    for i in segs:
        p0, p1, p2, p3 = p(i - 1), p(i), p(i + 1), p(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        d += f" C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}"
    return d + ("Z" if closed else "")


def sample_smooth(pts, per=12, closed=True, k=1.0):
    """Points along the same Catmull-Rom curve (for clipping and facets)."""
    m = len(pts)
    out = []

    def p(i):
        return pts[i % m] if closed else pts[max(0, min(m - 1, i))]

    for i in range(m if closed else m - 1):
        p0, p1, p2, p3 = p(i - 1), p(i), p(i + 1), p(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        for j in range(per):
            t = j / per
            u = 1 - t
            out.append((u * u * u * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p2[0],
                        u * u * u * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p2[1]))
    return out


def ellipse_pts(cx, cy, rx, ry, count=24, start=0.0, rot=0.0):
    out = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(count):
        a = start + 2 * math.pi * i / count
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return out


def blob(cx, cy, r, count=9, wobble=0.18, seed=1, squash=1.0):
    """Irregular round blob points (mould spots, crumbs, cheese)."""
    rnd = random.Random(seed)
    return [(cx + r * (1 + rnd.uniform(-wobble, wobble)) * math.cos(2 * math.pi * i / count),
             cy + squash * r * (1 + rnd.uniform(-wobble, wobble)) * math.sin(2 * math.pi * i / count))
            for i in range(count)]


def star_pts(cx, cy, r_out, r_in, points=5, rot=-90.0):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def sparkle(cx, cy, r, fill=HILITE, stroke=INK, sw=3.5):
    """A four-pointed twinkle."""
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
           (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return path(poly_d(pts), fill, stroke, sw)


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon `subject` inside convex polygon `clip`."""
    def inside(p, a, b, sign):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cross_pt(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-12:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    area = sum(clip[i][0] * clip[(i + 1) % len(clip)][1] - clip[(i + 1) % len(clip)][0] * clip[i][1]
               for i in range(len(clip)))
    sign = 1 if area > 0 else -1
    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b, sign):
                if not inside(s, a, b, sign):
                    out.append(cross_pt(s, e, a, b))
                out.append(e)
            elif inside(s, a, b, sign):
                out.append(cross_pt(s, e, a, b))
            s = e
    return out


def clip_segment(p, q, clip):
    """The part of segment p-q inside convex polygon `clip` (Cyrus-Beck), or None."""
    area = sum(clip[i][0] * clip[(i + 1) % len(clip)][1] - clip[(i + 1) % len(clip)][0] * clip[i][1]
               for i in range(len(clip)))
    sign = 1 if area > 0 else -1
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        # inside when sign * cross(b - a, x - a) >= 0
        ex, ey = b[0] - a[0], b[1] - a[1]
        num = sign * (ex * (p[1] - a[1]) - ey * (p[0] - a[0]))
        den = sign * (ex * dy - ey * dx)
        if abs(den) < 1e-12:
            if num < 0:
                return None
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return ((p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1))


# --- documents --------------------------------------------------------------------------


class Doc:
    """One SVG file: gradients in <defs>, then the body, frames side by side."""

    def __init__(self, width, height, frames=1):
        self.w, self.h, self.frames = width, height, frames
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self):
        self._ids += 1
        return f"g{self._ids}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        gid = self._id()
        s = "".join(f'<stop offset="{o}%" stop-color="{col(c)}"'
                    + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        gid = self._id()
        s = "".join(f'<stop offset="{o}%" stop-color="{col(c)}"'
                    + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add_frame(self, index, items):
        t = f"translate({self.w * index} 0)" if index else None
        self.body.append(group(items, t))

    def text(self, margin=0):
        """The file's text; a margin widens the view on all sides (to spot art that spills)."""
        W = self.w * self.frames
        m = margin
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W + 2 * m}" height="{self.h + 2 * m}" '
                f'viewBox="{-m} {-m} {W + 2 * m} {self.h + 2 * m}">{defs}'
                f'<g stroke-linejoin="round" stroke-linecap="round">{"".join(self.body)}</g></svg>\n')


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s
