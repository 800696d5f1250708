#!/usr/bin/python3
"""Draws the shop's sprites: the frame (bars, tabs), panels, buttons and tiles, price icons, the
item pictures, the page decorations and the particles of the page effects.

    /usr/bin/python3 tools/art/shop.py [--only NAME[,NAME...]]

Writes assets/art/<sprite>.svg and the manifest fragment assets/sprites_shop.json. It builds on
the generators beside it: ui.py (buttons, panels, words as paths, coins, canes), extra.py (its
document that draws with both kits, its output step) and the round's kit (svgkit.py with
round_snacks.py, round_nets.py and round_sky.py), whose snack, net and sky drawings the item
pictures reuse at tile size, so a picture in the shop always matches what falls in a round.
Needs what those need: python3-fonttools, python3-shapely, python3-pil and rsvg-convert.

The shop writes prices, names, counts and descriptions itself in its fonts; the art leaves room
for them and carries only fixed labels (KOOP, BEKIJK, the tab names). Room positions quoted
below are where the shop draws or places a sprite; a row's panel spans x 60..1020, y row..row+494.
"""
# Sprites of this batch (the code finds them by these names):
#
# name                            frames  size       origin     fps   what it shows
# -- the frame: bars and tabs, following the camera --------------------------------------------
# spr_balk                        2       1080x200   (0,0)      0     top bar: a striped bakery awning with a scalloped edge,
#                                                                     "SHOP" on a sign in the middle, at the right a dark slot
#                                                                     (x 715..1065, y 22..122) with a coin at (767,72) for the
#                                                                     balance written from (825,25); frames look the same
# spr_balk_schaduw                2       1080x150   (0,0)      0     bottom band, drawn at camera bottom - 150: a dark wooden
#                                                                     counter with a gold trim; frames look the same
# spr_keuze_broodjes              2       258x150    (0,0)      0     tab "BROODJES" with a roll; 0 another room's tab (muted,
#                                                                     lower), 1 the current room's tab (gold, raised)
# spr_keuze_vangnetten            2       258x150    (0,0)      0     tab "NETTEN" with a net
# spr_keuze_geludjes              2       258x150    (0,0)      0     tab "MUZIEK" with a note
# spr_keuze_achtergronden         2       258x150    (0,0)      0     tab "ACHTERGROND" with a little landscape
# -- hub and coin room -------------------------------------------------------------------------
# spr_balk_klein_shop             1       960x290    (0,0)      0     small cream panel at (60,225) for the coin tile
# spr_munten                      1       200x200    (0,0)      0     a heap of gold coins (drawn stretched to 175x175)
# spr_gotormmunten                2       620x175    (0,0)      0     gold button "GRATIS MUNTEN" with coins; 1 pressed
# spr_rmgo                        2       500x180    (0,0)      0     blue button "BEKIJK" with an arrow (every hub room
#                                                                     button); 1 pressed
# spr_kwamboletbroodjee           1       320x300    (160,150)  0     the house roll big, a cheese roll and a croissant behind
# spr_vangnetshop                 1       340x300    (170,150)  0     the classic net with a roll in it
# spr_geluid                      1       300x300    (150,150)  0     a golden double note in front of a record
# spr_vraagteken                  2       245x325    (0,0)      0     a big question mark centred at (122,162): 0 gold (the
#                                                                     hub's "Skins" row, drawn at 2x), 1 rainbow with sparkles
#                                                                     (the fantasy roll's picture)
# -- category pages ----------------------------------------------------------------------------
# spr_balk_shop_kerst             1       960x494    (0,0)      0     Christmas row panel: red, snowy top edge, holly
# spr_halloweenbalk               1       960x494    (0,0)      0     Halloween row panel: dark purple, orange rim, cobwebs
# spr_spin                        1       110x170    (55,30)    0     a cute spider on a thread (the thread runs 30 px above
#                                                                     the origin, the spider hangs at y 95..160)
# spr_muntshop                    1       80x80      (0,0)      0     price icon: a small gold coin
# spr_pompoencurrency             4       80x80      (0,0)      0     price icon: an orange pumpkin sweet; frames tilt
# spr_shop_achtergrond            1       1080x600   (0,0)      0     optional page backdrop: caramel wallpaper with a soft
#                                                                     pattern that tiles vertically (every 600 px)
# spr_blokje                      2       48x48      (24,24)    0     level marker: 0 unlit (dark), 1 lit (gold)
# spr_ballonshop                  1       240x340    (120,130)  0     the red power-up balloon, its middle plain for the
#                                                                     140x140 icon drawn at (x - 70, y - 70)
# -- tiles and buttons -------------------------------------------------------------------------
# spr_knop_koop                   8       370x170    (0,0)      0     every shop tile: 0 "KOOP", 1 pressed, 2 grey "KOOP" with
#                                                                     a lock, 3 "MAX", 4 "IN BEZIT", 5 "KIES", 6 pressed,
#                                                                     7 "GEKOZEN"
# spr_koop_echt                   2       386x150    (0,0)      0     green "KOOP!" with a coin (the confirm buttons, drawn
#                                                                     at 1.5x); 1 pressed
# spr_koop_echt_kerst             2       386x150    (0,0)      0     the same with a candy cane: the buttons that pay in canes
# spr_info                        2       110x110    (0,0)      0     round blue "i" button; 1 hover (pressed look)
# spr_play_sound                  4       170x170    (0,0)      0     tune preview: 0 green play, 1 pressed, 2 orange stop with
#                                                                     notes (playing), 3 pressed
# spr_uitleg_klein                1       900x820    (450,0)    0     the small popup panel: cocoa brown with a gold rim (the
#                                                                     box's texts are white); origin its top centre
# spr_uitleg_groot_shop           1       950x1100   (475,0)    0     the large popup panel in the same look (for
#                                                                     obj_uitleg_groot: spr_uitleg_groot is the update log's
#                                                                     cream panel with its origin at the top left)
# -- item pictures (origin = the centre) -------------------------------------------------------
# spr_shop_<snack>                1       320x260    (160,130)  0     the snack big on a soft shadow: kerststol, kaasbroodje,
#                                                                     saucijzenbroodje, kaasstengel, worstenbroodje,
#                                                                     croissant, kaneelbroodje, gehaktbalbroodje,
#                                                                     pizzabroodje, xxlkwamboletbroodje,
#                                                                     bronzenkwamboletbroodje, zilverenkwamboletbroodje
# spr_shop_goudenkwamboletbroodje 5       320x260    (160,130)  0     the gold roll: a shine sweeps over it, sparkles; 4 = 0
# spr_shop_diamantenkwamboletbroodje 5    320x260    (160,130)  0     the diamond roll, the same
# spr_shop_<net>                  1       340x260    (170,130)  0     the net big: vangnet, plastictas, debaby, oven,
#                                                                     goudenvangnet, doos, fortnighttas, winkelmand,
#                                                                     pompoen, kerstslee, vriezer, airfryer
# spr_shop_koetsjietas            9       340x260    (170,130)  0     the designer bag: 0-7 a glint, the zip opens, a coin
#                                                                     hops out and back; 8 = 0 (the resting pose)
# spr_dag                         1       250x380    (125,190)  0     the Dag backdrop small in a gold picture frame
# spr_shop_<background>           1       250x380    (125,190)  0     the same for zonsopkomst, avond, nacht, kerst, halloween
# -- page effects' particles -------------------------------------------------------------------
# spr_particle_kerst              4       48x48      (24,24)    0     three snowflakes and a gold star
# spr_particle_halloween          4       48x48      (24,24)    0     a bat, a ghost, a sweet, an orange spark
# spr_particle_goud               3       48x48      (24,24)    0     gold twinkles: four-point, eight-point, a dot
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

