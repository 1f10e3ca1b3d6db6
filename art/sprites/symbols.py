"""Icons of plain signs, and of the announcer's exclamations."""

from sticker import glint, rod, solid, sparkle
from svg import box, circle, ellipse, fill, line, mirrored, move, path, place, polar, polygon, star, vertical
from tones import BLUE, BONE, GOLD, GREEN, GREY, INK, IRON, ORANGE, RED, SNOW, STEEL, WHITE, WOOD

FACE_INK = "#54260c"


def heart(tone=RED):
    return (solid(path("M50 92Q6 64 6 35Q6 11 29 11Q43 11 50 25Q57 11 71 11Q94 11 94 35Q94 64 50 92Z"), tone, bevel=4)
            + glint("M17 36Q17 23 29 22", 5))


def revive():
    wing = solid(path("M36 62Q18 68 12 57Q17 56 18 54Q6 53 3 42Q8 43 11 42Q1 35 2 20Q14 31 28 32L40 40Z"), SNOW,
                 line("M14 43Q20 46 26 45M20 54Q25 56 30 54", SNOW.dark, 1.5), 1.8, 2.4)
    halo = rod("M33 17a17 5.5 0 1 0 34 0a17 5.5 0 1 0 -34 0", GOLD, 4, 2)
    return move(mirrored(wing), 0, 4) + halo + place(heart(), 50, 60, 0.66) + sparkle(66, 48, 6)


def lock():
    return (rod("M31 48V31A19 19 0 0 1 69 31V48", STEEL, 12) + solid(box(14, 43, 72, 52, 12), GOLD, bevel=3.6)
            + fill(circle(50, 63, 8) + path("M46 66H54L57 82H43Z"), FACE_INK))


def check():
    return solid(path("M5 55L21 39L39 57L78 14L95 30L39 90Z"), GREEN, bevel=3.6)


def plus(tone=GREEN):
    return solid(path("M41 8H59Q64 8 64 13V36H87Q92 36 92 41V59Q92 64 87 64H64V87Q64 92 59 92H41Q36 92 36 87V64H13"
                      "Q8 64 8 59V41Q8 36 13 36H36V13Q36 8 41 8Z"), tone, bevel=3.6)


def close():
    return place(plus(SNOW), scale=1.06, turn=45)


def arrow(tone, turn, seam=3.4):
    return place(solid(path("M50 6L92 52H67V92H33V52H8Z"), tone, bevel=3.4, seam=seam), turn=turn)


def menu():
    return "".join(solid(box(10, top, 80, 17, 8), SNOW, bevel=2.4) for top in (13, 41, 69))


def pencil():
    return place(solid(box(37, -2, 26, 20, 7), RED, bevel=2) + solid(path("M37 76L50 104L63 76Z"), BONE,
                 fill(box(40, 93, 20, 14), INK), 1.5)
                 + solid(box(37, 18, 26, 60), GOLD, fill(box(54, 18, 9, 60), GOLD.dark, 0.4), 2)
                 + solid(box(36, 12, 28, 9, 2), STEEL, bevel=1.5), turn=45)


def video():
    stripes = "".join(fill(polygon((x, 14), (x + 11, 14), (x + 3, 34), (x - 8, 34)), WHITE) for x in range(18, 100, 23))
    return (solid(box(9, 38, 82, 54, 9), BLUE) + place(solid(box(8, 16, 84, 17, 4), IRON, stripes, 1.5), 49, 51, 1, -10)
            + solid(path("M40 50L67 65L40 80Z"), SNOW, bevel=1.4, seam=3))


def gold_star():
    facets = "".join(fill(polygon((50, 54), polar(50, 54, 50, a), polar(50, 54, 25, a + 36)), GOLD.dark, 0.28)
                     for a in range(0, 360, 72))
    return solid(star(50, 54, 48, 24), GOLD, facets, 2.4)


def clock(tone=BLUE):
    ticks = "".join(fill(circle(*polar(50, 56, 24, a), 2.2), GREY.base) for a in range(0, 360, 90))
    return (solid(box(38, 4, 24, 12, 4), GOLD, bevel=2) + solid(circle(50, 56, 40), tone)
            + solid(circle(50, 56, 30), SNOW, ticks, 1.5, 3) + line("M50 38V56L63 63", INK, 5.5))


