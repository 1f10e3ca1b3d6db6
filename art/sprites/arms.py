"""Icons of weapons, armour and honours."""

from sticker import glint, rod, solid, sparkle
from svg import box, circle, ellipse, fill, line, mirrored, move, path, place, polar, polygon, star, stroke
from tones import BLUE, BONE, GOLD, GREEN, GREY, INK, ORANGE, RED, SNOW, STEEL, STONE, WHITE, WOOD


def sword():
    """Upright, and long enough to span the square's diagonal."""
    blade = path("M41 66L38.5 8L50 -9L61.5 8L59 66Z")
    return (solid(box(45, 72, 10, 24, 3), RED, line("M44 82L56 79M44 89L56 86", RED.dark, 1.6), bevel=2)
            + solid(blade, STEEL, fill(box(50, -10, 20, 80), STEEL.dark, 0.45), bevel=1.6)
            + solid(path("M28 62Q50 68 72 62Q77 68 72 74Q50 78 28 74Q23 68 28 62Z"), GOLD, bevel=2.2)
            + solid(circle(50, 98, 7), GOLD, bevel=2) + solid(star(50, 70, 6, 4.3, 4), BLUE, bevel=1, seam=2))


def swords():
    return mirrored(place(sword(), 50, 51, 0.98, -45))


def damage():
    return place(sword(), 49, 51, 1.02, 45)


def axe():
    head = path("M54 20Q40 20 30 4Q8 16 8 37Q8 54 26 68Q36 48 54 46Z")
    cheek = fill(path("M54 15L36 10Q20 20 20 37Q20 50 32 60L54 50Z"), STEEL.dark, 0.55)
    return (solid(box(49, 8, 11, 92, 5), WOOD, bevel=2)
            + solid(box(47.5, 70, 14, 24, 4), BLUE, line("M46 80L63 76M46 88L63 84", BLUE.dark, 1.8), bevel=2)
            + solid(circle(54.5, 99, 7), GOLD, bevel=2)
            + solid(path("M58 23L70 21L86 33L70 45L58 43Z"), STEEL, fill(box(58, 33, 30, 20), STEEL.dark, 0.5), 1.6)
            + solid(head, STEEL, cheek, bevel=2) + solid(box(45, 17, 19, 32, 5), GOLD, bevel=2.4)
            + solid(circle(54.5, 33, 4.4), RED, bevel=1, seam=2))


def axe_ready():
    return place(axe(), 52, 48, 0.9, 28)


def axe_swinging():
    """The blade leads a stroke to the right."""
    streaks = rod("M14 36Q20 12 46 7", GOLD, 5) + rod("M26 42Q30 28 42 24", GOLD, 4)
    return streaks + place(axe(), 48, 54, 0.88, 52, flip=True)


def shield(tone=BLUE, emblem=None):
    face = path("M50 14Q65 22 81 23V50Q81 74 50 88Q19 74 19 50V23Q35 22 50 14Z")
    return (solid(path("M50 3Q69 14 91 14V50Q91 81 50 98Q9 81 9 50V14Q31 14 50 3Z"), GOLD)
            + solid(face, tone, fill(box(50, 0, 50, 100), tone.dark, 0.35), bevel=2, seam=3)
            + (emblem or solid(star(50, 50, 21, 10), GOLD, bevel=1.6, seam=3)))


def helmet():
    dome = path("M50 20Q82 20 83 56L86 82L60 96V70L72 62V52L56 55V68L50 74L44 68V55L28 52V62L40 70V96L14 82L17 56"
                "Q18 20 50 20Z")
    horn = solid(path("M27 32Q13 28 14 5Q-4 30 18 50Z"), BONE, bevel=2)
    return (mirrored(horn) + fill(box(24, 44, 52, 44, 8), "#242a50")
            + mirrored(fill(ellipse(37, 59, 4.5, 3), "#7ce8ff"))
            + solid(dome, STEEL, fill(box(50, 0, 50, 100), STEEL.dark, 0.3))
            + solid(path("M17 41Q50 32 83 41L84 51Q50 43 16 51Z"), GOLD, bevel=1.8)
            + solid(path("M50 10L58 22L56 46L50 54L44 46L42 22Z"), GOLD, bevel=1.8)
            + solid(circle(50, 41, 5), RED, bevel=1, seam=2.4))


def boot():
    feathers = path("M44 46Q22 52 14 42Q20 42 22 39Q8 38 4 26Q10 28 15 26Q4 20 4 7Q18 18 34 20Q50 26 44 46Z")
    return (solid(path("M34 22H68L66 54Q76 62 88 64Q98 70 95 85H29Q27 70 33 58Z"), ORANGE,
                  line("M57 42H67M57 51H67M64 62L69 56", ORANGE.dark, 3))
            + solid(path("M27 83H97V88Q97 93 91 93H56L52 90L48 93H31Q27 93 27 88Z"), WOOD, bevel=1.8)
            + solid(box(30, 14, 42, 16, 6), GOLD, bevel=2.2) + glint("M78 68Q86 68 89 73", 3)
            + move(solid(feathers, SNOW, line("M20 29Q28 33 34 32M25 40Q31 42 36 39", SNOW.dark, 2), 2), 0, 16))


