"""The "sea" set: twenty creatures of the sea, each its own silhouette and colour."""

import math

from svgkit import OUTLINE, dark, light, star_points


def eye(p, x, y, r=12):
    p.circle(x, y, r, OUTLINE, flat=True, line=False)
    p.circle(x - r * 0.32, y - r * 0.36, r * 0.4, "#ffffff", flat=True, line=False)


def big_eye(p, x, y, r=16):
    p.circle(x, y, r, "#ffffff")
    eye(p, x + 2, y + 1, r * 0.6)


def smile(p, x, y, w=12):
    p.path(f"M{x - w},{y} Q{x},{y + w} {x + w},{y}", "none", sw=5)


def clownfish(p):
    with p.group("translate(128 128) scale(1.1) translate(-128 -128)"):
        c = "#ff7a12"
        p.path("M186,128 L236,80 Q224,128 236,176 Z", c)
        p.path("M110,84 Q136,40 170,90 Z", c)
        p.path("M110,172 Q134,212 160,170 Z", c)
        body = "M24,128 C24,80 90,70 130,72 C176,74 200,100 200,128 C200,156 176,182 130,184 C90,186 24,176 24,128 Z"
        p.path(body, c)
        p.clip("clown", f'<path d="{body}"/>')
        with p.group(clip="clown"):
            for x, w in ((72, 22), (132, 24), (190, 20)):
                p.path(f"M{x - w / 2},60 Q{x + 10},128 {x - w / 2},196 L{x + w / 2},196 Q{x + 10 + w},128 {x + w / 2},60 Z",
                       "#ffffff", sw=5)
        p.path(body, "none")
        big_eye(p, 52, 116, 14)
        smile(p, 44, 150, 8)


def octopus(p):
    c = "#9a4ae0"
    for i, x in enumerate((46, 78, 110, 146, 178, 210)):
        s = -1 if i < 3 else 1
        p.line(f"M{128 + (x - 128) * 0.5},150 Q{x},200 {x + s * 6},224 Q{x + s * 16},240 {x + s * 24},226",
               c, 20)
    p.path("M36,140 C36,40 220,40 220,140 C220,176 36,176 36,140 Z", c)
    for x, y, r in ((84, 74, 8), (170, 82, 10), (150, 58, 6)):
        p.circle(x, y, r, light(c, 0.35), line=False)
    eye(p, 100, 120, 13)
    eye(p, 156, 120, 13)
    smile(p, 128, 144, 12)
    for x in (74, 182):
        p.ellipse(x, 142, 12, 7, "#ff7ab0", flat=True, line=False, opacity=0.6)


def crab(p):
    c = "#ee3a2a"
    for s in (-1, 1):
        for k in range(3):
            p.line(f"M{128 + s * 60},{160 + k * 18} L{128 + s * 100},{172 + k * 24} L{128 + s * 108},{200 + k * 16}",
                   dark(c, 0.05), 9)
        p.line(f"M{128 + s * 56},{130} Q{128 + s * 96},{120} {128 + s * 88},{86}", c, 14)
        p.path(f"M{128 + s * 88},{96} C{128 + s * 130},{96} {128 + s * 126},{30} {128 + s * 94},{28} "
               f"L{128 + s * 92},{58} L{128 + s * 70},{40} C{128 + s * 56},{64} {128 + s * 64},{96} {128 + s * 88},{96} Z", c)
        p.line(f"M{128 + s * 24},{118} L{128 + s * 28},{84}", c, 6)
        big_eye(p, 128 + s * 28, 80, 14)
    p.ellipse(128, 156, 76, 54, c)
    smile(p, 128, 160, 14)


def starfish(p):
    c = "#ffc21a"
    pts = star_points(128, 136, 118, 52, n=5)
    p.poly(pts, c, sw=14)
    p.poly(pts, c, line=False)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        for r in (50, 76):
            p.circle(128 + r * math.cos(a), 136 + r * math.sin(a), 6, light(c, 0.5), line=False, flat=True)
    eye(p, 112, 126, 10)
    eye(p, 144, 126, 10)
    smile(p, 128, 148, 10)


