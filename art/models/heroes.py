"""The six heroes. Each has one leading colour and one shape that shows from above."""

import numpy as np

from anatomy import (
    SKULL,
    SKULL_SQUARENESS,
    about_body,
    arms,
    belt,
    brows,
    cape,
    cheeks,
    eyes,
    grounded,
    hair_cap,
    legs,
    lock,
    marking,
    nose,
    on_face,
    pointed_ears,
    round_ears,
    shoulder_plate,
    skirt,
    skull,
    smile,
    torso,
    wear_on_body,
    wear_on_head,
)
from kit.lighting import bake_occlusion
from kit.maths import X, Z, cos, ramp, sin
from kit.mesh import join
from kit.shapes import ball, box, gem, hoop, lathe, oval, plate, rod, star, tube
from palette import (
    BLUE,
    BONE,
    BRIGHT_STEEL,
    DARK_BLUE,
    DARK_GOLD,
    DARK_LEATHER,
    DARK_RED,
    DARK_STEEL,
    DARK_WOOD,
    GOLD,
    INK,
    LEATHER,
    PALE_GOLD,
    PALE_WOOD,
    RED,
    STEEL,
    WHITE,
    WOOD,
)
from skeleton import bind, bind_skirt

DIAMOND = np.array([(0, 1), (0.6, 0), (0, -1), (-0.6, 0)])


def _mantle(color, trim, radius=0.33):
    """A short shoulder cloak."""
    return about_body(
        [(radius, 0.89), (radius - 0.01, 0.93), (radius - 0.07, 1.01), (0.12, 1.08)], [trim, color, color]
    )


def _alternate_panels(sides):
    return lambda x, y, z: np.floor(np.arctan2(x, z) / (2 * np.pi) * sides - 0.5) % 2 == 0


def dark_elf():
    skin, hair, green, dark_green, lime = "#a99cf0", "#f6f4ff", "#1fb866", "#11704f", "#c4f06a"
    hood = lathe(
        [
            (0, -0.41),
            (0.22, -0.35),
            (0.36, -0.19),
            (0.405, 0),
            (0.395, 0.15),
            (0.37, 0.215),
            (0.335, 0.24),
            (0.3, 0.15),
        ],
        [green] * 4 + [lime, lime, dark_green],
        22,
    ).turn(x=90)

    def peak(x, y, z):
        lift = ramp(y, 0.1, 0.4) * ramp(abs(x), 0.3, 0) * ramp(z, -0.2, 0.2)
        return x, y * 0.94 + 0.02 + 0.09 * lift, z + 0.07 * lift

    tail = tube(
        [(0, 0.16, -0.22, 0.2), (0, 0.2, -0.46, 0.12), (0, 0.08, -0.64, 0.06), (0, -0.1, -0.68, 0)],
        green,
        6,
        samples=6,
        normal=(0, 1, 0),
    )
    head = wear_on_head(
        skull(skin),
        hood.warp(peak),
        tail.fade(dark_green, green, Z),
        pointed_ears(skin, reach=0.74, rise=0.2),
        eyes("#ffb62e", frown=0.3, openness=0.7),
        brows(hair, 0.03, y=0.085),
        nose(skin, 0.028),
        smile(0.05, 0.026, x=0.02, tilt=12),
        marking(DIAMOND * (0.02, 0.04), 0.17, -0.155, "#6a4fd0").mirrored(),
        lock(hair, (0.06, 0.28), (-0.08, 0.2), (-0.21, 0.09), 0.085),
        lock(hair, (0.06, 0.28), (0.03, 0.19), (-0.03, 0.08)),
        lock(hair, (0.07, 0.28), (0.17, 0.2), (0.24, 0.08), 0.07),
        tube(
            [(0.25, 0.16, 0.17, 0.04), (0.275, -0.08, 0.2, 0.05), (0.22, -0.36, 0.23, 0)], hair, 5, samples=5
        ).mirrored(),
        hoop(0.04, 0.011, GOLD, 6, 3).turn(x=90).move(0.48, -0.085, 0.09),
    )
    strap = hoop(0.25, 0.028, LEATHER, 10).stretch(z=0.82).turn(z=32).move(y=0.8)
    body = wear_on_body(
        torso("#3d3a63", chest=0.23, waist=0.2),
        _mantle(green, lime, 0.31),
        strap,
        belt(LEATHER, 0.225),
        gem(0.05, "#ffb62e").move(0, 0.94, 0.245),
        box((0.1, 0.13, 0.12), LEATHER, 0.025).move(-0.24, 0.5, 0.06),
    )
    return [
        head,
        body,
        skirt(dark_green, lime, 0.44, 0.28, points=0.08, top=0.2),
        cape(green, dark_green, lime, hem=0.24, width=0.36, tatters=0.13),
        arms("#3d3a63", LEATHER, skin),
        legs("#2c2947", DARK_LEATHER, LEATHER, curled=True),
    ]


