"""The menu's scenery: a terrace above the clouds at sunset, and the pedestal the hero stands on.

The backdrop is built about the camera's foot with +z in the middle of its poses, then put in place.
"""

import numpy as np

import furnishings as pieces
from kit.lighting import Lamp, Lighting, Occluder, bake_lighting
from kit.maths import blend, heading, length, mix, noise, ramp, rgb, smooth_ramp, unit, vector
from kit.mesh import join
from kit.shapes import ball, box, gem, lathe, polygon, star, surface
from masonry import arch_outline, ashlar_cells, column, ring_cells, slab, weathered
from palette import BLUE, DARK_BLUE, DARK_GOLD, GOLD, PALE_GOLD, RED

CAMERA_FOOT, CAMERA_HEIGHT = vector(7.3, 0, 1.0), 2.5
MIDDLE_YAW = 209  # half way between the home pose and the shop's
HOME = -14  # where the home pose looks, from the middle
HALF_SWEEP = 62  # degrees of scenery on each side of the middle
SECTOR_EDGES = (-46, -20, 18, 34)
TERRACE_RADIUS, SKY_RADIUS, PEDESTAL_HEIGHT = 12, 95, 0.42
MARBLE, PAVING, JOINT, GRASS, CLIFF = "#f0e2dc", "#a89cba", "#4f4670", "#6cc24a", "#a8786e"
SKY = [
    (-30, "#b86fb0"),
    (-13, "#f08fa0"),
    (-7, "#ffc48f"),
    (-3, "#ffab8f"),
    (1, "#d982b8"),
    (5, "#7f6fd1"),
    (10, "#3d4bb0"),
    (30, "#1c2470"),
]  # by degrees above the horizon
BRAZIER_ANGLES = (HOME - 16, HOME + 16, HOME + 44)
FIRELIGHT = vector(0.9, 0.42, 0.05)
PETAL_SOURCE = CAMERA_FOOT + heading(MIDDLE_YAW) * 9 + (0, 4.2, 0)


def _sunset(lamps=()):
    return Lighting(
        sky=vector(0.58, 0.56, 0.82),
        ground=vector(0.5, 0.38, 0.6),
        sun=vector(0.66, 0.47, 0.2),
        towards_sun=heading(-100, 30),
        lamps=list(lamps),
    )


def _at(piece, angle, distance, y=0):
    """Puts a piece, facing the camera, `angle` degrees right of the middle."""
    return piece.move(0, y, distance).turn(y=angle)


def _sky_color(points):
    elevation = np.degrees(np.arcsin(unit(points - (0, CAMERA_HEIGHT, 0))[..., 1]))
    stops, colors = [stop for stop, _ in SKY], np.array([rgb(color) for _, color in SKY])
    color = np.stack([np.interp(elevation, stops, channel) for channel in colors.T], axis=-1)
    from_sun = length((unit(points - (0, CAMERA_HEIGHT, 0)) - heading(HOME, -6)) * (1, 1.5, 1))
    return blend(color, "#fff2c0", 0.9 * ramp(from_sun, 0.3, 0) ** 1.6)


def _sky(dice):
    rows = [
        [
            heading(angle, elevation) * SKY_RADIUS + (0, CAMERA_HEIGHT, 0)
            for angle in np.linspace(-HALF_SWEEP - 6, HALF_SWEEP + 6, 41)
        ]
        for elevation in (-19, -13, -10, -7, -5, -3, -1, 1, 3, 5, 10, 18, 32)
    ]
    dome = surface(rows, BLUE).facing((0, 0, -1))
    stars = [
        _at(
            polygon(star(4, size, size * 0.3), "#fff6dc").facing((0, 0, -1)),
            dice.uniform(-HALF_SWEEP, HALF_SWEEP),
            88,
            dice.uniform(9.5, 26),
        )
        for size in dice.uniform(0.14, 0.42, 110)
    ]
    return join([*stars, dome.paint(_sky_color(dome.positions))])


def _cloud(size, dice):
    puffs = [
        ball((radius, radius * 0.72, radius), MARBLE, 8, 3, reach=115).move(x, radius * 0.2, dice.uniform(-0.3, 0.3))
        for x, radius in zip((-1.5, -0.75, 0.1, 1.0, 1.7), dice.uniform(0.8, 1.15, 5) * (0.5, 0.8, 1, 0.75, 0.45))
    ]
    cloud = join(puffs)
    warmth = smooth_ramp(cloud.normals @ unit(vector(-0.45, 0.85, 0)), -0.1, 1)
    return cloud.paint(blend("#d98cba", "#fff0dc", warmth * ramp(cloud.positions[..., 1], -0.3, 0.5))).scale(size)


