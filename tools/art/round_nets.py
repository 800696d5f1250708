"""The thirteen nets of the round (and the oven's body).

A net's origin sits on its opening's rim line: snacks count as caught from 130 px left of
the origin to the kind's right reach, so every opening is drawn across that span. Frames
are what the game switches between (zips, flaps, lids, the baby's chewing).
"""

import math

from svgkit import (INK, SW, path, circle, ellipse, rect, line, group, smooth, poly_d, sparkle,
                    clip_segment, mix, n)

RED = "#d7263d"
GOLD = "#f2b544"
GOLD_DEEP = "#e08a2c"
WOOD = "#b8642a"


def lens(cx, cy, rx, ry, fill, stroke=INK, sw=SW):
    return ellipse(cx, cy, rx, ry, fill, stroke, sw)


def arc_d(x0, x1, y, ry, up=True):
    """Half of the ellipse spanning x0..x1 at height y: the upper (back) or lower (front) half."""
    rx = (x1 - x0) / 2
    return f"M{n(x0)} {n(y)} A{n(rx)} {n(ry)} 0 0 {1 if up else 0} {n(x1)} {n(y)}"


def thick_line(d, colour, width, ink=None):
    """An outlined stroke: the dark outline first, the colour on top."""
    return [path(d, "none", INK, ink if ink else width + 8), path(d, "none", colour, width)]


# --- the classic net and the golden net -------------------------------------------------------


def bag_point(u, v):
    """A point of the hanging mesh bag: u across (0..1), v down from the hoop (0..1)."""
    s = 2 * u - 1
    front = 50 + 19 * math.sqrt(max(0.0, 1 - s * s))
    width = 238 * (1 - 0.82 * v ** 1.35)
    x = 130 - 8 * v + s * width / 2
    y = front * (1 - v) + v * (176 - 20 * s * s)
    return (x, y)


def net_bag(fill, mesh, fill_opacity):
    vs = [i / 16 for i in range(17)]
    us = [i / 16 for i in range(17)]
    outline = [bag_point(0, v) for v in vs] + [bag_point(u, 1) for u in us[1:]] + \
              [bag_point(1, v) for v in reversed(vs[:-1])]
    bag = smooth(outline, closed=False, k=0.6) + "Z"
    items = [path(bag, fill, None, fill_opacity=fill_opacity)]
    # diamond mesh: lines of constant u + v*k and u - v*k
    k = 0.55
    for c in [i / 8 for i in range(-5, 14)]:
        for sgn in (1, -1):
            pts = []
            for j in range(33):
                v = j / 32
                u = c + sgn * v * k
                if 0 <= u <= 1:
                    pts.append(bag_point(u, v))
            if len(pts) > 1:
                items.append(path(smooth(pts, closed=False, k=0.6), "none", mesh, 3))
    items.append(path(bag, "none", INK, 5))
    return items


def classic_net(hoop, hoop_light, mesh, bag_fill, wood, wood_light, sparkles=False):
    def draw(doc):
        back = arc_d(10, 250, 50, 19, up=True)
        front = arc_d(10, 250, 50, 19, up=False)
        items = thick_line(back, mix(hoop, INK, 0.25), 8, 14)
        items += net_bag(bag_fill, mesh, 0.35)
        # handle out to the right, with a ferrule where it meets the hoop
        items += thick_line("M252 52 L286 64", wood, 13)
        items += [path("M270 58 L282 62", "none", wood_light, 3.5)]
        items += thick_line("M246 50 L262 56", "#9aa3ad", 10)
        items += thick_line(front, hoop, 9, 15)
        items.append(path("M30 60 Q60 68 96 70", "none", hoop_light, 3.5))
        if sparkles:
            items += [sparkle(40, 22, 12, "#fff6c4"), sparkle(222, 20, 9, "#fff6c4"), sparkle(274, 104, 10, "#fff6c4"),
                      sparkle(26, 118, 7, "#fff6c4"), sparkle(150, 128, 8, "#fff6c4")]
        return items
    return draw


vangnet = classic_net(RED, "#ff8a8a", "#fff8e7", "#ffffff", WOOD, "#e09a5a")
goudenvangnet = classic_net("#f0b42a", "#fff3a0", "#ffd95a", "#ffe58a", "#d9961a", "#ffe08a", sparkles=True)


# --- plastic bag ------------------------------------------------------------------------------