def ancient_warrior():
    skin, beard = "#f5b585", "#8a4420"
    dome = lathe(
        [(0.33, 0.07), (0.385, 0.075), (0.385, 0.15), (0.36, 0.16), (0.32, 0.27), (0.2, 0.36), (0, 0.39)],
        [GOLD] * 3 + [STEEL] * 3,
        14,
    ).stretch(z=0.94)
    guard = lathe(
        [(0.33, -0.24), (0.41, -0.26), (0.39, -0.21), (0.365, -0.08), (0.37, 0.09)],
        [DARK_STEEL, GOLD, STEEL, STEEL],
        10,
        arc=(52, 308),
    ).stretch(z=0.94)
    nose_guard = plate(
        [(0, -0.05), (0.035, 0), (0.045, 0.12), (0.075, 0.17), (0, 0.27), (-0.075, 0.17), (-0.045, 0.12), (-0.035, 0)],
        0.04,
        GOLD,
        0.015,
    )
    tufts = [
        (0, 0.08 + 0.44 * sin(angle), -0.03 + 0.44 * cos(angle), radius)
        for angle, radius in zip(range(48, 220, 17), (0.05, 0.17, 0.16, 0.2, 0.165, 0.195, 0.15, 0.17, 0.12, 0.11, 0))
    ]
    crest = tube(tufts, RED, 6, flat=0.5, normal=(1, 0, 0), crease=40).fade(DARK_RED, "#ff5240")
    whiskers = tube(
        [(*on_face(0.005, -0.135, 0.03), 0.03), (*on_face(0.09, -0.15, 0.04), 0.042), (*on_face(0.18, -0.2, 0.06), 0)],
        "#a85a28",
        5,
        samples=4,
    ).mirrored()
    chin = (
        ball((0.25, 0.15, 0.17), beard, 10, 5)
        .move(0, -0.245, 0.14)
        .warp(lambda x, y, z: (x, y - 0.08 * ramp(y, -0.25, -0.4) * ramp(abs(x), 0.15, 0), z), 80)
    )
    head = wear_on_head(
        skull(skin),
        dome,
        guard,
        nose_guard.move(z=0.35),
        crest,
        whiskers,
        chin,
        eyes("#3aa0f0", frown=0.32, openness=0.66),
        brows(beard, 0.025, y=0.06, weight=0.027),
        nose(skin, 0.048),
    )
    body = wear_on_body(
        torso(STEEL, chest=0.285, waist=0.23).fade(DARK_STEEL, BRIGHT_STEEL),
        belt(DARK_LEATHER, 0.255),
        plate(star(8, 0.1, 0.065), 0.04, GOLD, 0.015).move(0, 0.81, 0.225),
    )
    strip = plate([(-0.06, 0), (0.06, 0), (0.07, -0.2), (0, -0.25), (-0.07, -0.2)], 0.025, LEATHER)
    strips = strip.paint_where(lambda x, y, z: y < -0.19, GOLD).turn(x=-20).move(0, 0.6, 0.235)
    stud = lathe([(0.045, 0), (0, 0.11)], GOLD, 5).move(y=0.135).turn(z=-62).move(0.03, -0.01, 0)
    return [
        head,
        body,
        skirt(RED, DARK_RED, 0.38, 0.28),
        bind_skirt(strips.around(8).stretch(z=0.88)),
        cape(RED, DARK_RED, GOLD, width=0.44),
        arms(skin, GOLD, LEATHER, shoulder_plate(STEEL, GOLD, 0.185).stretch(1.1, 1.1, 1), stud),
        legs(skin, DARK_STEEL, STEEL),
    ]


