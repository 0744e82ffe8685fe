"""Draws every interface sprite listed in the inventory: writes one SVG per
sprite and renders it with rsvg-convert to a PNG with alpha at the listed
size, under the generated resource folder at the sprite's resource path.

  make_ui_art.py --inventory inventory.csv --out <gen> --svg-dir <dir> --rsvg <rsvg-convert>
  make_ui_art.py --inventory inventory.csv --list      (resource paths, one a line)
"""
import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import items  # noqa: E402
import pieces  # noqa: E402
from style import Doc  # noqa: E402


def read_inventory(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            res, w, h, border, purpose, screens = line.split("|")
            rows.append({"path": res, "w": int(w), "h": int(h), "border": border.strip(),
                         "purpose": purpose, "screens": screens})
    return rows


def _icon(symbol):
    return lambda d: pieces.icon(d, symbol)


DRAWERS = {
    "jinbi": items.coin, "Diamonds": items.gem, "icon_coin": items.coin, "icon_gem": items.gem,
    "coin_big": items.coin, "gem_big": items.gem,
    "xiangzi0": items.xiangzi0, "xiangzi1": items.xiangzi1, "xiangzi2": items.xiangzi2, "box_open": items.box_open,
    "jian": lambda d: pieces.round_button(d, "grey", "minus", 0.5),
    "jian2": lambda d: pieces.round_button(d, "orange", "minus", 0.5),
    "jia": lambda d: pieces.round_button(d, "orange", "plus", 0.5),
    "yinzhang": items.yinzhang, "win_dial": items.win_dial, "zhizhen": items.zhizhen,
    "jiantou": items.jiantou, "tixing": items.tixing, "guide_finger": items.guide_finger,
    "switch_on": items.switch_on, "switch_off": items.switch_off,
    "rate_star_on": items.rate_star_on, "rate_star_off": items.rate_star_off,
    "reborn_heart": items.reborn_heart, "reborn_heart_outline": items.reborn_heart_outline,
    "heart_red": items.heart_red, "heart_empty": items.heart_empty, "flag_won": items.flag_won,
    "score_star": items.score_star, "icon_level": items.level_flag, "score_star_glow": items.score_star_glow,
    "line_bar": items.line_bar, "line_dot": items.line_dot, "num_bg": items.num_bg, "count_bg": items.count_bg,
    "jinbikuang": pieces.jinbikuang, "rays": items.rays, "glow": items.glow,
    "howto_path_0": lambda d: items.howto_path(d, 0), "howto_path_1": lambda d: items.howto_path(d, 1),
    "howto_path_2": lambda d: items.howto_path(d, 2), "howto_path_3": lambda d: items.howto_path(d, 3),
    "logo": items.logo,
    "btn_green": lambda d: pieces.button(d, "green"), "btn_orange": lambda d: pieces.button(d, "orange"),
    "btn_blue": lambda d: pieces.button(d, "blue"), "btn_grey": lambda d: pieces.button(d, "grey"),
    "btn_round_blue": lambda d: pieces.round_button(d, "blue"),
    "btn_round_green": lambda d: pieces.round_button(d, "green"),
    "btn_round_orange": lambda d: pieces.round_button(d, "orange"),
    "btn_round_pink": lambda d: pieces.round_button(d, "pink"),
    "btn_round_grey": lambda d: pieces.round_button(d, "grey"),
    "btn_close": pieces.close_button, "btn_back": pieces.back_button, "btn_plus": pieces.plus_button,
    "panel_popup": pieces.panel_popup, "panel_inner": pieces.panel_inner, "panel_card": pieces.panel_card,
    "ribbon_title": pieces.ribbon_title, "top_bar": pieces.top_bar, "bottom_bar": pieces.bottom_bar,
    "tab_normal": pieces.tab_normal, "tab_selected": pieces.tab_selected,
    "chip_normal": lambda d: pieces.chip(d, False), "chip_selected": lambda d: pieces.chip(d, True),
    "list_item_normal": lambda d: pieces.list_item(d, False),
    "list_item_selected": lambda d: pieces.list_item(d, True),
    "counter_bg": pieces.counter_bg, "tag_bg": pieces.tag_bg, "input_bg": pieces.input_bg,
    "progress_bg": pieces.progress_bg, "progress_fill": pieces.progress_fill, "toast_bg": pieces.toast_bg,
    "tip_bubble": pieces.tip_bubble, "tip_arrow": items.tip_arrow, "photo_frame": pieces.photo_frame,
    "photo_mask": pieces.photo_mask, "lock_mask": pieces.lock_mask,
    "spinner_ring": items.spinner_ring, "spinner_track": items.spinner_track, "white": items.white,
}


def drawer_for(res_path):
    name = res_path.rsplit("/", 1)[-1]
    if name in DRAWERS:
        return DRAWERS[name]
    if name.startswith("icon_"):
        return _icon(name[len("icon_"):])
    raise KeyError(f"no drawing for {res_path}")


def build_svg(row):
    doc = Doc(row["w"], row["h"])
    drawer_for(row["path"])(doc)
    return doc.svg()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--inventory", required=True)
    ap.add_argument("--out")
    ap.add_argument("--svg-dir")
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--list", action="store_true")
    a = ap.parse_args()
    rows = read_inventory(a.inventory)
    if a.list:
        for r in rows:
            print(r["path"])
        return 0
    for r in rows:
        svg_path = os.path.join(a.svg_dir, r["path"] + ".svg")
        png_path = os.path.join(a.out, r["path"] + ".png")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(build_svg(r))
        subprocess.run([a.rsvg, "-w", str(r["w"]), "-h", str(r["h"]), "-f", "png", "-o", png_path, svg_path],
                       check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