def recycle_arrows(cx, cy, r, colour):
    items = []
    for i in range(3):
        a0 = math.radians(-90 + 120 * i + 16)
        a1 = math.radians(-90 + 120 * (i + 1) - 12)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        # the arrow runs along the triangle's side, its head at p1
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        L = math.hypot(dx, dy)
        ux, uy = dx / L, dy / L
        shaft_end = (p1[0] - ux * 9, p1[1] - uy * 9)
        items += thick_line(f"M{n(p0[0])} {n(p0[1])} L{n(shaft_end[0])} {n(shaft_end[1])}", colour, 9, 15)
        head = [(p1[0] + ux * 4, p1[1] + uy * 4),
                (shaft_end[0] - uy * 10, shaft_end[1] + ux * 10),
                (shaft_end[0] + uy * 10, shaft_end[1] - ux * 10)]
        items.append(path(poly_d(head), colour, INK, 3.5))
    return items


def plastictas(doc):
    bag = smooth([(12, 50), (130, 54), (248, 50), (252, 100), (244, 160), (238, 182), (130, 186), (22, 182),
                  (16, 160), (8, 100)], k=0.7)
    return [
        # handles above the rim, behind the bag
        thick_line("M24 52 Q26 12 58 14 Q84 16 88 52", "#f4f7f6", 12),
        thick_line("M172 52 Q176 16 202 14 Q234 12 236 52", "#f4f7f6", 12),
        path(bag, "#f4f7f6"),
        path("M20 150 Q70 172 130 172 Q190 172 240 150 L238 182 Q130 190 22 182Z", "#d5dfe3", None),
        path("M40 70 Q52 110 44 150", "none", "#c4d0d5", 3.5),
        path("M214 74 Q206 116 216 152", "none", "#c4d0d5", 3.5),
        path(bag, "none"),
        lens(130, 50, 119, 13, "#8fa1aa"),
        path("M20 52 Q130 66 240 52", "none", "#ffffff", 3.5),
        recycle_arrows(130, 120, 34, "#2e8b57"),
        ellipse(40, 96, 6, 18, "#ffffff", None, rot=8),
    ]


# --- the baby ---------------------------------------------------------------------------------

SKIN = "#ffd2b0"
SKIN_SHADE = "#f4b08e"
MOUTH = "#8a1f2e"
TONGUE = "#ff8aa0"


def baby(frame):
    def draw(doc):
        # chewing squashes the head a little each frame
        rx, ry = [(112, 94), (114, 91), (116, 90), (112, 93), (112, 95)][frame]
        cx, cy = 140, 206 - ry
        items = []
        for sx in (-1, 1):
            items.append(circle(cx + sx * (rx - 2), 118, 18, SKIN))
            items.append(circle(cx + sx * (rx - 2), 118, 9, "#f6a08a", None))
        puff = {1: (14, 14), 2: (20, 6), 3: (6, 20)}.get(frame)

        def cheek(sx, p):
            return cx + sx * (rx - 36), 146, 34 + p

        if puff:
            for sx, p in zip((-1, 1), puff):
                items.append(circle(*cheek(sx, p), SKIN))
        items.append(ellipse(cx, cy, rx, ry, SKIN))
        items.append(path(f"M{cx - rx + 16} {cy + 40} Q{cx} {cy + ry + 16} {cx + rx - 16} {cy + 40} "
                          f"Q{cx + rx - 30} {cy + ry - 6} {cx} {cy + ry - 2} Q{cx - rx + 30} {cy + ry - 6} {cx - rx + 16} {cy + 40}Z",
                          SKIN_SHADE, None))
        if puff:
            for sx, p in zip((-1, 1), puff):
                items.append(circle(*cheek(sx, p), SKIN, None))
        items.append(ellipse(cx, cy, rx, ry, "none"))
        if puff:
            # the outline of each puffed cheek where it bulges out of the face
            for sx, p in zip((-1, 1), puff):
                x, y, r = cheek(sx, p)
                a0, a1 = (100, 250) if sx < 0 else (-70, 80)
                pts = [(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)))
                       for a in range(a0, a1 + 1, 10)]
                items.append(path(smooth(pts, closed=False), "none", INK, SW))
        # a curl of hair on top
        items.append(path(f"M{cx - 6} {cy - ry + 4} Q{cx - 10} {cy - ry - 12} {cx + 6} {cy - ry - 12} "
                          f"Q{cx + 18} {cy - ry - 9} {cx + 10} {cy - ry}", "none", "#c47a3a", 6))
        items.append(ellipse(cx - 56, cy - ry + 30, 16, 7, "#fff0e0", None, rot=-30))
        # rosy cheeks
        for sx in (-1, 1):
            items.append(ellipse(cx + sx * 74, 146, 16, 9, "#ff8a7a", None, opacity=0.55))
        ey = 56
        if frame == 0:
            for sx in (-1, 1):
                items.append(ellipse(cx + sx * 48, ey, 11, 14, INK, None))
                items.append(circle(cx + sx * 48 + 3, ey - 5, 4, "#ffffff", None))
                items.append(circle(cx + sx * 48 - 3, ey + 5, 1.8, "#ffffff", None))
            items.append(ellipse(cx, 114, 62, 44, MOUTH))
            items.append(path(f"M{cx - 40} 140 Q{cx} 112 {cx + 40} 140 Q{cx} 158 {cx - 40} 140Z", TONGUE, None))
            items.append(ellipse(cx, 114, 62, 44, "none"))
            items.append(rect(cx - 8, 70, 16, 13, "#ffffff", INK, 3.5, rx=5))
        elif frame in (1, 2, 3):
            for sx in (-1, 1):
                x = cx + sx * 48
                items.append(path(f"M{x - 13} {ey + 4} Q{x} {ey - 12} {x + 13} {ey + 4}", "none", INK, SW))
            mx = cx + {1: 0, 2: 10, 3: -10}[frame]
            if frame == 1:
                items.append(path(f"M{mx - 22} 130 Q{mx - 11} 122 {mx} 130 Q{mx + 11} 138 {mx + 22} 130", "none", INK, SW))
            elif frame == 2:
                items.append(path(f"M{mx - 18} 126 Q{mx} 142 {mx + 18} 126", "none", INK, SW))
            else:
                items.append(ellipse(mx, 130, 9, 7, MOUTH, INK, 5))
            items.append(circle(cx + 30, 120, 3, "#e89a78", None))
        else:
            # burp: eyes squeezed shut, round open mouth
            for sx in (-1, 1):
                x = cx + sx * 48
                items.append(path(f"M{x - sx * 14} {ey - 10} L{x + sx * 10} {ey} L{x - sx * 14} {ey + 10}", "none", INK, SW))
            items.append(ellipse(cx, 124, 26, 30, MOUTH))
            items.append(path(f"M{cx - 16} 142 Q{cx} 130 {cx + 16} 142 Q{cx} 152 {cx - 16} 142Z", TONGUE, None))
            items.append(ellipse(cx, 124, 26, 30, "none"))
        return items
    return draw


