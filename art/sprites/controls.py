"""Panels, buttons, bars, cards and touch controls, drawn in pixels at 40 to the unit."""

from typing import NamedTuple, Optional

from PIL import Image

from svg import (blurred, box, circle, edge, ellipse, fill, line, masked, move, path, polar, polygon,
                 radial, render, ring, stroke, vertical, within)
from tones import BLUE, GOLD, GREEN, GREY, INK, NAVY, ORANGE, PURPLE, RED, STEEL, WHITE

PIXELS_PER_UNIT = 40


class Sprite(NamedTuple):
    image: Image.Image
    border: Optional[tuple] = None  # left, bottom, right, top
    pivot: Optional[tuple] = None
    pixels_per_unit: Optional[float] = None
    bleed: int = 0  # pixels of the image that lie around the sprite, to keep its edge solid in the smaller mipmaps


def sprite(drawing, width, height, border=None, pivot=None, resolution=1):
    """`resolution` under 1 saves memory on soft pictures."""
    if isinstance(border, int):
        border = (border,) * 4
    image = render(drawing, (round(width * resolution), round(height * resolution)), (0, 0, width, height))
    return Sprite(image, border, pivot, None if resolution == 1 else PIXELS_PER_UNIT * resolution)


def panel():
    rim, face = box(8, 6, 144, 142, 36), box(19, 17, 122, 118, 26)
    return sprite(
        fill(box(3, 8, 154, 152, 42), INK, 0.4) + stroke(rim, INK, 10)
        + fill(rim, vertical("#6fa4ff", (0.3, "#4674e0"), (0.7, "#3c64d0"), "#3050b4"))
        + edge(rim, "#c4e0ff", 0, 3) + edge(rim, "#20357e", 0, -6)
        + stroke(face, "#141e54", 5) + fill(face, vertical((0.25, "#2b469e"), (0.75, "#1d2c70")))
        + edge(face, INK, 0, 6, 0.3), 160, 160, 60)


def well(width, height, rim):
    shape = box(4, 4, width - 8, height - 8, 20)
    return rim(shape) + fill(shape, "#131c4c") + edge(shape, "#090d28", 0, 6, 0.8)


def tile():
    shape = box(4, 4, 72, 72, 19)
    return sprite(stroke(shape, INK, 7) + fill(shape, vertical((0.3, "#4468d0"), (0.7, "#3452b0")))
                  + edge(shape, "#86acff", 0, 3) + edge(shape, "#223680", 0, -6), 80, 80, 32)


def plate(paint, rim):
    shape = box(2, 2, 76, 76, 19)
    return sprite(fill(shape, paint) + stroke(shape, rim, 3), 80, 80, 24)


def ribbon(tone):
    tail = path("M76 40H8L28 83L8 126H76Z")
    left = (stroke(tail, INK, 10) + fill(tail, vertical(tone.base, tone.dark)) + edge(tail, tone.light, 0, 4, 0.6)
            + fill(path("M46 104H77V127Z"), INK, 0.6))
    band = box(46, 7, 228, 98, 14)
    return sprite(
        left + f'<g transform="translate(320 0) scale(-1 1)">{left}</g>' + fill(box(76, 100, 168, 18), INK, 0.3)
        + stroke(band, INK, 10) + fill(band, vertical(tone.light, tone.base))
        + within(band, fill(box(0, 0, 320, 52), WHITE, 0.14))
        + edge(band, tone.shine, 0, 4) + edge(band, tone.dark, 0, -8), 320, 136, (120, 0, 120, 0))


def button(tone):
    body, face = box(5, 5, 110, 105, 24), box(5, 5, 110, 93, 24)
    return sprite(
        fill(box(1, 10, 118, 110, 28), INK, 0.35) + stroke(body, INK, 9) + fill(body, tone.dark)
        + fill(face, vertical((0.1, tone.light), (0.85, tone.base)))
        + fill(box(12, 11, 96, 44, 17), vertical("#ffffff58", "#ffffff14"))
        + edge(face, tone.shine, 0, 3.5) + edge(face, tone.light, 0, -3, 0.6)
        + line("M17 27Q18 18 28 16", WHITE, 5, 0.85), 120, 120, 40)


def round_button(tone):
    body, face = circle(60, 58, 52), ellipse(60, 54, 50.5, 48)
    return (fill(circle(60, 64, 56), INK, 0.35) + stroke(body, INK, 9) + fill(body, tone.dark)
            + fill(face, vertical(tone.light, tone.base)) + edge(face, tone.shine, 0, 3.5)
            + fill(ellipse(60, 35, 37, 23), vertical("#ffffff60", "#ffffff08")))


def close_button():
    cross = "M43 38L77 72M77 38L43 72"
    drawing = round_button(RED) + move(line(cross, INK, 23), 0, 1.5) + line(cross, WHITE, 14)
    return Sprite(render(drawing, (104, 104), (0, 0, 120, 120)))


