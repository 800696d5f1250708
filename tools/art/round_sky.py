"""The sky of the round: six backdrops, clouds, hot-air balloons and a bird.

Backdrops are 1080 x 2340 but a short screen (1920 high) shows only the top 1920 rows,
so the town, the windmill and the field start high enough (about y 1440) to show on
every screen; taller screens see more of the field. The middle stays plain sky so the
snacks read on it. Scenery is outlined in a darker shade of its own colour rather
than the snacks' dark brown, so it sits back behind the play.
"""

import math
import random

from svgkit import (INK, HILITE, path, circle, ellipse, rect, line, smooth, poly_d, star_pts, sparkle,
                    mix, darken, n)

W, H = 1080, 2340
HORIZON = 1668  # top of the field

THEMES = {
    "dag": dict(sky=[(0, "#4fb0ec"), (55, "#8fd0f6"), (100, "#d4f0fc")], far="#9dbdd6", windows="#7f9fba",
                mill="#8a6a5a", sails="#f4ead8", field="#7cc45a", field2="#62ad48", lit=False, haze=("#fff8e7", 0.3)),
    "zonsopkomst": dict(sky=[(0, "#5a6cc4"), (38, "#b483c8"), (68, "#f59fae"), (86, "#ffc47c"), (100, "#ffe0a0")],
                        far="#b583a6", windows="#9a6a8e", mill="#6e4a62", sails="#f7dcd2", field="#78ad5a",
                        field2="#5e9448", lit=False, haze=("#ffd8c8", 0.38)),
    "avond": dict(sky=[(0, "#2a2062"), (42, "#6a3c8e"), (74, "#d2617c"), (92, "#f89a5a"), (100, "#ffc27a")],
                  far="#4e3358", windows="#ffd36a", mill="#3a2440", sails="#c9a9b8", field="#4a7a4a",
                  field2="#3a6440", lit=True, haze=("#5a3a6a", 0.5)),
    "nacht": dict(sky=[(0, "#07112f"), (60, "#16306a"), (100, "#2f5290")], far="#1a2648", windows="#ffd86a",
                  mill="#121a36", sails="#7a8aae", field="#1f4038", field2="#18342e", lit=True),
    "kerst": dict(sky=[(0, "#1d3768"), (55, "#5a82bc"), (100, "#bcd5ee")], far="#7a93b8", windows="#ffe08a",
                  mill="#5a6a8a", sails="#e8eef6", field="#f4f8fc", field2="#dce8f4", lit=True),
    "halloween": dict(sky=[(0, "#190a2c"), (48, "#4a1b5e"), (84, "#b4482e"), (100, "#f08a2a")], far="#24122e",
                      windows="#ffa032", mill="#180c20", sails="#6a4a5a", field="#2e3a24", field2="#222c1a",
                      lit=True),
}
ORDER = ["dag", "zonsopkomst", "avond", "nacht", "kerst", "halloween"]


# --- the town ------------------------------------------------------------------------------------


def gable(kind, x, w, h, base):
    """Top outline of one canal house from its left wall to its right wall."""
    top = base - h
    if kind == "step":
        s = w / 7
        return [(x, top + 40), (x + s, top + 40), (x + s, top + 26), (x + 2 * s, top + 26), (x + 2 * s, top + 12),
                (x + 3 * s, top + 12), (x + 3 * s, top), (x + 4 * s, top), (x + 4 * s, top + 12), (x + 5 * s, top + 12),
                (x + 5 * s, top + 26), (x + 6 * s, top + 26), (x + 6 * s, top + 40), (x + w, top + 40)]
    if kind == "bell":
        return [(x, top + 46), (x + w * 0.12, top + 40), (x + w * 0.22, top + 22), (x + w * 0.3, top + 8),
                (x + w * 0.5, top), (x + w * 0.7, top + 8), (x + w * 0.78, top + 22), (x + w * 0.88, top + 40),
                (x + w, top + 46)]
    if kind == "neck":
        return [(x, top + 44), (x + w * 0.22, top + 44), (x + w * 0.28, top + 20), (x + w * 0.28, top + 6),
                (x + w * 0.5, top - 4), (x + w * 0.72, top + 6), (x + w * 0.72, top + 20), (x + w * 0.78, top + 44),
                (x + w, top + 44)]
    if kind == "church":
        c = x + w / 2
        return [(x, top + 130), (x + w * 0.2, top + 130), (x + w * 0.2, top + 70), (x + w * 0.32, top + 70),
                (x + w * 0.32, top + 40), (c, top - 90), (x + w * 0.68, top + 40), (x + w * 0.68, top + 70),
                (x + w * 0.8, top + 70), (x + w * 0.8, top + 130), (x + w, top + 130)]
    # a plain pointed gable
    return [(x, top + 48), (x + w / 2, top), (x + w, top + 48)]


