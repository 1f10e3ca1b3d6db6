"""Bakes occlusion, sunlight and torchlight into vertex colours."""

from dataclasses import dataclass, field

import numpy as np

from .maths import blend, distinct_rows, length, mix, rgb, snapped, unit, vector
from .mesh import COLOR, NORMAL, POSITION, Mesh

SMALLEST_SPLIT_AREA = 0.03


def _sphere_directions(count):
    index = np.arange(count) + 0.5
    y = 1 - 2 * index / count
    angle = index * np.pi * (3 - np.sqrt(5))
    return np.column_stack([np.sqrt(1 - y * y) * np.cos(angle), y, np.sqrt(1 - y * y) * np.sin(angle)])


class Occluder:
    """A mesh's surface as a grid of solid cells, through which rays are marched."""

    def __init__(self, mesh, cell):
        self.cell = cell
        low, high = mesh.bounds
        self._origin = low - 3 * cell
        self._solid = np.zeros(np.ceil((high - low) / cell).astype(int) + 7, bool)
        longest = length(mesh.positions - np.roll(mesh.positions, 1, axis=1)).max(axis=1)
        divisions = np.ceil(longest / (0.7 * cell)).astype(int)
        for count in np.unique(divisions):
            part = mesh.keep(divisions == count)
            first, last = np.triu_indices(count + 1)
            weights = np.column_stack([first, last - first, count - last]) / count
            points = weights @ part.positions
            # Two layers thick, so that no ray slips between diagonal neighbours.
            for depth in (0.3, 1.0):
                inset = unit(part.area_vectors)[:, None] * depth * cell
                self._solid.ravel()[self._cells((points - inset).reshape(-1, 3))] = True

    def _cells(self, points):
        cells = ((points - self._origin) / self.cell).astype(np.int32)
        return np.ravel_multi_index(cells.T, self._solid.shape, mode="clip")

    def clearance(self, points, normals, directions, reach):
        """How far each ray gets before it is stopped, as a share of `reach`."""
        reach = np.broadcast_to(reach, len(points))
        steps = np.broadcast_to(directions, points.shape) * self.cell
        starts = points + normals * 1.5 * self.cell
        result = np.ones(len(points))
        flying = np.arange(len(points))
        step = 0
        while len(flying):
            step += 1
            stopped = self._solid.ravel()[self._cells(starts[flying] + steps[flying] * step)]
            travelled = step * self.cell / reach[flying]
            result[flying[stopped]] = np.minimum(travelled[stopped], 1)
            flying = flying[~stopped & (travelled < 1)]
        return result

    def openness(self, points, normals, reach, rays=40):
        """1 in the open, falling towards 0 in creases and under things."""
        seen, total = np.zeros(len(points)), np.zeros(len(points))
        for direction in _sphere_directions(rays):
            weight = normals @ direction
            front = weight > 0.1
            clearance = self.clearance(points[front], normals[front], direction, reach)
            seen[front] += weight[front] * clearance
            total[front] += weight[front]
        return seen / total


def _per_corner(mesh, function):
    """Evaluates `function(points, normals)` once for each distinct corner."""
    corners = mesh.corners.reshape(len(mesh) * 3, -1)
    first, inverse = distinct_rows(snapped(corners[:, : NORMAL.stop], 1e-3))
    values = function(corners[first, POSITION], unit(corners[first, NORMAL]))
    return values[inverse].reshape(len(mesh), 3, -1)


def bake_occlusion(mesh, reach=0.15, shadow="#9a86a8"):
    """Darkens the creases of a model that is lit at run time."""
    occluder = Occluder(mesh, reach / 16)
    openness = _per_corner(mesh, lambda points, normals: occluder.openness(points, normals, reach))
    return mesh.tint(blend(shadow, "#ffffff", mix(openness[..., 0], 1, mesh.glows)))


@dataclass
class Lamp:
    position: np.ndarray
    color: np.ndarray
    reach: float
    casts_shadows: bool = True


@dataclass
class Lighting:
    """A sky, a sun and any number of lamps."""

    sky: np.ndarray
    ground: np.ndarray
    sun: np.ndarray
    towards_sun: np.ndarray
    shadow_reach: float = 10
    lamps: list = field(default_factory=list)

    def at(self, occluder, points, normals):
        openness = occluder.openness(points, normals, reach=1.3)[:, None]
        light = blend(self.ground, self.sky, normals[:, 1] * 0.5 + 0.5) * mix(0.42, 1, openness)
        light += self._sunlight(occluder, points, normals) * mix(0.7, 1, openness)
        for lamp in self.lamps:
            near = np.flatnonzero(length(lamp.position - points) < lamp.reach)
            light[near] += _lamplight(lamp, occluder, points[near], normals[near])
        return light

    def _sunlight(self, occluder, points, normals):
        strength = np.clip(normals @ self.towards_sun, 0, 1)
        lit = strength > 0
        spread = unit(self.towards_sun + 0.13 * _sphere_directions(7))
        strength[lit] *= np.mean(
            [occluder.clearance(points[lit], normals[lit], direction, self.shadow_reach) >= 1 for direction in spread],
            axis=0,
        )
        return strength[:, None] * rgb(self.sun)


