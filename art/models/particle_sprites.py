"""The pictures that particles, trails and ground rings are made of. Most are white, to be tinted.

Shapes are drawn on a square from -1 to 1, y up.
"""

import numpy as np
from PIL import Image, ImageDraw

from kit.maths import blend, cos, ramp, rgb, sin, smooth_ramp, spline
from kit.shapes import oval, star, symmetric
from palette import DARK_GOLD, GOLD, INK, PALE_GOLD

SMALL, LARGE = 128, 256
PLATE_BORDER = 52
CANVAS = 512
X, Y = np.meshgrid(np.linspace(-1, 1, CANVAS), np.linspace(1, -1, CANVAS))
RADIUS, ANGLE = np.hypot(X, Y), np.degrees(np.arctan2(X, Y)) % 360

PLUS = symmetric(
    [(0, 0.8), (0.28, 0.8), (0.28, 0.28), (0.8, 0.28), (0.8, -0.28), (0.28, -0.28), (0.28, -0.8), (0, -0.8)]
)
CHEVRON = symmetric([(0, 0.7), (0.8, -0.1), (0.8, -0.7), (0, 0.05)])
BOLT = [(0.45, 0.88), (-0.2, 0.88), (-0.56, -0.14), (-0.08, -0.1), (-0.3, -0.92), (0.6, 0.28), (0.14, 0.24)]
SWORD = symmetric(
    [(0, 0.92), (0.24, 0.6), (0.2, -0.25), (0.55, -0.25), (0.55, -0.48), (0.12, -0.48), (0.12, -0.88), (0, -0.88)]
)


def _fill(*outlines):
    image = Image.new("L", (CANVAS, CANVAS))
    for outline in outlines:
        points = (np.asarray(outline) * (1, -1) + 1) * CANVAS / 2
        ImageDraw.Draw(image).polygon(points.ravel().tolist(), fill=255)
    return np.asarray(image) / 255


def _disc(x, y, radius, squash=1):
    return 1.0 * (np.hypot(X - x, (Y - y) / squash) < radius)


def _band(inner, outer):
    return 1.0 * ((RADIUS > inner) & (RADIUS < outer))


def _around(outline, count, distance, size, start=0):
    placed = np.asarray(outline) * size + (0, distance)
    angles = start + np.arange(count) * 360 / count
    return _fill(*(placed @ [[cos(angle), -sin(angle)], [sin(angle), cos(angle)]] for angle in angles))


def _glow(reach=1.0):
    return ramp(RADIUS, reach, 0) ** 2


def _picture(alpha, color=1.0, size=SMALL):
    color = np.asarray(color, float)
    color = np.broadcast_to(color[..., None] if color.ndim == 2 else color, (CANVAS, CANVAS, 3))
    pixels = np.dstack([color, np.clip(alpha, 0, 1)])
    step = CANVAS // size
    pixels = pixels.reshape(size, step, size, step, 4).mean(axis=(1, 3))
    return Image.fromarray((pixels * 255).round().astype(np.uint8))


def _layers(*layers):
    """A full-colour picture from (coverage, colour) layers, the lowest first."""
    color = rgb(layers[0][1])
    for coverage, paint in layers:
        color = blend(color, paint, coverage)
    return _picture(np.max([coverage for coverage, _ in layers], axis=0), color)


def _token(outline):
    """A symbol with a darker rim, so that it shows on any floor."""
    shape = _fill(outline)
    shifts = [(round(22 * sin(angle)), round(22 * cos(angle))) for angle in range(0, 360, 20)]
    rim = np.max([np.roll(shape, shift, axis=(0, 1)) for shift in shifts], axis=0)
    return _picture(rim, 0.5 + 0.5 * shape)


def _puff():
    lobes = [
        (0, 0.05, 0.6),
        (-0.48, -0.14, 0.42),
        (0.5, -0.1, 0.42),
        (0.22, 0.45, 0.42),
        (-0.3, 0.38, 0.38),
        (0.05, -0.42, 0.42),
    ]
    body = np.max([_disc(*lobe) for lobe in lobes], axis=0)
    lit = np.max([_disc(x - 0.05, y + 0.1, radius * 0.88) for x, y, radius in lobes], axis=0)
    return _picture(body, 0.8 + 0.2 * lit)


def _mist():
    edge = 0.92 + 0.03 * sin(ANGLE * 7) + 0.03 * sin(ANGLE * 3 + 40)
    return _picture(smooth_ramp(RADIUS / edge, 1, 0.45), 0.8 + 0.2 * ramp(Y - X * 0.4, -0.6, 0.5))


