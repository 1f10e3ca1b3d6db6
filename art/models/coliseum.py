"""The coliseum: a ring of sunlit sand inside crowded stands."""

import numpy as np

import furnishings as pieces
from arena import Arena, Obstacle
from kit.lighting import Lighting
from kit.maths import blend, cos, heading, mix, noise, ramp, sin, smooth_ramp, vector
from kit.mesh import join
from kit.shapes import ball, box, lathe, oval, polygon, rod, star, surface
from masonry import block_wall, brick_face, column, natural_cells, ring_cells, slab, weathered
from palette import BLUE, DARK_WOOD, GOLD, INK, RED, WHITE

RADIUS = 22
BAYS = 28  # straight lengths of wall
BAY = 360 / BAYS
TIERS, TIER_DEPTH, TIER_RISE = 5, 1.5, 0.55
STANDS_START = RADIUS + 1
STANDS_END = STANDS_START + TIERS * TIER_DEPTH
SAND, DARK_SAND, PALE_SAND = "#e6bd7a", "#d6a062", "#f2d497"
SANDSTONE, MARBLE, TERRACOTTA, TEAL, JOINT = "#e3c79c", "#f7efe0", "#d4693f", "#2fa8a8", "#a3794f"
SEATS = "#c99568"
GRASS = "#7fb844"
FIRELIGHT = (0.3, 0.12, 0)
SHIRTS = [RED, BLUE, GOLD, WHITE, "#3fb85a", "#9a52d9", "#ff8a3a", TEAL]
SKINS = ["#ffd0a8", "#e8a878", "#b9794d", "#8a5636"]
HAIR = ["#4a2c1c", "#2a2030", "#e0a63a", "#b8481f", "#e8e4e0"]


def _wall_height(angle):
    """Low on the camera's side, where it would hide the fight."""
    return mix(1.0, 3.0, smooth_ramp(cos(angle), -0.3, 0.7))


def _sand_color(x, z):
    distance = np.hypot(x, z)
    color = blend(SAND, PALE_SAND, smooth_ramp(noise(x, z, 5, seed=1), 0.4, 0.8))
    color = blend(color, DARK_SAND, 0.8 * smooth_ramp(noise(x, z, 3.2, seed=2), 0.55, 0.9))
    color = blend(color, DARK_SAND, 0.6 * ramp(distance, 18.5, RADIUS))
    return blend(color, "#a8b85a", 0.8 * smooth_ramp(_lushness(x, z), 0.6, 0.8))


def _lushness(x, z):
    return noise(x, z, 3.5, seed=6) * ramp(np.hypot(x, z), 4, 20)


def _paving(x, z):
    return noise(x, z, 3.6, seed=11)


def _sand(arena):
    dice = arena.dice
    steps = np.arange(-23.1, 23.2, 1.1)
    points = np.array([[(x, -0.03, z) for x in steps] for z in steps])
    points[..., [0, 2]] += dice.uniform(-0.3, 0.3, (len(steps), len(steps), 2))
    sand = surface(points, SAND).facing((0, 1, 0))
    distance = np.hypot(sand.positions[..., 0], sand.positions[..., 2])
    sand = sand.keep((distance.min(axis=1) < RADIUS + 0.4) & (distance.max(axis=1) > 5))
    arena.decorate(sand.paint(_sand_color(sand.positions[..., 0], sand.positions[..., 2])).faceted(0.012))
    # What is left of the old paving shows through in patches.
    for cell in natural_cells(21, 21, 1.45, dice):
        x, z = cell.mean(axis=0)
        if 6.6 < np.hypot(x, z) < 20.5 and _paving(x, z) + dice.uniform(-0.1, 0.1) > 0.7:
            stone = slab(
                (cell - (x, z)) * 0.93 + (x, z),
                weathered("#dcc6a4", dice, 0.05),
                "#b88a58",
                dice,
                depth=0.028,
                chipping=0,
            )
            arena.decorate(stone)


def _mosaic(arena):
    dice = arena.dice
    for inner, outer, count, colors in [(4.7, 5.6, 28, [MARBLE]), (4.1, 4.7, 28, [TEAL, "#7fd0c4"])]:
        for index, cell in enumerate(ring_cells(inner, outer, count)):
            color = weathered(colors[index % len(colors)], dice, 0.04)
            arena.decorate(slab(cell, color, JOINT, dice, gap=0.04, depth=0.025, chipping=0.2))
    arena.decorate(lathe([(4.2, -0.024), (2, -0.024), (0, -0.024)], "#c9744a", 28))
    arena.decorate(pieces.flat(star(8, 3.3, 1.6), "#e89a4a", -0.016), yaw=22.5)
    arena.decorate(pieces.flat(star(8, 3.95, 1.5), "#f7cf6a", -0.008))
    arena.decorate(lathe([(1.6, 0), (1.35, 0), (1.15, 0), (0, 0)], ["#c9744a", MARBLE, TEAL], 16))


