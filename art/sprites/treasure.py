"""Icons of coins, gems, chests and the piles that rewards are pictured by."""

from sticker import glint, rod, solid, sparkle
from svg import box, circle, edge, ellipse, fill, line, mirrored, move, path, place, polygon, star, stroke, vertical
from tones import CLOTH, GOLD, INK, IRON, PINK, PURPLE, RED, WOOD

COIN_SEAM = "#6a3208"


def coin():
    dish = circle(50, 48, 32)
    return (stroke(circle(50, 51, 45), COIN_SEAM, 5) + fill(circle(50, 51, 45), GOLD.dark)
            + fill(ellipse(50, 48, 44, 42), vertical(GOLD.light, "#ffb81c"))
            + edge(ellipse(50, 48, 44, 42), GOLD.shine, 1.5, 3)
            + fill(dish, vertical("#f49810", "#ffc024")) + edge(dish, GOLD.dark, 1, 3.5)
            + edge(dish, GOLD.shine, -0.5, -2)
            + fill(star(50.5, 52.5, 24, 12), GOLD.dark) + fill(star(50, 49.5, 24, 12), vertical(GOLD.shine, GOLD.light))
            + glint("M15 36Q20 21 34 14"))


def gem():
    facets = [
        ("#ffd8f8", (28, 14), (50, 14), (33, 39)), ("#ff9ce8", (28, 14), (33, 39), (5, 39)),
        ("#fff0fc", (50, 14), (67, 39), (33, 39)), ("#ff9ce8", (50, 14), (72, 14), (67, 39)),
        ("#f45cc8", (72, 14), (95, 39), (67, 39)), ("#ec48bc", (5, 39), (33, 39), (50, 93)),
        ("#ff78dc", (33, 39), (67, 39), (50, 93)), ("#b02498", (67, 39), (95, 39), (50, 93)),
    ]
    body = polygon((28, 14), (72, 14), (95, 39), (50, 93), (5, 39))
    return (solid(body, PINK) + "".join(fill(polygon(*corners), color) for color, *corners in facets)
            + sparkle(27, 31, 11))


def lying_coin(x, y, turn=0, scale=1):
    side = path("M36 50V54.5A14 6.5 0 0 0 64 54.5V50A14 6.5 0 0 0 36 50Z")
    return place(stroke(side, COIN_SEAM, 2.2) + fill(side, "#e8860e")
                 + line("M41 56V58M47 57.5V59.6M53 57.5V59.6M59 56V58", GOLD.dark, 1)
                 + fill(ellipse(50, 50, 14, 6.5), vertical(GOLD.shine, (0.5, GOLD.light)))
                 + fill(ellipse(50, 50, 9.5, 4), GOLD.base) + fill(ellipse(50, 50.7, 8.6, 3.2), "#ffc82c"),
                 x, y, scale, turn)


def stack(x, y, count, scale=1.15):
    return "".join(lying_coin(x + (i * 7 % 3 - 1) * 0.9, y - i * 5.6 * scale, scale=scale) for i in range(count))


def standing_coin(x, y, scale=0.34, turn=0):
    return place(coin(), x, y, scale, turn)


def heap(x, y, rows, scale=0.72):
    """A mound of loose coins, `rows` high and as many across its foot, which lies at y."""
    width, rise = 19 * scale, 8.4 * scale
    half = width * rows / 2
    mound = fill(polygon((x - half, y + 3), (x, y - rise * (rows - 1)), (x + half, y + 3)), GOLD.dark)
    return mound + "".join(
        lying_coin(x + (i - row / 2) * width, y - (rows - 1 - row) * rise + (i * 5 + row) % 3 - 1,
                   (i * 37 + row * 23) % 50 - 25, scale)
        for row in range(rows) for i in range(row + 1))


def pouch(tone):
    return (solid(path("M38 32L27 11Q35 5 42 11Q50 3 58 11Q65 5 73 11L62 32Z"), tone,
                  line("M44 30L41 18M56 30L59 18", tone.dark, 2), 2, 2.4)
            + solid(path("M38 30H62Q90 50 88 72Q86 92 50 92Q14 92 12 72Q10 50 38 30Z"), tone,
                    line("M41 35L34 45M59 35L66 45", tone.dark, 2), 4, 2.4)
            + rod("M36 31Q50 35 64 31", GOLD, 5, 2.4) + rod("M60 33Q72 32 76 41", GOLD, 3, 2.4)
            + standing_coin(50, 65, 0.36) + line("M20 66Q21 56 28 49", tone.shine, 3, 0.8))