try:
    import svgkit
    import round_snacks
    import round_nets
    import round_sky
    import ui
    import extra
except ImportError as e:   # the other generators must sit beside this one
    sys.exit(f"shop.py needs the other art generators beside it in tools/art ({e.name}.py)")

import json  # noqa: E402
import re  # noqa: E402

from shapely import affinity  # noqa: E402
from shapely.geometry import LineString, Point, Polygon, box  # noqa: E402
from shapely.ops import unary_union  # noqa: E402

from svgkit import (INK, SW, HILITE, CREAM, path, circle, ellipse, rect, line, group, smooth, poly_d,  # noqa: E402
                    sample_smooth, star_pts, sparkle, tinted, ramp, mix, lighten, darken, n, stroke_scale)
from ui import (E, render, outlined, layers, label, label_d, geom_d, rect_button, round_button, icon,  # noqa: E402
                icon_row)
from extra import Doc  # noqa: E402

ASSETS = extra.ASSETS
MANIFEST = os.path.join(ASSETS, "sprites_shop.json")

SPRITES = []


def sprite(name, w, h, origin, frames, fps=0, bbox=None, per_frame=False):
    """frames: one drawing function per frame, fn(doc) adding to doc and/or returning round-kit items;
    per_frame: one file per frame (for art that runs past its frame's sides, or heavy frames)."""
    SPRITES.append(dict(name=name, w=w, h=h, origin=origin, frames=frames, fps=fps, per_frame=per_frame, bbox=bbox))


def two_state(name, w, h, origin, fn):
    """A button whose frame 1 is frame 0 pressed."""
    sprite(name, w, h, origin, [lambda doc: fn(doc, False), lambda doc: fn(doc, True)], bbox=[0, 0, w, h])


def placed(items, w, h, cx, cy, k):
    """Round-kit items drawn in a w x h box, centred on (cx, cy) and scaled by k."""
    return group(items, f"translate({n(cx)} {n(cy)}) scale({k:.3f}) translate({n(-w / 2)} {n(-h / 2)})")


def drawn(draw, doc, k, weight=7.5):
    """A round drawing's items with its outlines kept about `weight` px wide once scaled by k."""
    with stroke_scale(weight / SW / k):
        return list(draw(doc))


# ---------------------------------------------------------------- colours

GREY = ("#e4e0d8", "#aaa49a", "#6f6a62")
PURPLE = ("#d2a8ff", "#8a4fd6", "#552a96")
TEAL = ("#9ef0cf", "#2fb08a", "#1b6e56")
CARAMEL = "#e39a4f"
XMAS = ("#ff6f7b", "#d7263d", "#8a1224")
SPOOK = ("#6a3a8a", "#3c1a52", "#1c0a2a")


# ---------------------------------------------------------------- small icons (100-unit box)

def ic_lock(svg):
    return [[E("path", d="M-18-6V-22C-18-44 18-44 18-22V-6", fill="none", stroke="#eeeae2", sw=11)],
            [E("rect", x=-30, y=-10, width=60, height=50, rx=10, fill=svg.lin([(0, "#f4f1ea"), (100, "#c9c3b8")])),
             E("circle", cx=0, cy=10, r=7, fill=ui.OL, detail=True),
             E("path", d="M0 12V26", fill="none", stroke=ui.OL, sw=7, detail=True)]]


def ic_check(svg):
    return [[E("path", d="M-34 2L-10 26L36-22", fill="none", stroke=ui.WHITE, sw=20)]]


def ic_star(svg):
    return [[E("path", d=poly_d(star_pts(0, 4, 46, 21)), fill=svg.lin([(0, "#fff2a0"), (100, "#f4b82a")]),
               stroke="#f4b82a", sw=5),
             E("path", d="M-14-10L-5-24", fill="none", stroke="#ffffff", sw=6, opacity=0.8, detail=True)]]


def ic_i(svg):
    return [[E("circle", cx=0, cy=-30, r=12, fill=ui.WHITE),
             E("path", d="M-12-6H6V30H14M-14 30H14", fill="none", stroke=ui.WHITE, sw=16)]]


def ic_stop(svg):
    return [[E("rect", x=-28, y=-28, width=56, height=56, rx=10, fill=ui.WHITE)]]


def ic_note_gold(svg):
    return [[E("path", d="M-13 28V-30L38-44V20H29V-25.5L-4-16.5V28Z", fill="#ffe17a", stroke="#ffe17a", sw=3),
             E("ellipse", cx=-20, cy=28, rx=17, ry=12.5, transform="rotate(-20,-20,28)", fill="#f4b82a"),
             E("ellipse", cx=21, cy=20, rx=17, ry=12.5, transform="rotate(-20,21,20)", fill="#f4b82a")]]


def ic_tab_net(svg):
    return [[E("path", d="M30-10L50 10", fill="none", stroke="#b8642a", sw=11)],
            [E("path", d="M-42-14Q-32 36 -2 44Q28 36 34-14Z", fill="#fff8e7"),
             E("path", d="M-32-6L2 40M-14-12L22 28M4-14L30 8M26-8L-8 40M8-12L-28 24M-10-14L-36 8", fill="none",
               stroke="#c9a27a", sw=3.5, detail=True),
             E("ellipse", cx=-4, cy=-14, rx=38, ry=11, fill="none", stroke="#d7263d", sw=9)]]


def ic_landscape(svg):
    return [[E("rect", x=-46, y=-38, width=92, height=76, rx=12, fill=svg.lin([(0, "#4fb0ec"), (100, "#c8ecfb")]))],
            [E("path", d="M-44 22Q-20 2 4 16Q26 4 44 14V26Q44 36 34 36H-34Q-44 36-44 26Z", fill="#62ad48",
               stroke="#62ad48", sw=2),
             E("circle", cx=22, cy=-16, r=11, fill="#fff3b0", detail=True),
             E("path", d="M-22 16V-6M-32-16L-12 4M-12-16L-32 4", fill="none", stroke="#8a6a5a", sw=5, detail=True)]]


