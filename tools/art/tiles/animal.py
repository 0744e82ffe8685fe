"""The "animal" set: twenty animal faces, each with its own head shape and colour."""

from svgkit import OUTLINE, dark, light

PINK = "#ff8fb0"


def eye(p, x, y, r=13):
    p.circle(x, y, r, OUTLINE, flat=True, line=False)
    p.circle(x - r * 0.32, y - r * 0.36, r * 0.38, "#ffffff", flat=True, line=False)


def eyes(p, y, dx=36, r=13, cx=128):
    eye(p, cx - dx, y, r)
    eye(p, cx + dx, y, r)


def smile(p, x, y, w=14):
    p.path(f"M{x - w},{y} Q{x - w / 2},{y + w * 0.9} {x},{y} Q{x + w / 2},{y + w * 0.9} {x + w},{y}", "none", sw=5)


def blush(p, y, dx=58, cx=128, r=14):
    for x in (cx - dx, cx + dx):
        p.ellipse(x, y, r, r * 0.6, "#ff6f9e", flat=True, line=False, opacity=0.45)


def whiskers(p, x, y, side):
    for dy, dx2 in ((-8, -6), (6, 4)):
        p.path(f"M{x},{y + dy / 2} L{x + side * 44},{y + dy + dx2}", "none", sw=4)


def cat(p):
    c = "#8fa3c8"
    for s in (-1, 1):
        p.poly([(128 + s * 84, 120), (128 + s * 76, 26), (128 + s * 18, 76)], c)
        p.poly([(128 + s * 72, 100), (128 + s * 70, 48), (128 + s * 36, 76)], PINK, line=False)
    p.ellipse(128, 148, 96, 80, c)
    for s in (-1, 1):
        p.ellipse(128 + s * 38, 136, 15, 18, "#9be04a")
        p.ellipse(128 + s * 38, 136, 5, 14, OUTLINE, flat=True, line=False)
        p.circle(128 + s * 34, 128, 4, "#ffffff", flat=True, line=False)
        whiskers(p, 128 + s * 52, 176, s)
    p.poly([(118, 162), (138, 162), (128, 172)], PINK, sw=4)
    smile(p, 128, 174, 12)
    blush(p, 176, dx=62)


def dog(p):
    c, ear = "#e0aa6a", "#7a4a2a"
    p.ellipse(128, 138, 80, 86, c)
    for s in (-1, 1):
        p.ellipse(128 + s * 82, 124, 26, 60, ear, rot=-s * 18)
    p.ellipse(92, 112, 24, 28, light(c, 0.45), flat=True, line=False)
    eyes(p, 118, dx=34, r=12)
    p.ellipse(128, 182, 46, 36, "#fbeedd")
    p.path("M118,196 Q128,234 140,196 Z", "#ff6a86", sw=5)
    p.ellipse(128, 170, 18, 13, OUTLINE, flat=True, line=False)
    p.circle(122, 166, 4, "#ffffff", flat=True, line=False)
    smile(p, 128, 186, 14)


def panda(p):
    black = "#2f2a3a"
    for s in (-1, 1):
        p.circle(128 + s * 70, 70, 30, black)
    p.ellipse(128, 146, 94, 84, "#f8f8f8")
    for s in (-1, 1):
        p.ellipse(128 + s * 38, 136, 22, 30, black, rot=s * 30, line=False)
        p.circle(128 + s * 36, 132, 8, "#ffffff", flat=True, line=False)
        p.circle(128 + s * 36, 132, 4, black, flat=True, line=False)
    p.ellipse(128, 170, 14, 9, black, line=False)
    smile(p, 128, 180, 12)
    blush(p, 180, dx=64)


