"""The one mesh type: a list of triangles whose corners each carry all their attributes."""

import numpy as np

from .maths import Y, blend, cos, distinct_rows, length, ramp, rgb, rotation, snapped, unit, vector

POSITION, NORMAL, COLOR = slice(0, 3), slice(3, 6), slice(6, 9)
GLOW = 9  # how far the colour ignores baked light
JOINTS, JOINT_BLEND = slice(10, 12), 12  # two joints, and the share of the second
CORNER_WIDTH = 13


class Mesh:
    """Immutable: every operation returns a new mesh, so a part can be used many times."""

    def __init__(self, corners):
        self.corners = corners

    @staticmethod
    def from_triangles(triangles, color="#ffffff"):
        triangles = np.asarray(triangles, float).reshape(-1, 3, 3)
        corners = np.zeros((len(triangles), 3, CORNER_WIDTH))
        corners[..., POSITION] = triangles
        corners[..., COLOR] = rgb(color)
        mesh = Mesh(corners)
        corners[..., NORMAL] = unit(mesh.area_vectors)[:, None]
        return mesh.keep(length(mesh.area_vectors) > 1e-10)

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join([self, other])

    @property
    def positions(self):
        return self.corners[..., POSITION]

    @property
    def normals(self):
        return self.corners[..., NORMAL]

    @property
    def colors(self):
        return self.corners[..., COLOR]

    @property
    def glows(self):
        return self.corners[..., GLOW]

    @property
    def centres(self):
        return self.positions.mean(axis=1)

    @property
    def area_vectors(self):
        first, second, third = self.positions.transpose(1, 0, 2)
        return np.cross(second - first, third - first) / 2

    @property
    def bounds(self):
        return self.positions.min(axis=(0, 1)), self.positions.max(axis=(0, 1))

    def with_attribute(self, attribute, values):
        corners = self.corners.copy()
        corners[..., attribute] = values
        return Mesh(corners)

    def keep(self, triangles):
        return Mesh(self.corners[triangles])

    # Shape

    def transform(self, matrix):
        mesh = self.with_attribute(POSITION, self.positions @ matrix.T)
        mesh.corners[..., NORMAL] = unit(self.normals @ np.linalg.inv(matrix))
        return Mesh(mesh.corners[:, ::-1]) if np.linalg.det(matrix) < 0 else mesh

    def move(self, x=0, y=0, z=0):
        return self.with_attribute(POSITION, self.positions + vector(x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z))

    def scale(self, factor):
        return self.stretch(factor, factor, factor)

    def stretch(self, x=1, y=1, z=1):
        return self.transform(np.diag(vector(x, y, z)))

    def warp(self, function, crease=50):
        """Moves every point to `function(x, y, z)`."""
        moved = np.stack(function(*self.positions.transpose(2, 0, 1)), axis=-1)
        return self.with_attribute(POSITION, moved).smooth(crease)

    def mirrored(self):
        """The part together with its mirror image in x."""
        return self + self.stretch(x=-1)

    def around(self, count, start=0):
        """`count` copies spread about the y axis."""
        return join(self.turn(y=start + 360 * index / count) for index in range(count))

    def inside_out(self):
        return Mesh(self.with_attribute(NORMAL, -self.normals).corners[:, ::-1])

    def outward(self):
        """A roughly closed surface with its faces turned away from its middle."""
        volume = np.sum((self.centres - self.centres.mean(axis=0)) * self.area_vectors)
        return self if volume >= 0 else self.inside_out()

    def facing(self, direction):
        """The mesh with every triangle turned towards `direction`."""
        away = self.area_vectors @ vector(*direction) < 0
        return self.keep(~away) + self.keep(away).inside_out()

    def smooth(self, crease=50):
        """Shares normals between faces that meet at less than `crease` degrees."""
        faces = np.repeat(unit(self.area_vectors), 3, axis=0)
        if crease <= 0:
            return self.with_attribute(NORMAL, faces.reshape(-1, 3, 3))
        forward = unit(np.roll(self.positions, -1, axis=1) - self.positions)
        angles = np.arccos(np.clip(-np.sum(forward * np.roll(forward, 1, axis=1), -1), -1, 1))
        weighted = faces * angles.reshape(-1, 1)
        _, point = distinct_rows(snapped(self.positions.reshape(-1, 3)))
        order = np.argsort(point, kind="stable")
        normals = weighted.copy()
        for gap in range(1, np.bincount(point).max()):
            first, second = order[:-gap], order[gap:]
            soft = np.sum(faces[first] * faces[second], -1) > cos(crease)
            shared = (point[first] == point[second]) & soft
            normals[first[shared]] += weighted[second[shared]]
            normals[second[shared]] += weighted[first[shared]]
        return self.with_attribute(NORMAL, unit(normals).reshape(-1, 3, 3))

    # Colour

    def paint(self, color):
        return self.with_attribute(COLOR, rgb(color))

    def paint_where(self, test, color):
        """Paints the whole triangles whose centre passes `test(x, y, z)`."""
        chosen = test(*self.centres.T)[:, None, None]
        return self.with_attribute(COLOR, np.where(chosen, rgb(color), self.colors))

    def stain(self, amount, color):
        """Blends `color` in by `amount(x, y, z)`, from 0 to 1."""
        amounts = amount(*self.positions.transpose(2, 0, 1))
        return self.with_attribute(COLOR, blend(self.colors, color, amounts))

    def fade(self, low, high, axis=Y):
        """A gradient from one end of the mesh to the other."""
        along = self.positions[..., axis]
        return self.with_attribute(COLOR, blend(low, high, ramp(along, along.min(), along.max())))

    def tint(self, factor):
        return self.with_attribute(COLOR, self.colors * factor)

    def faceted(self, contrast=0.12, seed=0):
        """Gives each triangle its own brightness, as on a cut stone."""
        spread = np.random.RandomState(seed).uniform(-contrast, contrast, (len(self), 1, 1))
        return self.tint(1 + spread)

    def glow(self, amount=1):
        return self.with_attribute(GLOW, amount)


def join(meshes):
    return Mesh(np.concatenate([mesh.corners for mesh in meshes]))