def ic_tab_roll(svg):
    return [[E("path", d="M-40 22C-46 2-40-18-22-28C-6-38 14-36 28-26C44-14 46 8 40 22C30 34-30 34-40 22Z",
               fill=svg.lin([(0, "#f9cf6c"), (60, "#e8962f"), (100, "#b8642a")])),
             E("path", d="M-14-20Q4-30 20-20", fill="none", stroke="#fbe3b0", sw=6, detail=True),
             E("ellipse", cx=-24, cy=-10, rx=9, ry=5, transform="rotate(-40,-24,-10)", fill="#ffe6a8", detail=True),
             E("circle", cx=-12, cy=4, r=4.5, fill=ui.OL, detail=True),
             E("circle", cx=12, cy=4, r=4.5, fill=ui.OL, detail=True),
             E("path", d="M-7 14Q0 20 7 14", fill="none", stroke=ui.OL, sw=3.5, detail=True)]]


# ---------------------------------------------------------------- panels

def themed_panel(doc, x, y, w, h, top, bottom, lip, rim, r=56):
    """ui.panel's shape in other colours: body gradient, lip and inner rim."""
    doc.add(render(E("rect", x=x, y=y + 8, width=w, height=h - 8, rx=r, fill=lip, stroke=ui.OL, sw=ui.SW)))
    doc.add(render(E("rect", x=x, y=y, width=w, height=h - 12, rx=r, fill=doc.lin([(0, top), (100, bottom)]),
                     stroke=ui.OL, sw=ui.SW)))
    doc.add(render(E("rect", x=x + 18, y=y + 18, width=w - 36, height=h - 48, rx=r - 16, fill="none",
                     stroke=rim, sw=4)))


def balk_klein_shop(doc):
    ui.panel(doc, 3, 3, 954, 284, r=56)


def snow_cap(x0, x1, y, seed, depth=26):
    """A snow layer along a top edge from x0 to x1, with round drips."""
    rnd = random.Random(seed)
    pts = [(x0, y - 4)]
    x = x0
    while x < x1:
        step = rnd.uniform(40, 70)
        pts.append((min(x + step * 0.5, x1), y + rnd.uniform(depth * 0.6, depth * 1.3)))
        x += step
        pts.append((min(x, x1), y + rnd.uniform(depth * 0.3, depth * 0.6)))
    pts.append((x1, y - 4))
    top = [(x1, y - 14), (x0, y - 14)]
    g = Polygon(sample_smooth(pts[1:-1], 6, closed=False) + [(x1, y - 4)] + top + [(x0, y - 4)]).buffer(0)
    drips = [Point(px, py + rnd.uniform(6, 12)).buffer(rnd.uniform(6, 10), 8)
             for px, py in pts[2:-2:3]]
    return unary_union([g, *drips])


def balk_shop_kerst(doc):
    themed_panel(doc, 3, 3, 954, 488, "#e8404f", "#a8182c", "#6e0c1a", "#f2b544")
    # snow resting on the top edge, kept to the panel's rounded shape
    body = box(3 + 56, 3 + 56, 957 - 56, 479 - 56).buffer(56, 16)
    cap = snow_cap(3, 957, 14, 3).intersection(body.buffer(2, 16))
    lower = cap.difference(affinity.translate(cap, 0, -9))
    doc.add(outlined([E("path", d=geom_d(cap, 0.5), fill="#ffffff"),
                      E("path", d=geom_d(lower, 0.5), fill="#d8e8f4", detail=True)], 5, 2))
    ui.holly(doc, 70, 46, 1.1, -20)
    ui.holly(doc, 888, 452, 0.9, 160)
    for x, y, r, rot in ((540, 452, 10, 10), (640, 458, 8, 30), (760, 450, 9, 0)):
        ui.snowflake(doc, x, y, r, rot)


def cobweb(cx, cy, r, a0, a1, colour="#d9c8ea"):
    """A corner cobweb: spokes from (cx, cy) between angles a0..a1 and sagging rings."""
    spokes = 5
    d = []
    angles = [math.radians(a0 + (a1 - a0) * i / (spokes - 1)) for i in range(spokes)]
    for a in angles:
        d.append(f"M{n(cx)} {n(cy)}L{n(cx + r * math.cos(a))} {n(cy + r * math.sin(a))}")
    for k in (0.35, 0.62, 0.9):
        for a, b in zip(angles, angles[1:]):
            p = (cx + r * k * math.cos(a), cy + r * k * math.sin(a))
            q = (cx + r * k * math.cos(b), cy + r * k * math.sin(b))
            m = (cx + r * k * 0.82 * math.cos((a + b) / 2), cy + r * k * 0.82 * math.sin((a + b) / 2))
            d.append(f"M{n(p[0])} {n(p[1])}Q{n(m[0])} {n(m[1])} {n(q[0])} {n(q[1])}")
    return E("path", d="".join(d), fill="none", stroke=colour, sw=3, opacity=0.75)


def halloweenbalk(doc):
    themed_panel(doc, 3, 3, 954, 488, "#5a2a78", "#2c1240", "#170820", "#ff8a1f")
    doc.add(render(cobweb(24, 24, 120, 0, 90)))
    doc.add(render(cobweb(936, 458, 90, 180, 270)))
    for cx, cy, s in ((160, 44, 0.7), (226, 30, 0.5)):
        doc.add(*flat_items(round_sky.bat(cx, cy, s, "#150a1e")))
    for x, y, r in ((560, 448, 16), (600, 456, 11)):
        doc.add(*flat_items(round_sky.pumpkin(x, y, r)))


def flat_items(items):
    return svgkit.flat(items)


COCOA = ("#8f5c38", "#5c3520", "#3a2012", "#f2b544")   # top, bottom, lip, rim


def cocoa_panel(doc, w, h):
    """The popups' panel: cocoa brown, so the info box's white shadowed texts read on it."""
    top, bottom, lip, rim = COCOA
    themed_panel(doc, 6, 6, w - 12, h - 12, top, bottom, lip, rim)
    doc.add(render(E("rect", x=40, y=30, width=w - 80, height=22, rx=11, fill="#ffffff", opacity=0.12)))
    ui.holly(doc, 70, 54, 1.2, -20)
    ui.holly(doc, w - 76, h - 62, 1.0, 160)


def uitleg_klein(doc):
    cocoa_panel(doc, 900, 820)


def uitleg_groot_shop(doc):
    cocoa_panel(doc, 950, 1100)


# ---------------------------------------------------------------- the frame: bars and tabs

AWNING = 150          # straight part of the awning; scallops hang below it