def fox(p):
    c = "#f2711e"
    for s in (-1, 1):
        p.poly([(128 + s * 92, 118), (128 + s * 86, 18), (128 + s * 26, 70)], c)
        p.poly([(128 + s * 80, 92), (128 + s * 82, 38), (128 + s * 48, 70)], "#3a2030", line=False)
    p.path("M128,226 C100,226 28,168 24,120 C22,86 70,70 128,70 C186,70 234,86 232,120 C228,168 156,226 128,226 Z", c)
    p.path("M128,226 C108,226 60,190 40,150 C70,146 106,156 128,176 C150,156 186,146 216,150 "
           "C196,190 148,226 128,226 Z", "#fff6ec", line=False)
    eyes(p, 134, dx=40, r=12)
    p.ellipse(128, 204, 13, 10, OUTLINE, flat=True, line=False)


def frog(p):
    c = "#58c23a"
    for s in (-1, 1):
        p.circle(128 + s * 50, 82, 38, c)
        p.circle(128 + s * 50, 82, 24, "#ffffff")
        p.circle(128 + s * 50, 86, 12, OUTLINE, flat=True, line=False)
        p.circle(128 + s * 46, 82, 4, "#ffffff", flat=True, line=False)
    p.ellipse(128, 160, 104, 68, c)
    for s in (-1, 1):
        p.circle(128 + s * 50, 82, 38, c, line=False)
        p.circle(128 + s * 50, 80, 24, "#ffffff")
        p.circle(128 + s * 50, 84, 12, OUTLINE, flat=True, line=False)
        p.circle(128 + s * 46, 79, 4, "#ffffff", flat=True, line=False)
    p.path("M70,164 Q128,206 186,164", "none", sw=6)
    blush(p, 168, dx=76, r=16)
    p.circle(118, 138, 3, OUTLINE, flat=True, line=False)
    p.circle(138, 138, 3, OUTLINE, flat=True, line=False)


def pig(p):
    c = "#ff9fbe"
    for s in (-1, 1):
        p.path(f"M{128 + s * 40},{70} L{128 + s * 86},{34} L{128 + s * 84},{106} Z", dark(c, 0.08))
    p.ellipse(128, 142, 96, 86, c)
    eyes(p, 118, dx=40, r=12)
    p.ellipse(128, 168, 38, 28, "#ff7aa4")
    for s in (-1, 1):
        p.ellipse(128 + s * 14, 168, 7, 11, "#b0305a", flat=True, line=False)
    blush(p, 150, dx=70)
    smile(p, 128, 206, 10)


def lion(p):
    mane, face = "#d9742a", "#f7c64a"
    for i in range(12):
        with p.group(f"rotate({i * 30} 128 134)"):
            p.circle(128, 44, 32, mane)
    p.circle(128, 134, 94, mane, line=False)
    for s in (-1, 1):
        p.circle(128 + s * 52, 78, 18, face)
    p.circle(128, 138, 68, face)
    eyes(p, 122, dx=28, r=10)
    p.ellipse(128, 164, 28, 20, "#fff0c8", line=False)
    p.path("M116,150 L140,150 L128,162 Z", "#7a3a2a", sw=4)
    smile(p, 128, 166, 10)


def bear(p):
    c = "#9a6235"
    for s in (-1, 1):
        p.circle(128 + s * 68, 64, 30, c)
        p.circle(128 + s * 68, 64, 16, light(c, 0.4), line=False)
    p.ellipse(128, 146, 92, 84, c)
    eyes(p, 128, dx=38, r=12)
    p.ellipse(128, 176, 40, 30, "#e8c49a")
    p.ellipse(128, 164, 15, 10, OUTLINE, flat=True, line=False)
    smile(p, 128, 178, 11)


def rabbit(p):
    c = "#f6f1f8"
    for s in (-1, 1):
        p.ellipse(128 + s * 36, 64, 22, 56, c, rot=s * 10)
        p.ellipse(128 + s * 36, 66, 10, 40, PINK, rot=s * 10, line=False)
    p.ellipse(128, 166, 86, 70, c)
    eyes(p, 156, dx=36, r=12)
    p.path("M120,176 L136,176 L128,186 Z", PINK, sw=4)
    smile(p, 128, 188, 10)
    p.rect(120, 192, 16, 16, "#ffffff", rx=3, sw=4)
    blush(p, 184, dx=58)