def _spectator(dice):
    shirt, skin, hair = (options[dice.randint(len(options))] for options in (SHIRTS, SKINS, HAIR))
    head = ball(0.3, skin, 6, 4).paint_where(lambda x, y, z: y + z * 0.9 > 0.06, hair)
    eyes = polygon(oval(0.045, 0.07, 4), INK).facing((0, 0, -1)).move(0.1, 0.02, -0.28).mirrored()
    parts = [lathe([(0.33, 0), (0.2, 0.55)], shirt, 5, crease=90), (head + eyes).turn(x=18).move(y=0.74)]
    if dice.rand() < 0.35:
        parts.append(lathe([(0.1, 0), (0.06, 0.55)], skin, 3, crease=130).turn(z=-24).move(0.26, 0.4).mirrored())
    return join(parts).scale(dice.uniform(0.9, 1.1)).glow(0.3)


def _awning(width, color, height):
    """Over the walk behind the top tier."""
    rows = [
        [(across * (width + z * 0.2), height + lift, z) for z, lift in [(-0.1, -0.3), (0, 0), (1.4, 0.25), (2.9, 0.9)]]
        for across in np.linspace(-0.5, 0.5, 8)
    ]
    sheet = surface(rows, [color, WHITE] * 3 + [color]).facing((0, 1, -0.3)).glow(0.15)
    return sheet + rod((width / 2, 0, 0), (width / 2, height, 0), 0.09, DARK_WOOD, 4).mirrored()


