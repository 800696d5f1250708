"""Turn words into SVG path data, because the game's SVG renderer draws no <text>.

Uses the rounded display font CherryBomb (Debian package fonts-cherrybomb) through fontTools
(python3-fonttools); run with Debian's /usr/bin/python3.

    from text_to_path import text_path, text_run, glyph_path, glyph_contours, text_polygons
    d, (x0, y0, x1, y1) = text_path("START", size=120, x=300, y=150, anchor="middle")

- size is the em size in view pixels (capitals are 0.7 x size tall); x, y is the baseline
  point; anchor is "start", "middle" or "end"; spacing adds pixels between letters.
- text_run() lays a word out and returns the glyphs with their x positions, so a caller can
  place each letter on its own (on an arch, say) with glyph_path(name, matrix).
- glyph_contours() / text_polygons() return the same outlines flattened to point lists, for
  boolean work (snow caps along the tops of letters).
Path data is relative and rounded to whole pixels to keep the files small.
"""
from functools import lru_cache

from fontTools.misc.transform import Transform
from fontTools.pens.basePen import BasePen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"


@lru_cache(maxsize=None)
def _font():
    font = TTFont(FONT)
    kern = {}
    if "kern" in font:
        for table in font["kern"].kernTables:
            kern.update(getattr(table, "kernTable", {}))
    return font, font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm, kern


def text_run(text, size, spacing=0.0):
    """Lay the text out from x = 0: returns ([(glyph name, x), ...], total advance) in pixels."""
    font, glyphs, cmap, upm, kern = _font()
    scale = size / upm
    names = [cmap[ord(c)] for c in text]
    run, x = [], 0.0
    for i, name in enumerate(names):
        if i:
            x += kern.get((names[i - 1], name), 0) * scale + spacing
        run.append((name, x))
        x += glyphs[name].width * scale
    return run, x


def _matrix(size, x, y):
    # Font units have y up; the view has y down.
    s = size / _font()[3]
    return Transform(s, 0, 0, -s, x, y)


class _RelativePen(SVGPathPen):
    """SVGPathPen writing relative commands on whole pixels (about half the bytes)."""

    def __init__(self, glyphs):
        super().__init__(glyphs)
        self._out, self._at, self._start = [], (0, 0), (0, 0)

    def _emit(self, cmd, *points):
        base = self._at
        nums = []
        for p in points:
            q = (round(p[0]), round(p[1]))
            nums += [q[0] - base[0], q[1] - base[1]]
        self._at = (round(points[-1][0]), round(points[-1][1]))
        s = cmd
        for n in nums:
            t = str(n)
            if s[-1].isdigit() and t[0] != "-":
                s += " "
            s += t
        self._out.append(s)

    def _moveTo(self, p):
        if not self._out:
            self._at = (0, 0)  # the first move is absolute: glyphs concatenate freely
        self._emit("M" if not self._out else "m", p)
        self._start = self._at

    def _lineTo(self, p):
        self._emit("l", p)

    def _curveToOne(self, p1, p2, p3):
        self._emit("c", p1, p2, p3)

    def _qCurveToOne(self, p1, p2):
        self._emit("q", p1, p2)

    def _closePath(self):
        self._out.append("z")
        self._at = self._start

    def _endPath(self):
        self._closePath()

    def getCommands(self):
        return "".join(self._out)


def glyph_path(name, matrix):
    """SVG path data of one glyph drawn through a fontTools Transform (font units -> view).
    It starts with an absolute "M", so glyphs concatenate freely."""
    glyphs = _font()[1]
    pen = _RelativePen(glyphs)
    glyphs[name].draw(TransformPen(pen, matrix))
    return pen.getCommands()


def glyph_bounds(name, matrix):
    glyphs = _font()[1]
    pen = BoundsPen(glyphs)
    glyphs[name].draw(TransformPen(pen, matrix))
    return pen.bounds


def _placed(text, size, x, y, anchor, spacing):
    run, width = text_run(text, size, spacing)
    x0 = x - {"start": 0.0, "middle": width / 2, "end": width}[anchor]
    return [(name, _matrix(size, x0 + gx, y)) for name, gx in run]


def text_path(text, size, x=0.0, y=0.0, anchor="start", spacing=0.0):
    """Path data and ink bounds (x0, y0, x1, y1) of the text with its baseline point at (x, y)."""
    parts, box = [], None
    for name, m in _placed(text, size, x, y, anchor, spacing):
        parts.append(glyph_path(name, m))
        b = glyph_bounds(name, m)
        if b:
            x0, y1, x1, y0 = b  # y flipped by the matrix
            lo, hi = min(y0, y1), max(y0, y1)
            box = (x0, lo, x1, hi) if box is None else (
                min(box[0], x0), min(box[1], lo), max(box[2], x1), max(box[3], hi))
    return "".join(parts), box


class _FlattenPen(BasePen):
    """Collects contours as point lists, curves cut into short straight pieces."""

    def __init__(self, glyphs, steps=8):
        super().__init__(glyphs)
        self.contours, self.steps, self._cur = [], steps, None

    def _moveTo(self, p):
        self._cur = [p]

    def _lineTo(self, p):
        self._cur.append(p)

    def _curveToOne(self, p1, p2, p3):
        p0 = self._getCurrentPoint()
        for i in range(1, self.steps + 1):
            t = i / self.steps
            u = 1 - t
            self._cur.append((
                u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
                u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1]))

    def _closePath(self):
        if self._cur and len(self._cur) > 2:
            self.contours.append(self._cur)
        self._cur = None

    _endPath = _closePath


def glyph_contours(name, matrix):
    """One glyph's contours as point lists in view pixels."""
    glyphs = _font()[1]
    pen = _FlattenPen(glyphs)
    glyphs[name].draw(TransformPen(pen, matrix))
    return pen.contours


def text_polygons(text, size, x=0.0, y=0.0, anchor="start", spacing=0.0):
    """Per glyph, its contours as point lists in view pixels: [[contour, ...], ...]."""
    return [glyph_contours(name, m) for name, m in _placed(text, size, x, y, anchor, spacing)]
