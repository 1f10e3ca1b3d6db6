"""Packs named pictures into a sprite atlas."""

from PIL import Image

GUTTER = 4  # clear pixels between pictures, which keep the smaller mipmaps clean


def pack(pictures, width, pixels_per_unit, background=(0, 0, 0, 0)):
    """The atlas image and its description. Pictures fill rows, tallest first."""
    places = {}
    x = y = row_height = 0
    for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x + picture.width + GUTTER > width:
            x, y, row_height = 0, y + row_height, 0
        places[name] = (x + GUTTER // 2, y + GUTTER // 2)
        x += picture.width + GUTTER
        row_height = max(row_height, picture.height + GUTTER)
    atlas = Image.new("RGBA", (width, y + row_height), background)
    sprites = {}
    for name, picture in pictures.items():
        atlas.paste(picture, places[name])
        sprites[name] = {"rect": [*places[name], *picture.size]}
    return atlas, {"pixelsPerUnit": pixels_per_unit, "sprites": sprites}