def crown():
    tips = solid(circle(11, 30, 7), GOLD, bevel=1.8)
    return (solid(path("M16 78L9 32L32 50L50 18L68 50L91 32L84 78Z"), GOLD, fill(box(50, 0, 50, 90), GOLD.dark, 0.15))
            + mirrored(tips) + solid(circle(50, 16, 8), GOLD, bevel=1.8)
            + solid(box(12, 73, 76, 15, 6), GOLD, bevel=2.4)
            + solid(polygon((50, 46), (58, 57), (50, 68), (42, 57)), RED, bevel=1.5, seam=2.6)
            + mirrored(solid(circle(28, 63, 4), BLUE, bevel=1, seam=2.4)))


def trophy():
    return (mirrored(rod("M28 21H11Q9 48 35 52", GOLD, 7)) + solid(path("M44 58H56Q55 72 66 80H34Q45 72 44 58Z"), GOLD)
            + solid(path("M24 12H76Q78 60 50 65Q22 60 24 12Z"), GOLD, fill(box(62, 0, 30, 70), GOLD.dark, 0.22))
            + solid(box(20, 5, 60, 11, 5), GOLD, bevel=2) + solid(box(25, 79, 50, 17, 4), BLUE, bevel=2.2)
            + fill(box(38, 84, 24, 6, 2), GOLD.light) + fill(star(50, 38.5, 15, 7), GOLD.dark)
            + fill(star(50, 37, 15, 7), WHITE) + glint("M31 23Q31 36 34 43", 3.4))


def laurel():
    leaf = solid(path("M50 50Q41 39 50 27Q59 39 50 50Z"), GREEN, line("M50 48V34", GREEN.dark, 1), 1.4, 2.2)
    leaves = "".join(place(leaf, *polar(50, 52, 36, angle), 0.78, angle + 90 + spread)
                     for angle in range(290, 190, -18) for spread in (-38, 22))
    return mirrored(leaves)


def victory():
    return laurel() + place(trophy(), 50, 50, 0.86) + sparkle(72, 13, 8)


def skull():
    socket = fill(path("M22 45Q26 38 43 48Q45 62 33 62Q21 61 22 45Z"), INK)
    return (solid(path("M50 6Q89 6 89 46Q89 66 74 72V86Q74 93 66 93H34Q26 93 26 86V72Q11 66 11 46Q11 6 50 6Z"), BONE,
                  bevel=4)
            + mirrored(socket) + fill(path("M50 60L57 73Q50 76 43 73Z"), INK)
            + line("M38 83V93M50 83V93M62 83V93", INK, 3.2) + line("M62 7L58 17L65 22L62 29", BONE.dark, 2.4))


def skull_and_crossbones():
    bone = solid(path("M45 8A7.5 7.5 0 1 1 50 -3A7.5 7.5 0 1 1 55 8V92A7.5 7.5 0 1 1 50 103A7.5 7.5 0 1 1 45 92Z"),
                 BONE, bevel=2)
    return mirrored(place(bone, 50, 55, 0.92, 52)) + place(skull(), 50, 42, 0.8)


def defeat():
    embers = mirrored(fill(circle(34, 53, 4.4), RED.light))
    return swords() + place(skull() + embers, 50, 50, 0.68)


def battle_mode():
    return swords() + place(shield(RED, place(crown(), 50, 47, 0.5)), 50, 53, 0.68)


def _arch(x, foot, width, height):
    return path(f"M{x - width / 2} {foot}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{foot}Z")


def arena():
    """A gate between two towers."""
    courses = line("M0 52H100M0 66H100M0 80H100M14 66V80M22 80V94", GREY.dark, 1.4, 0.6)
    tower = (rod("M18 28V4", WOOD, 2.4) + solid(polygon((18, 3), (38, 9), (18, 16)), RED, bevel=1.2)
             + solid(box(7, 38, 23, 55, 2), STONE, courses + fill(_arch(18.5, 63, 7, 14), INK), 2.2)
             + solid(path("M4 23H11V29H15V23H22V29H26V23H33V42H4Z"), STONE, bevel=2))
    wall = solid(path("M28 44H35V36H44V44H56V36H65V44H72V93H28Z"), STONE, courses, 2)
    gate = solid(_arch(50, 93, 30, 38), GOLD._replace(light=ORANGE.base, base=GOLD.light),
                 line("M42 55V88M50 55V88M58 55V88M34 69H66M34 80H66", INK, 2.6), 0.5, 5)
    return wall + gate + mirrored(tower)


def weapons():
    return place(axe(), 50, 50, 0.9, 36, flip=True) + place(sword(), 47, 52, 0.98, -42)


def coffin():
    return (solid(path("M36 3H64L80 30L67 97H33L20 30Z"), WOOD,
                  stroke(path("M40 11H60L71 31L61 89H39L29 31Z"), WOOD.dark, 2.4))
            + solid(path("M46 22H54V33H64V41H54V68H46V41H36V33H46Z"), GOLD, bevel=1.4, seam=2.6))
