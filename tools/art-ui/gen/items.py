"""Coloured pictures of the interface: currency, hearts, stars, the win
screen's stamp, dial and needle, the guide finger, switches, badges, the topic
boxes, the how-to-play path cards and the logo. Each takes a Doc and draws
into its whole canvas."""
import math

from style import FONT, INK, OUTLINE, PALETTE, rrect
from glyphs import HEART, _star_path


def _hi(doc, a=0.6):
    return doc.lin("#fff", "#fff", stops=[(0, "#FFFFFF", a), (1, "#FFFFFF", 0.0)])


def coin(doc):
    w = doc.w
    s = w / 100.0
    g = f'<g transform="scale({s:.4f})">'
    rim = doc.lin("#FFE46A", "#F0A018")
    face = doc.lin("#FFD23A", "#F7B020")
    body = [g,
            f'<circle cx="50" cy="53" r="44" fill="#D98410"/>',
            f'<circle cx="50" cy="49" r="44" fill="{rim}"/>',
            f'<circle cx="50" cy="49" r="33" fill="{face}" stroke="#E59A16" stroke-width="3"/>',
            f'<path d="{_star_path(50, 50, 19, 8.5)}" fill="#FFF3B0" stroke="#E8A21A" stroke-width="2.5" stroke-linejoin="round"/>',
            f'<ellipse cx="38" cy="28" rx="15" ry="8" transform="rotate(-28 38 28)" fill="{_hi(doc, 0.85)}"/>',
            f'<circle cx="50" cy="51" r="{46 - OUTLINE / s / 2:.2f}" fill="none" stroke="#A8600C" '
            f'stroke-width="{OUTLINE / s * (1 if w > 120 else 0.7):.2f}"/>',
            "</g>"]
    doc.add("".join(body))


def gem(doc):
    s = doc.w / 100.0
    top = doc.lin("#BFF4FF", "#5FD0FF")
    left = doc.lin("#4FC0FF", "#2A78E8")
    right = doc.lin("#7FDBFF", "#3A96F0")
    lw = OUTLINE / s * (1 if doc.w > 120 else 0.7)
    doc.add(f'<g transform="scale({s:.4f})" stroke-linejoin="round">'
            f'<path d="M28 18 L72 18 L94 40 L50 92 L6 40 Z" fill="#1E5FC0" transform="translate(0 3)"/>'
            f'<path d="M28 18 L72 18 L94 40 L6 40 Z" fill="{top}"/>'
            f'<path d="M6 40 L50 92 L36 40 Z" fill="{left}"/>'
            f'<path d="M36 40 L50 92 L64 40 Z" fill="{right}"/>'
            f'<path d="M64 40 L50 92 L94 40 Z" fill="#2F86EA"/>'
            f'<path d="M28 18 L36 40 L50 18 L64 40 L72 18" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="2.5"/>'
            f'<path d="M6 40 L94 40" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2.5"/>'
            f'<path d="M30 22 L46 22 L40 36 L18 36 Z" fill="#FFFFFF" fill-opacity="0.75"/>'
            f'<path d="M28 18 L72 18 L94 40 L50 92 L6 40 Z" fill="none" stroke="#1A3F8E" stroke-width="{lw:.2f}"/>'
            f'</g>')


def heart_shape(doc, fill, line, highlight=True, lw=None):
    s = doc.w / 96.0
    lw = OUTLINE / s if lw is None else lw
    parts = [f'<g transform="scale({s:.4f}) translate(0 -2)">',
             f'<path d="{HEART}" transform="translate(0 3)" fill="{line}" fill-opacity="0.35"/>',
             f'<path d="{HEART}" fill="{fill}"/>']
    if highlight:
        parts.append(f'<ellipse cx="32" cy="32" rx="9" ry="6" transform="rotate(-35 32 32)" fill="{_hi(doc, 0.9)}"/>')
    parts.append(f'<path d="{HEART}" fill="none" stroke="{line}" stroke-width="{lw:.2f}" stroke-linejoin="round"/></g>')
    doc.add("".join(parts))


