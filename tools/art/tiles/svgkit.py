"""Small SVG composer shared by every tile drawing: one outline, one shading, one gloss.

Every picture is drawn on a 256x256 canvas with a transparent background. Shapes get a
bold dark outline and a soft radial shading derived from their base colour, so all sets
share one look without each drawing repeating the styling.
"""

import math
from contextlib import contextmanager

SIZE = 256
OUTLINE = "#2b1d3a"
STROKE = 7


def _rgb(color):
    c = color.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(color, other, t):
    a, b = _rgb(color), _rgb(other)
    return _hex(tuple(x + (y - x) * t for x, y in zip(a, b)))


def light(color, t=0.35):
    return mix(color, "#ffffff", t)


def dark(color, t=0.25):
    return mix(color, "#000000", t)


def _fmt(v):
    if isinstance(v, float):
        return ("%.2f" % v).rstrip("0").rstrip(".")
    return str(v)


class Pic:
    """Collects the gradients and shapes of one picture and writes its SVG text."""

    def __init__(self):
        self._defs = {}
        self._body = []

    # ---- paints ----
    def shade(self, color):
        """Radial shading: lit from the upper left, darker towards the lower right."""
        gid = "s" + color.lstrip("#")
        if gid not in self._defs:
            self._defs[gid] = (
                f'<radialGradient id="{gid}" cx="0.38" cy="0.32" r="0.78" fx="0.34" fy="0.28">'
                f'<stop offset="0" stop-color="{light(color, 0.38)}"/>'
                f'<stop offset="0.55" stop-color="{color}"/>'
                f'<stop offset="1" stop-color="{dark(color, 0.22)}"/></radialGradient>')
        return f"url(#{gid})"

    def linear(self, stops, x2=0, y2=1, gid=None):
        """A linear gradient over the shape's box; stops are (offset, colour[, opacity])."""
        gid = gid or "l%d" % len(self._defs)
        parts = []
        for s in stops:
            op = f' stop-opacity="{_fmt(s[2])}"' if len(s) > 2 else ""
            parts.append(f'<stop offset="{_fmt(s[0])}" stop-color="{s[1]}"{op}/>')
        self._defs[gid] = (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{_fmt(x2)}" y2="{_fmt(y2)}">'
                           + "".join(parts) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, gid=None):
        gid = gid or "r%d" % len(self._defs)
        parts = []
        for s in stops:
            op = f' stop-opacity="{_fmt(s[2])}"' if len(s) > 2 else ""
            parts.append(f'<stop offset="{_fmt(s[0])}" stop-color="{s[1]}"{op}/>')
        self._defs[gid] = (f'<radialGradient id="{gid}" cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}">'
                           + "".join(parts) + "</radialGradient>")
        return f"url(#{gid})"

    def raw_def(self, gid, text):
        self._defs[gid] = text

    # ---- shapes ----
    def _paint(self, fill, flat):
        if fill is None or fill == "none":
            return "none"
        if fill.startswith("url(") or flat:
            return fill
        return self.shade(fill)

    def _emit(self, tag, attrs, fill, flat=False, line=True, sw=None, opacity=None, extra=""):
        a = " ".join(f'{k.replace("_", "-")}="{_fmt(v)}"' for k, v in attrs.items())
        style = f'fill="{self._paint(fill, flat)}"'
        if line:
            style += (f' stroke="{OUTLINE if line is True else line}" stroke-width="{_fmt(sw or STROKE)}"'
                      ' stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None:
            style += f' opacity="{_fmt(opacity)}"'
        self._body.append(f"<{tag} {a} {style}{extra}/>")

    def circle(self, cx, cy, r, fill, **kw):
        self._emit("circle", dict(cx=cx, cy=cy, r=r), fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, rot=0, **kw):
        extra = f' transform="rotate({_fmt(rot)} {_fmt(cx)} {_fmt(cy)})"' if rot else ""
        self._emit("ellipse", dict(cx=cx, cy=cy, rx=rx, ry=ry), fill, extra=extra, **kw)

    def rect(self, x, y, w, h, fill, rx=0, rot=0, **kw):
        extra = f' transform="rotate({_fmt(rot)} {_fmt(x + w / 2)} {_fmt(y + h / 2)})"' if rot else ""
        self._emit("rect", dict(x=x, y=y, width=w, height=h, rx=rx), fill, extra=extra, **kw)

    def path(self, d, fill, **kw):
        self._emit("path", dict(d=d), fill, **kw)

    def poly(self, pts, fill, **kw):
        self._emit("polygon", dict(points=" ".join(f"{_fmt(x)},{_fmt(y)}" for x, y in pts)), fill, **kw)

    def line(self, d, color, width, outline=True):
        """A stroked line (stem, stick, stripe); outlined by a wider dark stroke below it."""
        if outline:
            self._body.append(f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{_fmt(width + STROKE * 1.6)}"'
                              ' stroke-linecap="round" stroke-linejoin="round"/>')
        self._body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{_fmt(width)}"'
                          ' stroke-linecap="round" stroke-linejoin="round"/>')

    def shine(self, cx, cy, rx, ry, rot=0, opacity=0.6):
        """The white gloss spot every shiny surface carries."""
        self.ellipse(cx, cy, rx, ry, "#ffffff", rot=rot, flat=True, line=False, opacity=opacity)

    def text(self, raw):
        self._body.append(raw)

    @contextmanager
    def group(self, transform="", opacity=None, clip=None):
        attrs = []
        if transform:
            attrs.append(f'transform="{transform}"')
        if opacity is not None:
            attrs.append(f'opacity="{_fmt(opacity)}"')
        if clip:
            attrs.append(f'clip-path="url(#{clip})"')
        self._body.append("<g %s>" % " ".join(attrs))
        yield
        self._body.append("</g>")

    def clip(self, cid, shape):
        self._defs[cid] = f'<clipPath id="{cid}">{shape}</clipPath>'

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}"><defs>' + "".join(self._defs.values()) + "</defs>"
                + "".join(self._body) + "</svg>\n")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ring_points(cx, cy, r, n, rot=0):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]
