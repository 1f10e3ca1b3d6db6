"""Writes exports to assets/, leaving alone the files that have not changed."""

import io
import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def write(path, content):
    file = ASSETS / path
    if not file.exists() or file.read_bytes() != content:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(content)
        print("wrote", path)


def write_atlas(name, image, description):
    png = io.BytesIO()
    image.save(png, "PNG", optimize=True)
    write(f"Sprites/{name}.png", png.getvalue())
    sprites = ",\n".join(f'  "{sprite}": {json.dumps(entry)}' for sprite, entry in description["sprites"].items())
    head = json.dumps({**description, "sprites": {}})[:-2]
    write(f"Sprites/{name}.json", f"{head}\n{sprites}\n}}}}\n".encode())
