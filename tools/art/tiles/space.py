"""The "space" set: twenty things of outer space, each its own silhouette and colour."""

import math

from svgkit import OUTLINE, dark, light, star_points


def eye(p, x, y, r=10):
    p.circle(x, y, r, OUTLINE, flat=True, line=False)
    p.circle(x - r * 0.32, y - r * 0.36, r * 0.4, "#ffffff", flat=True, line=False)


def sparkle(p, x, y, r, color="#ffffff"):
    p.poly(star_points(x, y, r, r * 0.28, n=4, rot=0), color, sw=4)


def ringed_planet(p):
    c, ring = "#f0a050", "#ffd98a"
    with p.group("rotate(-20 128 128)"):
        p.ellipse(128, 128, 120, 34, "none", line=OUTLINE, sw=24)
        p.ellipse(128, 128, 120, 34, "none", line=ring, sw=12)
        p.circle(128, 128, 72, c)
        p.clip("bands", '<circle cx="128" cy="128" r="70"/>')
        with p.group(clip="bands"):
            p.rect(40, 92, 180, 12, light(c, 0.3), flat=True, line=False)
            p.rect(40, 150, 180, 14, dark(c, 0.15), flat=True, line=False)
        p.circle(128, 128, 72, "none")
        p.path("M8,128 A120,34 0 0 0 248,128", "none", line=OUTLINE, sw=24)
        p.path("M8,128 A120,34 0 0 0 248,128", "none", line=ring, sw=12)
    p.shine(96, 92, 16, 10, rot=-30, opacity=0.55)


def astronaut(p):
    p.rect(58, 196, 140, 46, "#c8d0e0", rx=20)
    p.circle(128, 118, 96, "#f6f8ff")
    visor = p.linear([(0, "#5a7aff"), (1, "#1a1a5a")], x2=0.4, y2=1)
    p.rect(54, 66, 148, 104, visor, rx=50)
    p.path("M78,96 Q90,78 114,76", "none", line="#ffffff", sw=10)
    p.circle(186, 150, 6, "#ffffff", flat=True, line=False, opacity=0.7)
    p.line("M188,38 L204,14", "#c8d0e0", 6)
    p.circle(206, 12, 8, "#ff4a4a")
    p.rect(28, 100, 20, 44, "#ff7a3a", rx=8)
    p.rect(208, 100, 20, 44, "#ff7a3a", rx=8)


def ufo(p):
    p.path("M88,200 L60,246 L196,246 L168,200 Z", "#fff59a", line=False, opacity=0.55)
    dome = p.radial([(0, "#e6fff4"), (0.6, "#7af0c0"), (1, "#3ab890")], cx=0.4, cy=0.35, r=0.7)
    p.path("M66,126 C66,40 190,40 190,126 Z", dome)
    eye(p, 112, 96, 9)
    eye(p, 144, 96, 9)
    p.ellipse(128, 148, 118, 42, "#b8c4dc")
    p.ellipse(128, 136, 86, 18, light("#b8c4dc", 0.4), line=False)
    for x, col in ((50, "#ff4a6a"), (90, "#ffd21a"), (128, "#4ac8ff"), (166, "#ffd21a"), (206, "#ff4a6a")):
        p.circle(x, 160 - abs(x - 128) * 0.12, 9, col, sw=4)
    p.ellipse(128, 186, 40, 12, dark("#b8c4dc", 0.2))


def alien(p):
    c = "#7ee04a"
    for s in (-1, 1):
        p.line(f"M{128 + s * 30},60 L{128 + s * 52},22", c, 8)
        p.circle(128 + s * 52, 22, 12, "#ff5ab0")
    p.path("M128,46 C200,46 228,100 214,150 C202,196 160,236 128,236 C96,236 54,196 42,150 C28,100 56,46 128,46 Z", c)
    for s in (-1, 1):
        p.ellipse(128 + s * 44, 130, 30, 20, "#1e1a32", rot=s * 30, line=False)
        p.ellipse(128 + s * 50, 122, 8, 5, "#ffffff", rot=s * 30, flat=True, line=False)
    p.path("M110,188 Q128,200 146,188", "none", sw=5)


