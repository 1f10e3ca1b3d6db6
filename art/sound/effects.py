"""The sound effects. Each is a mix of layers: (start in seconds, peak level in decibels, signal)."""

from functools import partial

import numpy as np
import soundfont as gm
from synthesis import drive, faded, flutter, mix, noise, ring, room, struck, swell, tone


def played(instrument, names, step=0.0, hold=0.3, tail=0.5):
    """Notes of the soundfont, `step` seconds apart; all are held until `hold` after the last."""
    keys = [gm.pitch(name) for name in names.split()]
    end = step * (len(keys) - 1) + hold
    notes = [gm.Note(index * step, end - index * step, key, 110) for index, key in enumerate(keys)]
    return faded(gm.render(instrument, notes).mean(axis=1), end + tail)


def cymbal(seconds):
    return faded(gm.render(gm.ORCHESTRA_KIT, [gm.Note(0, seconds, gm.CYMBALS, 110)]).mean(axis=1), seconds, fade=0.8)


def thump(seconds, hertz):
    return drive(struck(tone(seconds, hertz * 2.2, hertz, hertz * 0.7, hertz * 0.6)), 2)


def knock(hertz):
    return mix((0, 0, ring(0.13, hertz, modes=(1, 1.6, 2.45, 3.9))), (0, -5, struck(noise(0.04, hertz * 5))))


def clatter(seconds, count, hertz, piece):
    """Many small things landing, thick at first and then thinning out."""
    random = np.random.RandomState(count)
    shares = np.linspace(0, 1, count)
    starts = seconds * shares**1.3 + random.uniform(0, 0.025, count) * (shares > 0)
    return mix(*[(start, -9 * share, piece(hertz * random.uniform(0.8, 1.25))) for start, share in zip(starts, shares)])


def coins(seconds, count):
    return clatter(seconds, count, 2900, partial(ring, 0.28))


def sword_swing(pitch):
    return mix(
        (0, 0, swell(noise(0.34, 450 * pitch, 2300 * pitch, 650 * pitch, octaves=0.45), 0.45)),
        (0.03, -7, swell(noise(0.28, 160 * pitch, 380 * pitch, 150 * pitch))),
        (0.1, -19, swell(noise(0.26, 5200 * pitch, 4200 * pitch, octaves=0.05), 0.25)),
    )


def club_swing(pitch):
    air = swell(noise(0.44, 140 * pitch, 620 * pitch, 160 * pitch, octaves=0.5))
    return mix((0, 0, flutter(air, 22, 34, depth=0.35)), (0.06, -12, swell(noise(0.3, 700, 1500 * pitch, 600))))


def sword_hit(pitch):
    blow = mix(
        (0, -2, struck(noise(0.16, 4200 * pitch, 1100, octaves=0.9))),
        (0, -1, thump(0.2, 125 * pitch)),
        (0.004, -7, ring(0.42, 1480 * pitch)),
        (0.02, -9, struck(noise(0.2, 900 * pitch, 350))),
    )
    return room(drive(blow, 1.5), 0.35, -20)


def club_hit(pitch):
    blow = mix(
        (0, 0, thump(0.32, 85 * pitch)),
        (0, -2, knock(290 * pitch)),
        (0.008, -6, flutter(struck(noise(0.18, 1500 * pitch, 450, octaves=1)), 70, 40)),
    )
    return room(drive(blow, 2), 0.35, -20)


def step(pitch):
    return mix(
        (0, -2, thump(0.08, 105 * pitch)),
        (0, 0, struck(noise(0.07, 750 * pitch, 420, octaves=0.9))),
        (0.035, -11, struck(noise(0.1, 2600 * pitch, 1700), attack=0.012)),
    )


def dead():
    return room(
        mix(
            (0, 0, played(gm.TIMPANI, "D2", hold=1.2)),
            (0, -5, played(gm.BELLS, "D4", hold=1.4, tail=0.8)),
            (0.05, -4, played(gm.TROMBONE, "A3", hold=0.25, tail=0.15)),
            (0.35, -4, played(gm.TROMBONE, "G#3", hold=0.25, tail=0.15)),
            (0.65, -1, played(gm.TROMBONE, "D2 D3 F3", hold=1)),
        ),
        1.0,
    )


