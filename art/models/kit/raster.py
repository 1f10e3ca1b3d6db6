"""Draws vertex-coloured triangles into an image, for the card pictures."""

import numpy as np

BATCH_PIXELS = 2_000_000


def rasterize(points, colors, width, height):
    """`points` are (pixel x, pixel y from the top, depth). Returns RGBA from 0 to 1."""
    first, second = points[:, 1] - points[:, 0], points[:, 2] - points[:, 0]
    area = first[:, 0] * second[:, 1] - first[:, 1] * second[:, 0]
    low = np.clip(np.ceil(points[..., :2].min(axis=1) - 0.5), 0, [width, height]).astype(int)
    high = np.clip(np.floor(points[..., :2].max(axis=1) + 0.5), 0, [width, height]).astype(int)
    size = np.maximum(high - low, 0)
    counts = np.where(area > 1e-9, size.prod(axis=1), 0)
    image = np.zeros((width * height, 4))
    nearest = np.full(width * height, np.inf)
    batches = np.cumsum(counts) // BATCH_PIXELS
    for batch in np.unique(batches):
        members = np.flatnonzero(batches == batch)
        triangle = np.repeat(members, counts[members])
        starts = np.cumsum(counts[members]) - counts[members]
        place = np.arange(len(triangle)) - np.repeat(starts, counts[members])
        x = low[triangle, 0] + place % size[triangle, 0]
        y = low[triangle, 1] + place // size[triangle, 0]
        right, down = x + 0.5 - points[triangle, 0, 0], y + 0.5 - points[triangle, 0, 1]
        u = (right * second[triangle, 1] - down * second[triangle, 0]) / area[triangle]
        v = (down * first[triangle, 0] - right * first[triangle, 1]) / area[triangle]
        weights = np.column_stack([1 - u - v, u, v])
        inside = (weights > -1e-7).all(axis=1)
        triangle, weights, pixel = triangle[inside], weights[inside], (y * width + x)[inside]
        depth = np.sum(weights * points[triangle, :, 2], axis=1)
        np.minimum.at(nearest, pixel, depth)
        shown = depth <= nearest[pixel]
        image[pixel[shown], :3] = np.einsum("pc,pck->pk", weights[shown], colors[triangle[shown]])
        image[pixel[shown], 3] = 1
    return np.clip(image, 0, 1).reshape(height, width, 4)
