"""Scenery pieces. Each stands on y = 0 and shows its front to -z, where the camera is."""

import numpy as np

from kit.maths import heading, mix, ramp, rgb
from kit.mesh import join
from kit.shapes import ball, box, cloth, crystal, lathe, oval, plate, polygon, rod, star, surface, symmetric, tube
from masonry import arch, arch_outline, weathered
from palette import BONE, DARK_GOLD, DARK_WOOD, GOLD, INK, IRON, PALE_GOLD, PALE_WOOD, STEEL, WOOD


def flat(outline, color, y=0.008):
    """A shape painted on the floor, its y along z."""
    return polygon(outline, color).turn(x=90).facing((0, 1, 0)).move(y=y)


def flame(size=1.0):
    def tongue(x, z, height, radius):
        return tube(
            [
                (x, 0, z, radius * 0.7),
                (x * 1.2, height * 0.3, z, radius),
                (x * 0.6 + 0.03, height * 0.65, z, radius * 0.5),
                (x * 0.8, height, z, 0),
            ],
            GOLD,
            5,
        )

    tongues = join([tongue(0, 0, 0.62, 0.2), tongue(0.16, 0.03, 0.4, 0.12), tongue(-0.15, -0.04, 0.44, 0.12)])
    return tongues.fade("#fff07a", "#ff6a14").glow().scale(size)


BRAZIER_FLAME_HEIGHT = 1.3


def brazier(stone, metal=IRON):
    foot = lathe([(0.68, 0), (0.68, 0.2), (0.5, 0.3), (0.34, 0.4), (0.3, 0.75), (0.42, 0.85)], stone, 8, crease=0)
    bowl = lathe(
        [(0.25, 0.8), (0.58, 1.05), (0.66, 1.22), (0.66, 1.3), (0.54, 1.3), (0.5, 1.22)],
        [metal, metal, DARK_GOLD, "#8a5a3a", metal],
        8,
        crease=0,
    )
    coals = lathe([(0.52, 1.22), (0.3, 1.32), (0, 1.34)], "#ff5a1a", 8).fade("#3a1418", "#d93a12").glow()
    return join([foot, bowl, coals, flame(1.3).move(y=BRAZIER_FLAME_HEIGHT)])


def wall_torch():
    """Its flame is at the origin, half a unit in front of the wall."""
    return join(
        [
            rod((0, -0.8, 0.45), (0, -0.1, 0), 0.06, DARK_WOOD, 5, 0.09),
            lathe([(0.1, -0.22), (0.22, 0), (0, 0)], IRON, 6, crease=0),
            flame(0.85),
        ]
    )


def barrel():
    return lathe(
        [
            (0.38, 0),
            (0.46, 0.2),
            (0.485, 0.32),
            (0.5, 0.53),
            (0.485, 0.74),
            (0.46, 0.86),
            (0.41, 1.02),
            (0.35, 1.02),
            (0.35, 0.96),
            (0, 0.96),
        ],
        [WOOD, IRON, WOOD, WOOD, IRON, WOOD, PALE_WOOD, DARK_WOOD, "#bd8144"],
        9,
        crease=0,
    )


def crate(size=1.05):
    frame = box((1, 0.14, 0.14), PALE_WOOD).move(z=0.44)
    side = join(
        [
            frame,
            frame.move(y=0.86),
            box((0.15, 1.01, 0.15), "#c4884a").move(0.44, 0, 0.44),
            box((0.14, 1.1, 0.06), PALE_WOOD).move(y=-0.55).turn(z=45).move(0, 0.5, 0.46),
        ]
    )
    boards = join(
        box((0.28, 0.95, 0.9), shade).move(0.3 * place) for place, shade in zip((-1, 0, 1), (WOOD, "#b87538", WOOD))
    )
    return (side.around(4) + boards).scale(size)


def stores():
    """A heap of crates and barrels."""
    return join(
        [
            crate(1.15).move(-0.6, 0, 0.1),
            barrel().move(0.62, 0, 0.25),
            crate(0.7).turn(y=25).move(-0.55, 1.15, 0.1),
            urn("#c9b48a", "#a08a60").scale(0.7).move(0.45, 0, -0.5),
        ]
    )


def urn(color="#d9703a", band="#3a2a3a"):
    return lathe(
        [(0.2, 0), (0.4, 0.35), (0.44, 0.55), (0.38, 0.72), (0.19, 0.88), (0.28, 1.03), (0.19, 1.03), (0, 0.85)],
        [color, color, band, color, color, rgb(color) * 1.15, INK],
        8,
    )


