#!/usr/bin/python3
"""Draws the extra sprites: help and statistics pages, power-ups, disco, tutorial hints, perks.

    /usr/bin/python3 tools/art/extra.py [--only NAME[,NAME...]]

Writes assets/art/<sprite>.svg and the manifest fragment assets/sprites_extra.json. It builds on
the two other generators beside it: ui.py (buttons, panels, words as paths) and the round's kit
svgkit.py with round_snacks.py, whose snack drawings the gold and disco twins reuse under a
colour filter, so a twin always matches its good snack. Needs what those need: python3-fonttools,
python3-shapely, python3-pil and rsvg-convert (librsvg2-bin) to measure the boxes.

Sizes and origins are in view pixels (the view is 1080 wide). bbox = the visible shape unless said.
"""
# Sprites of this batch (the code finds them by these names):
#
# name                            frames  size       origin     fps   what it shows
# -- help pages ----------------------------------------------------------------------------------
# spr_pijltje                     2       220x150    (110,75)   0     gold button with a white arrow to the right; 1 pressed.
#                                                                     The previous arrow is this one mirrored (xscale -1).
# spr_uitroepteken                2       180x170    (90,85)    4     warning sign: yellow triangle with a dark "!"; 1 lit
#                                                                     orange-red with a white "!" and a glow (the blink).
#                                                                     Also the round's warning at the burning snack's lane.
# spr_hartklein                   1       120x120    (60,60)    0     a small heart half refilled (red rising from the bottom)
# spr_munterbij                   1       180x180    (90,90)    0     a gold coin with a green "+1" badge
# spr_screenshot                  1       700x1300   (0,0)      0     a phone screenshot of the home screen; at its top left a
#                                                                     close-up of the trophy and podium buttons (x 12..116,
#                                                                     y 18..122 and 144..248) where the help's hand points,
#                                                                     tied by a dotted line to the small ones in the corner
# -- statistics page -----------------------------------------------------------------------------
# spr_stats                       1       1080x2340  (0,0)      0     the page: night-blue backdrop, title "STATISTIEKEN" at
#                                                                     the top right of the back button, nine row strips
#                                                                     (x 40..1040, y 166 + 150 n, 128 high) for the texts at
#                                                                     x 200, y 200 + 150 n, each with an icon in a badge at
#                                                                     (112, 230 + 150 n); a shelf of snacks at y 1790
# spr_knop_terug                  2       200x180    (0,0)      0     back button (blue, left arrow) for the top-left corner,
#                                                                     the button itself at x 30..170, y 30..160; 1 pressed
# -- burning snack -------------------------------------------------------------------------------
# spr_brandkwamboletbroodje       3       170x260    (85,200)   10    the house roll on fire, scorched, scared face, flames
#                                                                     streaming up; frames flicker. Origin = the roll's centre
# -- balloon power-ups ---------------------------------------------------------------------------
# spr_ballon                      8       180x290    (90,110)   0.5   red balloon with a gold star on a curly string; 0-3 float
#                                                                     and wobble (image speed 5), 4-7 pop (stretched, burst,
#                                                                     shreds, fading shreds). Origin = the balloon's middle;
#                                                                     bbox = the balloon and its knot (18,18)-(162,200)
# spr_confetti                    9       320x320    (160,160)  15    confetti: 0 a tight puff, spreading, drifting down and
#                                                                     fading; 8 is empty
# spr_powerup_2X                  2       140x140    (0,0)      0.8   round badge, gold rim, purple middle, gold "2X";
#                                                                     1 the flash: lighter, white ring (image speed 5 and 10
#                                                                     blink it 2 and 4 times a second)
# spr_powerup_anitschimmel        2       140x140    (0,0)      0.8   the same badge, light blue, a mouldy roll under a red
#                                                                     "no" sign; 1 the flash
# -- tutorial hand and first-coin explanation ----------------------------------------------------
# spr_hand                        1       150x210    (55,8)     0     pointing hand, index finger up; origin = the fingertip
# spr_hand2                       2       150x236    (95,158)   3     the hand pointing down, the fingertip 48 px below the
#                                                                     origin (drawn 100 px above a burp's centre the tip meets
#                                                                     the cloud); 1 taps: 24 px lower, with tap marks
# spr_balk_shop                   1       960x494    (0,0)      0     cream panel (thick outline, lip, inner border), no text
# spr_oke                         2       300x130    (150,65)   0     green "OK" button; 1 pointer over it (pressed)
# -- home-screen burp secret ---------------------------------------------------------------------
# spr_babygeheim                  5       260x240    (130,150)  0     a baby's head to peek in at the left edge: 0 smile,
#                                                                     1 looks right, 2 cheeks puffed, 3 puffed more, eyes
#                                                                     shut, 4 the burp. Origin = the mouth, where it burps
# spr_boergeheim                  2       220x170    (110,85)   4     the secret burp: green-yellow cloud "BOER!", sparkles;
#                                                                     the frames wobble
# -- disco ---------------------------------------------------------------------------------------
# spr_barpowerup                  1       640x100    (96,0)     0     disco bar: a mirror ball at the left, a gold frame with
#                                                                     a dark trough inside from x 92 to 622, y 26..74
# spr_laadbar                     1       640x100    (96,0)     0     the bar's rainbow fill, x 96..616, y 30..70: drawn at the
#                                                                     bar's place stretched by the fill, it grows from x 96
# spr_backgroundevent             1       1080x2340  (0,0)      0     a disco room in light greys and white for a tint to
#                                                                     colour: mirror ball, light beams, speakers, tiled floor
#                                                                     from y 1560
# spr_kwamboletspeciaal           5       130x110    (65,55)    8     the disco house roll: mirror tiles, sparkles, lit red,
#                                                                     blue, lime, yellow, magenta (it is drawn untinted)
# spr_<snack>speciaal             1       as twin    as twin    0     the other disco twins, light and pale so the game's tint
#                                                                     colours them, with mirror tiles and sparkles:
#                                                                     kaasbroodjespeciaal 140x100, saucijzenbroodjespeciaal
#                                                                     160x90, kaasstengelspeciaal 190x70,
#                                                                     worstenbroodjespeciaal 160x90, croissantspeciaal
#                                                                     160x100, kaneelbroodjespeciaal 130x120,
#                                                                     gehaktbalbroodjespeciaal 140x120, pizzabroodjespeciaal
#                                                                     140x110, fantasiebroodjespeciaal 140x120,
#                                                                     xxlkwamboletbroodjespeciaal 200x170,
#                                                                     kerststolspeciaal 170x100; origin = the centre
# -- gold snacks ---------------------------------------------------------------------------------
# spr_kwamboletbroodjegoud        1       130x110    (65,55)    0     the house roll in shining gold with a glow and sparkles
# spr_<snack>goud                 1       as twin    as twin    0     the other gold twins, same sizes as the disco twins:
#                                                                     kaasbroodjegoud, saucijzenbroodjegoud, kaasstengelgoud,
#                                                                     worstenbroodjegoud, croissantgoud, kaneelbroodjegoud,
#                                                                     gehaktbalbroodjegoud, pizzabroodjegoud,
#                                                                     fantasiebroodjegoud, xxlkwamboletbroodjegoud,
#                                                                     kerststolgoud
# -- perk objects --------------------------------------------------------------------------------
# spr_boer                        2       220x170    (110,85)   4     the baby's burp bubble: green-yellow cloud "BOER!";
#                                                                     the frames wobble
# spr_geweer                      1       200x120    (60,70)    0     toy water gun pointing RIGHT (angle 0; at 90 it points
#                                                                     up); origin = the grip, where the shot starts
# spr_bullet                      1       56x56      (28,28)    0     a water drop, its point up
# spr_kerstbaby                   1       340x420    (170,300)  0     Santa as a chubby baby with a white beard, waving, a
#                                                                     present in his other hand; drawn upright, cut off at the
#                                                                     bottom: he leans in tilted from the screen's edge, so
#                                                                     the origin sits low in his body
# spr_cadeau                      1       104x112    (0,0)      0     a red present with a gold ribbon and bow (the catch
#                                                                     test uses x + 52, its middle)
import colorsys
import io
import json
import math
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

try:
    import svgkit
    import round_snacks
    import round_nets
    import round_sky
except ImportError as e:   # the round's generator must sit beside this one
    sys.exit(f"extra.py needs the round's art kit beside it in tools/art ({e.name}.py)")
import ui  # noqa: E402

from PIL import Image, ImageFilter  # noqa: E402
from shapely.geometry import LineString, Point, Polygon  # noqa: E402
from shapely.ops import unary_union  # noqa: E402

from svgkit import (INK, SW, HILITE, CREAM, path, circle, ellipse, rect, line, group, smooth,  # noqa: E402
                    poly_d, star_pts, sparkle, tinted, ramp, mix, lighten, darken, n, rgb, hexc, flat)
from ui import E, render, outlined, layers, label, label_d, geom_d, rect_button, icon  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
ART = os.path.join(ASSETS, "art")
MANIFEST = os.path.join(ASSETS, "sprites_extra.json")

W, H = 1080, 2340   # the tallest view; full-screen pictures are this big