def tab(tone, gloss):
    shape = box(5, 5, 110, 110, 24)
    return sprite(stroke(shape, INK, 9) + fill(shape, vertical(tone.light, tone.base))
                  + fill(box(12, 11, 96, 48, 17), WHITE, gloss)
                  + edge(shape, tone.shine, 0, 3.5) + edge(shape, tone.dark, 0, -7), 120, 120, 40)


def card(tone):
    body, window = box(5, 5, 230, 310, 24), box(14, 14, 212, 230, 16)
    beams = "".join(polygon((120, 140), polar(120, 140, 240, a - 7.5), polar(120, 140, 240, a + 7.5))
                    for a in range(0, 360, 30))
    band = path("M14 244H226V287Q226 302 211 302H29Q14 302 14 287Z")
    opening = box(14, 14, 212, 288, 16)
    return sprite(
        stroke(body, INK, 9) + fill(body, vertical(tone.light, tone.base))
        + edge(body, tone.shine, 0, 3.5) + edge(body, tone.dark, 0, -6) + stroke(opening, tone.dark, 4)
        + within(opening, fill(box(14, 14, 212, 232), radial(tone.light, (0.55, tone.base), tone.dark, radius=0.8))
                 + masked(fill(beams, WHITE, 0.22), fill(circle(120, 140, 170), radial(WHITE, "#000000"))))
        + edge(window, INK, 0, 5, 0.25) + fill(band, tone.dark) + fill(band, INK, 0.62)
        + fill(box(14, 243, 212, 3), tone.light), 240, 320, (36, 80, 36, 36))


def card_frame():
    shape = box(17, 17, 86, 86, 27)
    return sprite(blurred(stroke(shape, GOLD.light, 17), 4) + stroke(shape, GOLD.dark, 14)
                  + stroke(shape, GOLD.light, 10) + stroke(shape, "#fffde8", 4), 120, 120, 52)


def picture_frame():
    shape = box(11, 11, 98, 98, 24)
    return sprite(stroke(shape, INK, 21) + stroke(shape, vertical(GOLD.light, GOLD.base), 11)
                  + stroke(box(8, 7.5, 104, 104, 27), vertical(GOLD.shine, (0.4, "#fff8b800")), 3), 120, 120, 40)


def bar_track():
    shape = box(3, 3, 406, 46, 19)
    return sprite(stroke(shape, INK, 6) + fill(shape, vertical("#0c1234", "#202e6c"))
                  + edge(shape, NAVY.light, 0, -2.5), 412, 52, 24)


def bar(tone, length=400):
    shape = box(0, 0, length, 40, 15)
    return sprite(fill(shape, vertical(tone.light, tone.base)) + edge(shape, tone.dark, 0, -5, 0.7)
                  + fill(box(7, 4, length - 14, 12, 6), WHITE, 0.42), length, 40, 16, pivot=(0, 0.5))


def glow():
    falloff = [(step / 10, f"#ffffff{round(255 * (1 - (step / 10) ** 1.5) ** 2.2):02x}") for step in range(11)]
    return sprite(fill(circle(160, 160, 160), radial(*falloff)), 320, 320, resolution=0.4)


def rays():
    beams = "".join(polygon((240, 240), polar(240, 240, 260, a - width), polar(240, 240, 260, a + width))
                    for a, width in zip(range(0, 360, 20), [6, 3.2] * 9))
    return sprite(masked(blurred(fill(beams, WHITE), 1.5),
                         fill(circle(240, 240, 238), radial("#ffffff", (0.4, "#a0a0a0"), "#000000"))),
                  480, 480, resolution=0.6)


def spinner():
    dots = [circle(*polar(80, 80, 58, -36 * i), 15 - i) for i in range(9)]
    return sprite("".join(f'<g opacity="{1 - i * 0.085}">{stroke(dot, INK, 7)}'
                          f"{fill(dot, vertical(GOLD.shine, GOLD.base))}</g>" for i, dot in enumerate(dots)), 160, 160)


def badge():
    dot = circle(32, 32, 24)
    return sprite(stroke(dot, INK, 15) + stroke(dot, WHITE, 8) + fill(dot, vertical(RED.light, RED.base)), 64, 64)


def rimmed(outer, inner, tone):
    """A coloured face in a gold rim."""
    return (stroke(outer, INK, 9) + fill(outer, vertical(GOLD.light, GOLD.base)) + edge(outer, GOLD.shine, 0, 3)
            + edge(outer, GOLD.dark, 0, -4) + stroke(inner, INK, 4) + fill(inner, vertical(tone.light, tone.dark))
            + edge(inner, tone.shine, 0, 3, 0.6))


def level_badge():
    return sprite(rimmed(path("M64 6Q86 18 115 19V62Q115 102 64 122Q13 102 13 62V19Q42 18 64 6Z"),
                         path("M64 18Q83 27 104 29V62Q104 94 64 110Q24 94 24 62V29Q45 27 64 18Z"), BLUE), 128, 128)


def marker():
    return sprite(rimmed(path("M56 130L35 101A50 50 0 1 1 77 101Z"), circle(56, 56, 41), NAVY), 112, 136)


