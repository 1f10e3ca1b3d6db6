"""Paving, walls and columns. `dice` is always a seeded numpy RandomState."""

import numpy as np

from kit.maths import cos, length, rgb, sin, unit
from kit.mesh import Mesh, join
from kit.shapes import box, lathe, surface


def weathered(color, dice, spread=0.07):
    return rgb(color) * (1 + dice.uniform(-spread, spread) + dice.uniform(-spread, spread, 3) * 0.25)


def _at_height(outline, y):
    return np.column_stack([outline[:, 0], np.full(len(outline), y), outline[:, 1]])


def slab(cell, color, grout, dice, gap=0.075, depth=0.07, chipping=0.45):
    """One stone filling a convex (x, z) cell: its top at y = 0, its sides sloping into the joint."""
    cell = np.asarray(cell, float)
    top, sides = [], []
    for index, corner in enumerate(cell):
        back, ahead = (unit(cell[(index + step) % len(cell)] - corner) for step in (-1, 1))
        inner = corner + unit(back + ahead) * gap * 1.4
        chip = dice.uniform(0.07, 0.22) if dice.rand() < chipping else 0
        top += [inner + back * chip, inner + ahead * chip]
        sides += [corner, corner]
    top = _at_height(np.array(top), 0)
    middle = np.broadcast_to(top.mean(axis=0), top.shape)
    mesh = surface([_at_height(np.array(sides), -depth), top, middle], color, closed=True)
    centre = middle[0]
    return mesh.facing((0, 1, 0)).stain(
        lambda x, y, z: np.where(y < -depth / 2, 1, 0.1 * (np.hypot(x - centre[0], z - centre[2]) > 0.01)), grout
    )


def ashlar_cells(columns, rows, size, dice):
    """Rectangles of one to four squares that tile a grid centred on the origin."""
    taken = np.zeros((columns + 1, rows + 1), bool)
    taken[-1, :] = taken[:, -1] = True
    for column, row in np.ndindex(columns, rows):
        if taken[column, row]:
            continue
        wide, deep = [(1, 1), (2, 1), (1, 2), (2, 2), (2, 1)][dice.randint(5)]
        if taken[column : column + wide, row : row + deep].any():
            wide = deep = 1
        taken[column : column + wide, row : row + deep] = True
        corners = np.array([(0, 0), (wide, 0), (wide, deep), (0, deep)]) + (column, row)
        yield (corners - (columns / 2, rows / 2)) * size


def ring_cells(inner, outer, count, start=0, sweep=360):
    """The stones of one circular course."""
    for index in range(count):
        first, second = (start + sweep * step / count for step in (index, index + 1))
        yield np.array(
            [
                (radius * sin(angle), radius * cos(angle))
                for radius, angle in [(inner, first), (outer, first), (outer, second), (inner, second)]
            ]
        )


def natural_cells(half_width, half_depth, size, dice):
    """Irregular convex cells that tile a rectangle: the regions nearest to scattered points."""
    sites = np.array(
        [
            (x + size / 2 * (row % 2), z)
            for row, z in enumerate(np.arange(-half_depth, half_depth + size, size * 0.87))
            for x in np.arange(-half_width, half_width + size, size)
        ]
    )
    sites += dice.uniform(-0.27, 0.27, sites.shape) * size
    for site in sites:
        cell = site + np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * size
        for other in sites[np.argsort(length(sites - site))[1:13]]:
            beyond = (cell - (site + other) / 2) @ (other - site)
            kept = []
            for here in range(len(cell)):
                before = here - 1
                if beyond[before] * beyond[here] < 0:
                    share = beyond[before] / (beyond[before] - beyond[here])
                    kept.append(cell[before] + (cell[here] - cell[before]) * share)
                if beyond[here] <= 0:
                    kept.append(cell[here])
            cell = np.array(kept)
        yield cell


