"""The nine weapons: grip at the origin, blade along +y, cutting edge towards +x."""

import numpy as np

from kit.lighting import bake_occlusion
from kit.maths import X, ramp, rgb, spline
from kit.mesh import join
from kit.shapes import ball, box, crystal, gem, hoop, lathe, loft, plate, star, symmetric, tube
from palette import (
    BLUE,
    BONE,
    BRIGHT_STEEL,
    BRONZE,
    DARK_BLUE,
    DARK_GOLD,
    DARK_LEATHER,
    DARK_RED,
    DARK_STEEL,
    DARK_WOOD,
    GOLD,
    IRON,
    LEATHER,
    PALE_GOLD,
    PALE_WOOD,
    RED,
    STEEL,
    WOOD,
)


def _grip(color, bottom=-0.13, top=0.13, radius=0.036):
    heights = np.linspace(bottom, top, 6)
    profile = [(radius * (1.15 if index % 2 else 1), y) for index, y in enumerate(heights)]
    return lathe(profile, [color, rgb(color) * 0.7] * 2 + [color], 6)


def _blade(stations, color, edge, thickness=0.03):
    """A blade through (y, half width, sideways shift) stations, with bright ground edges."""
    rings = []
    for y, width, shift in stations:
        depth = thickness * min(1, width * 20)
        section = [(-1, 0), (-0.5, 0.75), (0, 1), (0.5, 0.75), (1, 0), (0.5, -0.75), (0, -1), (-0.5, -0.75)]
        rings.append([(shift + across * width, y, out * depth) for across, out in section])
    heights, widths, shifts = np.array(stations).T

    def across(x, y):
        return (x - np.interp(y, heights, shifts)) / np.interp(y, heights, widths)

    blade = loft(rings, color, crease=0).paint_where(lambda x, y, z: across(x, y) < 0, rgb(color) * 0.84)
    return blade.paint_where(lambda x, y, z: abs(across(x, y)) > 0.5, edge)


def _on_both_faces(part, y, depth, x=0):
    part = part.move(x, y, depth)
    return part + part.stretch(z=-1)


def _collar(y, color, radius=0.055, height=0.06):
    return lathe([(0, y), (radius, y), (radius, y + height), (0, y + height)], color, 6)


def bronze_shortsword():
    stations = [(0.15, 0.075, 0), (0.32, 0.065, 0), (0.62, 0.105, 0), (0.78, 0.08, 0), (0.93, 0, 0)]
    guard = tube(
        [(-0.15, 0.19, 0, 0.03), (-0.08, 0.14, 0, 0.042), (0.08, 0.14, 0, 0.042), (0.15, 0.19, 0, 0.03)], "#a8642a", 6
    )
    return [
        _blade(stations, BRONZE, "#ffd892"),
        guard,
        _grip(DARK_RED),
        ball(0.058, BRONZE, 6, 4).move(y=-0.16),
        _on_both_faces(gem(0.035, "#3fc9a8"), 0.145, 0.035),
    ]


def knights_sword():
    stations = [(0.16, 0.085, 0), (0.86, 0.08, 0), (1.03, 0, 0)]
    return [
        _blade(stations, STEEL, BRIGHT_STEEL),
        _grip(DARK_BLUE),
        box((0.36, 0.065, 0.08), DARK_STEEL, 0.018).move(y=0.115),
        ball(0.05, STEEL, 6, 4).move(0.19, 0.147).mirrored(),
        lathe([(0, -0.23), (0.065, -0.17), (0, -0.1)], STEEL, 6, crease=0),
        _on_both_faces(gem(0.04, BLUE, 4), 0.147, 0.04),
    ]


def elven_sabre():
    stations = spline(
        [(0.15, 0.05, 0), (0.42, 0.065, 0.045), (0.7, 0.1, 0.02), (0.88, 0.065, -0.07), (1.0, 0, -0.2)], 9
    )
    stations[-1, 1] = 0
    leaf = tube(
        [(-0.15, 0.07, 0, 0), (-0.07, 0.14, 0, 0.04), (0.08, 0.14, 0, 0.045), (0.17, 0.26, 0, 0)],
        "#1fb866",
        5,
        samples=6,
    )
    return [
        _blade(stations, "#8f86d9", "#efeaff"),
        leaf,
        _grip("#3d3a63"),
        tube([(0, -0.12, 0, 0.045), (0.015, -0.19, 0, 0.04), (0.08, -0.24, 0, 0)], "#1fb866", 5),
        _on_both_faces(gem(0.036, "#ffb62e"), 0.14, 0.036),
    ]


