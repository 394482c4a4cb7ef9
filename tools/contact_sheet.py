#!/usr/bin/env python3
"""Lays pictures side by side in one PNG, straight from the generators, to judge a change without a build.

Example: tools/contact_sheet.py sheet.png '_mobile:human_neutral'
With --dates, a character's date pictures stand on the date's own, as the album and the date show them:
tools/contact_sheet.py --dates sheet.png 'dado_(animal|hybrid|human)_date_mobile'
"""

import argparse
import math
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from art import dates
from art.colours import CREAM
from art.svg import band, picture
from build_content import collect_into
from builder.assets import Collector, render_svg
from content.tables import records

SIZE = re.compile(r'width="(\d+)" height="(\d+)"')
DATE_PICTURE = re.compile(r"_date_mobile:\w+_date(\d+)$")


class Picker(Collector):
    """Keeps the SVG text of the pictures whose "package:name" matches."""

    def __init__(self, pattern, on_dates=False):
        super().__init__()
        self.pattern = re.compile(pattern)
        self.pictures = []
        self.views = {row["Id"]: row["SpriteKey"] for row in records("Dates")} if on_dates else {}

    def svg(self, package, name, svg):
        key = f"{package or ''}:{name}"
        if not self.pattern.search(key):
            return
        date = DATE_PICTURE.search(key)
        if date and date[1] in self.views:
            svg = picture(dates.WIDTH, dates.HEIGHT, dates.view(self.views[date[1]]) + svg)
        self.pictures.append(svg)


def sheet(pictures, width):
    columns = math.ceil(math.sqrt(1.6 * len(pictures)))
    first_width, first_height = map(int, SIZE.search(pictures[0]).groups())
    cell_width = width // columns
    cell_height = cell_width * first_height // first_width
    height = cell_height * math.ceil(len(pictures) / columns)
    cells = band(0, 0, width, height, CREAM)
    for index, svg in enumerate(pictures):
        row, column = divmod(index, columns)
        place = f'x="{column * cell_width}" y="{row * cell_height}" width="{cell_width}" height="{cell_height}"'
        cells += SIZE.sub(place, svg, count=1)
    return picture(width, height, cells)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("file", type=Path, help="the PNG to write")
    parser.add_argument("pattern", help='a regular expression, tried on "package:name"')
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--dates", action="store_true", help="lay date pictures over the date's own")
    options = parser.parse_args()
    pictures = collect_into(Picker(options.pattern, options.dates)).pictures
    if not pictures:
        sys.exit("no picture matches")
    options.file.write_bytes(render_svg(sheet(pictures, options.width)))


if __name__ == "__main__":
    main()