def whale(p):
    c = "#3a78e0"
    p.path("M128,22 Q120,40 128,58 M108,30 Q116,44 128,58 M148,30 Q140,44 128,58", "none", line="#7fd8ff", sw=8)
    body = ("M20,150 C20,90 80,66 136,72 C190,78 206,120 214,140 C220,120 232,96 244,94 C244,120 238,150 228,160 "
            "C236,170 242,184 240,196 C220,196 208,180 204,170 C190,200 150,214 100,212 C50,210 20,190 20,150 Z")
    p.path(body, c)
    p.clip("whale", f'<path d="{body}"/>')
    with p.group(clip="whale"):
        p.ellipse(96, 214, 90, 40, "#bfe6ff", flat=True, line=False)
    p.path(body, "none")
    eye(p, 64, 140, 11)
    p.path("M30,168 Q60,182 92,168", "none", sw=5)


def dolphin(p):
    with p.group("translate(128 120) scale(1.04 1.25) translate(-128 -120)"):
        c = "#6ec0f0"
        body = ("M32,168 C30,150 56,146 72,144 C96,90 150,62 200,78 C206,70 216,58 230,54 C226,70 224,84 226,96 "
                "C236,110 240,140 234,156 C222,148 212,140 206,128 C180,128 140,144 110,172 C100,182 76,184 60,178 "
                "C48,176 34,180 32,168 Z")
        p.path("M136,82 C136,60 150,40 170,34 C166,52 168,64 176,74 Z", dark(c, 0.1))
        p.path("M130,150 C130,176 120,194 104,204 C126,204 142,190 152,162 Z", dark(c, 0.1))
        p.path(body, c)
        p.path("M40,170 C70,176 96,170 112,162", "none", line="#e8f8ff", sw=6)
        eye(p, 92, 138, 9)
        p.path("M36,166 Q52,164 64,160", "none", sw=4)


def seahorse(p):
    with p.group("translate(128 124) scale(1.12) translate(-128 -124)"):
        c = "#a8dc2a"
        d = ("M112,36 C144,22 180,40 178,74 C176,96 160,108 150,112 C176,132 184,166 166,196 C156,214 130,226 120,208 "
             "C112,194 128,186 138,190 C150,176 146,150 124,136 C104,124 96,104 100,88 L60,96 C50,96 48,80 60,76 "
             "L100,66 C100,52 104,42 112,36 Z")
        for k in range(4):
            p.path(f"M{112 + k * 14},{34 + k * 4} L{118 + k * 16},{16 + k * 6} L{126 + k * 14},{38 + k * 4} Z",
                   "#ff9a2a", sw=4)
        p.path("M160,120 C196,120 206,150 180,164 Z", "#ff9a2a", sw=5)
        p.path(d, c)
        for y in (140, 160, 180):
            p.path(f"M{150},{y} L{170},{y + 4}", "none", line=dark(c, 0.3), sw=4)
        eye(p, 130, 64, 10)


def jellyfish(p):
    c = "#d89aff"
    for x in (72, 100, 128, 156, 184):
        p.path(f"M{x},130 Q{x - 18},160 {x},186 Q{x + 18},212 {x},238", "none", line=c, sw=10)
        p.path(f"M{x},130 Q{x - 18},160 {x},186 Q{x + 18},212 {x},238", "none", line=dark(c, 0.35), sw=3)
    p.path("M36,128 C36,40 220,40 220,128 C206,144 192,124 178,140 C164,156 150,128 128,142 "
           "C106,156 92,128 78,140 C64,156 50,124 36,128 Z", c, opacity=0.95)
    p.shine(92, 74, 20, 12, rot=-30, opacity=0.7)
    eye(p, 104, 110, 10)
    eye(p, 152, 110, 10)
    smile(p, 128, 122, 8)


