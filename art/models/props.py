"""The things that lie about an arena and are lit at run time: chest, pick-ups and crown."""

import numpy as np

from kit.lighting import bake_occlusion
from kit.maths import cos, sin, spline
from kit.mesh import join
from kit.shapes import ball, box, gem, hoop, lathe, loft, plate, star, symmetric
from palette import DARK_GOLD, DARK_RED, GOLD, INK, PALE_GOLD, PALE_WOOD, RED, WHITE

CHEST_HINGE = (0, 0.58, -0.42)
PICK_UP_SCALE = 1.3


def chest():
    """Faces +z."""
    planks = join(
        box((1.2, 0.17, 0.8), shade, 0.025).move(y=0.05 + 0.16 * row)
        for row, shade in enumerate(["#b8682e", "#d4863c", "#c47434"])
    )
    posts = box((0.17, 0.56, 0.17), GOLD, 0.03).move(0.55, 0, 0.35).mirrored()
    coins = join(
        lathe([(0.09, 0), (0.09, 0.03), (0, 0.03)], PALE_GOLD, 6).turn(x=25, y=70 * index).move(x, 0.73, z)
        for index, (x, z) in enumerate([(-0.3, 0.1), (0.05, -0.1), (0.3, 0.12)])
    )
    hoard = ball((0.52, 0.2, 0.33), GOLD, 8, 2, reach=90).smooth(0).faceted().move(y=0.57) + coins
    body = join(
        [
            planks,
            posts,
            posts.stretch(z=-1),
            box((1.3, 0.09, 0.9), DARK_GOLD, 0.025),
            box((1.3, 0.09, 0.9), GOLD, 0.025).move(y=0.49),
        ]
    )
    inside = box((1.12, 0.02, 0.72), "#4a2412").move(y=0.565)
    return join([bake_occlusion(body), inside, hoard])


def chest_lid():
    """Its origin is the hinge, so a negative turn about x opens it."""

    def vault(left, right, depth, height, color):
        arch = [(height * sin(angle), depth * cos(angle)) for angle in range(0, 181, 30)]
        return loft([[(x, y, z) for y, z in arch] for x in (left, right)], color, crease=0)

    boards = vault(-0.6, 0.6, 0.41, 0.37, "#e0483c").paint_where(
        lambda x, y, z: (abs(z) < 0.35) & (np.floor(z / 0.2) % 2 == 0), "#c93636"
    )
    lock = plate(symmetric([(0, -0.22), (0.13, -0.12), (0.14, 0.1), (0, 0.16)]), 0.08, PALE_GOLD, 0.03, GOLD)
    keyhole = plate(symmetric([(0, -0.1), (0.035, -0.1), (0.015, -0.02), (0.04, 0.02), (0, 0.06)]), 0.1, INK)
    lid = join(
        [
            boards,
            vault(0.46, 0.65, 0.45, 0.42, GOLD).mirrored(),
            vault(-0.08, 0.08, 0.44, 0.41, GOLD),
            box((1.32, 0.08, 0.92), GOLD, 0.02).move(y=-0.01),
            box((1.1, 0.02, 0.7), DARK_RED).move(y=-0.016),
            (lock + keyhole).move(0, 0.02, 0.47),
            gem(0.09, "#3fd0ff").turn(x=-90).move(y=0.41),
        ]
    )
    return bake_occlusion(lid.move(z=-CHEST_HINGE[2]))


def _emblem(outline, color, edge, thickness=0.2, bevel=0.07):
    return plate(outline, thickness, color, bevel, edge).glow(0.6)


def speed_boot():
    boot = _emblem(
        [(-0.26, 0.34), (0.06, 0.34), (0.05, 0), (0.3, -0.08), (0.38, -0.2), (0.36, -0.33), (-0.27, -0.33), (-0.22, 0)],
        "#35c8ff",
        "#1684e8",
        0.26,
        0.05,
    )
    wing = _emblem(
        [
            (0, -0.06),
            (0.03, 0.1),
            (-0.16, 0.28),
            (-0.48, 0.4),
            (-0.36, 0.2),
            (-0.46, 0.17),
            (-0.3, 0.05),
            (-0.36, 0),
            (-0.16, -0.08),
        ],
        WHITE,
        "#c8f0ff",
        0.06,
        0.02,
    )
    wing = wing.turn(y=16).move(-0.06, 0.04, 0.15)
    return join(
        [
            boot,
            wing,
            wing.stretch(z=-1),
            box((0.4, 0.11, 0.3), GOLD, 0.03).move(-0.1, 0.27),
            box((0.68, 0.07, 0.28), WHITE, 0.02).move(0.05, -0.37),
        ]
    )


