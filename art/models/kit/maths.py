"""Vectors, rotations, curves, colours and noise."""

import numpy as np

X, Y, Z = 0, 1, 2


def vector(*components):
    return np.array(components, float)


def length(vectors):
    return np.linalg.norm(vectors, axis=-1)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(length(vectors)[..., None], 1e-12)


def mix(start, end, amount):
    return start + (end - start) * amount


def ramp(value, start, end):
    """0 at `start`, 1 at `end`, straight between them and flat beyond."""
    return np.clip((value - start) / (end - start), 0, 1)


def smooth_ramp(value, start, end):
    amount = ramp(value, start, end)
    return amount * amount * (3 - 2 * amount)


def sin(degrees):
    return np.sin(np.radians(degrees))


def cos(degrees):
    return np.cos(np.radians(degrees))


def rotation(x=0, y=0, z=0):
    """Positive x leans forward, positive y turns right, positive z leans left."""
    about_x = np.array([[1, 0, 0], [0, cos(x), -sin(x)], [0, sin(x), cos(x)]])
    about_y = np.array([[cos(y), 0, sin(y)], [0, 1, 0], [-sin(y), 0, cos(y)]])
    about_z = np.array([[cos(z), -sin(z), 0], [sin(z), cos(z), 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def heading(yaw, elevation=0):
    """The direction `yaw` degrees right of +z and `elevation` degrees above the ground."""
    return vector(sin(yaw) * cos(elevation), sin(elevation), cos(yaw) * cos(elevation))


def quaternion(matrix):
    """A rotation matrix as (x, y, z, w)."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = matrix
    products = np.array(
        [
            [1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
            [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
            [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
            [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz],
        ]
    )
    return unit(products[np.argmax(np.diag(products))])


def spline(points, count):
    """`count` samples of the Catmull-Rom curve through `points`, which may have any width."""
    points = np.asarray(points, float)
    padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    place = np.linspace(0, len(points) - 1, count)
    span = np.minimum(place.astype(int), len(points) - 2)
    t = (place - span)[:, None]
    a, b, c, d = (padded[span + offset] for offset in range(4))
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def rgb(color):
    """A colour given as "#rrggbb" or as three numbers from 0 to 1."""
    if isinstance(color, str):
        return np.array([int(color[start : start + 2], 16) / 255 for start in (1, 3, 5)])
    return np.asarray(color, float)


def blend(first, second, amount):
    return mix(rgb(first), rgb(second), np.asarray(amount)[..., None])


def noise(x, z, size, seed=0):
    """Smooth value noise from 0 to 1, with features about `size` across."""
    lattice = np.random.RandomState(seed).rand(64, 64)
    x, z = np.asarray(x) / size, np.asarray(z) / size
    column, row = np.floor(x).astype(int), np.floor(z).astype(int)
    across, along = smooth_ramp(x - column, 0, 1), smooth_ramp(z - row, 0, 1)

    def edge(line):
        return mix(lattice[column % 64, line % 64], lattice[(column + 1) % 64, line % 64], across)

    return mix(edge(row), edge(row + 1), along)


def distinct_rows(rows):
    """The index of each distinct row's first appearance, in order, and each row's place in that."""
    rows = np.ascontiguousarray(rows)
    packed = rows.view(np.dtype((np.void, rows.dtype.itemsize * rows.shape[1]))).ravel()
    _, first, inverse = np.unique(packed, return_index=True, return_inverse=True)
    order = np.argsort(first)
    return first[order], np.argsort(order)[inverse.ravel()]


def snapped(values, step=1e-4):
    """Whole numbers that are equal where `values` are nearly equal."""
    return np.round(values / step).astype(np.int32)
