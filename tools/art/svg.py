"""A small vocabulary of shapes. Each returns SVG text, so drawings are put together with `+`.

A filled shape gets an outline in a darker tone of its own colour, unless `line=False`. The outline lies outside the
shape, and its width comes from the enclosing `picture` or `place`.
"""

import math
import zlib

from .colours import WHITE, outline


def picture(width, height, content, view=None, line=5):
    """A whole document. `view` is the part of the drawing to show, as (left, top, width, height)."""
    left, top, view_width, view_height = view or (0, 0, width, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{left} {top} {view_width} {view_height}" stroke-width="{line}" stroke-linejoin="round" '
        f'stroke-linecap="round" paint-order="stroke">{content}</svg>'
    )


def _paint(fill, line, opacity):
    edge = f' stroke="{outline(fill) if line is True else line}"' if line and opacity == 1 else ""
    return f'fill="{fill}"{edge}' + (f' fill-opacity="{opacity}"' if opacity != 1 else "")


def shape(path, fill, line=True, opacity=1):
    return f'<path d="{path}Z" {_paint(fill, line, opacity)}/>'


def flat(path, fill, opacity=1):
    return shape(path, fill, False, opacity)


def oval(x, y, x_radius, y_radius, fill, line=True, opacity=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{x_radius:g}" ry="{y_radius:g}" {_paint(fill, line, opacity)}/>'


def disc(x, y, radius, fill, line=True, opacity=1):
    return oval(x, y, radius, radius, fill, line, opacity)


def dot(x, y, radius, fill, opacity=1):
    return oval(x, y, radius, radius, fill, False, opacity)


def box(x, y, width, height, fill, corner=3, line=True, opacity=1):
    return (
        f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{corner:g}" '
        f"{_paint(fill, line, opacity)}/>"
    )


def band(x, y, width, height, fill, corner=0, opacity=1):
    return box(x, y, width, height, fill, corner, False, opacity)


def stroke(path, colour, width=3, opacity=1, dashes=None):
    dashed = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-opacity="{opacity}"{dashed}/>'
    )


def tube(path, colour, width, line=5):
    """A thick line with an outline: a limb, a tail, a handle."""
    return stroke(path, outline(colour), width + line) + stroke(path, colour, width)


def ring_path(x, y, radius):
    return f"M{x - radius:g} {y:g}a{radius:g} {radius:g} 0 1 0 {2 * radius:g} 0a{radius:g} {radius:g} 0 1 0 {-2 * radius:g} 0"


def cluster(discs, fill, line=True):
    """Overlapping discs (x, y, radius) with one outline around them all: clouds, curls, foliage."""
    edge = "".join(disc(*d, fill) for d in discs) if line else ""
    return edge + "".join(dot(*d, fill) for d in discs)


def text(x, y, words, size, fill, edge=None, edge_width=0):
    border = f' stroke="{edge}" stroke-width="{edge_width}"' if edge else ""
    return (
        f'<text x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="{size}" '
        f'text-anchor="middle" fill="{fill}"{border}>{words}</text>'
    )


def place(content, x=0, y=0, scale=1, turn=0, flip=False, line=None):
    """Moves the content's origin to (x, y), scaled and turned clockwise about it."""
    width = f' stroke-width="{line:g}"' if line is not None else ""
    return (
        f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if flip else scale:g} {scale:g})"'
        f"{width}>{content}</g>"
    )


def turned(content, degrees, x=0, y=0):
    return f'<g transform="rotate({degrees:g} {x:g} {y:g})">{content}</g>'


def stretched(content, across, down=1):
    return f'<g transform="scale({across:g} {down:g})">{content}</g>'


def mirrored(content, axis=0):
    return place(content, 2 * axis, flip=True)


def pair(content, axis=0):
    """The content and its mirror image."""
    return content + mirrored(content, axis)


def faded(content, opacity):
    return f'<g opacity="{opacity}">{content}</g>'


def _name(definition):
    return f"d{zlib.crc32(definition.encode()):x}"


def clipped(mask, content):
    """`mask` is one or more plain shapes, not a group."""
    name = _name(mask)
    return f'<clipPath id="{name}">{mask}</clipPath><g clip-path="url(#{name})">{content}</g>'


def filled(base, *details):
    """A shape with details that stay inside it."""
    return base + clipped(base, "".join(details))


def silhouette(content, colour):
    name = _name(colour)
    return (
        f'<filter id="{name}" color-interpolation-filters="sRGB"><feFlood flood-color="{colour}"/>'
        f'<feComposite in2="SourceAlpha" operator="in"/></filter><g filter="url(#{name})">{content}</g>'
    )


def gradient(x, y, width, height, *colours):
    """A rectangle that blends through the colours from top to bottom."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    name = _name(stops)
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + band(
        x, y, width, height, f"url(#{name})"
    )


def glow(x, y, radius, colour=WHITE, strength=0.8):
    stops = (
        f'<stop stop-color="{colour}" stop-opacity="{strength}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    )
    name = _name(stops)
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + dot(x, y, radius, f"url(#{name})")


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 1), round(y - radius * math.cos(angle), 1)


def through(points):
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points)


def around(content, count, x=0, y=0):
    return "".join(turned(content, 360 * i / count, x, y) for i in range(count))