# ---------------------------------------------------------------- documents

class Doc(ui.Svg):
    """One SVG for both kits: ui's drawing calls (add, lin, rad) and the round kit's item
    lists with its gradients (linear, radial), whose stop colours pass the current filter."""

    def _grad(self, kind, stops, attrs):
        st = tuple((o, svgkit.col(c), a) for o, c, a in svgkit._stops(stops))
        body = "".join(f'<stop offset="{o}%" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                       for o, c, a in st)
        return self._gradient((kind, st, attrs), lambda gid: f'<{kind} id="{gid}" {attrs}>{body}</{kind}>')

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        return self._grad("linearGradient", stops, f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"')

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        return self._grad("radialGradient", stops, f'cx="{cx}" cy="{cy}" r="{r}"')

    def text(self, margin=0):
        w = self.w * self.frames
        m = margin
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w + 2 * m}" height="{self.h + 2 * m}" '
                f'viewBox="{-m} {-m} {w + 2 * m} {self.h + 2 * m}">{defs}'
                f'<g stroke-linejoin="round" stroke-linecap="round">{"".join(self.body)}</g></svg>\n')


def draw_into(doc, fn):
    """Runs one frame's drawing: it may add to doc itself and/or return round-kit items."""
    items = fn(doc)
    if items:
        doc.add(*flat(items))


def png_of(svg_text):
    out = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode(), capture_output=True, check=True)
    return Image.open(io.BytesIO(out.stdout)).convert("RGBA")


def visible_box(svg_text, w, h, frames):
    """Union of the visible boxes of the frames, in frame pixels."""
    alpha = png_of(svg_text).getchannel("A").point(lambda a: 255 if a > 24 else 0)
    box = None
    for f in range(frames):
        b = alpha.crop((f * w, 0, (f + 1) * w, h)).getbbox()
        if b:
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
    return list(box) if box else [0, 0, w, h]


def spill(fn, w, h):
    """How far one frame's drawing reaches outside its frame (it would show in the next one)."""
    m = 40
    doc = Doc(w, h)
    draw_into(doc, fn)
    b = png_of(doc.text(m)).getchannel("A").point(lambda a: 255 if a > 24 else 0).getbbox()
    if not b:
        return ""
    over = {"left": m - b[0], "top": m - b[1], "right": b[2] - (w + m), "bottom": b[3] - (h + m)}
    return ", ".join(f"{k} {v}" for k, v in over.items() if v > 0)


# ---------------------------------------------------------------- registry

SPRITES = []


def sprite(name, w, h, origin, frames, fps=0, per_frame=False, bbox=None):
    """frames: one drawing function per frame; per_frame: one file per frame; bbox: a fixed
    box instead of the visible one."""
    SPRITES.append(dict(name=name, w=w, h=h, origin=origin, frames=frames, fps=fps, per_frame=per_frame, bbox=bbox))


# ---------------------------------------------------------------- gold and disco twins

# good snack, gold twin, disco twin; sizes and origins are the good snack's
TWINS = [
    ("spr_kwamboletbroodje", "spr_kwamboletbroodjegoud", "spr_kwamboletspeciaal"),
    ("spr_kaasbroodje", "spr_kaasbroodjegoud", "spr_kaasbroodjespeciaal"),
    ("spr_saucijzenbroodje", "spr_saucijzenbroodjegoud", "spr_saucijzenbroodjespeciaal"),
    ("spr_kaasstengel", "spr_kaasstengelgoud", "spr_kaasstengelspeciaal"),
    ("spr_worstenbroodje", "spr_worstenbroodjegoud", "spr_worstenbroodjespeciaal"),
    ("spr_croissant", "spr_croissantgoud", "spr_croissantspeciaal"),
    ("spr_kaneelbroodje", "spr_kaneelbroodjegoud", "spr_kaneelbroodjespeciaal"),
    ("spr_gehaktbalbroodje", "spr_gehaktbalbroodjegoud", "spr_gehaktbalbroodjespeciaal"),
    ("spr_pizzabroodje", "spr_pizzabroodjegoud", "spr_pizzabroodjespeciaal"),
    ("spr_fantasiebroodje", "spr_fantasiebroodjegoud", "spr_fantasiebroodjespeciaal"),
    ("spr_xxlkwamboletbroodje", "spr_xxlkwamboletbroodjegoud", "spr_xxlkwamboletbroodjespeciaal"),
    ("spr_kerststol", "spr_kerststolgoud", "spr_kerststolspeciaal"),
]

GOLD = ["#6b3a04", "#b87a10", "#f4b82a", "#ffe066", "#fffbe0"]
GOLD_SPARK = "#fffbe0"
# The disco's cycle: red, blue, lime, yellow, magenta.
DISCO = ["#ff2a2a", "#2a5cff", "#3cff3c", "#ffee2a", "#ff2ae0"]


def good_snack(name):
    for row in round_snacks.SNACKS:
        if row[0] == name:
            return row[2], row[1]
    raise KeyError(name)


def snack_mask(draw, w, h):
    """The good snack's alpha in its frame, for placing tiles and sparkles on it."""
    doc = Doc(w, h)
    draw_into(doc, draw)
    return png_of(doc.text()).getchannel("A").point(lambda a: 255 if a > 128 else 0)


def edge_point(mask, angle, pull=0.0):
    """Where a ray from the snack's centre at `angle` degrees leaves the snack, pulled in by
    `pull` of the way back towards the centre."""
    w, h = mask.size
    cx, cy = w / 2, h / 2
    px = mask.load()
    a = math.radians(angle)
    last = (cx, cy)
    for i in range(int(max(w, h))):
        x, y = cx + i * math.cos(a), cy + i * math.sin(a)
        if not (0 <= x < w and 0 <= y < h) or not px[int(x), int(y)]:
            break
        last = (x, y)
    return last[0] + (cx - last[0]) * pull, last[1] + (cy - last[1]) * pull


def twinkles(mask, spots, colour, scale=1.0):
    """Sparkles sitting on the snack's edge: (angle, radius) pairs."""
    w, h = mask.size
    out = []
    for angle, r in spots:
        x, y = edge_point(mask, angle, 0.04)
        r *= scale
        x, y = min(max(x, r + 3), w - r - 3), min(max(y, r + 3), h - r - 3)
        out.append(sparkle(x, y, r, colour))
    return out


def mirror_tiles(mask, band=(0.18, 0.62), step=12, size=8, seed=1):
    """Little mirror squares across the upper left of the snack, kept off its edge, as the
    disco sheen; every few is brighter."""
    w, h = mask.size
    inner = mask.filter(ImageFilter.MinFilter(13))
    px = inner.load()
    b = mask.getbbox() or (0, 0, w, h)
    bw, bh = b[2] - b[0], b[3] - b[1]
    rnd = random.Random(seed)
    out = []
    for gy in range(b[1], b[3], step):
        for gx in range(b[0], b[2], step):
            u = (gx - b[0]) / bw * 0.6 + (gy - b[1]) / bh * 0.9
            if not band[0] <= u <= band[1]:
                continue
            corners = [(gx, gy), (gx + size, gy), (gx, gy + size), (gx + size, gy + size)]
            if all(0 <= x < w and 0 <= y < h and px[x, y] for x, y in corners):
                op = rnd.choice((0.35, 0.5, 0.5, 0.8))
                out.append(rect(gx, gy, size, size, "#ffffff", None, rx=1.5, opacity=op))
    return out


def metal_glow(doc, mask, colour):
    """A soft halo behind a shining snack."""
    b = mask.getbbox()
    cx, cy = (b[0] + b[2]) / 2, (b[1] + b[3]) / 2
    rx, ry = (b[2] - b[0]) / 2 + 4, (b[3] - b[1]) / 2 + 4
    fill = doc.radial([(55, colour, 0.55), (100, colour, 0)])
    return [ellipse(cx, cy, rx, ry, fill, None)]


def gold_twin(good):
    draw, (w, h) = good_snack(good)
    mask = snack_mask(draw, w, h)
    k = min(w, h) / 110

    def d(doc):
        items = metal_glow(doc, mask, "#ffe27a")
        with tinted(ramp(GOLD)):
            items += list(draw(doc))
        items += twinkles(mask, [(-50, 12), (200, 8), (35, 7)], GOLD_SPARK, k)
        return items
    return d, w, h


def disco_light(c):
    """Light and pale, keeping light and dark: a tint multiplied in colours it strongly."""
    r, g, b = rgb(c)
    hh, l, s = colorsys.rgb_to_hls(r, g, b)
    return hexc(*colorsys.hls_to_rgb(hh, 0.6 + 0.38 * l, s * 0.3))


def lit_by(colour):
    """Lit by a coloured lamp: the lamp's hue at the pale snack's lightness."""
    lamp_h, _, _ = colorsys.rgb_to_hls(*rgb(colour))

    def f(c):
        _, l, _ = colorsys.rgb_to_hls(*rgb(disco_light(c)))
        return hexc(*colorsys.hls_to_rgb(lamp_h, 0.25 + 0.62 * l, 0.85))
    return f