def boulder(radius, color, dice):
    lumps = dice.uniform(0, 6, 3)

    def roughen(x, y, z):
        swell = 1 + 0.16 * np.sin(3 * x + lumps[0]) * np.cos(4 * z + lumps[1]) + 0.1 * np.sin(5 * y + lumps[2])
        return x * swell, y * swell * 0.8 + 0.2, z * swell

    rock = ball(1, weathered(color, dice), 6, 3, squareness=2.6, reach=115).warp(roughen, crease=0)
    return rock.scale(radius).turn(y=dice.uniform(0, 360))


def rubble(color, dice, count=4, spread=0.7):
    def pebble():
        size = dice.uniform(0.1, 0.22)
        stone = lathe([(size, 0), (size * 0.65, size * 0.6), (0, size * 0.7)], weathered(color, dice), 5, crease=0)
        return stone.stretch(x=1.3).turn(y=dice.uniform(0, 360))

    return join(pebble().move(dice.uniform(-spread, spread), 0, dice.uniform(-spread, spread)) for _ in range(count))


def tuft(dice, root="#3f8f3a", tip="#b4e05a"):
    blades = [
        lathe([(0.07, 0), (0, dice.uniform(0.3, 0.55))], root, 3, crease=0).turn(
            x=dice.uniform(12, 42), y=72 * index + dice.uniform(0, 40)
        )
        for index in range(5)
    ]
    return join(blades).fade(root, tip).glow(0.4)


def crack(color, dice):
    """A split in the floor."""
    along = np.linspace(-0.55, 0.55, 5)
    across, width = dice.uniform(-0.13, 0.13, 5), np.array([0, 0.025, 0.04, 0.025, 0])
    rows = [np.column_stack([along, np.full(5, 0.012), across + side * width]) for side in (-1, 1)]
    return surface(rows, color).facing((0, 1, 0)).turn(y=dice.uniform(0, 180))


def ripples(light, dark, dice):
    """A few ridges that the wind has left in sand."""

    def ridge(half_length):
        along = np.linspace(-1, 1, 5)
        swell = 1 - along**2
        rows = [np.column_stack([along * half_length, np.full(5, 0.004), swell * bend]) for bend in (0.02, 0.16, 0.3)]
        return surface(rows, [dark, light]).facing((0, 1, 0))

    return join(ridge(dice.uniform(0.35, 0.8)).move(dice.uniform(-0.4, 0.4), 0, z) for z in (-0.4, 0, 0.4)).turn(y=-14)


def skull():
    socket = polygon(oval(0.05, 0.055, 6), INK).turn(x=30, y=180).move(0.075, 0.2, -0.172)
    return join(
        [ball(0.19, BONE, 6, 4, 2.4).move(y=0.17), box((0.2, 0.11, 0.14), BONE).move(z=-0.13), socket.mirrored()]
    )


def bones(dice):
    bone = tube([(-0.3, 0.04, 0, 0.07), (-0.2, 0.04, 0, 0.03), (0.2, 0.04, 0, 0.03), (0.3, 0.04, 0, 0.07)], BONE, 4)
    return join(
        [
            skull().turn(y=dice.uniform(-35, 35)),
            bone.turn(y=dice.uniform(0, 180)).move(0.5, 0, -0.1),
            bone.turn(y=dice.uniform(0, 180)).move(-0.35, 0, -0.4),
        ]
    )


def candles(dice):
    def candle(height):
        return (
            lathe([(0.08, 0), (0.07, height), (0, height)], "#ffeec4", 5).glow(0.9)
            + lathe([(0, height), (0.055, height + 0.08), (0, height + 0.24)], "#ffd23d", 4).glow()
        )

    dish = lathe([(0.34, 0), (0.46, 0.08), (0, 0.04)], "#30283f", 8, crease=0)
    return dish + join(candle(dice.uniform(0.15, 0.5)).move(z=0.2).turn(y=angle) for angle in (20, 140, 255))


def crystals(size, root, tip, dice):
    shards = [
        crystal(0.2, dice.uniform(0.6, 1.1), root, tip)
        .turn(x=dice.uniform(25, 45))
        .move(z=0.15)
        .turn(y=72 * index + dice.uniform(0, 40))
        for index in range(5)
    ]
    return join([crystal(0.3, 1.6, root, tip).turn(z=7), *shards]).scale(size)


