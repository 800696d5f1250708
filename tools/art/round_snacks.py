"""The falling snacks of the round: the good ones, their mouldy twins, candies and ash.

Every drawing works in its own frame's pixels with the snack's centre at the frame's
centre. Mouldy twins reuse the same drawing under the `mouldy` colour filter, a little
smaller, with mould spots and stink lines added, so each stays recognisable.
"""

import math

from svgkit import (INK, HILITE, CREAM, path, circle, ellipse, rect, line, group, smooth, poly_d,
                    sample_smooth, ellipse_pts, blob, star_pts, sparkle, clip_convex, outlined_line,
                    tinted, stroke_scale, mouldy, ramp, darken, n)

# Bakery colours shared by the snacks.
CRUST = "#d98a3a"
CRUST_DARK = "#b8642a"
CRUMB = "#fbe3b0"
CHEESE = "#ffcc3d"
CHEESE_BAKED = "#e99a28"
MEAT = "#b9583f"
BLUSH = "#f2785c"


def face(cx, cy, s=1.0, mood="happy"):
    """The house roll's cute face: two eyes with glints, a smile, rosy cheeks."""
    ex = 18 * s
    out = [ellipse(cx - 30 * s, cy + 12 * s, 9 * s, 5.5 * s, BLUSH, None, opacity=0.65),
           ellipse(cx + 30 * s, cy + 12 * s, 9 * s, 5.5 * s, BLUSH, None, opacity=0.65)]
    if mood == "happy":
        for sx in (-1, 1):
            out.append(ellipse(cx + sx * ex, cy - 4 * s, 6 * s, 8 * s, INK, None))
            out.append(circle(cx + sx * ex + 2 * s, cy - 7 * s, 2.4 * s, "#ffffff", None))
        out.append(path(f"M{n(cx - 11 * s)} {n(cy + 9 * s)} Q{n(cx)} {n(cy + 21 * s)} {n(cx + 11 * s)} {n(cy + 9 * s)}",
                        "none", INK, 4.5 * s))
    else:
        # sick: droopy half-shut eyes and a wobbly frown
        for sx in (-1, 1):
            x = cx + sx * ex
            out.append(path(f"M{n(x - 7 * s)} {n(cy - 5 * s)} Q{n(x)} {n(cy + 4 * s)} {n(x + 7 * s)} {n(cy - 5 * s)}Z",
                            INK, INK, 2.5 * s))
        out.append(path(f"M{n(cx - 12 * s)} {n(cy + 17 * s)} Q{n(cx - 6 * s)} {n(cy + 9 * s)} {n(cx)} {n(cy + 14 * s)} "
                        f"Q{n(cx + 6 * s)} {n(cy + 19 * s)} {n(cx + 12 * s)} {n(cy + 11 * s)}",
                        "none", INK, 4.5 * s))
    return out


# --- the house roll and its metal versions -------------------------------------------------

ROLL = [(10, 78), (14, 48), (34, 22), (65, 12), (96, 22), (116, 48), (120, 78), (108, 97), (65, 102), (22, 97)]


def roll_shapes(mood="happy", fill=CRUST, shade=CRUST_DARK, shine="#ffd68a", cut=CRUMB):
    body = smooth(ROLL)
    return [
        path(body, fill),
        path(smooth([(14, 74), (40, 84), (65, 87), (90, 84), (116, 74), (112, 92), (65, 99), (18, 92)]), shade, None),
        path(body, "none"),
        ellipse(34, 40, 14, 6.5, shine, None, rot=-50),
        circle(94, 30, 3.2, shine, None),
        # the score line on top: a short cut showing the crumb
        path("M46 27 Q64 13 86 23 Q66 25 46 27Z", cut, INK, 4),
        face(65, 56, 1.0, mood),
    ]


def kwamboletbroodje(doc, mood="happy"):
    return roll_shapes(mood)


METALS = {
    "bronze": ["#3a1608", "#7a3416", "#b35a2a", "#e48e5c", "#ffd6b4"],
    "silver": ["#2f3742", "#66727f", "#a3afbc", "#dde4ec", "#ffffff"],
    "gold": ["#6b4206", "#b87a10", "#f0b42a", "#ffd95a", "#fff6c4"],
}


def metal_roll(kind):
    def draw(doc):
        with tinted(ramp(METALS[kind])):
            items = roll_shapes()
        if kind == "gold":
            items += [sparkle(113, 16, 11, "#fff6c4"), sparkle(16, 26, 7, "#fff6c4"), sparkle(108, 90, 6, "#fff6c4")]
        else:
            items += [sparkle(112, 18, 8, "#ffffff" if kind == "silver" else "#ffe0c8")]
        return items
    return draw


