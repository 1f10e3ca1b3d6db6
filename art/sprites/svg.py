"""A small SVG vocabulary. A drawing is a string of elements; a shape is an element without paint."""

import hashlib
import io
import math
import re
import subprocess

from PIL import Image

_definitions = {}


def define(tag, attributes, content):
    """Registers a gradient, mask, clip or filter, and returns the reference to it."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _definitions_used(drawing):
    used = {}
    pending = [drawing]
    while pending:
        for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return "".join(used.values())


def render(drawing, size, view=None):
    """The drawing as an image of `size` pixels. `view` is the part shown: (left, top, width, height)."""
    box = " ".join(map(str, view or (0, 0, *size)))
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="{box}" '
                f'stroke-linejoin="round" stroke-linecap="round"><defs>{_definitions_used(drawing)}</defs>'
                f"{drawing}</svg>")
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


# Shapes


def path(data):
    return f'<path fill-rule="evenodd" d="{data}"/>'


def box(left, top, width, height, radius=0):
    return f'<rect x="{left}" y="{top}" width="{width}" height="{height}" rx="{radius}"/>'


def circle(x, y, radius):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius}"/>'


def ellipse(x, y, radius_x, radius_y):
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius_x}" ry="{radius_y}"/>'


def polygon(*points):
    return path("M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z")


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5):
    return polygon(*(polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)))


def ring(x, y, outer, inner):
    return path("".join(f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z" for r in (outer, inner)))


# Paints. A colour is "#rrggbb" or "#rrggbbaa"; a stop is a colour, or (offset, colour).


def _stops(stops):
    placed = (stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops))
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{color}"/>' for offset, color in placed)


def vertical(*stops):
    return define("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', _stops(stops))


def horizontal(*stops):
    return define("linearGradient", 'x1="0" y1="0" x2="1" y2="0"', _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


# Drawings


def fill(shape, paint, opacity=1):
    return f'<g fill="{paint}" opacity="{opacity}">{shape}</g>'


def stroke(shape, paint, width, opacity=1):
    return f'<g fill="none" stroke="{paint}" stroke-width="{width}" opacity="{opacity}">{shape}</g>'


def line(data, paint, width, opacity=1):
    return stroke(path(data), paint, width, opacity)


def move(drawing, x, y):
    return f'<g transform="translate({x} {y})">{drawing}</g>'


def place(drawing, x=50, y=50, scale=1, turn=0, flip=False):
    """Puts the middle of an icon's square, (50, 50), at (x, y), turned clockwise by `turn` degrees."""
    scale_x = -scale if flip else scale
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn}) scale({scale_x} {scale}) translate(-50 -50)">'
            f"{drawing}</g>")


def mirrored(drawing):
    """The drawing and its mirror image about the middle of an icon's square."""
    return drawing + place(drawing, flip=True)


def masked(drawing, mask):
    """The drawing where the drawing `mask` is white."""
    region = 'maskUnits="userSpaceOnUse" x="-200" y="-200" width="3000" height="1500"'
    return f'<g mask="{define("mask", region, mask)}">{drawing}</g>'


def within(shape, drawing):
    return masked(drawing, fill(shape, "#fff"))


def without(shape, drawing):
    return masked(drawing, fill(box(-200, -200, 3000, 1500), "#fff") + fill(shape, "#000"))


def blurred(drawing, radius):
    blur = define("filter", 'x="-1" y="-1" width="3" height="3"', f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'<g filter="{blur}">{drawing}</g>'


def edge(shape, paint, x, y, opacity=1):
    """The sliver of a shape that a copy moved by (x, y) leaves uncovered: a bevel's light or shade."""
    return masked(fill(shape, paint, opacity), fill(shape, "#fff") + fill(move(shape, x, y), "#000"))