def _lamplight(lamp, occluder, points, normals):
    distance = length(lamp.position - points)
    directions = unit(lamp.position - points)
    wrapped = np.clip(np.sum(normals * directions, -1) * 0.65 + 0.35, 0, 1)
    strength = wrapped * (1 - distance / lamp.reach) ** 1.6
    if lamp.casts_shadows:
        # Rays stop short of the flame, or its own bowl would shade the floor all round it.
        reach = np.maximum(distance - 2.2, 0.01)
        seen = [
            occluder.clearance(points, normals, unit(directions + offset), reach) >= 1
            for offset in 0.16 * _sphere_directions(5)
        ]
        strength *= mix(0.35, 1, np.mean(seen, axis=0))
    return strength[:, None] * lamp.color


def _split_edges(corners, middles, split):
    """Splits the marked edges; edge i runs from corner i to the next."""
    a, b, c, ab, bc, ca = range(6)
    patterns = {
        (True, False, False): [(a, ab, c), (ab, b, c)],
        (True, True, False): [(a, ab, c), (ab, b, bc), (ab, bc, c)],
    }
    pieces = [corners[~split.any(axis=1)]]
    whole = np.concatenate([corners, middles], axis=1)[split.all(axis=1)]
    pieces += [whole[:, piece] for piece in [(a, ab, ca), (ab, b, bc), (ca, bc, c), (ab, bc, ca)]]
    for turn in range(3):
        turned = np.concatenate([np.roll(corners, turn, 1), np.roll(middles, turn, 1)], axis=1)
        for pattern, triangles in patterns.items():
            chosen = turned[(np.roll(split, turn, 1) == pattern).all(axis=1)]
            pieces += [chosen[:, piece] for piece in triangles]
    return np.concatenate(pieces)


def bake_lighting(mesh, occluder, lighting, budget, importance, passes=7):
    """Lights a mesh for good, splitting the edges along which the light changes most.

    It grows to about `budget` triangles; `importance(points)` says where they are best spent.
    """
    known = {}  # most edges survive a pass, and are asked about again

    def remembered(points, normals):
        keys = [row.tobytes() for row in snapped(np.hstack([points, normals]), 1e-3)]
        new = [index for index, key in enumerate(keys) if key not in known]
        known.update(zip((keys[index] for index in new), lighting.at(occluder, points[new], normals[new])))
        return np.array([known[key] for key in keys])

    def light_of(corners):
        light = _per_corner(Mesh(corners), remembered)
        return mix(light, 1, Mesh(corners).glows[..., None])

    # The light rides along as three more attributes, so that splitting carries it.
    corners = np.concatenate([mesh.corners, light_of(mesh.corners)], axis=2)
    for passes_left in range(passes, 0, -1):
        middles = (corners + np.roll(corners, -1, axis=1)) / 2
        area = length(Mesh(corners).area_vectors)
        large = area > SMALLEST_SPLIT_AREA
        guess = middles[..., -3:].copy()
        middles[large, :, -3:] = light_of(middles[large])
        error = np.abs((middles[..., -3:] - guess) * middles[..., COLOR]).max(axis=(1, 2))
        error *= area**0.7 * importance(Mesh(corners).centres)
        # Only a triangle's longest edge is split: slivers would show as streaks.
        span = length((middles - corners)[..., POSITION])
        error = error[:, None] * (span == span.max(axis=1, keepdims=True))
        # Neighbours split a shared edge together, which keeps the surface free of cracks.
        _, edge = distinct_rows(snapped(middles[..., POSITION].reshape(-1, 3)))
        gain = np.bincount(edge, error.ravel())
        affordable = max(0, budget - len(corners)) // (2 * passes_left)
        wanted = gain > np.sort(gain)[::-1][min(affordable, len(gain) - 1)]
        corners = _split_edges(corners, middles, wanted[edge].reshape(-1, 3))
    return Mesh(corners[..., :-3]).tint(corners[..., -3:])


def studio_light(mesh):
    """The colours of a mesh seen along +z under a warm key, a cool fill and a rim."""
    normals = mesh.normals
    key = np.clip(normals @ unit(vector(-0.45, 0.45, -0.8)), 0, 1)[..., None]
    rim = np.clip(normals @ unit(vector(0.85, 0.4, 0.35)), 0, 1)[..., None] ** 2
    light = vector(0.68, 0.66, 0.76) + key * vector(0.52, 0.48, 0.34)
    light = mix(light, 1.05, mesh.glows[..., None])
    return mesh.with_attribute(COLOR, mesh.colors * light + rim * vector(0.14, 0.18, 0.24))