def diamantenkwamboletbroodje(doc):
    # the roll cut as a gem: straight facets inside a faceted outline
    outline = [(8, 78), (14, 46), (34, 20), (65, 9), (96, 20), (116, 46), (122, 78), (108, 98), (65, 103), (22, 98)]
    hub = (56, 46)
    tones = ["#bfefff", "#8fdcfb", "#e6fbff", "#6ec6ef", "#a8e6fd", "#d2f6ff", "#7fd0f4", "#b4ecff", "#9ad9f6", "#c8f3ff"]
    items = [path(poly_d(outline), "#9fe3fb")]
    for i in range(len(outline)):
        a, b = outline[i], outline[(i + 1) % len(outline)]
        items.append(path(poly_d([hub, a, b]), tones[i % len(tones)], "#5aa9d6", 2.5))
    inner = [(40, 38), (56, 26), (76, 30), (84, 50), (66, 62), (44, 56)]
    items.append(path(poly_d(inner), "#e9fcff", "#5aa9d6", 2.5, opacity=0.9))
    items.append(path(poly_d(outline), "none"))
    items.append(path("M24 44 L34 28 L44 24", "none", "#ffffff", 5))
    items += face(65, 60, 1.0)
    items += [sparkle(112, 14, 11, "#ffffff"), sparkle(18, 92, 6, "#ffffff")]
    return items


def xxlkwamboletbroodje(doc, mood="happy"):
    k = 1.54
    with stroke_scale(1.2 / k):
        inner = roll_shapes(mood)
    return [group(inner, f"translate({n(100 - 65 * k)} {n(85 - 55 * k)}) scale({k})")]


# --- pastries ---------------------------------------------------------------------------------


def kaasbroodje(doc):
    top = smooth([(12, 20), (40, 13), (70, 15), (100, 13), (128, 20), (132, 40), (130, 62), (70, 66), (10, 62), (8, 40)])
    items = [
        path(smooth([(14, 56), (70, 60), (126, 56), (132, 88), (70, 94), (8, 88)]), "#c9772c"),
        # flaky layers on the front
        line([(16, 72), (40, 75), (70, 76), (100, 75), (124, 72)], "#8f4f1e", 3),
        line([(18, 82), (44, 85), (70, 86), (96, 85), (122, 82)], "#8f4f1e", 3),
        path(top, "#eeae48"),
        ellipse(30, 24, 12, 4, "#ffdc8e", None, rot=-6),
        # melted cheese with two drips over the front
        path(smooth([(30, 30), (52, 21), (78, 23), (104, 24), (114, 38), (108, 54), (98, 60), (96, 74),
                     (90, 76), (86, 60), (64, 58), (56, 58), (54, 70), (47, 72), (43, 58), (28, 50)]), CHEESE),
        ellipse(62, 34, 12, 5, "#fff0a0", None, rot=-8),
        ellipse(92, 44, 7, 5, CHEESE_BAKED, None),
        ellipse(44, 44, 5, 3.5, CHEESE_BAKED, None),
        ellipse(78, 50, 4, 3, CHEESE_BAKED, None),
    ]
    return items


def saucijzenbroodje(doc):
    items = [
        # sausage meat showing at both ends
        ellipse(22, 47, 15, 20, MEAT),
        ellipse(138, 47, 15, 20, MEAT),
        circle(16, 42, 2.5, "#8a3a28", None), circle(22, 54, 2.2, "#8a3a28", None),
        circle(144, 42, 2.5, "#8a3a28", None), circle(138, 54, 2.2, "#8a3a28", None),
        # the puff-pastry log
        rect(24, 14, 112, 66, "#f2c062", rx=28),
        path("M30 62 Q80 74 130 62 L130 66 Q128 78 108 80 L52 80 Q32 78 30 66Z", "#d9953e", None),
        rect(24, 14, 112, 66, "none", rx=28),
        # layered ends of the pastry
        path("M36 20 Q24 47 36 74", "none", "#b8642a", 3),
        path("M124 20 Q136 47 124 74", "none", "#b8642a", 3),
        # diagonal cuts on top
        [path(f"M{x} 22 L{x + 12} 40", "none", CRUST_DARK, 5) for x in (50, 70, 90, 110)],
        ellipse(62, 22, 14, 4, "#fff0c0", None, rot=-4),
    ]
    return items


