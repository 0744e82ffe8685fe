"""The "gem" set: twenty gems, each with its own cut outline and its own colour.

Faceted stones share one construction: the outline, an inner table scaled from it, and
one facet per outline edge, lit from the upper left.
"""

import math

from svgkit import dark, light, star_points

LIGHT_DIR = (-0.6, -0.8)


def faceted(p, outer, color, table=0.55, center=None):
    n = len(outer)
    cx = center[0] if center else sum(x for x, _ in outer) / n
    cy = center[1] if center else sum(y for _, y in outer) / n
    inner = [(cx + (x - cx) * table, cy + (y - cy) * table) for x, y in outer]
    p.poly(outer, color, flat=True)
    for i in range(n):
        a, b = outer[i], outer[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        ln = math.hypot(mx, my) or 1
        lit = (mx * LIGHT_DIR[0] + my * LIGHT_DIR[1]) / ln
        shade = light(color, 0.45 * lit) if lit > 0 else dark(color, -0.3 * lit)
        p.poly([a, b, inner[(i + 1) % n], inner[i]], shade, flat=True, line=light(color, 0.5), sw=1.5)
    p.poly(inner, light(color, 0.22), flat=True, line=light(color, 0.55), sw=2)
    p.poly(outer, "none")
    sx = min(x for x, _ in inner) * 0.5 + cx * 0.5
    sy = min(y for _, y in inner) * 0.5 + cy * 0.5
    p.poly(star_points(sx, sy, 14, 3.5, n=4, rot=0), "#ffffff", flat=True, line=False, opacity=0.9)


def ellipse_pts(cx, cy, rx, ry, n, rot=-90):
    return [(cx + rx * math.cos(math.radians(rot + i * 360 / n)), cy + ry * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


def diamond(p):
    c = "#a8e8ff"
    top, gird, bot = 44, 98, 236
    p.poly([(76, top), (180, top), (236, gird), (128, bot), (20, gird)], c, flat=True)
    crown = [((76, top), (106, top), (78, gird), (20, gird), light(c, 0.5)),
             ((106, top), (150, top), (128, gird), (78, gird), light(c, 0.7)),
             ((150, top), (180, top), (236, gird), (178, gird), light(c, 0.2)),
             ((106, top), (150, top), (178, gird), (128, gird), light(c, 0.4))]
    for a, b, d, e, col in crown:
        p.poly([a, b, d, e], col, flat=True, line=light(c, 0.8), sw=1.5)
    pav = [((20, gird), (78, gird), light(c, 0.3)), ((78, gird), (128, gird), c),
           ((128, gird), (178, gird), dark(c, 0.12)), ((178, gird), (236, gird), dark(c, 0.25))]
    for a, b, col in pav:
        p.poly([a, b, (128, bot)], col, flat=True, line=light(c, 0.7), sw=1.5)
    p.poly([(76, top), (180, top), (236, gird), (128, bot), (20, gird)], "none")
    p.poly(star_points(92, 70, 22, 4, n=4, rot=0), "#ffffff", flat=True, line=False)


def emerald(p):
    faceted(p, [(84, 22), (172, 22), (206, 56), (206, 200), (172, 234), (84, 234), (50, 200), (50, 56)], "#1fbf5a",
            table=0.6)


def heart_pts(cx, cy, s, n=28):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s, cy - y * s))
    return pts


def ruby(p):
    faceted(p, heart_pts(128, 124, 6.6), "#e8102e", table=0.5, center=(128, 128))


def sapphire(p):
    faceted(p, ellipse_pts(128, 128, 78, 104, 16), "#2458e8", table=0.55)


def amethyst(p):
    pts = []
    for i in range(18):
        t = 2 * math.pi * i / 18
        pts.append((128 + 112 * math.sin(t) * math.sin(t / 2) ** 1.5, 128 - 108 * math.cos(t)))
    faceted(p, pts, "#9a3ee0", table=0.55, center=(128, 150))


def topaz(p):
    faceted(p, ellipse_pts(128, 128, 104, 104, 6, rot=0), "#ff8418", table=0.55)


def citrine(p):
    pts = []
    corners = [(128, 20), (232, 206), (24, 206)]
    for i in range(3):
        a, b = corners[i], corners[(i + 1) % 3]
        for k in range(3):
            t = k / 3
            mx, my = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            bulge = 10 * math.sin(math.pi * t)
            nx, ny = mx - 128, my - 150
            ln = math.hypot(nx, ny) or 1
            pts.append((mx + nx / ln * bulge, my + ny / ln * bulge))
    faceted(p, pts, "#ffd21a", table=0.5, center=(128, 148))


def tourmaline(p):
    pts = []
    for i in range(20):
        t = 2 * math.pi * i / 20
        y = -math.cos(t)
        x = math.sin(t)
        pts.append((128 + 62 * x * (1 - y * y) ** 0.25, 128 + 110 * y))
    with p.group("rotate(40 128 128)"):
        faceted(p, pts, "#ff58b0", table=0.5)


def aquamarine(p):
    faceted(p, [(40, 40), (216, 40), (216, 216), (40, 216)], "#5fe0f0", table=0.5)


def peridot(p):
    faceted(p, ellipse_pts(128, 128, 104, 104, 16, rot=-90 + 11.25), "#a6e020", table=0.55)


def garnet(p):
    faceted(p, [(128, 18), (214, 96), (128, 238), (42, 96)], "#9a1040", table=0.5, center=(128, 110))


def pearl(p):
    fill = p.radial([(0, "#ffffff"), (0.5, "#f8ecf2"), (0.85, "#e0cfe0"), (1, "#b8a8c8")], cx=0.4, cy=0.36, r=0.7)
    p.circle(128, 132, 92, fill)
    p.ellipse(128, 132, 70, 70, "#ffd8ec", flat=True, line=False, opacity=0.25)
    p.shine(96, 98, 24, 16, rot=-35, opacity=0.9)
    p.shine(170, 178, 10, 6, rot=-35, opacity=0.5)


def turquoise(p):
    c = "#1cc8b8"
    p.ellipse(128, 132, 104, 80, c)
    for d in ("M60,120 Q92,110 108,140 T160,150", "M120,80 Q150,96 180,90", "M90,176 Q120,168 150,190"):
        p.path(d, "none", line=dark(c, 0.35), sw=3)
    p.shine(92, 96, 34, 16, rot=-20, opacity=0.65)


def spinel_star(p):
    c = "#e82ad0"
    outer = star_points(128, 136, 114, 50, n=5)
    faceted(p, outer, c, table=0.45, center=(128, 136))


def tanzanite(p):
    with p.group("rotate(-30 128 128)"):
        faceted(p, [(28, 86), (228, 86), (228, 170), (28, 170)], "#4a3ae0", table=0.5)


def amber(p):
    pts = []
    for i in range(20):
        t = 2 * math.pi * i / 20
        c, s = math.cos(t), math.sin(t)
        pts.append((128 + 100 * math.copysign(abs(c) ** 0.5, c), 128 + 90 * math.copysign(abs(s) ** 0.5, s)))
    faceted(p, pts, "#f5a010", table=0.55)


def onyx(p):
    c = "#46425a"
    faceted(p, [(24, 58), (232, 58), (180, 206), (76, 206)], c, table=0.5)


def prism(p):
    c = "#b89cff"
    left, right, top, base = 70, 186, 66, 224
    p.poly([(128, 16), (right, top), (right, base - 10), (128, base + 12), (left, base - 10), (left, top)], c,
           flat=True)
    faces = [([(128, 16), (left, top), (100, top + 8)], light(c, 0.6)),
             ([(128, 16), (100, top + 8), (156, top + 8)], light(c, 0.35)),
             ([(128, 16), (156, top + 8), (right, top)], dark(c, 0.1)),
             ([(left, top), (100, top + 8), (100, base + 4), (left, base - 10)], light(c, 0.4)),
             ([(100, top + 8), (156, top + 8), (156, base + 4), (128, base + 12), (100, base + 4)], light(c, 0.1)),
             ([(156, top + 8), (right, top), (right, base - 10), (156, base + 4)], dark(c, 0.22))]
    for pts, col in faces:
        p.poly(pts, col, flat=True, line=light(c, 0.6), sw=1.5)
    p.poly([(128, 16), (right, top), (right, base - 10), (128, base + 12), (left, base - 10), (left, top)], "none")
    p.rect(84, 96, 8, 100, "#ffffff", rx=4, flat=True, line=False, opacity=0.6)


def sunstone(p):
    faceted(p, [(36, 40), (220, 40), (220, 120), (128, 232), (36, 120)], "#ff6a5a", table=0.5, center=(128, 110))


def opal(p):
    fill = p.radial([(0, "#ffffff"), (0.6, "#d8f0ff"), (1, "#9ab8e8")], cx=0.4, cy=0.35, r=0.75)
    p.ellipse(128, 132, 84, 104, fill)
    p.clip("opal", '<ellipse cx="128" cy="132" rx="80" ry="100"/>')
    with p.group(clip="opal"):
        for x, y, rx, ry, a, col in ((96, 150, 26, 14, 30, "#ff5ab0"), (150, 110, 28, 12, -20, "#3ee8a0"),
                                     (140, 190, 30, 12, 10, "#ff9a2a"), (100, 90, 18, 10, 50, "#5a8aff"),
                                     (170, 160, 16, 22, 0, "#c060ff"), (90, 200, 16, 8, -30, "#3ee8a0"),
                                     (128, 140, 14, 10, 0, "#ffe04a")):
            p.ellipse(x, y, rx, ry, col, rot=a, flat=True, line=False, opacity=0.75)
    p.ellipse(128, 132, 84, 104, "none")
    p.shine(98, 84, 22, 12, rot=-40, opacity=0.85)


PICTURES = [diamond, emerald, ruby, sapphire, amethyst, topaz, citrine, tourmaline, aquamarine, peridot,
            garnet, pearl, turquoise, spinel_star, tanzanite, amber, onyx, prism, sunstone, opal]