def no_signal():
    waves = "M10 36Q50 2 90 36M24 53Q50 31 76 53M38 69Q50 59 62 69"
    return (rod(waves, STEEL, 10) + solid(circle(50, 84, 7), STEEL, bevel=2)
            + place(plus(RED), 77, 74, 0.48, 45))


def shop():
    stripes = "".join(fill(polygon((14 + 14.4 * i, 8), (28.4 + 14.4 * i, 8), (22.4 + 18.4 * i, 38),
                                   (22.4 + 18.4 * i, 54), (4 + 18.4 * i, 54), (4 + 18.4 * i, 38)), WHITE)
                      for i in (1, 3))
    awning = path("M14 9H86L96 38" + "a9.2 11 0 0 1 -18.4 0" * 5 + "Z")
    return (solid(box(13, 36, 74, 52), WOOD, fill(box(22, 36, 56, 34), "#3a2028"))
            + solid(awning, RED, stripes + fill(box(0, 37, 100, 20), INK, 0.14), 2)
            + solid(box(8, 70, 84, 23, 4), WOOD, line("M8 82H92", WOOD.dark, 1.8), 2.4))


def bolt():
    return solid(path("M44 3H78L60 36H84L32 98L44 56H18Z"), GOLD)


def flame():
    return (solid(path("M50 97Q14 96 13 62Q14 46 26 32Q28 42 34 45Q32 18 56 3Q54 22 68 36Q72 32 73 24Q88 42 87 63"
                       "Q86 96 50 97Z"), RED._replace(light=ORANGE.light, shine=GOLD.light))
            + fill(path("M50 91Q30 90 30 72Q31 64 37 58Q39 65 44 66Q42 52 53 42Q55 54 63 61Q70 68 70 74Q69 90 50 91Z"),
                   vertical(GOLD.light, GOLD.shine)))


def drop_of_blood():
    return (solid(path("M50 3Q83 44 83 64A33 33 0 0 1 17 64Q17 44 50 3Z"), RED, bevel=4)
            + glint("M29 66Q28 56 34 46", 5))


def _face(features):
    return solid(circle(50, 50, 45), GOLD, bevel=4) + features


def dizzy_face():
    return _face(mirrored(line("M25 31L41 47M41 31L25 47", FACE_INK, 6.5)) + fill(ellipse(50, 70, 11, 12), FACE_INK))


def astonished_face():
    eye = fill(ellipse(34, 40, 6, 9), FACE_INK) + line("M24 25Q31 19 40 22", FACE_INK, 3.5)
    return _face(mirrored(eye) + fill(ellipse(50, 70, 13, 15), FACE_INK) + fill(ellipse(50, 78, 8, 5), RED.light))


def teasing_face():
    return _face(fill(ellipse(34, 38, 6, 9), FACE_INK) + line("M57 40Q66 32 76 40", FACE_INK, 6)
                 + fill(path("M24 56Q50 62 76 56Q72 78 50 78Q28 78 24 56Z"), FACE_INK)
                 + solid(path("M38 67H62V82A12 12 0 0 1 38 82Z"), RED, line("M50 68V82", RED.dark, 2.4), 1.6, 2.6))


def thumbs_up():
    hand = path("M28 48Q42 36 44 10Q48 2 57 7Q66 16 59 39H85Q95 42 93 51Q92 55 89 56Q94 64 86 69Q90 77 81 81"
                "Q83 92 71 92H44L28 86Z")
    return (solid(hand, GOLD, line("M72 55H90M71 68H88M69 80H82", GOLD.dark, 2.8)) + solid(box(7, 44, 22, 49, 5), BLUE))


def firecracker():
    stick = (rod("M50 24Q50 10 60 8", BONE, 4) + solid(box(34, 22, 32, 76, 6), RED,
             fill(box(30, 33, 40, 8) + box(30, 80, 40, 8), GOLD.light) + fill(star(50, 61, 11, 5), GOLD.light)))
    return place(stick, 42, 56, 0.94, 32) + solid(star(76, 22, 20, 9, 7), GOLD, fill(circle(76, 22, 6), WHITE), 1.2)