def kaasstengel(doc):
    items = []
    count = 9
    for i in range(count):
        x = 21 + i * 18.5
        fill = "#f0b24a" if i % 2 == 0 else "#e39a3a"
        items.append(ellipse(x, 35, 13, 26, fill, rot=28))
        items.append(ellipse(x - 4, 22, 3, 7, "#ffdf96", None, rot=28))
    # cheese bits baked on top
    for j, (x, y) in enumerate([(26, 24), (56, 30), (84, 20), (112, 28), (140, 20), (166, 26), (42, 44), (98, 42), (152, 42)]):
        items.append(path(smooth(blob(x, y, 6.5, 7, 0.3, seed=j)), "#ffb52e", INK, 3))
    return items


def worstenbroodje(doc):
    return [
        ellipse(16, 48, 11, 13, MEAT),
        ellipse(144, 48, 11, 13, MEAT),
        path(smooth([(22, 30), (50, 16), (80, 13), (110, 16), (138, 30), (146, 50), (136, 70), (110, 80),
                     (80, 82), (50, 80), (24, 70), (14, 50)]), "#cf7f33"),
        path(smooth([(24, 60), (52, 70), (80, 72), (108, 70), (136, 60), (132, 72), (108, 80), (80, 82),
                     (52, 80), (28, 72)]), "#a95f22", None),
        path(smooth([(22, 30), (50, 16), (80, 13), (110, 16), (138, 30), (146, 50), (136, 70), (110, 80),
                     (80, 82), (50, 80), (24, 70), (14, 50)]), "none"),
        # the seam where the dough wraps round the sausage
        path("M34 52 Q80 62 126 52", "none", "#8f4f1e", 3.5),
        path("M40 30 Q70 18 104 24 Q72 26 44 36Z", "#f5bd74", None),
        circle(114, 27, 3, "#f5bd74", None),
    ]


def croissant(doc):
    """Puffy segments along a crescent: thick in the middle, thin tips curling down."""
    lobe, light, fold = "#e0963c", "#f6c070", "#a9581f"
    cx, cy, r_out = 80, 96, 70

    def pt(phi, r):
        a = math.radians(phi)
        return (cx + 1.1 * r * math.sin(a), cy - r * math.cos(a))

    def thick(phi):
        return 16 + 34 * math.cos(math.radians(phi) * 1.1) ** 1.3

    def segment(a0, a1):
        m = (a0 + a1) / 2
        pts = [pt(a0, r_out - 2), pt(m, r_out + 5), pt(a1, r_out - 2),
               pt(a1, r_out - thick(a1) + 2), pt(m, r_out - thick(m) - 3), pt(a0, r_out - thick(a0) + 2)]
        return path(smooth(pts, k=0.9), lobe)

    def tip(a0, a1):
        m = (a0 + a1) / 2
        end = pt(a1 + 4 * (1 if a1 > 0 else -1), r_out - thick(a1) * 0.5 - 4)
        pts = [pt(a0, r_out - 2), pt(m, r_out + 3), end, pt(m, r_out - thick(m) - 2), pt(a0, r_out - thick(a0) + 2)]
        return path(smooth(pts, k=0.9), lobe)

    items = [tip(-48, -74), tip(48, 74), segment(-48, -17), segment(48, 17)]
    for sx in (-1, 1):
        a, b = pt(sx * 33, r_out - 2), pt(sx * 30, r_out - thick(sx * 32) + 6)
        items.append(path(f"M{n(a[0])} {n(a[1] + 6)} Q{n((a[0] + b[0]) / 2 + sx * 6)} {n((a[1] + b[1]) / 2)} {n(b[0])} {n(b[1])}",
                          "none", fold, 3))
        h = pt(sx * 36, r_out - 9)
        items.append(ellipse(h[0], h[1], 7, 3, light, None, rot=sx * 36))
    items.append(segment(-19, 19))
    items += [path("M62 40 Q80 33 98 40", "none", fold, 3.5),
              path("M60 60 Q80 53 100 60", "none", fold, 3.5),
              ellipse(70, 31, 10, 4, light, None, rot=-12)]
    return items


def kaneelbroodje(doc):
    cx, cy = 65, 60
    pts = []
    turns = 2.6
    for i in range(0, 80):
        t = i / 79
        a = t * turns * 2 * math.pi
        r = 4 + t * 40
        pts.append((cx + r * math.cos(a) * 1.06, cy + r * math.sin(a) * 0.92))
    swirl = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts)
    icing = [(24, 40), (44, 28), (40, 50), (66, 30), (62, 58), (92, 38), (86, 70), (106, 58)]
    return [
        ellipse(cx, cy + 2, 58, 52, "#d98d48"),
        path(smooth([(12, 70), (40, 96), (65, 106), (90, 96), (118, 70), (116, 86), (96, 104), (65, 112), (34, 104), (14, 86)]),
             "#b8692e", None),
        ellipse(cx, cy + 2, 58, 52, "none"),
        path(swirl, "none", "#8a4620", 7),
        path(swirl, "none", "#c47a3a", 2.5),
        outlined_line(icing, HILITE, 7, 13),
    ]