# --- the oven: lid (the net) and body -----------------------------------------------------------

ENAMEL = "#c8412f"
ENAMEL_DARK = "#9c2a1e"
OVEN_CREAM = "#f6e4bf"


def oven_lid(doc):
    glow = doc.linear([(0, "#3a120a"), (60, "#b8400f"), (100, "#ffb13a")])
    return [
        # back panel with a thermometer and two knobs
        path("M24 72 L24 30 Q24 8 50 8 L280 8 Q306 8 306 30 L306 72Z", OVEN_CREAM),
        path("M30 60 L300 60 L300 72 L30 72Z", "#e6cc9a", None),
        path("M24 72 L24 30 Q24 8 50 8 L280 8 Q306 8 306 30 L306 72Z", "none"),
        circle(165, 36, 20, "#ffffff"),
        path("M165 36 L176 26", "none", RED, 4.5),
        circle(165, 36, 3.5, INK, None),
        circle(70, 38, 12, GOLD), circle(260, 38, 12, GOLD),
        path("M70 30 L70 38", "none", INK, 4), path("M260 30 L260 38", "none", INK, 4),
        ellipse(48, 18, 12, 4, "#fffaf0", None),
        # the top with its open slot
        path("M6 74 L324 74 L324 100 Q324 106 318 106 L12 106 Q6 106 6 100Z", ENAMEL),
        path("M8 96 L322 96 L322 100 Q322 104 316 104 L14 104 Q8 104 8 100Z", ENAMEL_DARK, None),
        path("M6 74 L324 74 L324 100 Q324 106 318 106 L12 106 Q6 106 6 100Z", "none"),
        rect(15, 72, 290, 18, glow, INK, 5, rx=9),
        path("M40 97 L290 97", "none", GOLD, 3.5),
    ]


