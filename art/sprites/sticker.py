"""The look that all icons share: bevelled parts with thin seams, in one heavy outline with a shadow.

An icon is drawn in a square from (0, 0) to (100, 100).
"""

import math

from PIL import Image, ImageChops

from svg import edge, fill, line, move, path, render, stroke, vertical, within
from tones import INK, WHITE

SUPERSAMPLING = 3
ICON_VIEW = (-4, -3, 108, 108)  # with room for the outline and the shadow


def solid(shape, tone, detail="", bevel=3.0, seam=3.4):
    """One part of an icon. `detail` is painted on it, under its bevel."""
    return (stroke(shape, INK, seam) + fill(shape, vertical((0.1, tone.light), (0.9, tone.base)))
            + (within(shape, detail) if detail else "")
            + edge(shape, tone.dark, -bevel * 0.6, -bevel * 1.3, 0.75)
            + edge(shape, tone.shine, bevel * 0.4, bevel * 0.8, 0.95))


def rod(data, tone, width, seam=3.4):
    """A part with the shape of a thick line."""
    return (line(data, INK, width + seam) + line(data, tone.base, width)
            + move(line(data, tone.light, width * 0.66), -width * 0.04, -width * 0.13))


def glint(data, width=4):
    return line(data, WHITE, width, 0.85)


def sparkle(x, y, radius):
    waist = radius * 0.16
    return fill(path(f"M{x} {y - radius}Q{x + waist} {y - waist} {x + radius} {y}"
                     f"Q{x + waist} {y + waist} {x} {y + radius}Q{x - waist} {y + waist} {x - radius} {y}"
                     f"Q{x - waist} {y - waist} {x} {y - radius}Z"), WHITE)


def _shifted(alpha, x, y):
    moved = Image.new("L", alpha.size)
    moved.paste(alpha, (round(x), round(y)))
    return moved


def outlined(figure, width, drop):
    """The image in an outline `width` pixels wide, which is `drop` pixels heavier below."""
    alpha = spread = figure.getchannel("A")
    for radius in (width / 2, width):
        for step in range(24):
            angle = math.tau * step / 24
            spread = ImageChops.lighter(spread, _shifted(alpha, radius * math.cos(angle), radius * math.sin(angle)))
    outline = Image.new("RGBA", figure.size, INK)
    outline.putalpha(ImageChops.lighter(spread, _shifted(spread, 0, drop)))
    return Image.alpha_composite(outline, figure)


def sticker(drawing, pixels, outline=1.9):
    size = pixels * SUPERSAMPLING
    scale = size / ICON_VIEW[2]
    figure = render(drawing, (size, size), ICON_VIEW)
    return outlined(figure, outline * scale, outline * scale).resize((pixels, pixels), Image.BOX)