def _bay(arena, index):
    """One length of wall with the stands behind it, built facing -z and turned into place."""
    dice = arena.dice
    angle = index * BAY
    height = _wall_height(angle)
    team = (RED, BLUE)[index % 2]
    spread = 2 * np.tan(np.radians(BAY / 2))
    width = RADIUS * spread
    parts = [
        brick_face(width, height, SANDSTONE, JOINT, dice, (width / 3, 0.75)).move(0, -0.05, RADIUS),
        box((width + 0.2, 0.3, 1.25), TERRACOTTA, 0.08).move(0, height - 0.1, RADIUS + 0.5),
    ]
    pier = box((0.95, height + 0.5, 1.4), MARBLE, 0.1).move(0, -0.05, 0.2)
    if index % 2 == 0 and cos(angle) > -0.5:
        pier += pieces.pennant((RED, BLUE, GOLD)[index // 2 % 3], 2.4).turn(y=-angle).move(0, height + 0.4, 0.3)
    else:
        pier += ball(0.34, GOLD, 6, 4).move(0, height + 0.7, 0.2)
    parts.append(pier.move(z=RADIUS + 0.4).turn(y=BAY / 2))
    if index in (0, 4, BAYS - 4):
        parts.append(pieces.gate(1.25, 1.0, MARBLE, dice).move(z=RADIUS))
    elif height > 1.8:
        parts.append(pieces.banner(team, 1.4, height - 0.5).move(0, height - 0.15, RADIUS - 0.08))

    def rise(side):
        """The stands slope along the wall, to meet those of the next bay."""
        return _wall_height(angle + side * BAY / 2) - height

    crowd = []
    level = height - 0.45
    for tier in range(TIERS + 1):
        near = STANDS_START + tier * TIER_DEPTH
        far = near + (TIER_DEPTH if tier < TIERS else 3.2)
        section = [(near, level - TIER_RISE), (near, level), (near + 0.25, level), (far, level)]
        if tier == 0:
            section[0] = (near - 0.6, level)  # tucked under the wall's coping
        if tier == TIERS:
            section.append((far, -0.1))
        rows = [[(side * z * spread / 2, y + rise(side) * (y > 0), z) for side in (-1, 0, 1)] for z, y in section]
        seat = weathered(SEATS, dice, 0.035)
        parts.append(surface(rows, [seat * 0.9, SANDSTONE, seat, SANDSTONE][: len(rows) - 1]).inside_out())
        if tier < TIERS:
            seats = np.linspace(-0.78, 0.78, 5) + dice.uniform(-0.06, 0.06, 5)
            crowd += [
                _spectator(dice).move(side * near * spread / 2, level + rise(side), near + 0.6)
                for side in seats
                if dice.rand() < 0.66
            ]
            level += TIER_RISE
    parts.append(_awning(STANDS_END * spread * 0.94, team, 1.7).move(0, level, STANDS_END + 0.3))
    arena.decorate(join(parts), yaw=angle)
    arena.add_shadowless(join(crowd).turn(y=angle))
    x, _, z = heading(angle) * (RADIUS + 1.8)
    arena.obstacles.append(Obstacle(x, z, width + 1.5, 4, angle))


def _gardens(arena):
    dice = arena.dice
    lawn = lathe([(radius, -0.05) for radius in (50, 44, 42, 40, 38.5, 37, 35.5, STANDS_END + 3)], GRASS, 84)
    lawn = lawn.stain(lambda x, y, z: noise(x, z, 5, seed=9), "#a8cc52")
    arena.decorate(lawn.stain(lambda x, y, z: ramp(np.hypot(x, z), 37, 35), SAND))
    for angle in np.arange(0, 360, 6.5):
        x, _, z = heading(angle) * dice.uniform(36.5, 41)
        if abs(z) < 27:
            tree = pieces.palm(dice.uniform(3, 4.5), dice) if dice.rand() < 0.6 else pieces.bush(1.2, "#4fa845", dice)
            arena.decorate(tree, x, z)


def _fallen_column():
    drum = lathe([(0, -0.7), (0.52, -0.7), (0.52, 0.7), (0, 0.7)], MARBLE, 10, crease=0).turn(z=90).move(y=0.45)
    return join([drum.move(-0.85), drum.turn(y=12).move(0.7, 0, 0.05)])


def _cover(arena):
    dice = arena.dice
    for angle, height, broken in [(45, 2.1, False), (135, 1.4, True), (225, 2.0, False), (315, 1.6, True)]:
        piece = column(height, MARBLE, TEAL, broken=broken)
        if not broken:
            bowl = lathe([(0.3, 0), (0.55, 0.25), (0, 0.25)], TERRACOTTA, 8, crease=0)
            piece += (bowl + pieces.bush(0.36, "#5fbf45", dice).move(y=0.25)).move(y=height + 0.28)
        arena.place_round(piece, 8.2 * sin(angle), 8.2 * cos(angle), 45)
    for angle in (62, 122, 238, 298):
        wall = block_wall(4.6, "#cf7f52", dice, ruined=True)
        arena.place_box(wall, 13.5 * sin(angle), 13.5 * cos(angle), angle + 90)
    arena.place_box(pieces.sword_monument(MARBLE, TERRACOTTA), 0, 13, 20)
    arena.place_box(_fallen_column(), -4.5, -14.5, 20)
    arena.place_round(
        pieces.boulder(1.15, "#c99a74", dice) + pieces.boulder(0.6, "#c99a74", dice).move(0.7, 0, -0.6), 5.5, -14
    )
    for x in (-3.2, 3.2):
        arena.place_brazier(MARBLE, x, 20.2, FIRELIGHT, 4)
    for x, z, yaw, color in [(-11, 17.6, -32, BLUE), (11, 17.6, 32, RED)]:
        arena.place_box(pieces.weapon_rack(color), x, z, yaw)
    for x, z, yaw in [(-19.6, -6.5, 70), (19.2, 7.5, 65), (12.5, -16.5, -38)]:
        arena.place_box(pieces.stores().glow(0.25), x, z, yaw)
    for x, z in [(-20.4, 4.5), (20.4, -4.5)]:
        planter = lathe([(0.9, 0), (1, 0.5), (0.8, 0.5), (0, 0.42)], [TERRACOTTA, MARBLE, GRASS], 8, crease=0)
        arena.place_round(planter + pieces.palm(3.4, dice).scale(0.85), x, z)
    for x, z, size in [
        (-13.6, -16, 1.2),
        (-14.4, -15.4, 0.9),
        (-19, 9.3, 1.2),
        (7, 20, 1.1),
        (-7, 20, 1.1),
        (1.5, -21, 1),
    ]:
        arena.place_round(pieces.urn().scale(size), x, z)


def _litter(arena):
    dice = arena.dice

    def on_sand(x, z):
        return 6.5 < np.hypot(x, z) < RADIUS - 0.8

    arena.scatter(60, lambda: pieces.tuft(dice), lambda x, z: on_sand(x, z) and _lushness(x, z) > 0.52)
    arena.scatter(
        18, lambda: pieces.tuft(dice, "#8f9a3a", "#e0dc6a"), lambda x, z: on_sand(x, z) and arena.clearance(x, z) < 0.6
    )
    arena.scatter(30, lambda: pieces.rubble("#d9b088", dice, 3, 0.55), on_sand)
    arena.scatter(4, lambda: pieces.bones(dice), on_sand)
    arena.scatter(
        32,
        lambda: pieces.ripples(PALE_SAND, "#dcb06c", dice),
        lambda x, z: on_sand(x, z) and _paving(x, z) < 0.5 and _lushness(x, z) < 0.5,
    )


def coliseum():
    lighting = Lighting(
        sky=vector(0.62, 0.57, 0.76),
        ground=vector(0.62, 0.5, 0.46),
        sun=vector(0.54, 0.55, 0.3),
        towards_sun=heading(-112, 42),
    )
    arena = Arena(lighting, lambda x, z: np.hypot(x, z) < RADIUS + 0.2, seed=4)
    arena.player_start = (0, -8.5)
    arena.spawn_points = [
        (0, 18),
        (-7.5, 15.5),
        (7.5, 15.5),
        (-15, 11.5),
        (15, 11.5),
        (-18, 0.5),
        (18, -0.5),
        (-16, -10.5),
        (16, -10.5),
        (-9.5, -16.5),
        (8.5, -17.5),
    ]
    arena.pick_up_spots = [(0, 8.8), (0, -12.5), (-11.5, 0), (11.5, 0)]
    arena.chests = [(0, 0, 180), (-13.4, 14.2, 150), (13.4, 14.2, 210), (-4, -18.8, 170), (18.2, -7.8, 215)]
    for index in range(BAYS):
        _bay(arena, index)
    for build in (_sand, _mosaic, _gardens, _cover, _litter):
        build(arena)
    return arena