def goblin_club():
    trunk = lathe(
        [
            (0, -0.2),
            (0.06, -0.17),
            (0.04, -0.12),
            (0.048, 0.2),
            (0.1, 0.45),
            (0.165, 0.72),
            (0.15, 0.86),
            (0.08, 0.93),
            (0, 0.93),
        ],
        WOOD,
        7,
        crease=0,
    )
    trunk = trunk.fade(DARK_WOOD, PALE_WOOD).faceted(0.06)
    tooth = lathe([(0.048, 0), (0.03, 0.07), (0, 0.15)], BONE, 5).turn(x=80)
    return [
        trunk,
        _grip("#6fae2e", radius=0.05),
        tooth.move(0, 0.78, 0.13).around(5, 18),
        tooth.scale(0.85).move(0, 0.6, 0.11).around(5, 54),
        tooth.turn(x=-80).move(y=0.91),
        lathe([(0.085, 0.38), (0.102, 0.385), (0.122, 0.47), (0.1, 0.48)], IRON, 7),
        tube([(0.04, 0.25, 0, 0.03), (0.14, 0.25, 0, 0.04), (0.2, 0.13, 0, 0)], "#8fd13d", 4, flat=0.3),
    ]


def ornate_sword():
    stations = [(0.2, 0.1, 0), (0.3, 0.11, 0), (0.35, 0.07, 0), (0.86, 0.095, 0), (1.1, 0, 0)]
    wing = tube(
        [(0, 0.15, 0, 0.05), (0.13, 0.13, 0, 0.045), (0.23, 0.19, 0, 0.04), (0.22, 0.29, 0, 0.025), (0.16, 0.29, 0, 0)],
        GOLD,
        5,
        samples=7,
    )
    inlay = plate(symmetric([(0, 0.2), (0.035, 0.3), (0.014, 0.4), (0.022, 0.62), (0, 0.76)]), 0.07, GOLD)
    return [
        _blade(stations, "#cfe0f7", "#ffffff"),
        inlay,
        wing.mirrored(),
        _grip(RED),
        plate(star(4, 0.12, 0.075), 0.1, GOLD, 0.02, DARK_GOLD).move(y=0.17),
        _on_both_faces(gem(0.052, "#ff2e55"), 0.17, 0.05),
        ball(0.06, GOLD, 6, 4).move(y=-0.17),
        _on_both_faces(gem(0.03, "#ff2e55"), -0.17, 0.045),
    ]


def rune_greatsword():
    stations = [
        (0.2, 0.085, 0),
        (0.32, 0.15, 0),
        (0.36, 0.1, 0),
        (0.56, 0.14, 0),
        (0.6, 0.105, 0),
        (0.92, 0.16, 0),
        (1.18, 0, 0),
    ]
    blade = _blade(stations, "#463a85", "#e08cff", 0.036).glow(0.4)
    runes = join(
        plate(star(4, 0.055, 0.022) * (0.8, 1.2), 0.08, "#8dfcff").move(y=y).glow() for y in (0.42, 0.6, 0.78, 0.94)
    )
    guard = plate(
        symmetric([(0, 0.09), (0.14, 0.11), (0.24, 0.06), (0.22, 0.17), (0.29, 0.33), (0.13, 0.22), (0, 0.27)]),
        0.09,
        "#2d2552",
        0.025,
        STEEL,
    )
    return [
        blade,
        runes,
        guard,
        _grip("#8d42e6"),
        _on_both_faces(gem(0.05, "#d65cff"), 0.175, 0.045),
        crystal(0.055, 0.16, "#8d42e6", "#f0b8ff").turn(z=180).move(y=-0.12),
    ]


def _haft(color, top, radius=0.04):
    return lathe([(0, -0.22), (radius, -0.22), (radius, top), (0, top)], color, 6)


def war_axe():
    edge = spline([(0.34, 1.05), (0.45, 0.86), (0.45, 0.64), (0.3, 0.42)], 6).tolist()
    head = plate(
        [(0, 0.88), (0.17, 0.9), *edge, (0.27, 0.6), (0.15, 0.69), (0, 0.69)], 0.075, DARK_STEEL, 0.055, BRIGHT_STEEL
    )
    beak = plate([(0, 0.87), (-0.14, 0.86), (-0.3, 0.72), (-0.13, 0.73), (0, 0.7)], 0.06, DARK_STEEL, 0.03, STEEL)
    return [
        _haft(DARK_RED, 0.95),
        _grip(DARK_LEATHER, radius=0.044),
        head,
        beak,
        box((0.14, 0.26, 0.12), GOLD, 0.025).move(y=0.655),
        _collar(0.36, GOLD),
        _collar(-0.24, GOLD),
        lathe([(0.05, 0.91), (0.06, 0.97), (0, 1.12)], STEEL, 4, crease=0),
        plate(star(4, 0.09, 0.035), 0.085, GOLD).move(0.28, 0.78),
        _on_both_faces(gem(0.045, "#c04dff"), 0.785, 0.06),
    ]