def turtle(p):
    skin, shell = "#8fd86a", "#2f9a4a"
    p.circle(128, 40, 26, skin)
    for s in (-1, 1):
        p.ellipse(128 + s * 80, 92, 38, 18, skin, rot=-s * 30)
        p.ellipse(128 + s * 70, 188, 28, 16, skin, rot=s * 30)
    p.path("M120,210 L128,240 L136,210 Z", skin)
    p.ellipse(128, 140, 84, 90, shell)
    p.poly([(128, 104), (156, 120), (156, 154), (128, 170), (100, 154), (100, 120)], light(shell, 0.3), sw=5)
    for a in range(0, 360, 60):
        r = math.radians(a + 30)
        x, y = 128 + 62 * math.cos(r), 137 + 62 * math.sin(r)
        p.circle(x, y, 14, light(shell, 0.2), sw=4)
    eye(p, 118, 34, 6)
    eye(p, 138, 34, 6)


def scallop(p):
    c = "#ffa880"
    cx, cy, r = 128, 218, 152
    ribs = [-135 + i * 15 for i in range(7)]
    d = f"M{cx},{cy}"
    for i in range(len(ribs)):
        a0 = math.radians(ribs[i])
        a1 = math.radians(ribs[i] + 15) if i + 1 < len(ribs) else math.radians(-45)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        if i == 0:
            d += f" L{x0:.1f},{y0:.1f}"
        am = (a0 + a1) / 2
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        xm, ym = cx + (r + 26) * math.cos(am), cy + (r + 26) * math.sin(am)
        d += f" Q{xm:.1f},{ym:.1f} {x1:.1f},{y1:.1f}"
    d += " Z"
    p.path("M86,222 L170,222 L160,244 L96,244 Z", dark(c, 0.05))
    p.path(d, c)
    p.clip("shell", f'<path d="{d}"/>')
    with p.group(clip="shell"):
        for i in range(1, 7):
            a = math.radians(-135 + i * 15)
            p.path(f"M{cx},{cy} L{cx + 200 * math.cos(a):.1f},{cy + 200 * math.sin(a):.1f}", "none",
                   line=dark(c, 0.25), sw=5)
    p.path(d, "none")
    p.shine(90, 96, 18, 9, rot=-35, opacity=0.6)


def shark(p):
    c = "#8c9cb4"
    body = ("M14,140 C40,100 110,80 170,92 C196,96 214,108 222,116 L246,78 C244,110 240,132 244,168 L220,146 "
            "C200,170 150,184 96,180 C56,178 24,164 14,140 Z")
    p.path("M120,90 C124,60 140,34 160,24 C158,50 164,74 176,94 Z", dark(c, 0.1))
    p.path("M120,172 C116,192 100,208 88,216 C116,214 134,200 150,178 Z", dark(c, 0.1))
    p.path(body, c)
    p.clip("shark", f'<path d="{body}"/>')
    with p.group(clip="shark"):
        p.path("M0,146 C60,150 140,150 230,140 L230,200 L0,200 Z", "#f4f8ff", flat=True, line=False)
    p.path(body, "none")
    p.path("M26,148 L100,152", "none", sw=5)
    p.poly([(34, 149), (42, 160), (50, 150), (58, 161), (66, 151), (74, 162), (82, 151), (90, 161), (98, 152)],
           "#ffffff", sw=3)
    eye(p, 64, 124, 10)
    for x in (128, 140, 152):
        p.path(f"M{x},126 Q{x + 4},136 {x},146", "none", sw=4)