def oven_body(open_):
    def draw(doc):
        items = [
            rect(40, 196, 26, 20, INK, None, rx=5), rect(264, 196, 26, 20, INK, None, rx=5),
            path("M10 4 L320 4 L320 186 Q320 202 304 202 L26 202 Q10 202 10 186Z", ENAMEL),
            path("M12 176 L318 176 L318 186 Q318 200 304 200 L26 200 Q12 200 12 186Z", ENAMEL_DARK, None),
            path("M10 4 L320 4 L320 186 Q320 202 304 202 L26 202 Q10 202 10 186Z", "none"),
            path("M22 12 Q24 90 22 164", "none", "#e46a55", 4),
        ]
        if not open_:
            glow = doc.radial([(0, "#fff3b0"), (45, "#ffb13a"), (100, "#c2410c")])
            items += [
                rect(44, 36, 242, 136, OVEN_CREAM, rx=16),
                rect(72, 66, 186, 88, glow, INK, 5, rx=12),
                path("M84 120 L246 120", "none", "#8a3010", 3.5),
                path("M86 78 Q110 72 128 78", "none", "#fff8e7", 4, opacity=0.8),
                thick_line("M90 50 L240 50", GOLD, 8),
            ]
        else:
            cavity = doc.radial([(0, "#ffe27a"), (40, "#ff9a2a"), (100, "#7a1e0c")], cy="40%")
            items += [
                rect(44, 36, 242, 136, cavity, INK, SW, rx=14),
                path("M60 130 L270 130", "none", "#5a1a08", 4),
                path("M66 64 Q90 58 110 64", "none", "#fff8e7", 4, opacity=0.8),
                [path(f"M{x} 96 Q{x + 8} 86 {x} 76", "none", "#fff3b0", 3.5, opacity=0.8) for x in (120, 165, 210)],
                # the door folded down in front
                path("M34 170 L296 170 L310 210 L20 210Z", OVEN_CREAM),
                path("M72 182 L258 182 L262 198 L68 198Z", "#ffb13a", INK, 4),
                thick_line("M96 204 L234 204", GOLD, 6, 12),
            ]
        return items
    return draw


# --- designer handbag ---------------------------------------------------------------------------

PINK = "#f27ab3"
PINK_DEEP = "#c94d8c"


def quilted(poly, spacing, colour, width):
    items = []
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    span = (x1 - x0) + (y1 - y0)
    c = -span
    while c < span * 2:
        for sgn in (1, -1):
            p = (x0 + c, y0) if sgn > 0 else (x0 + c, y1)
            q = (x0 + c + (y1 - y0) * 1.0, y1) if sgn > 0 else (x0 + c + (y1 - y0) * 1.0, y0)
            seg = clip_segment(p, q, poly)
            if seg:
                items.append(line([seg[0], seg[1]], colour, width))
        c += spacing
    return items


def chain(d_pts, colour):
    """Gold chain links along a curve."""
    items = []
    for i in range(len(d_pts) - 1):
        (x0, y0), (x1, y1) = d_pts[i], d_pts[i + 1]
        a = math.degrees(math.atan2(y1 - y0, x1 - x0))
        items.append(ellipse((x0 + x1) / 2, (y0 + y1) / 2, 7.5, 4, colour, INK, 3, rot=a))
    return items


def koetsjietas(open_):
    def draw(doc):
        outline = smooth([(22, 52), (130, 48), (238, 52), (246, 120), (254, 170), (130, 182), (6, 170), (14, 120)], k=0.5)
        body = [(22, 52), (238, 52), (254, 174), (6, 174)]
        strap = [(48 + 164 * t, 54 - 176 * t * (1 - t)) for t in [i / 14 for i in range(15)]]
        items = [
            chain(strap, GOLD),
            path(outline, PINK),
            quilted(body, 30, PINK_DEEP, 3),
            path("M10 156 Q130 170 250 156 L254 170 Q130 184 6 170Z", PINK_DEEP, None),
            path(outline, "none"),
            # the clasp
            rect(110, 96, 40, 30, GOLD, INK, 5, rx=8),
            circle(130, 111, 7, "#fff3a0", INK, 3.5),
            ellipse(42, 80, 7, 16, "#ffc2de", None, rot=12),
        ]
        if open_:
            items += [lens(130, 52, 110, 15, "#4a1a34"),
                      path("M26 50 Q130 70 234 50", "none", "#5a2a44", 3)]
            for i in range(17):
                x = 30 + i * 12.5
                items.append(line([(x, 52 - 12 * math.sin(math.pi * (x - 20) / 220) - 2),
                                   (x, 52 - 12 * math.sin(math.pi * (x - 20) / 220) + 4)], GOLD, 3))
            items += thick_line("M230 52 L242 78", GOLD, 6, 11)
        else:
            items += [line([(24, 52), (236, 52)], INK, 9),
                      [line([(x, 52), (x + 2, 52)], GOLD, 3) for x in range(28, 232, 6)],
                      rect(196, 46, 22, 12, GOLD, INK, 3.5, rx=4),
                      thick_line("M207 58 L207 76", GOLD, 6, 11)]
        return items
    return draw


# --- cardboard box ------------------------------------------------------------------------------

CARD = "#d7a163"
CARD_DARK = "#b07a40"
CARD_IN = "#7a5230"


