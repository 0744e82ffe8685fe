"""The "fruit" set: twenty fruits, each its own silhouette and colour."""

import math

from svgkit import dark, light, ring_points, star_points

LEAF = "#4cbb3c"
STEM = "#7a4a24"


def leaf(p, x, y, angle, size=46, color=LEAF):
    """A pointed leaf from (x, y) along `angle` degrees, with a centre vein."""
    with p.group(f"translate({x} {y}) rotate({angle})"):
        s = size
        p.path(f"M0,0 Q{s * 0.5},{-s * 0.42} {s},0 Q{s * 0.5},{s * 0.42} 0,0 Z", color)
        p.line(f"M4,0 L{s * 0.8},0", dark(color, 0.3), 3, outline=False)


def apple(p):
    p.line("M128,80 Q124,56 136,34", STEM, 9)
    leaf(p, 136, 52, -25, 50)
    p.path("M128,78 C150,58 214,58 220,122 C224,182 186,228 156,226 C144,225 136,218 128,218 "
           "C120,218 112,225 100,226 C70,228 32,182 36,122 C42,58 106,58 128,78 Z", "#e8302f")
    p.shine(86, 116, 14, 28, rot=20)


def banana(p):
    p.path("M46,172 C112,194 176,156 184,74 L214,70 C228,184 150,242 64,214 C38,204 34,178 46,172 Z", "#ffc828")
    p.line("M66,200 C140,214 198,168 204,86", dark("#ffc828", 0.22), 4, outline=False)
    p.rect(186, 40, 24, 38, "#8fae3a", rx=6, rot=6)
    p.circle(46, 186, 10, "#5a3a1c")
    p.shine(120, 196, 30, 6, rot=-14, opacity=0.5)


def cherries(p):
    p.line("M86,150 Q96,86 152,44", "#5f9a2c", 8)
    p.line("M174,156 Q166,96 152,44", "#5f9a2c", 8)
    leaf(p, 152, 46, 10, 54)
    for x, y in ((86, 180), (172, 188)):
        p.circle(x, y, 42, "#e0102a")
        p.shine(x - 16, y - 16, 10, 14, rot=30)


def grapes(p):
    p.line("M128,70 Q130,44 118,28", STEM, 8)
    leaf(p, 130, 54, -30, 56)
    rows = [(92, (64, 107, 150, 193)), (130, (86, 128, 170)), (168, (107, 149)), (206, (128,))]
    for y, xs in rows:
        for x in xs:
            p.circle(x, y, 24, "#8e44c8")
            p.shine(x - 8, y - 9, 6, 8, rot=30)


def orange(p):
    p.circle(128, 140, 88, "#ff8c1a")
    for x, y in ((90, 170), (150, 190), (176, 130), (112, 110), (160, 96), (80, 132), (130, 160)):
        p.circle(x, y, 3, dark("#ff8c1a", 0.15), line=False, flat=True)
    p.circle(128, 54, 7, "#6a8a2a")
    leaf(p, 132, 54, -20, 52)
    p.shine(92, 104, 18, 28, rot=30)


def strawberry(p):
    body = "#ff3552"
    p.path("M128,226 C80,210 38,146 48,104 C56,76 100,74 128,86 C156,74 200,76 208,104 C218,146 176,210 128,226 Z", body)
    for x, y in ((88, 118), (128, 116), (168, 118), (106, 150), (150, 150), (78, 150), (178, 150),
                 (128, 182), (100, 184), (156, 184), (128, 148), (118, 208), (140, 208)):
        p.ellipse(x, y, 4, 6, "#ffe36a", line=False, flat=True)
    p.poly(star_points(128, 86, 50, 18, n=6, rot=0), "#43b03a")
    p.line("M128,80 Q130,56 142,40", "#43803a", 8)
    p.shine(82, 134, 8, 18, rot=20)