def gehaktbalbroodje(doc):
    return [
        # bottom bun
        path("M12 80 Q70 74 128 80 Q128 108 100 110 L40 110 Q12 108 12 80Z", "#e6a14c"),
        path("M16 96 Q70 104 124 96 Q120 108 100 110 L40 110 Q20 108 16 96Z", "#c47c30", None),
        path("M12 80 Q70 74 128 80 Q128 108 100 110 L40 110 Q12 108 12 80Z", "none"),
        # lettuce frill
        path(smooth([(14, 80), (24, 72), (34, 80), (46, 72), (58, 80), (70, 72), (82, 80), (94, 72),
                     (106, 80), (118, 72), (127, 80), (124, 86), (70, 84), (16, 86)]), "#6cc04a", INK, 4),
        # the meatball
        circle(66, 58, 32, "#8a4526"),
        path("M40 74 Q66 92 92 74 Q90 88 66 90 Q42 88 40 74Z", "#6a3018", None),
        circle(66, 58, 32, "none"),
        circle(54, 60, 2.6, "#5e2a14", None), circle(76, 68, 2.4, "#5e2a14", None), circle(80, 52, 2.2, "#5e2a14", None),
        ellipse(52, 46, 9, 5, "#b86a42", None, rot=-30),
        # top bun tilted on the ball
        group([path("M0 28 Q0 0 46 0 Q92 0 92 28 Q46 34 0 28Z", "#eaa54e"),
               ellipse(30, 10, 13, 4.5, "#ffd48a", None, rot=-8),
               ellipse(52, 18, 3, 1.6, CREAM, None), ellipse(66, 12, 3, 1.6, CREAM, None), ellipse(40, 22, 3, 1.6, CREAM, None)],
              "translate(40 8) rotate(12)"),
        # a dab of sauce running down
        path(smooth([(42, 44), (52, 38), (60, 42), (58, 52), (52, 60), (48, 54), (44, 52)]), "#d7263d", INK, 4),
    ]


def pizzabroodje(doc):
    sauce = smooth(blob(70, 48, 47, 14, 0.06, seed=5, squash=0.62))
    return [
        ellipse(70, 58, 62, 44, "#e2a04c"),
        path(smooth([(10, 62), (40, 88), (70, 96), (100, 88), (130, 62), (126, 80), (100, 98), (70, 103),
                     (40, 98), (14, 80)]), "#bf7530", None),
        ellipse(70, 58, 62, 44, "none"),
        path(sauce, "#d8432c", INK, 4.5),
        path(smooth(blob(48, 44, 14, 8, 0.25, seed=2, squash=0.7)), "#ffd54d", None),
        path(smooth(blob(92, 54, 15, 8, 0.25, seed=3, squash=0.65)), "#ffd54d", None),
        path(smooth(blob(74, 34, 11, 8, 0.25, seed=4, squash=0.7)), "#ffd54d", None),
        [group([circle(0, 0, 11, "#b0262a", INK, 4), circle(-3, -3, 2, "#7a1518", None), circle(4, 2, 2, "#7a1518", None),
                circle(-2, 5, 1.6, "#7a1518", None)], f"translate({x} {y})")
         for x, y in ((40, 56), (70, 48), (100, 40))],
        [ellipse(x, y, 3.5, 2, "#3f8f3a", None, rot=r) for x, y, r in ((56, 60, 20), (86, 62, -30), (84, 32, 40), (54, 36, -10), (108, 52, 60))],
        ellipse(34, 28, 10, 4, "#ffd89a", None, rot=-22),
    ]