def doos(open_):
    def draw(doc):
        fl, fr, br, bl = (10, 62), (322, 62), (338, 36), (26, 36)
        items = []
        # back flap
        if open_:
            items.append(path(poly_d([bl, br, (344, 6), (20, 6)]), CARD_DARK))
        else:
            items.append(path(poly_d([bl, br, (318, 6), (46, 6)]), CARD_DARK))
        # side face on the right, front face, the dark inside
        items += [path(poly_d([fr, br, (338, 170), (322, 194)]), CARD_DARK),
                  path(poly_d([fl, fr, (322, 194), (10, 194)]), CARD),
                  path("M12 178 L320 178 L320 192 L12 192Z", CARD_DARK, None),
                  path(poly_d([fl, fr, (322, 194), (10, 194)]), "none"),
                  path(poly_d([fl, fr, br, bl]), CARD_IN),
                  path(poly_d([(16, 60), (316, 60), (330, 40), (34, 40)]), "#5e3c20", None),
                  # print: two arrows "this way up" and a label
                  thick_line("M44 156 L44 116 M34 128 L44 116 L54 128", "#8a5a2a", 5, 5),
                  thick_line("M70 156 L70 116 M60 128 L70 116 L80 128", "#8a5a2a", 5, 5),
                  rect(210, 112, 84, 54, "#fff8e7", INK, 4, rx=4),
                  line([(222, 128), (282, 128)], "#a88a6a", 4), line([(222, 142), (270, 142)], "#a88a6a", 4),
                  line([(222, 154), (276, 154)], "#a88a6a", 4),
                  rect(146, 64, 40, 44, "#e8c48a", None, opacity=0.8)]
        if open_:
            # flaps thrown open: sides out, front folded down
            items += [path(poly_d([fl, bl, (12, 4), (8, 30)]), CARD),
                      path(poly_d([fr, br, (354, 8), (350, 36)]), CARD),
                      path(poly_d([fl, fr, (328, 98), (5, 98)]), CARD),
                      path("M8 88 L325 88 L328 98 L5 98Z", CARD_DARK, None),
                      path(poly_d([fl, fr, (328, 98), (5, 98)]), "none"),
                      rect(146, 64, 40, 32, "#e8c48a", None, opacity=0.8)]
        else:
            # flaps half closed: the sides tipped in over the corners of the opening
            items += [path(poly_d([fl, bl, (74, 4), (68, 30)]), CARD),
                      path(poly_d([fr, br, (286, 6), (268, 30)]), CARD),
                      line([fl, fr], INK, SW)]
        return items
    return draw


# --- sporty backpack with a water gun ----------------------------------------------------------

PACK = "#6a4bc4"
PACK_DARK = "#4b3296"
POCKET = "#2bb5a6"


def fortnighttas(open_):
    def draw(doc):
        items = [
            # shoulder straps behind, the grab loop on top
            thick_line("M34 70 Q4 110 26 176", "#2a2a38", 12),
            thick_line("M226 70 Q252 110 234 176", "#2a2a38", 12),
            thick_line("M104 48 Q104 14 130 14 Q156 14 156 48", "#2a2a38", 9),
            path("M20 100 Q20 44 76 44 L184 44 Q240 44 240 100 L240 160 Q240 184 214 184 L46 184 Q20 184 20 160Z", PACK),
            path("M22 150 Q130 168 238 150 L238 160 Q238 182 214 182 L46 182 Q22 182 22 160Z", PACK_DARK, None),
            path("M20 100 Q20 44 76 44 L184 44 Q240 44 240 100 L240 160 Q240 184 214 184 L46 184 Q20 184 20 160Z", "none"),
            rect(52, 100, 156, 74, POCKET, rx=22),
            path("M62 118 L198 118", "none", INK, 4),
            [line([(x, 118), (x + 2, 118)], "#e8f8f4", 2.5) for x in range(66, 194, 6)],
            rect(182, 112, 12, 16, "#ffd23a", INK, 3, rx=3),
            # a bolt badge on the pocket
            path("M112 128 L100 150 L112 150 L106 168 L124 142 L112 142 L118 128Z", "#ffd23a", INK, 3.5),
            ellipse(44, 84, 7, 18, "#9a80e8", None, rot=14),
        ]
        if open_:
            items += [lens(130, 52, 104, 16, "#221838")]
            for i in range(15):
                x = 36 + i * 13.4
                s = math.sin(math.pi * (x - 26) / 208)
                items.append(line([(x, 52 - 14 * s - 2), (x, 52 - 14 * s + 4)], "#ffd23a", 3))
            items += thick_line("M228 54 L244 80", "#ffd23a", 6, 11)
        else:
            items += [path("M40 54 Q130 62 220 54", "none", INK, 8),
                      [line([(x, 54 + 8 * math.sin(math.pi * (x - 40) / 180)), (x + 2, 54 + 8 * math.sin(math.pi * (x - 40) / 180))],
                            "#ffd23a", 3) for x in range(44, 216, 6)],
                      rect(62, 50, 20, 12, "#ffd23a", INK, 3.5, rx=4)]
        # the water gun strapped on the right side, nozzle up
        gun = [rect(-7, -58, 14, 48, "#ff8a1f", INK, 5, rx=5),
               rect(-5, -68, 10, 12, "#ffd23a", INK, 4, rx=3),
               rect(-17, -14, 34, 34, "#ff8a1f", INK, 5, rx=9),
               circle(15, -34, 13, "#6cd46a", INK, 5),
               ellipse(11, -38, 4, 3, "#c8f5b8", None),
               rect(-8, 16, 16, 34, "#ff8a1f", INK, 5, rx=6),
               ellipse(-5, -30, 3, 10, "#ffc070", None)]
        items.append(group(gun, "translate(262 104) rotate(8)"))
        items += [rect(234, 104, 56, 13, "#2a2a38", INK, 4, rx=5), rect(236, 150, 48, 12, "#2a2a38", INK, 4, rx=5)]
        return items
    return draw