def balk(doc):
    stripe = 90
    scallop = [(-20, -20), (1100, -20), (1100, AWNING), (1080, AWNING)]
    for i in range(12):
        x1, x0 = 1080 - i * stripe, 1080 - (i + 1) * stripe
        scallop += [(x1 - stripe * 0.5 * (1 - math.cos(math.pi * t / 8)) * 1.0, AWNING + 38 * math.sin(math.pi * t / 8))
                    for t in range(1, 9)]
    scallop += [(-20, AWNING)]
    shape = Polygon(scallop).buffer(0)
    sd = geom_d(shape)
    doc.add(f'<g transform="translate(0,{ui.DROP + 2})">{render(E("path", d=sd, fill=ui.OL, stroke=ui.OL, sw=12))}</g>')
    doc.add(render(E("path", d=sd, fill="#fff1d0")))
    reds = unary_union([box(i * stripe, -10, (i + 1) * stripe, 220) for i in range(0, 12, 2)]).intersection(shape)
    doc.add(render(E("path", d=geom_d(reds), fill=doc.lin([(0, "#ff5a66"), (70, "#d7263d"), (100, "#b81d33")]))))
    # a soft fold shadow low on the awning and a rail along its top
    doc.add(render(E("path", d=geom_d(shape.intersection(box(0, AWNING - 26, 1080, 220))), fill="#5a1a10",
                     opacity=0.16)))
    doc.add(render(E("rect", x=-10, y=-10, width=1100, height=24, fill="#b8642a", stroke=ui.OL, sw=ui.SW)))
    doc.add(render(E("rect", x=0, y=16, width=1080, height=6, fill="#ffffff", opacity=0.25)))
    # the sign
    doc.add(render(E("rect", x=396, y=26, width=300, height=112, rx=30, fill="#c98a3a", stroke=ui.OL, sw=ui.SW)))
    doc.add(render(E("rect", x=396, y=20, width=300, height=106, rx=30,
                     fill=doc.lin([(0, "#fffaf0"), (100, "#fbe4b5")]), stroke=ui.OL, sw=ui.SW)))
    for sx in (410, 682):
        doc.add(render(E("circle", cx=sx, cy=36, r=5, fill="#c98a3a", stroke=ui.OL, sw=3)))
    d, b, _ = label_d("SHOP", 84, 546, 74, spacing=4)
    ui.big_word(doc, d, doc.lin([(0, "#ffe17a"), (100, "#f2a33a")]), "#b05a22", 6, 6)
    # the balance slot
    doc.add(render(E("rect", x=715, y=22, width=350, height=100, rx=50, fill="#4a2c1a", stroke=ui.OL, sw=ui.SW)))
    doc.add(render(E("rect", x=740, y=30, width=300, height=18, rx=9, fill="#ffffff", opacity=0.12)))
    doc.add(outlined(ui.coin_els(doc, 767, 70, 38), 5, 2))


def balk_schaduw(doc):
    doc.add(render(E("rect", x=-10, y=6, width=1100, height=160, fill=doc.lin([(0, "#8a4a22"), (100, "#4a2410")]),
                     stroke=ui.OL, sw=ui.SW)))
    for x in (270, 540, 810):
        doc.add(render(E("path", d=f"M{x} 26V150", fill="none", stroke="#3b2314", sw=4, opacity=0.5)))
    doc.add(render(E("rect", x=-10, y=0, width=1100, height=16, fill=doc.lin([(0, "#ffe17a"), (100, "#e08a2c")]),
                     stroke=ui.OL, sw=5)))
    doc.add(render(E("path", d="M0 30H1080", fill="none", stroke="#ffffff", sw=4, opacity=0.12)))


TABS = [("spr_keuze_broodjes", "BROODJES", ic_tab_roll),
        ("spr_keuze_vangnetten", "NETTEN", ic_tab_net),
        ("spr_keuze_geludjes", "MUZIEK", ic_note_gold),
        ("spr_keuze_achtergronden", "ACHTERGROND", ic_landscape)]
TAB_W, TAB_H = 258, 150


def tab(text, fn, active):
    def d(doc):
        top = 6 if active else 24
        pal = ("#ffe17a", "#f2a33a", "#b05a22") if active else ("#f6e6c6", "#d9b98a", "#9a6a3a")
        hi, base, lipc = pal
        doc.add(render(E("path", d=f"M4 {TAB_H + 10}V{top + 34}Q4 {top} 38 {top}H{TAB_W - 38}Q{TAB_W - 4} {top} "
                                   f"{TAB_W - 4} {top + 34}V{TAB_H + 10}Z",
                         fill=doc.lin([(0, hi), (55, base), (100, lipc)]), stroke=ui.OL, sw=ui.SW)))
        doc.add(render(E("rect", x=24, y=top + 8, width=TAB_W - 48, height=18, rx=9, fill=ui.WHITE,
                         opacity=0.4 if active else 0.3)))
        k = 1.0 if active else 0.9
        icon(doc, fn, TAB_W / 2, top + 44 * k + 6, 74 * k)
        fill = None if active else doc.lin([(0, "#fffaf0"), (100, "#efe2c8")])
        label(doc, text, TAB_W / 2, top + (104 if active else 96), 40 if active else 36, fill=fill, max_w=222)
    return d


# ---------------------------------------------------------------- buttons and tiles

def gotormmunten(doc, pressed):
    cx, cy = rect_button(doc, 0, 0, 620, 175, ui.GOLD, pressed, r=50, lip=16)
    icon_row(doc, ui.ic_coins, "GRATIS MUNTEN", cx, cy, 88, 62, 540, 16)


def rmgo(doc, pressed):
    cx, cy = rect_button(doc, 0, 0, 500, 180, ui.BLUE, pressed, r=52, lip=16)
    d, b, size = label_d("BEKIJK", 84, 0, 0, 330, spacing=2)
    tw = b[2] - b[0]
    left = cx - (tw + 20 + 70) / 2
    label(doc, "BEKIJK", left + tw / 2, cy, size, spacing=2)
    icon(doc, extra.ic_arrow, left + tw + 20 + 35, cy, 70)


KOOP_W, KOOP_H = 370, 170
# frame: palette, pressed, icon, label
KOOP = [(ui.GOLD, False, ui.ic_bag, "KOOP"),
        (ui.GOLD, True, ui.ic_bag, "KOOP"),
        (GREY, False, ic_lock, "KOOP"),
        (PURPLE, False, ic_star, "MAX"),
        (TEAL, False, ic_check, "IN BEZIT"),
        (ui.BLUE, False, None, "KIES"),
        (ui.BLUE, True, None, "KIES"),
        (ui.GREEN, False, ic_check, "GEKOZEN")]


def knop_koop(i):
    pal, pressed, fn, text = KOOP[i]

    def d(doc):
        cx, cy = rect_button(doc, 0, 0, KOOP_W, KOOP_H, pal, pressed, r=48, lip=16)
        fill = doc.lin([(0, "#ffffff"), (100, "#e4ded4")]) if pal is GREY else None
        if fn is None:
            label(doc, text, cx, cy, 84, fill=fill, max_w=300, spacing=3)
        else:
            icon_row(doc, fn, text, cx, cy, 66, 72, 320, 14)
        if pal is ui.GREEN:   # the one in use: a gold star in the corner
            doc.add(render(E("path", d=poly_d(star_pts(KOOP_W - 34, 30, 24, 11)), fill="#ffd23a", stroke=ui.OL,
                             sw=4.5)))
    return d