def resurrection():
    return room(
        mix(
            (0, -2, played(gm.HARP, "D4 F#4 A4 D5 F#5 A5 D6", step=0.055, hold=0.7)),
            (0.1, 0, played(gm.CHOIR, "D4 A4 D5 F#5", hold=1)),
            (0, -14, swell(noise(1.1, 900, 7000))),
        ),
        0.9,
    )


def ghost():
    wail = tone(0.9, 520, 700, 560, 300, partials=(1, 0.25, 0.1), vibrato=(7, 0.03))
    breath = noise(0.9, 1300, 1700, 500, octaves=0.3)
    return room(mix((0, 0, thump(0.3, 80)), (0.05, -5, swell(wail, 0.25)), (0, -7, swell(breath, 0.2))), 0.7, -8)


def fanfare(call, chord, sparkle):
    names = call.split()
    arrival = 0.09 * len(names)
    return room(
        mix(
            *[(0.09 * index, -4, played(gm.TRUMPET, name, hold=0.08, tail=0.1)) for index, name in enumerate(names)],
            (arrival, 0, played(gm.BRASS, chord, hold=0.45, tail=0.3)),
            (arrival, -6, played(gm.GLOCKENSPIEL, sparkle, step=0.06)),
            (arrival, -13, cymbal(0.9)),
        ),
        0.7,
    )


def chime(instrument, names, step, *layers):
    return room(mix((0, 0, played(instrument, names, step, hold=0.2, tail=0.4)), *layers), 0.5, -14)


def button_click():
    return mix((0, 0, struck(tone(0.09, 480, 820, 760, partials=(1, 0.3)))), (0, -4, knock(950)))


def window(start, end, names):
    air = swell(noise(0.22, start, end), 0.4)
    return mix((0, -3, air), (0.04, 0, played(gm.MARIMBA, names, step=0.06, hold=0.08, tail=0.15)))


def reward_chest():
    creak = flutter(tone(0.26, 170, 250, 330, partials=(0.4, 0.7, 1, 0.8, 0.6, 0.4, 0.3)), 38, 62, depth=1)
    return chime(
        gm.HARP,
        "G3 C4 E4 G4 C5 E5 G5 C6",
        0.05,
        (0, 0, knock(240)),
        (0.03, -8, swell(creak)),
        (0.3, -2, coins(0.8, 20)),
        (0.35, -3, played(gm.CELESTA, "C6 E6 G6 C7", step=0.07, hold=0.5)),
    )


def chest_burst():
    return room(
        mix(
            (0, 0, thump(0.3, 95)),
            (0, -1, flutter(struck(noise(0.3, 2400, 700, octaves=1)), 80, 25)),
            (0, -3, clatter(0.35, 7, 330, knock)),
            (0.12, -6, coins(0.5, 11)),
        ),
        0.5,
        -16,
    )


def dash():
    return mix(
        (0, 0, swell(noise(0.45, 700, 3800, 1600, 700), 0.22)),
        (0, -5, thump(0.16, 110)),
        (0, -13, swell(tone(0.3, 260, 1300, partials=(1, 0.5, 0.3)), 0.4)),
    )


def gravity():
    hum = tone(1.5, 190, 70, 55, 120, partials=(1, 0.8, 0.6, 0.45, 0.3, 0.2, 0.15))
    pull = noise(1.5, 3600, 700, 200, octaves=0.35)
    return room(mix((0, 0, swell(flutter(hum, 6, 22, depth=0.6), 0.3)), (0, -4, swell(pull, 0.25))), 0.6)


def power_attack():
    blast = mix(
        (0, 0, thump(0.8, 58)),
        (0, -2, played(gm.TAIKO, "A2", hold=0.5)),
        (0, -2, struck(noise(0.9, 1800, 260, 110, octaves=1.2))),
        (0.12, -14, clatter(0.55, 9, 480, knock)),
    )
    return room(drive(blast, 2), 0.8, -14)


def fog():
    bubbles = clatter(0.9, 12, 260, lambda hertz: struck(tone(0.09, hertz, hertz * 2.4), attack=0.01))
    hiss = swell(noise(1.3, 4800, 2600, 1500, octaves=0.7), 0.12)
    return room(mix((0, -2, hiss), (0, -2, struck(noise(0.3, 420, 180), attack=0.02)), (0.1, -4, bubbles)), 0.5)


def whirlwind():
    gusts = flutter(noise(1.7, 450, 1500, 1300, 600, octaves=0.5), 4.5, 8, 6, depth=0.9)
    howl = noise(1.7, 420, 900, 520, octaves=0.07)
    return mix((0, 0, faded(gusts, 1.7)), (0, -7, swell(howl, 0.4)))