def witch():
    skin, hair, purple, dark_purple, pink = "#ffd9bd", "#ff7a24", "#8d42e6", "#4b2391", "#ff7ad1"
    brim = lathe(
        [(0.2, -0.01), (0.6, -0.035), (0.62, -0.005), (0.45, 0.015), (0.28, 0.06)],
        [dark_purple, "#c48cff", purple, purple],
        16,
    ).warp(lambda x, y, z: (x, y + 0.05 * np.cos(2.0 * np.arctan2(x, z)) * (x * x + z * z) / 0.36, z))
    crown = tube(
        [
            (0, 0.02, 0, 0.31),
            (0, 0.24, -0.01, 0.215),
            (0.02, 0.46, -0.03, 0.125),
            (0.17, 0.57, -0.05, 0.07),
            (0.34, 0.47, -0.05, 0),
        ],
        purple,
        10,
        samples=8,
    )
    hat = join(
        [
            brim,
            crown.fade(purple, "#b070ff"),
            lathe([(0.315, 0.04), (0.28, 0.15), (0.24, 0.16)], "#2a1c4d", 12),
            plate(oval(0.095, 0.095, 4) @ [[0.7, 0.7], [-0.7, 0.7]], 0.03, "#2a1c4d", 0.03, GOLD)
            .turn(x=-18)
            .move(0, 0.11, 0.3),
            plate(star(5, 0.08, 0.04), 0.035, PALE_GOLD).move(0.35, 0.41, -0.05).glow(),
        ]
    )
    tresses = (
        join(
            tube(
                [
                    (0.27 * sin(angle), 0.12, 0.24 * cos(angle), 0.08),
                    (0.35 * sin(angle), -0.14, 0.3 * cos(angle), 0.115),
                    (0.35 * sin(angle), -0.32, 0.3 * cos(angle), 0.08),
                    (0.45 * sin(angle), -0.42, 0.38 * cos(angle), 0),
                ],
                hair,
                5,
            )
            for angle in (82, 122, 160)
        )
        .mirrored()
        .fade("#e0441c", "#ff9a33")
    )
    head = wear_on_head(
        skull(skin),
        hair_cap(hair),
        tresses,
        hat.turn(x=-19, z=5).move(0, 0.2, -0.04),
        eyes("#35d06a", frown=0.1, openness=0.9, lashes=True),
        nose(skin, 0.027),
        cheeks(skin),
        smile(0.055, 0.05),
        lock(hair, (-0.03, 0.27), (0.12, 0.19), (0.27, 0.03), 0.085),
        lock(hair, (-0.04, 0.27), (-0.17, 0.18), (-0.28, 0.02), 0.075),
        lock(hair, (-0.03, 0.27), (0, 0.18), (0.04, 0.08), 0.06),
    )
    flask = (ball(0.06, "#6dff7a", 6, 4).glow(0.8) + rod((0, 0.04, 0), (0, 0.11, 0), 0.024, PALE_WOOD, 5)).move(
        -0.22, 0.51, 0.17
    )
    body = wear_on_body(
        torso(purple, chest=0.22, waist=0.18),
        _mantle(dark_purple, pink, 0.29),
        belt("#2a1c4d", 0.21),
        gem(0.05, "#6dff7a").move(0, 0.94, 0.23),
        flask,
    )
    return [
        head,
        body,
        skirt(purple, pink, 0.33, 0.35, points=0.06, top=0.19),
        cape(dark_purple, pink, purple, hem=0.36, width=0.36, tatters=0.08),
        arms(purple, dark_purple, skin, cuff_radius=0.12),
        legs("#f2e6ff", "#3a2560", purple, curled=True),
    ]