def heart_red(doc):
    heart_shape(doc, doc.lin("#FF8FA8", "#F23A5E"), "#A8203E")


def heart_empty(doc):
    heart_shape(doc, doc.lin("#FFFFFF", "#E8EEF6"), "#8A94A8", highlight=False)


def reborn_heart(doc):
    heart_shape(doc, doc.lin("#FF9AB0", "#EE2F58"), "#A8203E")


def reborn_heart_outline(doc):
    # Pale inside so the shrinking red fill reads as time running out.
    heart_shape(doc, doc.lin("#FFE8EE", "#F6C8D4"), "#A8203E", highlight=False)


def star_shape(doc, top, bottom, line, shine=True):
    s = doc.w / 96.0
    p = _star_path(48, 51, 42, 20)
    doc.add(f'<g transform="scale({s:.4f})" stroke-linejoin="round">'
            f'<path d="{p}" transform="translate(0 3)" fill="{line}" fill-opacity="0.35" stroke="{line}" '
            f'stroke-opacity="0.35" stroke-width="4"/>'
            f'<path d="{p}" fill="{doc.lin(top, bottom)}" stroke="{doc.lin(top, bottom)}" stroke-width="4"/>'
            + (f'<path d="M48 20 L56 40 L40 40 Z" fill="{_hi(doc, 0.8)}"/>'
               f'<ellipse cx="34" cy="42" rx="7" ry="4" transform="rotate(-20 34 42)" fill="#fff" fill-opacity="0.55"/>'
               if shine else "") +
            f'<path d="{p}" fill="none" stroke="{line}" stroke-width="{OUTLINE / s:.2f}"/></g>')


def score_star(doc):
    star_shape(doc, "#FFF27A", "#FFB81F", "#B8700C")


def rate_star_on(doc):
    star_shape(doc, "#FFF27A", "#FFB81F", "#B8700C")


def rate_star_off(doc):
    star_shape(doc, "#E6EBF2", "#BAC4D2", "#8592A6", shine=False)


def glow(doc, colour="#FFF6C0"):
    c = doc.w / 2
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c}" fill="{doc.radial([(0, "#FFFFFF", 0.95), (0.35, colour, 0.7), (1, colour, 0)])}"/>')


def score_star_glow(doc):
    glow(doc, "#FFE680")
    c = doc.w / 2
    for i in range(8):
        a = math.radians(i * 45)
        r1, r2 = c * (0.5 if i % 2 else 0.62), c * 0.95
        doc.add(f'<path d="M{c + r1 * math.cos(a):.1f} {c + r1 * math.sin(a):.1f} L{c + r2 * math.cos(a):.1f} '
                f'{c + r2 * math.sin(a):.1f}" stroke="#FFFFFF" stroke-width="{6 if i % 2 else 8}" stroke-linecap="round" '
                f'stroke-opacity="0.9"/>')
    doc.add(f'<path d="{_star_path(c, c, c * 0.34, c * 0.13, 4, -90)}" fill="#FFFFFF"/>')


def rays(doc):
    c = doc.w / 2
    n = 16
    fill = doc.radial([(0, "#FFFBE0", 0.95), (0.55, "#FFE890", 0.55), (1, "#FFE890", 0)])
    paths = []
    for i in range(n):
        a0 = math.radians(i * 360 / n - 360 / n / 4)
        a1 = math.radians(i * 360 / n + 360 / n / 4)
        paths.append(f"M{c} {c} L{c + c * math.cos(a0):.1f} {c + c * math.sin(a0):.1f} "
                     f"L{c + c * math.cos(a1):.1f} {c + c * math.sin(a1):.1f} Z")
    doc.add(f'<path d="{" ".join(paths)}" fill="{fill}"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c * 0.4}" fill="{doc.radial([(0, "#FFFFFF", 0.8), (1, "#FFF6C0", 0)])}"/>')


