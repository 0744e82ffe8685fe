"""Shared look of every interface sprite: palette, outline weight, and the
pieces (gradients, inner highlight, darker bottom edge) that buttons, panels
and icons are composed from. One SVG document is built per sprite."""

OUTLINE = 6          # outline weight of every outlined shape, in 1080x1920 units
EDGE = 12            # height of the soft darker bottom edge of buttons and panels
FONT = "DejaVu Sans"

# name: (top of gradient, bottom of gradient, darker bottom edge, outline)
PALETTE = {
    "green":  ("#9BEA5A", "#46C23C", "#2F9A31", "#22702A"),
    "orange": ("#FFD05A", "#FF8F24", "#E06A12", "#A84A0C"),
    "blue":   ("#7FD8FF", "#3597F0", "#2274D0", "#1A4F98"),
    "pink":   ("#FFA8D2", "#FF5E9E", "#E03C80", "#A8285E"),
    "red":    ("#FF8A78", "#F2473C", "#CC2E2A", "#8E1E1C"),
    "purple": ("#CFA8FF", "#8E62F2", "#7046D6", "#4A2E9A"),
    "yellow": ("#FFF07A", "#FFC21F", "#E89A10", "#A86A0A"),
    "grey":   ("#EEF1F6", "#B9C2CE", "#98A3B2", "#66717F"),
    "cream":  ("#FFFDF6", "#FFF0D6", "#EAD3AE", "#B08A5C"),
    "white":  ("#FFFFFF", "#EAF2FA", "#C9D6E4", "#7D8CA0"),
    "teal":   ("#7FF0E0", "#22C2B4", "#16988E", "#0E6A64"),
}

# The dark ink used for glyph shadows, text-like marks and dark overlays.
INK = "#2B3350"


class Doc:
    """One SVG document: collects <defs> and body elements, gives unique ids."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, prefix="d"):
        self._n += 1
        return f"{prefix}{self._n}"

    def add(self, element):
        self.body.append(element)

    def lin(self, top, bottom, x1=0, y1=0, x2=0, y2=1, stops=None):
        """Vertical (by default) linear gradient in the element's box."""
        gid = self.uid("g")
        if stops is None:
            stops = [(0, top, 1), (1, bottom, 1)]
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>')
        return f"url(#{gid})"

    def mask(self, white_shapes, black_shapes):
        """Mask that keeps the white shapes and cuts the black ones."""
        mid = self.uid("m")
        content = "".join(white_shapes) + "".join(black_shapes)
        self.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" '
                         f'width="{self.w}" height="{self.h}">{content}</mask>')
        return f"url(#{mid})"

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>'
                f'{"".join(self.body)}</svg>\n')


def rrect(x, y, w, h, r, **attrs):
    r = min(r, w / 2, h / 2)
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}" ry="{r:.2f}"{extra}/>'


def attrs(**kw):
    return "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())


def soft_block(doc, x, y, w, h, r, colour, edge=EDGE, highlight=True, outline=OUTLINE):
    """The shared body of buttons and panels: outline, darker bottom edge,
    gradient face and a light inner highlight across the upper part."""
    top, bottom, dark, line = PALETTE[colour]
    o = outline / 2
    # Darker bottom edge: the full shape in the dark tone, seen below the face.
    doc.add(rrect(x + o, y + o, w - outline, h - outline, r, fill=dark))
    # Face.
    doc.add(rrect(x + o, y + o, w - outline, h - outline - edge, r, fill=doc.lin(top, bottom)))
    if highlight:
        inset = max(outline + 6, r * 0.28)
        hh = (h - edge) * 0.42
        doc.add(rrect(x + inset, y + outline + 4, w - 2 * inset, hh, min(r, hh / 2) * 0.9,
                      fill=doc.lin("#FFFFFF", "#FFFFFF", stops=[(0, "#FFFFFF", 0.62), (1, "#FFFFFF", 0.08)])))
    # Outline last so it sits crisp over the edge.
    doc.add(rrect(x + o, y + o, w - outline, h - outline, r, fill="none", stroke=line, stroke_width=outline))


def soft_circle(doc, cx, cy, rad, colour, edge=EDGE * 0.8, outline=OUTLINE):
    """Round button base: the same recipe as soft_block on a circle."""
    top, bottom, dark, line = PALETTE[colour]
    r = rad - outline / 2
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{dark}"/>')
    face = doc.uid("c")
    doc.defs.append(f'<clipPath id="{face}"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath>')
    doc.add(f'<ellipse cx="{cx}" cy="{cy - edge / 2}" rx="{r}" ry="{r - edge / 2}" '
            f'fill="{doc.lin(top, bottom)}" clip-path="url(#{face})"/>')
    doc.add(f'<ellipse cx="{cx}" cy="{cy - r * 0.42}" rx="{r * 0.62}" ry="{r * 0.36}" '
            f'fill="{doc.lin("#fff", "#fff", stops=[(0, "#FFFFFF", 0.6), (1, "#FFFFFF", 0.06)])}"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{line}" stroke-width="{outline}"/>')


def glyph(doc, shapes, x, y, size, colour="#FFFFFF", shadow=True, cuts=()):
    """Places a glyph drawn on a 96-unit grid: a soft dark copy a little lower
    gives it depth on any button colour, then the glyph itself. `cuts` are
    shapes (on the same grid) punched out of the glyph."""
    s = size / 96.0
    m = ""
    if cuts:
        mid = doc.uid("m")
        cut = "".join(cuts)
        doc.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-24" y="-24" width="144" height="144">'
                        f'<rect x="-24" y="-24" width="144" height="144" fill="#fff"/>'
                        f'<g fill="#000" stroke="#000">{cut}</g></mask>')
        m = f' mask="url(#{mid})"'
    inner = "".join(shapes)
    if shadow:
        doc.add(f'<g transform="translate({x:.2f},{y + 4 * s:.2f}) scale({s:.4f})" opacity="0.26" '
                f'fill="{INK}" stroke="{INK}" stroke-width="0"><g{m}>{inner}</g></g>')
    doc.add(f'<g transform="translate({x:.2f},{y:.2f}) scale({s:.4f})" fill="{colour}" stroke="{colour}" '
            f'stroke-width="0"><g{m}>{inner}</g></g>')
