"""The title: gold capitals on an arch, before a shield and crossed swords."""

from PIL import Image, ImageFont

import arms
from controls import Sprite
from sticker import outlined, sparkle
from svg import edge, fill, line, move, path, place, render, stroke, vertical, within
from tones import BLUE, GOLD, INK, WHITE
from treasure import gem

TITLE = "RAVELMARK"
FONT_FILE = "LeagueSpartan-Black.otf"
WIDTH, HEIGHT = 1040, 440
DEPTH = 16  # of the letters, in pixels


def _letters():
    """The title as one shape. The first and last letters are larger, and hang below the line."""
    sizes = [182] + [142] * (len(TITLE) - 2) + [182]
    widths = [ImageFont.truetype(FONT_FILE, size).getlength(letter) for letter, size in zip(TITLE, sizes)]
    kerning = {"AV": -17}
    gaps = [kerning.get(TITLE[i:i + 2], 0) for i in range(len(TITLE))]
    left = (WIDTH - sum(widths) - sum(gaps)) / 2 + 10  # the last letter has the wider margin
    shape = ""
    for letter, size, width, gap in zip(TITLE, sizes, widths, gaps):
        across = (left + width / 2) / WIDTH * 2 - 1
        baseline = 272 + 26 * across**2 + (size - sizes[1]) * 0.55
        shape += (f'<text transform="translate({left + width / 2:.1f} {baseline:.1f}) rotate({5.5 * across:.1f}) '
                  f'scale(1 1.3)" text-anchor="middle" font-family="League Spartan" font-weight="900" '
                  f'font-size="{size}">{letter}</text>')
        left += width + gap
    return shape


def logo():
    letters = _letters()
    middle = WIDTH / 2
    swords = "".join(place(arms.sword(), middle + 4 * side, 212, 5.4, 54 * side, side > 0) for side in (-1, 1))
    crest = place(arms.shield(BLUE, place(gem(), 50, 72, 0.19)), middle, 276, 3.05)
    crown = place(arms.crown(), middle, 88, 1.7)
    backing = (line(f"M130 244Q{middle} 194 {WIDTH - 150} 244", INK, 142)
               + "".join(move(stroke(letters, INK, 30), 0, drop) for drop in range(0, DEPTH + 5, 4)))
    side = fill(letters, "#a4440c") + stroke(letters, "#a4440c", 7)
    sides = "".join(move(side, 0, drop) for drop in range(DEPTH + 1))
    gold = vertical((0.2, "#fffbd0"), (0.42, GOLD.light), (0.72, "#ff9410"))
    face = (stroke(letters, "#e07c10", 7) + fill(letters, gold)
            + within(letters, fill(path(f"M0 262Q{WIDTH / 2} 160 {WIDTH} 262V0H0Z"), WHITE, 0.22))
            + edge(letters, WHITE, 1.5, 4, 0.9) + edge(letters, GOLD.dark, -1.5, -4, 0.55))
    drawing = swords + crest + crown + backing + sides + face + sparkle(76, 164, 28) + sparkle(678, 158, 20)
    figure = render(drawing, (2 * WIDTH, 2 * HEIGHT), (0, 0, WIDTH, HEIGHT))
    return {"logo": Sprite(outlined(figure, 8, 8).resize((WIDTH, HEIGHT), Image.BOX))}
