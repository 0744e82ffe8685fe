"""The "sweet" set: twenty sweets and desserts, each its own silhouette and colour."""

import math

from svgkit import OUTLINE, STROKE, dark, light

STICK = "#f2d9a8"


def sprinkles(p, spots):
    colors = ["#ffffff", "#ffe14a", "#4fc3ff", "#7be05a", "#b07aff"]
    for i, (x, y, a) in enumerate(spots):
        p.rect(x - 9, y - 3.5, 18, 7, colors[i % len(colors)], rx=3.5, rot=a, flat=True, line=False)


def lollipop(p):
    p.line("M128,150 L128,240", "#ffffff", 14)
    p.circle(128, 100, 82, "#ff4f8b")
    p.clip("lolly", '<circle cx="128" cy="100" r="78"/>')
    d = "M128,100"
    x, sign = 128.0, 1
    for k in range(8):
        r = 5 + 11 * k
        d += f" a{r},{r} 0 0 1 {sign * 2 * r},0"
        sign = -sign
    with p.group(clip="lolly"):
        p.path(d, "none", line="#ffffff", sw=12)
    p.circle(128, 100, 82, "none")
    p.shine(90, 64, 20, 12, rot=-35, opacity=0.55)


def wrapped_candy(p):
    c = "#ff8a1a"
    with p.group("rotate(-20 128 128)"):
        for s in (-1, 1):
            p.path(f"M{128 + s * 50},128 L{128 + s * 118},{78} Q{128 + s * 104},128 {128 + s * 118},{178} Z",
                   light(c, 0.1))
            p.path(f"M{128 + s * 60},128 L{128 + s * 104},{104} M{128 + s * 60},128 L{128 + s * 104},{152}", "none", sw=4)
        p.ellipse(128, 128, 62, 50, c)
        p.clip("wrap", '<ellipse cx="128" cy="128" rx="60" ry="48"/>')
        with p.group(clip="wrap"):
            for x in (88, 128, 168):
                p.line(f"M{x - 20},70 L{x + 20},186", "#ffe9c8", 12, outline=False)
        p.ellipse(128, 128, 62, 50, "none")
        p.shine(106, 100, 22, 9, rot=-10)