def koop_echt(pay):
    def d(doc, pressed):
        cx, cy = rect_button(doc, 0, 0, 386, 150, ui.GREEN, pressed, r=44, lip=14)
        icon_row(doc, pay, "KOOP!", cx, cy, 64, 80, 330, 14)
    return d


def info(doc, pressed):
    cx, cy = round_button(doc, 55, 55, 45, ui.BLUE, pressed, lip=10)
    icon(doc, ic_i, cx, cy + 2, 56)


PLAY_PAL = {0: (ui.GREEN, False), 1: (ui.GREEN, True), 2: (("#ffb86a", "#f07a2a", "#a8441a"), False),
            3: (("#ffb86a", "#f07a2a", "#a8441a"), True)}


def play_sound(i):
    pal, pressed = PLAY_PAL[i]

    def d(doc):
        cx, cy = round_button(doc, 85, 85, 72, pal, pressed, lip=12)
        if i < 2:
            icon(doc, ui.ic_play, cx + 5, cy, 70)
        else:
            icon(doc, ic_stop, cx, cy, 64)
            for x, y, s, rot in ((140, 30, 34, 12), (30, 40, 28, -14)):
                icon(doc, ui.ic_note, x, y + (6 if pressed else 0), s, rot=rot)
    return d


def blokje(lit):
    def d(doc):
        if lit:
            doc.add(render(E("rect", x=5, y=7, width=38, height=38, rx=10, fill="#b05a22", stroke=ui.OL, sw=4.5)))
            doc.add(render(E("rect", x=5, y=4, width=38, height=36, rx=10,
                             fill=doc.lin([(0, "#fff2a0"), (55, "#ffd23a"), (100, "#f2a33a")]), stroke=ui.OL, sw=4.5)))
            doc.add(render(E("rect", x=12, y=9, width=16, height=8, rx=4, fill="#ffffff", opacity=0.8)))
        else:
            doc.add(render(E("rect", x=5, y=6, width=38, height=38, rx=10, fill="#5a4a40", stroke=ui.OL, sw=4.5)))
            doc.add(render(E("rect", x=11, y=12, width=26, height=10, rx=5, fill="#2e221c", opacity=0.6)))
    return d


# ---------------------------------------------------------------- coins and currencies

def muntshop(doc):
    doc.add(outlined(ui.coin_els(doc, 40, 37, 33), 5, 2))


def pompoencurrency(rot):
    def d(doc):
        items = drawn(round_snacks.candy_pumpkin_sweet, doc, 0.66, 5)
        return [group(items, f"translate(40 41) rotate({rot}) scale(0.66) translate(-60 -60)")]
    return d


def munten(doc):
    ui.coin_stack(doc, 62, 170, 6, 42)
    ui.coin_stack(doc, 142, 172, 4, 40)
    ui.coin_stack(doc, 102, 180, 3, 44)
    doc.add(outlined(ui.coin_els(doc, 86, 78, 40), 5, 2))
    doc.add(outlined(ui.coin_els(doc, 136, 98, 36), 5, 2))
    doc.add(*flat_items([sparkle(160, 40, 13, "#fff6c4"), sparkle(30, 70, 9, "#fff6c4")]))


# ---------------------------------------------------------------- hub pictures

def kwamboletbroodjee(doc):
    croissant = drawn(round_snacks.croissant, doc, 1.3)
    kaas = drawn(round_snacks.kaasbroodje, doc, 1.25)
    roll = drawn(round_snacks.kwamboletbroodje, doc, 1.85, 8)
    return [ellipse(160, 270, 140, 20, INK, None, opacity=0.18),
            group([placed(croissant, 160, 100, 0, 0, 1.3)], "translate(92 132) rotate(-16)"),
            group([placed(kaas, 140, 100, 0, 0, 1.25)], "translate(232 140) rotate(12)"),
            placed(roll, 130, 110, 160, 188, 1.85),
            sparkle(36, 50, 12, "#fff6c4"), sparkle(292, 44, 9, "#fff6c4")]


def net_with(content, k=1.0):
    """The classic net with something inside it: the back hoop, the content, the mesh, the front hoop."""
    RED, WOOD = round_nets.RED, round_nets.WOOD

    def draw(doc):
        back = round_nets.arc_d(10, 250, 50, 19, up=True)
        front = round_nets.arc_d(10, 250, 50, 19, up=False)
        items = round_nets.thick_line(back, mix(RED, INK, 0.25), 8, 14)
        items += content(doc)
        items += round_nets.net_bag("#ffffff", "#fff8e7", 0.35)
        items += round_nets.thick_line("M252 52 L286 64", WOOD, 13)
        items += [path("M270 58 L282 62", "none", "#e09a5a", 3.5)]
        items += round_nets.thick_line("M246 50 L262 56", "#9aa3ad", 10)
        items += round_nets.thick_line(front, RED, 9, 15)
        items.append(path("M30 60 Q60 68 96 70", "none", "#ff8a8a", 3.5))
        return items
    return draw


def vangnetshop(doc):
    def roll(doc):
        with stroke_scale(0.95):
            r = round_snacks.roll_shapes()
        return [placed(r, 130, 110, 128, 34, 0.95)]
    k = 1.12
    items = drawn(net_with(roll), doc, k)
    return [ellipse(170, 276, 130, 16, INK, None, opacity=0.16),
            placed(items, 300, 190, 170, 168, k)]


def geluid(doc):
    doc.add(render(E("circle", cx=150, cy=156, r=124, fill="#2a2430", stroke=ui.OL, sw=ui.SW)))
    for rr in (108, 92, 76):
        doc.add(render(E("circle", cx=150, cy=156, r=rr, fill="none", stroke="#4a4252", sw=3)))
    doc.add(render(E("path", d="M70 96A100 100 0 0 1 150 56", fill="none", stroke="#ffffff", sw=8, opacity=0.3)))
    doc.add(render(E("circle", cx=150, cy=156, r=44, fill=doc.lin([(0, "#ff6f7b"), (100, "#c41b32")]), stroke=ui.OL,
                     sw=4.5)))
    doc.add(render(E("circle", cx=150, cy=156, r=8, fill="#2a2430")))
    icon(doc, ic_note_gold, 168, 150, 200, rot=-8)
    doc.add(*flat_items([sparkle(262, 40, 13, "#fff6c4"), sparkle(36, 250, 9, "#fff6c4")]))


def vraagteken(rainbow):
    def d(doc):
        dd, b, _ = label_d("?", 236, 122, 158)
        if rainbow:
            fill = doc.lin([(0, "#ff5a7a"), (25, "#ffa43a"), (45, "#ffe14a"), (65, "#6cd46a"), (85, "#4ab8f0"),
                            (100, "#a874e8")])
            ui.big_word(doc, dd, fill, "#6a3c8e", 8, 9)
            doc.add(*flat_items([sparkle(58, 84, 13, "#fff6c4"), sparkle(190, 92, 10, "#ffffff"),
                                 sparkle(184, 238, 8, "#fff6c4"), sparkle(64, 226, 7, "#ffffff")]))
        else:
            fill = doc.lin([(0, "#fffbe9"), (50, "#ffe08a"), (100, "#f5ac3c")])
            ui.big_word(doc, dd, fill, "#b8642a", 8, 9)
            doc.add(*flat_items([sparkle(60, 88, 10, "#fff6c4"), sparkle(186, 100, 8, "#fff6c4")]))
    return d