def rock_column(cell, top, bottom, color):
    middle = cell.mean(axis=0)
    cap = middle + (cell - middle) * 0.8
    rings = [_at_height(cell, bottom), _at_height(cell, top - 0.25), _at_height(cap, top)]
    rings = [ring[::-1] for ring in rings]
    lid = [(rings[2][0], rings[2][index], rings[2][index + 1]) for index in range(1, len(cell) - 1)]
    return surface(rings, color, closed=True) + Mesh.from_triangles(lid, color)


def brick_face(width, height, color, grout, dice, brick=(1.5, 0.75)):
    """The front of a wall, standing on y = 0 and facing -z."""
    courses = round(height / brick[1])
    bricks = []
    for course in range(courses):
        joints = np.arange(-width / 2 - brick[0] / 2 * (course % 2), width / 2 + brick[0], brick[0])
        joints = np.unique(np.clip(joints, -width / 2, width / 2))
        low, high = height * course / courses, height * (course + 1) / courses
        bricks += [
            slab(
                [(left, low), (right, low), (right, high), (left, high)],
                weathered(color, dice),
                grout,
                dice,
                gap=0.05,
                chipping=0.15,
            )
            for left, right in zip(joints, joints[1:])
        ]
    return join(bricks).turn(x=-90)


def block_wall(span, color, dice, courses=2, thickness=0.9, block=1.15, ruined=False):
    """Rough blocks along x; a `ruined` wall has gaps in its top course."""
    blocks = []
    count = max(1, round(span / block))
    for course in range(courses):
        joints = np.unique(np.clip(np.arange(count + 2) - 0.5 * (course % 2), 0, count)) / count * span
        for left, right in zip(joints, joints[1:]):
            if ruined and course == courses - 1 and dice.rand() < 0.35:
                continue
            size = (right - left, 0.52 + dice.uniform(0, 0.06), thickness - 0.08 * course)
            blocks.append(
                box(size, weathered(color, dice), 0.08)
                .turn(y=dice.uniform(-3, 3))
                .move((left + right - span) / 2, course * 0.5 - 0.05)
            )
    return join(blocks)


def column(height, color, trim, radius=0.6, broken=False):
    """A fluted column on a square plinth."""
    profile = [(radius * 1.28, 0.28), (radius * 1.28, 0.44), (radius, 0.56), (radius * 0.92, height)]
    shaft = lathe([*profile, (0, height)], [trim, trim, color, rgb(color) * 1.05], 16, crease=0)

    def carve(x, y, z):
        angle = np.arctan2(x, z)
        groove = 1 - 0.11 * (np.round(angle / (2 * np.pi) * 16 - 0.5) % 2) * (y > 0.5)
        fracture = (0.4 * x + 0.25 * z + 0.12 * np.sin(3 * angle) * (x * x + z * z > 0.01)) * broken
        return x * groove, y + fracture * (y > height - 0.01), z * groove

    parts = [box((radius * 2.7, 0.35, radius * 2.7), color, 0.07).move(y=-0.05), shaft.warp(carve, crease=0)]
    if not broken:
        parts += [
            lathe([(radius * 0.9, height - 0.2), (radius * 1.25, height)], trim, 8),
            box((radius * 2.5, 0.28, radius * 2.5), color, 0.07).move(y=height),
        ]
    return join(parts)


def arch(radius, spring, color, dice, depth=0.6, stone=0.55):
    """A round arch in the xy plane, whose curve starts `spring` above the floor."""
    count = 7
    wedge = np.pi * (radius + stone / 2) / count
    curve = [
        box((wedge * 1.06, stone * (1.3 if index == count // 2 else 1), depth), weathered(color, dice), 0.07)
        .move(y=radius)
        .turn(z=180 * (index + 0.5) / count - 90)
        .move(y=spring)
        for index in range(count)
    ]
    jamb = box((stone, spring, depth), weathered(color, dice), 0.07).move(radius + stone / 2)
    return join([*curve, jamb.mirrored()])


def arch_outline(radius, spring):
    return [
        (radius, 0),
        *[(radius * cos(angle), spring + radius * sin(angle)) for angle in range(0, 181, 30)],
        (-radius, 0),
    ]