def watermelon(p):
    p.path("M10,72 L246,72 A118,118 0 0 1 10,72 Z", "#2f9e3a")
    p.path("M27,72 L229,72 A101,101 0 0 1 27,72 Z", "#d8f5a0", line=False, flat=True)
    p.path("M38,72 L218,72 A90,90 0 0 1 38,72 Z", "#ff4162", line=False)
    for x, y, r in ((84, 100, 14), (128, 110, 0), (172, 100, -14), (104, 140, 8), (152, 140, -8), (128, 170, 0)):
        p.ellipse(x, y, 6, 11, "#2a1a24", rot=r, line=False, flat=True)
    p.line("M12,72 L244,72", "#ff4162", 1, outline=True)


def pineapple(p):
    crown = "#3fae48"
    for a in (-40, -20, 0, 20, 40):
        with p.group(f"rotate({a} 128 96)"):
            p.path("M128,100 Q112,60 128,14 Q144,60 128,100 Z", crown if a else light(crown, 0.1))
    p.ellipse(128, 162, 66, 78, "#f5b31f")
    p.clip("pine", '<ellipse cx="128" cy="162" rx="64" ry="76"/>')
    with p.group(clip="pine"):
        for i in range(-3, 4):
            p.line(f"M{128 + i * 34 - 60},{100} L{128 + i * 34 + 60},{226}", dark("#f5b31f", 0.25), 4, outline=False)
            p.line(f"M{128 + i * 34 + 60},{100} L{128 + i * 34 - 60},{226}", dark("#f5b31f", 0.25), 4, outline=False)
    # the outline again, over the clipped lattice
    p.ellipse(128, 162, 66, 78, "none")
    p.shine(100, 130, 10, 24, rot=15)


def peach(p):
    p.line("M128,64 Q126,46 134,34", STEM, 8)
    leaf(p, 132, 46, -15, 56)
    p.path("M128,66 C176,40 226,90 216,150 C206,206 168,230 128,230 C88,230 50,206 40,150 C30,90 80,40 128,66 Z", "#ffa07a")
    p.path("M128,70 C110,110 112,170 132,226", "none", line=dark("#ffa07a", 0.3), sw=5)
    p.shine(84, 120, 16, 30, rot=20)


def blueberries(p):
    for x, y, r in ((90, 100, 50), (170, 112, 48), (128, 180, 54)):
        p.circle(x, y, r, "#3a5bd8")
        p.poly(star_points(x, y - r * 0.55, 13, 5, n=5), "#1d2a6a", line=False, flat=True)
        p.shine(x - r * 0.45, y - r * 0.1, 7, 12, rot=20, opacity=0.45)


def kiwi(p):
    p.circle(128, 128, 104, "#8a5a2b")
    p.circle(128, 128, 88, "#8fd14f", line=False)
    p.circle(128, 128, 58, light("#8fd14f", 0.3), line=False, flat=True, opacity=0.7)
    p.ellipse(128, 128, 28, 24, "#f6f8dc", line=False, flat=True)
    for i in range(16):
        a = math.radians(i * 360 / 16)
        x, y = 128 + 44 * math.cos(a), 128 + 40 * math.sin(a)
        p.ellipse(x, y, 3.5, 7, "#1e1a14", rot=i * 360 / 16 + 90, line=False, flat=True)
    p.shine(78, 80, 14, 22, rot=40, opacity=0.35)


def coconut(p):
    shell = "#7a4a26"
    p.path("M24,114 A104,104 0 0 0 232,114 Z", shell)
    for x, y, a in ((70, 150, 30), (110, 186, 10), (160, 180, -20), (196, 144, -40), (130, 150, 0)):
        p.ellipse(x, y, 3, 12, dark(shell, 0.3), rot=a, line=False, flat=True)
    p.ellipse(128, 114, 104, 40, "#fffaf0")
    p.ellipse(128, 116, 80, 26, "#efe4c8", line=False)
    p.shine(92, 106, 26, 6, rot=-4, opacity=0.7)