# ---------------------------------------------------------------- decorations

def spin(doc):
    legs = []
    for sx in (-1, 1):
        for j, (a, b) in enumerate(((-30, -52), (-8, -22), (12, 10), (30, 36))):
            y0 = 118 + j * 8
            legs.append(f"M{55 + sx * 14} {y0}Q{55 + sx * 34} {y0 + a * 0.5} {55 + sx * 44} {y0 + b * 0.3 + 12}")
    d = "".join(legs)
    return [line([(55, 0), (55, 100)], "#e8e0f0", 3, opacity=0.9),
            path(d, "none", INK, 9), path(d, "none", "#2a1f30", 5),
            ellipse(55, 140, 24, 22, "#2a1f30"),
            circle(55, 108, 17, "#3a2c42"),
            ellipse(48, 132, 8, 5, "#6a5a72", None, rot=-30),
            circle(48, 106, 6.5, "#ffffff", INK, 2.5), circle(62, 106, 6.5, "#ffffff", INK, 2.5),
            circle(49, 107, 3, INK, None), circle(63, 107, 3, INK, None),
            path("M49 116 Q55 120 61 116", "none", "#ff8aa0", 2.5),
            ellipse(40, 114, 4, 2.5, "#ff8aa0", None, opacity=0.7), ellipse(70, 114, 4, 2.5, "#ff8aa0", None, opacity=0.7)]


def ballonshop(doc):
    cx = 120
    lo, mid, hi = extra.BALLOON_RED
    pts = extra.balloon_body_pts(cx, 20, 246, 100)
    string = [(cx, 256), (cx + 12, 280), (cx - 10, 304), (cx + 6, 326), (cx, 338)]
    return [path(smooth(string, closed=False), "none", INK, 5.5),
            path(smooth(string, closed=False), "none", CREAM, 2),
            path(f"M{cx - 12} 258 L{cx + 12} 258 L{cx + 5} 244 L{cx - 5} 244Z", mid, INK, 4.5),
            path(smooth(pts), doc.linear([(0, lo), (65, mid), (100, hi)]), INK, SW),
            path("M44 84 Q48 44 84 30", "none", "#ffffff", 11, opacity=0.8),
            circle(40, 112, 6, "#ffffff", None, opacity=0.8)]


def shop_achtergrond(doc):
    doc.add(render(E("rect", x=0, y=0, width=1080, height=600, fill=CARAMEL)))
    # staggered rows 150 apart (four per strip), so the strip tiles every 600 px; no zero-length
    # strokes as dots, the game's renderer skips those
    rolls, dots = [], []
    for row in range(4):
        y = 75 + row * 150
        off = 0 if row % 2 == 0 else 90
        for col in range(7):
            x = off + col * 180
            rolls.append((x, y))
            dots.append((x + 90, y + 4))
    d = "".join(f"M{n(x - 26)} {n(y + 10)}C{n(x - 30)} {n(y - 22)} {n(x + 30)} {n(y - 22)} {n(x + 26)} {n(y + 10)}"
                f"Q{n(x)} {n(y + 18)} {n(x - 26)} {n(y + 10)}Z" for x, y in rolls)
    doc.add(render(E("path", d=d, fill="#eca862")))
    cuts = "".join(f"M{n(x - 10)} {n(y - 6)}Q{n(x)} {n(y - 12)} {n(x + 10)} {n(y - 6)}" for x, y in rolls)
    doc.add(render(E("path", d=cuts, fill="none", stroke=CARAMEL, sw=4)))
    for x, y in dots:
        doc.add(render(E("circle", cx=x, cy=y, r=6, fill="#eca862")))


# ---------------------------------------------------------------- item pictures

SNACK_W, SNACK_H = 320, 260
NET_W, NET_H = 340, 260
BG_W, BG_H = 250, 380


def snack_by_name(name):
    for row in round_snacks.SNACKS:
        if row[0] == name:
            return row[2], row[1]
    raise KeyError(name)


def snack_picture(name, extra_items=None):
    draw, (w, h) = snack_by_name(name)
    k = min(290 / w, 224 / h)

    def d(doc):
        items = drawn(draw, doc, k)
        out = [ellipse(SNACK_W / 2, SNACK_H / 2 + h * k / 2 - 4, w * k * 0.44, 14, INK, None, opacity=0.18),
               placed(items, w, h, SNACK_W / 2, SNACK_H / 2 - 4, k)]
        if extra_items:
            out += extra_items(doc, k)
        return out
    return d


def roll_polygon(k, cx, cy):
    """The house roll's outline at picture scale, for cutting a shine to it."""
    pts = sample_smooth(round_snacks.ROLL, 12)
    return Polygon([(cx + (x - 65) * k, cy + (y - 55) * k) for x, y in pts]).buffer(0)


def shining(name, colour, sparks):
    """An animated metal roll: a sheen sweeps across its dome (frames 0-3), frame 4 repeats 0."""
    frames = []
    for f in range(5):
        i = f % 4

        def extra_items(doc, k, i=i):
            cx, cy = SNACK_W / 2, SNACK_H / 2 - 4
            roll = roll_polygon(k, cx, cy).buffer(-5)
            x = cx - 170 + i * 95
            band = Polygon([(x, cy + 160), (x + 46, cy + 160), (x + 136, cy - 160), (x + 90, cy - 160)])
            # the sheen runs over the dome only, above the face
            shine = roll.intersection(band).intersection(box(0, 0, SNACK_W, cy - 19 * k))
            out = []
            if not shine.is_empty:
                out.append(path(geom_d(shine), "#ffffff", None, opacity=0.45))
            for j, (sx, sy, r) in enumerate(sparks):
                grow = (0.55, 1.0, 0.7, 0.35)[(i + j) % 4]
                out.append(sparkle(sx, sy, r * grow, colour))
            return out
        frames.append(snack_picture(name, extra_items))
    return frames


def net_picture(draw, w, h, oy=None, extra_items=None):
    k = min(310 / w, 232 / h)

    def d(doc):
        items = drawn(draw, doc, k)
        cy = NET_H / 2 - 4 if oy is None else oy
        out = [ellipse(NET_W / 2, cy + h * k / 2 - 2, w * k * 0.4, 12, INK, None, opacity=0.16),
               placed(items, w, h, NET_W / 2, cy, k)]
        if extra_items:
            out += extra_items(doc, k)
        return out
    return d


def oven_whole(doc):
    body = round_nets.oven_body(False)(doc)
    lid = round_nets.oven_lid(doc)
    return [group(body, "translate(0 80)"), lid]