# --- shopping basket ----------------------------------------------------------------------------

BASKET = "#e0283c"
BASKET_DARK = "#a3141f"


def winkelmand(up):
    def draw(doc):
        dy = -4 if up else 0
        items = []
        if up:
            items += thick_line("M44 46 Q40 6 168 10 Q296 6 292 46", "#2a2a34", 9)
            items += thick_line("M60 46 Q58 16 168 18 Q280 16 276 46", "#3a3a48", 9)
            items.append(rect(130, 6, 76, 16, "#3a3a48", INK, 4, rx=8))
        body = [(10, 52 + dy), (326, 52 + dy), (300, 188), (36, 188)]
        items += [path(smooth([(24, 38 + dy), (168, 32 + dy), (312, 38 + dy)], closed=False) + f" L326 {52 + dy} L10 {52 + dy}Z",
                       BASKET_DARK),
                  path(poly_d(body), BASKET),
                  path("M28 168 L308 168 L300 188 L36 188Z", BASKET_DARK, None),
                  path(poly_d(body), "none")]
        # slots in three rows, narrowing with the sides
        for r, y in enumerate((74, 108, 142)):
            t = (y - 52) / 136
            left, right = 10 + 26 * t + 18, 326 - 26 * t - 18
            count = 7
            w = (right - left) / count
            for i in range(count):
                items.append(rect(left + i * w + 4, y + dy * (1 - t), w - 8, 22, "#7a0e1c", None, rx=6))
        items += [rect(6, 42 + dy, 324, 18, BASKET, INK, SW, rx=8),
                  path(f"M20 {48 + dy} L150 {48 + dy}", "none", "#ff7a8a", 4)]
        if not up:
            # handles folded down over the ends
            items += thick_line("M26 60 Q20 120 62 124 Q96 124 92 60", "#3a3a48", 9)
            items += thick_line("M244 60 Q240 124 276 124 Q314 120 308 60", "#3a3a48", 9)
        return items
    return draw


# --- pumpkin bucket -----------------------------------------------------------------------------

PUMPKIN = "#ff8a1f"
PUMPKIN_DARK = "#d9661a"


def pumkinbucket(doc):
    body = smooth([(28, 56), (80, 46), (140, 44), (200, 46), (252, 56), (272, 110), (260, 168), (200, 192),
                   (140, 194), (80, 192), (20, 168), (8, 110)], k=0.9)
    return [
        thick_line("M26 62 Q24 10 140 10 Q256 10 254 62", "#3a2a44", 7),
        path(body, PUMPKIN),
        path("M14 150 Q60 186 140 188 Q220 186 266 150 Q258 182 200 192 L80 192 Q22 182 14 150Z", PUMPKIN_DARK, None),
        path("M84 56 Q60 120 84 190", "none", PUMPKIN_DARK, 4),
        path("M196 56 Q220 120 196 190", "none", PUMPKIN_DARK, 4),
        path("M40 64 Q18 120 38 178", "none", PUMPKIN_DARK, 4),
        path("M240 64 Q262 120 242 178", "none", PUMPKIN_DARK, 4),
        path(body, "none"),
        lens(140, 52, 118, 16, "#4a1e08"),
        path("M30 56 Q140 74 250 56", "none", "#ffb060", 3.5),
        # face
        path("M86 112 L104 84 L122 112Z", INK, INK, 4),
        path("M158 112 L176 84 L194 112Z", INK, INK, 4),
        path("M132 122 L140 110 L148 122Z", INK, INK, 3),
        path("M82 138 Q140 186 198 138 L184 146 L176 136 L164 152 L152 140 L140 156 L128 140 L116 152 L104 136 L96 146Z",
             INK, INK, 4),
        ellipse(46, 100, 8, 22, "#ffc070", None, rot=12),
    ]


