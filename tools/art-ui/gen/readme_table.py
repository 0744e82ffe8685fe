"""Prints the sprite table of README.md from the inventory, so the two never
drift: paste its output over the table after changing inventory.csv.

  readme_table.py inventory.csv
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_art import read_inventory  # noqa: E402


def main():
    print("| resource path | size | nine-slice [l,t,r,b] | for | screens |")
    print("|---|---|---|---|---|")
    for r in read_inventory(sys.argv[1]):
        border = "[" + ",".join(r["border"].split()) + "]" if r["border"] else "-"
        print(f'| `{r["path"]}` | {r["w"]}x{r["h"]} | {border} | {r["purpose"]} | {r["screens"]} |')
    return 0


if __name__ == "__main__":
    sys.exit(main())