def mushrooms(color, dice):
    def mushroom(size):
        return (
            lathe([(0.09, 0), (0.06, 0.35)], BONE, 4)
            + ball((0.28, 0.2, 0.28), color, 6, 2, reach=90).fade(rgb(color) * 0.7, color).move(y=0.32).glow(0.9)
        ).scale(size)

    return join(
        mushroom(size).move(z=0.33).turn(y=120 * index + dice.uniform(0, 50))
        for index, size in enumerate((1.15, 0.8, 0.55))
    )


def tomb(stone):
    outline = np.array(symmetric([(0, -1.3), (0.5, -1.3), (0.72, 0.65), (0.45, 1.3), (0, 1.3)]))
    sword = symmetric(
        [
            (0, -0.95),
            (0.11, -0.72),
            (0.11, 0.3),
            (0.36, 0.3),
            (0.36, 0.45),
            (0.06, 0.45),
            (0.06, 0.75),
            (0.13, 0.85),
            (0, 0.97),
        ]
    )
    return join(
        [
            plate(outline * 0.92, 0.7, rgb(stone) * 0.8).turn(x=90).move(y=0.35),
            plate(outline * 1.06, 0.36, stone, 0.14).turn(x=90).move(y=0.72),
            plate(sword, 0.08, GOLD, 0.03, DARK_GOLD).turn(x=90).move(y=0.91),
        ]
    )


def banner(color, width=1.3, drop=2.6):
    """Hangs from a bar at y = 0."""
    rows = [
        [
            (across * width / 2, -down * (drop - 0.4 * abs(across)), -0.1 - 0.035 * (column % 2) * down)
            for column, across in enumerate((-1, -0.8, 0, 0.8, 1))
        ]
        for down in (0, 0.45, 0.92, 1)
    ]
    sheet = surface(rows, [color, color, GOLD]).facing((0, 0, -1))
    sheet = sheet.paint_where(lambda x, y, z: abs(x) > width * 0.4, GOLD)
    emblem = polygon(star(4, width * 0.32, width * 0.11) * (1, 1.4), PALE_GOLD).facing((0, 0, -1))
    return join(
        [
            sheet.glow(0.35),
            emblem.move(0, -drop * 0.42, -0.16).glow(0.5),
            rod((-width * 0.62, 0, -0.1), (width * 0.62, 0, -0.1), 0.07, DARK_GOLD, 5),
        ]
    )


def pennant(color, height=3.0):
    rows = [
        [
            (along * 1.5, height - 0.5 + side * mix(0.42, 0.04, along), 0.16 * np.sin(along * 7) + side * 0.12)
            for along in np.linspace(0, 1, 6)
        ]
        for side in (-1, 1)
    ]
    return join(
        [
            rod((0, 0, 0), (0, height, 0), 0.06, DARK_WOOD, 5),
            ball(0.13, GOLD, 5, 3).move(y=height),
            cloth(rows, color, color).glow(0.4),
        ]
    )


def gate(radius, spring, stone, dice, beyond=INK):
    """A portcullis in an arch, to stand against a wall at z = 0."""
    bars = [
        box((0.09, spring + np.sqrt(radius**2 - x * x), 0.08), IRON).move(x, 0, -0.2)
        for x in np.linspace(-radius, radius, round(radius * 4.5) + 2)[1:-1]
    ]
    rails = [box((radius * 2, 0.1, 0.08), IRON).move(0, y, -0.24) for y in np.arange(0.5, spring + 0.3, 0.7)]
    opening = polygon(arch_outline(radius, spring), INK).facing((0, 0, -1)).fade(beyond, INK).glow()
    return join([arch(radius, spring, stone, dice).move(z=-0.15), opening.move(z=-0.1), *bars, *rails])


def round_shield(color):
    """Lying face up."""
    return lathe(
        [(0.5, 0), (0.5, 0.06), (0.42, 0.08), (0.16, 0.13), (0.13, 0.2), (0, 0.23)],
        [DARK_GOLD, GOLD, color, STEEL, STEEL],
        10,
        crease=30,
    )


def weapon_rack(color):
    spear = rod((0, 0, -0.3), (0, 1.6, 0.08), 0.04, PALE_WOOD, 4) + plate(
        symmetric([(0, 0), (0.12, 0.14), (0, 0.5)]), 0.05, STEEL
    ).turn(x=13).move(0, 1.55, 0.07)
    return join(
        [
            box((0.16, 1.25, 0.16), DARK_WOOD).move(1).mirrored(),
            box((0.2, 0.14, 0.9), DARK_WOOD).move(1).mirrored(),
            box((2.3, 0.14, 0.12), WOOD).move(y=1),
            *(spear.move(x) for x in (-0.65, -0.25, 0.15)),
            round_shield(color).turn(x=-62).move(0.62, 0.48, -0.25),
        ]
    )