def _teardrop(width):
    return symmetric(
        spline([(0, 0.95), (width * 0.4, 0.35), (width, -0.3), (width * 0.72, -0.76), (0, -0.92)], 17).tolist()
    )


def _swirl(arms, inner, outer):
    """Crescents that chase each other round."""
    along = (ANGLE * arms / 360) % 1
    thickness = (outer - inner) * np.sin(np.pi * along**1.5) ** 0.8
    return (RADIUS < outer) * smooth_ramp(RADIUS - (outer - thickness), 0, 0.06) * ramp(along, 0.05, 0.6)


def _vortex():
    arm = (ANGLE * 4 / 360 + RADIUS * 2.1) % 1
    return smooth_ramp(arm, 0.35, 0.95) * smooth_ramp(RADIUS, 0.98, 0.75) * ramp(RADIUS, 0.02, 0.2)


def _cracks():
    dice = np.random.RandomState(2)
    splits = []
    for angle in np.arange(0, 360, 40) + dice.uniform(-10, 10, 9):
        distances = np.linspace(0.05, dice.uniform(0.7, 0.97), 6)
        wander = dice.uniform(-0.055, 0.055, 6)
        widths = np.linspace(0.05, 0, 6)
        outline = np.column_stack([np.r_[wander + widths, (wander - widths)[::-1]], np.r_[distances, distances[::-1]]])
        splits.append(outline @ [[cos(angle), -sin(angle)], [sin(angle), cos(angle)]])
    return _fill(*splits) + 0.6 * _glow(0.6)


def _ghost():
    hem = -0.72 + 0.13 * np.cos(X * 15)
    body = np.maximum(_disc(0, 0.3, 0.62), 1.0 * ((abs(X) < 0.62) & (Y < 0.3) & (Y > hem)))
    face = _disc(-0.24, 0.28, 0.12, 1.4) + _disc(0.24, 0.28, 0.12, 1.4) + _disc(0, -0.08, 0.1, 1.3)
    return _layers((body, "#a8dcff"), (body * np.roll(body, (-14, -26), axis=(0, 1)), "#ffffff"), (face, INK))


def _skull():
    head = np.maximum(_disc(0, 0.2, 0.72, 0.9), 1.0 * ((abs(X) < 0.4) & (Y < 0) & (Y > -0.8)))
    holes = _disc(-0.3, 0.08, 0.2) + _disc(0.3, 0.08, 0.2) + _fill([(0, -0.12), (0.1, -0.34), (-0.1, -0.34)])
    holes += (abs(abs(X) - 0.14) < 0.035) & (Y < -0.52)
    return _picture(head, 1 - 0.75 * holes)


def _coin():
    return _layers(
        (_disc(0, 0, 0.95), "#7a4410"),
        (_disc(0, 0, 0.86), DARK_GOLD),
        (_disc(0, 0.06, 0.8), PALE_GOLD),
        (_disc(0, 0.03, 0.64), "#f0a41f"),
        (_disc(0, -0.02, 0.58), GOLD),
        (_fill(star(5, 0.46, 0.22)), "#fff6c4"),
    )


def _gem():
    outline = np.array(symmetric([(0, 0.62), (0.48, 0.62), (0.84, 0.18), (0, -0.8)]))
    return _layers(
        (_fill(outline * 1.14), "#4a1670"),
        (_fill(outline), "#b03ae8"),
        (_fill(outline) * (Y > 0.18), "#e08cff"),
        (_fill([(-0.36, 0.18), (0.36, 0.18), (0, -0.8)]), "#d060ff"),
        (_fill([(-0.36, 0.18), (0.36, 0.18), (0.2, 0.62), (-0.2, 0.62)]), "#f8d8ff"),
    )


def _buff_ring(symbol, start, distance):
    """Two badges on opposite sides; buffs that share a circle start a quarter turn apart."""
    badges = _around(oval(1, 1, 24), 2, distance, 0.23, start)
    return _picture(
        badges,
        0.4
        + 0.6
        * np.maximum(
            _around(symbol, 2, distance, 0.18, start), badges - _around(oval(1, 1, 24), 2, distance, 0.2, start)
        ),
        LARGE,
    )


def _plate():
    """A rounded square, lighter on top, to be nine-sliced into health bars."""
    corner = np.hypot(np.maximum(abs(X) - 0.2, 0), np.maximum(abs(Y) - 0.2, 0))
    return _picture(1.0 * (corner < 0.78), 0.78 + 0.22 * smooth_ramp(Y, -0.5, 0.1))