def sack():
    return (solid(ellipse(50, 32, 30, 8), WOOD, bevel=1, seam=2.4) + heap(50, 30, 4, 0.66)
            + solid(path("M24 40H76Q94 62 88 80Q84 93 50 93Q16 93 12 80Q6 62 24 40Z"), CLOTH, bevel=4, seam=2.4)
            + solid(path("M18 30Q50 42 82 30Q88 38 80 44Q50 55 20 44Q12 38 18 30Z"), CLOTH, bevel=2, seam=2.4)
            + stroke(circle(50, 70, 13), CLOTH.dark, 2.5) + fill(star(50, 70, 9.5, 4.6), CLOTH.dark))


def barrel():
    hoop = lambda y: rod(f"M19 {y}Q50 {y + 12} 81 {y}", IRON, 6, 2.4)
    staves = line("M35 36Q29 64 35 94M50 36V96M65 36Q71 64 65 94", WOOD.dark, 1.6)
    return (solid(ellipse(50, 34, 28, 8), WOOD, bevel=1, seam=2.4) + heap(50, 33, 4, 0.7)
            + standing_coin(52, 14, 0.22, 15)
            + solid(path("M22 34Q50 48 78 34Q88 62 78 87Q50 100 22 87Q12 62 22 34Z"), WOOD, staves, 3, 2.4)
            + hoop(48) + hoop(75))


def _chest_body(tone):
    planks = line("M10 67H90M10 78H90", tone.dark, 1.6)
    corner = solid(path("M9 54H22L24 90H13Z"), GOLD, bevel=1.6, seam=2.4) + fill(circle(16.5, 70, 1.8), GOLD.dark)
    return (solid(path("M11 54H89L85 89H15Z"), tone, planks + fill(box(0, 54, 100, 9), INK, 0.25), 2, 2.4)
            + mirrored(corner) + solid(box(11, 84, 78, 8, 3), GOLD, bevel=1.5, seam=2.4)
            + solid(box(7, 52, 86, 8, 3), GOLD, bevel=1.5, seam=2.4))


def _clasp(y):
    return move(solid(path("M40 0H60V14Q60 22 50 26Q40 22 40 14Z"), GOLD, bevel=1.8, seam=2.4)
                + fill(circle(50, 10, 3.6) + path("M48.5 11H51.5L52.5 19H47.5Z"), INK), 0, y)


def chest_closed():
    band = solid(path("M8 50Q7 18 24 14H32Q21 22 22 50Z"), GOLD, bevel=1.6, seam=2.4) + fill(circle(16, 35, 1.8),
                                                                                             GOLD.dark)
    lid = solid(path("M10 50Q9 18 26 16H74Q91 18 90 50Z"), WOOD,
                line("M10 26H90M10 37H90", WOOD.dark, 1.6) + line("M36 21H58", WOOD.shine, 2.4), 2, 2.4)
    return (_chest_body(WOOD) + lid + mirrored(band) + solid(box(6, 45, 88, 8, 3), GOLD, bevel=1.5, seam=2.4)
            + _clasp(42))


def chest_open(tone=WOOD, hoard=""):
    return (solid(path("M14 52L8 20Q8 8 22 8H78Q92 8 92 20L86 52Z"), GOLD, bevel=1.8, seam=2.4)
            + solid(path("M21 52L16 21Q16 15 23 15H77Q84 15 84 21L79 52Z"), tone,
                    fill(box(0, 14, 100, 40), vertical("#10142eb0", "#ffd040a0")), 0.5, 2)
            + heap(36, 51, 3, 0.74) + heap(64, 51, 3, 0.74) + heap(50, 51, 4, 0.78) + hoard + _chest_body(tone)
            + _clasp(53) + sparkle(30, 30, 7) + sparkle(70, 27, 5))


def coin_piles():
    """From a handful to a hoard."""
    spill = lying_coin(18, 87, -8, 0.85) + standing_coin(82, 82, 0.27, 12)
    jewels = place(gem(), 34, 40, 0.2, -20) + place(gem(), 66, 41, 0.24, 18)
    return [
        stack(37, 66, 4, 1.7) + standing_coin(65, 59, 0.5, 10),
        stack(48, 62, 6, 1.3) + stack(24, 75, 4, 1.3) + stack(75, 71, 3, 1.3) + standing_coin(55, 69, 0.4, 10),
        stack(38, 58, 7, 1.05) + stack(66, 60, 5, 1.05) + heap(50, 83, 5, 0.88) + standing_coin(50, 73, 0.34, -8),
        place(pouch(RED), 50, 50, 0.94) + spill,
        sack() + stack(16, 88, 3, 0.8) + standing_coin(83, 83, 0.27, 12),
        barrel() + stack(15, 88, 4, 0.8) + stack(86, 86, 6, 0.8) + standing_coin(70, 86, 0.24, 12),
        place(chest_open(PURPLE, jewels), 50, 46, 0.97) + stack(14, 89, 3, 0.78) + heap(78, 90, 2, 0.8)
        + standing_coin(33, 87, 0.21, -12),
    ]
