"""The card pictures: a bust of each hero and each weapon on the diagonal, outlined."""

import numpy as np
from PIL import Image, ImageFilter

from kit.lighting import studio_light
from kit.maths import rgb, vector
from kit.raster import rasterize
from palette import INK
from posing import Pose, solve
from skeleton import posed

SIZE = 256
SUPERSAMPLING = 3
OUTLINE = 4  # pixels
BUST_POSE = Pose(
    hips_turn=(0, 0, 0), torso=(-3, 0, 0), head=(2, 8, 3), right_hand=(80, -58, 0.42), left_hand=(-80, -58, 0.42)
)


def _picture(mesh, centre, extent):
    """The square of side `extent` about `centre`, seen along +z."""
    size = SIZE * SUPERSAMPLING
    points = (mesh.positions - (*centre, 0)) * vector(size / extent, -size / extent, 1) + (size / 2, size / 2, 0)
    pixels = rasterize(points, studio_light(mesh).colors, size, size)
    figure = Image.fromarray((pixels * 255).round().astype(np.uint8))
    spread = figure.getchannel("A").filter(ImageFilter.GaussianBlur(OUTLINE * SUPERSAMPLING / 2))
    outline = Image.new("RGBA", figure.size, tuple((rgb(INK) * 255).round().astype(int)))
    outline.putalpha(spread.point(lambda alpha: 255 * (alpha > 6)))
    return Image.alpha_composite(outline, figure).resize((SIZE, SIZE), Image.BOX)


def hero_portrait(body):
    bust = posed(body, None, *solve(BUST_POSE)).turn(y=160).turn(x=-4)
    low, high = bust.keep(bust.centres[:, 1] > 1.25).bounds
    waist, margin = 0.74, 0.035
    extent = max(high[1] + margin - waist, high[0] - low[0] + 2 * margin)
    return _picture(bust, ((low[0] + high[0]) / 2, high[1] + margin - extent / 2), extent)


def weapon_icon(weapon):
    diagonal = weapon.stretch(1.15, 1, 1.15).turn(y=195).turn(z=-45)
    low, high = diagonal.bounds
    return _picture(diagonal, (low + high)[:2] / 2, (high - low)[:2].max() * 1.08)
