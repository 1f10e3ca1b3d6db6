"""The studio's mark, which opens every run: a gold ring with a quill for its tail over the studio's name."""

from PIL import Image, ImageFont

from controls import Sprite
from sticker import outlined, sparkle
from svg import circle, edge, fill, line, move, path, radial, render, ring, stroke, vertical, within, without
from tones import BLUE, GOLD, INK, NAVY, WHITE

NAME = "QUORVANE"
TRADE = "GAMES"
FONT_FILE = "LeagueSpartan-Black.otf"
WIDTH, HEIGHT = 720, 420
CENTRE = (WIDTH / 2, 118)  # of the ring
RADIUS = 98
BAND = 26  # the width of the ring
DEPTH = 10  # of the letters, in pixels


def _lettering(text, x, baseline, size, spacing=0, stretch=1.0):
    """The text centred on x. Its width is measured here, since the renderer's centring counts the last spacing."""
    width = ImageFont.truetype(FONT_FILE, size).getlength(text) + spacing * (len(text) - 1)
    return (f'<text transform="translate({x - width / 2:.1f} {baseline}) scale(1 {stretch})" '
            f'font-family="League Spartan" font-weight="900" font-size="{size}" letter-spacing="{spacing}">'
            f"{text}</text>")


def _quill(x, y, turn):
    """A feather whose tip lies at (x, y) and whose bare quill points `turn` degrees clockwise from the right."""
    vane = without(path("M52 -40L62 -22L74 -40ZM96 -36L102 -16L114 -30ZM70 40L80 20L90 36Z"),
                   path("M0 0Q24 -40 84 -36Q128 -30 150 -6V6Q124 26 78 30Q26 30 0 0Z"))
    stem = "M8 0H176"
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale(1.2)">'
            + stroke(vane, INK, 8) + fill(vane, vertical((0.1, GOLD.shine), (0.5, GOLD.light), GOLD.base))
            + edge(vane, GOLD.dark, 0, -5, 0.8) + edge(vane, WHITE, 0, 3, 0.7)
            + line(stem, INK, 11) + line(stem, GOLD.base, 5) + line("M8 -1H164", GOLD.shine, 2) + "</g>")


def _emblem():
    x, y = CENTRE
    band = ring(x, y, RADIUS, RADIUS - BAND)
    face = circle(x, y, RADIUS - BAND)
    depths = radial((0, BLUE.base), (0.7, NAVY.base), NAVY.dark, centre=(0.45, 0.35), radius=0.65)
    return (fill(face, depths) + within(face, fill(circle(x - 22, y - 30, 44), BLUE.light, 0.18))
            + stroke(band, INK, 8) + fill(band, vertical((0.1, GOLD.light), (0.9, GOLD.base)))
            + edge(band, GOLD.shine, 0, 3.5) + edge(band, GOLD.dark, 0, -5, 0.8)
            + sparkle(x - 6, y - 4, 34) + sparkle(x + 30, y - 36, 13) + sparkle(x - 36, y + 30, 9)
            + _quill(x + 14, y + 14, 40))


def _name(baseline):
    """Gold capitals with depth, like the title's."""
    letters = _lettering(NAME, WIDTH / 2, baseline, 108, spacing=2, stretch=1.12)
    gold = vertical((0.2, "#fffbd0"), (0.45, GOLD.light), (0.8, "#ff9410"))
    sides = "".join(move(fill(letters, "#a4440c"), 0, drop) for drop in range(1, DEPTH + 1))
    return (stroke(letters, INK, 24) + move(stroke(letters, INK, 24), 0, DEPTH) + sides
            + stroke(letters, "#e07c10", 6) + fill(letters, gold)
            + edge(letters, WHITE, 1.2, 3, 0.9) + edge(letters, GOLD.dark, -1.2, -3, 0.5))


def _trade(baseline):
    """A smaller white word between two gold rules."""
    letters = _lettering(TRADE, WIDTH / 2, baseline, 46, spacing=16)
    rules = "".join(line(f"M{WIDTH / 2 + side * 118} {baseline - 17}H{WIDTH / 2 + side * 236}", paint, width)
                    for side in (-1, 1) for paint, width in ((INK, 14), (GOLD.light, 6)))
    return rules + stroke(letters, INK, 12) + fill(letters, WHITE)


def studio():
    drawing = _emblem() + _name(320) + _trade(398)
    figure = render(drawing, (2 * WIDTH, 2 * HEIGHT), (0, 0, WIDTH, HEIGHT))
    return {"studio": Sprite(outlined(figure, 8, 8).resize((WIDTH, HEIGHT), Image.BOX))}

