"""Small objects, each a function that draws within 100 x 100. The function's name is the tables' sprite key."""

import inspect
from functools import cache

from ..svg import picture, place
from . import food, keepsakes, outdoors, symbols, trades

LINE = 4.4
MARGIN = 5

DRAWINGS = {
    name: function
    for module in (food, keepsakes, outdoors, symbols, trades)
    for name, function in inspect.getmembers(module, inspect.isfunction)
    if function.__module__ == module.__name__ and not name.startswith("_")
}


@cache
def drawing(name):
    # "box" and "star" are also the names of shapes, so their drawings end in an underscore.
    function = DRAWINGS.get(name) or DRAWINGS.get(name + "_")
    if function is None:
        raise LookupError(f'no drawing called "{name}" in tools/art/props')
    return function()


def prop(name, x, y, size, turn=0, flip=False):
    """The object centred on (x, y). Its outline thickens only slowly as it grows."""
    scale = size / 100
    return place(place(drawing(name), -50, -50), x, y, scale, turn, flip, line=LINE / max(1, scale) ** 0.55)


def icon(content, pixels):
    """A square picture of something drawn within 100 x 100."""
    return picture(pixels, pixels, content, (-MARGIN, -MARGIN, 100 + 2 * MARGIN, 100 + 2 * MARGIN), LINE)