def disco_twin(good, lamp=None, seed=1):
    draw, (w, h) = good_snack(good)
    mask = snack_mask(draw, w, h)
    k = min(w, h) / 110
    spots = [[(-40, 12), (160, 8), (70, 6)], [(-70, 10), (190, 9), (20, 7)], [(-20, 12), (140, 7), (100, 6)],
             [(-60, 9), (210, 10), (40, 7)], [(-30, 11), (170, 8), (80, 7)]][seed % 5]

    def d(doc):
        with tinted(lit_by(lamp) if lamp else disco_light):
            items = list(draw(doc))
        items += mirror_tiles(mask, seed=seed)
        items += twinkles(mask, spots, "#ffffff", k)
        return items
    return d, w, h


def register_twins():
    for good, gold, disco in TWINS:
        d, w, h = gold_twin(good)
        sprite(gold, w, h, (w // 2, h // 2), [d])
        if good == "spr_kwamboletbroodje":
            frames = [disco_twin(good, lamp, i)[0] for i, lamp in enumerate(DISCO)]
            sprite(disco, w, h, (w // 2, h // 2), frames, fps=8)
        else:
            d, w, h = disco_twin(good)
            sprite(disco, w, h, (w // 2, h // 2), [d])


# ---------------------------------------------------------------- buttons and panels (shell look)

def ic_arrow(svg, left=False):
    s = -1 if left else 1
    pts = [(-38, -15), (2, -15), (2, -38), (42, 0), (2, 38), (2, 15), (-38, 15)]
    d = "M" + "L".join(f"{n(x * s)} {n(y)}" for x, y in pts) + "Z"
    return [[E("path", d=d, fill=HILITE, stroke=HILITE, sw=10)]]


def two_state(name, w, h, origin, fn, fps=0):
    """A button whose frame 1 is frame 0 pressed."""
    sprite(name, w, h, origin, [lambda doc: fn(doc, False), lambda doc: fn(doc, True)], fps=fps)


def pijltje(doc, pressed):
    cx, cy = rect_button(doc, 0, 0, 220, 150, ui.GOLD, pressed, r=44, lip=14)
    icon(doc, ic_arrow, cx, cy, 96)


def knop_terug(doc, pressed):
    # Drawn at the screen's corner, so the button keeps clear of its rounded edge.
    cx, cy = rect_button(doc, 30, 30, 140, 130, ui.BLUE, pressed, r=36, lip=12)
    icon(doc, ic_arrow, cx, cy, 78, True)


def oke(doc, pressed):
    cx, cy = rect_button(doc, 0, 0, 300, 130, ui.GREEN, pressed, r=40, lip=13)
    label(doc, "OK", cx, cy + 2, 84, spacing=4)


def balk_shop(doc):
    ui.panel(doc, 3, 3, 954, 488, r=56)


# ---------------------------------------------------------------- signs and little pictures

def uitroepteken(lit):
    def d(doc):
        cx = 90
        tri = [(cx, 22), (cx + 72, 146), (cx - 72, 146)]
        items = []
        if lit:
            items.append(circle(cx, 94, 76, doc.radial([(45, "#fff08a", 0.75), (100, "#ffd23a", 0)]), None))
        body = doc.linear([(0, "#ffb347"), (100, "#e8402a")]) if lit else doc.linear([(0, "#ffe680"), (100, "#f5b02e")])
        tri_d = poly_d(tri)
        items += [path(tri_d, INK, INK, 34),                           # the outline round the rounded corners
                  path(tri_d, body, body, 22),
                  path(poly_d([(cx - 6, 42), (cx - 44, 110), (cx - 34, 112), (cx - 2, 54)]), "#ffffff", None,
                       opacity=0.45)]
        bar = f"M{cx} 62 L{cx} 104"
        if lit:   # a white mark needs its own outline
            items += [path(bar, "none", INK, 26), path(bar, "none", HILITE, 17), circle(cx, 130, 14, HILITE, INK, 5)]
        else:
            items += [path(bar, "none", INK, 17), circle(cx, 130, 11, INK, None)]
        return items
    return d


def heart_d(cx, cy, k):
    pts = ui.heart_points(cx, cy, k)
    return poly_d(pts), Polygon(pts)


def hartklein(doc):
    d, heart = heart_d(60, 62, 1.12)
    b = heart.bounds
    # the refill: red from the bottom up to a gentle wave a little below the middle
    level = b[1] + (b[3] - b[1]) * 0.48
    wave = [(b[0] - 5 + i * 8, level + 4 * math.sin(i * 1.3)) for i in range(int((b[2] - b[0]) / 8) + 3)]
    fill = heart.intersection(Polygon(wave + [(b[2] + 10, b[3] + 10), (b[0] - 10, b[3] + 10)]))
    return [path(d, "#ffe1e5", None),
            path(geom_d(fill), doc.linear([(0, "#ff6f7b"), (100, "#c81d33")]), None),
            path(geom_d(LineString(wave).intersection(heart.buffer(-3)).buffer(2.2)), "#ffffff", None, opacity=0.7),
            path(d, "none", INK, 6.5),
            ellipse(37, 42, 9, 6, "#ffffff", None, rot=-35),
            circle(27, 55, 2.6, "#ffffff", None)]


def munterbij(doc):
    doc.add(outlined(ui.coin_els(doc, 82, 98, 66), 6, 2))
    doc.add(outlined([E("circle", cx=136, cy=46, r=36, fill=doc.lin([(0, "#9be05f"), (100, "#3e9e36")])),
                      E("ellipse", cx=126, cy=30, rx=16, ry=8, fill=HILITE, opacity=0.35, detail=True)], 6, 2))
    label(doc, "+1", 136, 47, 50, w=5)


# ---------------------------------------------------------------- the burning snack

def scared_face(cx, cy):
    out = []
    for sx in (-1, 1):
        x = cx + sx * 19
        out += [ellipse(x, cy - 4, 9, 11, "#ffffff", INK, 3.5),
                circle(x + sx * 1.5, cy - 2, 4, INK, None),
                path(f"M{n(x - 9)} {n(cy - 21 + sx * 3)} L{n(x + 9)} {n(cy - 21 - sx * 3)}", "none", INK, 4)]
    out += [ellipse(cx, cy + 17, 9, 8, "#7a1e22", INK, 4),
            ellipse(cx, cy + 21, 5, 3, "#ff8a8a", None)]
    return out


def flame_pts(tips, base_l, base_r, base_y):
    """A flame's outline: up from the left base through tongue tips and dips to the right base."""
    pts = [(base_l, base_y), (base_l - 4, base_y - 40)]
    for i, (x, y) in enumerate(tips):
        pts.append((x, y))
        if i + 1 < len(tips):
            nx, ny = tips[i + 1]
            pts.append(((x + nx) / 2, max(y, ny) + 46))
    pts += [(base_r + 4, base_y - 40), (base_r, base_y), ((base_l + base_r) / 2, base_y + 24)]
    return pts


def shrink(pts, c, k, dy=0.0):
    return [(c[0] + (x - c[0]) * k, c[1] + (y - c[1]) * k + dy) for x, y in pts]


FLAME_TIPS = [
    [(34, 92), (62, 26), (92, 6), (118, 40), (142, 104)],
    [(30, 104), (56, 40), (86, 14), (122, 24), (146, 92)],
    [(36, 86), (68, 18), (98, 30), (126, 10), (140, 98)],
]


def brandkwamboletbroodje(frame):
    def d(doc):
        outer = flame_pts(FLAME_TIPS[frame], 18, 152, 196)
        c = (85, 196)
        items = [path(smooth(outer), doc.linear([(0, "#ffb13a"), (100, "#e8402a")]), INK, SW),
                 path(smooth(shrink(outer, c, 0.72, 12)), "#ffb13a", None),
                 path(smooth(shrink(outer, c, 0.45, 20)), "#ffe680", None)]
        rnd = random.Random(frame * 7 + 3)
        for _ in range(4):   # embers flying off
            x, y = rnd.uniform(14, 156), rnd.uniform(6, 120)
            items.append(circle(x, y, rnd.uniform(3.5, 6), "#ffd23a", INK, 3))
        roll = round_snacks.roll_shapes(fill="#c8662a", shade="#8a3a14", shine="#ffb070", cut="#ffcf8a")[:-1]
        items.append(group(roll + scared_face(65, 56), "translate(20 145)"))
        # scorch marks on the crust
        items += [path("M44 168 Q52 162 58 170", "none", "#5a2410", 4), path("M118 176 Q126 170 130 180", "none", "#5a2410", 4)]
        return items
    return d


# ---------------------------------------------------------------- balloon and confetti

BALLOON_RED = ("#ff6b74", "#d7263d", "#9a1428")


def balloon_body_pts(cx=90, top=22, bottom=184, rx=70):
    """A balloon's outline: round top, narrowing to the knot."""
    out = []
    for i in range(36):
        a = 2 * math.pi * i / 36
        s, c = math.sin(a), math.cos(a)
        y = (top + bottom) / 2 - (bottom - top) / 2 * c
        taper = 1 - 0.28 * max(0.0, -c) ** 2   # narrower towards the bottom
        out.append((cx + rx * s * taper, y))
    return out


def balloon_star(cx, cy, r):
    return path(poly_d(star_pts(cx, cy, r, r * 0.45)), "#ffd23a", INK, 4.5)


def balloon_float(tilt, sway):
    def d(doc):
        cx = 90
        string = [(cx, 190), (cx + 10 * sway, 214), (cx - 8 * sway, 240), (cx + 6 * sway, 264), (cx, 286)]
        body = smooth(balloon_body_pts())
        knot = f"M{cx - 9} 196 L{cx + 9} 196 L{cx + 4} 184 L{cx - 4} 184Z"
        lo, mid, hi = BALLOON_RED
        items = [path(smooth(string, closed=False), "none", INK, 5.5),
                 path(smooth(string, closed=False), "none", CREAM, 2),
                 group([path(knot, mid, INK, 4.5),
                        path(body, doc.linear([(0, lo), (65, mid), (100, hi)]), INK, SW),
                        path("M40 70 Q44 38 72 30", "none", "#ffffff", 9, opacity=0.8),
                        circle(40, 92, 5, "#ffffff", None, opacity=0.8),
                        balloon_star(cx + 6, 108, 34)],
                       f"rotate({tilt} {cx} 190)")]
        return items
    return d


def shreds(cx, cy, dist, count, seed, scale=1.0, opacity=1.0, fall=0.0):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.3, 0.3)
        r = dist * rnd.uniform(0.7, 1.1)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a) + fall
        w, h = rnd.uniform(14, 22) * scale, rnd.uniform(8, 12) * scale
        rot = rnd.uniform(0, 180)
        pts = [(x - w / 2, y - h / 2), (x + w / 2, y - h / 3), (x + w / 2.5, y + h / 2), (x - w / 2, y + h / 3)]
        out.append(group([path(poly_d(pts), BALLOON_RED[1], INK, 3.5)], f"rotate({n(rot)} {n(x)} {n(y)})",
                         opacity=opacity if opacity < 1 else None))
    return out


def burst(cx, cy, r, points=10):
    pts = star_pts(cx, cy, r, r * 0.55, points, rot=-80)
    return [path(poly_d(pts), "#fff3a0", INK, 5), path(poly_d(star_pts(cx, cy, r * 0.55, r * 0.3, points)), "#ffffff", None)]


def balloon_pop(stage):
    def d(doc):
        cx, cy = 90, 104
        if stage == 0:   # stretched tight just before it goes
            items = [group(balloon_float(0, 0)(doc), f"translate({cx} {cy}) scale(1.08 0.95) translate({-cx} {-cy})")]
            items += [path(f"M{cx + 40} 52 L{cx + 54} 40 L{cx + 50} 56 L{cx + 64} 50", "none", INK, 4)]
            return items
        if stage == 1:
            return burst(cx, cy, 70) + shreds(cx, cy, 70, 8, 1)
        if stage == 2:
            return shreds(cx, cy, 74, 9, 2, 0.9, fall=10) + outlined_stroke(f"M{cx} 200 Q{cx + 8} 236 {cx} 270", CREAM, 2)
        return shreds(cx, cy, 78, 7, 3, 0.7, 0.45, fall=26)
    return d


CONFETTI_COLOURS = ["#d7263d", "#ffd23a", "#2f8ddc", "#46ad3c", "#ff7ab8", "#ff8a1f", "#a874e8"]


def turned(pts, cx, cy, deg):
    c, s_ = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s_, cy + (x - cx) * s_ + (y - cy) * c) for x, y in pts]


def confetti(frame):
    """A burst that spreads, drifts down and fades; frame 8 is empty."""
    def d(doc):
        if frame >= 8:
            return []
        t = frame / 8
        rnd = random.Random(11)
        items = burst(160, 160, 46, 8) if frame == 0 else []
        op = 1.0 if t < 0.5 else max(0.0, 1 - (t - 0.5) / 0.45)
        for i in range(36):
            a = rnd.uniform(0, 2 * math.pi)
            speed = rnd.uniform(0.15, 1.0)
            r = 16 + 124 * speed * (1 - (1 - t) ** 2)
            x = 160 + r * math.cos(a)
            y = 156 + r * math.sin(a) * 0.9 + 30 * t * t
            spin = rnd.uniform(-1, 1) * 240 * t + rnd.uniform(0, 180)
            colour = CONFETTI_COLOURS[i % len(CONFETTI_COLOURS)]
            kind = i % 3
            if kind == 1:
                items.append(circle(x, y, 7, colour, INK, 3))
                continue
            pts = ([(x - 11, y - 5), (x + 11, y - 5), (x + 11, y + 5), (x - 11, y + 5)] if kind == 0
                   else [(x, y - 9), (x + 9, y + 6), (x - 9, y + 6)])
            items.append(path(poly_d(turned(pts, x, y, spin)), colour, INK, 3))
        return [group(items, opacity=round(op, 2))] if op < 1 else items
    return d


# ---------------------------------------------------------------- power-up badges

def badge(content, body, flash):
    """A round badge with a gold rim; the flash frame is lighter with a white ring."""
    def d(doc):
        lit = (lambda c: lighten(c, 0.45)) if flash else None
        with tinted(lit):
            items = []
            if flash:
                items.append(circle(70, 70, 68, "#ffffff", None, opacity=0.55))
            items += [circle(70, 72, 60, "#b05a22", INK, SW),
                      circle(70, 68, 60, doc.linear([(0, "#ffe17a"), (100, "#e89a2c")]), INK, SW),
                      circle(70, 68, 48, doc.linear([(0, body[0]), (100, body[1])]), INK, 4.5),
                      ellipse(56, 40, 26, 11, "#ffffff", None, rot=-20, opacity=0.3)]
            items += content(doc)
        return items
    return d


def content_2x(doc):
    d, b, _ = label_d("2X", 62, 70, 70, spacing=2)
    return [path(d, INK, INK, 12, transform="translate(0 2)"),
            path(d, doc.linear([(0, "#fffbe0"), (55, "#ffe066"), (100, "#f4b82a")]), None)]


def content_antischimmel(doc):
    with tinted(svgkit.mouldy):
        roll = round_snacks.roll_shapes("sick")
    return [group(roll, "translate(70 72) scale(0.66) translate(-65 -56)"),
            circle(70, 68, 40, "none", INK, 14), circle(70, 68, 40, "none", "#ff3347", 7),
            path("M42 40 L98 96", "none", INK, 14), path("M42 40 L98 96", "none", "#ff3347", 7)]


# ---------------------------------------------------------------- tutorial hand

SKIN = round_nets.SKIN
SKIN_SHADE = round_nets.SKIN_SHADE
CUFF = ("#7fd0fa", "#2f8ddc")


def hand_items(doc):
    """A hand pointing up, palm to us, fingertip at (55, 8), in a 150 x 210 box: the other
    fingers curled as three rolls, the thumb laid across them."""
    return [
        rect(34, 168, 96, 38, doc.linear([(0, CUFF[0]), (100, CUFF[1])]), INK, SW, rx=12),
        path("M42 176 Q82 182 122 176", "none", "#ffffff", 5, opacity=0.5),
        rect(30, 88, 104, 90, SKIN, INK, SW, rx=34),
        path("M38 160 Q82 178 126 160 L124 168 Q82 184 40 168Z", SKIN_SHADE, None),
        rect(38, 4, 34, 120, SKIN, INK, SW, rx=17),
        path("M47 88 Q55 92 63 88", "none", SKIN_SHADE, 3.5),
        path("M47 54 Q55 58 63 54", "none", SKIN_SHADE, 3.5),
        path("M46 24 Q47 16 54 13", "none", "#ffffff", 5, opacity=0.75),
        rect(64, 94, 72, 28, SKIN, INK, SW, rx=14),
        rect(66, 118, 70, 27, SKIN, INK, SW, rx=13.5),
        rect(66, 141, 64, 26, SKIN, INK, SW, rx=13),
        path("M116 100 Q124 104 126 112", "none", "#ffe8d8", 4),
        # the thumb over the curled fingers
        path("M40 150 Q62 142 96 128", "none", INK, 34),
        path("M40 150 Q62 142 96 128", "none", SKIN, 22),
        path("M50 140 Q66 134 84 128", "none", "#ffe8d8", 4),
    ]


def hand(doc):
    return hand_items(doc)


def hand2(tap):
    """The hand pointing down; the tap frame pushes it 24 px further with little tap marks."""
    def d(doc):
        dy = 24 if tap else 0
        items = [group(hand_items(doc), f"translate(0 {dy}) rotate(180 75 105)")]
        if tap:
            tip = (95, 230)
            for a in (200, 235, 305, 340):
                r0, r1 = 22, 36
                x0, y0 = tip[0] + r0 * math.cos(math.radians(a)), tip[1] + r0 * math.sin(math.radians(a))
                x1, y1 = tip[0] + r1 * math.cos(math.radians(a)), tip[1] + r1 * math.sin(math.radians(a))
                items += outlined_stroke(f"M{n(x0)} {n(y0)} L{n(x1)} {n(y1)}", "#ffffff", 5)
        return items
    return d


def outlined_stroke(d, colour, width):
    return [path(d, "none", INK, width + 6), path(d, "none", colour, width)]


# ---------------------------------------------------------------- the secret baby and the burps

def babygeheim(frame):
    """The baby's head; the mouth (the origin) at (130, 150)."""
    def d(doc):
        cx, cy, rx, ry = 130, 118, 104, 96
        puff = {2: 12, 3: 20}.get(frame, 0)
        items = []
        for sx in (-1, 1):   # ears
            items += [circle(cx + sx * (rx - 2), 124, 20, SKIN), circle(cx + sx * (rx - 2), 124, 10, "#f6a08a", None)]
        if puff:
            for sx in (-1, 1):
                items.append(circle(cx + sx * 62, 150, 30 + puff, SKIN))
        items += [ellipse(cx, cy, rx, ry, SKIN),
                  path(f"M{cx - rx + 14} {cy + 40} Q{cx} {cy + ry + 16} {cx + rx - 14} {cy + 40} "
                       f"Q{cx + rx - 30} {cy + ry - 6} {cx} {cy + ry - 2} Q{cx - rx + 30} {cy + ry - 6} {cx - rx + 14} {cy + 40}Z",
                       SKIN_SHADE, None)]
        if puff:
            items += [circle(cx + sx * 62, 150, 30 + puff, SKIN, None) for sx in (-1, 1)]
        items.append(ellipse(cx, cy, rx, ry, "none"))
        items += [path(f"M{cx - 6} {cy - ry + 4} Q{cx - 10} {cy - ry - 12} {cx + 6} {cy - ry - 12} "
                       f"Q{cx + 18} {cy - ry - 9} {cx + 10} {cy - ry}", "none", "#c47a3a", 6),
                  ellipse(cx - 52, cy - ry + 30, 16, 7, "#fff0e0", None, rot=-30)]
        blush = 0.8 if frame == 3 else 0.55
        items += [ellipse(cx + sx * 70, 146, 17, 10, "#ff8a7a", None, opacity=blush) for sx in (-1, 1)]
        ey = 96
        if frame in (0, 1, 2):
            look = 6 if frame == 1 else 0
            for sx in (-1, 1):
                x = cx + sx * 44
                items += [ellipse(x, ey, 12, 15, INK, None), circle(x + look + 3, ey - 5, 4.5, "#ffffff", None),
                          circle(x + look - 3, ey + 5, 2, "#ffffff", None)]
        elif frame == 3:
            for sx in (-1, 1):
                x = cx + sx * 44
                items.append(path(f"M{x - 13} {ey + 2} Q{x} {ey - 12} {x + 13} {ey + 2}", "none", INK, SW))
        else:
            for sx in (-1, 1):
                x = cx + sx * 44
                items.append(path(f"M{x - sx * 14} {ey - 10} L{x + sx * 10} {ey} L{x - sx * 14} {ey + 10}", "none", INK, SW))
        if frame in (0, 1):
            items.append(path(f"M{cx - 20} 142 Q{cx} 160 {cx + 20} 142", "none", INK, SW))
        elif frame in (2, 3):
            items.append(ellipse(cx, 150, 10, 6, round_nets.MOUTH, INK, 5))
        else:
            items += [ellipse(cx, 152, 24, 26, round_nets.MOUTH),
                      path(f"M{cx - 15} 168 Q{cx} 156 {cx + 15} 168 Q{cx} 176 {cx - 15} 168Z", round_nets.TONGUE, None),
                      ellipse(cx, 152, 24, 26, "none")]
        return items
    return d


BURP = [(-48, 10, 30), (-20, -18, 38), (22, -20, 36), (52, 4, 30), (16, 20, 34), (-20, 22, 30)]


def burp_cloud(wobble, secret=False):
    """A green-yellow burp cloud with "BOER!" on it; frames wobble the puffs."""
    def d(doc):
        cx, cy = 110, 88
        rnd = random.Random(wobble)
        blob = unary_union([Point(cx + dx, cy + dy).buffer(r + (rnd.uniform(-3, 3) if wobble else 0), 14)
                            for dx, dy, r in BURP])
        fill = doc.lin([(0, "#f4f8a8"), (100, "#a9cf4e")] if not secret else [(0, "#f6f9b0"), (100, "#9fd65a")])
        doc.add(outlined([E("path", d=geom_d(blob), fill=fill),
                          E("path", d=geom_d(ui.ellipse_poly(cx - 26, cy - 38, 20, 8, -15)), fill=HILITE,
                            opacity=0.65, detail=True)], 6, 2))
        for dx, dy, r in ((84, -52, 9), (96, -70, 6)):
            doc.add(outlined([E("circle", cx=cx + dx - 4 * wobble, cy=cy + dy, r=r, fill="#cfe37a")], 5, 1))
        label(doc, "BOER!", cx, cy + 2, 50, spacing=2, w=5.5)
        if secret:
            return [sparkle(30 + 6 * wobble, 34, 12, "#fff6c4"), sparkle(196, 128, 9, "#fff6c4")]
        return []
    return d


# ---------------------------------------------------------------- water gun and its shot

def geweer(doc):
    """A toy water gun pointing right; the grip (the origin) at (60, 70)."""
    orange = doc.linear([(0, "#ffb347"), (100, "#e8741e")])
    return [
        # the handle and the trigger guard
        path("M44 62 L76 62 L70 110 Q68 116 60 116 L40 116 Q32 116 34 108Z", orange),
        path("M78 66 Q92 68 92 84 Q84 92 74 86", "none", INK, SW),
        path("M72 70 L82 82", "none", "#2f8ddc", 7),
        # the body and the long barrel
        rect(28, 40, 120, 32, orange, INK, SW, rx=16),
        rect(140, 46, 50, 18, doc.linear([(0, "#9be05f"), (100, "#3e9e36")]), INK, SW, rx=8),
        rect(182, 42, 12, 26, "#46ad3c", INK, 4.5, rx=5),
        path("M40 48 L132 48", "none", "#ffffff", 5, opacity=0.5),
        # the water tank on top
        rect(58, 8, 56, 38, "#d8f2ff", INK, SW, rx=16),
        path("M62 26 Q86 32 110 26 L110 32 Q110 42 98 42 L74 42 Q62 42 62 32Z", "#4ab8f0", None),
        rect(58, 8, 56, 38, "none", INK, SW, rx=16),
        path("M68 16 L76 16", "none", "#ffffff", 5, opacity=0.9),
        rect(80, 2, 14, 10, "#d7263d", INK, 4, rx=3),
    ]


def bullet(doc):
    return [path(smooth([(28, 6), (42, 20), (48, 34), (40, 48), (28, 52), (16, 48), (8, 34), (14, 20)]),
                 doc.linear([(0, "#bfeaff"), (100, "#2f8ddc")]), INK, 5),
            ellipse(20, 28, 5, 9, "#ffffff", None, rot=25, opacity=0.9),
            circle(36, 40, 3, "#ffffff", None, opacity=0.6)]


# ---------------------------------------------------------------- Santa and his present

SUIT = ("#ff5a66", "#c41b32")
FUR = "#fffaf2"


def kerstbaby(doc):
    """Santa as a chubby baby, upright; the origin (170, 300) is low in his body because he
    leans in from the screen's edge."""
    red = doc.linear([(0, SUIT[0]), (100, SUIT[1])])
    items = []
    # body, cut off by the frame's bottom (the screen's edge hides it)
    items += [path("M72 417 Q62 300 120 250 L220 250 Q278 300 268 417Z", red),
              rect(68, 340, 204, 34, "#3b2314", INK, SW, rx=6),
              rect(148, 334, 44, 46, "#ffd34d", INK, SW, rx=8),
              rect(160, 346, 20, 22, "#3b2314", None, rx=3),
              path("M170 256 L170 334", "none", FUR, 16), path("M170 256 L170 334", "none", "#e3eef7", 5,
                                                               transform="translate(4 0)")]
    # the arm waving on the left, the arm with the present on the right
    items += [path("M104 290 Q58 250 52 190", "none", INK, 46), path("M104 290 Q58 250 52 190", "none", SUIT[1], 34),
              circle(50, 178, 24, "#2e8b57", INK, SW), path("M36 170 Q42 156 56 160", "none", "#7fd39d", 5),
              path("M60 206 Q52 214 40 208", "none", FUR, 10)]
    items += [path("M236 292 Q280 290 288 252", "none", INK, 46), path("M236 292 Q280 290 288 252", "none", SUIT[1], 34)]
    box = [rect(250, 190, 76, 60, doc.linear([(0, "#7fd0fa"), (100, "#2f8ddc")]), INK, SW, rx=6),
           rect(282, 190, 12, 60, "#ffd34d", None), rect(250, 214, 76, 12, "#ffd34d", None),
           rect(250, 190, 76, 60, "none", INK, SW, rx=6),
           ellipse(274, 182, 16, 9, "#ffd34d", INK, 4.5, rot=-25), ellipse(302, 182, 16, 9, "#ffd34d", INK, 4.5, rot=25),
           circle(288, 188, 8, "#f2b544", INK, 4)]
    items += box + [circle(286, 258, 22, "#2e8b57", INK, SW)]
    # head: baby face, a big white beard, the hat
    cx, cy = 170, 152
    items += [circle(cx - 84, cy + 6, 16, SKIN), circle(cx + 84, cy + 6, 16, SKIN),
              ellipse(cx, cy, 86, 80, SKIN)]
    beard = unary_union([Point(cx + dx, cy + dy).buffer(r, 10) for dx, dy, r in
                         ((-66, 34, 26), (-44, 66, 30), (-12, 84, 32), (22, 84, 32), (52, 64, 30), (70, 32, 26), (0, 56, 40))])
    beard = beard.difference(Point(cx, cy + 18).buffer(34, 16))
    items += [path(geom_d(beard), FUR), path(f"M{cx - 34} {cy + 28} Q{cx} {cy + 10} {cx + 34} {cy + 28} "
                                            f"Q{cx + 18} {cy + 40} {cx} {cy + 34} Q{cx - 18} {cy + 40} {cx - 34} {cy + 28}Z",
                                            FUR, INK, 4.5),
              ellipse(cx, cy + 40, 12, 9, round_nets.MOUTH, INK, 4),
              circle(cx, cy + 12, 12, "#ffab94", INK, 4)]
    for sx in (-1, 1):
        x = cx + sx * 34
        items += [ellipse(x, cy - 6, 9, 12, INK, None), circle(x + 3, cy - 10, 3.6, "#ffffff", None),
                  ellipse(cx + sx * 56, cy + 18, 13, 8, "#ff8a7a", None, opacity=0.6)]
    hat = f"M{cx - 84} {cy - 40} Q{cx - 60} {cy - 150} {cx + 40} {cy - 146} Q{cx + 118} {cy - 130} {cx + 132} {cy - 64} " \
          f"L{cx + 108} {cy - 56} Q{cx + 92} {cy - 98} {cx + 60} {cy - 104} Q{cx + 84} {cy - 72} {cx + 84} {cy - 40}Z"
    items += [path(hat, red), path(f"M{cx - 44} {cy - 112} Q{cx} {cy - 138} {cx + 46} {cy - 132}", "none", "#ff8f98", 7,
                                   opacity=0.8),
              rect(cx - 96, cy - 58, 192, 36, FUR, INK, SW, rx=18), circle(cx + 124, cy - 56, 20, FUR, INK, SW)]
    return items


def cadeau(doc):
    doc.add(layers(ui.present_els(doc, 52, 60, 1.0), 6, 2))
    return []


# ---------------------------------------------------------------- the disco bar

def mirror_ball(doc, cx, cy, r, light="#ffffff", dark="#9a9aa8"):
    """A disco ball: a shaded sphere with a tile grid (latitude rings and meridians)."""
    items = [circle(cx, cy, r, doc.radial([(0, light), (70, mix(light, dark, 0.45)), (100, dark)], "38%", "34%"),
                    INK, SW)]
    grid = darken(dark, 0.35)
    for k in range(1, 6):
        y = cy - r + 2 * r * k / 6
        half = math.sqrt(max(0.0, r * r - (y - cy) ** 2))
        items.append(path(f"M{n(cx - half)} {n(y)} Q{n(cx)} {n(y + r * 0.12)} {n(cx + half)} {n(y)}", "none", grid, 2))
    for k in (-2, -1, 0, 1, 2):
        rx = abs(r * k / 2.6)
        if k == 0:
            items.append(path(f"M{n(cx)} {n(cy - r)} L{n(cx)} {n(cy + r)}", "none", grid, 2))
        else:
            sweep = 1 if k > 0 else 0
            items.append(path(f"M{n(cx)} {n(cy - r)} A{n(rx)} {n(r)} 0 0 {sweep} {n(cx)} {n(cy + r)}", "none", grid, 2))
    items += [rect(cx - r * 0.55, cy - r * 0.55, r * 0.22, r * 0.2, "#ffffff", None, opacity=0.9),
              rect(cx - r * 0.25, cy - r * 0.7, r * 0.18, r * 0.16, "#ffffff", None, opacity=0.7),
              sparkle(cx + r * 0.7, cy - r * 0.75, r * 0.36, "#ffffff")]
    return items


BAR_X0, BAR_X1 = 96, 620


def barpowerup(doc):
    """A gold frame round a dark trough that the fill runs in; the fill starts at the origin."""
    return [rect(BAR_X0 - 14, 15, BAR_X1 - BAR_X0 + 28, 70, doc.linear([(0, "#ffe17a"), (100, "#e08a2c")]), INK, SW, rx=35),
            path(f"M{BAR_X0 + 4} 22 L{BAR_X1 - 8} 22", "none", "#ffffff", 4, opacity=0.5),
            rect(BAR_X0 - 4, 26, BAR_X1 - BAR_X0 + 6, 48, doc.linear([(0, "#1c1630"), (100, "#3a2f5c")]), INK, 4.5, rx=24),
            path(f"M{BAR_X0 + 12} 66 L{BAR_X1 - 16} 66", "none", "#ffffff", 4, opacity=0.12),
            path("M46 3 L46 14", "none", INK, 4)] + mirror_ball(doc, 46, 52, 40)


def laadbar(doc):
    fill = doc.linear([(0, "#ff4f6a"), (20, "#ffa43a"), (40, "#ffe14a"), (60, "#6cd46a"), (80, "#4ab8f0"),
                       (100, "#c46cf0")], "0%", "0%", "100%", "0%")
    return [rect(BAR_X0, 30, BAR_X1 - BAR_X0 - 4, 40, fill, None, rx=20),
            rect(BAR_X0 + 10, 35, BAR_X1 - BAR_X0 - 24, 11, "#ffffff", None, rx=5.5, opacity=0.45)]


# ---------------------------------------------------------------- the disco backdrop

FLOOR_Y = 1560


def backgroundevent(doc):
    """A disco room in light greys and white, so the game's tint colours it."""
    rnd = random.Random(4)
    ball = (540, 300)
    items = [rect(0, 0, W, H, doc.linear([(0, "#c4c5cf"), (60, "#e6e6ee"), (100, "#f4f4f8")]), None)]
    # light beams fanning down from the ball
    for i in range(9):
        a, spread = math.radians(28 + i * 15.5), 0.05
        p1 = (ball[0] + math.cos(a - spread) * 2600, ball[1] + math.sin(a - spread) * 2600)
        p2 = (ball[0] + math.cos(a + spread) * 2600, ball[1] + math.sin(a + spread) * 2600)
        items.append(path(poly_d([ball, p1, p2]), "#ffffff", None, opacity=0.42 if i % 2 else 0.26))
    # reflections of the ball scattered over the wall, few in the middle
    for _ in range(70):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(60, FLOOR_Y - 40)
        if 260 < x < 820 and 520 < y < 1350 and rnd.random() < 0.8:
            continue
        s = rnd.choice((10, 12, 14, 18))
        items.append(rect(x, y, s, s * 0.8, "#ffffff", None, rx=2, opacity=rnd.choice((0.5, 0.7, 0.9)),
                          transform=f"rotate({rnd.randint(-20, 20)} {n(x)} {n(y)})"))
    for x, y, r in ((120, 220, 26), (950, 180, 22), (180, 1180, 20), (900, 1050, 24), (80, 700, 16), (1000, 640, 18)):
        items.append(sparkle(x, y, r, "#ffffff", "#9a9aa8", 4))
    # the dance floor in perspective, tiles alternating white and grey
    vp = (540, 1150)
    rows = [FLOOR_Y + (H - FLOOR_Y) * (k / 7) ** 1.5 for k in range(8)]
    cols = [-900 + k * 240 for k in range(13)]

    def at(xb, y):   # a column line from its bottom x towards the vanishing point
        t = (y - vp[1]) / (H - vp[1])
        return vp[0] + (xb - vp[0]) * t

    items.append(rect(0, FLOOR_Y, W, H - FLOOR_Y, "#d4d5dd", None))
    for r in range(7):
        y0, y1 = rows[r], rows[r + 1]
        for c in range(12):
            if (r + c) % 2:
                continue
            quad = [(at(cols[c], y0), y0), (at(cols[c + 1], y0), y0), (at(cols[c + 1], y1), y1), (at(cols[c], y1), y1)]
            if max(x for x, _ in quad) < 0 or min(x for x, _ in quad) > W:
                continue
            items.append(path(poly_d(quad), "#ffffff", None))
    grid = "#a9aab6"
    for y in rows[1:-1]:
        items.append(line([(0, y), (W, y)], grid, 4))
    for xb in cols:
        items.append(line([(at(xb, FLOOR_Y), FLOOR_Y), (at(xb, H), H)], grid, 4))
    items.append(rect(-10, FLOOR_Y - 18, W + 20, 26, "#9a9ba8", "#6e6f7c", 5))
    # speakers either side of the floor
    for x in (36, 854):
        items += [rect(x, FLOOR_Y - 330, 190, 312, doc.linear([(0, "#8a8b98"), (100, "#5e5f6c")]), INK, SW, rx=18),
                  circle(x + 95, FLOOR_Y - 250, 44, "#b9bac6", INK, 5), circle(x + 95, FLOOR_Y - 250, 16, "#6e6f7c", INK, 4),
                  circle(x + 95, FLOOR_Y - 110, 64, "#b9bac6", INK, 5), circle(x + 95, FLOOR_Y - 110, 26, "#6e6f7c", INK, 4),
                  path(f"M{x + 20} {FLOOR_Y - 312} L{x + 60} {FLOOR_Y - 312}", "none", "#ffffff", 6, opacity=0.5)]
    # the ball on its rod, over the beams
    items += [rect(533, 0, 14, ball[1] - 150, "#8a8b98", INK, 4)]
    items += mirror_ball(doc, ball[0], ball[1], 150, "#ffffff", "#8e8f9c")
    return items


# ---------------------------------------------------------------- the statistics page

NIGHT = [(0, "#27306e"), (55, "#1f2656"), (100, "#16183a")]


def placed(items, w, h, cx, cy, size):
    """Round-kit items drawn in a w x h box, centred on (cx, cy) and scaled to `size` across."""
    k = size / max(w, h)
    return group(items, f"translate({n(cx)} {n(cy)}) scale({k:.3f}) translate({n(-w / 2)} {n(-h / 2)})")


def stat_icon(doc, i, cx, cy):
    """Row i's picture in its badge: the game's own roll, else a small icon."""
    if i == 0:
        doc.add(placed(round_snacks.roll_shapes(), 130, 110, cx, cy + 2, 84))
    else:
        icon(doc, STAT_ICONS[i], cx, cy, 80)


def ic_net(svg):
    return [[E("path", d="M34-12L52 6", fill="none", stroke="#b8642a", sw=10),
             E("path", d="M-40-14Q-30 34 0 42Q30 34 36-14Z", fill="#fff8e7"),
             E("path", d="M-30-6L4 38M-12-12L24 26M6-14L32 6M28-8L-6 38M10-12L-26 22M-8-14L-34 6", fill="none",
               stroke="#c9a27a", sw=3.5, detail=True),
             E("ellipse", cx=-2, cy=-14, rx=38, ry=11, fill="none", stroke="#d7263d", sw=9)],
            [E("path", d="M-58 10H-48M-60 24H-50", fill="none", stroke="#7ec8f0", sw=6)]]


def ic_balloon(svg):
    return [[E("path", d="M0 26Q9 36 0 44Q-6 50 2 54", fill="none", stroke=INK, sw=3.5, detail=True),
             E("path", d="M-7 28L7 28L3 20L-3 20Z", fill=BALLOON_RED[1]),
             E("ellipse", cx=0, cy=-12, rx=30, ry=34, fill=svg.lin([(0, BALLOON_RED[0]), (100, BALLOON_RED[2])])),
             E("path", d=poly_d(star_pts(2, -10, 15, 7)), fill="#ffd23a", stroke=INK, sw=2.5, detail=True),
             E("path", d="M-18-22Q-16-36-4-40", fill="none", stroke="#ffffff", sw=5, opacity=0.8, detail=True)]]


def ic_play_green(svg):
    return [[E("circle", cx=0, cy=0, r=40, fill=svg.lin([(0, "#9be05f"), (100, "#3e9e36")]))],
            [E("path", d="M-12-20L22 0L-12 20Z", fill=HILITE, stroke=HILITE, sw=8)]]


def ic_power(svg):
    return [[E("circle", cx=0, cy=0, r=40, fill=svg.lin([(0, "#7fd0fa"), (100, "#2f8ddc")]))],
            [E("path", d="M-15-15A21 21 0 1 0 15-15", fill="none", stroke=HILITE, sw=9),
             E("path", d="M0-26V-2", fill="none", stroke=HILITE, sw=9)]]


def ic_present(svg):
    return ui.present_els(svg, 0, 4, 0.9)


def ic_star(svg):
    return [[E("path", d=poly_d(star_pts(0, 2, 42, 19)), fill=svg.lin([(0, "#ffe680"), (100, "#f2a33a")]),
               stroke="#f2b544", sw=4),
             E("path", d="M-12-10L-4-22", fill="none", stroke="#ffffff", sw=5, opacity=0.8, detail=True)]]


def ic_coin(svg):
    return [ui.coin_els(svg, 0, -2, 38)]


def ic_clock(svg):
    return [[E("circle", cx=0, cy=0, r=40, fill="#fff8e7"),
             E("circle", cx=0, cy=0, r=30, fill="none", stroke="#ecc98a", sw=3, detail=True),
             E("path", d="M0 0V-24M0 0L16 10", fill="none", stroke="#3b2314", sw=7, detail=True),
             E("circle", cx=0, cy=0, r=5, fill="#d7263d", detail=True)],
            [E("rect", x=-10, y=-54, width=20, height=12, rx=4, fill="#d7263d")]]


STAT_ICONS = [None, ic_net, ic_play_green, ic_power, ic_present, ic_balloon, ic_star, ic_coin, ic_clock]


def stats(doc):
    doc.add(render(E("rect", x=0, y=0, width=W, height=H, fill=doc.lin(NIGHT))))
    rnd = random.Random(8)
    # Little stars as circles: zero-length strokes do not render everywhere.
    for _ in range(70):
        doc.add(render(E("circle", cx=n(rnd.uniform(0, W)), cy=n(rnd.uniform(0, H)), r=2.5, fill="#ffffff",
                         opacity=0.35)))
    label(doc, "STATISTIEKEN", 610, 96, 84, fill=doc.lin([(0, "#fffbe9"), (50, "#ffe08a"), (100, "#f5ac3c")]),
          max_w=780, spacing=3)
    for i in range(9):
        y = 200 + 150 * i
        doc.add(render(E("rect", x=40, y=y - 34, width=1000, height=128, rx=48, fill="#ffffff", opacity=0.08,
                         stroke="#ffffff", sw=3)))
        doc.add(outlined([E("circle", cx=112, cy=y + 30, r=54, fill=doc.lin([(0, "#fffaf0"), (100, "#fbe7bd")]))], 6, 2))
        stat_icon(doc, i, 112, y + 30)
    # a bakery shelf with a few snacks below the rows
    shelf_y = 1790
    snacks = [("spr_croissant", 230, 0.95), ("spr_kaasbroodje", 400, 0.95), ("spr_kwamboletbroodje", 560, 1.45),
              ("spr_pizzabroodje", 730, 0.95), ("spr_kaneelbroodje", 880, 0.9)]
    for name, x, k in snacks:
        draw, (w, h) = good_snack(name)
        doc.add(group(list(draw(doc)), f"translate({n(x - w * k / 2)} {n(shelf_y - h * k + 8)}) scale({k})"))
    doc.add(render(E("rect", x=90, y=shelf_y, width=900, height=40, rx=12, fill=doc.lin([(0, "#d98a3a"), (100, "#9a5424")]),
                     stroke=INK, sw=SW)))
    doc.add(render(E("rect", x=110, y=shelf_y + 40, width=40, height=34, fill="#7a4420", stroke=INK, sw=SW)),
            render(E("rect", x=930, y=shelf_y + 40, width=40, height=34, fill="#7a4420", stroke=INK, sw=SW)))
    for x, y, r in ((170, 1620, 16), (940, 1650, 20), (520, 1590, 12)):
        doc.add(sparkle(x, y, r, "#fff6c4"))
    return []


# ---------------------------------------------------------------- the help's screenshot of the home screen

SHOT_W, SHOT_H = 700, 1300
SHOT_K = SHOT_W / W            # the home screen drawn at this scale
HOME_H = SHOT_H / SHOT_K       # as on a screen of this height
SHOT_HOT = [(12, 18), (12, 144)]   # top-left corners of the close-up buttons (104 px) the hand points at


def at_home(svg, x, y, fn, *args):
    """A shell drawing made for the top-left corner (x, y) of the home screen."""
    with svg.group(f"translate({n(x)},{n(y)})"):
        fn(svg, *args)


def home_screen(svg):
    """The home screen as the home room lays it out, in view pixels."""
    sky = round_sky.THEMES["dag"]["sky"]
    svg.add(render(E("rect", x=0, y=0, width=W, height=HOME_H, fill=svg.lin(sky))))
    svg.add(*flat(round_sky.halo_sun(880, 250, 80, "#fff3b0", "#fffbe0")))
    for i, (x, y) in enumerate(((880, 820), (200, 1300))):
        svg.add(group(list(round_sky.cloud(i)(svg)), f"translate({x - 160} {y - 80})"))
    svg.add(render(E("path", d=f"M0 {HOME_H - 90}Q540 {HOME_H - 160} {W} {HOME_H - 90}V{HOME_H}H0Z", fill="#7cc45a",
                     stroke="#4f9a3a", sw=6)))
    # the logo, the best score, coins and candy canes
    svg.add(placed(round_snacks.roll_shapes(), 130, 110, 540, 160, 190))
    label(svg, "Kwamboletbroodje", 612, 300, 72, fill=svg.lin([(0, "#fffbe9"), (50, "#ffe08a"), (100, "#f5ac3c")]))
    label(svg, "Highscore: 128", 540, 500, 62)
    at_home(svg, 410, 675, ui.munt, 0)
    label(svg, "250", 620, 735, 70)
    at_home(svg, 430, 780, ui.candycane, 0)
    label(svg, "7", 580, 870, 70)
    at_home(svg, 240, 1020, ui.knop_start, False)
    at_home(svg, 280, 1275, ui.knop_shop, False)
    for x, (fn, args) in zip((330, 540, 750), ((ui.ic_note, (False,)), (ui.ic_speaker, (True,)), (ui.ic_phone, (True,)))):
        at_home(svg, x - 85, 1515, ui.toggle, False, fn, args)
    for x, y, fn in ((936, HOME_H - 150, ui.ic_question), (936, HOME_H - 287, ui.ic_bars),
                     (33, HOME_H - 150, ui.ic_bubbles), (33, 1633, ui.ic_podium), (33, 1496, ui.ic_trophy)):
        at_home(svg, x, y, ui.small_button, False, fn)


def screenshot(doc):
    with doc.group(f"scale({SHOT_K:.4f})"):
        home_screen(doc)
    # a close-up of the two buttons in the corner, tied to them by a dotted line
    top_small = 1496 * SHOT_K
    dots = [(62, 272 + i * (top_small - 290) / 18) for i in range(19)]
    for x, y in dots:
        doc.add(render(E("circle", cx=x, cy=y, r=5, fill=HILITE, stroke=INK, sw=3)))
    doc.add(render(E("rect", x=14, y=top_small - 8, width=100, height=(1633 + 130 - 1496) * SHOT_K + 16, rx=22,
                     fill="none", stroke="#ffd34d", sw=6)))
    doc.add(render(E("rect", x=2, y=6, width=124, height=262, rx=28, fill=doc.lin([(0, "#fffaf0"), (100, "#fbe7bd")]),
                     stroke=INK, sw=SW)))
    for (x, y), fn in zip(SHOT_HOT, (ui.ic_trophy, ui.ic_podium)):
        with doc.group(f"translate({x},{y}) scale(0.8)"):
            ui.small_button(doc, False, fn)
    # the screen's rounded corners and a thin bezel over everything
    frame = Polygon([(0, 0), (SHOT_W, 0), (SHOT_W, SHOT_H), (0, SHOT_H)]).difference(
        Polygon([(6, 6), (SHOT_W - 6, 6), (SHOT_W - 6, SHOT_H - 6), (6, SHOT_H - 6)]).buffer(-30).buffer(30, 8))
    doc.add(render(E("path", d=geom_d(frame), fill="#2b2b36")))
    doc.add(render(E("rect", x=3, y=3, width=SHOT_W - 6, height=SHOT_H - 6, rx=34, fill="none", stroke=INK, sw=SW)))
    return []


# ---------------------------------------------------------------- output

LIMIT, LIMIT_BIG = 40000, 60000


def art_stem(name):
    """The art file's name: the sprite's, but the disco twins' files say "disco" in plain words."""
    return name[: -len("speciaal")] + "_disco" if name.endswith("speciaal") else name


def build(s):
    name, w, h, frames = s["name"], s["w"], s["h"], s["frames"]
    stem = art_stem(name)
    if s["per_frame"]:
        arts = []
        for i, fn in enumerate(frames):
            doc = Doc(w, h)
            draw_into(doc, fn)
            rel = f"art/{stem}_{i}.svg" if len(frames) > 1 else f"art/{stem}.svg"
            write(rel, doc.text(), LIMIT_BIG)  # full pictures: backdrops, pages, the screenshot
            arts.append(rel)
        art = arts if len(arts) > 1 else arts[0]
        bbox = s["bbox"] or [0, 0, w, h]
    else:
        doc = Doc(w, h, len(frames))
        for i, fn in enumerate(frames):
            with doc.frame(i):
                draw_into(doc, fn)
            over = spill(fn, w, h)
            if over:
                print(f"warning: {name} frame {i} spills outside its frame: {over} px")
        text = doc.text()
        art = f"art/{stem}.svg"
        write(art, text, LIMIT_BIG if w * h >= 600 * 1000 else LIMIT)
        bbox = s["bbox"] or visible_box(text, w, h, len(frames))
    return {"name": name, "art": art, "width": w, "height": h, "frames": len(frames),
            "origin": list(s["origin"]), "fps": s["fps"], "bbox": bbox}


def write(rel, text, limit):
    if len(text) > limit:
        print(f"warning: {rel} is {len(text)} bytes (limit {limit})")
    with open(os.path.join(ASSETS, rel), "w") as f:
        f.write(text)


def register_all():
    two_state("spr_pijltje", 220, 150, (110, 75), pijltje)
    two_state("spr_knop_terug", 200, 180, (0, 0), knop_terug)
    two_state("spr_oke", 300, 130, (150, 65), oke)
    sprite("spr_balk_shop", 960, 494, (0, 0), [balk_shop])
    sprite("spr_uitroepteken", 180, 170, (90, 85), [uitroepteken(False), uitroepteken(True)], fps=4)
    sprite("spr_hartklein", 120, 120, (60, 60), [hartklein])
    sprite("spr_munterbij", 180, 180, (90, 90), [munterbij])
    sprite("spr_brandkwamboletbroodje", 170, 260, (85, 200), [brandkwamboletbroodje(i) for i in range(3)], fps=10)
    sprite("spr_ballon", 180, 290, (90, 110),
           [balloon_float(t, s) for t, s in ((-4, 1), (0, 0.4), (4, -1), (0, -0.4))] + [balloon_pop(i) for i in range(4)],
           fps=0.5, bbox=[18, 18, 162, 200])   # the balloon and its knot: the pop frames and string don't count
    sprite("spr_confetti", 320, 320, (160, 160), [confetti(i) for i in range(9)], fps=15)
    sprite("spr_powerup_2X", 140, 140, (0, 0), [badge(content_2x, ("#a874e8", "#5b2f9e"), f) for f in (0, 1)], fps=0.8)
    sprite("spr_powerup_anitschimmel", 140, 140, (0, 0),
           [badge(content_antischimmel, ("#d8f2ff", "#5ab0ea"), f) for f in (0, 1)], fps=0.8)
    sprite("spr_hand", 150, 210, (55, 8), [hand])
    sprite("spr_hand2", 150, 236, (95, 158), [hand2(False), hand2(True)], fps=3)
    sprite("spr_babygeheim", 260, 240, (130, 150), [babygeheim(i) for i in range(5)])
    sprite("spr_boergeheim", 220, 170, (110, 85), [burp_cloud(0, True), burp_cloud(1, True)], fps=4)
    sprite("spr_boer", 220, 170, (110, 85), [burp_cloud(0), burp_cloud(1)], fps=4)
    sprite("spr_geweer", 200, 120, (60, 70), [geweer])
    sprite("spr_bullet", 56, 56, (28, 28), [bullet])
    sprite("spr_kerstbaby", 340, 420, (170, 300), [kerstbaby])
    sprite("spr_cadeau", 104, 112, (0, 0), [cadeau])
    sprite("spr_barpowerup", 640, 100, (BAR_X0, 0), [barpowerup])
    sprite("spr_laadbar", 640, 100, (BAR_X0, 0), [laadbar])
    sprite("spr_backgroundevent", W, H, (0, 0), [backgroundevent], per_frame=True)
    sprite("spr_stats", W, H, (0, 0), [stats], per_frame=True)
    sprite("spr_screenshot", SHOT_W, SHOT_H, (0, 0), [screenshot], per_frame=True)
    register_twins()


def check_table():
    """The table at the top of this file is what the code developers read: keep it true."""
    with open(__file__) as f:
        doc = "\n".join(line[2:] for line in f.read().splitlines() if line.startswith("# "))
    for s in SPRITES:
        size = f"{s['w']}x{s['h']}"
        m = re.search(rf"^{re.escape(s['name'])}\s+(\d+)\s+(\d+x\d+)\s+\((\d+),(\d+)\)", doc, re.M)
        if m:
            got = (int(m.group(1)), m.group(2), (int(m.group(3)), int(m.group(4))))
            want = (len(s["frames"]), size, tuple(s["origin"]))
            if got != want:
                print(f"warning: table row of {s['name']} says {got}, the sprite is {want}")
        elif not re.search(r"speciaal$|goud$", s["name"]):
            print(f"warning: {s['name']} is missing from the table")


def main(argv):
    only = set(argv[2].split(",")) if len(argv) > 2 and argv[1] == "--only" else None
    os.makedirs(ART, exist_ok=True)
    register_all()
    check_table()
    old = {}
    if only and os.path.exists(MANIFEST):
        with open(MANIFEST) as f:
            old = {e["name"]: e for e in json.load(f)["sprites"]}
    entries = [old[s["name"]] if only and s["name"] not in only and s["name"] in old else build(s)
               for s in SPRITES]
    with open(MANIFEST, "w") as f:
        f.write('{"sprites": [\n')
        f.write(",\n".join("  " + json.dumps(e) for e in entries))
        f.write("\n]}\n")
    print(f"{len(entries)} sprites")


if __name__ == "__main__":
    main(sys.argv)