def crescent(p):
    c = "#ffe45a"
    p.path("M150,22 A106,106 0 1 0 236,170 A88,88 0 0 1 150,22 Z", c)
    p.path("M84,118 Q96,128 108,118", "none", sw=5)
    p.ellipse(92, 146, 12, 7, "#ff8a9a", flat=True, line=False, opacity=0.6)
    p.path("M104,170 Q118,180 132,170", "none", sw=5)
    sparkle(p, 196, 60, 20, "#fff6b0")


def star(p):
    c = "#ffc21a"
    pts = star_points(128, 138, 116, 50, n=5)
    p.poly(pts, c, sw=16)
    p.poly(pts, c, line=False)
    p.poly(star_points(128, 138, 70, 30, n=5), light(c, 0.35), flat=True, line=False)
    p.shine(96, 104, 12, 18, rot=40, opacity=0.6)


def sun(p):
    c = "#ff9a1a"
    for i in range(12):
        a = math.radians(i * 30)
        tip = (128 + 118 * math.cos(a), 128 + 118 * math.sin(a))
        l = (128 + 80 * math.cos(a - 0.2), 128 + 80 * math.sin(a - 0.2))
        r = (128 + 80 * math.cos(a + 0.2), 128 + 80 * math.sin(a + 0.2))
        p.poly([tip, l, r], "#ffd21a")
    p.circle(128, 128, 78, c)
    eye(p, 104, 118, 10)
    eye(p, 152, 118, 10)
    p.path("M108,150 Q128,168 148,150", "none", sw=5)
    for x in (86, 170):
        p.ellipse(x, 146, 12, 7, "#ff5a6a", flat=True, line=False, opacity=0.5)


def comet(p):
    tail = p.linear([(0, "#2a9af0"), (1, "#c8f4ff", 0.9)], x2=1, y2=-1)
    p.path("M56,132 C110,80 180,40 236,18 C210,70 170,140 124,196 Z", tail)
    p.path("M96,132 C140,96 180,66 214,44 M116,158 C150,128 186,96 210,72", "none", line="#ffffff", sw=7, opacity=0.9)
    p.circle(92, 164, 56, "#4ac8ff")
    p.circle(92, 164, 30, light("#4ac8ff", 0.6), line=False, flat=True, opacity=0.8)
    p.shine(74, 146, 12, 8, rot=-30)
    sparkle(p, 200, 190, 16, "#bff0ff")


def earth(p):
    p.circle(128, 128, 104, "#2a8ae8")
    p.clip("earth", '<circle cx="128" cy="128" r="100"/>')
    land = "#4cc84a"
    with p.group(clip="earth"):
        p.path("M40,70 C70,40 110,50 112,80 C114,110 84,110 90,140 C96,170 70,190 50,170 C30,150 20,100 40,70 Z", land)
        p.path("M150,40 C190,40 230,80 220,120 C200,140 180,110 160,120 C140,130 136,90 150,40 Z", land)
        p.path("M140,170 C170,160 200,170 196,200 C190,230 150,240 134,214 C124,196 126,176 140,170 Z", land)
        p.rect(60, 120, 70, 14, "#ffffff", rx=7, flat=True, line=False, opacity=0.8)
        p.rect(150, 146, 60, 12, "#ffffff", rx=6, flat=True, line=False, opacity=0.8)
    p.circle(128, 128, 104, "none")
    p.shine(84, 76, 20, 12, rot=-35, opacity=0.5)


def satellite(p):
    panel = "#2a5ad8"
    for x in (10, 170):
        p.line(f"M{x + 38},128 L{128},128", "#c8d0e0", 6)
        p.rect(x, 92, 76, 72, panel, rx=4)
        for k in (1, 2):
            p.path(f"M{x + k * 25},{96} L{x + k * 25},{160}", "none", line=light(panel, 0.45), sw=3)
        p.path(f"M{x + 4},128 L{x + 72},128", "none", line=light(panel, 0.45), sw=3)
    p.rect(96, 88, 64, 80, "#ffc23a", rx=8)
    p.rect(104, 100, 48, 10, light("#ffc23a", 0.4), rx=4, line=False)
    p.path("M104,58 Q128,96 152,58 Z", "#eef0f8")
    p.line("M128,70 L128,40", "#c8d0e0", 5)
    p.circle(128, 36, 8, "#ff4a4a")
    p.path("M112,190 L128,168 L144,190", "none", sw=5)


