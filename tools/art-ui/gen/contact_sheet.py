"""Contact sheet for looking over the interface sprites: every sprite of the
inventory on a mid-grey and on a photo-like background, scaled to fit a cell.
Not part of the build; run it by hand after a build.

  contact_sheet.py --inventory inventory.csv --gen <gen> --out sheet.svg [--filter SUBSTR] [--range 0:24] [--cell 200]
  rsvg-convert -o sheet.png sheet.svg
"""
import argparse
import base64
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_art import read_inventory  # noqa: E402


def photo_background(w, h):
    # Soft blobs of colour, like an out-of-focus photo.
    blobs = [(0.2, 0.2, "#F7A8B8"), (0.8, 0.3, "#8FD3F0"), (0.5, 0.7, "#F6D38A"), (0.1, 0.9, "#9BD59A"),
             (0.9, 0.85, "#C7A6F0")]
    out = [f'<rect width="{w}" height="{h}" fill="#D9C8B4"/>']
    for i, (x, y, c) in enumerate(blobs):
        out.append(f'<radialGradient id="b{i}"><stop offset="0" stop-color="{c}"/>'
                   f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>'
                   f'<circle cx="{x * w}" cy="{y * h}" r="{0.45 * max(w, h)}" fill="url(#b{i})"/>')
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--inventory", required=True)
    ap.add_argument("--gen", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--filter", default="")
    ap.add_argument("--cell", type=int, default=200)
    ap.add_argument("--cols", type=int, default=12)
    ap.add_argument("--range", default="", help="first:last index into the inventory")
    a = ap.parse_args()
    rows = [r for r in read_inventory(a.inventory) if a.filter in r["path"]]
    if a.range:
        first, last = (int(v) if v else None for v in a.range.split(":"))
        rows = rows[first:last]
    cell, cols = a.cell, a.cols
    nrows = (len(rows) + cols - 1) // cols
    half_h = nrows * (cell + 24) + 20
    w, h = cols * cell + 20, 2 * half_h
    body = [f'<rect width="{w}" height="{half_h}" fill="#808080"/>',
            f'<g transform="translate(0 {half_h})">{photo_background(w, half_h)}</g>']
    for half in (0, 1):
        for i, r in enumerate(rows):
            png = os.path.join(a.gen, r["path"] + ".png")
            with open(png, "rb") as f:
                data = base64.b64encode(f.read()).decode()
            scale = min(1.0, (cell - 16) / max(r["w"], r["h"]))
            iw, ih = r["w"] * scale, r["h"] * scale
            cx = 10 + (i % cols) * cell + cell / 2
            cy = half * half_h + 10 + (i // cols) * (cell + 24) + cell / 2
            body.append(f'<image x="{cx - iw / 2:.1f}" y="{cy - ih / 2:.1f}" width="{iw:.1f}" height="{ih:.1f}" '
                        f'href="data:image/png;base64,{data}"/>')
            label = r["path"].rsplit("/", 1)[-1]
            body.append(f'<text x="{cx}" y="{cy + cell / 2 + 12}" font-family="DejaVu Sans" font-size="13" '
                        f'text-anchor="middle" fill="#FFFFFF">{label}</text>')
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{"".join(body)}</svg>\n')
    return 0


if __name__ == "__main__":
    sys.exit(main())