def town(theme, seed=7):
    rnd = random.Random(seed)
    base = HORIZON + 20
    x = -30
    outline = [(-30, base)]
    houses = []
    kinds = ["step", "bell", "point", "neck", "step", "bell", "point"]
    while x < W + 30:
        if abs(x - 640) < 60 and not any(k == "church" for k, *_ in houses):
            kind, w, h = "church", 120, 250
        else:
            kind = rnd.choice(kinds)
            w = rnd.randint(56, 92)
            h = rnd.randint(150, 215)
        pts = gable(kind, x, w, h, base)
        outline += [(x, pts[0][1])] + pts + [(x + w, pts[-1][1])]
        houses.append((kind, x, w, h))
        x += w + (rnd.choice([0, 0, 0, 12]))
    outline.append((x, base))
    far = theme["far"]
    if theme.get("snow"):
        # snow caps: the town in white, then the town again a little lower in its colour
        d = poly_d(outline)
        low = poly_d([(x, y + 13) for x, y in outline])
        items = [path(d, "#ffffff", None), path(low, far, None), path(d, "none", darken(far, 0.35), 4)]
    else:
        items = [path(poly_d(outline), far, darken(far, 0.35), 4)]
    # windows: a few per house, lit in the dark themes
    wrnd = random.Random(seed + 1)
    for kind, hx, w, h in houses:
        top = base - h
        cols = 2 if w > 70 else 1
        for r in range(2):
            for c in range(cols):
                if theme["lit"] and wrnd.random() < 0.45:
                    continue
                wx = hx + (w / (cols + 1)) * (c + 1) - 7
                wy = top + 64 + r * 44
                if kind == "church":
                    wx, wy = hx + w / 2 - 8, top + 96 + r * 40
                    if r:
                        continue
                items.append(rect(wx, wy, 14, 22, theme["windows"], None, rx=5))
    return items


# --- windmill ------------------------------------------------------------------------------------


def windmill(theme, cx=170, base=HORIZON + 14, hub_y=HORIZON - 214, angle=18):
    body, sails = theme["mill"], theme["sails"]
    edge = darken(body, 0.45)
    items = [path(f"M{cx - 76} {base} L{cx - 42} {hub_y + 12} L{cx + 42} {hub_y + 12} L{cx + 76} {base}Z", body, edge, 5),
             path(f"M{cx - 52} {hub_y + 14} Q{cx} {hub_y - 50} {cx + 52} {hub_y + 14}Z", darken(body, 0.25), edge, 5),
             rect(cx - 70, hub_y + 108, 140, 12, darken(body, 0.3), edge, 4, rx=4),
             path(f"M{cx - 16} {base} L{cx - 16} {base - 52} Q{cx} {base - 70} {cx + 16} {base - 52} L{cx + 16} {base}Z",
                  darken(body, 0.4), edge, 4),
             rect(cx - 11, hub_y + 54, 22, 28, theme["windows"], edge, 3.5, rx=8)]
    if theme.get("snow"):
        items.append(path(f"M{cx - 50} {hub_y + 12} Q{cx} {hub_y - 46} {cx + 50} {hub_y + 12} Q{cx} {hub_y - 26} {cx - 50} {hub_y + 12}Z",
                          "#ffffff", None))
    for k in range(4):
        a = math.radians(angle + 90 * k)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        L, wid = 150, 34
        p0 = (cx + ux * 22, hub_y + uy * 22)
        p1 = (cx + ux * L, hub_y + uy * L)
        frame = [p0, p1, (p1[0] + vx * wid, p1[1] + vy * wid), (p0[0] + vx * wid, p0[1] + vy * wid)]
        items.append(path(poly_d(frame), sails, edge, 4, fill_opacity=0.9))
        for t in (0.35, 0.55, 0.75):
            q = (cx + ux * L * t, hub_y + uy * L * t)
            items.append(line([q, (q[0] + vx * wid, q[1] + vy * wid)], edge, 3))
        items.append(line([(cx, hub_y), p1], edge, 7))
    items.append(circle(cx, hub_y, 10, darken(body, 0.2), edge, 4))
    return items