def fantasiebroodje(doc):
    dome = [(14, 82), (18, 52), (38, 26), (70, 16), (102, 26), (122, 52), (126, 82), (112, 104), (70, 108), (28, 104)]
    clip = sample_smooth(dome, 10)
    colours = ["#ff5a7a", "#ffa43a", "#ffe14a", "#6cd46a", "#4ab8f0", "#a874e8"]
    items = [path(smooth(dome), colours[0])]
    w = 26
    # slanted rainbow bands, cut to the roll's outline
    for i in range(-3, 7):
        c = colours[i % len(colours)]
        x0 = -30 + i * w
        stripe = [(x0, 120), (x0 + w, 120), (x0 + w + 70, 0), (x0 + 70, 0)]
        part = clip_convex(stripe, clip)
        if len(part) > 2:
            items.append(path(poly_d(part), c, None))
    items += [
        path(smooth([(16, 78), (40, 90), (70, 94), (100, 90), (124, 78), (118, 98), (70, 106), (22, 98)]), "#3b2314", None,
             opacity=0.18),
        path(smooth(dome), "none"),
        ellipse(44, 36, 15, 6, "#ffffff", None, rot=-30, opacity=0.8),
        path(poly_d(star_pts(70, 60, 18, 8)), "#fff3a0", INK, 4),
        sparkle(118, 16, 11, "#fff6c4"), sparkle(20, 22, 8, "#ffffff"), sparkle(124, 100, 6, "#ffffff"),
        [rect(x, y, 8, 3, c, None, rx=1.5, transform=f"rotate({r} {x + 4} {y + 1.5})")
         for x, y, c, r in ((34, 64, "#ffffff", 30), (98, 58, "#ffffff", -40), (58, 88, "#ffffff", 10), (90, 86, "#ffffff", 60))],
    ]
    return items


def kerststol(doc):
    loaf = [(10, 70), (14, 40), (34, 22), (70, 16), (110, 18), (146, 24), (160, 44), (162, 72), (150, 90), (86, 94), (22, 90)]
    return [
        path(smooth(loaf), "#d49248"),
        path(smooth([(12, 70), (40, 80), (90, 84), (140, 80), (162, 70), (152, 88), (86, 94), (20, 88)]), "#b06a2a", None),
        path(smooth(loaf), "none"),
        # powdered sugar on top
        path(smooth([(14, 44), (32, 24), (70, 16), (110, 18), (146, 24), (158, 40), (150, 46), (140, 42), (128, 50),
                     (112, 44), (98, 52), (82, 44), (66, 52), (50, 44), (36, 52), (22, 48)]), "#fffaf0", INK, 5),
        # the fold along the top
        path("M30 34 Q80 26 140 32", "none", "#e8dcc6", 3.5),
        # cut end: crumb with candied fruit round the marzipan
        ellipse(146, 62, 14, 24, "#f7dfae", INK, 5),
        circle(146, 62, 7, "#ffe17a", INK, 3),
        circle(140, 46, 3, "#d7263d", None), circle(152, 78, 3, "#2e8b57", None), circle(140, 78, 2.6, "#5a2a18", None),
        circle(153, 48, 2.4, "#2e8b57", None),
        # fruit bits peeking from the side
        circle(40, 66, 3.2, "#d7263d", INK, 2.5), circle(76, 74, 3, "#2e8b57", INK, 2.5), circle(108, 66, 3.2, "#5a2a18", INK, 2.5),
        circle(58, 78, 2.8, "#d7263d", INK, 2.5),
    ]


# --- mouldy twins ------------------------------------------------------------------------------


def mould_spot(x, y, r, seed):
    """A fuzzy spot: pale fuzz round a blue-green patch with a dark core, and specks."""
    return [path(smooth(blob(x, y, r + 4, 14, 0.3, seed=seed)), "#e4ecc8", None),
            path(smooth(blob(x, y, r, 10, 0.28, seed=seed + 7)), "#4f8a66", None),
            circle(x - r * 0.2, y - r * 0.15, r * 0.38, "#2f5a44", None),
            circle(x + r + 5, y - r * 0.6, 1.8, "#4f8a66", None),
            circle(x - r - 4, y + r * 0.5, 1.5, "#4f8a66", None)]


def stink(x, y, h, flip=1):
    y = max(y, h + 6)  # keep the wisp inside the frame
    pts = [(x, y), (x + 6 * flip, y - h * 0.33), (x - 6 * flip, y - h * 0.66), (x + 2 * flip, y - h)]
    return outlined_line(pts, "#9bd14a", 4.5, 9)


def spoiled(draw, w, h, spots, stinks, scale=0.86, mood_arg=False):
    def d(doc):
        with tinted(mouldy):
            inner = draw(doc, "sick") if mood_arg else draw(doc)
            inner = list(inner) + [mould_spot(x, y, r, i * 3 + 1) for i, (x, y, r) in enumerate(spots)]
        cx, cy = w / 2, h / 2
        body = group(inner, f"translate({n(cx - cx * scale)} {n(cy + 4 - cy * scale)}) scale({scale})")
        return [body] + [stink(x, y, sh, fl) for x, y, sh, fl in stinks]
    return d


# --- candies, ash -------------------------------------------------------------------------------


