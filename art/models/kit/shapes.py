"""The primitives. Where `color` is a list it holds one colour for each band between two rings."""

import numpy as np

from .maths import cos, length, rgb, sin, spline, unit, vector
from .mesh import Mesh, join


def surface(rows, color, closed=False):
    """Flat-shaded quads between rows of points."""
    rows = np.asarray(rows, float)
    if closed:
        rows = np.concatenate([rows, rows[:, :1]], axis=1)
    a, b, c, d = rows[:-1, :-1], rows[:-1, 1:], rows[1:, 1:], rows[1:, :-1]
    triangles = np.stack([a, b, c, a, c, d], axis=2).reshape(len(a), -1, 3, 3)
    if isinstance(color, list):
        color = np.repeat([rgb(band) for band in color], triangles.shape[1], axis=0)[:, None]
    return Mesh.from_triangles(triangles, color)


def loft(rings, color, crease=50):
    """A closed solid through `rings`."""
    rings = np.asarray(rings, float)
    first, last = (np.broadcast_to(ring.mean(axis=0), ring.shape) for ring in rings[[0, -1]])
    if isinstance(color, list):
        color = [color[0], *color, color[-1]]
    return surface([first, *rings, last], color, closed=True).outward().smooth(crease)


def lathe(profile, color, sides=12, crease=50, arc=None):
    """Spins (radius, y) points about y. Going up the outside of the shape faces outwards."""
    if arc:
        angles = np.linspace(*arc, sides + 1)
    else:
        angles = (np.arange(sides) + 0.5) * 360 / sides
    rows = [
        np.stack([radius * sin(angles), np.full(len(angles), y), radius * cos(angles)], -1) for radius, y in profile
    ]
    return surface(rows, color, closed=not arc).smooth(crease)


def ball(radii, color, sides=8, rings=5, squareness=2, reach=180):
    """An ellipsoid, boxier as `squareness` grows; it reaches `reach` degrees down from the top."""
    profile = [(sin(angle), cos(angle)) for angle in np.linspace(reach, 0, rings + 1)]
    radii = np.broadcast_to(radii, 3)

    def inflate(x, y, z):
        norm = (abs(x) ** squareness + abs(y) ** squareness + abs(z) ** squareness) ** (1 / squareness)
        return x / norm * radii[0], y / norm * radii[1], z / norm * radii[2]

    return lathe(profile, color, sides, crease=0).warp(inflate, crease=85)


def hoop(radius, thickness, color, sides=12, section=4):
    """A ring lying flat about y."""
    angles = np.linspace(-180, 180, section + 1)
    profile = [(radius + thickness * cos(angle), thickness * sin(angle)) for angle in angles]
    return lathe(profile, color, sides, crease=100)


def tube(path, color, sides=6, samples=None, flat=1, normal=(0, 0, 1), crease=75):
    """Sweeps a circle along (x, y, z, radius) points, squashed to `flat` along `normal`.

    With `samples`, the path is first rounded into a curve of that many points.
    """
    path = spline(path, samples) if samples else np.asarray(path, float)
    points, radii = path[:, :3], np.maximum(path[:, 3], 0)
    angles = (np.arange(sides) * 360 / sides)[:, None]
    normal = vector(*normal) + vector(1e-3, 2e-3, 0)
    rings = []
    for point, radius, tangent in zip(points, radii, unit(np.gradient(points, axis=0))):
        normal = unit(normal - tangent * (normal @ tangent))
        side = np.cross(tangent, normal)
        rings.append(point + radius * (cos(angles) * side + flat * sin(angles) * normal))
    return loft(rings, color, crease)


def rod(start, end, radius, color, sides=6, end_radius=None):
    end_radius = radius if end_radius is None else end_radius
    return tube([(*start, radius), (*end, end_radius)], color, sides)