def red_dot(doc, colour="red"):
    top, bottom, dark, line = PALETTE[colour]
    c = doc.w / 2
    r = c - 2
    doc.add(f'<circle cx="{c}" cy="{c + 1.5}" r="{r}" fill="{line}" fill-opacity="0.45"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="#FFFFFF"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r - max(3, c * 0.16)}" fill="{doc.lin(top, bottom)}"/>')
    doc.add(f'<ellipse cx="{c}" cy="{c * 0.62}" rx="{c * 0.45}" ry="{c * 0.22}" fill="{_hi(doc, 0.75)}"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{line}" stroke-width="2.5"/>')


def tixing(doc):
    red_dot(doc, "red")


def count_bg(doc):
    red_dot(doc, "red")


def num_bg(doc):
    red_dot(doc, "orange")


def switch(doc, on):
    w, h = doc.w, doc.h
    o = OUTLINE / 2
    track = ("#9BEA5A", "#46C23C", "#22702A") if on else ("#C9D0DA", "#A9B3C0", "#6E7A8A")
    r = (h - OUTLINE) / 2
    # Recessed track: darker at the top to look sunk in.
    doc.add(rrect(o, o, w - OUTLINE, h - OUTLINE, r, fill=doc.lin(track[1], track[0])))
    doc.add(rrect(o + 4, o + 3, w - OUTLINE - 8, r * 0.5, r * 0.25, fill="#000", fill_opacity="0.12"))
    doc.add(rrect(o, o, w - OUTLINE, h - OUTLINE, r, fill="none", stroke=track[2], stroke_width=OUTLINE))
    kr = r - 9
    kx = w - o - 9 - kr if on else o + 9 + kr
    cy = h / 2
    doc.add(f'<circle cx="{kx}" cy="{cy + 4}" r="{kr}" fill="#000" fill-opacity="0.18"/>')
    doc.add(f'<circle cx="{kx}" cy="{cy}" r="{kr}" fill="{doc.lin("#FFFFFF", "#E2E8F0")}" stroke="{track[2]}" stroke-width="4"/>')
    doc.add(f'<ellipse cx="{kx}" cy="{cy - kr * 0.45}" rx="{kr * 0.55}" ry="{kr * 0.28}" fill="#fff"/>')
    # A small mark in the free half: a bar for on, a ring for off.
    mx = o + 22 + 18 if on else w - o - 22 - 18
    if on:
        doc.add(f'<rect x="{mx - 4}" y="{cy - 16}" width="8" height="32" rx="4" fill="#FFFFFF" fill-opacity="0.95"/>')
    else:
        doc.add(f'<circle cx="{mx}" cy="{cy}" r="13" fill="none" stroke="#FFFFFF" stroke-width="7"/>')


def switch_on(doc):
    switch(doc, True)


def switch_off(doc):
    switch(doc, False)


def jiantou(doc):
    w, h = doc.w, doc.h
    p = f"M8 8 L{w - 8} 8 L{w / 2} {h - 6} Z"
    doc.add(f'<path d="{p}" transform="translate(0 2)" fill="#1A4F98" fill-opacity="0.35" stroke="#1A4F98" stroke-opacity="0.35" stroke-width="8" stroke-linejoin="round"/>')
    doc.add(f'<path d="{p}" fill="{doc.lin("#FFD05A", "#FF8F24")}" stroke="#A84A0C" stroke-width="5" stroke-linejoin="round"/>')


