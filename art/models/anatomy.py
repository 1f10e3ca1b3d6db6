"""The parts that heroes are put together from.

Heads are modelled about the middle of the skull and arms hanging straight down from the shoulder;
`wear_on_head` and `arms` put them in place.
"""

import numpy as np

from kit.maths import Y, blend, cos, mix, rgb, sin, unit, vector
from kit.mesh import NORMAL, Mesh, join
from kit.shapes import ball, box, cloth, lathe, oval, tube
from palette import GOLD, INK, WHITE
from skeleton import ARM_SPREAD, FOREARM, HIP, SHOULDER, UPPER_ARM, bind, bind_by_height, bind_skirt, on_both_sides

SKULL_CENTRE = (0, 1.325, 0.02)
SKULL = vector(0.335, 0.3, 0.305)
SKULL_SQUARENESS = 2.4
BODY_DEPTH = 0.82  # of its width
LAYER = 0.004  # between features painted over one another


def wear_on_head(*parts):
    return bind(join(parts).move(*SKULL_CENTRE), "Head")


def wear_on_body(*parts):
    return bind_by_height(join(parts), ("Hips", 0.6), ("Spine", 0.72), ("Chest", 0.86))


def skull(skin):
    return ball(SKULL, skin, sides=16, rings=10, squareness=SKULL_SQUARENESS).glow(0.45)


def on_face(x, y, lift=0.0):
    """The point of the skull that is seen at (x, y) from the front."""
    power = SKULL_SQUARENESS
    rest = 1 - np.abs(x / SKULL[0]) ** power - np.abs(y / SKULL[1]) ** power
    return x, y, SKULL[2] * np.maximum(rest, 0) ** (1 / power) + lift


def marking(outline, x, y, color, layer=1, tilt=0):
    """A shape painted on the face; every point of `outline` must be visible from its middle."""
    outline = np.asarray(outline, float) @ [[cos(tilt), sin(tilt)], [-sin(tilt), cos(tilt)]] + (x, y)
    middle = np.broadcast_to(outline.mean(axis=0), outline.shape)
    fan = np.stack([middle, outline, np.roll(outline, -1, axis=0)], axis=1)
    points = np.stack(on_face(fan[..., 0], fan[..., 1], layer * LAYER), axis=-1)
    mesh = Mesh.from_triangles(points, color).facing((0, 0, 1))
    return mesh.with_attribute(NORMAL, unit(mesh.positions / SKULL**2)).glow(0.5)


def eyes(iris, frown=0.0, openness=1.0, lashes=False):
    """Big eyes under a lid that slopes towards the nose by `frown`."""
    x, y = 0.135, -0.025

    def lidded(half_width, half_height, shift=0.0, lid=0.0, sides=12):
        outline = oval(half_width, half_height, sides) + (shift, 0)
        ceiling = 0.078 * openness + outline[:, 0] * frown + lid
        return np.column_stack([outline[:, 0], np.minimum(outline[:, 1], ceiling)])

    parts = [
        marking(lidded(0.079, 0.09, lid=0.012), x + 0.002, y + 0.007, INK),
        marking(lidded(0.069, 0.08), x, y, WHITE, 2),
        marking(lidded(0.05, 0.066, -0.012, sides=10), x, y, iris, 3).fade(iris, rgb(iris) * 0.45),
        marking(lidded(0.027, 0.04, -0.013, sides=8), x, y, INK, 4),
    ]
    if lashes:
        parts.append(marking([(-0.03, 0.02), (0.045, 0.035), (0, -0.025)], x + 0.07, y + 0.05, INK))
    glints = [
        marking(oval(0.017, 0.017, 6), side * (x - 0.012) + 0.018, y + 0.026 * openness, "#ffffff", 5).glow()
        for side in (1, -1)
    ]
    return join([join(parts).mirrored(), *glints])


def brows(color, slant, y=0.1, weight=0.02):
    path = [
        (*on_face(0.06, y - slant, 0.008), weight),
        (*on_face(0.14, y + 0.012, 0.012), weight),
        (*on_face(0.22, y + slant * 0.6, 0.008), weight * 0.3),
    ]
    return tube(path, color, sides=4, flat=0.6).mirrored()


