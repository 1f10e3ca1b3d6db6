"""The dungeon: a torch-lit hall in a cavern, with lava on three sides and a gate in the fourth."""

import numpy as np

import furnishings as pieces
from arena import Arena, Obstacle
from kit.lighting import Lighting
from kit.maths import blend, heading, length, noise, ramp, rgb, smooth_ramp, vector
from kit.mesh import join
from kit.shapes import box, lathe, star, surface
from masonry import (
    ashlar_cells,
    block_wall,
    brick_face,
    column,
    natural_cells,
    ring_cells,
    rock_column,
    slab,
    weathered,
)
from palette import BLUE, DARK_GOLD, GOLD

HALF = 20  # from the middle to each wall
BACK_WALL_HEIGHT, LAVA_LEVEL = 4.5, -1.6
FLOOR, GROUT, MOSS = "#8c96a6", "#3a3f59", "#6fa862"
STONE, PALE_STONE, ROCK = "#a3a3bd", "#cfcbd9", "#77709c"
COVER_STONE = "#ffe9d6"  # far paler than the floor, so that what blocks the way stands out
CARPET = "#c22f45"
TORCHLIGHT, LAVA_LIGHT = (1.75, 0.82, 0.0), (1.5, 0.45, 0.0)
CYAN, VIOLET = ("#1f7ae0", "#b0ffff"), ("#7a2ee0", "#ffb8ff")
DAIS_RADIUS = 4.6


def _floor(arena):
    dice = arena.dice
    for cell in ashlar_cells(34, 34, 1.2, dice):
        if length(cell).max() < DAIS_RADIUS:
            continue
        x, z = cell.mean(axis=0)
        color = blend(FLOOR, "#b5a89e", smooth_ramp(noise(x, z, 7, seed=2), 0.5, 0.8))
        stone = slab(cell, weathered(color, dice, 0.08), GROUT, dice)
        arena.decorate(stone.stain(lambda x, y, z: 0.75 * smooth_ramp(_dampness(x, z), 0.62, 0.85), MOSS), y=-0.03)


def _dampness(x, z):
    return noise(x, z, 4, seed=5) * ramp(np.maximum(abs(x), abs(z)), -12, 15)


def _dais(arena):
    dice = arena.dice
    for inner, outer, count, color in [(3.7, DAIS_RADIUS, 20, PALE_STONE), (2.3, 3.3, 10, "#7f88ad")]:
        for cell in ring_cells(inner, outer, count):
            arena.decorate(slab(cell, weathered(color, dice), GROUT, dice, gap=0.05, depth=0.025))
    arena.decorate(lathe([(3.75, -0.022), (3.1, -0.022)], "#27406e", 20).glow(0.6))
    arena.decorate(lathe([(2.35, -0.02), (2.1, -0.02), (0, -0.02)], [DARK_GOLD, "#46508a"], 20))
    runes = [
        pieces.flat(star(3 + index % 2, 0.19, 0.07), "#7df3ff", -0.012).move(z=3.46).turn(y=18 * index)
        for index in range(20)
    ]
    arena.decorate(join(runes).glow())
    arena.decorate(pieces.flat(star(4, 1.5, 0.5), "#6f82c9", -0.012), yaw=45)
    arena.decorate(pieces.flat(star(4, 2.0, 0.45), "#8fdcf5", -0.004).glow(0.5))
    arena.light((0, 1.5, 0), (0.05, 0.3, 0.42), 6)


def _carpet(arena):
    lengths = np.linspace(DAIS_RADIUS + 0.5, HALF, 16)
    rows = [[(x, -0.01, z) for z in lengths] for x in (-1.6, -1.42, -1.25, 0, 1.25, 1.42, 1.6)]
    dark = rgb(CARPET) * 0.75
    arena.decorate(surface(rows, [dark, GOLD, CARPET, CARPET, GOLD, dark]).facing((0, 1, 0)))
    for z in np.arange(7, HALF - 1, 2.8):
        arena.decorate(pieces.flat(star(4, 0.7, 0.28), "#e8823a", 0), z=z)


def _back_wall(arena):
    dice = arena.dice
    arena.decorate(brick_face(48, BACK_WALL_HEIGHT, STONE, GROUT, dice), z=HALF, y=-0.05)
    arena.decorate(block_wall(48, PALE_STONE, dice, 1, 1.9, 2), z=HALF + 0.75, y=BACK_WALL_HEIGHT - 0.1)
    arena.decorate(pieces.gate(1.7, 1.9, PALE_STONE, dice, beyond="#ff7a2a"), z=HALF)
    arena.decorate(pieces.skull().scale(2.4), z=HALF - 0.45, y=3.75)
    for side in (-1, 1):
        for x in (3.4, 10.2, 17):
            pier = box((1.1, 4.9, 0.9), PALE_STONE, 0.12) + box((1.45, 0.8, 1.1), STONE, 0.12)
            arena.place_box(pier, side * x, HALF + 0.05)
            arena.decorate(pieces.wall_torch(), side * x, HALF - 0.85, y=2.5)
            arena.torch((side * x, 2.5, HALF - 0.85), TORCHLIGHT, 7.5)
        for x in (5.7, 7.9):
            arena.decorate(pieces.banner(CARPET if x < 6 else BLUE, drop=3.1), side * x, HALF, y=4.1)
        arena.decorate(pieces.gate(1.2, 1.6, PALE_STONE, dice, beyond="#2fc9a0"), side * 13.6, HALF)