def koala(p):
    c = "#a2acb8"
    for s in (-1, 1):
        p.circle(128 + s * 80, 94, 46, c)
        p.circle(128 + s * 80, 98, 26, "#f4eef6", line=False)
    p.ellipse(128, 150, 84, 78, c)
    eyes(p, 132, dx=40, r=11)
    p.ellipse(128, 162, 22, 32, "#3a3040")
    p.shine(120, 150, 5, 9, opacity=0.5)
    blush(p, 180, dx=56)


def owl(p):
    c = "#8a5ac8"
    p.path("M40,36 L86,70 Q128,56 170,70 L216,36 L212,120 C224,200 180,234 128,234 C76,234 32,200 44,120 Z", c)
    p.path("M128,234 C98,234 76,214 72,186 Q128,160 184,186 C180,214 158,234 128,234 Z", light(c, 0.35), line=False)
    for s in (-1, 1):
        p.circle(128 + s * 42, 124, 36, "#ffffff")
        p.circle(128 + s * 42, 126, 22, "#ffb020", line=False)
        eye(p, 128 + s * 42, 126, 12)
    p.path("M116,152 L140,152 L128,176 Z", "#ff8a1a", sw=5)


def penguin(p):
    c = "#2f3f70"
    p.ellipse(128, 136, 96, 96, c)
    p.path("M128,88 C150,60 206,70 208,130 C210,190 170,224 128,224 C86,224 46,190 48,130 C50,70 106,60 128,88 Z",
           "#ffffff", line=False)
    eyes(p, 126, dx=36, r=12)
    p.ellipse(128, 160, 24, 14, "#ff9a1a")
    p.path("M108,160 L148,160", "none", sw=4)
    blush(p, 164, dx=58)


def monkey(p):
    c, skin = "#a0522d", "#f3cda2"
    for s in (-1, 1):
        p.circle(128 + s * 88, 130, 30, c)
        p.circle(128 + s * 88, 130, 16, skin, line=False)
    p.circle(128, 130, 90, c)
    p.path("M128,108 C140,78 196,78 194,124 C214,150 194,210 128,214 C62,210 42,150 62,124 C60,78 116,78 128,108 Z",
           skin)
    eyes(p, 118, dx=28, r=11)
    for s in (-1, 1):
        p.circle(128 + s * 8, 156, 4, OUTLINE, flat=True, line=False)
    p.path("M98,176 Q128,204 158,176", "none", sw=6)


def cow(p):
    c = "#fbfbfb"
    for s in (-1, 1):
        p.path(f"M{128 + s * 46},{62} Q{128 + s * 70},{24} {128 + s * 60},{12} "
               f"Q{128 + s * 94},{30} {128 + s * 72},{82} Z", "#f4dca0")
        p.ellipse(128 + s * 96, 102, 30, 16, c, rot=s * 25)
    p.ellipse(128, 130, 82, 88, c)
    p.path("M60,96 C70,70 110,72 104,100 C100,124 70,126 60,96 Z", "#2f2a3a", line=False)
    p.path("M176,150 C196,140 212,160 204,180 C190,190 172,176 176,150 Z", "#2f2a3a", line=False)
    eyes(p, 128, dx=36, r=11)
    p.ellipse(128, 186, 66, 40, "#ffb3c4")
    for s in (-1, 1):
        p.ellipse(128 + s * 24, 184, 8, 12, "#b3405a", flat=True, line=False)


def tiger(p):
    c = "#ff8f1f"
    for s in (-1, 1):
        p.circle(128 + s * 70, 62, 28, c)
        p.circle(128 + s * 70, 64, 14, "#fff2dc", line=False)
    p.ellipse(128, 142, 100, 86, c)
    stripe = "#2f2030"
    for d in ("M128,58 L118,84 L128,96 L138,84 Z", "M92,66 L100,92 L88,88 Z", "M164,66 L156,92 L168,88 Z",
              "M30,126 L66,134 L32,146 Z", "M226,126 L190,134 L224,146 Z",
              "M34,166 L70,164 L40,180 Z", "M222,166 L186,164 L216,180 Z"):
        p.path(d, stripe, line=False)
    p.ellipse(128, 178, 54, 38, "#fff4e4", line=False)
    eyes(p, 128, dx=40, r=12)
    p.path("M114,162 L142,162 L128,176 Z", "#ff6f8e", sw=4)
    smile(p, 128, 180, 12)