def stick_base():
    pointer = path("M140 22L156 42H124Z")
    pointers = "".join(f'<g transform="rotate({a} 140 140)">{pointer}</g>' for a in range(0, 360, 90))
    return sprite(fill(circle(140, 140, 134), radial("#10142e30", (0.7, "#10142e50"), "#10142e90"))
                  + stroke(circle(140, 140, 137), INK, 4, 0.5) + stroke(circle(140, 140, 132), WHITE, 6, 0.65)
                  + stroke(circle(140, 140, 80), WHITE, 2.5, 0.18) + fill(pointers, WHITE, 0.7), 280, 280)


def stick_thumb():
    body, dish = circle(64, 61, 55), circle(64, 59, 38)
    return sprite(fill(circle(64, 68, 59), INK, 0.35) + stroke(body, INK, 8)
                  + fill(body, vertical(STEEL.light, STEEL.base)) + edge(body, STEEL.dark, 0, -7)
                  + fill(dish, vertical(BLUE.base, BLUE.light)) + edge(dish, BLUE.dark, 0, 4)
                  + edge(dish, BLUE.shine, 0, -2.5), 128, 128)


def attack_button():
    face = circle(120, 120, 96)
    return sprite(fill(circle(120, 120, 119), INK) + fill(circle(120, 120, 114), "#2a3260") + stroke(face, INK, 8)
                  + fill(face, radial(RED.light, (0.6, RED.base), RED.dark, centre=(0.5, 0.38), radius=0.68))
                  + edge(face, RED.shine, 0, 4, 0.8) + edge(face, RED.dark, 0, -9)
                  + fill(ellipse(120, 72, 68, 40), vertical("#ffffff48", "#ffffff00")), 240, 240)


def attack_ring():
    shape = ring(120, 120, 114, 100)
    return sprite(fill(shape, vertical(GOLD.light, GOLD.base)) + edge(shape, GOLD.shine, 0, 3)
                  + edge(shape, GOLD.dark, 0, -3), 240, 240)


def skill_button():
    rim = circle(80, 80, 75)
    return sprite(stroke(rim, INK, 9) + fill(rim, vertical(STEEL.light, STEEL.dark)) + edge(rim, WHITE, 0, 3)
                  + fill(circle(80, 80, 66), INK) + fill(circle(80, 80, 62), vertical(NAVY.light, NAVY.dark)), 160, 160)


def controls():
    button_tones = {"gold": GOLD, "green": GREEN, "red": RED, "blue": BLUE, "grey": GREY}
    card_tones = {"common": GREY, "rare": BLUE, "epic": PURPLE, "legendary": ORANGE, "gold": GOLD, "green": GREEN}
    bar_tones = {"gold": GOLD, "green": GREEN, "blue": BLUE, "red": RED}
    return {
        "panel": panel(),
        "panel_inset": sprite(well(80, 80, lambda shape: fill(move(shape, 0, 3), NAVY.light)), 80, 80, 28),
        "panel_light": tile(),
        "plate": plate("#0c1030b4", "#8ca8ff40"),
        "plate_gold": plate(vertical("#b8740ce0", "#7a3e08e0"), GOLD.light),
        "rounded": sprite(fill(box(0, 0, 80, 80, 21), WHITE), 80, 80, 24),
        "shade": sprite(fill(box(1, 1, 78, 78, 28), "#0a0e28a0"), 80, 80, 32),
        "ribbon": ribbon(BLUE),
        "ribbon_red": ribbon(RED),
        "ribbon_gold": ribbon(GOLD),
        **{f"button_{name}": button(tone) for name, tone in {**button_tones, "purple": PURPLE}.items()},
        **{f"round_{name}": sprite(round_button(tone), 120, 120) for name, tone in button_tones.items()},
        "button_close": close_button(),
        "tab": tab(NAVY, 0.05),
        "tab_selected": tab(GOLD, 0.22),
        "input": sprite(well(120, 100, lambda shape: stroke(shape, "#8cb8ff", 7)), 120, 100, 32),
        **{f"card_{name}": card(tone) for name, tone in card_tones.items()},
        "card_frame": card_frame(),
        "picture_frame": picture_frame(),
        "bar_track": bar_track(),
        **{f"bar_{name}": bar(tone) for name, tone in bar_tones.items()},
        "bar_long": bar(GOLD, 800),
        "white": Sprite(Image.new("RGBA", (104, 104), WHITE), bleed=32),
        "glow": glow(),
        "rays": rays(),
        "disc": sprite(fill(circle(80, 80, 79), WHITE), 160, 160),
        "fade": sprite(fill(box(0, 0, 40, 160), vertical("#000000", (0.5, "#00000060"), "#00000000")), 40, 160),
        "spinner": spinner(),
        "badge": badge(),
        "level_badge": level_badge(),
        "marker": marker(),
        "stick_base": stick_base(),
        "stick_thumb": stick_thumb(),
        "attack_button": attack_button(),
        "attack_ring": attack_ring(),
        "skill_button": skill_button(),
        "skill_cooldown": sprite(fill(circle(80, 80, 76), "#080a20c0"), 160, 160),
    }