def mystic():
    robe, light = "#f7f4ff", "#7dfbff"
    cowl = lathe(
        [(0, -0.39), (0.24, -0.33), (0.37, -0.16), (0.39, 0.03), (0.37, 0.15), (0.33, 0.2), (0.29, 0.13)],
        [BLUE] * 4 + [WHITE, DARK_BLUE],
        18,
    ).turn(x=90)
    turban = join(
        [
            hoop(0.29, 0.105, robe, 12, 5).turn(x=-10, z=9).move(y=0.235),
            hoop(0.27, 0.105, "#dfe3ff", 12, 5).turn(x=-10, z=-11).move(y=0.28),
            lathe(
                [(0.26, 0.3), (0.23, 0.43), (0.1, 0.52), (0.03, 0.55), (0.05, 0.59), (0, 0.7)],
                [BLUE, BLUE, GOLD, GOLD, GOLD],
                10,
            ).move(z=-0.04),
            plate(DIAMOND * (0.16, 0.14), 0.04, GOLD, 0.02).turn(x=-12).move(0, 0.29, 0.385),
            gem(0.055, "#ff3d7a").turn(x=-12).move(0, 0.295, 0.405),
        ]
    )
    slit = np.array([(-0.07, -0.02), (-0.03, 0.03), (0.03, 0.042), (0.085, 0.03), (0.045, -0.025), (-0.01, -0.04)])
    mask = join(
        [
            ball(SKULL, GOLD, 14, 9, SKULL_SQUARENESS).fade(DARK_GOLD, PALE_GOLD),
            marking(slit * 1.3, 0.135, -0.01, INK, tilt=8).mirrored(),
            marking(slit * 0.85, 0.135, -0.01, light, 2, tilt=8).glow().mirrored(),
            marking(DIAMOND * (0.03, 0.055), 0.14, -0.125, BLUE).mirrored(),
            tube(
                [(*on_face(0, 0.1), 0.012), (*on_face(0, -0.085, 0.012), 0.036), (*on_face(0, -0.115), 0)],
                PALE_GOLD,
                4,
                crease=0,
            ),
            marking(oval(0.05, 0.011, 6), 0, -0.175, "#7a4410"),
            tube([(0, -0.24, 0.19, 0.06), (0, -0.32, 0.25, 0.055), (0, -0.42, 0.29, 0)], [BLUE, GOLD], 5),
        ]
    )
    rays = lathe([(0.055, 0), (0, 0.17)], PALE_GOLD, 4, crease=0).move(y=0.58)
    halo = join(
        [hoop(0.57, 0.03, GOLD, 16, 3).turn(x=90), *(rays.turn(z=angle) for angle in range(-105, 106, 35))]
    ).glow(0.6)
    beads = join(
        ball(0.04, light if index == 0 else DARK_BLUE, 5, 3).move(
            0.2 * sin(index * 24), 0.96 - 0.15 * cos(index * 24), 0.235 - 0.006 * index**2
        )
        for index in range(-3, 4)
    )
    stole = (
        plate([(-0.075, 0), (0.075, 0), (0.1, -0.38), (0, -0.46), (-0.1, -0.38)], 0.02, BLUE, 0.022, GOLD)
        .turn(x=-19)
        .move(0, 0.6, 0.225)
    )
    return [
        wear_on_head(mask, cowl.stretch(y=0.92), turban),
        bind(halo.scale(0.92).turn(x=-6).move(0, 1.36, -0.33), "Chest"),
        wear_on_body(torso(robe), belt(BLUE, buckle=None), beads),
        bind(stole, "Hips"),
        skirt(robe, GOLD, 0.17, 0.36),
        cape(BLUE, DARK_BLUE, GOLD, hem=0.2),
        arms(robe, BLUE, "#b9794d", shoulder_plate(BLUE, GOLD, 0.14), cuff_radius=0.135),
        legs(DARK_BLUE, DARK_GOLD, GOLD, curled=True),
    ]


