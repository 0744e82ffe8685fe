#!/usr/bin/env python3
"""Writes every tile picture as SVG and renders it to a 256x256 PNG with alpha.

Usage: make_tiles.py --out <generated resource root> --svg-dir <scratch dir> [--rsvg <rsvg-convert>]
The PNGs land in <out>/Images/Tiles/<set>/img_<set>_<n>.png and <out>/Images/ItemBg/<name>.png.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import animal  # noqa: E402
import fruit  # noqa: E402
import gem  # noqa: E402
import itembg  # noqa: E402
import sea  # noqa: E402
import space  # noqa: E402
import sweet  # noqa: E402
from svgkit import SIZE, Pic  # noqa: E402

SETS = {"fruit": fruit, "animal": animal, "sweet": sweet, "gem": gem, "sea": sea, "space": space}
PICTURES_PER_SET = 20


def jobs():
    """(relative output path without extension, drawing function) for every picture."""
    for name, module in SETS.items():
        if len(module.PICTURES) != PICTURES_PER_SET:
            sys.exit(f"make_tiles: set {name} has {len(module.PICTURES)} pictures, wants {PICTURES_PER_SET}")
        for n, draw in enumerate(module.PICTURES, start=1):
            yield f"Images/Tiles/{name}/img_{name}_{n}", draw
    for name, draw in itembg.PICTURES.items():
        yield f"Images/ItemBg/{name}", draw


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--svg-dir", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    args = ap.parse_args()
    for rel, draw in jobs():
        pic = Pic()
        draw(pic)
        svg_path = os.path.join(args.svg_dir, rel + ".svg")
        png_path = os.path.join(args.out, rel + ".png")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(pic.svg())
        subprocess.run([args.rsvg, "-w", str(SIZE), "-h", str(SIZE), "-f", "png", "-o", png_path, svg_path],
                       check=True)


if __name__ == "__main__":
    main()