def pufferfish(p):
    c = "#f5d27a"
    for i in range(16):
        a = math.radians(i * 22.5)
        x, y = 124 + 96 * math.cos(a), 130 + 96 * math.sin(a)
        bx, by = 124 + 76 * math.cos(a + 0.14), 130 + 76 * math.sin(a + 0.14)
        cx_, cy_ = 124 + 76 * math.cos(a - 0.14), 130 + 76 * math.sin(a - 0.14)
        p.poly([(x, y), (bx, by), (cx_, cy_)], "#fff4c8", sw=4)
    p.path("M196,130 L240,96 L240,164 Z", c)
    p.circle(124, 130, 84, c)
    for x, y in ((150, 96), (174, 130), (100, 178), (150, 176), (84, 90)):
        p.circle(x, y, 7, "#b07a3a", line=False, flat=True)
    eye(p, 96, 122, 14)
    p.ellipse(56, 144, 10, 8, "#ff8a9a")
    p.ellipse(128, 196, 40, 14, "#ffffff", flat=True, line=False, opacity=0.5)


def shrimp(p):
    c = "#ff8a5a"
    d = ("M40,88 C96,28 228,44 232,136 C234,192 196,222 152,222 L182,248 L112,246 L128,212 "
         "C162,204 182,176 178,142 C172,104 124,96 88,126 Z")
    p.path("M56,82 Q34,40 66,16 M60,90 Q14,72 10,30", "none", line=dark(c, 0.1), sw=5)
    for k in range(4):
        a = math.radians(-150 + k * 40)
        x, y = 140 + 50 * math.cos(a), 150 + 50 * math.sin(a)
        p.line(f"M{x:.1f},{y:.1f} L{140 + 26 * math.cos(a):.1f},{150 + 26 * math.sin(a):.1f}", dark(c, 0.1), 6)
    p.path(d, c)
    p.clip("shrimp", f'<path d="{d}"/>')
    with p.group(clip="shrimp"):
        for a in (-40, -10, 20, 50):
            r = math.radians(a)
            p.path(f"M{150 + 20 * math.cos(r):.1f},{132 + 20 * math.sin(r):.1f} L{150 + 90 * math.cos(r):.1f},"
                   f"{132 + 90 * math.sin(r):.1f}", "none", line=dark(c, 0.25), sw=5)
    p.path(d, "none")
    eye(p, 76, 84, 11)
    p.shine(140, 62, 26, 9, rot=12, opacity=0.55)


def baby_seal(p):
    c = "#f4f4fa"
    p.ellipse(128, 150, 100, 84, c)
    for s in (-1, 1):
        p.ellipse(128 + s * 84, 204, 30, 16, dark(c, 0.08), rot=s * 20)
    for s in (-1, 1):
        eye(p, 128 + s * 40, 132, 20)
    p.ellipse(128, 164, 14, 10, OUTLINE, flat=True, line=False)
    for s in (-1, 1):
        p.ellipse(128 + s * 16, 178, 16, 12, "#ffffff", sw=4)
        for k in (-6, 6):
            p.path(f"M{128 + s * 30},{176 + k / 2} L{128 + s * 70},{170 + k * 1.5}", "none", sw=3)
    p.ellipse(128, 196, 10, 6, "#ff7a9a", line=False)


def angelfish(p):
    c = "#2a6af0"
    body = "M30,128 L128,20 C170,60 186,96 192,128 C186,160 170,196 128,236 Z"
    p.path("M186,128 L236,92 L228,128 L236,164 Z", "#ffd21a")
    p.path(body, c)
    p.clip("angel", f'<path d="{body}"/>')
    with p.group(clip="angel"):
        for x in (78, 124, 166):
            p.rect(x - 10, 0, 20, 256, "#ffd21a", flat=True, line=False)
    p.path(body, "none")
    eye(p, 60, 120, 10)


def sea_urchin(p):
    c = "#6a2a8a"
    for i in range(24):
        a = math.radians(i * 15)
        p.line(f"M{128 + 60 * math.cos(a):.1f},{140 + 60 * math.sin(a):.1f} "
               f"L{128 + 108 * math.cos(a):.1f},{140 + 108 * math.sin(a):.1f}", light(c, 0.15), 6)
    p.circle(128, 140, 70, c)
    for x, y in ((96, 116), (140, 104), (160, 150), (110, 170), (128, 138)):
        p.circle(x, y, 6, light(c, 0.4), line=False, flat=True)
    p.shine(100, 110, 14, 8, rot=-30, opacity=0.45)