# --- ground --------------------------------------------------------------------------------------


def field(theme, tulips=True, haze=("#ffffff", 0.0)):
    f1, f2 = theme["field"], theme["field2"]
    edge = darken(f1, 0.3)
    # The outline runs along the horizon only: the sides and bottom of the shape lie outside the
    # picture, so no dark line stands at its edge (a shaking camera shows the edge strip repeated).
    items = [path(f"M-20 {HORIZON + 12} L0 {HORIZON + 12} Q270 {HORIZON - 14} 540 {HORIZON + 4} "
                  f"Q810 {HORIZON + 20} 1080 {HORIZON - 6} L1100 {HORIZON - 6} L1100 {H + 20} L-20 {H + 20}Z",
                  f1, edge, 4)]
    if tulips:
        vp = (540, HORIZON - 90)
        top = HORIZON + 70
        colours = ["#e8344a", "#ffd23a", "#ff7aa8", "#ff8a2a", "#e8344a", "#ffd23a", "#b86adf"]
        for i in range(-4, 11):
            xb = -620 + i * 210
            k0 = (top - vp[1]) / (H - vp[1])

            def at(xbot, t):
                return (vp[0] + (xbot - vp[0]) * t, vp[1] + (H - vp[1]) * t)
            a, b = at(xb, k0), at(xb + 100, k0)
            c, d = at(xb + 100, 1), at(xb, 1)
            items.append(path(poly_d([a, b, c, d]), mix(colours[i % len(colours)], *haze), None))
        items.append(path(f"M0 {top} L1080 {top} L1080 {top + 10} L0 {top + 10}Z", f2, None))
    else:
        for i, y in enumerate((HORIZON + 90, HORIZON + 230, HORIZON + 420)):
            items.append(path(f"M0 {y} Q540 {y - 30} 1080 {y} L1080 {y + 60 + 30 * i} Q540 {y + 30 + 30 * i} 0 {y + 60 + 30 * i}Z",
                              f2, None))
    return items


# --- sky decorations ---------------------------------------------------------------------------


def halo_sun(cx, cy, r, core, glow):
    return [circle(cx, cy, r * 1.9, glow, None, opacity=0.16),
            circle(cx, cy, r * 1.45, glow, None, opacity=0.22),
            circle(cx, cy, r, core, darken(core, 0.2), 4)]


def crescent(cx, cy, r, colour):
    # outer arc round the left, inner arc back: a fat crescent
    return [circle(cx, cy, r * 1.8, colour, None, opacity=0.08),
            path(f"M{cx + r * 0.3} {cy - r * 0.95} A{r} {r} 0 1 0 {cx + r * 0.3} {cy + r * 0.95} "
                 f"A{r * 0.78} {r * 0.78} 0 1 1 {cx + r * 0.3} {cy - r * 0.95}Z", colour, darken(colour, 0.25), 4)]


def stars(seed, count, y_max, colour="#ffffff"):
    rnd = random.Random(seed)
    items = []
    for i in range(count):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(10, y_max)
        items.append(circle(x, y, rnd.choice([2, 2.5, 3, 3.5]), colour, None, opacity=round(rnd.uniform(0.45, 0.95), 2)))
    for i in range(9):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(40, y_max * 0.8)
        items.append(sparkle(x, y, rnd.uniform(9, 14), colour, None))
    return items