def spirit_demon():
    skin, deep, armour, ember = "#4fe8e0", "#1c8fc9", "#43307a", "#ff5a2e"
    horn = tube(
        [
            (0.2, 0.15, 0.04, 0.12),
            (0.43, 0.24, 0.03, 0.11),
            (0.57, 0.43, 0.05, 0.08),
            (0.52, 0.64, 0.1, 0.045),
            (0.39, 0.76, 0.13, 0),
        ],
        BONE,
        7,
        samples=8,
    )
    horn = horn.fade("#5a2a66", "#ff6a3a").stain(lambda x, y, z: ramp(y, 0.45, 0.76), PALE_GOLD)
    flames = join(
        tube(
            [
                (x, 0.2, z, 0.11),
                (x * 1.2, 0.36, z - 0.05, 0.1),
                (x * 0.8, height - 0.1, z - 0.16, 0.05),
                (x, height, z - 0.14, 0),
            ],
            skin,
            5,
        )
        .fade(skin, "#ffffff")
        .glow(0.8)
        for x, z, height in [(0, 0.12, 0.62), (0.1, -0.06, 0.56), (-0.1, -0.06, 0.58), (0, -0.2, 0.46)]
    )
    eye = np.array([(-0.07, -0.03), (-0.06, 0.005), (0.08, 0.06), (0.075, -0.005), (0.035, -0.052), (-0.025, -0.056)])
    grin = [(-0.14, 0.025), (-0.06, 0), (0.06, 0), (0.14, 0.025), (0.09, -0.05), (0, -0.075), (-0.09, -0.05)]
    head = wear_on_head(
        skull(skin).fade(deep, "#8dfff0"),
        horn.mirrored(),
        flames,
        pointed_ears(skin, 0.55, 0.03),
        marking(eye * 1.3, 0.135, 0, INK).mirrored(),
        marking(eye, 0.135, -0.002, GOLD, 2).fade("#ffb020", "#fff9b0").glow().mirrored(),
        marking(oval(0.014, 0.036, 6), 0.13, -0.015, INK, 3).mirrored(),
        brows(armour, 0.045, y=0.075, weight=0.026),
        marking(grin, 0, -0.14, INK),
        marking([(-0.022, 0), (0.022, 0.007), (0.002, -0.05)], 0.07, -0.14, WHITE, 3).mirrored(),
        marking(DIAMOND * (0.05, 0.055), 0, 0.15, ember).glow(),
    )
    membrane = [
        (0, 0),
        (0.2, 0.3),
        (0.42, 0.42),
        (0.72, 0.16),
        (0.56, 0.13),
        (0.53, -0.1),
        (0.38, 0),
        (0.27, -0.2),
        (0.16, -0.08),
    ]
    wing = (
        plate(membrane, 0.02, ember).fade("#7a2480", "#ff5a4a", X)
        + tube([(0, 0, 0, 0.04), (0.2, 0.3, 0, 0.035), (0.42, 0.43, 0, 0.04), (0.74, 0.15, 0, 0)], armour, 4)
        + join(rod((0.42, 0.42, 0), (*tip, 0), 0.025, armour, 4, 0.005) for tip in (membrane[5], membrane[7]))
    )
    tail = tube(
        [(0, 0.55, -0.14, 0.055), (0, 0.36, -0.36, 0.045), (0.08, 0.36, -0.58, 0.03), (0.12, 0.54, -0.68, 0.02)],
        deep,
        5,
        samples=6,
        normal=(1, 0, 0),
    )
    tail += plate(DIAMOND * (0.13, 0.11), 0.04, ember, 0.03).move(0.125, 0.61, -0.69)
    spike = lathe([(0.05, 0), (0, 0.17)], BONE, 5).move(y=0.1).turn(z=-62).move(0.03, -0.01, 0)
    body = wear_on_body(
        torso(armour, chest=0.275, waist=0.2), belt(DARK_RED, 0.225), gem(0.08, ember).move(0, 0.84, 0.215)
    )
    return [
        head,
        body,
        bind(wing.turn(x=-22, y=24).move(0.1, 0.88, -0.22).mirrored(), "Chest"),
        bind(tail, "Hips"),
        skirt(armour, ember, 0.42, 0.29, points=0.11),
        arms(skin, armour, skin, shoulder_plate(armour, ember, 0.16), spike),
        legs(deep, armour, ember),
    ]


def _lute():
    bowl = ball((0.2, 0.25, 0.1), WOOD, 8, 4).paint_where(lambda x, y, z: z < -0.01, PALE_WOOD)
    bowl = bowl.warp(lambda x, y, z: (x * (1 - y * 0.9), y, np.maximum(z, -0.035)))
    return join(
        [
            bowl,
            lathe([(0.06, 0), (0, 0)], INK, 8).turn(x=-90).move(0, 0.04, -0.04),
            box((0.07, 0.42, 0.04), DARK_WOOD).move(0, 0.16, -0.025),
            box((0.11, 0.13, 0.05), GOLD).turn(x=20).move(0, 0.56, -0.025),
            box((0.12, 0.025, 0.02), DARK_WOOD).move(0, -0.12, -0.045),
        ]
    )