def box(size, color, bevel=0.0):
    """A box standing on y = 0, its edges chamfered by `bevel`."""
    half_x, height, half_z = size[0] / 2, size[1], size[2] / 2

    def ring(y, inset):
        x, z = half_x - inset, half_z - inset
        cut = bevel if inset == 0 else 0
        corners = [(x - cut, z), (x, z - cut), (x, cut - z), (x - cut, -z)]
        corners += [(-across, -along) for across, along in corners]
        return np.array([(across, y, along) for across, along in corners])

    rings = [ring(0, bevel), ring(bevel, 0), ring(height - bevel, 0), ring(height, bevel)]
    ends = Mesh.from_triangles([rings[0][[0, 4, 2, 0, 6, 4]], rings[3][[0, 2, 4, 0, 4, 6]]], color)
    return surface(rings, color, closed=True) + ends


def _cross_2d(first, second):
    return first[..., 0] * second[..., 1] - first[..., 1] * second[..., 0]


def _anticlockwise(outline):
    outline = np.asarray(outline, float)
    return outline if _cross_2d(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]


def _clip_ears(outline):
    """Triangles, as indices, that fill an anticlockwise outline."""
    left, triangles = list(range(len(outline))), []

    def ear_cost(ear):
        corners = outline[ear]
        edges = np.roll(corners, -1, 0) - corners
        others = outline[[index for index in left if index not in ear]]
        covers = (_cross_2d(edges, others[:, None] - corners) > -1e-12).all(axis=1).any()
        return covers or _cross_2d(edges[0], edges[1]) <= 1e-12, length(edges[2])

    while len(left) > 2:
        ears = [[left[place - 2], left[place - 1], left[place]] for place in range(len(left))]
        triangles.append(min(ears, key=ear_cost))
        left.remove(triangles[-1][1])
    return np.array(triangles)


def _at_depth(outline, z):
    return np.column_stack([outline, np.full(len(outline), z)])


def polygon(outline, color):
    """A flat shape in the xy plane, facing +z."""
    outline = _anticlockwise(outline)
    return Mesh.from_triangles(_at_depth(outline, 0)[_clip_ears(outline)], color)


def plate(outline, thickness, color, bevel=0.0, edge=None):
    """A shape cut from a sheet in the xy plane, ground to a sharp `edge` colour over `bevel`."""
    outline = _anticlockwise(outline)
    along = unit(np.roll(outline, -1, 0) - outline)
    inward = np.column_stack([-along[:, 1], along[:, 0]])
    mitre = unit(inward + np.roll(inward, 1, 0))
    inner = outline + mitre * bevel / np.maximum(np.sum(mitre * inward, 1), 0.45)[:, None]
    front = polygon(inner, color).move(z=thickness / 2)
    rings = [_at_depth(inner, -thickness / 2), _at_depth(inner, thickness / 2)]
    if bevel:
        rings.insert(1, _at_depth(outline, 0))
    return join([front, front.stretch(z=-1), surface(rings, edge or color, closed=True)])


def cloth(rows, color, lining):
    """A two-sided sheet."""
    return surface(rows, color).smooth(80) + surface(rows, lining).smooth(80).inside_out()


def gem(radius, color, sides=6):
    """A cut stone facing +z."""
    profile = [(radius, 0), (radius * 0.55, radius * 0.55), (0, radius * 0.6)]
    bright = rgb(color) * 0.6 + 0.4
    return lathe(profile, [color, bright], sides, crease=0).faceted().turn(x=90).glow(0.7)


def crystal(radius, height, root, tip, sides=5):
    profile = [(radius * 0.6, 0), (radius, height * 0.68), (0, height)]
    return lathe(profile, root, sides, crease=0).fade(root, tip).faceted(0.16).glow(0.85)


def oval(half_width, half_height, sides=10):
    angles = np.arange(sides) * 360 / sides
    return np.column_stack([half_width * sin(angles), half_height * cos(angles)])


def star(points, outer, inner):
    return oval(1, 1, points * 2) * np.tile([outer, inner], points)[:, None]


def symmetric(half):
    """An outline from its right half, which starts and ends on x = 0."""
    return [*half, *[(-x, y) for x, y in reversed(half[1:-1])]]