def mega_damage():
    flame = swell(noise(0.7, 250, 1400, 500, octaves=1), 0.25)
    return room(mix((0, 0, played(gm.BRASS, "D3 A3 D4", tail=0.3)), (0, -2, thump(0.4, 75)), (0, -6, flame)), 0.5)


def fast_recharge():
    charge = flutter(tone(0.5, 220, 1300, partials=(1, 0.5, 0.33, 0.25, 0.2)), 18, 55)
    return room(mix((0, 0, swell(charge, 0.8)), (0.42, 0, played(gm.GLOCKENSPIEL, "E6 B6", hold=0.15))), 0.4)


def variants(name, make, pitches):
    return {f"{name}{number}": partial(make, pitch) for number, pitch in enumerate(pitches, 1)}


# Each group is levelled alike: (decibels of its loudest twentieth of a second, its clips).
GROUPS = {
    "steps": (-27, variants("Unit/Step", step, (1, 0.86, 1.1, 0.93))),
    "swings": (
        -18,
        {
            **variants("Unit/HeavySwordSwing", sword_swing, (1, 0.84)),
            "Unit/HeavySwordSwing6": partial(sword_swing, 1.17),
            "Unit/Club_Swing": partial(club_swing, 1),
            "Unit/Club_Swing2": partial(club_swing, 0.85),
        },
    ),
    "impacts": (
        -13,
        {
            **variants("Unit/SwordHit", sword_hit, (1, 0.87, 1.15)),
            **variants("Unit/ClubHit", club_hit, (1, 0.88, 1.14)),
            "Skills/PowerAttack": power_attack,
            "Effects/ChestBurst": chest_burst,
        },
    ),
    "events": (
        -14,
        {
            "Unit/Dead": dead,
            "Unit/Resurrection": resurrection,
            "Unit/Ghost": ghost,
            "Unit/LevelUp": partial(fanfare, "D5 F#5", "D4 A4 D5 A5", "D6 F#6 A6 D7"),
            "Unit/CharacterUpgrade": partial(fanfare, "G4 C5 E5", "C4 G4 E5 G5", "C6 E6 G6 C7"),
            "Skills/Dash": dash,
            "Skills/Gravity": gravity,
            "Skills/Fog": fog,
            "Skills/Whirlwind": whirlwind,
        },
    ),
    "buffs": (
        -17,
        {
            "Buffs/Heal": lambda: chime(gm.HARP, "F4 A4 C5 F5 A5", 0.06, (0.05, -5, played(gm.OOHS, "F4 C5"))),
            "Buffs/SpeedUp": lambda: chime(gm.XYLOPHONE, "C5 F5 G5 C6", 0.04, (0, -3, swell(noise(0.45, 600, 5000)))),
            "Buffs/MegaDamage": mega_damage,
            "Buffs/FastRecharge": fast_recharge,
            "Effects/Increase": lambda: chime(gm.CELESTA, "C5 G5 C6", 0.06, (0, -12, swell(tone(0.25, 390, 1046)))),
            "Effects/PickUpSpawn": lambda: chime(gm.CELESTA, "G6 C6", 0.09, (0, -1, struck(tone(0.16, 280, 900)))),
        },
    ),
    "interface": (
        -17,
        {
            "UI/ButtonClick": button_click,
            "UI/Select": lambda: chime(gm.MARIMBA, "G5 D6", 0.05, (0, -6, knock(1200))),
            "UI/Window_app": partial(window, 500, 2600, "G4 D5"),
            "UI/Windowp_desapp": partial(window, 2200, 450, "D5 G4"),
            "UI/AddCoins": lambda: room(coins(0.22, 5), 0.3, -18),
            "UI/CoinsBuy": lambda: chime(gm.GLOCKENSPIEL, "B5 E6", 0.08, (0.05, 0, coins(0.9, 22))),
            "UI/AddGems": lambda: chime(gm.CELESTA, "A6 E7", 0.07, (0, -8, ring(0.4, 3520, modes=(1, 2.32)))),
            "UI/GemsBuy": lambda: chime(gm.CELESTA, "A5 C#6 E6 A6 B6 C#7 E7", 0.08, (0, -18, swell(noise(0.9, 8000)))),
            "UI/ChestCoinsOpening": reward_chest,
        },
    ),
}