def _parapets(arena):
    dice = arena.dice
    post = box((1.5, 3.3, 1.5), PALE_STONE, 0.14).move(y=-2) + lathe([(0.85, 1.3), (0, 1.75)], STONE, 4, crease=0)
    for yaw in (90, 180, 270):
        run = [block_wall(7, STONE, dice, thickness=1.1, block=1.4).move(x) for x in np.arange(-16.4, 17, 8.2)]
        run += [post.move(x) for x in np.arange(-20.5, 20, 8.2)]
        footing = brick_face(42, 2, STONE, GROUT, dice, (2.4, 1)).turn(y=180).move(0, -2, 0.6)
        ledge = box((42, 0.1, 1.3), GROUT).move(y=-0.14)
        arena.decorate(join([*run, footing, ledge]).move(z=HALF + 0.6), yaw=yaw)
    for yaw in (0, 90, 180, 270):
        x, _, z = heading(yaw) * (HALF + 1.8)
        arena.obstacles.append(Obstacle(x, z, 2 * HALF + 8, 4, yaw))


def _cavern(arena):
    dice = arena.dice
    for cell in natural_cells(40, 33, 3, dice):
        x, z = cell.mean(axis=0)
        beyond = max(abs(x), -z) - HALF - 1
        is_behind = z > HALF + 1.5
        if z > (28 if abs(x) < 25 else 29) or (is_behind and abs(x) < 25 and cell[:, 1].min() < HALF + 0.2):
            continue
        if is_behind:
            top = BACK_WALL_HEIGHT - 0.6 + dice.uniform(0, 0.9) + (z - HALF) * 0.1
        elif beyond > 2.6 + 2.5 * noise(x, z, 6, seed=3):
            top = -1.2 + dice.uniform(0, 0.9) + min(beyond - 3, 9) * (0.14 if z < -HALF else 0.26)
        else:
            continue
        color = blend(ROCK, "#5f8f8a", smooth_ramp(noise(x, z, 6, seed=8), 0.5, 0.8))
        arena.decorate(rock_column(cell, top, LAVA_LEVEL - 0.1, weathered(color, dice, 0.1)))
        luck = dice.rand()
        if luck < 0.07:
            root, tip = CYAN if dice.rand() < 0.6 else VIOLET
            arena.decorate(pieces.crystals(dice.uniform(0.8, 1.4), root, tip, dice), x, z, y=top)
            arena.light((x, top + 1.5, z), rgb(root) * 0.9, 5)
        elif luck < 0.11:
            arena.decorate(pieces.mushrooms("#5dffc8", dice).scale(1.4), x, z, y=top)
        elif luck < 0.2:
            arena.decorate(
                lathe([(0.55, 0), (0.3, 0.8), (0, 1.9)], color, 5, crease=0).scale(dice.uniform(0.6, 1.1)),
                x,
                z,
                dice.uniform(0, 72),
                top,
            )
    arena.decorate(box((52, 0.1, 3.2), rgb(ROCK) * 0.6), z=HALF + 2.2, y=BACK_WALL_HEIGHT - 0.9)


def _lava(arena):
    """Plates of cooling crust, with the melt showing between them."""
    dice = arena.dice
    for cell in natural_cells(30, 30, 2.1, dice):
        x, z = cell.mean(axis=0)
        if -1 < max(abs(x), -z) - HALF - 1 < 7.2 and z < HALF + 4:
            color = blend("#e84a14", "#7a1c22", smooth_ramp(noise(x, z, 3.5, seed=4), 0.25, 0.75))
            crust = slab(cell, color, "#ffb52e", dice, gap=0.2, depth=0.02, chipping=0)
            arena.decorate(crust.glow(), y=LAVA_LEVEL)
    for along in np.arange(-22, 23, 4):
        for x, z in [(-23.3, along), (23.3, along), (along, -23.3)]:
            arena.light((x, -0.2, z), vector(*LAVA_LIGHT) * 0.7, 6, casts_shadows=True)