def sword_monument(stone, trim):
    """A giant's sword driven into a plinth."""
    blade = plate(symmetric([(0, 0.5), (0.24, 0.5), (0.3, 2.0), (0, 2.0)]), 0.22, STEEL, 0.1, "#eef5ff")
    return join(
        [
            box((1.9, 0.4, 1.9), stone, 0.09).move(y=-0.05),
            box((1.4, 0.42, 1.4), trim, 0.09).move(y=0.33),
            (
                blade
                + box((1.25, 0.24, 0.32), GOLD, 0.07).move(y=1.95)
                + rod((0, 2.1, 0), (0, 2.7, 0), 0.11, "#b8323a")
                + ball(0.2, GOLD, 6, 4).move(y=2.8)
            ).turn(z=-5),
        ]
    )


def palm(height, dice):
    lean = dice.uniform(0.4, 0.9)
    trunk = tube(
        [(lean * t * t, height * t, 0, mix(0.28, 0.16, t)) for t in np.linspace(0, 1, 6)],
        ["#a87440", "#8f5e33"] * 2 + ["#a87440"],
        5,
        crease=0,
    )
    spine = [(0, 0, 0.05), (0.6, 0.4, 0.36), (1.3, 0.42, 0.42), (1.9, 0.05, 0.26), (2.2, -0.45, 0)]
    frond = surface(
        [[(side * width, y - abs(side) * width * 0.5, z) for side in (-1, 0, 1)] for z, y, width in spine], "#3fae45"
    )
    frond = frond.facing((0, 1, 0.1)).stain(lambda x, y, z: ramp(z, 0.3, 2.2), "#9ade4a").glow(0.2)
    crown = join(frond.turn(x=dice.uniform(-18, 12), y=360 * index / 7) for index in range(7))
    return (trunk + crown.move(lean, height)).turn(y=dice.uniform(0, 360))


def bush(radius, color, dice):
    lumps = [
        boulder(radius * size, color, dice).move(x * radius, 0, z * radius)
        for size, x, z in [(1, 0, 0), (0.7, 0.8, -0.3), (0.6, -0.75, -0.35)]
    ]
    return join(lumps)


def leafy_tree(height, color, dice):
    trunk = tube(
        [(0, -0.1, 0, 0.13), (0.02, 0.12, 0, 0.07), (-0.03, 0.4, 0, 0.055), (0.02, 0.7, 0, 0.04)], "#7a4a30", 5
    )
    places = [
        heading(137.5 * index, elevation) * (0.27, 0.2, 0.22) + (0, 0.7, 0)
        for index, elevation in enumerate(np.linspace(-25, 75, 20))
    ]
    lumps = [
        ball(dice.uniform(0.09, 0.15), weathered(color, dice), 6, 4)
        .smooth(0)
        .turn(*dice.uniform(0, 360, 3))
        .move(*place)
        for place in places
    ]
    crown = join([*lumps, ball(0.22, rgb(color) * 0.7, 6, 4).move(y=0.72)])
    return (trunk + crown.glow(0.35)).scale(height)


def pine(height, color):
    tiers = [
        lathe([(0, low + 0.03), (radius, low), (0, low + 0.42)], rgb(color) * shade, 6, crease=0)
        for low, radius, shade in [(0.12, 0.3, 0.85), (0.36, 0.24, 1), (0.58, 0.17, 1.15)]
    ]
    return join([rod((0, -0.1, 0), (0, 0.2, 0), 0.05, DARK_WOOD, 4), *tiers]).scale(height)


def floor_grate(glow):
    frame = lathe([(1.15, 0.004), (1.08, 0.02), (0.9, 0.02), (0.88, 0.006)], "#6c7088", 10, crease=0)
    pit = lathe([(0.9, 0.006), (0, 0.006)], glow, 10).stain(lambda x, y, z: ramp(np.hypot(x, z), 0, 1.3), INK).glow()
    bars = [
        flat([(x - 0.05, -reach), (x + 0.05, -reach), (x + 0.05, reach), (x - 0.05, reach)], "#2a2a3d", 0.014)
        for x in (-0.54, -0.18, 0.18, 0.54)
        for reach in [np.sqrt(0.85 - x * x)]
    ]
    return join([frame, pit, join(bars), join(bars).turn(y=90)])
