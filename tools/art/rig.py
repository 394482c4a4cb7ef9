"""Cuts drawings into the parts of an animated skeleton: one atlas page, its text and the skeleton's file.

Parts are drawn in one set of coordinates, y down, as the still pictures are. Each part names the box that it is cut
from and the bone that carries it; bones are given where they sit in the same coordinates. docs/skeleton.md describes
the files that come out.
"""

import json
import math
from dataclasses import dataclass, field

from .svg import picture


@dataclass(frozen=True)
class Bone:
    name: str
    x: float
    y: float
    parent: str = ""


@dataclass(frozen=True)
class Part:
    """`drawing` is cut to `box` (left, top, width, height). The slot shows it when `shown`."""

    slot: str
    name: str
    drawing: str
    box: tuple
    shown: bool = False


@dataclass
class Rig:
    bones: list
    # The slots in drawing order, each with its bone.
    slots: list
    parts: list = field(default_factory=list)
    animations: dict = field(default_factory=dict)
    # Pixels of the page per unit of the drawing.
    scale: float = 0.75
    line: float = 9

    def add(self, slot, name, drawing, box, shown=False):
        self.parts.append(Part(slot, name, drawing, box, shown))

    def layout(self):
        """The packing of the smallest page, {name: (x, y, w, h)} in pixels, and the page's size."""
        widest = max(math.ceil(p.box[2] * self.scale) + 2 for p in self.parts)
        packings = [self._pack(width) for width in range(256, 2049, 128) if width >= widest]
        return min(packings, key=lambda packing: packing[1][0] * packing[1][1])

    def _pack(self, width):
        """Places the parts on shelves, tallest first."""
        places, x, y, shelf = {}, 0, 0, 0
        for part in sorted(self.parts, key=lambda p: (-p.box[3], p.name)):
            w, h = (math.ceil(v * self.scale) + 2 for v in part.box[2:])
            if x + w > width:
                x, y, shelf = 0, y + shelf, 0
            places[part.name] = (x, y, w, h)
            x, shelf = x + w, max(shelf, h)
        return places, (width, math.ceil((y + shelf) / 16) * 16)

    def page(self, places, size):
        cuts = "".join(
            f'<svg x="{places[p.name][0] + 1}" y="{places[p.name][1] + 1}" width="{places[p.name][2] - 2}" '
            f'height="{places[p.name][3] - 2}" viewBox="{" ".join(f"{v:g}" for v in p.box)}" '
            f'preserveAspectRatio="none" overflow="hidden">{p.drawing}</svg>'
            for p in self.parts
        )
        return picture(*size, cuts, line=self.line)

    def atlas(self, page_file, places, size):
        lines = [f"page {page_file} {size[0]} {size[1]}"]
        lines += [f"{p.name} {places[p.name][0] + 1} {places[p.name][1] + 1} {places[p.name][2] - 2} {places[p.name][3] - 2}" for p in self.parts]
        return "\n".join(lines) + "\n"

    def skeleton(self):
        by_name = {bone.name: bone for bone in self.bones}

        def relative(bone):
            parent = by_name.get(bone.parent)
            px, py = (parent.x, parent.y) if parent else (0, 0)
            entry = {"name": bone.name, "x": round(bone.x - px, 2), "y": round(py - bone.y, 2)}
            return entry | ({"parent": bone.parent} if bone.parent else {})

        slot_bones = dict(self.slots)
        attachments = {}
        for part in self.parts:
            bone = by_name[slot_bones[part.slot]]
            left, top, width, height = part.box
            attachments.setdefault(part.slot, {})[part.name] = {
                "x": round(left + width / 2 - bone.x, 2),
                "y": round(bone.y - top - height / 2, 2),
                "width": width,
                "height": height,
            }
        shown = {p.slot: p.name for p in self.parts if p.shown}
        slots = [{"name": slot, "bone": bone} | ({"attachment": shown[slot]} if slot in shown else {}) for slot, bone in self.slots]
        return json.dumps(
            {"bones": [relative(b) for b in self.bones], "slots": slots, "attachments": attachments, "animations": self.animations},
            indent=1,
            sort_keys=True,
        )


def keys(*points, curve="inOut"):
    """Keys of one value: (time, value), ..."""
    return [{"time": t, "value": v, "curve": curve} for t, v in points]


def pairs(*points, curve="inOut"):
    """Keys of two values: (time, x, y), ..."""
    return [{"time": t, "x": x, "y": y, "curve": curve} for t, x, y in points]


def shows(*points):
    """Keys of a slot's attachment: (time, name), ..."""
    return [{"time": t, "name": name} for t, name in points]


def colours(*points, curve="inOut"):
    """Keys of a slot's colour: (time, "rrggbbaa"), ..."""
    return [{"time": t, "color": colour, "curve": curve} for t, colour in points]