def _clouds(dice):
    sea = [
        _at(
            _cloud(size * dice.uniform(0.8, 1.2), dice),
            angle + dice.uniform(-2, 2),
            distance,
            y + dice.uniform(-0.5, 0.5),
        )
        for distance, y, size, step in [(60, -9.4, 2.7, 9), (80, -10.4, 3.1, 8)]
        for angle in np.arange(-HALF_SWEEP, HALF_SWEEP, step)
    ]
    high = [
        _at(_cloud(size, dice).stretch(1.4, 0.7, 1), angle, 84, y)
        for angle, y, size in [(-44, 6, 2.4), (-25, 8.5, 1.7), (-4, 5.5, 1.9), (17, 9, 2.2), (38, 5, 2.6), (52, 9, 2)]
    ]
    return join(sea + high)


def _island(radius, dice):
    profile = [(0, -1.15), (0.32, -0.8), (0.62, -0.5), (0.93, -0.14), (1, -0.1), (1, -0.02), (0.8, 0.02), (0, 0.03)]
    island = lathe(profile, [CLIFF, CLIFF, CLIFF, GRASS, GRASS, GRASS, GRASS], 11, crease=0)
    seed = dice.randint(100)

    def erode(x, y, z):
        swell = 0.8 + 0.45 * noise(x + y, z - y, 0.45, seed)
        return x * swell, y * (0.6 + 0.8 * noise(x, z, 0.3, seed)), z * swell

    return island.warp(erode, crease=0).faceted(0.05).scale(radius)


def _tower(radius, height, roof):
    walls = lathe(
        [(radius * 1.1, 0), (radius, height * 0.8), (radius * 1.25, height * 0.86), (radius * 1.25, height)],
        MARBLE,
        8,
        crease=0,
    )
    spire = lathe(
        [(0, height), (radius * 1.5, height), (radius * 0.65, height + radius * 1.3), (0, height + radius * 3.2)],
        roof,
        8,
        crease=0,
    )
    window = polygon(arch_outline(radius * 0.2, radius * 0.45), PALE_GOLD).facing((0, 0, -1)).glow()
    return join(
        [
            walls,
            spire,
            window.move(0, height * 0.55, -radius * 1.02),
            pieces.pennant(GOLD).scale(0.35).move(y=height + radius * 3),
        ]
    )


def _castle():
    battlements = join(box((0.36, 0.3, 0.3), MARBLE).move(x, 1.6, -1.55) for x in np.arange(-1.8, 1.9, 0.6))
    door = polygon(arch_outline(0.45, 0.7), GOLD).facing((0, 0, -1)).glow().move(z=-1.72)
    return join(
        [
            box((4.6, 1.6, 3.4), MARBLE),
            battlements,
            door,
            _tower(0.62, 2.5, BLUE).move(2.4, 0, -1.4).mirrored(),
            _tower(0.95, 4.2, BLUE),
            _tower(0.5, 3.5, RED).move(-1.4, 0, 0.6),
            _tower(0.55, 3.0, RED).move(1.5, 0, 0.3),
        ]
    )


def _distant_coliseum():
    opening = polygon(arch_outline(0.27, 0.45), "#5c3560").facing((0, 0, -1))
    storeys = [
        lathe(
            [(radius, y), (radius, y + 1), (radius + 0.14, y + 1), (radius + 0.14, y + 1.18), (radius - 0.5, y + 1.18)],
            ["#f2d2a0"] + ["#d4693f"] * 3,
            18,
            crease=0,
        )
        + opening.move(0, y + 0.12, -radius - 0.01).around(18)
        for radius, y in [(3, 0), (2.8, 1.18), (2.6, 2.36)]
    ]
    return join([*storeys, pieces.pennant(RED).scale(0.45).move(0, 3.5, 2.5).around(7)])


def _waterfall(width, drop):
    rows = [
        [(across * width * mix(1, 1.5, down), -drop * down**1.5, -0.7 * down**0.5) for down in np.linspace(0, 1, 6)]
        for across in np.linspace(-0.5, 0.5, 5)
    ]
    return surface(rows, ["#8fe4ff", "#dffaff", "#6fcfff", "#b8f0ff"]).facing((0, 0.3, -1)).glow(0.85)