def snowflakes(seed, count):
    rnd = random.Random(seed)
    items = []
    for i in range(count):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(10, H - 40)
        items.append(circle(x, y, rnd.choice([3, 4, 5, 6]), "#ffffff", None, opacity=round(rnd.uniform(0.5, 0.9), 2)))
    for i in range(10):
        x, y = rnd.uniform(60, W - 60), rnd.uniform(60, 1500)
        r = rnd.uniform(10, 16)
        d = " ".join(f"M{n(x - r * math.cos(math.radians(a)))} {n(y - r * math.sin(math.radians(a)))} "
                     f"L{n(x + r * math.cos(math.radians(a)))} {n(y + r * math.sin(math.radians(a)))}" for a in (90, 30, 150))
        items.append(path(d, "none", "#ffffff", 3.5, opacity=0.85))
    return items


def bat(cx, cy, s, colour):
    d = (f"M{cx} {cy - 6 * s} Q{cx - 10 * s} {cy - 18 * s} {cx - 34 * s} {cy - 14 * s} Q{cx - 28 * s} {cy - 6 * s} "
         f"{cx - 30 * s} {cy + 2 * s} Q{cx - 22 * s} {cy - 2 * s} {cx - 16 * s} {cy + 4 * s} Q{cx - 10 * s} {cy} "
         f"{cx} {cy + 8 * s} Q{cx + 10 * s} {cy} {cx + 16 * s} {cy + 4 * s} Q{cx + 22 * s} {cy - 2 * s} {cx + 30 * s} "
         f"{cy + 2 * s} Q{cx + 28 * s} {cy - 6 * s} {cx + 34 * s} {cy - 14 * s} Q{cx + 10 * s} {cy - 18 * s} {cx} {cy - 6 * s}Z")
    return [path(d, colour, colour, 2),
            path(f"M{cx - 5 * s} {cy - 6 * s} L{cx - 7 * s} {cy - 14 * s} L{cx - 2 * s} {cy - 9 * s} L{cx + 2 * s} {cy - 9 * s} "
                 f"L{cx + 7 * s} {cy - 14 * s} L{cx + 5 * s} {cy - 6 * s}Z", colour, colour, 2)]


def pumpkin(cx, cy, r):
    return [ellipse(cx, cy, r * 1.25, r, "#ff8a1f", "#5a2a08", 4),
            path(f"M{cx} {cy - r} Q{cx - r * 0.5} {cy} {cx} {cy + r}", "none", "#c4561a", 3),
            path(f"M{cx - r * 0.6} {cy - r * 0.85} Q{cx - r * 1.1} {cy} {cx - r * 0.6} {cy + r * 0.85}", "none", "#c4561a", 3),
            path(f"M{cx + r * 0.6} {cy - r * 0.85} Q{cx + r * 1.1} {cy} {cx + r * 0.6} {cy + r * 0.85}", "none", "#c4561a", 3),
            rect(cx - 5, cy - r - 14, 10, 18, "#4a6a2a", "#2a3a18", 3, rx=3),
            path(f"M{cx - r * 0.6} {cy - r * 0.1} L{cx - r * 0.3} {cy - r * 0.45} L{cx - r * 0.1} {cy - r * 0.1}Z", "#ffe27a", None),
            path(f"M{cx + r * 0.6} {cy - r * 0.1} L{cx + r * 0.3} {cy - r * 0.45} L{cx + r * 0.1} {cy - r * 0.1}Z", "#ffe27a", None),
            path(f"M{cx - r * 0.6} {cy + r * 0.25} Q{cx} {cy + r * 0.8} {cx + r * 0.6} {cy + r * 0.25} Q{cx} {cy + r * 0.5} "
                 f"{cx - r * 0.6} {cy + r * 0.25}Z", "#ffe27a", None)]


def christmas_tree(cx, base):
    green, edge = "#2e8b57", "#16452a"
    items = [rect(cx - 16, base - 40, 32, 44, "#7a4a2a", "#3b2314", 4, rx=4)]
    for i, (w, top, bot) in enumerate(((150, base - 170, base - 30), (120, base - 270, base - 140), (86, base - 350, base - 240))):
        items.append(path(f"M{cx} {top} L{cx + w} {bot} Q{cx} {bot + 22} {cx - w} {bot}Z", green, edge, 5))
        items.append(path(f"M{cx - w * 0.8} {bot - 6} Q{cx} {bot + 10} {cx + w * 0.8} {bot - 6}", "none", "#ffffff", 8, opacity=0.9))
    for x, y, c in ((cx - 60, base - 60, "#d7263d"), (cx + 50, base - 80, "#ffd23a"), (cx - 20, base - 110, "#4ab8f0"),
                    (cx + 40, base - 180, "#d7263d"), (cx - 46, base - 200, "#ffd23a"), (cx + 10, base - 260, "#4ab8f0"),
                    (cx + 90, base - 50, "#4ab8f0"), (cx - 100, base - 44, "#ffd23a")):
        items.append(circle(x, y, 9, c, "#3b2314", 3))
    items.append(path(poly_d(star_pts(cx, base - 360, 30, 13)), "#ffd23a", "#8a5a10", 4))
    return items