def telescope(p):
    c = "#8a5ae0"
    for d in ("M128,150 L84,238", "M128,150 L172,238", "M128,150 L128,236"):
        p.line(d, "#9aa4b8", 10)
    with p.group("rotate(-30 128 120)"):
        p.rect(40, 96, 170, 48, c, rx=10)
        p.rect(190, 88, 34, 64, dark(c, 0.2), rx=8)
        p.rect(20, 106, 26, 28, light(c, 0.3), rx=6)
        p.rect(100, 96, 16, 48, "#ffc23a", line=False)
        p.rect(60, 104, 100, 8, "#ffffff", rx=4, flat=True, line=False, opacity=0.45)
    p.circle(128, 148, 12, "#c8d0e0")


def asteroid(p):
    c = "#9a7a5a"
    p.path("M60,60 C90,30 150,40 180,50 C220,62 236,110 226,150 C216,200 170,228 120,222 C70,216 30,180 28,130 "
           "C26,100 40,80 60,60 Z", c)
    for x, y, r in ((90, 100, 22), (160, 90, 16), (150, 168, 26), (80, 170, 14), (200, 130, 10)):
        p.circle(x, y, r, dark(c, 0.25), sw=4)
        p.ellipse(x + r * 0.15, y + r * 0.2, r * 0.75, r * 0.6, dark(c, 0.4), line=False, flat=True)
    p.shine(70, 80, 14, 8, rot=-40, opacity=0.35)


def red_planet(p):
    c = "#e8482a"
    p.circle(118, 138, 96, c)
    p.clip("mars", '<circle cx="118" cy="138" r="92"/>')
    with p.group(clip="mars"):
        p.path("M20,110 C60,90 100,120 140,104 C170,92 200,110 220,100 L220,124 C190,136 160,120 130,136 "
               "C90,150 60,124 20,140 Z", dark(c, 0.2), line=False, flat=True)
        p.ellipse(118, 46, 60, 18, "#fff4f0", line=False, flat=True)
    for x, y, r in ((150, 170, 14), (84, 180, 10), (100, 90, 8)):
        p.circle(x, y, r, dark(c, 0.15), sw=4)
    p.circle(118, 138, 96, "none")
    p.circle(214, 44, 22, "#c8b0a0")
    p.shine(80, 96, 16, 10, rot=-35, opacity=0.45)


def sparkle_star(p):
    c = "#ff6ad0"
    p.poly(star_points(118, 138, 110, 26, n=4, rot=-90), c, sw=8)
    p.poly(star_points(118, 138, 54, 14, n=4, rot=-90), light(c, 0.5), flat=True, line=False)
    sparkle(p, 206, 52, 30, "#8ad8ff")
    sparkle(p, 206, 210, 18, "#ffe45a")


def constellation(p):
    p.circle(128, 128, 108, "#26265e")
    pts = [(56, 92), (92, 80), (124, 98), (150, 118), (184, 108), (208, 150), (164, 170)]
    d = "M" + " L".join(f"{x},{y}" for x, y in pts) + " L150,118"
    p.path(d, "none", line="#9ab0ff", sw=4)
    for i, (x, y) in enumerate(pts):
        p.poly(star_points(x, y, 14 if i % 2 else 11, 5, n=4, rot=0), "#fff6b0", flat=True, line=False)
    for x, y in ((80, 170), (110, 200), (190, 70), (130, 50), (60, 140)):
        p.circle(x, y, 3, "#ffffff", flat=True, line=False)
    p.shine(86, 70, 30, 12, rot=-35, opacity=0.15)


