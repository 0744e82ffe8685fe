"""The white symbol glyphs that sit on the round and tab buttons, each drawn on
a 96-unit grid. Every function returns (shapes, cuts): filled or stroked shapes
in the glyph colour, and shapes punched out of them."""
import math


def _stroke(d, w, cap="round"):
    return f'<path d="{d}" fill="none" stroke-width="{w}" stroke-linecap="{cap}" stroke-linejoin="round"/>'


def _fill(d, soften=4):
    # A thin stroke in the same colour rounds every corner of a filled shape.
    return f'<path d="{d}" stroke-width="{soften}" stroke-linejoin="round"/>'


def _circle(cx, cy, r, **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"{extra}/>'


def _star_path(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


HEART = "M48 80 C22 62 12 46 16 33 C20 20 36 15 48 28 C60 15 76 20 80 33 C84 46 74 62 48 80 Z"


def pause():
    return [f'<rect x="26" y="22" width="16" height="52" rx="7"/>',
            f'<rect x="54" y="22" width="16" height="52" rx="7"/>'], []


def play():
    return [_fill("M34 22 L76 48 L34 74 Z", 12)], []


def close():
    return [_stroke("M28 28 L68 68 M68 28 L28 68", 15)], []


def check():
    return [_stroke("M22 50 L40 68 L74 30", 15)], []


def plus():
    return [_stroke("M48 22 L48 74 M22 48 L74 48", 15)], []


def minus():
    return [_stroke("M22 48 L74 48", 15)], []


def back():
    return [_stroke("M48 22 L22 48 L48 74 M26 48 L76 48", 14)], []


def home():
    body = "M48 16 L84 46 L74 46 L74 78 L22 78 L22 46 L12 46 Z"
    return [_fill(body, 8)], [f'<rect x="40" y="54" width="16" height="26" rx="5"/>']


def settings():
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = 38 if (i % 4) in (1, 2) else 29
        pts.append(f"{48 + r * math.cos(a):.2f},{48 + r * math.sin(a):.2f}")
    return [_fill("M" + " L".join(pts) + " Z", 6)], [_circle(48, 48, 12)]


def heart():
    return [_fill(HEART, 4)], []


def dislike():
    crack = _stroke("M50 24 L40 42 L54 52 L44 70 L48 82", 7, cap="butt")
    return [_fill(HEART, 4)], [crack]


def download():
    return [_stroke("M48 16 L48 56 M30 40 L48 58 L66 40", 13),
            _stroke("M18 60 L18 76 L78 76 L78 60", 12)], []


def star():
    return [_fill(_star_path(48, 51, 40, 18), 8)], []


def lock():
    return [_stroke("M32 44 L32 32 C32 12 64 12 64 32 L64 44", 11, cap="butt"),
            '<rect x="18" y="42" width="60" height="44" rx="12"/>'], \
           [_circle(48, 60, 7), '<rect x="45" y="60" width="6" height="14" rx="3"/>']


def gift():
    shapes = ['<rect x="14" y="32" width="68" height="18" rx="6"/>',
              '<rect x="20" y="48" width="56" height="36" rx="7"/>',
              _stroke("M48 32 C36 14 20 18 26 28 C30 34 40 32 48 32 C56 32 66 34 70 28 C76 18 60 14 48 32", 7)]
    cuts = ['<rect x="44" y="32" width="8" height="54"/>', '<rect x="10" y="48" width="80" height="4"/>']
    return shapes, cuts


def video():
    return ['<rect x="10" y="24" width="60" height="48" rx="12"/>', _fill("M70 42 L86 30 L86 66 L70 54 Z", 6)], \
           [_fill("M32 36 L52 48 L32 60 Z", 4)]


def globe():
    return [_circle(48, 48, 33, fill="none", stroke_width="8"),
            '<ellipse cx="48" cy="48" rx="14" ry="33" fill="none" stroke-width="6"/>',
            _stroke("M16 48 L80 48", 6, cap="butt"),
            _stroke("M22 31 C36 35 60 35 74 31 M22 65 C36 61 60 61 74 65", 5, cap="butt")], []


def _speaker():
    return _fill("M14 38 L30 38 L50 20 L50 76 L30 58 L14 58 Z", 6)


def sound_on():
    return [_speaker(), _stroke("M62 36 C68 42 68 54 62 60", 7), _stroke("M72 26 C84 38 84 58 72 70", 7)], []


def sound_off():
    return [_speaker(), _stroke("M62 36 L82 60 M82 36 L62 60", 8)], []


def _note():
    return [_circle(28, 70, 12), _circle(66, 62, 12),
            '<rect x="34" y="20" width="7" height="52"/>', '<rect x="72" y="14" width="7" height="50"/>',
            _fill("M34 20 L79 12 L79 26 L34 34 Z", 3)]


def music_on():
    return _note(), []


def music_off():
    return _note() + [_stroke("M16 16 L80 82", 8)], [_stroke("M22 10 L86 76", 7, cap="butt")]


def _phone():
    return '<rect x="32" y="14" width="32" height="68" rx="8"/>'


def vibration_on():
    return [_phone(), _stroke("M22 30 L16 38 L22 46 L16 54 L22 62", 5),
            _stroke("M74 30 L80 38 L74 46 L80 54 L74 62", 5)], ['<rect x="38" y="22" width="20" height="46" rx="3"/>']


def vibration_off():
    return [_phone(), _stroke("M16 16 L80 82", 8)], \
           ['<rect x="38" y="22" width="20" height="46" rx="3"/>', _stroke("M22 10 L86 76", 7, cap="butt")]


def clock():
    return [_circle(48, 50, 34, fill="none", stroke_width="9"), _stroke("M48 30 L48 50 L62 58", 8),
            _stroke("M38 9 L58 9", 8)], []


def hint():
    bulb = "M48 12 C30 12 20 26 22 40 C23 50 30 56 34 62 L62 62 C66 56 73 50 74 40 C76 26 66 12 48 12 Z"
    return [_fill(bulb, 4), '<rect x="35" y="66" width="26" height="8" rx="4"/>',
            '<rect x="39" y="77" width="18" height="8" rx="4"/>'], [_stroke("M36 28 C40 22 44 21 48 21", 5)]


def shuffle():
    return [_stroke("M14 30 L30 30 C48 30 48 66 66 66 L74 66", 9),
            _stroke("M14 66 L30 66 C48 66 48 30 66 30 L74 30", 9),
            _fill("M72 20 L86 30 L72 40 Z", 5), _fill("M72 56 L86 66 L72 76 Z", 5)], []


def change():
    return ['<rect x="8" y="26" width="62" height="52" rx="10" fill="none" stroke-width="8"/>',
            _fill("M14 72 L32 50 L44 62 L52 54 L64 72 Z", 4), _circle(52, 42, 6),
            _stroke("M62 18 C74 10 88 16 88 32", 7), _fill("M80 30 L88 42 L96 30 Z", 3)], []


def album():
    return ['<rect x="26" y="10" width="60" height="50" rx="9" transform="rotate(10 56 35)" fill="none" stroke-width="7"/>',
            '<rect x="8" y="32" width="62" height="52" rx="10"/>'], \
           [_fill("M16 76 L32 54 L44 66 L52 58 L62 76 Z", 2), _circle(52, 46, 6)]


def shop():
    return [_fill("M16 34 L80 34 L74 84 L22 84 Z", 10),
            _stroke("M34 40 L34 30 C34 12 62 12 62 30 L62 40", 7)], \
           [_circle(34, 46, 4), _circle(62, 46, 4)]


def special():
    crown = "M14 34 L32 50 L48 22 L64 50 L82 34 L76 74 L20 74 Z"
    return [_fill(crown, 8), '<rect x="18" y="76" width="60" height="10" rx="5"/>',
            _circle(14, 30, 7), _circle(48, 18, 7), _circle(82, 30, 7)], [_circle(48, 58, 7)]


def help():
    return [_stroke("M32 34 C32 14 64 14 64 32 C64 46 48 46 48 60", 13), _circle(48, 79, 8)], []


def mail():
    return ['<rect x="10" y="22" width="76" height="54" rx="10"/>'], [_stroke("M18 32 L48 54 L78 32", 7)]


def privacy():
    shield = "M48 10 L80 22 C80 52 70 72 48 86 C26 72 16 52 16 22 Z"
    return [_fill(shield, 6)], [_stroke("M32 48 L44 60 L66 36", 9)]


def restart():
    return [_stroke("M76 54 C72 72 56 82 40 78 C20 72 12 52 20 36 C28 20 52 12 68 26", 11),
            _fill("M82 36 L58 34 L76 12 Z", 6)], []


GLYPHS = {
    "pause": pause, "play": play, "close": close, "check": check, "plus": plus, "minus": minus,
    "back": back, "home": home, "settings": settings, "heart": heart, "dislike": dislike,
    "download": download, "star": star, "lock": lock, "gift": gift, "video": video, "globe": globe,
    "sound_on": sound_on, "sound_off": sound_off, "music_on": music_on, "music_off": music_off,
    "vibration_on": vibration_on, "vibration_off": vibration_off, "clock": clock, "hint": hint,
    "shuffle": shuffle, "change": change, "album": album, "shop": shop, "special": special,
    "help": help, "mail": mail, "privacy": privacy, "restart": restart,
}