# --- the six backdrops ----------------------------------------------------------------------------


def backdrop(name):
    theme = dict(THEMES[name])
    if name == "kerst":
        theme["snow"] = True

    def draw(doc):
        sky = doc.linear(theme["sky"])
        items = [rect(0, 0, W, H, sky, None)]
        if name == "dag":
            items += halo_sun(880, 250, 80, "#fff3b0", "#fffbe0")
        elif name == "zonsopkomst":
            items += halo_sun(720, HORIZON - 150, 150, "#ffe9a0", "#fff0c8")
        elif name == "avond":
            items += stars(3, 24, 560)
            items += halo_sun(820, HORIZON - 90, 120, "#ffb070", "#ffd0a0")
        elif name == "nacht":
            items += stars(5, 80, 1350)
            items += crescent(230, 330, 80, "#fff3c4")
        elif name == "kerst":
            items += snowflakes(9, 80)
        elif name == "halloween":
            items += halo_sun(780, 420, 120, "#ffd98a", "#ffb060")
            items += bat(640, 300, 1.6, "#1a0a24") + bat(930, 560, 1.2, "#1a0a24") + bat(260, 220, 1.0, "#1a0a24")
            items += bat(160, 700, 0.8, "#1a0a24")
        items += town(theme)
        items += windmill(theme)
        items += field(theme, tulips=name in ("dag", "zonsopkomst", "avond"),
                       haze=theme.get("haze", ("#ffffff", 0.0)))
        if name == "kerst":
            items += christmas_tree(900, HORIZON + 230)
        if name == "halloween":
            for x, y, r in ((980, HORIZON + 60, 26), (900, HORIZON + 76, 20), (330, HORIZON + 56, 22), (120, HORIZON + 420, 48),
                            (960, HORIZON + 560, 40)):
                items += pumpkin(x, y, r)
        return items
    return draw


# --- clouds, balloons, a bird -------------------------------------------------------------------

CLOUDS = [
    [(70, 100, 44), (120, 72, 52), (182, 66, 58), (238, 92, 44), (160, 108, 40), (270, 112, 28), (40, 118, 26)],
    [(80, 96, 40), (134, 70, 50), (196, 82, 46), (250, 104, 36), (120, 112, 34), (190, 116, 34), (46, 116, 24)],
    [(64, 108, 32), (110, 84, 44), (168, 62, 52), (226, 80, 46), (276, 110, 28), (168, 112, 38), (100, 120, 26), (230, 118, 30)],
]


def cloud(i):
    def draw(doc):
        blobs = CLOUDS[i]
        edge = "#8cb8d8"
        items = [circle(x, y, r, edge, edge, 10) for x, y, r in blobs]
        items += [circle(x, y, r, "#d4eaf8", None) for x, y, r in blobs]
        items += [circle(x, y - 7, r - 7, "#ffffff", None) for x, y, r in blobs]
        x, y, r = blobs[2]
        items.append(ellipse(x - r * 0.35, y - r * 0.45, r * 0.35, r * 0.16, "#ffffff", None))
        return items
    return draw


def envelope_pts(top=12, bottom=190, radius=84, skirt=24, steps=14):
    """Half-widths down a balloon: a round crown, then a taper to the skirt."""
    yc = top + radius
    out = []
    for j in range(steps + 1):
        a = math.pi / 2 * j / steps
        out.append((radius * math.sin(a), yc - radius * math.cos(a)))
    for j in range(1, steps + 1):
        u = j / steps
        out.append((skirt + (radius - skirt) * math.cos(math.pi / 2 * u) ** 1.25, yc + (bottom - yc) * u))
    return out