def wrapper_ends(cx, cy, reach, spread, fill, rot=0):
    out = []
    for sx in (-1, 1):
        x0 = cx + sx * reach * 0.45
        x1 = cx + sx * reach
        pts = [(x0, cy - 6), (x1, cy - spread), (x1 - sx * 5, cy), (x1, cy + spread), (x0, cy + 6)]
        out.append(path(poly_d(pts), fill))
        out.append(line([(x1 - sx * 9, cy - spread * 0.55), (x0 + sx * 4, cy)], darken(fill, 0.3), 2.5))
        out.append(line([(x1 - sx * 9, cy + spread * 0.55), (x0 + sx * 4, cy)], darken(fill, 0.3), 2.5))
    return [group(out, f"rotate({rot} {cx} {cy})")] if rot else out


def candy_wrapped(fill, stripe, ends):
    def d(doc):
        return [wrapper_ends(60, 60, 48, 21, ends, -20),
                group([ellipse(60, 60, 30, 26, fill),
                       [path(poly_d(clip_convex(band, ellipse_pts(60, 60, 29, 25, 32))), stripe, None)
                        for band in ([(x, 30), (x + 7, 30), (x + 15, 90), (x + 8, 90)] for x in (38, 56, 74))],
                       ellipse(60, 60, 30, 26, "none"),
                       ellipse(50, 47, 10, 5, HILITE, None, rot=-20, opacity=0.9)], "rotate(-20 60 60)")]
    return d


def candy_twist(doc):
    capsule = ellipse_pts(46, 60, 17, 17, 16, math.pi / 2)[:9] + ellipse_pts(74, 60, 17, 17, 16, -math.pi / 2)[:9]
    return [wrapper_ends(60, 60, 48, 19, "#4ab8f0", 25),
            group([rect(28, 42, 64, 36, "#1f6fb8", rx=18),
                   [path(poly_d(clip_convex(band, capsule)), "#ffffff", None)
                    for band in ([(x, 40), (x + 6, 40), (x + 20, 80), (x + 14, 80)] for x in (34, 52, 70))],
                   rect(28, 42, 64, 36, "none", rx=18),
                   ellipse(46, 50, 10, 3.5, HILITE, None, opacity=0.9)], "rotate(25 60 60)")]