def crystal_axe():
    shard = plate(
        [
            (0.04, 0.88),
            (0.2, 0.93),
            (0.3, 1.12),
            (0.46, 0.93),
            (0.42, 0.82),
            (0.48, 0.7),
            (0.32, 0.46),
            (0.2, 0.67),
            (0.04, 0.71),
        ],
        0.11,
        BLUE,
        0.075,
    )
    shard = shard.fade("#2a6cff", "#b8ffff", X).faceted(0.15).glow(0.85)
    claw = tube([(0, 0.66, 0, 0.045), (0.11, 0.62, 0, 0.035), (0.15, 0.5, 0, 0)], GOLD, 5)
    small_shard = shard.move(y=-0.8).scale(0.72).move(y=0.8).stretch(x=-1)
    return [
        _haft("#e9ecff", 0.9),
        _grip(DARK_BLUE, radius=0.044),
        shard,
        small_shard,
        claw.mirrored(),
        plate(star(4, 0.18, 0.105), 0.15, GOLD, 0.03, DARK_GOLD).move(y=0.8),
        _on_both_faces(gem(0.062, "#ff5ad1"), 0.8, 0.075),
        _collar(0.16, GOLD),
        _collar(0.4, GOLD),
        crystal(0.06, 0.28, "#2a9cff", "#e0ffff").move(y=0.93),
        _collar(-0.22, GOLD),
        crystal(0.05, 0.15, "#2a9cff", "#e0ffff").turn(z=180).move(y=-0.2),
    ]


def giants_maul():
    half = lathe(
        [
            (0.17, 0),
            (0.175, 0.14),
            (0.2, 0.145),
            (0.2, 0.18),
            (0.22, 0.185),
            (0.235, 0.27),
            (0.25, 0.275),
            (0.25, 0.34),
            (0.17, 0.38),
            (0, 0.38),
        ],
        [IRON, IRON, "#ff7a1f", IRON, IRON, GOLD, GOLD, PALE_GOLD, DARK_STEEL],
        8,
        crease=0,
    )
    half = half.glow(ramp(half.colors[..., 0] - half.colors[..., 1], 0.3, 0.4))
    half += lathe([(0.09, 0.38), (0, 0.52)], BONE, 6)
    horn = tube([(0.06, 0.14, 0, 0.06), (0.15, 0.28, 0, 0.05), (0.1, 0.42, 0, 0)], BONE, 5, samples=5)
    socket = ball((0.032, 0.036, 0.02), "#ff5a1f", 6, 3).glow().move(0.047, 0, 0.055)
    skull = join(
        [ball((0.11, 0.1, 0.07), BONE, 8, 5), box((0.11, 0.08, 0.08), BONE, 0.015).move(y=-0.14), socket.mirrored()]
    )
    head = join([half.turn(z=-90).mirrored(), horn.mirrored(), _on_both_faces(skull, 0.015, 0.16)])
    return [
        _haft(DARK_WOOD, 0.7, 0.048),
        _grip(LEATHER, radius=0.052),
        head.scale(0.92).move(y=0.8),
        _collar(0.55, GOLD, 0.075, 0.1),
        hoop(0.055, 0.03, DARK_RED, 6).move(y=0.48),
        ball(0.08, GOLD, 6, 4).move(y=-0.24),
    ]


WEAPONS = {
    "AncientWarrior_01": bronze_shortsword,
    "Wep_Sword_14": knights_sword,
    "DarkElf_01": elven_sabre,
    "Goblin_Club_01": goblin_club,
    "Ornate_Sword_01": ornate_sword,
    "Wep_Sword_17": rune_greatsword,
    "Wep_Axe_01": war_axe,
    "Wep_Crystal_Axe_01": crystal_axe,
    "BarbarianGiant_01": giants_maul,
}


def build_weapon(name):
    return bake_occlusion(join(WEAPONS[name]()), reach=0.08, shadow="#9a90ad")