def nose(skin, size=0.036):
    color = blend(skin, "#ff7a6b", 0.22)
    return ball((size, size * 0.85, size), color, 6, 4).move(*on_face(0, -0.095, 0.004))


def cheeks(skin):
    return marking(oval(0.042, 0.024, 8), 0.195, -0.135, blend(skin, "#ff5f7a", 0.4)).mirrored()


def smile(width=0.06, depth=0.05, x=0.0, y=-0.16, tilt=0):
    def crescent(half_width, drop):
        return [(half_width * cos(angle), -drop * sin(angle)) for angle in range(0, 181, 30)]

    return marking(crescent(width, depth), x, y, "#5c1630", tilt=tilt) + marking(
        crescent(width * 0.78, depth * 0.36), x, y - 0.003, WHITE, 2.5, tilt
    )


def round_ears(skin):
    return ball((0.045, 0.065, 0.04), skin, 6, 4).move(0.335, -0.04, 0).mirrored()


def pointed_ears(skin, reach, rise):
    path = [(0.29, -0.05, 0.1, 0.045), (0.42, rise * 0.15 - 0.02, 0.09, 0.085), (reach, rise, 0.02, 0)]
    outer = tube(path, skin, sides=6, samples=5, flat=0.4)
    inner = tube(
        [(x, y, z + 0.02, radius * 0.55) for x, y, z, radius in path[:2]]
        + [(mix(0.42, reach, 0.7), rise * 0.7, 0.06, 0)],
        blend(skin, "#e0508c", 0.5),
        sides=4,
        flat=0.5,
    )
    return (outer + inner).mirrored()


def hair_cap(color):
    """Covers the top and the back of the skull."""
    return ball(SKULL * 1.09, color, 14, 4, SKULL_SQUARENESS, reach=100).turn(x=-48)


def lock(color, start, middle, end, width=0.065):
    """A lock of hair lying over the face through three (x, y) points."""
    path = [(*on_face(*start, 0.01), width * 0.8), (*on_face(*middle, 0.035), width), (*on_face(*end, 0.025), 0)]
    return tube(path, color, sides=4, samples=4, flat=0.55, crease=100).fade(rgb(color) * 0.88, color)


def about_body(profile, color, sides=12, crease=50, arc=None):
    return lathe(profile, color, sides, crease, arc).stretch(z=BODY_DEPTH)


def torso(color, chest=0.245, waist=0.21):
    profile = [
        (0, 0.46),
        (waist, 0.52),
        (waist, 0.66),
        (mix(waist, chest, 0.6), 0.77),
        (chest, 0.88),
        (chest * 0.84, 0.99),
        (0.08, 1.07),
    ]
    return about_body(profile, color)


def belt(color, radius=0.235, buckle=GOLD):
    strap = about_body([(radius - 0.03, 0.585), (radius, 0.595), (radius, 0.675), (radius - 0.03, 0.685)], color)
    if not buckle:
        return strap
    front = radius * BODY_DEPTH
    return join(
        [
            strap,
            box((0.14, 0.12, 0.04), buckle, 0.015).move(0, 0.575, front),
            box((0.06, 0.05, 0.02), color).move(0, 0.61, front + 0.014),
        ]
    )


def skirt(color, trim, hem, flare, points=0.0, top=0.21, sides=12):
    """From the belt down to `hem`; with `points`, every other corner hangs lower by that much."""
    profile = [
        (0, hem + 0.1),
        (flare, hem),
        (mix(flare, top, 0.1), hem + 0.05),
        (mix(flare, top, 0.45), mix(hem, 0.62, 0.55)),
        (top, 0.62),
    ]
    mesh = lathe(profile, [rgb(color) * 0.4, trim, color, color], sides)

    def scallop(x, y, z):
        lower = np.round(np.arctan2(x, z) / (2 * np.pi) * sides - 0.5) % 2
        return x, y - points * lower * (y < hem + 0.06), z * 0.88

    return bind_skirt(mesh.warp(scallop))