def _wavy_ring(cx, cy, r, amp, n):
    pts = []
    for i in range(n * 4 + 1):
        a = 2 * math.pi * i / (n * 4)
        rr = r + amp * math.sin(a * n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"


def _circle_d(cx, cy, r):
    return f"M{cx - r},{cy} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z"


def donut(p):
    dough, icing = "#e3a35e", "#ff6fae"
    p.text(f'<path d="{_circle_d(128, 134, 102)} {_circle_d(128, 134, 30)}" fill="{p.shade(dough)}" '
           f'fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="{STROKE}"/>')
    p.text(f'<path d="{_wavy_ring(128, 128, 84, 7, 9)} {_circle_d(128, 128, 40)}" fill="{p.shade(icing)}" '
           f'fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="{STROKE * 0.7}" stroke-linejoin="round"/>')
    sprinkles(p, [(84, 84, 30), (128, 62, -10), (172, 84, 60), (196, 126, 100), (178, 170, 20), (128, 194, -40),
                  (78, 172, 70), (60, 126, -60), (106, 110, 45), (150, 152, -30), (104, 160, 10), (156, 100, 80)])
    p.shine(76, 96, 10, 20, rot=40, opacity=0.45)


def cupcake(p):
    cup = "#3fa9ff"
    p.path("M56,140 L200,140 L180,232 L76,232 Z", cup)
    for x in (92, 128, 164):
        p.path(f"M{x},{146} L{x - (x - 128) * 0.15},{226}", "none", line=dark(cup, 0.3), sw=5)
    frost = "#c57af2"
    p.path("M40,146 C20,118 52,96 70,100 C62,70 100,56 118,70 C124,40 168,44 168,74 C196,70 214,100 196,116 "
           "C226,120 226,152 206,152 Z", frost)
    p.path("M74,120 Q128,100 182,124", "none", line=light(frost, 0.35), sw=6)
    p.line("M142,48 Q150,30 164,24", "#5a8a2a", 5)
    p.circle(136, 52, 20, "#ee2040")
    p.shine(130, 46, 5, 7, opacity=0.7)


def ice_cream(p):
    cone = "#e8a24a"
    p.path("M70,128 L186,128 L128,242 Z", cone)
    p.clip("cone", '<path d="M70,128 L186,128 L128,242 Z"/>')
    with p.group(clip="cone"):
        for i in range(-2, 5):
            p.line(f"M{40 + i * 30},120 L{140 + i * 30},250", dark(cone, 0.25), 5, outline=False)
            p.line(f"M{216 - i * 30},120 L{116 - i * 30},250", dark(cone, 0.25), 5, outline=False)
    p.path("M70,128 L186,128 L128,242 Z", "none")
    p.path("M62,132 C44,110 62,86 86,94 C92,70 164,70 170,94 C194,86 212,110 194,132 "
           "C180,146 168,130 156,144 C144,156 132,136 120,146 C104,158 96,136 84,146 C72,152 66,142 62,132 Z", "#7ee8c0")
    p.circle(128, 70, 50, "#ff8fb8")
    p.circle(140, 22, 14, "#ee2040")
    p.shine(104, 52, 12, 8, rot=-30)


def chocolate_bar(p):
    with p.group("rotate(-18 128 128)"):
        p.rect(64, 24, 128, 200, "#7a4424", rx=10)
        for r in range(2):
            for c in range(2):
                p.rect(76 + c * 56, 36 + r * 50, 48, 42, "#8e5430", rx=6, sw=4)
                p.rect(82 + c * 56, 40 + r * 50, 36, 10, light("#8e5430", 0.25), rx=4, flat=True, line=False)
        p.path("M56,136 L200,136 L200,232 L56,232 Z", "#e8303a")
        p.path("M56,136 L76,124 L96,138 L116,124 L136,138 L156,124 L176,138 L200,124 L200,142 L56,142 Z",
               "#d8dde8")
        p.rect(80, 170, 96, 30, "#ffd23a", rx=6, sw=4)


def cake_slice(p):
    p.path("M30,132 L170,70 L226,110 L226,196 L30,212 Z", "#ffd67a")
    p.path("M30,132 L226,110 L226,196 L30,212 Z", "#ffd67a")
    p.path("M30,160 L226,142 L226,158 L30,178 Z", "#ff7fa8", line=False)
    p.path("M30,132 L226,110 L226,196 L30,212 Z", "none")
    p.path("M30,132 L170,70 L226,110 Z", "#fff6f0")
    p.path("M30,132 L226,110 L226,124 C214,136 206,118 196,132 C186,144 176,124 164,136 C150,148 140,128 128,140 "
           "C114,150 106,132 94,144 C80,156 70,138 58,148 C44,156 36,142 30,146 Z", "#fff6f0")
    p.path("M148,62 C136,44 150,28 166,40 C182,28 196,46 182,62 C176,74 166,84 164,84 C160,84 152,74 148,62 Z",
           "#ee2040")
    p.poly([(154, 38), (166, 44), (178, 36), (170, 28), (162, 34)], "#4cbb3c", sw=4)


def macaron(p):
    c = "#6fdcb0"
    p.ellipse(128, 168, 96, 44, c)
    p.rect(40, 126, 176, 34, "#fffaf2", rx=17)
    p.path("M32,132 C30,70 226,70 224,132 C200,146 56,146 32,132 Z", c)
    p.path("M36,170 Q128,186 220,170", "none", line=dark(c, 0.2), sw=5)
    p.shine(92, 100, 30, 10, rot=-8)


def candy_cane(p):
    d = "M96,236 L96,92 C96,36 180,36 180,92 L180,108"
    p.line(d, "#ffffff", 36)
    p.text(f'<path d="{d}" fill="none" stroke="#e8203a" stroke-width="36" stroke-dasharray="16 16" '
           f'stroke-linecap="butt" stroke-linejoin="round"/>')
    p.path("M86,228 L86,100", "none", line="#ffffff", sw=5, opacity=0.6)


def cookie(p):
    c = "#d9a060"
    p.path(_wavy_ring(128, 128, 100, 4, 11), c)
    for x, y, r in ((92, 90, 13), (150, 76, 11), (178, 128, 14), (110, 142, 12), (150, 180, 13), (80, 178, 11),
                    (128, 110, 8), (196, 172, 8), (62, 130, 9)):
        p.path(f"M{x - r},{y} Q{x - r},{y - r} {x},{y - r} Q{x + r * 1.1},{y - r * 0.6} {x + r},{y + r * 0.2} "
               f"Q{x + r * 0.5},{y + r} {x - r * 0.2},{y + r * 0.8} Q{x - r * 1.1},{y + r * 0.6} {x - r},{y} Z",
               "#5a301c", sw=3)
    p.shine(74, 80, 10, 18, rot=40, opacity=0.35)


def gummy_bear(p):
    c = "#ff3a4a"
    d = ("M92,62 C78,36 104,22 114,42 C122,38 134,38 142,42 C152,22 178,36 164,62 C176,80 168,100 156,106 "
         "C182,110 196,118 202,140 C206,156 186,160 178,148 C180,170 180,184 186,198 C200,204 200,230 176,232 "
         "C160,234 148,222 146,214 L110,214 C108,222 96,234 80,232 C56,230 56,204 70,198 C76,184 76,170 78,148 "
         "C70,160 50,156 54,140 C60,118 74,110 100,106 C88,100 80,80 92,62 Z")
    p.path(d, c, opacity=0.92)
    p.ellipse(128, 164, 38, 40, light(c, 0.3), flat=True, line=False, opacity=0.5)
    for s in (-1, 1):
        p.circle(128 + s * 14, 72, 5, OUTLINE, flat=True, line=False)
    p.ellipse(128, 86, 8, 6, OUTLINE, flat=True, line=False)
    p.shine(100, 60, 6, 10, rot=30, opacity=0.8)
    p.shine(100, 150, 8, 22, rot=10, opacity=0.6)


def popsicle(p):
    p.rect(112, 170, 32, 70, STICK, rx=16)
    c = "#3aa0ff"
    p.path("M64,80 C64,10 192,10 192,80 L192,176 C192,190 184,196 176,186 C170,200 158,204 150,190 "
           "L64,190 Z", c)
    p.path("M64,190 L150,190 L150,198 L64,198 Z", c, line=False)
    p.path("M64,80 C64,10 192,10 192,80 L192,176", "none")
    p.path("M64,80 L64,190 C64,204 150,204 150,190", "none")
    p.rect(84, 52, 16, 110, "#ffffff", rx=8, flat=True, line=False, opacity=0.55)
    p.path("M64,120 L192,100 L192,124 L64,144 Z", light(c, 0.35), line=False, opacity=0.8)


def pudding(p):
    p.ellipse(128, 214, 110, 26, "#f4f6ff")
    p.path("M70,84 L186,84 L214,206 C170,222 86,222 42,206 Z", "#ffcf48")
    p.path("M70,84 L186,84 L190,104 C184,124 176,110 172,128 C166,140 158,120 150,126 C144,142 134,118 126,130 "
           "C118,142 108,118 100,128 C92,144 84,118 74,124 C66,128 66,110 66,102 Z", "#9a4a1a")
    p.ellipse(128, 84, 58, 14, "#b0602a")
    p.circle(128, 60, 20, "#ee2040")
    p.line("M132,42 Q140,26 152,22", "#5a8a2a", 5)
    p.shine(76, 160, 8, 28, rot=12, opacity=0.5)


def cotton_candy(p):
    p.path("M108,148 L148,148 L132,242 L124,242 Z", "#ffffff")
    p.path("M112,170 L144,170 M116,196 L140,196 M120,220 L136,220", "none", line="#4fc3ff", sw=6)
    c = "#ffa6d6"
    for x, y, r in ((84, 110, 44), (172, 110, 44), (128, 76, 52), (96, 60, 34), (164, 60, 34), (128, 130, 44)):
        p.circle(x, y, r, c)
    for x, y, r in ((84, 110, 40), (172, 110, 40), (128, 76, 48), (96, 60, 30), (164, 60, 30), (128, 130, 40)):
        p.circle(x, y, r, c, line=False)
    p.shine(100, 60, 16, 10, rot=-30, opacity=0.6)


def truffle(p):
    cup = "#e8304a"
    p.path("M44,150 L212,150 L192,222 L64,222 Z", cup)
    for x in range(64, 200, 18):
        p.path(f"M{x},156 L{x + (128 - x) * 0.1},218", "none", line=dark(cup, 0.3), sw=4)
    p.circle(128, 120, 86, "#5a2e1a")
    for y in (84, 112, 140):
        p.path(f"M62,{y} Q86,{y - 20} 108,{y} T154,{y} T196,{y}", "none", line="#c08a5a", sw=7)
    p.shine(90, 78, 16, 10, rot=-30, opacity=0.5)


def gingerbread(p):
    c = "#c9793a"
    d = ("M128,18 C158,18 170,52 158,74 L214,86 C236,92 230,124 210,122 L170,118 L180,172 L212,214 "
         "C224,232 200,246 186,232 L128,184 L70,232 C56,246 32,232 44,214 L76,172 L86,118 L46,122 "
         "C26,124 20,92 42,86 L98,74 C86,52 98,18 128,18 Z")
    p.path(d, c)
    icing = "#ffffff"
    p.path("M40,102 L52,96 L60,108 L70,98", "none", line=icing, sw=6)
    p.path("M216,102 L204,96 L196,108 L186,98", "none", line=icing, sw=6)
    p.path("M58,224 L68,214 L78,224", "none", line=icing, sw=6)
    p.path("M198,224 L188,214 L178,224", "none", line=icing, sw=6)
    for x, y in ((114, 42), (142, 42)):
        p.circle(x, y, 6, OUTLINE, flat=True, line=False)
    p.path("M112,58 Q128,70 144,58", "none", line=icing, sw=5)
    for y, col in ((104, "#ee2040"), (134, "#4cbb3c"), (164, "#3fa9ff")):
        p.circle(128, y, 10, col, sw=4)


def waffle(p):
    c = "#f0b23a"
    with p.group("rotate(-10 128 128)"):
        p.rect(34, 34, 188, 188, c, rx=34)
        for r in range(4):
            for k in range(4):
                p.rect(52 + k * 40, 52 + r * 40, 32, 32, dark(c, 0.18), rx=6, flat=True, line=False)
                p.rect(52 + k * 40, 52 + r * 40, 32, 8, dark(c, 0.32), rx=4, flat=True, line=False)
        p.rect(98, 92, 60, 44, "#fff07a", rx=8, rot=12, sw=5)


def caramel_apple(p):
    p.line("M128,96 L128,14", "#f2d9a8", 14)
    p.path("M128,82 C150,62 214,62 220,126 C224,186 186,232 156,230 C144,229 136,222 128,222 "
           "C120,222 112,229 100,230 C70,232 32,186 36,126 C42,62 106,62 128,82 Z", "#8fd14a")
    p.path("M37,124 C40,62 106,62 128,82 C150,62 216,62 219,124 L218,140 C204,160 194,136 184,152 "
           "C174,172 164,146 154,160 C142,176 132,150 120,162 C108,176 98,148 88,160 C76,172 68,146 58,156 "
           "C46,164 40,150 37,140 Z", "#c8742a")
    p.shine(80, 104, 14, 10, rot=-20, opacity=0.55)


def dango(p):
    p.line("M46,226 L214,46", STICK, 12)
    for (x, y), c in zip(((86, 178), (128, 132), (170, 86)), ("#9ed86a", "#fff8f0", "#ffa0c0")):
        p.circle(x, y, 40, c)
        p.shine(x - 14, y - 14, 8, 12, rot=30, opacity=0.6)


def heart_box(p):
    c = "#e8204a"
    d = "M128,226 C60,180 20,144 22,96 C24,52 76,30 128,74 C180,30 232,52 234,96 C236,144 196,180 128,226 Z"
    p.path(d, c)
    p.clip("heart", f'<path d="{d}"/>')
    with p.group(clip="heart"):
        p.rect(116, 0, 24, 256, "#ffd23a", flat=True, line=False)
    p.path(d, "none")
    p.path("M128,74 C104,40 72,50 84,70 C94,84 116,80 128,74 C140,80 162,84 172,70 C184,50 152,40 128,74 Z",
           "#ffd23a", sw=5)
    p.shine(70, 92, 14, 22, rot=30, opacity=0.5)


PICTURES = [lollipop, wrapped_candy, donut, cupcake, ice_cream, chocolate_bar, cake_slice, macaron, candy_cane,
            cookie, gummy_bear, popsicle, pudding, cotton_candy, truffle, gingerbread, waffle, caramel_apple,
            dango, heart_box]