# --- Christmas sleigh ---------------------------------------------------------------------------


def kerstslee(doc):
    body = "M12 50 L326 50 Q340 50 344 36 Q350 14 366 14 Q378 16 374 32 Q366 56 356 80 Q338 132 300 140 L40 140 Q16 138 12 110Z"
    return [
        # runners and struts
        thick_line("M70 140 L70 166 M270 140 L270 166", GOLD_DEEP, 8),
        thick_line("M14 176 L330 176 Q366 176 366 150 Q366 134 352 138", GOLD, 9),
        path(body, RED),
        path("M16 112 Q20 136 40 138 L300 138 Q328 132 346 100 Q300 120 40 120Z", "#a3141f", None),
        path(body, "none"),
        lens(168, 50, 158, 13, "#5a0e18"),
        path("M14 64 L318 64", "none", GOLD, 5),
        # gold swirls on the side
        path("M120 100 Q120 80 140 80 Q160 80 160 96 Q160 108 148 108 Q138 108 140 98", "none", GOLD, 5),
        path("M180 100 Q180 80 200 80 Q220 80 220 96 Q220 108 208 108 Q198 108 200 98", "none", GOLD, 5),
        # holly
        ellipse(60, 96, 14, 7, "#2e8b57", INK, 4, rot=-25), ellipse(84, 96, 14, 7, "#2e8b57", INK, 4, rot=25),
        circle(72, 92, 5, "#ff3a4a", INK, 3),
        ellipse(30, 78, 6, 14, "#ff6a7a", None, rot=10),
    ]


# --- chest freezer ------------------------------------------------------------------------------

FRIDGE = "#eef6fb"
FRIDGE_SHADE = "#c4d9e6"
ICE = "#bfe6fb"


def vriezer(open_):
    def draw(doc):
        items = []
        # the lid covers the opening over the catching span; the control top on the right stays put
        if open_:
            items += [path("M22 44 L262 44 L270 4 L14 4Z", "#d9ecf7"),
                      path("M34 38 L250 38 L256 12 L28 12Z", "#a8d4ee", INK, 4)]
        items += [rect(14, 50, 292, 140, FRIDGE, rx=14),
                  path("M16 168 L304 168 L304 176 Q304 190 290 190 L30 190 Q16 190 16 176Z", FRIDGE_SHADE, None),
                  rect(14, 50, 292, 140, "none", rx=14),
                  # vents, a dial and a frosty corner
                  [line([(240, y), (284, y)], "#9ab3c4", 4) for y in (150, 160, 170)],
                  circle(44, 150, 10, "#7ec8f0", INK, 4),
                  path("M20 60 Q40 70 34 96 Q24 80 20 90Z", ICE, None),
                  ellipse(286, 90, 6, 18, "#ffffff", None)]
        if open_:
            mist = doc.linear([(0, "#5a9ccc"), (100, "#b9e3f7")])
            items += [lens(142, 50, 124, 15, mist),
                      path("M50 46 Q70 30 90 44 Q110 28 130 44", "none", "#ffffff", 5, opacity=0.8),
                      path("M160 46 Q180 32 200 44 Q220 30 238 44", "none", "#ffffff", 5, opacity=0.8)]
        else:
            items += [rect(10, 34, 262, 24, "#f7fbfe", rx=10),
                      rect(112, 52, 60, 10, "#9ab3c4", INK, 4, rx=4),
                      path("M24 40 L258 40", "none", "#ffffff", 4)]
        items += [rect(266, 34, 44, 26, "#dfeaf1", rx=8),
                  circle(280, 47, 6, "#9ab3c4", INK, 3.5),
                  circle(298, 47, 4.5, "#6cd46a", INK, 3)]
        # a frosty edge on the rim with a few icicles of different lengths
        items.append(path("M18 56 Q90 64 160 62 Q230 64 302 56 L302 62 Q230 70 160 68 Q90 70 18 62Z", "#ffffff", INK, 3.5))
        for x, length in ((40, 16), (58, 9), (96, 22), (150, 12), (196, 18), (214, 8), (262, 20)):
            items.append(path(f"M{x - 7} 64 Q{x - 2} {64 + length} {x} {64 + length} Q{x + 2} {64 + length} {x + 7} 64Z",
                              "#e6f6ff", "#5aa9d6", 3))
        # a snowflake badge on the front
        for a in (0, 60, 120):
            r = math.radians(a)
            items.append(line([(160 - 18 * math.sin(r), 126 - 18 * math.cos(r)), (160 + 18 * math.sin(r), 126 + 18 * math.cos(r))],
                              "#4a9fd8", 5))
        items.append(circle(160, 126, 5, "#ffffff", "#4a9fd8", 3))
        items += [sparkle(290, 24 if open_ else 22, 9, "#ffffff")]
        return items
    return draw


