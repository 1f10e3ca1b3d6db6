"""The title: gold capitals on an arch, before a shield and crossed swords."""

import arms
from controls import Sprite
from PIL import Image, ImageFont
from sticker import outlined, solid, sparkle
from svg import blurred, box, edge, fill, mirrored, move, path, place, polygon, render, stroke, vertical, within
from tones import BLUE, GOLD, INK, NAVY, RED, WHITE
from treasure import gem

TITLE = "RAVELMARK"
FONT_FILE = "LeagueSpartan-Black.otf"
WIDTH, HEIGHT = 1040, 440
DEPTH = 16  # of the letters, in pixels


def _letters():
    """The title as one shape. The first and last letters are larger, and hang below the line."""
    sizes = [182] + [142] * (len(TITLE) - 2) + [182]
    widths = [ImageFont.truetype(FONT_FILE, size).getlength(letter) for letter, size in zip(TITLE, sizes)]
    kerning = {"RA": 1, "AV": -17, "VE": -1}
    gaps = [kerning.get(TITLE[i:i + 2], 0) for i in range(len(TITLE))]
    left = (WIDTH - sum(widths) - sum(gaps)) / 2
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
    blade = place(arms.sword(), WIDTH / 2 - 12, 212, 4.5, -46) + place(arms.sword(), WIDTH / 2 + 12, 212, 4.5, 46, True)
    crest = place(arms.shield(BLUE, place(arms.crown(), 50, 25, 0.01)), WIDTH / 2, 240, 3.9)
    crown = place(arms.crown(), WIDTH / 2, 76, 1.5)
    jewel = place(gem(), WIDTH / 2, 348, 0.62)
    backing = "".join(move(stroke(letters, INK, 34), 0, drop) for drop in range(0, DEPTH + 5, 4))
    sides = "".join(move(fill(letters, "#a4440c") + stroke(letters, "#a4440c", 7), 0, drop) for drop in range(DEPTH + 1))
    face = (stroke(letters, "#e07c10", 7) + fill(letters, vertical((0.2, "#fffbd0"), (0.42, GOLD.light), (0.72, "#ff9410")))
            + within(letters, fill(path(f"M0 262Q{WIDTH / 2} 160 {WIDTH} 262V0H0Z"), WHITE, 0.22))
            + edge(letters, WHITE, 1.5, 4, 0.9) + edge(letters, GOLD.dark, -1.5, -4, 0.55))
    drawing = (blade + crest + crown + jewel + backing + sides + face + sparkle(118, 176, 26) + sparkle(742, 166, 20))
    figure = render(drawing, (2 * WIDTH, 2 * HEIGHT), (0, 0, WIDTH, HEIGHT))
    return {"logo": Sprite(outlined(figure, 8, 8).resize((WIDTH, HEIGHT), Image.BOX))}
