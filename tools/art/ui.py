#!/usr/bin/python3
"""Draws the shell screens' sprites: logos, buttons, toggles, panels, pop-ups, hearts.

    /usr/bin/python3 tools/art/ui.py

Writes assets/art/<sprite>.svg and the manifest fragment assets/sprites_ui.json. Needs Debian's
python3-fonttools, python3-shapely and python3-pil, and rsvg-convert (librsvg2-bin) to measure
the touch boxes. The game's SVG renderer draws paths and basic shapes with flat fills and
percentage gradients only: no <text>, <use>, clipping, masks or filters. So words become
paths (text_to_path.py) and every cut shape (a bitten roll, candy stripes, snow on letters,
a broken heart) is cut here with shapely before it is written.

Style: warm dark-brown outlines drawn under the fills, flat warm colours with one highlight,
buttons with a darker lip at the bottom; their pressed look sits 6 px lower on a thinner lip.
"""
import colorsys
import io
import json
import math
import random
import subprocess
from contextlib import contextmanager
from pathlib import Path

from fontTools.misc.transform import Transform
from PIL import Image
from shapely import affinity
from shapely.geometry import LineString, MultiPolygon, Point, Polygon
from shapely.geometry.polygon import orient
from shapely.ops import unary_union

from text_to_path import glyph_contours, glyph_path, text_path, text_run

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

OL = "#3b2314"       # outline brown
WHITE = "#fff8e7"    # label and highlight white
CREAM = "#fff1d0"
SKY = "#7ec8f0"
RED = "#d7263d"
SW = 6               # outline of shapes (centred stroke)
OUT = 7              # outline of icons and words, drawn under the fill
DROP = 2             # that outline sits a little lower: heavier at the bottom
PRESS = 6            # how far a pressed button sinks

# Button colours: highlight top, body, lip.
GREEN = ("#9be05f", "#46ad3c", "#24702f")
GOLD = ("#ffd96e", "#f2a33a", "#b05a22")
BLUE = ("#7fd0fa", "#2f8ddc", "#1b5c9e")
REDB = ("#ff6f7b", "#d7263d", "#8a1224")
CREAMB = ("#fffdf6", "#fbe4b5", "#c98a3a")
# Pressed looks: the colours a step darker. Light cream goes golden rather than grey.
PRESSED = {CREAMB: ("#fdf0cf", "#f4d089", "#a86c2a")}


