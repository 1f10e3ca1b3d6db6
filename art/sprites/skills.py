"""The medallions of the skills and bonuses, each in the colour of its effect."""

import arms
import symbols
from sticker import solid, sparkle
from svg import circle, edge, ellipse, fill, line, path, place, polar, polygon, radial, star, within
from tones import BLUE, GOLD, GREEN, INK, NAVY, ORANGE, PURPLE, RED, SNOW, TEAL, WHITE


def medallion(tone, figure):
    face = circle(50, 50, 48)
    beams = "".join(polygon((50, 50), polar(50, 50, 60, a - 8), polar(50, 50, 60, a + 8)) for a in range(0, 360, 36))
    return (fill(face, radial(tone.light, (0.6, tone.base), tone.dark, radius=0.56))
            + within(face, fill(beams, WHITE, 0.1)) + edge(face, tone.shine, 0, 2.5, 0.8) + edge(face, INK, 0, -4, 0.3)
            + within(face, figure))


def boosted(figure):
    return place(figure, 47, 47, 0.74) + place(symbols.arrow(GREEN, 0, seam=11), 71, 68, 0.38)


def dash():
    return (line("M8 50H24M15 35H26M15 65H26", WHITE, 4, 0.85)
            + solid(path("M24 27H39L58 50L39 73H24L42 50Z"), SNOW._replace(light="#c4f0ff", base="#7cd0ff"),
                    bevel=2, seam=5)
            + solid(path("M44 20H63L88 50L63 80H44L68 50Z"), SNOW, bevel=2.4, seam=5))


def gravity():
    arm = solid(path("M50 36Q30 32 32 52Q18 40 27 25Q38 9 64 11Q44 18 50 36Z"),
                SNOW._replace(base="#e4b8ff", dark="#a868f0"), bevel=1.5, seam=4)
    return ("".join(place(arm, turn=turn) for turn in range(0, 360, 90)) + fill(circle(50, 50, 19), INK)
            + fill(circle(50, 50, 16), radial((0.6, "#140830"), "#c060ff")) + sparkle(50, 50, 7))


def power_attack():
    burst = polygon((50, 86), (14, 76), (27, 69), (11, 50), (32, 57), (29, 36), (50, 56), (71, 36), (68, 57), (89, 50),
                    (73, 69), (86, 76))
    return (solid(burst, GOLD, fill(star(50, 76, 24, 11, 8), WHITE), 1.5, 4.5) + place(arms.sword(), 50, 45, 0.68, 180))


def poison_cloud():
    cloud = path("M26 80Q5 79 5 60Q5 46 18 42Q16 22 36 21Q44 8 60 12Q76 16 77 33Q95 37 95 57Q95 78 74 80Q64 91 51 85"
                 "Q36 92 26 80Z")
    venom = GREEN._replace(light="#ccf858", base="#6cc428")
    return solid(cloud, venom, bevel=4, seam=5) + place(arms.skull(), 50, 51, 0.56)


def whirlwind():
    turns = [(53, 78, 9), (48, 67, 15), (46, 55, 22), (49, 42, 28), (51, 28, 33)]
    wind = SNOW._replace(base="#b4f4f0", dark="#54b8c8")
    return ("".join(solid(ellipse(x, y, radius, 5 + radius * 0.2), wind, bevel=2.2, seam=4) for x, y, radius in turns)
            + fill(ellipse(51, 26.5, 22, 5.5), TEAL.dark) + line("M38 27Q52 22 63 27Q56 30 48 28", TEAL.light, 1.8)
            + line("M74 62Q82 60 84 54M18 64Q20 70 27 72", WHITE, 3, 0.85))


def medallions():
    return {
        "skill_dash": medallion(BLUE, dash()),
        "skill_gravity": medallion(PURPLE, gravity()),
        "skill_power_attack": medallion(RED._replace(light=ORANGE.light, base=ORANGE.base), power_attack()),
        "skill_fog": medallion(GREEN._replace(light="#3c9c40", base="#1c6c34", dark="#0c3c28"),
                               place(poison_cloud(), scale=0.8)),
        "skill_whirlwind": medallion(TEAL, whirlwind()),
        "bonus_attack_speed": medallion(NAVY, boosted(arms.damage() + place(symbols.bolt(), 25, 32, 0.6))),
        "bonus_damage": medallion(RED, boosted(place(arms.axe_ready(), scale=1.08))),
        "bonus_health": medallion(GOLD, boosted(symbols.heart())),
        "bonus_move_speed": medallion(BLUE, boosted(arms.boot())),
    }
