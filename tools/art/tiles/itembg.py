"""The tile background, its selected form, the two special tiles and the bomb marks.

The rocket is drawn pointing up and to the left: the board mirrors it on x and y to
aim it at its target.
"""

import math

from svgkit import OUTLINE, light, star_points

CREAM = "#fff8ea"


def _tile(p):
    p.rect(6, 10, 244, 240, "#dcc499", rx=40, line="#cdb286", sw=3)
    face = p.linear([(0, "#fffdf6"), (1, "#f7ebd2")], gid="tileface")
    p.rect(6, 6, 244, 232, face, rx=40, line="#d9c39a", sw=3)
    p.rect(16, 14, 224, 40, "#ffffff", rx=20, flat=True, line=False, opacity=0.45)


def item_bg(p):
    _tile(p)


def item_bg_select(p):
    # Only the frame: the mark is drawn over the tile, whose picture must still show.
    p.rect(12, 12, 232, 228, "none", rx=36, line="#ff9a1a", sw=14)
    p.rect(12, 12, 232, 228, "none", rx=36, line="#ffe45a", sw=8)
    p.rect(21, 21, 214, 210, "none", rx=28, line="#ffffff", sw=3)


def _glow(p, color, gid):
    return p.radial([(0, color, 0.85), (0.55, color, 0.45), (1, color, 0)], gid=gid)


def rocket(p):
    p.circle(128, 128, 124, _glow(p, "#ffe04a", "rocketglow"), line=False)
    with p.group("rotate(-45 128 128)"):
        flame = p.linear([(0, "#fff6a0"), (0.5, "#ffb020"), (1, "#ff4a1a")], gid="flame")
        p.path("M100,180 C100,220 116,236 128,250 C140,236 156,220 156,180 Z", flame)
        p.path("M112,180 C112,204 120,216 128,226 C136,216 144,204 144,180 Z", "#fff6c0", flat=True, line=False)
        for s in (-1, 1):
            p.path(f"M{128 + s * 30},{120} L{128 + s * 64},{168} L{128 + s * 64},{196} L{128 + s * 26},{176} Z",
                   "#2a7af0")
        body = "M128,10 C176,44 168,130 158,186 L98,186 C88,130 80,44 128,10 Z"
        p.path(body, "#ffffff", flat=True)
        p.clip("rbody", f'<path d="{body}"/>')
        with p.group(clip="rbody"):
            p.rect(60, 0, 140, 54, "#ee2a3a", flat=True, line=False)
            p.rect(60, 150, 140, 40, "#ee2a3a", flat=True, line=False)
            p.rect(140, 0, 40, 200, "#000000", flat=True, line=False, opacity=0.1)
        p.path(body, "none")
        p.path("M128,186 L128,206", "none", line=OUTLINE, sw=10)
        p.circle(128, 100, 22, "#6ad0ff", sw=7)
        p.circle(121, 93, 7, "#ffffff", flat=True, line=False)
    p.poly(star_points(42, 200, 18, 5, n=4, rot=0), "#ffffff", flat=True, line=False)
    p.poly(star_points(214, 44, 14, 4, n=4, rot=0), "#ffffff", flat=True, line=False)


def _arm(theta0, turns=0.5, r0=44, r1=122, w0=44, n=24):
    """One spiral arm of the vortex, wide near the core and thinning outwards."""
    outer, inner = [], []
    for i in range(n + 1):
        t = i / n
        r = r0 + (r1 - r0) * t
        a = theta0 + turns * 2 * math.pi * t
        w = w0 * (1 - t) + 8
        outer.append((128 + (r + w / 2) * math.cos(a), 128 + (r + w / 2) * math.sin(a)))
        inner.append((128 + (r - w / 2) * math.cos(a), 128 + (r - w / 2) * math.sin(a)))
    return outer + inner[::-1]


def black_hole(p):
    p.circle(128, 128, 124, _glow(p, "#9a3aff", "holeglow"), line=False)
    colors = ["#c04aff", "#ff4ab8", "#7a5aff", "#ff7a4a"]
    for i, col in enumerate(colors):
        p.poly(_arm(math.radians(i * 90)), col, sw=5)
    for i, col in enumerate(colors):
        p.poly(_arm(math.radians(i * 90 + 45), turns=0.4, r0=46, r1=100, w0=16), light(col, 0.45), flat=True,
               line=False, opacity=0.9)
    rim = p.radial([(0, "#000000"), (0.72, "#0a0616"), (0.86, "#5a1a9a"), (1, "#ffb0f0")], gid="core")
    p.circle(128, 128, 50, rim, line=False)
    p.circle(128, 128, 50, "none", line=OUTLINE, sw=5)
    for x, y, r in ((36, 40, 12), (222, 214, 10), (216, 40, 8), (40, 214, 8)):
        p.poly(star_points(x, y, r, r * 0.28, n=4, rot=0), "#ffffff", flat=True, line=False)


def bomb(p):
    p.line("M168,70 Q186,34 214,40", "#c8a070", 10)
    for i in range(8):
        a = math.radians(i * 45)
        p.path(f"M{216 + 10 * math.cos(a):.1f},{38 + 10 * math.sin(a):.1f} "
               f"L{216 + 28 * math.cos(a):.1f},{38 + 28 * math.sin(a):.1f}", "none", line="#ffb020", sw=6)
    p.circle(216, 38, 12, "#fff06a", line=False)
    p.rect(138, 56, 48, 36, "#5a5a78", rx=8, rot=40)
    body = p.radial([(0, "#6a6a90"), (0.5, "#2e2e48"), (1, "#14141f")], cx=0.38, cy=0.34, r=0.75, gid="bombbody")
    p.circle(118, 146, 94, body)
    p.shine(80, 104, 22, 14, rot=-40, opacity=0.5)


def bomb_progress(p):
    ring = p.linear([(0, "#ffd21a"), (1, "#ff3a1a")], gid="bombring")
    p.circle(128, 128, 110, "none", line=OUTLINE, sw=30)
    p.circle(128, 128, 110, "none", line=ring, sw=20)


def bomb_hint(p):
    p.raw_def("hintblur", '<filter id="hintblur" x="-20%" y="-20%" width="140%" height="140%">'
                          '<feGaussianBlur stdDeviation="6"/></filter>')
    p.text('<rect x="14" y="14" width="228" height="228" rx="38" fill="none" stroke="#ff2a2a" '
           'stroke-width="16" filter="url(#hintblur)"/>')
    p.rect(14, 14, 228, 228, "none", rx=38, line="#ff5a3a", sw=6)


PICTURES = {
    "item_bg": item_bg,
    "item_bg_select": item_bg_select,
    "rocket": rocket,
    "blackHole": black_hole,
    "bomb": bomb,
    "bombProgress": bomb_progress,
    "bombHint": bomb_hint,
}