def baird():
    skin, hair, rose, wine, yellow = "#ffc9a0", "#7a4322", "#f5387d", "#a81d5c", "#ffd83d"
    cap = lathe(
        [(0.33, 0), (0.35, 0.06), (0.46, 0.1), (0.47, 0.17), (0.33, 0.26), (0, 0.29)],
        [GOLD, wine, rose, rose, rose],
        12,
    )
    feather = (
        tube(
            [
                (0.3, 0.06, 0.2, 0.015),
                (0.4, 0.3, 0.1, 0.1),
                (0.46, 0.53, -0.12, 0.15),
                (0.5, 0.58, -0.42, 0.12),
                (0.53, 0.42, -0.66, 0),
            ],
            WHITE,
            4,
            samples=9,
            flat=0.35,
            normal=(0.35, 0, 1),
            crease=40,
        )
        .fade("#3de0ff", WHITE, Z)
        .glow(0.3)
    )
    hat = join(
        [cap, feather, gem(0.06, "#3de0ff").turn(y=52).move(0.32, 0.08, 0.235), ball(0.04, GOLD, 5, 3).move(y=0.3)]
    )
    moustache = tube(
        [
            (*on_face(0.005, -0.128, 0.015), 0.018),
            (*on_face(0.08, -0.14, 0.02), 0.026),
            (*on_face(0.15, -0.13, 0.03), 0.014),
            (*on_face(0.175, -0.085, 0.035), 0),
        ],
        hair,
        4,
        crease=100,
    ).mirrored()
    curls = join(
        ball(0.095, hair, 6, 4).move(0.3 * sin(angle), -0.13, 0.27 * cos(angle)) for angle in (118, 160)
    ).mirrored()
    head = wear_on_head(
        skull(skin),
        hair_cap(hair),
        curls,
        round_ears(skin),
        eyes("#2f9be8"),
        nose(skin, 0.04),
        brows(hair, -0.008, y=0.105, weight=0.016),
        moustache,
        smile(0.06, 0.055, y=-0.168),
        tube([(0, -0.25, 0.19, 0.045), (0, -0.34, 0.26, 0)], hair, 5),
        lock(hair, (0.04, 0.27), (0.17, 0.2), (0.29, 0.05), 0.07),
        lock(hair, (0.03, 0.27), (-0.14, 0.19), (-0.29, 0.03), 0.07),
        hat.turn(x=-14, z=11).move(0, 0.165, -0.02),
    )
    ruff = lathe([(0.1, 0.97), (0.27, 1.0), (0.27, 1.04), (0.1, 1.08)], WHITE, 16, crease=0).warp(
        lambda x, y, z: (x, y + 0.022 * np.sin(8 * np.arctan2(x, z)), z * 0.92), crease=0
    )
    buttons = join(gem(0.025, GOLD, 5).move(0, y, 0.19) for y in (0.74, 0.82, 0.9))
    puff = ball((0.135, 0.13, 0.135), rose, 8, 4).paint_where(_alternate_panels(8), yellow)
    breeches = about_body([(0.1, 0.38), (0.27, 0.42), (0.29, 0.51), (0.21, 0.62)], rose)
    return [
        head,
        wear_on_body(torso("#14a8c9", chest=0.235), ruff, buttons, belt(DARK_LEATHER)),
        bind_skirt(breeches.paint_where(_alternate_panels(12), yellow)),
        cape(rose, yellow, GOLD, hem=0.5, width=0.34),
        bind(_lute().turn(x=8, z=48).move(0.08, 0.7, -0.47), "Cape"),
        arms(WHITE, "#14a8c9", skin, puff.move(0.01, -0.03, 0)),
        legs(WHITE, LEATHER, PALE_WOOD, curled=True),
    ]


HEROES = {
    "DarkElf": dark_elf,
    "AncientWarrior": ancient_warrior,
    "Witch": witch,
    "Mystic": mystic,
    "SpiritDemon": spirit_demon,
    "Baird": baird,
}


def build_hero(name):
    return grounded(bake_occlusion(join(HEROES[name]())))