def chick(p):
    c = "#ffd92a"
    p.path("M120,50 Q112,22 128,20 Q124,36 136,30 Q140,44 128,52 Z", c, sw=5)
    for s in (-1, 1):
        p.ellipse(128 + s * 92, 160, 22, 38, dark(c, 0.05), rot=-s * 30)
    p.circle(128, 140, 92, c)
    eyes(p, 124, dx=34, r=12)
    p.path("M108,146 L148,146 L128,170 Z", "#ff8a1a", sw=5)
    blush(p, 156, dx=62)


def mouse(p):
    c = "#c4b4e2"
    for s in (-1, 1):
        p.circle(128 + s * 68, 72, 50, c)
        p.circle(128 + s * 68, 74, 32, PINK, line=False)
    p.ellipse(128, 156, 80, 72, c)
    eyes(p, 146, dx=32, r=11)
    p.circle(128, 184, 13, "#ff6f9e")
    for s in (-1, 1):
        whiskers(p, 128 + s * 22, 188, s)
    blush(p, 176, dx=54)


def sheep(p):
    wool = "#fbf6ea"
    for i in range(10):
        with p.group(f"rotate({i * 36} 128 130)"):
            p.circle(128, 44, 34, wool)
    p.circle(128, 130, 88, wool, line=False)
    face = "#5a4458"
    for s in (-1, 1):
        p.ellipse(128 + s * 64, 130, 26, 12, face, rot=s * 20)
    p.ellipse(128, 146, 48, 60, face)
    for s in (-1, 1):
        p.circle(128 + s * 20, 138, 10, "#ffffff", line=False)
        p.circle(128 + s * 20, 140, 5, OUTLINE, flat=True, line=False)
    for x in (108, 148, 128):
        p.circle(x, 92, 18, wool)
    p.path("M116,178 Q128,188 140,178", "none", line="#ffffff", sw=4)


def elephant(p):
    c = "#8fb6dc"
    for s in (-1, 1):
        p.ellipse(128 + s * 78, 120, 50, 70, c, rot=s * 10)
        p.ellipse(128 + s * 82, 122, 30, 48, "#ffb8cc", rot=s * 10, line=False)
    p.circle(128, 118, 70, c)
    p.path("M108,150 C104,190 110,226 140,232 C160,236 170,220 160,214 C146,220 136,210 140,150 Z", c)
    p.circle(128, 118, 70, c, line=False)
    p.path("M108,150 C104,190 110,226 140,232 C160,236 170,220 160,214 C146,220 136,210 140,150", "none")
    eyes(p, 112, dx=32, r=11)
    blush(p, 140, dx=50)


def ladybug(p):
    red = "#ee2a2a"
    for s in (-1, 1):
        p.path(f"M{128 + s * 16},{56} Q{128 + s * 30},{20} {128 + s * 50},{22}", "none", sw=6)
        p.circle(128 + s * 50, 22, 8, OUTLINE, flat=True, line=False)
    p.circle(128, 150, 88, red)
    p.path("M128,62 L128,238", "none", sw=6)
    for x, y, r in ((88, 136, 15), (168, 136, 15), (84, 186, 13), (172, 186, 13), (112, 214, 10), (144, 214, 10)):
        p.circle(x, y, r, OUTLINE, flat=True, line=False)
    p.path("M64,96 C70,46 186,46 192,96 C170,110 86,110 64,96 Z", "#3a2e4a")
    for s in (-1, 1):
        p.circle(128 + s * 28, 80, 12, "#ffffff", line=False)
        p.circle(128 + s * 26, 82, 6, OUTLINE, flat=True, line=False)
    p.shine(90, 156, 10, 20, rot=20, opacity=0.4)


PICTURES = [cat, dog, panda, fox, frog, pig, lion, bear, rabbit, koala,
            owl, penguin, monkey, cow, tiger, chick, mouse, sheep, elephant, ladybug]
