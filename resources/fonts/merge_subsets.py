#!/usr/bin/env python3
"""Rebuilds the bundled font files from the npm packages.

Qt keeps one file per family and style, so the latin and latin-ext subset
files of a weight are merged into one font. The output is plain OpenType
(sfnt), which every Qt font back end accepts. Public Sans's
static files carry the family name "Public Sans Thin"; it is set back to
"Public Sans".

  mkdir -p /tmp/fonts && cd /tmp/fonts
  npm install @fontsource/fraunces @fontsource/public-sans material-icons
  apt-get install python3-fonttools python3-brotli
  /usr/bin/python3 merge_subsets.py /tmp/fonts/node_modules resources/fonts
"""
import os
import sys

from fontTools.merge import Merger
from fontTools.ttLib import TTFont

FACES = [
    ("fraunces", "Fraunces", [("600", "normal"), ("700", "normal")]),
    ("public-sans", "PublicSans",
     [("400", "normal"), ("500", "normal"), ("600", "normal"), ("700", "normal"), ("400", "italic")]),
]
ICONS = [("material-icons.woff2", "MaterialIcons-Regular.ttf"),
         ("material-icons-outlined.woff2", "MaterialIconsOutlined-Regular.otf")]


def plain(path, tmp):
    font = TTFont(path)
    font.flavor = None
    font.save(tmp)
    return tmp


def fixNames(font):
    for record in font["name"].names:
        text = record.toUnicode()
        fixed = text.replace("Public Sans Thin", "Public Sans").replace("PublicSansThin", "PublicSans")
        if fixed != text:
            record.string = fixed


def main(modules, out):
    tmp = os.path.join(out, ".tmp")
    os.makedirs(tmp, exist_ok=True)
    for package, stem, styles in FACES:
        files = os.path.join(modules, "@fontsource", package, "files")
        for weight, style in styles:
            parts = [plain(os.path.join(files, f"{package}-{subset}-{weight}-{style}.woff2"),
                           os.path.join(tmp, f"{subset}.ttf"))
                     for subset in ("latin", "latin-ext")]
            merged = Merger().merge(parts)
            fixNames(merged)
            suffix = "Italic" if style == "italic" else ""
            merged.save(os.path.join(out, f"{stem}-{weight}{suffix}.ttf"))
    icons = os.path.join(modules, "material-icons", "iconfont")
    for source, target in ICONS:
        plain(os.path.join(icons, source), os.path.join(out, target))
    for name in os.listdir(tmp):
        os.remove(os.path.join(tmp, name))
    os.rmdir(tmp)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