# --- air fryer ----------------------------------------------------------------------------------

FRYER = "#3c3c46"
FRYER_LIGHT = "#5c5c6a"


def airfryer(doc):
    return [
        # the fryer behind: a rounded tower with a glowing display; the drawer slot is empty
        path("M186 190 L186 40 Q186 4 226 4 L286 4 Q324 4 324 40 L324 190Z", FRYER),
        path("M306 30 Q314 100 306 180", "none", FRYER_LIGHT, 4),
        rect(206, 16, 90, 30, "#1e1e26", INK, 4, rx=10),
        path("M218 31 L232 31 M244 31 L256 31 M268 31 L284 31", "none", "#ff9a3a", 5),
        # the basket pulled out: its rim at the catch line, a grip on its front
        path("M10 50 L300 50 L288 150 Q284 170 264 170 L46 170 Q26 170 22 150Z", FRYER),
        path("M22 136 L288 136 L288 150 Q284 170 264 170 L46 170 Q26 170 22 150Z", "#2a2a32", None),
        path("M10 50 L300 50 L288 150 Q284 170 264 170 L46 170 Q26 170 22 150Z", "none"),
        lens(155, 50, 145, 14, "#1a1a20"),
        [circle(x, 50 + dy, 2.2, "#6a6a78", None) for x in range(36, 280, 14) for dy in (-5, 1, 7)
         if (x - 155) ** 2 / 140 ** 2 + dy ** 2 / 10 ** 2 < 0.9],
        path("M30 64 Q38 104 40 140", "none", FRYER_LIGHT, 4),
        # grip
        rect(92, 84, 126, 40, "#2a2a32", INK, SW, rx=18),
        rect(104, 92, 102, 10, "#4a4a56", None, rx=5),
        rect(140, 104, 30, 12, "#ff9a3a", INK, 3.5, rx=5),
        rect(60, 176, 40, 14, INK, None, rx=4), rect(212, 176, 40, 14, INK, None, rx=4),
    ]


def grab(pad=18, w=None, h=None, extra_bottom=0):
    """A generous grab box: the visible net plus a margin, kept inside the frame."""
    def f(b):
        return [max(0, b[0] - pad), max(0, b[1] - pad), min(w, b[2] + pad), min(h, b[3] + pad) + extra_bottom]
    return f


def net_sprites():
    def s(name, w, h, origin, frames, **kw):
        return dict(name=name, w=w, h=h, origin=origin, frames=frames, grab=grab(w=w, h=h, **kw))
    return [
        s("spr_vangnet2", 300, 190, (140, 50), [vangnet]),
        s("spr_plasticTas2", 300, 190, (140, 50), [plastictas]),
        s("spr_debaby2", 300, 210, (140, 50), [baby(i) for i in range(5)]),
        # the lid is what the finger grabs, so its box reaches down over the body
        s("spr_oven_bovenkant", 330, 110, (145, 80), [oven_lid], extra_bottom=190),
        # the body is only drawn behind the lid, so its box is just what shows
        dict(name="spr_oven2", w=330, h=220, origin=(145, 0), frames=[oven_body(False), oven_body(True)]),
        s("spr_koetsjietas2", 300, 190, (140, 50), [koetsjietas(False), koetsjietas(True)]),
        s("spr_goudenvangnet2", 300, 190, (140, 50), [goudenvangnet]),
        s("spr_doos2", 360, 200, (140, 50), [doos(False), doos(True)]),
        s("spr_fortnighttas2", 300, 190, (140, 50), [fortnighttas(False), fortnighttas(True)]),
        s("spr_winkelmand2", 360, 200, (140, 50), [winkelmand(False), winkelmand(True)]),
        s("spr_pumkinbucket", 300, 200, (140, 50), [pumkinbucket]),
        s("spr_kerstslee2", 380, 200, (140, 50), [kerstslee]),
        s("spr_vriezer2", 330, 200, (150, 50), [vriezer(True), vriezer(False)]),
        s("spr_airfryer2", 330, 200, (140, 50), [airfryer]),
    ]