def _cover(arena):
    dice = arena.dice
    for x, z in [
        (-4.6, -4.6),
        (4.6, -4.6),
        (-4.6, 4.6),
        (4.6, 4.6),
        (-14.5, -13.5),
        (14.5, -13.5),
        (-16.5, 3),
        (16.5, 3),
        (0, -17.5),
    ]:
        arena.place_brazier(PALE_STONE, x, z, TORCHLIGHT, 8 if abs(x) > 5 or z < -5 else 6.2)
    for x, z, span, yaw in [
        (-10, 8.5, 4.6, -24),
        (10, 8.5, 4.6, 24),
        (-8.5, -10, 4.6, 28),
        (8.5, -10, 4.6, -28),
        (-16.2, -5.5, 3.4, -12),
        (16.2, -5.5, 3.4, 12),
    ]:
        arena.place_box(block_wall(span, COVER_STONE, dice, ruined=True), x, z, yaw)
    for x, z, height, broken in [
        (-3.6, 11.5, 1.9, False),
        (3.6, 11.5, 1.9, False),
        (-10.5, 0.5, 1.5, True),
        (10.5, 0.5, 1.9, False),
        (-5.5, -15.5, 1.9, False),
        (5.5, -15.5, 1.3, True),
    ]:
        piece = column(height, COVER_STONE, STONE, broken=broken)
        if not broken:
            piece += pieces.candles(dice).scale(1.2).move(y=height + 0.28)
            arena.light((x, height + 1.6, z - 0.5), vector(*TORCHLIGHT) * 0.45, 6)
        arena.place_round(piece, x, z, 45)
    for x, z, yaw in [(-12.5, 14.5, 58), (12.5, 14.5, -58)]:
        arena.place_box(pieces.tomb(COVER_STONE), x, z, yaw)
    for x, z, colors in [(-18.7, 10, CYAN), (18.7, 10, VIOLET), (-18.6, -18.6, VIOLET), (18.6, -18.6, CYAN)]:
        arena.place_round(pieces.crystals(1.25, *colors, dice) + pieces.boulder(1, ROCK, dice).stretch(y=0.5), x, z)
        arena.light((x, 1.6, z), rgb(colors[0]) * 1.1, 6)
    for x, z, yaw in [(-18.5, 18.7, -15), (18.5, 18.7, 20), (-10.5, -19, 8), (11, -19, -10)]:
        arena.place_box(pieces.stores().glow(0.25), x, z, yaw)
    for x, z in [(-19.3, -1.5), (-19.2, -0.5), (19.3, -10), (19.2, -11), (6.5, 19.2), (-7.2, 19.2)]:
        arena.place_round(pieces.barrel().glow(0.25), x, z)


def _litter(arena):
    dice = arena.dice
    for x, z in [(-7.5, 14.5), (7.5, 14.5), (-12.5, -7.5), (12.5, -7.5)]:
        arena.decorate(pieces.floor_grate("#3dffb0"), x, z, 20, y=-0.02)
        arena.light((x, 0.8, z), (0, 0.36, 0.16), 3.4)

    def off_the_carpet(x, z):
        return np.hypot(x, z) > 5.6 and (abs(x) > 2.6 or z < 0)

    def near_cover(x, z):
        return off_the_carpet(x, z) and arena.clearance(x, z) < 0.9

    arena.scatter(40, lambda: pieces.crack(GROUT, dice), off_the_carpet)
    arena.scatter(9, lambda: pieces.bones(dice).glow(0.15), off_the_carpet)
    arena.scatter(30, lambda: pieces.rubble(STONE, dice, 3, 0.5), near_cover)
    arena.scatter(14, lambda: pieces.mushrooms("#5dffc8", dice).scale(0.7), near_cover)
    arena.scatter(
        26,
        lambda: pieces.tuft(dice, "#2f6b4a", "#7fc46a"),
        lambda x, z: off_the_carpet(x, z) and _dampness(x, z) > 0.66,
    )


def dungeon():
    lighting = Lighting(
        sky=vector(0.37, 0.43, 0.6),
        ground=vector(0.26, 0.25, 0.42),
        sun=vector(0.25, 0.28, 0.3),
        towards_sun=heading(-125, 52),
    )
    arena = Arena(lighting, lambda x, z: np.maximum(abs(x), abs(z)) < HALF + 0.3, seed=3)
    arena.player_start = (0, -8.5)
    arena.spawn_points = [
        (-16, 16.5),
        (0, 16.5),
        (16, 16.5),
        (-7.5, 12),
        (7.5, 12),
        (-15, 7),
        (15, 7),
        (-17.5, -9.5),
        (17, -9),
        (-13, -16.5),
        (13, -16.5),
    ]
    arena.pick_up_spots = [(0, 8), (0, -13), (-13.5, -2.2), (13.5, -2.2)]
    arena.chests = [(0, 0, 180), (-16.5, 12.8, 155), (16.5, 12.8, 205), (-17.3, -15.8, 150), (17.3, -15.8, 210)]
    for build in (_floor, _dais, _carpet, _back_wall, _parapets, _cavern, _lava, _cover, _litter):
        build(arena)
    return arena