def bag_frames():
    """The designer bag's nine frames: glint, zip opens, a coin hops out and back, rest."""
    # frame: zip open, coin height (None: no coin), glint position (None: no glint)
    plan = [(False, None, None), (False, None, 0), (True, None, 1), (True, 0.45, None), (True, 1.0, None),
            (True, 0.6, None), (True, None, 2), (False, None, 3), (False, None, None)]
    k_bag = min(310 / 300, 232 / 190)
    frames = []
    for open_, coin, glint in plan:
        def extra_items(doc, k, coin=coin, glint=glint):
            out = []
            if coin is not None:
                x0 = NET_W / 2 - 140 * k + 130 * k
                y = NET_H / 2 - 4 - 95 * k + 52 * k - coin * 46 + 4
                out.append(group([ui_coin(doc, x0, y, 30)], None))
            if glint is not None:
                gx, gy, r = [(80, 120, 16), (170, 90, 18), (250, 140, 14), (100, 190, 12)][glint]
                out.append(sparkle(gx, gy, r, "#ffffff"))
            return out
        frames.append(net_picture(round_nets.koetsjietas(open_), 300, 190, extra_items=extra_items))
    return frames


def ui_coin(doc, cx, cy, r):
    """ui's coin face as a raw SVG string inside round-kit items."""
    return outlined(ui.coin_els(doc, cx, cy, r), 5, 2)


NETS = [
    ("spr_shop_vangnet", round_nets.vangnet, 300, 190),
    ("spr_shop_plastictas", round_nets.plastictas, 300, 190),
    ("spr_shop_debaby", round_nets.baby(0), 300, 210),
    ("spr_shop_oven", oven_whole, 330, 300),
    ("spr_shop_goudenvangnet", round_nets.goudenvangnet, 300, 190),
    ("spr_shop_doos", round_nets.doos(True), 360, 200),
    ("spr_shop_fortnighttas", round_nets.fortnighttas(False), 300, 190),
    ("spr_shop_winkelmand", round_nets.winkelmand(True), 360, 200),
    ("spr_shop_pompoen", round_nets.pumkinbucket, 300, 200),
    ("spr_shop_kerstslee", round_nets.kerstslee, 380, 200),
    ("spr_shop_vriezer", round_nets.vriezer(False), 330, 200),
    ("spr_shop_airfryer", round_nets.airfryer, 330, 200),
]

SNACK_PICTURES = ["kerststol", "kaasbroodje", "saucijzenbroodje", "kaasstengel", "worstenbroodje", "croissant",
                  "kaneelbroodje", "gehaktbalbroodje", "pizzabroodje", "xxlkwamboletbroodje",
                  "bronzenkwamboletbroodje", "zilverenkwamboletbroodje"]

# The part of a 1080 x 2340 backdrop that shows in the picture frame (top of the window).
BG_VIEW_TOP = 150
FRAME_T = 22


def backdrop_picture(theme):
    win_w, win_h = BG_W - 2 * FRAME_T, BG_H - 2 * FRAME_T
    k = win_w / round_sky.W

    def d(doc):
        sky = round_sky.backdrop(theme)(doc)
        # the backdrop scaled into the window; what reaches past it falls outside the sprite or under the frame
        items = [group(sky, f"translate({FRAME_T} {n(FRAME_T - BG_VIEW_TOP * k)}) scale({k:.4f})")]
        doc.add(*flat_items(items))
        frame = box(0, 0, BG_W, BG_H).difference(box(FRAME_T, FRAME_T, BG_W - FRAME_T, BG_H - FRAME_T))
        gold = doc.lin([(0, "#ffe17a"), (50, "#f2b544"), (100, "#c8742a")], 0, 0, 100, 100)
        doc.add(render(E("path", d=geom_d(frame), fill=gold)))
        doc.add(render(E("rect", x=FRAME_T - 3, y=FRAME_T - 3, width=win_w + 6, height=win_h + 6, fill="none",
                         stroke=ui.OL, sw=5)))
        doc.add(render(E("rect", x=9, y=9, width=BG_W - 18, height=BG_H - 18, fill="none", stroke="#fff2b0", sw=3,
                         opacity=0.8)))
        doc.add(render(E("rect", x=3, y=3, width=BG_W - 6, height=BG_H - 6, fill="none", stroke=ui.OL, sw=ui.SW)))
        for x, y in ((11, 11), (BG_W - 11, 11), (11, BG_H - 11), (BG_W - 11, BG_H - 11)):
            doc.add(render(E("circle", cx=x, cy=y, r=6, fill="#fff2b0", stroke=ui.OL, sw=3)))
        # a little glass glint
        doc.add(render(E("path", d=f"M{FRAME_T + 14} {FRAME_T + 60}L{FRAME_T + 60} {FRAME_T + 14}", fill="none",
                         stroke="#ffffff", sw=10, opacity=0.35)))
    return d


# ---------------------------------------------------------------- particles

def p_flake(kind):
    def d(doc):
        if kind == 0:
            ui.snowflake(doc, 24, 24, 18)
        elif kind == 1:
            ui.snowflake(doc, 24, 24, 17, 30)
            doc.add(render(E("circle", cx=24, cy=24, r=5, fill="#ffffff", stroke=ui.OL, sw=3)))
        else:
            doc.add(render(E("circle", cx=24, cy=24, r=12, fill="#ffffff", stroke="#9ab8d4", sw=4)))
            doc.add(render(E("circle", cx=20, cy=20, r=4, fill="#ffffff")))
    return d


def p_star(doc):
    return [path(poly_d(star_pts(24, 25, 19, 8.5)), "#ffd23a", INK, 3.5), circle(19, 20, 2.5, "#ffffff", None)]


def p_bat(doc):
    return round_sky.bat(24, 26, 0.62, "#1a0a24") + [circle(20, 20, 1.8, "#ffb03a", None), circle(28, 20, 1.8, "#ffb03a", None)]


def p_ghost(doc):
    d = "M10 40 V22 Q10 6 24 6 Q38 6 38 22 V40 L33 36 L29 41 L24 36 L19 41 L15 36Z"
    return [path(d, "#fbf6ff", INK, 3.5), circle(19, 20, 2.8, INK, None), circle(29, 20, 2.8, INK, None),
            ellipse(24, 28, 3, 4, INK, None)]


def p_sweet(doc):
    items = drawn(round_snacks.candy_pumpkin_sweet, doc, 0.36, 3.5)
    return [group(items, "translate(24 24) rotate(-20) scale(0.36) translate(-60 -60)")]


def p_spark(doc):
    return [sparkle(24, 24, 16, "#ffa032", INK, 3)]


def p_gold(kind):
    def d(doc):
        if kind == 0:
            return [sparkle(24, 24, 20, "#fff3a0", "#c8841a", 3)]
        if kind == 1:
            return [path(poly_d(star_pts(24, 24, 20, 7, 8)), "#ffe066", "#c8841a", 3), circle(24, 24, 4, "#ffffff", None)]
        return [circle(24, 24, 8, "#ffe066", "#c8841a", 3), circle(22, 22, 2.5, "#ffffff", None)]
    return d