def coral(p):
    c = "#ff5a7a"
    branches = ["M128,236 L128,140", "M128,170 Q96,150 84,100", "M128,160 Q166,140 178,84",
                "M84,120 Q56,110 48,70", "M84,104 Q96,70 92,44", "M178,100 Q206,90 214,56",
                "M172,104 Q150,70 158,36", "M128,140 Q124,100 132,70", "M112,236 Q100,200 66,188", "M144,236 Q164,200 196,190"]
    for d in branches:
        p.line(d, c, 20)
    for d in branches:
        p.path(d, "none", line=c, sw=20)
    for x, y in ((48, 70), (92, 44), (214, 56), (158, 36), (132, 70), (66, 188), (196, 190)):
        p.circle(x, y, 8, light(c, 0.45), line=False, flat=True)
    p.path("M104,180 L104,200 M150,120 L160,130", "none", line=light(c, 0.4), sw=6)


def anglerfish(p):
    c = "#3a4a8a"
    p.path("M110,70 Q120,20 170,30", "none", sw=6)
    glow = p.radial([(0, "#ffffc0"), (0.5, "#ffe04a", 0.8), (1, "#ffe04a", 0)])
    p.circle(172, 32, 28, glow, line=False)
    p.circle(172, 32, 12, "#ffee6a")
    p.path("M44,130 L14,90 L20,130 L14,170 Z", c)
    body = "M40,130 C40,70 100,56 150,66 C210,78 236,120 236,150 C236,176 216,190 190,196 C140,208 40,200 40,130 Z"
    p.path(body, c)
    p.path("M236,150 C220,160 150,170 110,162", "none", sw=5)
    p.poly([(226, 154), (218, 174), (208, 158), (196, 180), (186, 162), (174, 182), (164, 164), (152, 182),
            (140, 166), (128, 180), (118, 164)], "#ffffff", sw=3)
    p.circle(176, 110, 18, "#ffffff")
    eye(p, 178, 112, 10)


def stingray(p):
    c = "#7a8ac8"
    p.path("M128,170 Q150,220 200,244", "none", sw=12)
    p.path("M128,170 Q150,220 200,244", "none", line=c, sw=5)
    p.path("M128,30 C150,60 220,90 244,120 C200,140 160,170 128,190 C96,170 56,140 12,120 C36,90 106,60 128,30 Z", c)
    p.path("M70,110 Q128,80 186,110", "none", line=light(c, 0.4), sw=6)
    eye(p, 108, 100, 8)
    eye(p, 148, 100, 8)
    smile(p, 128, 130, 12)


def orca(p):
    black, white = "#232338", "#ffffff"
    body = ("M14,150 C20,104 80,80 140,84 C190,88 214,112 222,130 C228,114 236,100 246,98 C246,122 242,146 236,156 "
            "C242,170 246,186 244,196 C230,192 222,180 216,172 C198,196 150,210 100,206 C50,202 10,190 14,150 Z")
    p.path("M120,90 C124,60 134,36 150,24 C150,50 156,70 168,90 Z", black)
    p.path(body, black)
    p.clip("orca", f'<path d="{body}"/>')
    with p.group(clip="orca"):
        p.path("M0,170 C60,160 120,170 180,190 L180,240 L0,240 Z", white, flat=True, line=False)
        p.ellipse(76, 124, 22, 10, white, rot=-10, flat=True, line=False)
    p.path(body, "none")
    p.path("M100,170 C96,190 80,208 70,214 C96,214 112,200 124,180 Z", black)
    p.circle(64, 132, 5, "#ffffff", flat=True, line=False)
    p.shine(110, 100, 30, 6, rot=-6, opacity=0.35)


PICTURES = [clownfish, octopus, crab, starfish, whale, dolphin, seahorse, jellyfish, turtle, scallop,
            shark, pufferfish, shrimp, baby_seal, angelfish, sea_urchin, coral, anglerfish, stingray, orca]