def _badge():
    color = np.zeros((CANVAS, CANVAS, 3)) + rgb("#10142e")
    color[RADIUS < 0.82] = rgb(GOLD)
    color[RADIUS < 0.68] = rgb("#27448c")
    return _picture(_disc(0, 0, 0.98), color)


def _player_ring():
    """A ring with a pointer ahead. Its dark rim shows on any floor."""
    ring = _band(0.54, 0.62) + _fill(symmetric([(0, 0.93), (0.22, 0.68), (0, 0.73)]))
    rim = _band(0.515, 0.645) + _fill(symmetric([(0, 0.975), (0.285, 0.64), (0, 0.7)]))
    return _picture(rim, 0.3 + 0.7 * ring, LARGE)


def particle_sprites():
    across = ramp(abs(Y), 1, 0)
    return {
        "glow": _picture(_glow()),
        "dot": _picture(_disc(0, 0, 0.9)),
        "spark": _picture(_fill(star(4, 0.98, 0.2)) + 0.7 * _glow(0.7)),
        "streak": _picture(_fill(symmetric([(0, 0.98), (0.2, 0.55), (0, -0.98)]))),
        "burst": _picture(_fill(star(8, 0.98, 0.36) * np.tile([1, 1, 0.7, 1], 4)[:, None])),
        "beam": _picture(ramp(np.hypot(X, np.minimum(Y + 0.5, 0)), 0.4, 0) ** 1.3 * ramp(Y, 1, -0.4)),
        "puff": _puff(),
        "mist": _mist(),
        "flame": _picture(_fill(_teardrop(0.62))),
        "drop": _picture(_fill(np.array(_teardrop(0.5)) * (1, -1))),
        "splat": _picture(
            1.0 * (RADIUS < 0.5 + 0.13 * sin(ANGLE * 5) + 0.07 * sin(ANGLE * 8 + 50))
            + _around(oval(1, 1), 5, 0.82, 0.1, 18)
        ),
        "shard": _picture(
            _fill([(-0.7, -0.4), (-0.4, 0.6), (0.45, 0.75), (0.8, -0.1), (0.2, -0.75)]), 0.7 + 0.3 * (Y > X * 0.5)
        ),
        "star": _token(star(5, 0.88, 0.44)),
        "plus": _token(PLUS),
        "chevron": _token(CHEVRON),
        "bolt": _token(np.array(BOLT) * 0.95),
        "skull": _skull(),
        "ghost": _ghost(),
        "coin": _coin(),
        "gem": _gem(),
        "trail": _picture(smooth_ramp(across, 0, 0.5) * ramp(X, 1, -0.6)),
        "slash": _picture(
            (0.45 * ramp(Y, -1, 0.7) + 0.55 * smooth_ramp(Y, 0.55, 0.75)) * ramp(Y, 1, 0.92) * ramp(X, 1, -0.4)
        ),
        "backLight": _picture(0.55 * smooth_ramp(RADIUS, 0.9, 0.2) + smooth_ramp(abs(RADIUS - 0.8), 0.1, 0.03)),
        "plate": _plate(),
        "badge": _badge(),
        "vignette": _picture(0.12 + 0.88 * smooth_ramp(np.hypot(X * 1.25, Y), 0.45, 1.3)),
        "shockwave": _picture(ramp(RADIUS, 0.55, 0.93) ** 2.5 * ramp(RADIUS, 0.99, 0.95), size=LARGE),
        "swirl": _picture(_swirl(2, 0.74, 0.98), size=LARGE),
        "vortex": _picture(_vortex(), size=LARGE),
        "cracks": _picture(_cracks(), size=LARGE),
        "runes": _picture(
            _band(0.93, 0.98)
            + _band(0.66, 0.69)
            + _around(star(4, 1, 0.35), 8, 0.81, 0.11)
            + _around(oval(1, 1), 8, 0.81, 0.035, 22.5)
            + 0.25 * _band(0.69, 0.93),
            size=LARGE,
        ),
        "ring": _picture(_band(0.92, 0.98), size=LARGE),
        "dashedRing": _picture(_band(0.9, 0.98) * (ANGLE % 30 < 19), size=LARGE),
        "playerRing": _player_ring(),
        "healRing": _buff_ring(PLUS, 0, 0.75),
        "speedRing": _buff_ring(np.array(CHEVRON)[:, ::-1], 90, 0.75),
        "damageRing": _buff_ring(SWORD, 0, 0.75),
        "rechargeRing": _buff_ring(BOLT, 90, 0.75),
    }