def _islands(dice):
    def wooded(radius, trees, inner=0.0):
        places = [
            heading(angle) * radius * dice.uniform(max(inner, 0.15), 0.8) for angle in np.linspace(-140, 140, trees)
        ]
        return join(
            [_island(radius, dice), *(pieces.pine(dice.uniform(1.3, 2.2), "#2f9e62").move(*place) for place in places)]
        )

    return join(
        [
            _at(wooded(5.2, 9, 0.7) + _castle() + _waterfall(0.9, 7).move(1.4, 0.1, -4.7), HOME - 15.5, 52, -0.9),
            _at(wooded(5, 8, 0.75) + _distant_coliseum(), HOME + 16.5, 56, -0.3),
            _at(
                wooded(3.4, 5, 0.5) + _tower(0.8, 3.6, "#9a52d9") + _waterfall(0.7, 6).move(-0.8, 0.1, -3.1),
                HOME + 45,
                48,
                -0.5,
            ),
            _at(wooded(4.4, 7, 0.7) + _castle().scale(0.8), HOME + 62, 58, -1),
            *(
                _at(wooded(radius, trees), HOME + angle, distance, y)
                for angle, distance, y, radius, trees in [
                    (-29, 62, 2.5, 2.6, 4),
                    (-7.5, 74, 4.5, 1.5, 2),
                    (8.5, 70, 6.5, 1.3, 1),
                    (27, 72, 4, 2.2, 3),
                    (40, 70, 6.5, 1.7, 2),
                    (-40, 50, -2, 3, 5),
                ]
            ),
        ]
    )


def _terrace(dice):
    parts = []
    for cell in ashlar_cells(26, 26, 0.95, dice):
        x, z = cell.mean(axis=0)
        if (
            length(cell).min() < TERRACE_RADIUS - 1.1
            and length(cell).max() < TERRACE_RADIUS + 0.9
            and z > 0.3 * abs(x) + 0.5
        ):
            stone = slab(cell, weathered(PAVING, dice), JOINT, dice, gap=0.05, depth=0.04)
            parts.append(stone.stain(lambda x, y, z: 0.7 * smooth_ramp(noise(x, z, 2.2, 3), 0.65, 0.9), "#7fae6a"))
    sweep = (-HALF_SWEEP - 8, HALF_SWEEP + 8)
    inner = TERRACE_RADIUS - 1.3
    parts.append(lathe([(TERRACE_RADIUS + 1, 0.1), (inner + 0.3, 0.1)], GRASS, 40, arc=sweep))
    parts += [
        slab(cell, weathered(MARBLE, dice), JOINT, dice, gap=0.04, depth=0.2).move(y=0.18)
        for cell in ring_cells(inner - 0.15, inner + 0.4, 26, sweep[0], sweep[1] - sweep[0])
    ]
    rail = [(0.16, 0.72), (0.16, 0.84), (-0.16, 0.84), (-0.16, 0.72), (0.16, 0.72)]
    parts.append(lathe([(TERRACE_RADIUS + 0.6 + out, y) for out, y in rail], MARBLE, 40, crease=30, arc=sweep))
    baluster = lathe([(0.1, 0.1), (0.06, 0.2), (0.115, 0.34), (0.05, 0.6), (0.09, 0.72)], MARBLE, 6)
    parts += [_at(baluster, angle, TERRACE_RADIUS + 0.6) for angle in np.arange(*sweep, 1.75)]
    post = box((0.42, 0.95, 0.42), MARBLE, 0.05) + ball(0.15, GOLD, 8, 5).move(y=1.07)
    parts += [_at(post, HOME + angle, TERRACE_RADIUS + 0.6) for angle in np.arange(-49, 80, 14)]
    parts += [_at(pieces.brazier(MARBLE).scale(0.8), angle, 10) for angle in BRAZIER_ANGLES]
    for angle, color in [(-26, BLUE), (26, RED), (54, BLUE)]:
        pillar = column(4.6, MARBLE, GOLD, 0.42) + pieces.banner(color, 0.95, 2.1).move(0, 3.9, -0.42)
        parts.append(_at(pillar, HOME + angle, 11.6, 0.1))
    for angle, height, color in [
        (-36, 3.9, "#ff9ac4"),
        (35, 3.6, "#ff9ac4"),
        (63, 4.2, "#7fd14f"),
        (-44, 3.4, "#7fd14f"),
    ]:
        parts.append(_at(pieces.leafy_tree(height, color, dice), HOME + angle, 12, 0.1))
    for angle in (-38, -30, -21.5, -10.5, 11, 21, 30, 39, 49, 59, 68):
        parts.append(_at(pieces.bush(dice.uniform(0.36, 0.5), "#4fb04f", dice), HOME + angle, 11.5, 0.1))
    for angle in np.arange(*sweep, 1.6):
        flower = ball(0.055, ("#ffffff", "#ffd83d", "#ff7ab0")[dice.randint(3)], 5, 2).glow(0.6).move(y=0.26)
        parts.append(_at(pieces.tuft(dice).scale(0.55) + flower, angle, dice.uniform(11.2, 12.2), 0.1))
    parts += [
        _at(pieces.weapon_rack(BLUE).scale(0.7).turn(y=-15), HOME - 24, 9.6),
        _at(pieces.stores().scale(0.65).turn(y=20), HOME + 25, 9.7),
        _at(pieces.crystals(0.6, "#1f7ae0", "#b0ffff", dice), HOME + 35, 10),
        _at(pieces.urn().scale(0.8), HOME - 33, 9.9),
        _at(pieces.barrel().scale(0.75), HOME + 52, 9.9),
    ]
    return join(parts)