def tip_arrow(doc):
    w, h = doc.w, doc.h
    doc.add(f'<path d="M4 0 L{w - 4} 0 L{w / 2 + 4} {h - 8} Q{w / 2} {h - 2} {w / 2 - 4} {h - 8} Z" fill="#FFFFFF" '
            f'stroke="#7D8CA0" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    doc.add(f'<rect x="0" y="0" width="{w}" height="{OUTLINE / 2 + 1}" fill="#FFFFFF"/>')


def yinzhang(doc):
    c = doc.w / 2
    red = "#E8384A"
    dark = "#A81E30"
    n = 28
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n
        r = c - 6 if i % 2 == 0 else c - 20
        pts.append(f"{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}")
    scallop = "M" + " L".join(pts) + " Z"
    doc.add(f'<path d="{scallop}" transform="translate(0 5)" fill="{dark}" fill-opacity="0.4" stroke="{dark}" stroke-opacity="0.4" stroke-width="10" stroke-linejoin="round"/>')
    doc.add(f'<path d="{scallop}" fill="{doc.lin("#FF6A72", red)}" stroke="{doc.lin("#FF6A72", red)}" stroke-width="10" stroke-linejoin="round"/>')
    doc.add(f'<path d="{scallop}" fill="none" stroke="{dark}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c * 0.72}" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-opacity="0.95"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c * 0.62}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.8" stroke-dasharray="6 9"/>')
    # Stars above and below the middle band.
    for dy in (-0.4, 0.4):
        doc.add(f'<path d="{_star_path(c, c + dy * c, c * 0.11, c * 0.05)}" fill="#FFFFFF"/>')
    for dx in (-0.22, 0.22):
        doc.add(f'<path d="{_star_path(c + dx * c, c - 0.36 * c, c * 0.06, c * 0.028)}" fill="#FFFFFF" fill-opacity="0.9"/>')
    # Blank band for the label child.
    bw, bh = c * 1.9, c * 0.44
    doc.add(rrect(c - bw / 2, c - bh / 2 + 4, bw, bh, 14, fill=dark, fill_opacity="0.5"))
    doc.add(rrect(c - bw / 2, c - bh / 2, bw, bh, 14, fill=doc.lin("#FFFFFF", "#FFE6E8"), stroke=dark, stroke_width=OUTLINE))
    doc.add(f'<path d="M{c - bw / 2 + 6} {c + bh / 2 - 2} l-18 16 l26 0 Z" fill="{dark}"/>')
    doc.add(f'<path d="M{c + bw / 2 - 6} {c + bh / 2 - 2} l18 16 l-26 0 Z" fill="{dark}"/>')


def win_dial(doc):
    w, h = doc.w, doc.h
    cx, cy = w / 2, h - 28
    ro, ri = 340, 150
    # Zones by needle angle (positive turns left): label, colour.
    zones = [(30, 90, "X2", "blue"), (10, 30, "X5", "pink"), (-30, 10, "X3", "green"), (-90, -30, "X2", "blue")]

    def pt(a_deg, r):
        # Needle angle 0 points up; positive is anticlockwise on screen.
        t = math.radians(90 + a_deg)
        return cx + r * math.cos(t), cy - r * math.sin(t)

    doc.add(f'<path d="M{cx - ro - 6} {cy} A{ro + 6} {ro + 6} 0 0 1 {cx + ro + 6} {cy} Z" transform="translate(0 8)" fill="#1A2A5A" fill-opacity="0.3"/>')
    for a0, a1, label, col in zones:
        top, bottom, dark, line = PALETTE[col]
        x0, y0 = pt(a0, ro)
        x1, y1 = pt(a1, ro)
        x2, y2 = pt(a1, ri)
        x3, y3 = pt(a0, ri)
        fill = doc.radial([(0, bottom, 1), (0.6, bottom, 1), (1, top, 1)], cx=0.5, cy=1, r=1)
        doc.add(f'<path d="M{x0:.1f} {y0:.1f} A{ro} {ro} 0 0 0 {x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f} '
                f'A{ri} {ri} 0 0 1 {x3:.1f} {y3:.1f} Z" fill="{fill}" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>')
        am = (a0 + a1) / 2
        lx, ly = pt(am, (ro + ri) / 2 + 6)
        fs = 64 if label == "X5" else 58
        rot = -am
        doc.add(f'<text x="{lx:.1f}" y="{ly:.1f}" transform="rotate({rot:.1f} {lx:.1f} {ly:.1f})" font-family="{FONT}" '
                f'font-weight="bold" font-size="{fs}" text-anchor="middle" dominant-baseline="central" fill="#FFFFFF" '
                f'stroke="{line}" stroke-width="8" paint-order="stroke" stroke-linejoin="round">{label}</text>')
    doc.add(f'<path d="M{cx - ro} {cy} A{ro} {ro} 0 0 1 {cx + ro} {cy} L{cx + ri} {cy} A{ri} {ri} 0 0 0 {cx - ri} {cy} Z" '
            f'fill="none" stroke="#1A2A5A" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    # Inner plate for the hub.
    doc.add(f'<path d="M{cx - ri + 14} {cy} A{ri - 14} {ri - 14} 0 0 1 {cx + ri - 14} {cy} Z" fill="{doc.lin("#FFFFFF", "#DDE6F2")}" '
            f'stroke="#1A2A5A" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')


def zhizhen(doc):
    w, h = doc.w, doc.h
    cx, hub = w / 2, h - 32
    p = f"M{cx} 8 L{cx + 14} {hub - 10} L{cx - 14} {hub - 10} Z"
    doc.add(f'<path d="{p}" fill="{doc.lin("#FF8A78", "#D9262C", x2=1, y2=0)}" stroke="#7E1418" stroke-width="5" stroke-linejoin="round"/>')
    doc.add(f'<path d="M{cx} 20 L{cx + 4} {hub - 20} L{cx - 2} {hub - 20} Z" fill="#FFFFFF" fill-opacity="0.55"/>')
    doc.add(f'<circle cx="{cx}" cy="{hub + 3}" r="27" fill="#7E1418" fill-opacity="0.35"/>')
    doc.add(f'<circle cx="{cx}" cy="{hub}" r="26" fill="{doc.lin("#FFE46A", "#F0A018")}" stroke="#A8600C" stroke-width="{OUTLINE}"/>')
    doc.add(f'<circle cx="{cx}" cy="{hub}" r="8" fill="#FFFFFF" fill-opacity="0.9"/>')


def guide_finger(doc):
    s = doc.w / 180.0
    skin = doc.lin("#FFE6D0", "#FFC8A0")
    line = "#8A4E2C"
    hand = ("M46 10 C58 10 64 18 64 30 L64 92 C70 84 86 84 90 96 C98 88 114 90 116 104 C124 98 140 102 140 116 "
            "L140 150 C140 178 122 200 92 200 L76 200 C54 200 40 186 32 168 L14 128 C8 114 22 104 34 114 "
            "L30 116 L30 30 C30 18 36 10 46 10 Z")
    doc.add(f'<g transform="scale({s:.4f})" stroke-linejoin="round" stroke-linecap="round">'
            f'<path d="{hand}" transform="translate(4 6)" fill="#2B3350" fill-opacity="0.25"/>'
            f'<path d="{hand}" fill="{skin}"/>'
            f'<path d="M90 96 L90 120 M116 104 L116 124" fill="none" stroke="{line}" stroke-width="4"/>'
            f'<path d="M40 22 C44 16 52 16 56 22 L56 36 C52 40 44 40 40 36 Z" fill="#FFFFFF" fill-opacity="0.7"/>'
            f'<ellipse cx="40" cy="60" rx="4" ry="18" fill="#FFFFFF" fill-opacity="0.45"/>'
            f'<path d="M58 196 C90 204 124 196 136 168" fill="none" stroke="#D9946A" stroke-width="5" stroke-opacity="0.6"/>'
            f'<path d="{hand}" fill="none" stroke="{line}" stroke-width="{OUTLINE / s:.2f}"/>'
            f'</g>')


def flag_won(doc):
    w, h = doc.w, doc.h
    p = f"M10 6 L{w - 10} 6 L{w - 10} {h - 8} L{w / 2} {h - 30} L10 {h - 8} Z"
    doc.add(f'<path d="{p}" transform="translate(0 4)" fill="#22702A" fill-opacity="0.35"/>')
    doc.add(f'<path d="{p}" fill="{doc.lin("#9BEA5A", "#3DB83A")}" stroke="#22702A" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    doc.add(f'<rect x="16" y="10" width="{w - 32}" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.45"/>')
    doc.add(f'<path d="M26 44 L40 58 L64 32" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')


def level_flag(doc):
    """The level counter's icon: a red pennant with a star on a pole."""
    s = doc.w / 96.0
    lw = OUTLINE / s * 0.8
    flag = "M36 12 L88 28 L36 50 Z"
    doc.add(f'<g transform="scale({s:.4f})" stroke-linejoin="round" stroke-linecap="round">'
            f'<path d="{flag}" transform="translate(0 3)" fill="#8E1E1C" fill-opacity="0.35"/>'
            f'<path d="{flag}" fill="{doc.lin("#FF8A78", "#E2362E")}"/>'
            f'<path d="M40 17 L66 25 L40 33 Z" fill="{_hi(doc, 0.55)}"/>'
            f'<path d="{_star_path(51, 31, 9, 4)}" fill="#FFF3B0"/>'
            f'<path d="{flag}" fill="none" stroke="#8E1E1C" stroke-width="{lw:.2f}"/>'
            f'<ellipse cx="36" cy="86" rx="20" ry="6" fill="#2B3350" fill-opacity="0.3"/>'
            f'<path d="M36 10 L36 86" stroke="#7A4A1C" stroke-width="{lw + 6:.2f}"/>'
            f'<path d="M36 10 L36 86" stroke="{doc.lin("#F2C27A", "#B87A34")}" stroke-width="6"/>'
            f'<circle cx="36" cy="9" r="7" fill="#FFD23A" stroke="#A8600C" stroke-width="{lw * 0.7:.2f}"/>'
            f'</g>')


def line_bar(doc):
    w, h = doc.w, doc.h
    doc.add(rrect(2, 2, w - 4, h - 4, 16, fill=doc.lin("#FFF6A0", "#FFC21F"), stroke="#FFFFFF", stroke_width=4))
    doc.add(rrect(8, 7, w - 16, 10, 5, fill="#FFFFFF", fill_opacity="0.7"))


def line_dot(doc):
    c = doc.w / 2
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="{doc.lin("#FFF6A0", "#FFC21F")}" stroke="#FFFFFF" stroke-width="4"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c * 0.35}" fill="#FFFFFF"/>')


def spinner_ring(doc):
    c = doc.w / 2
    r = c - 14
    doc.add(f'<circle cx="{c}" cy="{c + 3}" r="{r}" fill="none" stroke="#1A4F98" stroke-opacity="0.3" stroke-width="20"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{doc.lin("#9BE8FF", "#3597F0", x2=1, y2=1)}" stroke-width="20"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r + 4}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="4"/>')


def spinner_track(doc):
    c = doc.w / 2
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c - 14}" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="24"/>')


def white(doc):
    # Corners a touch rounded: keeps an alpha channel in the file, and the
    # nine-slice border keeps them in the corners when stretched.
    doc.add(rrect(0, 0, doc.w, doc.h, 1.5, fill="#FFFFFF"))


def topic_box(doc, body, lid, band, open_lid=False):
    w, h = doc.w, doc.h
    s = w / 360.0
    btop, bbot, bdark, bline = PALETTE[body]
    ltop, lbot, ldark, lline = PALETTE[lid]
    g = [f'<g transform="scale({s:.4f})" stroke-linejoin="round">']
    g.append(f'<ellipse cx="180" cy="300" rx="150" ry="16" fill="#2B3350" fill-opacity="0.22"/>')
    if open_lid:
        g.append(f'<circle cx="180" cy="140" r="150" fill="{doc.radial([(0, "#FFFFFF", 0.95), (0.4, "#FFF2A0", 0.6), (1, "#FFF2A0", 0)])}"/>')
        for a in range(-60, 61, 20):
            t = math.radians(a - 90)
            g.append(f'<path d="M180 150 L{180 + 170 * math.cos(t - 0.08):.1f} {150 + 170 * math.sin(t - 0.08):.1f} '
                     f'L{180 + 170 * math.cos(t + 0.08):.1f} {150 + 170 * math.sin(t + 0.08):.1f} Z" fill="#FFF6C0" fill-opacity="0.55"/>')
    # Body.
    g.append(rrect(40, 130, 280, 164, 26, fill=bdark))
    g.append(rrect(40, 130, 280, 152, 26, fill=doc.lin(btop, bbot)))
    g.append(rrect(56, 140, 248, 40, 18, fill=_hi(doc, 0.45)))
    g.append(rrect(40, 130, 280, 164, 26, fill="none", stroke=bline, stroke_width=OUTLINE))
    # Band down the front.
    g.append(rrect(156, 130, 48, 164, 8, fill=doc.lin(*PALETTE[band][:2]), stroke=PALETTE[band][3], stroke_width=5))
    if open_lid:
        g.append(f'<g transform="rotate(-24 44 118)">')
    ly = 64
    g.append(rrect(28, ly, 304, 84, 28, fill=ldark))
    g.append(rrect(28, ly, 304, 74, 28, fill=doc.lin(ltop, lbot)))
    g.append(rrect(46, ly + 8, 268, 24, 12, fill=_hi(doc, 0.6)))
    g.append(rrect(28, ly, 304, 84, 28, fill="none", stroke=lline, stroke_width=OUTLINE))
    g.append(rrect(152, ly, 56, 84, 8, fill=doc.lin(*PALETTE[band][:2]), stroke=PALETTE[band][3], stroke_width=5))
    if open_lid:
        g.append("</g>")
    else:
        # Lock plate.
        g.append(rrect(150, 128, 60, 54, 14, fill=doc.lin("#FFF6A0", "#FFC21F"), stroke="#A86A0A", stroke_width=5))
        g.append(f'<circle cx="180" cy="150" r="7" fill="#A86A0A"/><rect x="176" y="150" width="8" height="18" rx="4" fill="#A86A0A"/>')
    # Sparkles.
    for x, y, r in ((330, 70, 16), (30, 40, 11), (318, 230, 9)):
        g.append(f'<path d="{_star_path(x, y, r, r * 0.35, 4)}" fill="#FFFFFF" stroke="#FFC21F" stroke-width="3"/>')
    g.append("</g>")
    doc.add("".join(g))


def xiangzi0(doc):
    topic_box(doc, "pink", "purple", "yellow")


def xiangzi1(doc):
    topic_box(doc, "blue", "teal", "yellow")


def xiangzi2(doc):
    topic_box(doc, "orange", "red", "yellow")


def box_open(doc):
    topic_box(doc, "pink", "purple", "yellow", open_lid=True)


def howto_path(doc, turns):
    w, h = doc.w, doc.h
    doc.add(rrect(3, 3, w - 6, h - 6, 28, fill=doc.lin("#FFFFFF", "#EEF5FF"), stroke="#7D8CA0", stroke_width=OUTLINE))
    cols, rows = 5, 3
    cell = 56
    ox, oy = 22, (h - rows * cell) / 2
    paths = {
        0: [(0, 1), (4, 1)],
        1: [(0, 0), (3, 0), (3, 2)],
        2: [(0, 2), (1, 2), (1, 0), (4, 0)],
        3: [(0, 2), (0, 0), (2, 0), (2, 2), (4, 2)],
    }[turns]
    ends = {paths[0], paths[-1]}
    for r in range(rows):
        for c in range(cols):
            x, y = ox + c * cell + 4, oy + r * cell + 4
            on_path = False
            for (a, b) in zip(paths, paths[1:]):
                if (min(a[0], b[0]) <= c <= max(a[0], b[0])) and (min(a[1], b[1]) <= r <= max(a[1], b[1])):
                    on_path = True
            if (c, r) in ends:
                doc.add(rrect(x, y, cell - 8, cell - 8, 12, fill=doc.lin("#FFD05A", "#FF8F24"), stroke="#A84A0C", stroke_width=4))
                doc.add(f'<path d="{_star_path(x + 23, y + 24, 13, 5.5)}" fill="#FFFFFF"/>')
            elif not on_path:
                doc.add(rrect(x, y, cell - 8, cell - 8, 12, fill=doc.lin("#BFE4FF", "#8CC8F6"), stroke="#4A82C0", stroke_width=3))
    pts = " ".join(f"{ox + c * cell + cell / 2},{oy + r * cell + cell / 2}" for c, r in paths)
    colour = "#F2473C" if turns == 3 else "#46C23C"
    doc.add(f'<polyline points="{pts}" fill="none" stroke="#FFFFFF" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>')
    doc.add(f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')
    # Numbered turns.
    for k, (c, r) in enumerate(paths[1:-1], start=1):
        x, y = ox + c * cell + cell / 2, oy + r * cell + cell / 2
        doc.add(f'<circle cx="{x}" cy="{y}" r="17" fill="{doc.lin("#FFD05A", "#FF8F24")}" stroke="#FFFFFF" stroke-width="4"/>')
        doc.add(f'<text x="{x}" y="{y + 1}" font-family="{FONT}" font-weight="bold" font-size="22" text-anchor="middle" '
                f'dominant-baseline="central" fill="#FFFFFF">{k}</text>')
    # Verdict badge in the corner.
    bx, by = w - 32, 36
    if turns == 3:
        doc.add(f'<circle cx="{bx}" cy="{by}" r="22" fill="{doc.lin("#FF8A78", "#F2473C")}" stroke="#8E1E1C" stroke-width="5"/>')
        doc.add(f'<path d="M{bx - 9} {by - 9} L{bx + 9} {by + 9} M{bx + 9} {by - 9} L{bx - 9} {by + 9}" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
    else:
        doc.add(f'<circle cx="{bx}" cy="{by}" r="22" fill="{doc.lin("#9BEA5A", "#46C23C")}" stroke="#22702A" stroke-width="5"/>')
        doc.add(f'<path d="M{bx - 11} {by} L{bx - 3} {by + 8} L{bx + 11} {by - 8}" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')


def logo(doc):
    w, h = doc.w, doc.h
    # Two tiles joined by a path, over the name.
    tiles = [(150, 40, "pink"), (560, 40, "blue")]
    doc.add(f'<path d="M240 110 L240 60 L560 60 L560 110" fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>')
    doc.add(f'<path d="M240 110 L240 60 L560 60 L560 110" fill="none" stroke="#FFC21F" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    for x, y, col in tiles:
        top, bottom, dark, line = PALETTE[col]
        doc.add(rrect(x, y + 40, 90, 96, 22, fill=dark))
        doc.add(rrect(x, y + 40, 90, 86, 22, fill=doc.lin(top, bottom)))
        doc.add(rrect(x, y + 40, 90, 96, 22, fill="none", stroke=line, stroke_width=OUTLINE))
        doc.add(f'<path d="{_star_path(x + 45, y + 84, 26, 11)}" fill="#FFFFFF"/>')
    for text, y, size, fill in (("Vorn Tessel", 250, 104, doc.lin("#FFF27A", "#FF9A24")),
                                ("BRIGHT MUSE", 330, 62, doc.lin("#FFFFFF", "#CFEFFF"))):
        doc.add(f'<text x="{w / 2}" y="{y + 6}" font-family="{FONT}" font-weight="bold" font-size="{size}" '
                f'text-anchor="middle" fill="{INK}" fill-opacity="0.35" stroke="{INK}" stroke-opacity="0.35" '
                f'stroke-width="16" stroke-linejoin="round">{text}</text>')
        doc.add(f'<text x="{w / 2}" y="{y}" font-family="{FONT}" font-weight="bold" font-size="{size}" '
                f'text-anchor="middle" fill="{fill}" stroke="#5A2E9A" stroke-width="14" stroke-linejoin="round" '
                f'paint-order="stroke">{text}</text>')