def healing_potion():
    flask = lathe(
        [
            (0, -0.38),
            (0.22, -0.34),
            (0.35, -0.18),
            (0.36, 0),
            (0.27, 0.15),
            (0.11, 0.24),
            (0.1, 0.34),
            (0.16, 0.35),
            (0.16, 0.41),
            (0, 0.41),
        ],
        ["#14b84a", "#22d457", "#4df06a", "#8dff96"] + ["#e0fff4"] * 5,
        10,
        crease=60,
    )
    cross = box((0.3, 0.1, 0.05), WHITE).move(y=-0.05) + box((0.1, 0.3, 0.052), WHITE).move(y=-0.15)
    cork = lathe([(0.08, 0.41), (0.1, 0.52), (0, 0.52)], PALE_WOOD, 6)
    return (flask + cross.move(0, -0.07, 0.335).around(2)).glow(0.6) + cork


def blazing_sword():
    blaze = _emblem(
        [
            (0, -0.3),
            (0.24, -0.22),
            (0.37, 0),
            (0.34, 0.3),
            (0.22, 0.19),
            (0.17, 0.42),
            (0, 0.64),
            (-0.13, 0.34),
            (-0.27, 0.44),
            (-0.37, 0.06),
            (-0.26, -0.2),
        ],
        RED,
        DARK_RED,
        0.1,
        0.04,
    )
    blade = _emblem(symmetric([(0, -0.16), (0.1, -0.16), (0.12, 0.28), (0, 0.46)]), WHITE, "#c5d4ee", 0.2, 0.06)
    return join(
        [
            blaze.fade("#ff9a1f", "#ff2440"),
            blade,
            box((0.44, 0.1, 0.22), GOLD, 0.03).move(y=-0.24),
            box((0.09, 0.18, 0.12), DARK_RED).move(y=-0.4),
            ball(0.08, GOLD, 6, 4).move(y=-0.43),
        ]
    )


def lightning_bolt():
    return _emblem(
        [(0.26, 0.5), (-0.12, 0.5), (-0.33, -0.08), (-0.05, -0.06), (-0.18, -0.54), (0.36, 0.16), (0.08, 0.14)],
        "#fff04d",
        "#ffa81f",
        bevel=0.05,
    )


def heart():
    half = spline([(0, -0.3), (0.2, -0.11), (0.32, 0.1), (0.26, 0.25), (0.12, 0.28), (0, 0.17)], 9)
    outline = np.array(symmetric(half.tolist()))
    rings = [
        np.column_stack([outline * size, np.full(len(outline), z)])
        for size, z in [(0.35, -0.14), (0.78, -0.1), (1, 0), (0.78, 0.1), (0.35, 0.14)]
    ]
    glint = ball((0.05, 0.035, 0.015), WHITE, 6, 3).turn(z=35).move(-0.15, 0.13, 0.115)
    return (loft(rings, RED, crease=70).fade("#e81848", "#ff6a8c") + glint.around(2)).glow(0.6)


def pick_up_spot():
    """Low enough to walk over."""
    disc = lathe(
        [(1.05, 0), (0.97, 0.05), (0.8, 0.05), (0.78, 0.03), (0.66, 0.03), (0.64, 0.03), (0, 0.03)],
        ["#3d4463", "#6f7896", "#30364f", "#4fb4c9", "#20263f", "#2b3354"],
        16,
        crease=0,
    )
    stud = plate(star(4, 0.15, 0.08), 0.05, DARK_GOLD, 0.03).turn(x=-90).move(0, 0.05, 0.89)
    return join([disc, stud.around(4, 45), plate(star(4, 0.5, 0.14), 0.01, "#3a4670").turn(x=-90).move(y=0.032)])


def crown():
    def pointed(x, y, z):
        peak = np.round(np.arctan2(x, z) / (2 * np.pi) * 10 - 0.5) % 2
        return x, y + 0.17 * peak * (y > 0.1), z

    band = lathe([(0.21, 0), (0.29, 0.15), (0.25, 0.15), (0.18, 0)], GOLD, 10).warp(pointed, crease=0)
    return join(
        [
            band.fade(GOLD, PALE_GOLD),
            hoop(0.215, 0.035, DARK_GOLD, 10),
            ball((0.2, 0.17, 0.2), RED, 8, 2, reach=90),
            ball(0.042, WHITE, 5, 3).move(0, 0.33, 0.275).around(5, 54),
            gem(0.045, "#3fd0ff", 4).turn(x=15).move(0, 0.11, 0.245).around(5, 54),
        ]
    ).glow(0.5)


PICK_UPS = {
    "SpeedUp": speed_boot,
    "Heal": healing_potion,
    "MegaDamage": blazing_sword,
    "FastRecharge": lightning_bolt,
    "QuickHeal": heart,
}