def gas_giant(p):
    c = "#b07aff"
    p.circle(128, 128, 102, c)
    p.clip("giant", '<circle cx="128" cy="128" r="100"/>')
    with p.group(clip="giant"):
        for y, col, h in ((62, light(c, 0.4), 18), (100, dark(c, 0.15), 16), (140, light(c, 0.3), 14),
                          (176, dark(c, 0.2), 20)):
            p.path(f"M0,{y} Q64,{y - 10} 128,{y} T256,{y} L256,{y + h} Q192,{y + h + 10} 128,{y + h} T0,{y + h} Z",
                   col, flat=True, line=False)
        p.ellipse(160, 156, 26, 14, "#ff7ab0", sw=4)
    p.circle(128, 128, 102, "none")
    p.shine(82, 76, 20, 12, rot=-35, opacity=0.5)


def radio_dish(p):
    p.path("M110,150 L84,236 L172,236 L146,150 Z", "#9aa4b8")
    with p.group("rotate(-30 128 110)"):
        p.path("M30,90 Q128,210 226,90 Z", "#f4f6ff")
        p.ellipse(128, 90, 98, 22, light("#c8d0e0", 0.2))
        p.line("M128,130 L128,40", "#9aa4b8", 6)
        p.circle(128, 36, 10, "#ff4a4a")
    for r in (24, 44):
        p.path(f"M{196 - r * 0.2},{30 - r * 0.5} A{r},{r} 0 0 1 {196 + r * 0.6},{30 + r * 0.3}", "none",
               line="#4ac8ff", sw=7)


def lander(p):
    for s in (-1, 1):
        p.line(f"M{128 + s * 40},150 L{128 + s * 86},220", "#9aa4b8", 8)
        p.rect(128 + s * 86 - 20, 214, 40, 12, "#9aa4b8", rx=6)
    p.rect(86, 178, 84, 30, "#9aa4b8", rx=6)
    foil = "#ffc23a"
    p.poly([(70, 110), (98, 70), (158, 70), (186, 110), (186, 160), (158, 184), (98, 184), (70, 160)], foil)
    for x, y in ((96, 120), (150, 150), (120, 170)):
        p.path(f"M{x},{y} l14,-8 l10,10", "none", line=dark(foil, 0.25), sw=4)
    p.circle(128, 116, 24, "#5a7aff")
    p.shine(120, 108, 8, 6, rot=-30, opacity=0.7)
    p.line("M150,70 L168,30", "#9aa4b8", 5)
    p.circle(170, 28, 8, "#ff4a4a")


def rover(p):
    c = "#3ad0c0"
    p.line("M176,110 L196,40", "#9aa4b8", 6)
    p.path("M180,40 Q196,24 214,40 Z", "#f4f6ff")
    p.rect(40, 100, 176, 60, c, rx=14)
    p.rect(60, 70, 80, 38, light(c, 0.35), rx=10)
    p.rect(72, 78, 56, 22, "#2a3a6a", rx=6)
    p.rect(56, 116, 144, 10, "#ffffff", rx=5, flat=True, line=False, opacity=0.45)
    for x in (68, 128, 188):
        p.circle(x, 180, 28, "#4a4a60")
        p.circle(x, 180, 11, "#c8d0e0")


def full_moon(p):
    c = "#dcdcec"
    p.circle(128, 128, 104, c)
    for x, y, r in ((92, 90, 22), (160, 80, 14), (168, 150, 28), (96, 168, 16), (130, 124, 10), (58, 130, 10)):
        p.circle(x, y, r, dark(c, 0.12), sw=4)
        p.ellipse(x + r * 0.15, y + r * 0.2, r * 0.7, r * 0.55, dark(c, 0.22), line=False, flat=True)
    p.shine(80, 66, 22, 12, rot=-35, opacity=0.5)


PICTURES = [ringed_planet, astronaut, ufo, alien, crescent, star, sun, comet, earth, satellite,
            telescope, asteroid, red_planet, sparkle_star, constellation, gas_giant, radio_dish, lander, rover,
            full_moon]