def pressed_col(hexcol):
    """The same colour a step darker, a little more saturated so it does not turn muddy."""
    r, g, b = (int(hexcol[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    r, g, b = colorsys.hsv_to_rgb(h, min(1.0, s * 1.25 + 0.05), v * 0.86)
    return "#" + "".join(f"{round(c * 255):02x}" for c in (r, g, b))


def shade(hexcol, f):
    """f < 0 darkens towards black, f > 0 lightens towards white."""
    c = [int(hexcol[i:i + 2], 16) for i in (1, 3, 5)]
    t = 255 if f > 0 else 0
    return "#" + "".join(f"{round(v + (t - v) * abs(f)):02x}" for v in c)


def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


# ---------------------------------------------------------------- documents

class Svg:
    def __init__(self, w, h, frames=1):
        self.w, self.h, self.frames = w, h, frames
        self.defs, self.body, self._grads = [], [], {}

    def _gradient(self, key, make):
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            self.defs.append(make(gid))
            self._grads[key] = gid
        return f"url(#{self._grads[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
            out.append(f'<stop offset="{s[0]}%" stop-color="{s[1]}"{op}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Linear gradient over the shape's box, top to bottom by default."""
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2)
        return self._gradient(key, lambda gid: (
            f'<linearGradient id="{gid}" x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%">'
            f'{self._stops(stops)}</linearGradient>'))

    def rad(self, stops, cx=50, cy=50, r=50):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r)
        return self._gradient(key, lambda gid: (
            f'<radialGradient id="{gid}" cx="{cx}%" cy="{cy}%" r="{r}%" fx="{cx}%" fy="{cy}%">'
            f'{self._stops(stops)}</radialGradient>'))

    def add(self, *parts):
        self.body.extend(parts)

    @contextmanager
    def frame(self, i):
        if i:
            self.add(f'<g transform="translate({i * self.w},0)">')
        yield
        if i:
            self.add("</g>")

    @contextmanager
    def group(self, transform):
        self.add(f'<g transform="{transform}">')
        yield
        self.add("</g>")

    def text(self):
        w = self.w * self.frames
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{self.h}" '
                f'viewBox="0 0 {w} {self.h}">{defs}{"".join(self.body)}</svg>\n')


# ---------------------------------------------------------------- elements

_NAMES = {"sw": "stroke-width"}


def E(tag, **a):
    """A shape: tag plus attributes; detail=True keeps it out of the outline pass."""
    return (tag, a)


def render(e, **over):
    tag, a = e
    a = {**a, **over}
    a.pop("detail", None)
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        name = _NAMES.get(k, k.replace("_", "-"))
        parts.append(f'{name}="{num(v) if isinstance(v, (int, float)) else v}"')
    if a.get("stroke") not in (None, "none"):
        parts.append('stroke-linejoin="round" stroke-linecap="round"')
    return f'<{tag} {" ".join(parts)}/>'


def outline_of(els, w):
    out = []
    for tag, a in els:
        if a.get("detail"):
            continue
        filled = a.get("fill", "#000") != "none"
        sw = a.get("sw", 0) if a.get("stroke") not in (None, "none") else 0
        out.append(render((tag, a), fill=OL if filled else "none", stroke=OL, sw=sw + 2 * w,
                          opacity=None, fill_opacity=None))
    return "".join(out)


def outlined(els, w=OUT, dy=DROP):
    """The shapes with one shared dark outline painted under them (sticker style)."""
    o = outline_of(els, w)
    if dy:
        o = f'<g transform="translate(0,{num(dy)})">{o}</g>'
    return o + "".join(render(e) for e in els)


def layers(groups, w=OUT, dy=DROP):
    """Several outlined layers, each over the one before (its outline shows over it)."""
    return "".join(outlined(g, w, dy) for g in groups)


# ---------------------------------------------------------------- shapely helpers

def geom_d(g, simplify=0.3):
    """Path data of a polygon or multipolygon (holes wound the other way)."""
    if g.is_empty:
        return ""
    if simplify:
        g = g.simplify(simplify)
    polys = list(g.geoms) if isinstance(g, MultiPolygon) else [g]
    out = []
    for p in polys:
        if not isinstance(p, Polygon) or p.is_empty:
            continue
        p = orient(p, 1.0)
        for ring in [p.exterior, *p.interiors]:
            c = list(ring.coords)
            x0, y0 = c[0]
            seg = [f"M{num(round(x0, 1))} {num(round(y0, 1))}l"]
            px, py = round(x0, 1), round(y0, 1)
            body = ""
            for x, y in c[1:-1]:
                x, y = round(x, 1), round(y, 1)
                for v in (x - px, y - py):
                    t = num(v)
                    if body and body[-1] not in "l" and t[0] != "-":
                        body += " "
                    body += t
                px, py = x, y
            out.append(seg[0] + body + "z")
    return "".join(out)


def ellipse_poly(cx, cy, rx, ry, rot=0, n=16):
    g = affinity.scale(Point(0, 0).buffer(1, n), rx, ry)
    if rot:
        g = affinity.rotate(g, rot, origin=(0, 0))
    return affinity.translate(g, cx, cy)


def quad_points(p0, p1, p2, n=16):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def cubic_points(p0, p1, p2, p3, n=20):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


# ---------------------------------------------------------------- words

def word_geom(text, size, cx, cy, spacing=0.0, sy=1.0):
    """Glyph matrices of a word centred (by its ink) on (cx, cy), optionally stretched tall."""
    run, width = text_run(text, size, spacing)
    _, box0 = text_path(text, size, 0, 0, "start", spacing)
    x0 = cx - (box0[0] + box0[2]) / 2
    ymid = (box0[1] + box0[3]) / 2 * sy
    s = size / 1000
    return [(name, Transform(s, 0, 0, -s * sy, x0 + gx, cy - ymid)) for name, gx in run]


def arch_geom(text, size, cx, top, radius, spacing=0.0):
    """Glyph matrices along an upward arch whose highest baseline point is (cx, top)."""
    run, width = text_run(text, size, spacing)
    s = size / 1000
    out = []
    for i, (name, gx) in enumerate(run):
        adv = (run[i + 1][1] if i + 1 < len(run) else width) - gx
        mid = gx + adv / 2 - width / 2
        a = mid / radius
        px = cx + radius * math.sin(a)
        py = top + radius - radius * math.cos(a)
        m = Transform().translate(px, py).rotate(a).translate(-adv / 2, 0).scale(s, -s)
        out.append((name, m))
    return out


def glyphs_d(glyphs):
    return "".join(glyph_path(n, m) for n, m in glyphs)


def glyphs_geom(glyphs):
    """Filled outline of the glyphs; contours wound against the outer one are holes."""
    polys = []
    for n, m in glyphs:
        rings = [Polygon(c) for c in glyph_contours(n, m)]
        if not rings:
            continue
        signed = [r.exterior.is_ccw for r in rings]
        outer = signed[max(range(len(rings)), key=lambda i: rings[i].area)]
        fill = unary_union([r.buffer(0) for r, o in zip(rings, signed) if o == outer])
        holes = unary_union([r.buffer(0) for r, o in zip(rings, signed) if o != outer])
        polys.append(fill.difference(holes) if not holes.is_empty else fill)
    return unary_union(polys)


def label_d(text, size, cx, cy, max_w=None, spacing=0.0):
    """Path data of a word centred by its ink on (cx, cy), shrunk to max_w if wider."""
    _, b = text_path(text, size, 0, 0, "start", spacing)
    if max_w and b[2] - b[0] > max_w:
        size *= max_w / (b[2] - b[0])
        _, b = text_path(text, size, 0, 0, "start", spacing)
    x = cx - (b[0] + b[2]) / 2
    y = cy - (b[1] + b[3]) / 2
    d, b = text_path(text, size, x, y, "start", spacing)
    return d, b, size


def label(svg, text, cx, cy, size, fill=None, max_w=None, w=None, spacing=0.0):
    d, b, size = label_d(text, size, cx, cy, max_w, spacing)
    fill = fill or svg.lin([(0, "#ffffff"), (100, "#ffe9b8")])
    w = w or min(8.0, max(5.0, size * 0.075))
    svg.add(outlined([E("path", d=d, fill=fill)], w, DROP))
    return b


def big_word(svg, d, fill, side, w=8, ex=9):
    """Chunky lettering: dark outline, a coloured extrusion below, a fill on top."""
    svg.add(f'<g transform="translate(0,{ex})">'
            f'{render(E("path", d=d, fill=OL, stroke=OL, sw=2 * w))}</g>',
            render(E("path", d=d, fill=OL, stroke=OL, sw=2 * w)),
            f'<g transform="translate(0,{ex})">{render(E("path", d=d, fill=side))}</g>',
            f'<g transform="translate(0,3)">{render(E("path", d=d, fill=OL))}</g>',
            render(E("path", d=d, fill=fill)))


# ---------------------------------------------------------------- buttons

def rect_button(svg, x, y, w, h, pal, pressed, r=None, lip=None):
    """A rounded button filling (x, y, w, h) with its outline; returns the body centre."""
    hi, base, lipc = pal
    if pressed:
        hi, base, lipc = PRESSED.get(pal) or map(pressed_col, (hi, base, lipc))
    s = SW / 2
    lip = lip or max(12, round(h * 0.1))
    r = min(r if r is not None else h * 0.32, (h - lip) / 2 - s)
    sink = PRESS if pressed else 0
    bx, bw = x + s, w - SW
    by = y + s + sink
    bh = h - SW - lip
    svg.add(render(E("rect", x=bx, y=by + lip - sink, width=bw, height=bh, rx=r, fill=lipc,
                     stroke=OL, sw=SW)))
    svg.add(render(E("rect", x=bx, y=by, width=bw, height=bh, rx=r,
                     fill=svg.lin([(0, hi), (60, base), (100, base)]), stroke=OL, sw=SW)))
    gh = bh * 0.36
    inset = max(r * 0.45, 8)
    svg.add(render(E("rect", x=bx + inset, y=by + bh * 0.09, width=bw - 2 * inset, height=gh,
                     rx=min(gh / 2, r), fill=WHITE, opacity=0.2 if pressed else 0.32)))
    return x + w / 2, by + bh / 2


def round_button(svg, cx, cy, R, pal, pressed, lip=12):
    """A round button centred on (cx, cy) with its lip inside the frame; returns the centre."""
    hi, base, lipc = pal
    if pressed:
        hi, base, lipc = PRESSED.get(pal) or map(pressed_col, (hi, base, lipc))
    top = cy - lip / 2 + (PRESS if pressed else 0)
    svg.add(render(E("circle", cx=cx, cy=cy + lip / 2, r=R, fill=lipc, stroke=OL, sw=SW)))
    svg.add(render(E("circle", cx=cx, cy=top, r=R,
                     fill=svg.lin([(0, hi), (60, base), (100, base)]), stroke=OL, sw=SW)))
    svg.add(render(E("ellipse", cx=cx, cy=top - R * 0.5, rx=R * 0.62, ry=R * 0.3, fill=WHITE,
                     opacity=0.2 if pressed else 0.32)))
    return cx, top


def icon(svg, fn, cx, cy, size, *args, rot=0, **kw):
    """Draws an icon designed in a 100-unit box centred on (cx, cy), size px across."""
    k = size / 100
    t = f"translate({num(cx)},{num(cy)}) scale({k:.3f})"
    if rot:
        t += f" rotate({rot})"
    with svg.group(t):
        svg.add(layers(fn(svg, *args, **kw), OUT / k, DROP / k))


def icon_row(svg, fn, text, cx, cy, icon_size, size, max_w, gap=18, args=(), text_dy=0):
    """An icon followed by a word, the pair centred on (cx, cy)."""
    d, b, size = label_d(text, size, 0, 0, max_w - icon_size - gap)
    tw = b[2] - b[0]
    left = cx - (icon_size + gap + tw) / 2
    icon(svg, fn, left + icon_size / 2, cy, icon_size, *args)
    label(svg, text, left + icon_size + gap + tw / 2, cy + text_dy, size)


# ---------------------------------------------------------------- icons (100-unit box)

def ic_play(svg):
    return [[E("path", d="M-22-38L44 0L-22 38Z", fill=WHITE, stroke=WHITE, sw=14)]]


def ic_pause(svg):
    return [[E("rect", x=-26, y=-30, width=18, height=60, rx=6, fill=WHITE),
             E("rect", x=8, y=-30, width=18, height=60, rx=6, fill=WHITE)]]


def ic_x(svg, col=WHITE):
    return [[E("path", d="M-26-26L26 26M26-26L-26 26", fill="none", stroke=col, sw=20)]]


def ic_note(svg, slash=False):
    g = [E("path", d="M-13 28V-30L38-44V20H29V-25.5L-4-16.5V28Z", fill=WHITE, stroke=WHITE, sw=3),
         E("ellipse", cx=-20, cy=28, rx=17, ry=12.5, transform="rotate(-20,-20,28)", fill=WHITE),
         E("ellipse", cx=21, cy=20, rx=17, ry=12.5, transform="rotate(-20,21,20)", fill=WHITE)]
    out = [g]
    if slash:
        out.append(slash_els())
    return out


def slash_els():
    return [E("path", d="M-40-40L40 40", fill="none", stroke="#ff3347", sw=13)]


def ic_speaker(svg, waves=True):
    dx = 0 if waves else 14
    g = [E("path", d=f"M{-40 + dx}-15H{-18 + dx}L{6 + dx}-36V36L{-18 + dx} 15H{-40 + dx}Z",
           fill=WHITE, stroke=WHITE, sw=7)]
    if waves:
        for rr in (20, 37):
            a = math.radians(48)
            g.append(E("path", d=f"M{num(8 + rr * math.cos(a))} {num(-rr * math.sin(a))}"
                                 f"A{rr} {rr} 0 0 1 {num(8 + rr * math.cos(a))} {num(rr * math.sin(a))}",
                       fill="none", stroke=WHITE, sw=9))
    out = [g]
    if not waves:
        out.append(slash_els())
    return out


def ic_phone(svg, on=True):
    g = [E("rect", x=-19, y=-35, width=38, height=70, rx=9, fill=WHITE),
         E("rect", x=-12, y=-25, width=24, height=44, rx=3, fill=SKY, detail=True),
         E("circle", cx=0, cy=27, r=3.5, fill=OL, detail=True)]
    if on:
        for sx in (-1, 1):
            g.append(E("path", d=f"M{28 * sx}-15Q{35 * sx} 0 {28 * sx} 15", fill="none",
                       stroke=WHITE, sw=7))
            g.append(E("path", d=f"M{41 * sx}-23Q{51 * sx} 0 {41 * sx} 23", fill="none",
                       stroke=WHITE, sw=7))
    out = [g]
    if not on:
        out.append(slash_els())
    return out


def ic_question(svg):
    d, b, _ = label_d("?", 120, 0, 2)
    return [[E("path", d=d, fill=svg.lin([(0, "#5fb8f5"), (100, "#2374c9")]))]]


def ic_bars(svg):
    return [[E("rect", x=-40, y=4, width=22, height=30, rx=4, fill="#4fbf4a"),
             E("rect", x=-11, y=-16, width=22, height=50, rx=4, fill="#f6b43f"),
             E("rect", x=18, y=-38, width=22, height=72, rx=4, fill="#e8404f"),
             E("rect", x=-46, y=34, width=92, height=8, rx=4, fill=OL)]]


def ic_bubbles(svg):
    back = [E("path", d="M-28-40H6C16-40 22-34 22-24V-6C22 4 16 10 6 10H-14L-32 24L-28 10"
                        "C-38 10-44 4-44-6V-24C-44-34-38-40-28-40Z",
              fill=svg.lin([(0, "#7fd0fa"), (100, "#3a93de")]), stroke="#3a93de", sw=2)]
    front = [E("path", d="M-6-12H30C40-12 46-6 46 4V20C46 30 40 36 30 36H28L34 48L14 36H-6"
                         "C-16 36-22 30-22 20V4C-22-6-16-12-6-12Z", fill=WHITE, stroke=WHITE, sw=2),
             *(E("circle", cx=cx, cy=12, r=5, fill=OL, detail=True) for cx in (2, 12, 22))]
    return [back, front]


def ic_trophy(svg):
    gold = svg.lin([(0, "#ffe17a"), (100, "#e89a2c")])
    return [[E("path", d="M-28-26C-50-28-50 2-22 6", fill="none", stroke="#f2b544", sw=9),
             E("path", d="M28-26C50-28 50 2 22 6", fill="none", stroke="#f2b544", sw=9),
             E("rect", x=-8, y=16, width=16, height=18, fill="#e08a2c"),
             E("rect", x=-26, y=30, width=52, height=14, rx=4, fill="#b8642a"),
             E("path", d="M-32-40H32V-14C32 10 16 22 0 22C-16 22-32 10-32-14Z", fill=gold,
               stroke="#f2b544", sw=2),
             E("path", d="M-22-32V-14C-22 0-16 8-10 11", fill="none", stroke=WHITE, sw=5,
               opacity=0.7, detail=True),
             E("path", d="M4-30L8-20L18-19L10-12L13-2L4-8L-5-2L-2-12L-10-19L0-20Z", fill=WHITE,
               stroke=WHITE, sw=2, detail=True)]]


def ic_podium(svg):
    d1, _, _ = label_d("1", 30, 0, 16)
    return [[E("rect", x=-46, y=6, width=32, height=36, rx=3, fill="#d3dbe5"),
             E("rect", x=14, y=16, width=32, height=26, rx=3, fill="#d98b4a")],
            [E("rect", x=-17, y=-6, width=34, height=48, rx=3, fill=svg.lin([(0, "#ffe17a"), (100, "#f0a83a")])),
             E("path", d=d1, fill=OL, detail=True)],
            [E("path", d="M-19-14L-23-40L-10-28L0-46L10-28L23-40L19-14Z", fill="#ffd34d",
               stroke="#ffd34d", sw=3),
             E("circle", cx=0, cy=-22, r=4, fill=RED, detail=True)]]


def ic_house(svg):
    return [[E("rect", x=17, y=-36, width=12, height=24, fill="#d7263d"),
             E("rect", x=-29, y=-8, width=58, height=44, rx=3, fill=WHITE)],
            [E("path", d="M-42-2L0-38L42-2Z", fill=svg.lin([(0, "#ff6f7b"), (100, "#c81d33")]),
               stroke="#e0303f", sw=8),
             E("rect", x=-9, y=12, width=18, height=24, rx=4, fill="#b8642a", detail=True)]]


def ic_restart(svg):
    r, a0, a1 = 28, math.radians(40), math.radians(300)
    p = lambda a, rr=r: (rr * math.cos(a), rr * math.sin(a))
    s, e = p(a0), p(a1)
    t = (-math.sin(a1), math.cos(a1))
    n = (math.cos(a1), math.sin(a1))
    tip = (e[0] + t[0] * 24, e[1] + t[1] * 24)
    c1 = (e[0] + n[0] * 23 - t[0] * 5, e[1] + n[1] * 23 - t[1] * 5)
    c2 = (e[0] - n[0] * 23 - t[0] * 5, e[1] - n[1] * 23 - t[1] * 5)
    return [[E("path", d=f"M{num(s[0])} {num(s[1])}A{r} {r} 0 1 1 {num(e[0])} {num(e[1])}",
               fill="none", stroke=WHITE, sw=15),
             E("path", d=f"M{num(c1[0])} {num(c1[1])}L{num(tip[0])} {num(tip[1])}"
                         f"L{num(c2[0])} {num(c2[1])}Z", fill=WHITE, stroke=WHITE, sw=6)]]


def ic_bag(svg):
    return [[E("path", d="M-17-10C-17-46 17-46 17-10", fill="none", stroke=WHITE, sw=8),
             E("path", d="M-33-14H33L29 40H-29Z", fill=svg.lin([(0, "#ff6f7b"), (100, "#c81d33")]),
               stroke="#e0303f", sw=6),
             E("path", d="M-24-4H24", fill="none", stroke=WHITE, sw=5, opacity=0.6, detail=True),
             E("circle", cx=0, cy=16, r=11, fill="#ffd34d", stroke=OL, sw=4, detail=True)]]


HEART_D = ("M0 40C-30 20-46 2-46-16C-46-32-34-42-22-42C-12-42-4-36 0-28"
           "C4-36 12-42 22-42C34-42 46-32 46-16C46 2 30 20 0 40Z")


def heart_points(cx=0.0, cy=0.0, k=1.0):
    segs = [((0, 40), (-30, 20), (-46, 2), (-46, -16)), ((-46, -16), (-46, -32), (-34, -42), (-22, -42)),
            ((-22, -42), (-12, -42), (-4, -36), (0, -28)), ((0, -28), (4, -36), (12, -42), (22, -42)),
            ((22, -42), (34, -42), (46, -32), (46, -16)), ((46, -16), (46, 2), (30, 20), (0, 40))]
    pts = []
    for sgm in segs:
        pts += cubic_points(*sgm, n=16)[:-1]
    return [(cx + x * k, cy + y * k) for x, y in pts]


def ic_heart(svg):
    return [[E("path", d=HEART_D, fill=svg.lin([(0, "#ff6f7b"), (100, "#c81d33")])),
             E("ellipse", cx=-22, cy=-22, rx=10, ry=7, transform="rotate(-35,-22,-22)", fill=WHITE,
               opacity=0.85, detail=True)]]


def coin_els(svg, cx, cy, r, emblem=True):
    """A gold coin face with its edge below; r is the face radius."""
    face = svg.lin([(0, "#ffe684"), (55, "#f8c246"), (100, "#e8952c")])
    els = [E("circle", cx=cx, cy=cy + r * 0.12, r=r, fill="#b8642a"),
           E("circle", cx=cx, cy=cy, r=r, fill=face),
           E("circle", cx=cx, cy=cy, r=r * 0.72, fill="none", stroke="#d98a2a", sw=max(2, r * 0.08),
             detail=True)]
    if emblem:
        k = r / 50
        els.append(E("path", d=f"M{num(cx - 24 * k)} {num(cy + 12 * k)}C{num(cx - 24 * k)} {num(cy - 20 * k)} "
                                f"{num(cx + 24 * k)} {num(cy - 20 * k)} {num(cx + 24 * k)} {num(cy + 12 * k)}Z",
                     fill="#e08a2c", stroke="#c8742a", sw=max(1.5, 3 * k), detail=True))
        els.append(E("path", d=f"M{num(cx - 10 * k)} {num(cy - 4 * k)}Q{num(cx)} {num(cy - 9 * k)} "
                                f"{num(cx + 10 * k)} {num(cy - 4 * k)}", fill="none", stroke="#ffe9a8",
                     sw=max(1.5, 3 * k), detail=True))
    els.append(E("path", d=f"M{num(cx - r * 0.62)} {num(cy - r * 0.1)}A{num(r * 0.63)} {num(r * 0.63)} 0 0 1 "
                            f"{num(cx - r * 0.1)} {num(cy - r * 0.62)}", fill="none", stroke=WHITE,
                 sw=max(2, r * 0.12), opacity=0.85, detail=True))
    return els


def ic_coin(svg):
    return [coin_els(svg, 0, -4, 42)]


def ic_cane(svg):
    # The shaft's foot placed so the whole cane sits centred in the box.
    k = 0.8
    cane, red, shine = cane_geom(21 * k, 67.7 * k, k)
    return [[E("path", d=geom_d(cane), fill="#fffaf2"),
             E("path", d=geom_d(red), fill=svg.lin([(0, "#f04456"), (100, "#c41b32")], 0, 0, 100, 0), detail=True),
             E("path", d=geom_d(shine), fill="#ffffff", opacity=0.75, detail=True)]]


def ic_coins(svg):
    return [coin_els(svg, -16, 4, 34), coin_els(svg, 16, -6, 34)]


# ---------------------------------------------------------------- snacks and props

def roll_outline(cx, cy, r):
    pts = []
    for i in range(120):
        t = 2 * math.pi * i / 120
        c, s = math.cos(t), math.sin(t)
        if s < 0:   # the dome
            pts.append((cx + r * 1.08 * c, cy + r * 0.9 * s))
        else:       # a flatter, slightly wider bottom
            pts.append((cx + r * 1.08 * c * (1 + 0.05 * s), cy + r * 0.7 * s ** 1.4))
    return Polygon(pts)


def bite_shape(cx, cy, R):
    teeth = [Point(cx + R * math.cos(a), cy + R * math.sin(a)).buffer(R * 0.2, 6)
             for a in (i * 2 * math.pi / 14 for i in range(14))]
    return unary_union([Point(cx, cy).buffer(R, 24), *teeth])


def draw_roll(svg, cx, cy, r, bites=(), mouth="smile", w=OUT):
    body = roll_outline(cx, cy, r)
    eaten = unary_union([bite_shape(*b) for b in bites]) if bites else None
    shape = body.difference(eaten) if eaten else body
    if isinstance(shape, MultiPolygon):
        shape = MultiPolygon([p for p in shape.geoms if p.area > r * r * 0.02])
    crust = shape.difference(eaten.buffer(r * 0.08)) if eaten else shape
    sd = geom_d(shape)
    svg.add(f'<g transform="translate(0,{DROP})">'
            f'{render(E("path", d=sd, fill=OL, stroke=OL, sw=2 * w))}</g>')
    svg.add(render(E("path", d=sd, fill="#fbe1a9")))
    grad = svg.lin([(0, "#f9cf6c"), (55, "#eb9d38"), (100, "#c9752b")])
    svg.add(render(E("path", d=geom_d(crust), fill=grad)))
    shadow = crust.intersection(body.difference(affinity.translate(body, 0, -r * 0.16)))
    svg.add(render(E("path", d=geom_d(shadow), fill="#a8561f", opacity=0.45)))
    hl = crust.intersection(ellipse_poly(cx - r * 0.45, cy - r * 0.5, r * 0.36, r * 0.16, -22))
    svg.add(render(E("path", d=geom_d(hl), fill=CREAM, opacity=0.7)))
    if eaten:   # little holes in the bread where it was bitten
        inner = shape.difference(crust)
        rng = random.Random(len(bites))
        dots = []
        for _ in range(60):
            p = Point(cx + rng.uniform(-1.2, 1.2) * r, cy + rng.uniform(-1, 1) * r)
            if inner.buffer(-r * 0.03).contains(p):
                dots.append(p.buffer(r * rng.uniform(0.025, 0.04), 4))
            if len(dots) > 10:
                break
        if dots:
            svg.add(render(E("path", d=geom_d(unary_union(dots)), fill="#e3b56c")))
    # face
    eye_y = cy - r * 0.02
    parts = []
    for sx in (-1, 1):
        parts.append((ellipse_poly(cx + sx * r * 0.36, eye_y, r * 0.11, r * 0.15), OL, 1))
        parts.append((ellipse_poly(cx + sx * r * 0.36 + r * 0.035, eye_y - r * 0.06, r * 0.045, r * 0.045),
                      "#ffffff", 1))
        parts.append((ellipse_poly(cx + sx * r * 0.62, cy + r * 0.2, r * 0.14, r * 0.08), "#f07c6c", 0.55))
    if mouth == "smile":
        pts = quad_points((cx - r * 0.18, cy + r * 0.2), (cx, cy + r * 0.42), (cx + r * 0.18, cy + r * 0.2))
        parts.append((LineString(pts).buffer(r * 0.045, 8), OL, 1))
    elif mouth == "open":
        m = Polygon(quad_points((cx - r * 0.2, cy + r * 0.17), (cx, cy + r * 0.62), (cx + r * 0.2, cy + r * 0.17)))
        m = m.buffer(r * 0.02)
        parts.append((m, "#5a1a10", 1))
        parts.append((m.intersection(ellipse_poly(cx, cy + r * 0.43, r * 0.13, r * 0.1)), "#f0566b", 1))
    for g, col, op in parts:
        g = g.intersection(crust)
        if not g.is_empty:
            svg.add(render(E("path", d=geom_d(g, 0.2), fill=col, opacity=op if op < 1 else None)))
    return shape


def crumbs(svg, pts, size, seed):
    rng = random.Random(seed)
    els = []
    for x, y in pts:
        n = rng.randint(5, 7)
        rr = size * rng.uniform(0.7, 1.2)
        a0 = rng.uniform(0, math.pi)
        poly = [(x + rr * rng.uniform(0.7, 1.1) * math.cos(a0 + i * 2 * math.pi / n),
                 y + rr * rng.uniform(0.7, 1.1) * math.sin(a0 + i * 2 * math.pi / n)) for i in range(n)]
        els.append(E("path", d="M" + "L".join(f"{num(px)} {num(py)}" for px, py in poly) + "Z",
                     fill=rng.choice(["#eb9d38", "#f9cf6c", "#fbe1a9"]), stroke=OL, sw=4))
    svg.add(*[render(e) for e in els])


def _flake_d():
    arms = []
    for i in range(6):
        a = math.radians(i * 60)
        c, s = math.cos(a), math.sin(a)
        arms.append(f"M0 0L{round(50 * c)} {round(50 * s)}")
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = 28 * c, 28 * s
            arms.append(f"M{round(mx)} {round(my)}l{round(16 * math.cos(b))} {round(16 * math.sin(b))}")
    return "".join(arms).replace(" -", "-")


FLAKE_D = _flake_d()


def snowflake(svg, cx, cy, r, rot=0):
    k = r / 50
    with svg.group(f"translate({num(cx)},{num(cy)}) rotate({round(rot)}) scale({k:.2f})"):
        svg.add(outlined([E("path", d=FLAKE_D, fill="none", stroke="#ffffff", sw=max(4, r * 0.16) / k)],
                         4 / k, 1 / k))


def holly(svg, cx, cy, k, rot=0):
    leaf = ("M0 0C8-10 18-8 26-14C26-6 34-2 40 0C34 2 26 6 26 14C18 8 8 10 0 0Z")
    with svg.group(f"translate({num(cx)},{num(cy)}) rotate({rot}) scale({k})"):
        svg.add(layers([[E("path", d=leaf, fill="#2e8b57", stroke="#2e8b57", sw=3),
                         E("path", d=leaf, transform="scale(-1,1)", fill="#3aa468", stroke="#3aa468", sw=3),
                         E("path", d="M4 0H30", fill="none", stroke="#7fd39d", sw=2.5, detail=True),
                         E("path", d="M-4 0H-30", fill="none", stroke="#7fd39d", sw=2.5, detail=True)],
                        [E("circle", cx=-6, cy=4, r=8, fill=RED), E("circle", cx=6, cy=6, r=8, fill=RED),
                         E("circle", cx=0, cy=-5, r=8, fill="#e83a50"),
                         E("circle", cx=-2, cy=-8, r=2.5, fill=WHITE, detail=True)]], 4 / k, 1 / k))


def santa_hat(svg, cx, cy, r):
    """A Santa hat sitting on top of a roll centred at (cx, cy) with radius r."""
    top = cy - r * 0.9
    red = svg.lin([(0, "#ff5a66"), (100, "#c41b32")])
    cone = (f"M{num(cx - r * 0.78)} {num(top + r * 0.3)}C{num(cx - r * 0.62)} {num(top - r * 0.55)} "
            f"{num(cx + r * 0.2)} {num(top - r * 0.78)} {num(cx + r * 0.86)} {num(top - r * 0.42)}"
            f"C{num(cx + r * 1.05)} {num(top - r * 0.3)} {num(cx + r * 1.12)} {num(top - r * 0.05)} "
            f"{num(cx + r * 1.12)} {num(top + r * 0.22)}C{num(cx + r * 0.95)} {num(top)} "
            f"{num(cx + r * 0.8)} {num(top + r * 0.05)} {num(cx + r * 0.74)} {num(top + r * 0.3)}Z")
    brim_pts = []
    for i in range(21):
        t = math.pi + math.pi * i / 20
        brim_pts.append((cx + r * 0.98 * math.cos(t), cy - r * 0.12 + r * 0.66 * math.sin(t)))
    brim = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in brim_pts[3:-3])
    svg.add(layers([
        [E("path", d=cone, fill=red),
         E("path", d=f"M{num(cx - r * 0.45)} {num(top - r * 0.05)}Q{num(cx - r * 0.1)} {num(top - r * 0.45)} "
                     f"{num(cx + r * 0.45)} {num(top - r * 0.5)}", fill="none", stroke="#ff8f98", sw=r * 0.07,
           opacity=0.8, detail=True)],
        [E("path", d=brim, fill="none", stroke="#ffffff", sw=r * 0.3),
         E("path", d=brim, fill="none", stroke="#e3eef7", sw=r * 0.1, transform=f"translate(0,{num(r * 0.07)})",
           detail=True)],
        [E("circle", cx=cx + r * 1.12, cy=top + r * 0.26, r=r * 0.19, fill="#ffffff"),
         E("circle", cx=cx + r * 1.07, cy=top + r * 0.3, r=r * 0.11, fill="#e3eef7", detail=True)]], 6, 2))


def cane_geom(cx, cy, k=1.0, rot=0.0):
    """Candy cane parts (whole, red stripes, shine) with its shaft bottom at (cx, cy)."""
    t, rh = 10.5 * k, 21 * k
    hx, hy = cx - rh, cy - 104 * k
    hook = [(hx + rh * math.cos(a), hy + rh * math.sin(a))
            for a in (math.pi + math.pi * i / 24 for i in range(25))]
    tip, foot = (hx - rh, hy + 14 * k), (cx, cy - t)
    line = LineString([tip, *hook, foot])
    cane = line.buffer(t, 16)
    # Stripes are laid along a longer line so they stay even right up to both ends.
    ext = LineString([(tip[0], tip[1] + 40 * k), tip, *hook, foot, (foot[0], foot[1] + 40 * k)])
    L, off = ext.length, 40 * k

    def xy(u, v):
        p = ext.interpolate(u)
        q, q0 = ext.interpolate(min(L, u + 0.5)), ext.interpolate(max(0.0, u - 0.5))
        dx, dy = q.x - q0.x, q.y - q0.y
        n = math.hypot(dx, dy) or 1
        return p.x - dy / n * v, p.y + dx / n * v

    stripes = []
    per, skew, T = 26 * k, 0.8, t * 1.6
    u = 0.0
    while u < L - per / 2:
        a = [xy(u + skew * T + i * per / 16, T) for i in range(9)]
        b = [xy(u - skew * T + per / 2 - i * per / 16, -T) for i in range(9)]
        stripes.append(Polygon(a + b).buffer(0))
        u += per
    red = unary_union(stripes).intersection(cane)
    top = off + math.pi * rh / 2 + 14 * k        # the top of the hook
    join = off + math.pi * rh + 14 * k           # where the hook meets the shaft
    shine = unary_union([
        LineString([xy(off + 4 * k + i * (top - off) / 12, -t * 0.45) for i in range(13)]).buffer(2.4 * k),
        LineString([xy(join + 6 * k + i * (L - off - join - 14 * k) / 12, t * 0.45) for i in range(13)])
        .buffer(2.4 * k)])
    geoms = [cane, red, shine]
    if rot:
        geoms = [affinity.rotate(g, rot, origin=(cx, cy)) for g in geoms]
    return geoms


def draw_cane(svg, cx, cy, k=1.0, rot=0.0, w=OUT):
    cane, red, shine = cane_geom(cx, cy, k, rot)
    svg.add(outlined([E("path", d=geom_d(cane), fill="#fffaf2"),
                      E("path", d=geom_d(red), fill=svg.lin([(0, "#f04456"), (100, "#c41b32")], 0, 0, 100, 0),
                        detail=True),
                      E("path", d=geom_d(shine), fill="#ffffff", opacity=0.75, detail=True)], w, DROP))


def heart_geom(cx, cy, k):
    return Polygon(heart_points(cx, cy, k))


def present_els(svg, cx, cy, k):
    def R(x, y, w, h, **a):
        return E("rect", x=cx + x * k, y=cy + y * k, width=w * k, height=h * k, **a)
    red = svg.lin([(0, "#ff5a66"), (100, "#c41b32")])
    return [[R(-38, -8, 76, 50, rx=4 * k, fill=red),
             R(-9, -8, 18, 50, fill="#ffd34d", detail=True)],
            [R(-45, -26, 90, 22, rx=6 * k, fill=red),
             R(-10, -26, 20, 22, fill="#ffd34d", detail=True),
             R(-38, -22, 76, 5, rx=2 * k, fill=WHITE, opacity=0.35, detail=True)],
            [E("ellipse", cx=cx - 16 * k, cy=cy - 36 * k, rx=17 * k, ry=10 * k,
               transform=f"rotate(-25,{num(cx - 16 * k)},{num(cy - 36 * k)})", fill="#ffd34d"),
             E("ellipse", cx=cx + 16 * k, cy=cy - 36 * k, rx=17 * k, ry=10 * k,
               transform=f"rotate(25,{num(cx + 16 * k)},{num(cy - 36 * k)})", fill="#ffd34d"),
             E("circle", cx=cx, cy=cy - 30 * k, r=9 * k, fill="#f2b544")]]


# ---------------------------------------------------------------- sprites

SPRITES = []   # (name, frames, w, h, origin, fps, bbox rule, art)


def sprite(name, w, h, origin, frames=1, fps=0, pair=None, per_frame=False):
    """Registers a drawing function for a sprite; pair = sprite whose touch box it shares."""
    def deco(fn):
        SPRITES.append(dict(name=name, w=w, h=h, origin=origin, frames=frames, fps=fps, fn=fn,
                            pair=pair, per_frame=per_frame))
        return fn
    return deco


def pressed_pair(base, w, h, origin, suffix="_muis"):
    """Registers base and base+suffix from one drawing function fn(svg, pressed)."""
    def deco(fn):
        sprite(base, w, h, origin)(lambda svg, f: fn(svg, False))
        sprite(base + suffix, w, h, origin, pair=base)(lambda svg, f: fn(svg, True))
        return fn
    return deco


def two_frames(name, w, h, origin):
    """A sprite whose frame 1 is frame 0 pressed."""
    def deco(fn):
        sprite(name, w, h, origin, frames=2)(lambda svg, f: fn(svg, f == 1))
        return fn
    return deco


# -- logos

def logo_word(svg, glyphs, w=8, ex=9):
    fill = svg.lin([(0, "#fffbe9"), (50, "#ffe08a"), (100, "#f5ac3c")])
    big_word(svg, glyphs_d(glyphs), fill, "#b8642a", w, ex)


@sprite("spr_logo_intro", 820, 560, (410, 280))
def logo_intro(svg, f):
    rng = random.Random(7)
    for (x, y, r) in [(80, 80, 28), (745, 105, 24), (150, 245, 18), (680, 255, 20), (270, 40, 15),
                      (590, 34, 17)]:
        snowflake(svg, x, y, r, rng.uniform(0, 60))
    cx, cy, r = 410, 222, 118
    draw_roll(svg, cx, cy, r, mouth="open")
    santa_hat(svg, cx, cy, r)
    holly(svg, cx - r * 0.72, cy - r * 0.78, 0.9, -20)
    logo_word(svg, arch_geom("Kwamboletbroodje", 94, 410, 418, 1500, -1), w=8, ex=10)
    d, b, _ = label_d("DE GAME", 62, 410, 508, spacing=6)
    big_word(svg, d, svg.lin([(0, "#ff7a85"), (100, "#c41b32")]), "#7e1020", 7, 7)


# Bites as (x, y, radius) in roll radii from its centre: eaten from the right, each bigger.
_BITES = [(1.0, -0.5, 0.42), (1.08, 0.35, 0.5), (0.42, -0.88, 0.52), (0.5, 0.62, 0.62), (0.3, -0.3, 0.74)]
LOGO_BITES = [_BITES[:i] for i in range(6)]


def burp_cloud(svg, cx, cy, k):
    puffs = [(-34, 8, 22), (-12, -12, 28), (18, -14, 26), (40, 4, 22), (10, 12, 26), (-18, 14, 22)]
    blob = unary_union([Point(cx + dx * k, cy + dy * k).buffer(rr * k, 12) for dx, dy, rr in puffs])
    fill = svg.lin([(0, "#eef59a"), (100, "#a9cf4e")])
    svg.add(outlined([E("path", d=geom_d(blob), fill=fill),
                      E("path", d=geom_d(ellipse_poly(cx - 14 * k, cy - 20 * k, 14 * k, 6 * k, -15)), fill=WHITE,
                        opacity=0.65, detail=True)], 6, 2))
    for dx, dy, rr in [(62, -22, 9), (78, -40, 6)]:   # little puffs drifting off
        svg.add(outlined([E("circle", cx=cx + dx * k, cy=cy + dy * k, r=rr * k, fill=fill)], 5, 1))


def logo_frame(svg, i):
    cx, cy, r = 380, 98, 84
    word = arch_geom("Kwamboletbroodje", 84, 380, 238, 820, -1)
    if i < 6:
        bites = [(cx + bx * r, cy + by * r, br * r) for bx, by, br in LOGO_BITES[i]]
        draw_roll(svg, cx, cy, r, bites)
    if i >= 1:
        rng = random.Random(i)
        pts = []
        for j in range(4):   # flying off to the right and up, away from the bites
            a = rng.uniform(-1.9, 0.3) if j % 2 else rng.uniform(-3.0, -1.4)
            d = r * rng.uniform(1.45, 2.4)
            pts.append((cx + d * math.cos(a) * 1.4, cy + d * math.sin(a) * 0.7))
        pts = [(min(max(x, 24), 736), min(max(y, 16), 150)) for x, y in pts]
        crumbs(svg, pts, 10, i)
    if i == 6:
        burp_cloud(svg, cx - 10, cy + 20, 1.3)
    logo_word(svg, word, w=8, ex=9)


sprite("spr_logo", 760, 340, (380, 170), frames=7, fps=8, per_frame=True)(logo_frame)


@sprite("spr_gameover1", 860, 260, (430, 0))
def gameover(svg, f):
    rng = random.Random(3)
    glyphs = []
    base = word_geom("GAME OVER", 150, 430, 136, spacing=-4, sy=1.32)
    for j, (name, m) in enumerate(base):
        a = rng.uniform(-5, 5)
        dy = (-6, 4, -3, 6, 0, -5, 3, -4, 5)[j]
        bx = m.dx + 45
        glyphs.append((name, Transform().translate(bx, 136 + dy).rotate(math.radians(a))
                       .translate(-bx, -136).transform(m)))
    d = glyphs_d(glyphs)
    big_word(svg, d, svg.lin([(0, "#ff7a85"), (100, "#c41b32")]), "#7e1020", 8, 12)
    letters = glyphs_geom(glyphs)
    holes = unary_union([Polygon(r) for p in getattr(letters, "geoms", [letters]) for r in p.interiors])
    cap = letters.difference(affinity.translate(letters, 0, 20))
    tops, drips = [], []
    for p in cap.geoms if isinstance(cap, MultiPolygon) else [cap]:
        if p.area < 60:
            continue
        x = p.representative_point().x
        col = LineString([(x, 0), (x, 260)]).intersection(p)
        if holes.contains(Point(x, col.bounds[1] - 3)):
            continue   # the inner bottom of a counter
        tops.append(p)
        x0, y0, x1, y1 = p.bounds
        for _ in range(max(1, int((x1 - x0) / 28))):
            x = rng.uniform(x0 + 8, x1 - 8)
            col = LineString([(x, y0 - 5), (x, y1 + 30)]).intersection(p)
            if col.is_empty:
                continue
            yb = col.bounds[3]
            drips.append(Point(x, yb).buffer(rng.uniform(5, 8), 8))
    snow = unary_union([*[t.buffer(2) for t in tops], *drips]).intersection(letters.buffer(3))
    svg.add(render(E("path", d=geom_d(snow, 0.4), fill="#ffffff", stroke=OL, sw=3)))
    svg.add(render(E("path", d=geom_d(snow.intersection(affinity.translate(snow, 0, 6)).difference(
        affinity.translate(snow, 0, -5)), 0.4), fill="#cfe6f5")))
    for (x, y, r) in [(22, 40, 16), (838, 50, 18), (30, 215, 12), (828, 222, 13)]:
        snowflake(svg, x, y, r, rng.uniform(0, 60))


# -- big buttons

@pressed_pair("spr_knop_start", 600, 220, (300, 110))
def knop_start(svg, p):
    cx, cy = rect_button(svg, 0, 0, 600, 220, GREEN, p)
    icon_row(svg, ic_play, "START", cx, cy, 92, 118, 500, 30)


@pressed_pair("spr_knop_shop", 520, 190, (260, 95))
def knop_shop(svg, p):
    cx, cy = rect_button(svg, 0, 0, 520, 190, GOLD, p)
    icon_row(svg, ic_bag, "SHOP", cx, cy, 96, 104, 430, 24)


@pressed_pair("spr_knop_restart", 520, 190, (260, 95))
def knop_restart(svg, p):
    cx, cy = rect_button(svg, 0, 0, 520, 190, GREEN, p)
    icon_row(svg, ic_restart, "OPNIEUW", cx, cy, 84, 84, 440, 20)


@pressed_pair("spr_knop_mainmenu", 520, 190, (260, 95))
def knop_mainmenu(svg, p):
    cx, cy = rect_button(svg, 0, 0, 520, 190, BLUE, p)
    icon_row(svg, ic_house, "MENU", cx, cy, 90, 100, 430, 24)


@two_frames("spr_doorgaan", 600, 200, (0, 0))
def doorgaan(svg, p):
    cx, cy = rect_button(svg, 0, 0, 600, 200, GREEN, p)
    icon_row(svg, ic_heart, "DOORGAAN", cx, cy, 90, 84, 520, 20)


@two_frames("spr_claim", 600, 200, (0, 0))
def claim(svg, p):
    cx, cy = rect_button(svg, 0, 0, 600, 200, GOLD, p)
    icon_row(svg, ic_coins, "CLAIM", cx, cy, 104, 100, 500, 22)


@two_frames("spr_ad2_2", 460, 170, (230, 85))
def ad2(svg, p):
    cx, cy = rect_button(svg, 0, 0, 460, 170, GOLD, p)
    icon_row(svg, ic_coins, "2X MUNTEN", cx, cy, 72, 72, 408, 8)


# -- round toggles on the home screen

def toggle(svg, p, fn, args, shape="round", size=170):
    if shape == "round":
        cx, cy = round_button(svg, size / 2, size / 2, 72, BLUE, p)
    else:
        cx, cy = rect_button(svg, 0, 0, size, size, BLUE, p, r=40, lip=14)
    icon(svg, fn, cx, cy, size * 0.55, *args)


for _name, _fn, _on, _off in [("muziek", ic_note, (False,), (True,)),
                              ("geluid", ic_speaker, (True,), (False,))]:
    for _state, _args in (("aan", _on), ("uit", _off)):
        pressed_pair(f"spr_knop_{_name}_{_state}", 170, 170, (85, 85))(
            lambda svg, p, fn=_fn, a=_args: toggle(svg, p, fn, a))
        sprite(f"spr_{_name}_{_state}_pauze", 180, 180, (0, 0))(
            lambda svg, f, fn=_fn, a=_args: toggle(svg, False, fn, a, "square", 180))
        sprite(f"spr_{_name}_{_state}_muis_pauze", 180, 180, (0, 0), pair=f"spr_{_name}_{_state}_pauze")(
            lambda svg, f, fn=_fn, a=_args: toggle(svg, True, fn, a, "square", 180))


@sprite("spr_knop_vibratie", 170, 170, (85, 85), frames=4)
def vibratie(svg, f):
    cx, cy = round_button(svg, 85, 85, 72, BLUE, f in (1, 3))
    icon(svg, ic_phone, cx, cy, 94, f < 2, rot=-12)


# -- small square buttons

def small_button(svg, p, fn, size=130, pal=CREAMB, icon_size=None):
    cx, cy = rect_button(svg, 0, 0, size, size, pal, p, r=32, lip=12)
    icon(svg, fn, cx, cy, icon_size or size * 0.6)


for _name, _fn in [("help", ic_question), ("stats", ic_bars), ("discord", ic_bubbles),
                   ("achievements", ic_trophy), ("leaderboard", ic_podium)]:
    two_frames(f"spr_knop_{_name}", 130, 130, (0, 0))(lambda svg, p, fn=_fn: small_button(svg, p, fn))


@pressed_pair("spr_knop_settings", 130, 130, (65, 65))
def knop_settings(svg, p):
    cx, cy = round_button(svg, 65, 65, 55, GOLD, p, lip=10)
    icon(svg, ic_pause, cx, cy, 62)


@two_frames("spr_kruisje_shop", 110, 110, (55, 55))
def kruisje(svg, p):
    cx, cy = round_button(svg, 55, 55, 45, REDB, p, lip=10)
    icon(svg, ic_x, cx, cy, 54)


@two_frames("spr_closead", 120, 120, (0, 0))
def closead(svg, p):
    cx, cy = round_button(svg, 60, 60, 50, REDB, p, lip=10)
    icon(svg, ic_x, cx, cy, 58)


# -- pause menu

def pause_button(svg, p, fn, text, pal):
    cx, cy = rect_button(svg, 0, 0, 280, 180, pal, p, r=36, lip=14)
    icon(svg, fn, cx, cy - 26, 74)
    label(svg, text, cx, cy + 46, 46, max_w=236)


for _name, _fn, _text, _pal in [("mainmenu", ic_house, "MENU", BLUE), ("restart", ic_restart, "OPNIEUW", GOLD),
                                ("doorgaan", ic_play, "VERDER", GREEN)]:
    sprite(f"spr_{_name}_pauze", 280, 180, (0, 0))(
        lambda svg, f, fn=_fn, t=_text, c=_pal: pause_button(svg, False, fn, t, c))
    sprite(f"spr_{_name}_muis_pauze", 280, 180, (0, 0), pair=f"spr_{_name}_pauze")(
        lambda svg, f, fn=_fn, t=_text, c=_pal: pause_button(svg, True, fn, t, c))


@sprite("spr_pauze", 700, 200, (350, 100))
def pauze(svg, f):
    dark, tail = "#7a0f1e", svg.lin([(0, "#e8404f"), (100, "#a8182c")])
    for sx in (-1, 1):
        X = lambda v: num(350 + sx * v)
        svg.add(render(E("path", d=f"M{X(250)} 62L{X(340)} 66L{X(310)} 118L{X(342)} 172L{X(250)} 168Z",
                         fill=tail, stroke=OL, sw=SW)))
        svg.add(render(E("path", d=f"M{X(250)} 150L{X(282)} 168L{X(250)} 168Z", fill=dark, stroke=OL, sw=SW)))
    band = ("M62 42Q350 14 638 42L638 150Q350 122 62 150Z")
    svg.add(render(E("path", d=band, fill=svg.lin([(0, "#ff6f7b"), (55, "#d7263d"), (100, "#b81d33")]),
                     stroke=OL, sw=SW)))
    svg.add(render(E("path", d="M84 54Q350 28 616 54", fill="none", stroke=WHITE, sw=7, opacity=0.35)))
    svg.add(render(E("path", d="M84 136Q350 110 616 136", fill="none", stroke="#8a1224", sw=4, opacity=0.5)))
    label(svg, "PAUZE", 350, 84, 96, spacing=4)


# -- panels

def panel(svg, x, y, w, h, r=56):
    svg.add(render(E("rect", x=x, y=y + 8, width=w, height=h - 8, rx=r, fill="#c98a3a", stroke=OL, sw=SW)))
    svg.add(render(E("rect", x=x, y=y, width=w, height=h - 12, rx=r,
                     fill=svg.lin([(0, "#fffaf0"), (100, "#fbe7bd")]), stroke=OL, sw=SW)))
    svg.add(render(E("rect", x=x + 18, y=y + 18, width=w - 36, height=h - 48, rx=r - 16, fill="none",
                     stroke="#ecc98a", sw=4)))


def garland(svg, x0, x1, y, sag, n, baubles=None):
    """A pine garland in n swags between red bows; a bauble hangs under each swag named in
    `baubles` (all by default)."""
    pts = []
    span = (x1 - x0) / n
    for i in range(n * 16 + 1):
        t = i / 16
        k = t - math.floor(t)
        pts.append((x0 + t * span, y + sag * math.sin(math.pi * k)))
    pine = LineString(pts).buffer(13, 8)
    rng = random.Random(5)
    tufts = []
    for j, (px, py) in enumerate(pts):
        side = 1 if j % 2 else -1
        tufts.append(Point(px + rng.uniform(-3, 3), py + side * rng.uniform(5, 9)).buffer(rng.uniform(9, 12), 6))
    pine = unary_union([pine, *tufts])
    needles = []
    for px, py in pts[1::2]:
        a = rng.uniform(0.3, 1.2) * rng.choice((1, -1))
        needles.append(f"M{num(px - 7 * math.cos(a))} {num(py - 7 * math.sin(a))}"
                       f"l{num(14 * math.cos(a))} {num(14 * math.sin(a))}")
    sheen = LineString([(x, y - 7) for x, y in pts]).buffer(3.5, 4).intersection(pine.buffer(-4))
    svg.add(outlined([E("path", d=geom_d(pine, 0.6), fill="#2e8b57"),
                      E("path", d=geom_d(sheen, 0.6), fill="#4fae72", detail=True),
                      E("path", d="".join(needles), fill="none", stroke="#7fd39d", sw=3, detail=True)], 6, 2))
    for k, i in enumerate(range(n) if baubles is None else baubles):
        bx = x0 + (i + 0.5) * span
        col = (RED, "#f2b544", "#2f8ddc")[k % 3]
        by = y + sag + 30
        svg.add(outlined([E("path", d=f"M{num(bx)} {num(y + sag)}V{num(by)}", fill="none", stroke="#b8642a", sw=3),
                          E("rect", x=bx - 8, y=by - 18, width=16, height=12, rx=3, fill="#f2b544"),
                          E("circle", cx=bx, cy=by + 10, r=20, fill=col),
                          E("ellipse", cx=bx - 7, cy=by + 3, rx=6, ry=4, transform=f"rotate(-35,{num(bx - 7)},{num(by + 3)})",
                            fill=WHITE, opacity=0.8, detail=True)], 5, 2))
    for i in range(n + 1):
        bx = x0 + i * span
        svg.add(layers([[E("path", d=f"M{num(bx)} {num(y)}L{num(bx - 24)} {num(y - 14)}L{num(bx - 24)} {num(y + 14)}Z",
                           fill=RED, stroke=RED, sw=6),
                         E("path", d=f"M{num(bx)} {num(y)}L{num(bx + 24)} {num(y - 14)}L{num(bx + 24)} {num(y + 14)}Z",
                           fill=RED, stroke=RED, sw=6),
                         E("path", d=f"M{num(bx)} {num(y)}L{num(bx - 12)} {num(y + 30)}M{num(bx)} {num(y)}L{num(bx + 12)} {num(y + 30)}",
                           fill="none", stroke=RED, sw=8)],
                        [E("circle", cx=bx, cy=y, r=8, fill="#ff5a66")]], 5, 2))


@sprite("spr_uitleg_groot", 950, 1100, (0, 0))
def uitleg(svg, f):
    panel(svg, 6, 34, 938, 1060)
    # The title is written across the middle swags: their baubles would hang behind its letters.
    garland(svg, 60, 890, 40, 34, 4, baubles=(0, 3))


def broken_heart(svg, cx, cy, k):
    heart = heart_geom(cx, cy, k)
    zig = [(cx + 2 * k, cy - 40 * k), (cx - 8 * k, cy - 18 * k), (cx + 8 * k, cy - 2 * k),
           (cx - 6 * k, cy + 16 * k), (cx + 4 * k, cy + 30 * k), (cx, cy + 50 * k)]
    left = Polygon([(cx - 80 * k, cy - 60 * k)] + zig + [(cx - 80 * k, cy + 60 * k)]).buffer(0)
    right = Polygon([(cx + 80 * k, cy - 60 * k)] + zig + [(cx + 80 * k, cy + 60 * k)]).buffer(0)
    red = svg.lin([(0, "#ff6f7b"), (100, "#c81d33")])
    for half, sx in ((left, -1), (right, 1)):
        part = heart.intersection(half)
        part = affinity.rotate(part, -10 * sx, origin=(cx, cy + 40 * k))
        part = affinity.translate(part, 7 * sx * k, 0)
        els = [E("path", d=geom_d(part), fill=red)]
        if sx < 0:
            els.append(E("ellipse", cx=cx - 26 * k, cy=cy - 22 * k, rx=10 * k, ry=7 * k,
                         transform=f"rotate(-35,{num(cx - 26 * k)},{num(cy - 22 * k)})", fill=WHITE, opacity=0.85,
                         detail=True))
        svg.add(outlined(els, 6, 2))


@sprite("spr_achtergrondad", 960, 700, (0, 0))
def achtergrondad(svg, f):
    panel(svg, 6, 96, 948, 598)
    broken_heart(svg, 480, 74, 1.35)
    d, b, _ = label_d("OEPS!", 106, 480, 178, spacing=4)
    big_word(svg, d, svg.lin([(0, "#ff7a85"), (100, "#c41b32")]), "#7e1020", 7, 8)
    # Under the continue button: how often it is offered.
    d, b, _ = label_d("1 KEER PER POTJE!", 64, 480, 560, spacing=3)
    big_word(svg, d, svg.lin([(0, "#ffe9a8"), (100, "#e8922e")]), "#6b3a14", 6, 6)


# -- small things

@sprite("spr_munt", 120, 120, (0, 0))
def munt(svg, f):
    svg.add(outlined(coin_els(svg, 60, 55, 50), 6, 2))


@sprite("spr_candycane", 80, 150, (40, 150))
def candycane(svg, f):
    draw_cane(svg, 62, 144, 1.0, w=5.5)


def heart_fill(svg):
    svg.add(render(E("path", d=HEART_D, transform="translate(75,79) scale(1.5)",
                     fill=svg.lin([(0, "#ff6f7b"), (60, "#e0303f"), (100, "#b81d33")]))))
    svg.add(render(E("path", d="M-36-16C-36-28-28-34-20-34C-12-34-6-30-2-22C-6-26-12-28-18-28"
                               "C-26-28-32-24-32-14C-32-2-24 8-14 18C-26 8-36-2-36-16Z",
                     transform="translate(75,79) scale(1.5)", fill="#ff8f98", opacity=0.8)))


def heart_border(svg):
    svg.add(render(E("path", d=HEART_D, transform="translate(75,79) scale(1.5)", fill="none", stroke=OL,
                     sw=6.5)))
    svg.add(render(E("ellipse", cx=-20, cy=-22, rx=8, ry=5, transform="translate(75,79) scale(1.5) rotate(-35,-20,-22)",
                     fill="#ffffff")))
    svg.add(render(E("circle", cx=-31, cy=-8, r=2.6, transform="translate(75,79) scale(1.5)", fill="#ffffff")))


sprite("spr_hartopvuller", 150, 150, (0, 0))(lambda svg, f: heart_fill(svg))
sprite("spr_hartborder", 150, 150, (0, 0))(lambda svg, f: heart_border(svg))
sprite("spr_hart", 150, 150, (0, 0))(lambda svg, f: (heart_fill(svg), heart_border(svg)))


@sprite("spr_stoplicht", 170, 420, (85, 210), frames=3, fps=0.82)
def stoplicht(svg, f):
    svg.add(render(E("rect", x=18, y=14, width=134, height=396, rx=42,
                     fill=svg.lin([(0, "#5a5a68"), (100, "#2e2e38")], 0, 0, 100, 0), stroke=OL, sw=SW)))
    svg.add(render(E("rect", x=30, y=24, width=22, height=374, rx=11, fill="#ffffff", opacity=0.12)))
    lamps = [("#ff3b3b", "#ffe0d8", "#c0102a", "#5a1c22"),
             ("#ffb02e", "#fff1c8", "#d27a10", "#5a4016"),
             ("#3ee06a", "#e2ffe8", "#16913e", "#1b4a2a")]
    for j, (col, core, edge, dim) in enumerate(lamps):
        y = 86 + j * 126
        svg.add(render(E("path", d=f"M27 {y - 4}A58 58 0 0 1 143 {y - 4}L132 {y - 4}A47 47 0 0 0 38 {y - 4}Z",
                         fill="#1f1f27", stroke=OL, sw=4)))
        if j == f:
            svg.add(render(E("circle", cx=85, cy=y, r=62,
                             fill=svg.rad([(0, col, 0.55), (70, col, 0.25), (100, col, 0)]))))
            svg.add(render(E("circle", cx=85, cy=y, r=44, fill=svg.rad([(0, core), (45, col), (100, edge)]),
                             stroke=OL, sw=SW)))
        else:
            svg.add(render(E("circle", cx=85, cy=y, r=44, fill=svg.rad([(0, shade(dim, 0.15)), (100, dim)]),
                             stroke=OL, sw=SW)))
        svg.add(render(E("ellipse", cx=70, cy=y - 18, rx=15, ry=9, transform=f"rotate(-30,70,{y - 18})",
                         fill="#ffffff", opacity=0.75 if j == f else 0.22)))


@sprite("spr_counter_Achtergrond", 210, 90, (0, 0))
def counter(svg, f):
    svg.add(render(E("rect", x=3, y=3, width=204, height=84, rx=40,
                     fill=svg.lin([(0, "#3f6f9f"), (100, "#234a72")]), stroke=OL, sw=SW, opacity=0.92)))
    svg.add(render(E("rect", x=26, y=11, width=158, height=20, rx=10, fill="#ffffff", opacity=0.16)))


def plus(svg, text, cx, cy, size=74):
    label(svg, text, cx, cy, size, fill=svg.lin([(0, "#ffffff"), (100, "#ffe08a")]), w=7)


def flat_coin(cx, cy, rx, svg):
    ry = rx * 0.36
    face = svg.lin([(0, "#ffe684"), (100, "#f2b544")])
    return [E("path", d=f"M{num(cx - rx)} {num(cy)}V{num(cy + 9)}A{num(rx)} {num(ry)} 0 0 0 {num(cx + rx)} {num(cy + 9)}"
                        f"V{num(cy)}Z", fill="#d98a2a", stroke=OL, sw=4),
            E("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=face, stroke=OL, sw=4),
            E("ellipse", cx=cx, cy=cy, rx=rx * 0.62, ry=ry * 0.58, fill="none", stroke="#e0962e", sw=3)]


def coin_stack(svg, cx, bottom, n, rx=34):
    for j in range(n):
        svg.add(*[render(e) for e in flat_coin(cx, bottom - 9 - j * 11, rx, svg)])


@sprite("spr_muntverschijnen", 220, 220, (110, 110), frames=5)
def muntverschijnen(svg, f):
    if f == 0:
        svg.add(outlined(coin_els(svg, 110, 70, 50), 6, 2))
        plus(svg, "+1", 110, 170)
    elif f == 1:
        svg.add(outlined(coin_els(svg, 84, 80, 44), 6, 2))
        svg.add(outlined(coin_els(svg, 136, 62, 44), 6, 2))
        plus(svg, "+2", 110, 172)
    elif f == 2:
        coin_stack(svg, 80, 130, 4)
        svg.add(outlined(coin_els(svg, 140, 88, 38), 6, 2))
        plus(svg, "+5", 110, 176)
    elif f == 3:
        coin_stack(svg, 64, 128, 5, 32)
        coin_stack(svg, 156, 128, 4, 32)
        coin_stack(svg, 110, 140, 3, 34)
        svg.add(outlined(coin_els(svg, 110, 64, 34), 6, 2))
        plus(svg, "+10", 110, 182)
    else:
        svg.add(layers(present_els(svg, 110, 92, 1.05), 6, 2))
        plus(svg, "+50", 110, 180)


@sprite("spr_snoepverschijn", 220, 220, (110, 110))
def snoepverschijn(svg, f):
    draw_cane(svg, 124, 140, 0.88, rot=18)
    plus(svg, "+1", 110, 176)


# ---------------------------------------------------------------- output

def measure(svg_text, w, h, frames):
    """Union of the visible pixels' boxes over all frames, in frame pixels."""
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode(), capture_output=True,
                         check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    alpha = img.getchannel("A").point(lambda a: 255 if a >= 40 else 0)
    box_ = None
    for i in range(frames):
        b = alpha.crop((i * w, 0, (i + 1) * w, h)).getbbox()
        if b:
            box_ = b if box_ is None else (min(box_[0], b[0]), min(box_[1], b[1]),
                                           max(box_[2], b[2]), max(box_[3], b[3]))
    return list(box_ or (0, 0, w, h))


def build():
    art = ASSETS / "art"
    art.mkdir(parents=True, exist_ok=True)
    entries, boxes = [], {}
    for s in SPRITES:
        name, w, h, frames = s["name"], s["w"], s["h"], s["frames"]
        if s["per_frame"]:
            files, texts = [], []
            for i in range(frames):
                svg = Svg(w, h)
                s["fn"](svg, i)
                files.append(f"art/{name}_{i}.svg")
                texts.append(svg.text())
                (ASSETS / files[-1]).write_text(texts[-1])
            bb = None
            for t in texts:
                b = measure(t, w, h, 1)
                bb = b if bb is None else [min(bb[0], b[0]), min(bb[1], b[1]), max(bb[2], b[2]), max(bb[3], b[3])]
            art_ref = files
        else:
            svg = Svg(w, h, frames)
            for i in range(frames):
                with svg.frame(i):
                    s["fn"](svg, i)
            text = svg.text()
            art_ref = f"art/{name}.svg"
            (ASSETS / art_ref).write_text(text)
            bb = measure(text, w, h, frames)
        boxes[name] = bb
        entries.append({"name": name, "art": art_ref, "width": w, "height": h, "frames": frames,
                        "origin": list(s["origin"]), "fps": s["fps"], "bbox": bb})
    for e, s in zip(entries, SPRITES):
        if s["pair"]:   # a pressed look keeps the touch area of its button
            e["bbox"] = boxes[s["pair"]]
    with open(ASSETS / "sprites_ui.json", "w") as fh:
        fh.write('{"sprites": [\n')
        fh.write(",\n".join("  " + json.dumps(e) for e in entries))
        fh.write("\n]}\n")
    return entries


if __name__ == "__main__":
    for e in build():
        print(e["name"], e["bbox"])
