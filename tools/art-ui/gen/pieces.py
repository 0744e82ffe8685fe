"""Buttons, frames, panels, bars and plates: the generic pieces that every
screen template is built from. Stretchable pieces keep their corners inside
the nine-slice border listed in the inventory."""
from style import OUTLINE, PALETTE, rrect, soft_block, soft_circle, glyph
from glyphs import GLYPHS


def button(doc, colour):
    soft_block(doc, 0, 0, doc.w, doc.h, 64, colour, edge=16)


def round_button(doc, colour, symbol=None, symbol_scale=0.58):
    c = doc.w / 2
    soft_circle(doc, c, c, c, colour)
    if symbol:
        size = doc.w * symbol_scale
        shapes, cuts = GLYPHS[symbol]()
        glyph(doc, shapes, c - size / 2, c - size / 2 - doc.w * 0.03, size, cuts=cuts)


def icon(doc, symbol):
    shapes, cuts = GLYPHS[symbol]()
    glyph(doc, shapes, 0, -2, doc.w * 0.94 + 0.0, cuts=cuts)


def panel_popup(doc):
    w, h = doc.w, doc.h
    o = OUTLINE / 2
    top, bottom, dark, line = PALETTE["blue"]
    # Outer rim: blue frame with the shared edge and highlight.
    soft_block(doc, 0, 0, w, h, 70, "blue", edge=18)
    # Cream inside.
    inset = 22
    doc.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset - 18, 52, fill="#D9C7A8"))
    doc.add(rrect(inset, inset + 6, w - 2 * inset, h - 2 * inset - 24, 52, fill=doc.lin("#FFFDF6", "#FFF1DA")))
    doc.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset - 18, 52, fill="none", stroke=line, stroke_width=4,
                  stroke_opacity="0.6"))


def panel_inner(doc):
    w, h = doc.w, doc.h
    # Sunk area: darker lip at the top, light face, soft outline.
    doc.add(rrect(2, 2, w - 4, h - 4, 36, fill="#E9D8BA"))
    doc.add(rrect(2, 10, w - 4, h - 12, 36, fill=doc.lin("#FFF4E0", "#FFFBF2")))
    doc.add(rrect(2, 2, w - 4, h - 4, 36, fill="none", stroke="#D2B88E", stroke_width=4))


def panel_card(doc):
    soft_block(doc, 0, 0, doc.w, doc.h, 44, "white", edge=14)