def candy_lolly(doc):
    pts = []
    for i in range(60):
        t = i / 59
        a = t * 2.4 * 2 * math.pi
        pts.append((60 + t * 26 * math.cos(a), 44 + t * 26 * math.sin(a)))
    return [rect(56, 60, 8, 54, "#fff1d0", rx=4),
            circle(60, 44, 32, "#ff5a7a"),
            path("M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts), "none", "#ffffff", 7),
            circle(60, 44, 32, "none"),
            ellipse(46, 30, 9, 5, HILITE, None, rot=-35, opacity=0.9)]


def candy_corn(doc):
    return [path(smooth([(60, 8), (80, 50), (100, 100), (60, 112), (20, 100), (40, 50)], k=0.6), "#ffd23a"),
            path(smooth([(60, 8), (74, 36), (86, 72), (60, 78), (34, 72), (46, 36)], k=0.6), "#ff8a1f", None),
            path(smooth([(60, 8), (67, 22), (73, 40), (60, 44), (47, 40), (53, 22)], k=0.6), "#fff8e7", None),
            path(smooth([(60, 8), (80, 50), (100, 100), (60, 112), (20, 100), (40, 50)], k=0.6), "none"),
            ellipse(48, 60, 4, 14, HILITE, None, rot=20, opacity=0.7)]


def candy_bar(doc):
    return [group([rect(22, 20, 76, 80, "#6b3518", rx=8),
                   [rect(30 + i * 22, 28, 16, 16, "#8a4a26", "#4a2210", 2.5, rx=3) for i in range(3)],
                   path("M18 52 L102 52 L102 104 L18 104Z", "#ff8a1f"),
                   path("M18 52 L30 44 L42 54 L56 44 L70 54 L84 44 L102 52", "#d9dde3", INK, 4),
                   rect(34, 66, 52, 22, "#5b1f7a", None, rx=10),
                   path(poly_d(star_pts(60, 77, 9, 4)), "#ffd23a", None),
                   rect(18, 52, 84, 52, "none", rx=3),
                   rect(22, 20, 76, 32, "none", rx=8)], "rotate(-15 60 60)")]


def candy_pumpkin_sweet(doc):
    return [wrapper_ends(60, 60, 52, 21, "#2b1a33", 10),
            group([circle(60, 60, 30, "#ff8a1f"),
                   path("M44 36 Q38 60 44 84", "none", "#d9661a", 3.5), path("M76 36 Q82 60 76 84", "none", "#d9661a", 3.5),
                   circle(60, 60, 30, "none"),
                   path("M47 56 L53 48 L58 56Z", INK, INK, 2), path("M62 56 L67 48 L73 56Z", INK, INK, 2),
                   path("M46 66 Q60 78 74 66 Q60 72 46 66Z", INK, INK, 3),
                   ellipse(48, 42, 8, 4, HILITE, None, rot=-30, opacity=0.9)], "rotate(10 60 60)")]


def candy_peppermint(doc):
    items = [wrapper_ends(60, 60, 54, 18, "#e6f6ff", 0), circle(60, 60, 30, "#ffffff")]
    for i in range(8):
        a0 = math.radians(i * 45)
        a1 = math.radians(i * 45 + 24)
        pts = [(60, 60)] + [(60 + 28 * math.cos(a0 + (a1 - a0) * t / 6),
                             60 + 28 * math.sin(a0 + (a1 - a0) * t / 6)) for t in range(7)]
        items.append(path(poly_d(pts), "#d7263d", None))
    items += [circle(60, 60, 30, "none"), ellipse(48, 46, 9, 4.5, HILITE, None, rot=-35, opacity=0.9)]
    return items


def candy_spoiled(doc):
    with tinted(mouldy):
        base = candy_wrapped("#8fbf4a", "#5d7a2a", "#a7b86a")(doc)
    return [group(base + [mould_spot(52, 52, 6, 3), mould_spot(70, 68, 5, 8)], "translate(6 12) scale(0.9)"),
            stink(36, 34, 30, 1), stink(84, 30, 26, -1)]


def candy_gold(doc):
    return [circle(60, 62, 40, "#f0b42a"),
            circle(60, 62, 31, "#ffd95a", "#b87a10", 4),
            circle(60, 62, 40, "none"),
            path(poly_d(star_pts(60, 63, 17, 7.5)), "#f0b42a", "#b87a10", 3.5),
            ellipse(42, 44, 11, 5, "#fff6c4", None, rot=-40),
            sparkle(98, 22, 11, "#fff6c4"), sparkle(22, 100, 7, "#fff6c4")]


def candy_star(doc):
    # the star is not convex, so its colour bands are nested stars
    return [path(poly_d(star_pts(60, 62, 48, 22)), "#a874e8"),
            path(poly_d(star_pts(60, 62, 36, 16.5)), "#4ab8f0", None),
            path(poly_d(star_pts(60, 62, 25, 11.5)), "#6cd46a", None),
            path(poly_d(star_pts(60, 62, 15, 7)), "#ffe14a", None),
            path(poly_d(star_pts(60, 62, 48, 22)), "none"),
            ellipse(46, 44, 7, 3.5, HILITE, None, rot=-30, opacity=0.9),
            sparkle(102, 18, 10, "#fff6c4"), sparkle(18, 24, 7, "#ffffff")]


CANDY_FRAMES = [
    candy_wrapped("#d7263d", "#ffffff", "#ff8a9a"),  # 0: the house roll's skin
    candy_twist,                                     # 1
    candy_lolly,                                     # 2
    candy_corn,                                      # 3
    candy_bar,                                       # 4
    candy_pumpkin_sweet,                             # 5: most snacks
    candy_peppermint,                                # 6
    candy_spoiled,                                   # 7: every spoiled snack
    candy_gold,                                      # 8: the gold roll
    candy_star,                                      # 9: the fantasy roll
]


def ash(doc):
    lump = smooth(blob(65, 70, 44, 12, 0.16, seed=11, squash=0.72))
    return [
        path("M58 34 Q48 26 58 18 Q68 11 60 6", "none", "#9a9490", 8, opacity=0.55),
        path("M76 36 Q86 28 78 18", "none", "#b5aea9", 6, opacity=0.5),
        path(lump, "#3a3431"),
        path(smooth([(26, 78), (50, 92), (80, 94), (106, 80), (100, 96), (65, 102), (30, 96)]), "#221e1c", None),
        path(lump, "none"),
        path(smooth([(34, 56), (52, 44), (74, 42), (94, 50), (84, 54), (60, 50), (42, 58)]), "#6a625e", None),
        line([(44, 70), (54, 76), (52, 86)], "#ff7a2a", 3.5),
        line([(82, 64), (74, 74), (84, 82)], "#ff9a3a", 3.5),
        line([(62, 58), (66, 68)], "#7a716c", 3),
        circle(20, 100, 4, "#3a3431", INK, 3), circle(108, 102, 3.5, "#3a3431", INK, 3), circle(98, 104, 2.5, "#3a3431", INK, 2.5),
    ]


# name, (w, h), drawing, spoiled twin name (or None), spots, stink lines, drawing takes a mood
SNACKS = [
    ("spr_kwamboletbroodje", (130, 110), kwamboletbroodje, "spr_beschimmeldekwamboletbroodje",
     [(30, 58, 7), (96, 36, 6), (88, 84, 5)], [(24, 26, 24, 1), (110, 22, 20, -1)], True),
    ("spr_kaasbroodje", (140, 100), kaasbroodje, "spr_beschimmeldekaasbroodje",
     [(24, 36, 6), (112, 70, 6), (70, 40, 5)], [(20, 22, 20, 1), (122, 20, 18, -1)], False),
    ("spr_saucijzenbroodje", (160, 90), saucijzenbroodje, "spr_beschimmeldsaucijzenbroodje",
     [(44, 50, 7), (104, 58, 6), (84, 30, 5)], [(30, 20, 18, 1), (132, 18, 16, -1)], False),
    ("spr_kaasstengel", (190, 70), kaasstengel, "spr_beschimmeldkaasstengel",
     [(50, 30, 6), (120, 40, 6)], [(18, 18, 16, 1), (176, 16, 14, -1)], False),
    ("spr_worstenbroodje", (160, 90), worstenbroodje, "spr_beschimmeldworstenbroodje",
     [(50, 40, 7), (112, 58, 6), (90, 28, 4)], [(28, 20, 18, 1), (134, 18, 16, -1)], False),
    ("spr_croissant", (160, 100), croissant, "spr_beschimmeldcroissant",
     [(80, 50, 7), (46, 60, 5), (116, 56, 5)], [(26, 30, 22, 1), (136, 28, 20, -1)], False),
    ("spr_kaneelbroodje", (130, 120), kaneelbroodje, "spr_beschimmeldkaneelbroodje",
     [(34, 74, 7), (96, 40, 6), (76, 92, 5)], [(18, 28, 22, 1), (114, 24, 20, -1)], False),
    ("spr_gehaktbalbroodje", (140, 120), gehaktbalbroodje, "spr_beschimmeldgehaktbalbroodje",
     [(70, 66, 7), (30, 96, 5), (96, 20, 5)], [(16, 34, 22, 1), (128, 50, 20, -1)], False),
    ("spr_pizzabroodje", (140, 110), pizzabroodje, "spr_beschimmeldpizzabroodje",
     [(58, 50, 7), (98, 66, 6), (26, 70, 5)], [(18, 28, 22, 1), (124, 24, 20, -1)], False),
    ("spr_fantasiebroodje", (140, 120), fantasiebroodje, "spr_beschimmeldfantasiebroodje",
     [(40, 70, 7), (98, 44, 6), (80, 92, 5)], [(24, 30, 22, 1), (118, 34, 20, -1)], False),
    ("spr_xxlkwamboletbroodje", (200, 170), xxlkwamboletbroodje, "spr_beschimmeldxxlkwamboletbroodje",
     [(46, 90, 10), (150, 56, 9), (136, 130, 8)], [(34, 40, 36, 1), (170, 34, 32, -1)], True),
    ("spr_bronzenkwamboletbroodje", (130, 110), metal_roll("bronze"), None, [], [], False),
    ("spr_zilverenkwamboletbroodje", (130, 110), metal_roll("silver"), None, [], [], False),
    ("spr_goudenkwamboletbroodje", (130, 110), metal_roll("gold"), None, [], [], False),
    ("spr_diamantenkwamboletbroodje", (130, 110), diamantenkwamboletbroodje, None, [], [], False),
    ("spr_kerststol", (170, 100), kerststol, "spr_beschimmeldkersstol",
     [(40, 64, 7), (100, 70, 6), (80, 34, 5)], [(22, 24, 20, 1), (150, 20, 18, -1)], False),
]


def snack_sprites():
    """(name, w, h, origin, frames as drawing functions) for every snack-like sprite."""
    out = []
    for name, (w, h), draw, twin, spots, stinks, mood in SNACKS:
        out.append((name, w, h, (w // 2, h // 2), [draw]))
        if twin:
            out.append((twin, w, h, (w // 2, h // 2), [spoiled(draw, w, h, spots, stinks, mood_arg=mood)]))
    out.append(("spr_snoepje", 120, 120, (60, 60), CANDY_FRAMES))
    out.append(("spr_as", 130, 110, (65, 55), [ash]))
    return out