BALLOONS = [("#d7263d", "#fff1d0", None), ("#ffd23a", "#3d7fd6", None), ("#2e8b57", "#ffb13a", "#8a5ad6")]


def balloon(i):
    def draw(doc):
        c1, c2, c3 = BALLOONS[i]
        cx = 100
        prof = envelope_pts()
        gores = 6
        items = []
        # ropes and the basket first, the envelope over them
        for x0, x1 in ((cx - 24, cx - 18), (cx - 8, cx - 6), (cx + 8, cx + 6), (cx + 24, cx + 18)):
            items.append(line([(x0, 196), (x1, 232)], INK, 3))
        items += [path(f"M{cx - 22} 230 L{cx + 22} 230 L{cx + 18} 266 Q{cx + 17} 270 {cx + 13} 270 L{cx - 13} 270 "
                       f"Q{cx - 17} 270 {cx - 18} 266Z", "#c8803a"),
                  line([(cx - 20, 244), (cx + 20, 244)], "#8a4a1a", 3), line([(cx - 19, 256), (cx + 19, 256)], "#8a4a1a", 3),
                  rect(cx - 25, 226, 50, 9, "#8a4a1a", INK, 4, rx=4)]
        colours = [c1, c2] if c3 is None else [c1, c2, c1, c3]
        for g in range(gores):
            s0 = -1 + 2 * g / gores
            s1 = -1 + 2 * (g + 1) / gores
            left = [(cx + math.sin(s0 * math.pi / 2) * w, y) for w, y in prof]
            right = [(cx + math.sin(s1 * math.pi / 2) * w, y) for w, y in reversed(prof)]
            items.append(path(poly_d(left + right), colours[g % len(colours)], None))
        sil = [(cx - w, y) for w, y in prof] + [(cx + w, y) for w, y in reversed(prof)]
        items.append(path(smooth(sil, k=0.5), "none", INK, 5))
        for g in range(1, gores):
            s = -1 + 2 * g / gores
            items.append(path(poly_d([(cx + math.sin(s * math.pi / 2) * w, y) for w, y in prof], closed=False),
                              "none", darken(c1, 0.5), 2.5))
        items += [rect(cx - 28, 188, 56, 12, darken(c1, 0.25), INK, 4, rx=4),
                  ellipse(cx - 46, 62, 10, 26, HILITE, None, rot=20, opacity=0.6)]
        return items
    return draw


BIRD = "#c8743a"
BELLY = "#ffc27a"


def bird(wing):
    """A round little bird facing left; the wing up, level or down."""
    def draw(doc):
        items = [path("M84 44 L112 30 L108 46 L114 58 L84 54Z", darken(BIRD, 0.2)),
                 ellipse(64, 46, 34, 26, BIRD),
                 path("M40 54 Q60 72 86 58 Q70 64 50 60Z", BELLY, None),
                 ellipse(64, 46, 34, 26, "none"),
                 path("M32 40 L14 46 L32 52Z", "#ffb13a", INK, 4),
                 circle(44, 38, 4.5, INK, None), circle(45.5, 36.5, 1.5, "#ffffff", None)]
        if wing == "up":
            items.append(path("M58 38 Q60 8 84 4 Q82 26 76 40Z", darken(BIRD, 0.12)))
        elif wing == "mid":
            items.append(path("M56 40 Q76 28 104 30 Q90 46 74 50Z", darken(BIRD, 0.12)))
        else:
            items.append(path("M58 46 Q64 76 86 76 Q84 58 76 44Z", darken(BIRD, 0.12)))
        return items
    return draw


def sky_sprites():
    return [
        dict(name="spr_background1", w=W, h=H, origin=(0, 0), frames=[backdrop(t) for t in ORDER], file_per_frame=True),
        dict(name="spr_wolk", w=320, h=160, origin=(160, 80), frames=[cloud(i) for i in range(3)]),
        dict(name="spr_luchtballon", w=200, h=280, origin=(100, 140), frames=[balloon(i) for i in range(3)]),
        dict(name="spr_vogel", w=120, h=80, origin=(60, 40), frames=[bird(w) for w in ("up", "mid", "down", "mid")], fps=8),
    ]