def _in_place(mesh):
    return mesh.turn(y=MIDDLE_YAW).move(*CAMERA_FOOT)


def _facing_camera(mesh):
    from_camera = unit(mesh.centres - (0, CAMERA_HEIGHT, 0))
    return mesh.keep(np.sum(unit(mesh.area_vectors) * from_camera, -1) < 0.12)


def _everywhere(points):
    return np.ones(points.shape[:-1])


def torches():
    return [
        heading(MIDDLE_YAW + angle) * 10 + CAMERA_FOOT + (0, pieces.BRAZIER_FLAME_HEIGHT * 0.8, 0)
        for angle in BRAZIER_ANGLES
    ]


def backdrop():
    """The lit scenery, cut into sectors so that those out of view are not drawn."""
    dice = np.random.RandomState(7)
    lamps = [Lamp(heading(angle) * 10 + (0, 1.8, 0), FIRELIGHT, 4.2) for angle in BRAZIER_ANGLES]
    terrace, islands = _terrace(dice), _islands(dice)
    terrace = bake_lighting(_facing_camera(terrace), Occluder(terrace, 0.05), _sunset(lamps), 15_000, _everywhere)
    islands = bake_lighting(_facing_camera(islands), Occluder(islands, 0.2), _sunset(), 0, _everywhere, passes=0)
    distant = islands + _facing_camera(_clouds(dice))
    haze = 0.5 * ramp(length(distant.positions), 25, 95)
    scenery = terrace + distant.paint(blend(distant.colors, _sky_color(distant.positions), haze))
    # Nearest first, so that the depth test rejects what is hidden before it is shaded.
    scenery = scenery.keep(np.argsort(length(scenery.centres), kind="stable")) + _sky(dice)
    sector = np.digitize(np.degrees(np.arctan2(scenery.centres[:, 0], scenery.centres[:, 2])), SECTOR_EDGES)
    return [_in_place(scenery.keep(sector == index)) for index in range(len(SECTOR_EDGES) + 1)]


def pedestal():
    """Stands on y = 0, lit evenly so that it can be turned any way."""
    dice = np.random.RandomState(1)
    top = PEDESTAL_HEIGHT
    step = join(
        slab(cell, weathered("#cfc4dc", dice, 0.04), JOINT, dice, gap=0.025, depth=0.03, chipping=0).move(y=0.15)
        for cell in ring_cells(1.0, 1.36, 16)
    )
    drum = lathe(
        [
            (1.04, 0.12),
            (1.04, 0.17),
            (1, 0.18),
            (1, top - 0.09),
            (1.08, top - 0.07),
            (1.08, top - 0.02),
            (1.04, top),
            (0.93, top),
            (0.9, top),
            (0.84, top),
            (0.5, top),
            (0, top),
        ],
        [DARK_GOLD, GOLD, DARK_BLUE, DARK_GOLD, GOLD, PALE_GOLD, MARBLE, GOLD, "#8ff0ff", BLUE, BLUE],
        32,
        crease=25,
    )
    stage = join(
        [
            lathe([(1.39, 0), (1.36, 0.12)], "#b4a8cc", 16, crease=0).fade("#3d3560", "#b4a8cc"),
            step,
            drum,
            gem(0.06, "#5fe4ff", 4).move(0, 0.255, 1).around(16),
            pieces.flat(star(8, 0.8, 0.42), "#5f9cff", top + 0.004),
        ]
    )
    lighting = Lighting(
        sky=vector(0.7, 0.68, 0.82),
        ground=vector(0.62, 0.55, 0.7),
        sun=vector(0.36, 0.32, 0.16),
        towards_sun=heading(0, 90),
    )
    lit = bake_lighting(stage, Occluder(stage, 0.03), lighting, 0, _everywhere, passes=0)
    return lit.stain(lambda x, y, z: 0.6 * ramp(np.hypot(x, z), 0.8, 0.1), "#16246b")