def cape(color, lining, trim, hem=0.26, width=0.4, tatters=0.0):
    rows = []
    for down in (0, 0.15, 0.5, 0.9, 1):
        row = []
        for column, across in enumerate(np.linspace(-1, 1, 9)):
            fold = (column % 2) * down
            half_width = mix(0.19, width, down**0.6)
            row.append(
                (
                    across * half_width,
                    mix(1.03, hem, down) + (tatters * fold + 0.05 * across**2) * (down > 0.8),
                    mix(-0.17, -0.41, down**0.6) + 0.12 * across**2 + 0.045 * fold,
                )
            )
        rows.append(row)
    mesh = cloth(rows, [color, color, color, trim], lining)
    return bind_by_height(mesh, ("CapeTip", 0.45), ("Cape", 0.85), ("Chest", 1.03))


def arms(sleeve, cuff, hand, *upper_parts, cuff_radius=0.095):
    """`upper_parts` (a shoulder plate, a puffed sleeve) are modelled about the shoulder."""
    wrist = -UPPER_ARM - FOREARM + 0.075
    limb = lathe([(0.06, wrist), (0.066, -0.24), (0.068, -0.15), (0.085, -0.02), (0.06, 0.05), (0, 0.07)], sleeve, 8)
    band = lathe(
        [(0, wrist + 0.01), (cuff_radius, wrist - 0.005), (cuff_radius, wrist + 0.035), (0.066, wrist + 0.14)], cuff, 8
    )
    fist = ball((0.092, 0.1, 0.1), hand, 8, 5, squareness=2.6) + ball((0.04, 0.058, 0.042), hand, 5, 3).move(
        -0.055, 0, 0.085
    )
    arm = join(
        [
            bind_by_height(limb, ("RightForearm", -0.24), ("RightArm", -0.15)),
            bind(band, "RightForearm"),
            bind(fist.move(y=-UPPER_ARM - FOREARM), "RightHand"),
            *(bind(part, "RightArm") for part in upper_parts),
        ]
    )
    return on_both_sides(arm.turn(z=ARM_SPREAD).move(*SHOULDER))


def shoulder_plate(color, trim, radius=0.15):
    profile = [
        (0, -0.05),
        (radius, -0.07),
        (radius * 1.02, -0.03),
        (radius * 0.85, 0.05),
        (radius * 0.45, 0.105),
        (0, 0.12),
    ]
    return lathe(profile, [trim, trim, color, color, color], 8).turn(z=-62).move(0.03, -0.01, 0)


def legs(trousers, boot, cuff, curled=False):
    limb = lathe([(0.07, 0.24), (0.078, 0.3), (0.085, 0.37), (0.1, 0.56)], trousers, 8)
    shaft = lathe(
        [(0.078, 0.08), (0.082, 0.2), (0.104, 0.205), (0.11, 0.28), (0.07, 0.285)], [boot, cuff, cuff, cuff], 8
    )
    foot = ball((0.1, 0.125, 0.155), boot, 8, 3, squareness=2.5, reach=90).move(0, 0.03, 0.045)
    sole = lathe([(0, 0), (0.11, 0), (0.11, 0.035)], rgb(boot) * 0.45, 8).stretch(z=1.5).move(z=0.045)
    foot += sole
    if curled:
        foot += tube([(0, 0.065, 0.14, 0.055), (0, 0.08, 0.23, 0.035), (0, 0.16, 0.27, 0)], boot, 5, normal=(0, 1, 0))
    leg = join(
        [
            bind_by_height(limb, ("RightShin", 0.3), ("RightThigh", 0.37)),
            bind(shaft, "RightShin"),
            bind(foot, "RightFoot"),
        ]
    )
    return on_both_sides(leg.move(x=HIP[0]))


def grounded(hero):
    """Darkens a hero towards the feet, which draws the eye to the face."""
    return hero.tint(mix(0.84, 1, np.clip(hero.positions[..., Y, None] / 0.9, 0, 1)))
