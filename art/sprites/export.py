#!/usr/bin/python3
"""Exports the atlases of the interface to assets/Sprites. With arguments, exports only the atlases that they name."""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "models"))

from controls import PIXELS_PER_UNIT, controls
from icons import icons, inline_icons
from kit.atlas import pack
from kit.files import write_atlas
from logo import logo
from scenes import backdrop, pictures
from studio import studio

# Each atlas: what draws its sprites, and its width in pixels.
ATLASES = {
    "UI": (lambda: {**controls(), **icons()}, 2048),
    "Inline": (inline_icons, 512),
    "Title": (lambda: {**logo(), **studio()}, 1044),
    "Backdrop": (backdrop, 1924),
    "Pictures": (pictures, 1128),
}


def export(name, sprites, width):
    image, description = pack({key: sprite.image for key, sprite in sprites.items()}, width, PIXELS_PER_UNIT)
    for key, sprite in sprites.items():
        extras = {"border": sprite.border, "pivot": sprite.pivot, "pixelsPerUnit": sprite.pixels_per_unit}
        entry = description["sprites"][key]
        entry["rect"] = [value + change * sprite.bleed for value, change in zip(entry["rect"], (1, 1, -2, -2))]
        entry.update({field: value for field, value in extras.items() if value})
    write_atlas(name, image, description)


if __name__ == "__main__":
    unknown = [name for name in sys.argv[1:] if name not in ATLASES]
    if unknown:
        sys.exit(f"unknown atlas {unknown[0]}; the atlases are {', '.join(ATLASES)}")
    for name in sys.argv[1:] or ATLASES:
        draw, width = ATLASES[name]
        export(name, draw(), width)