def ribbon_title(doc):
    w, h = doc.w, doc.h
    top, bottom, dark, line = PALETTE["pink"]
    # Folded tails behind the band.
    for side in (0, 1):
        x0 = 4 if side == 0 else w - 4
        sgn = 1 if side == 0 else -1
        tail = (f"M{x0 + sgn * 120} 46 L{x0} 46 L{x0 + sgn * 40} 92 L{x0} 138 L{x0 + sgn * 120} 138 Z")
        doc.add(f'<path d="{tail}" fill="{dark}" stroke="{line}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
        fold = f"M{x0 + sgn * 84} 118 L{x0 + sgn * 120} 138 L{x0 + sgn * 120} 118 Z"
        doc.add(f'<path d="{fold}" fill="{line}" stroke="{line}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    soft_block(doc, 82, 10, w - 164, 114, 30, "pink", edge=14)


def top_bar(doc):
    w, h = doc.w, doc.h
    doc.add(rrect(-80, -80, w + 160, h + 80 - 6, 60, fill="#1A4F98", fill_opacity="0.35"))
    doc.add(rrect(-80, -80, w + 160, h + 80 - 16, 60, fill=doc.lin("#7FD8FF", "#4AA6F2", stops=[(0, "#7FD8FF", 0.92), (1, "#4AA6F2", 0.92)])))
    doc.add(rrect(30, 12, w - 60, 30, 15, fill="#FFFFFF", fill_opacity="0.25"))
    doc.add(rrect(-80, -80, w + 160, h + 80 - 6, 60, fill="none", stroke="#1A4F98", stroke_width=OUTLINE))


def bottom_bar(doc):
    w, h = doc.w, doc.h
    doc.add(rrect(-80, 3, w + 160, h + 80, 60, fill=doc.lin("#FFFFFF", "#E4EEFA", stops=[(0, "#FFFFFF", 0.96), (1, "#DCE8F6", 0.96)])))
    doc.add(rrect(30, 18, w - 60, 26, 13, fill="#FFFFFF", fill_opacity="0.7"))
    doc.add(rrect(-80, 3, w + 160, h + 80, 60, fill="none", stroke="#7D8CA0", stroke_width=OUTLINE))


def tab_normal(doc):
    w, h = doc.w, doc.h
    # A quiet recessed plate: the tab reads as a place, the selected one pops out.
    doc.add(rrect(10, 10, w - 20, h - 20, 50, fill=doc.lin("#7FB6EA", "#A8D4F8")))
    doc.add(rrect(24, 14, w - 48, 10, 5, fill="#1A4F98", fill_opacity="0.18"))
    doc.add(rrect(10, 10, w - 20, h - 20, 50, fill="none", stroke="#4A82C0", stroke_opacity="0.6", stroke_width=4))


def tab_selected(doc):
    soft_block(doc, 0, 0, doc.w, doc.h, 60, "yellow", edge=16)


def chip(doc, selected):
    soft_block(doc, 0, 0, doc.w, doc.h, 44, "blue" if selected else "white", edge=10)


def list_item(doc, selected):
    soft_block(doc, 0, 0, doc.w, doc.h, 48, "green" if selected else "white", edge=12)


def plate(doc, r, light=False):
    w, h = doc.w, doc.h
    if light:
        fill = doc.lin("#FFFFFF", "#E8F0FA", stops=[(0, "#FFFFFF", 0.95), (1, "#E8F0FA", 0.95)])
        line = "#7D8CA0"
    else:
        fill = doc.lin("#1C2A58", "#2B3D78", stops=[(0, "#1C2A58", 0.62), (1, "#2B3D78", 0.5)])
        line = "#FFFFFF"
    doc.add(rrect(OUTLINE / 2, OUTLINE / 2, w - OUTLINE, h - OUTLINE, r, fill=fill))
    doc.add(rrect(OUTLINE / 2 + r * 0.6, OUTLINE / 2 + 3, w - OUTLINE - r * 1.2, 6, 3, fill="#000000", fill_opacity="0.18"))
    doc.add(rrect(OUTLINE / 2, OUTLINE / 2, w - OUTLINE, h - OUTLINE, r, fill="none", stroke=line,
                  stroke_width=OUTLINE * 0.7, stroke_opacity="0.55" if not light else "1"))


def counter_bg(doc):
    plate(doc, doc.h / 2)


def jinbikuang(doc):
    plate(doc, doc.h / 2)


def tag_bg(doc):
    soft_block(doc, 0, 0, doc.w, doc.h, 28, "orange", edge=6, outline=4)


def input_bg(doc):
    plate(doc, 36, light=True)


def progress_bg(doc):
    w, h = doc.w, doc.h
    r = h / 2
    doc.add(rrect(3, 3, w - 6, h - 6, r - 3, fill=doc.lin("#2B3D78", "#4A5C98")))
    doc.add(rrect(10, 8, w - 20, 8, 4, fill="#000", fill_opacity="0.25"))
    doc.add(rrect(3, 3, w - 6, h - 6, r - 3, fill="none", stroke="#FFFFFF", stroke_width=OUTLINE))


def progress_fill(doc):
    w, h = doc.w, doc.h
    r = h / 2
    doc.add(rrect(7, 7, w - 14, h - 14, r - 7, fill="#2F9A31"))
    doc.add(rrect(7, 7, w - 14, h - 18, r - 9, fill=doc.lin("#B2F26A", "#46C23C")))
    doc.add(rrect(18, 11, w - 36, 10, 5, fill="#FFFFFF", fill_opacity="0.6"))


def toast_bg(doc):
    w, h = doc.w, doc.h
    doc.add(rrect(3, 3, w - 6, h - 6, 56, fill=doc.lin("#27305A", "#1A2146", stops=[(0, "#2A3468", 0.9), (1, "#1A2146", 0.9)])))
    doc.add(rrect(14, 9, w - 28, 16, 8, fill="#FFFFFF", fill_opacity="0.14"))
    doc.add(rrect(3, 3, w - 6, h - 6, 56, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity="0.5"))


def tip_bubble(doc):
    soft_block(doc, 0, 0, doc.w, doc.h, 44, "white", edge=10, highlight=False)


def photo_frame(doc):
    w, h = doc.w, doc.h
    o = OUTLINE / 2
    cut = doc.mask([rrect(0, 0, w, h, 0, fill="#fff")], [rrect(24, 24, w - 48, h - 52, 18, fill="#000")])
    doc.add(f'<g mask="{cut}">')
    soft_block(doc, 0, 0, w, h, 36, "white", edge=10, highlight=False)
    doc.add("</g>")
    doc.add(rrect(24, 24, w - 48, h - 52, 18, fill="none", stroke="#C9D6E4", stroke_width=4))


def photo_mask(doc):
    doc.add(rrect(0, 0, doc.w, doc.h, 30, fill="#FFFFFF"))


def lock_mask(doc):
    w, h = doc.w, doc.h
    doc.add(rrect(0, 0, w, h, 40, fill="#1A2146", fill_opacity="0.62"))
    doc.add(rrect(3, 3, w - 6, h - 6, 38, fill="none", stroke="#FFFFFF", stroke_opacity="0.35", stroke_width=4))


def close_button(doc):
    round_button(doc, "red", "close", 0.52)


def back_button(doc):
    round_button(doc, "blue", "back", 0.52)


def plus_button(doc):
    round_button(doc, "green", "plus", 0.56)