def dragon_fruit(p):
    scale = "#86d13a"
    for a in (-30, 0, 30):
        with p.group(f"rotate({a} 128 70)"):
            p.path("M128,74 Q114,44 128,20 Q142,44 128,74 Z", scale)
    p.ellipse(128, 146, 78, 88, "#e8288a")
    for x, y, a in ((70, 128, -60), (186, 128, 60), (92, 180, -40), (164, 180, 40), (128, 110, 0),
                    (128, 204, 0), (98, 96, -30), (158, 96, 30)):
        with p.group(f"translate({x} {y}) rotate({a})"):
            p.path("M0,10 Q-12,-4 0,-18 Q12,-4 0,10 Z", scale, sw=4)
    p.shine(88, 136, 8, 18, rot=15, opacity=0.5)


def avocado(p):
    d = ("M128,24 C162,24 176,70 192,108 C218,160 204,234 128,234 C52,234 38,160 64,108 "
         "C80,70 94,24 128,24 Z")
    p.path(d, "#2f7d32")
    with p.group("translate(128 140) scale(0.82) translate(-128 -140)"):
        p.path(d, "#d6ea7a", line=False)
    p.circle(128, 166, 40, "#8b5a2b")
    p.shine(114, 150, 10, 14, rot=30)


def lemon(p):
    c = "#fff04a"
    with p.group("rotate(-25 128 128)"):
        p.ellipse(36, 128, 14, 12, c)
        p.ellipse(220, 128, 14, 12, c)
        p.ellipse(128, 128, 94, 72, c)
        p.shine(92, 104, 26, 10, rot=-10)
    leaf(p, 186, 74, -40, 48)


def star_fruit(p):
    c = "#d8e83a"
    p.poly(star_points(128, 132, 108, 58, n=5), c)
    p.poly(star_points(128, 132, 70, 38, n=5), light(c, 0.4), line=False, flat=True, opacity=0.7)
    for x, y in ring_points(128, 132, 22, 5, rot=-90):
        p.ellipse(x, y, 4, 7, "#7a6a20", rot=math.degrees(math.atan2(y - 132, x - 128)) + 90, line=False, flat=True)
    p.shine(100, 96, 8, 16, rot=30)


def mango(p):
    body = p.linear([(0, "#ffe14a"), (0.55, "#ffa326"), (1, "#f2413a")], x2=1, y2=1)
    p.path("M150,40 C214,52 232,140 200,196 C172,240 96,244 60,210 C28,180 40,136 78,120 "
           "C110,106 104,64 150,40 Z", body)
    leaf(p, 150, 42, -40, 58)
    p.shine(176, 110, 12, 30, rot=-20, opacity=0.5)


def pear(p):
    p.line("M128,52 Q126,34 138,20", STEM, 8)
    leaf(p, 134, 36, -10, 48)
    p.path("M128,50 C154,50 160,84 170,110 C186,140 214,160 206,196 C198,228 164,236 128,236 "
           "C92,236 58,228 50,196 C42,160 70,140 86,110 C96,84 102,50 128,50 Z", "#9ccf3a")
    p.shine(92, 172, 12, 24, rot=20)


def pomegranate(p):
    c = "#c2185b"
    p.poly([(100, 66), (104, 30), (118, 52), (128, 24), (138, 52), (152, 30), (156, 66)], c)
    p.circle(128, 146, 88, c)
    p.shine(88, 112, 16, 26, rot=30)


def papaya(p):
    skin, flesh = "#5fb03a", "#ffa12a"
    d = "M128,22 C176,22 212,84 212,146 C212,206 174,236 128,236 C82,236 44,206 44,146 C44,84 80,22 128,22 Z"
    p.path(d, skin)
    with p.group("translate(128 140) scale(0.86) translate(-128 -140)"):
        p.path(d, flesh, line=False)
    p.ellipse(128, 156, 34, 52, "#ffd06a", line=False, flat=True)
    for x, y in ((116, 130), (140, 130), (128, 146), (114, 162), (142, 162), (128, 178), (128, 114), (120, 194), (138, 194)):
        p.circle(x, y, 8, "#22181a", line=False)
    p.shine(86, 120, 8, 20, rot=15, opacity=0.5)


PICTURES = [apple, banana, cherries, grapes, orange, strawberry, watermelon, pineapple, peach, blueberries,
            kiwi, coconut, dragon_fruit, avocado, lemon, star_fruit, mango, pear, pomegranate, papaya]