# ---------------------------------------------------------------- registry

def register_all():
    # the bars run past the screen's sides, so each frame is its own file
    sprite("spr_balk", 1080, 200, (0, 0), [balk, balk], bbox=[0, 0, 1080, 200], per_frame=True)
    sprite("spr_balk_schaduw", 1080, 150, (0, 0), [balk_schaduw, balk_schaduw], bbox=[0, 0, 1080, 150],
           per_frame=True)
    for name, text, fn in TABS:
        sprite(name, TAB_W, TAB_H, (0, 0), [tab(text, fn, False), tab(text, fn, True)], bbox=[0, 0, TAB_W, TAB_H])
    sprite("spr_balk_klein_shop", 960, 290, (0, 0), [balk_klein_shop])
    sprite("spr_munten", 200, 200, (0, 0), [munten])
    two_state("spr_gotormmunten", 620, 175, (0, 0), gotormmunten)
    two_state("spr_rmgo", 500, 180, (0, 0), rmgo)
    sprite("spr_kwamboletbroodjee", 320, 300, (160, 150), [kwamboletbroodjee])
    sprite("spr_vangnetshop", 340, 300, (170, 150), [vangnetshop])
    sprite("spr_geluid", 300, 300, (150, 150), [geluid])
    sprite("spr_vraagteken", 245, 325, (0, 0), [vraagteken(False), vraagteken(True)])
    sprite("spr_balk_shop_kerst", 960, 494, (0, 0), [balk_shop_kerst])
    sprite("spr_halloweenbalk", 960, 494, (0, 0), [halloweenbalk])
    sprite("spr_spin", 110, 170, (55, 30), [spin])
    sprite("spr_muntshop", 80, 80, (0, 0), [muntshop])
    sprite("spr_pompoencurrency", 80, 80, (0, 0), [pompoencurrency(r) for r in (-10, 0, 10, 0)])
    sprite("spr_shop_achtergrond", 1080, 600, (0, 0), [shop_achtergrond], bbox=[0, 0, 1080, 600])
    sprite("spr_blokje", 48, 48, (24, 24), [blokje(False), blokje(True)])
    sprite("spr_ballonshop", 240, 340, (120, 130), [ballonshop])
    sprite("spr_knop_koop", KOOP_W, KOOP_H, (0, 0), [knop_koop(i) for i in range(8)], bbox=[0, 0, KOOP_W, KOOP_H])
    two_state("spr_koop_echt", 386, 150, (0, 0), koop_echt(ui.ic_coin))
    two_state("spr_koop_echt_kerst", 386, 150, (0, 0), koop_echt(ui.ic_cane))
    two_state("spr_info", 110, 110, (0, 0), info)
    sprite("spr_play_sound", 170, 170, (0, 0), [play_sound(i) for i in range(4)], bbox=[0, 0, 170, 170])
    sprite("spr_uitleg_klein", 900, 820, (450, 0), [uitleg_klein])
    sprite("spr_uitleg_groot_shop", 950, 1100, (475, 0), [uitleg_groot_shop])
    for key in SNACK_PICTURES:
        sprite(f"spr_shop_{key}", SNACK_W, SNACK_H, (SNACK_W // 2, SNACK_H // 2),
               [snack_picture(f"spr_{key}")])
    sprite("spr_shop_goudenkwamboletbroodje", SNACK_W, SNACK_H, (SNACK_W // 2, SNACK_H // 2),
           shining("spr_goudenkwamboletbroodje", "#fff6c4", [(286, 40, 18), (40, 60, 13), (268, 210, 11)]))
    sprite("spr_shop_diamantenkwamboletbroodje", SNACK_W, SNACK_H, (SNACK_W // 2, SNACK_H // 2),
           shining("spr_diamantenkwamboletbroodje", "#ffffff", [(284, 36, 18), (34, 70, 12), (270, 214, 12)]))
    for name, draw, w, h in NETS:
        sprite(name, NET_W, NET_H, (NET_W // 2, NET_H // 2), [net_picture(draw, w, h)])
    # nine copies of the quilted bag are too heavy for one file
    sprite("spr_shop_koetsjietas", NET_W, NET_H, (NET_W // 2, NET_H // 2), bag_frames(), per_frame=True,
           bbox=[0, 0, NET_W, NET_H])
    sprite("spr_dag", BG_W, BG_H, (BG_W // 2, BG_H // 2), [backdrop_picture("dag")], bbox=[0, 0, BG_W, BG_H])
    for theme in round_sky.ORDER[1:]:
        sprite(f"spr_shop_{theme}", BG_W, BG_H, (BG_W // 2, BG_H // 2), [backdrop_picture(theme)],
               bbox=[0, 0, BG_W, BG_H])
    sprite("spr_particle_kerst", 48, 48, (24, 24), [p_flake(0), p_flake(1), p_flake(2), p_star])
    sprite("spr_particle_halloween", 48, 48, (24, 24), [p_bat, p_ghost, p_sweet, p_spark])
    sprite("spr_particle_goud", 48, 48, (24, 24), [p_gold(0), p_gold(1), p_gold(2)])


# ---------------------------------------------------------------- output

def check_table():
    """The table at the top of this file is what the code developers read: keep it true."""
    with open(__file__) as f:
        text = "\n".join(line_[2:] for line_ in f.read().splitlines() if line_.startswith("# "))
    for s in SPRITES:
        m = re.search(rf"^{re.escape(s['name'])}\s+(\d+)\s+(\d+x\d+)\s+\((\d+),(\d+)\)", text, re.M)
        if m:
            got = (int(m.group(1)), m.group(2), (int(m.group(3)), int(m.group(4))))
            want = (len(s["frames"]), f"{s['w']}x{s['h']}", tuple(s["origin"]))
            if got != want:
                print(f"warning: table row of {s['name']} says {got}, the sprite is {want}")
        elif not s["name"].startswith("spr_shop_"):
            print(f"warning: {s['name']} is missing from the table")


def main(argv):
    only = set(argv[2].split(",")) if len(argv) > 2 and argv[1] == "--only" else None
    os.makedirs(extra.ART, exist_ok=True)
    register_all()
    check_table()
    old = {}
    if only and os.path.exists(MANIFEST):
        with open(MANIFEST) as f:
            old = {e["name"]: e for e in json.load(f)["sprites"]}
    entries = [old[s["name"]] if only and s["name"] not in only and s["name"] in old else extra.build(s)
               for s in SPRITES]
    with open(MANIFEST, "w") as f:
        f.write('{"sprites": [\n')
        f.write(",\n".join("  " + json.dumps(e) for e in entries))
        f.write("\n]}\n")
    print(f"{len(entries)} sprites")


if __name__ == "__main__":
    main(sys.argv)
