"""Pictures staged with the game's own models: the splash, the arenas and the modes."""

from functools import cache
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageEnhance, ImageFilter

import menu
from clips import CLIPS
from coliseum import coliseum
from controls import Sprite
from dungeon import dungeon
from heroes import build_hero
from kit.lighting import studio_light
from kit.maths import heading
from kit.mesh import join
from kit.raster import rasterize
from posing import solve
from skeleton import posed
from sticker import outlined
from svg import box, fill, radial, render, vertical
from tones import WHITE
from weapons import build_weapon

SUPERSAMPLING = 2
NEAR_CLIP = 0.3
PICTURE_SIZE = (560, 400)
BACKDROP_SIZE = (1920, 810)
BACKDROP_HEIGHT = 27  # units
WEAPON_OF = {
    "DarkElf": "DarkElf_01",
    "AncientWarrior": "AncientWarrior_01",
    "Baird": "Ornate_Sword_01",
    "Witch": "Wep_Sword_17",
    "Mystic": "Wep_Crystal_Axe_01",
    "SpiritDemon": "BarbarianGiant_01",
}


class Actor(NamedTuple):
    """Stands `right` of and `beyond` the camera's target. At a `turn` of 0 it faces the camera."""

    hero: str
    clip: str
    time: float
    right: float
    beyond: float
    turn: float


class Camera(NamedTuple):
    target: tuple
    distance: float
    pitch: float
    yaw: float = 0
    field_of_view: float = 30

    def view(self, mesh):
        forward = heading(self.yaw, -self.pitch)
        right = heading(self.yaw + 90)
        eye = np.array(self.target) - forward * self.distance
        return mesh.move(*-eye).transform(np.array([right, np.cross(forward, right), forward]))

    def shoot(self, viewed, size):
        viewed = viewed.keep((viewed.positions[..., 2] > NEAR_CLIP).all(axis=1))
        x, y, depth = np.moveaxis(viewed.positions, -1, 0)
        focus = size[1] / 2 / np.tan(np.radians(self.field_of_view / 2))
        points = np.stack([size[0] / 2 + focus * x / depth, size[1] / 2 - focus * y / depth, -100 / depth], axis=-1)
        return Image.fromarray((rasterize(points, viewed.colors, *size) * 255).round().astype(np.uint8))


@cache
def _arena(build):
    return join(build().bake())


def _figure(actor, camera):
    _, pose_at = CLIPS[actor.clip]()
    body = posed(build_hero(actor.hero), build_weapon(WEAPON_OF[actor.hero]), *solve(pose_at(actor.time)))
    return (body.turn(y=180 - actor.turn).move(actor.right, 0, actor.beyond).turn(y=camera.yaw)
            .move(camera.target[0], 0, camera.target[2]))


def stage(scenery, sky, camera, actors, size, blur=0.0):
    """Outlined heroes with their shadows, before the scenery."""
    large = (size[0] * SUPERSAMPLING, size[1] * SUPERSAMPLING)
    picture = Image.new("RGBA", large, sky)
    picture.alpha_composite(camera.shoot(camera.view(scenery), large))
    picture = picture.filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLING))

    figures = [_figure(actor, camera) for actor in sorted(actors, key=lambda actor: -actor.beyond)]
    flatten = np.array([[1, 0.25, 0], [0, 0.001, 0], [0, 0, 1]])
    shadows = camera.shoot(camera.view(join(figures).transform(flatten)), large).getchannel("A")
    picture.paste("#181030", mask=shadows.filter(ImageFilter.GaussianBlur(8)).point(lambda alpha: alpha * 0.5))
    for figure in figures:
        picture.alpha_composite(outlined(camera.shoot(studio_light(camera.view(figure)), large), large[1] / 300, 0))
    return ImageEnhance.Color(picture.convert("RGB")).enhance(1.12).resize(size, Image.BOX).convert("RGBA")


def _card(picture):
    """Darkened towards its edges, with round corners."""
    whole = box(0, 0, *picture.size, 22)
    picture.alpha_composite(render(fill(whole, radial((0.6, "#10142e00"), "#10142e80", radius=0.75)), picture.size))
    picture.putalpha(render(fill(whole, WHITE), picture.size).getchannel("A"))
    return Sprite(picture)


def pictures():
    stone, sand = (_arena(dungeon), "#343850"), (_arena(coliseum), "#c99568")
    shots = {
        "arena_dungeon": (stone, Camera((0, 1.4, 13.5), 10, 15, 0, 36), [
            Actor("DarkElf", "Attack", 0.36, -1.4, -2.6, 60),
            Actor("SpiritDemon", "PowerAttack", 0.3, 1.3, -2.2, -35)]),
        "arena_coliseum": (sand, Camera((-4.5, 1.55, 16), 9, 10, -14, 40), [
            Actor("AncientWarrior", "PowerAttack", 0.3, -1.4, -2.4, 45),
            Actor("Mystic", "Attack", 0.36, 1.4, -2.6, -20)]),
        "mode_brawl": (sand, Camera((0, 1.1, 0), 8.6, 24), [
            Actor("DarkElf", "Run", 0.1, -1.7, -0.9, 50), Actor("AncientWarrior", "PowerAttack", 0.3, 0, 0.2, 10),
            Actor("Witch", "Attack", 0.36, 1.8, -0.8, -30), Actor("Baird", "Run", 0.35, -2.3, 2.2, 45),
            Actor("Mystic", "Run", 0.1, 2.4, 2.4, -45)]),
        "mode_royale": (stone, Camera((0, 1.0, 0), 7.6, 24), [
            Actor("SpiritDemon", "Taunt", 0.9, 0, -0.4, 0), Actor("Baird", "Death", 1.1, -1.6, 0.3, 50),
            Actor("AncientWarrior", "Death", 1.1, 1.6, 0.4, -50)]),
    }
    return {name: _card(stage(*arena, camera, actors, PICTURE_SIZE)) for name, (arena, camera, actors) in shots.items()}


def backdrop():
    """The heroes leave the upper middle to the logo, and the foot to a caption."""
    cast = [
        Actor("SpiritDemon", "Taunt", 0.9, -3.0, -0.7, 20), Actor("Witch", "Idle", 0.4, -1.75, 0.3, 15),
        Actor("DarkElf", "Idle", 0, -0.5, -0.3, 5), Actor("AncientWarrior", "Idle", 1, 0.85, 0.3, 15),
        Actor("Baird", "Idle", 0.6, 2.05, 0, -5), Actor("Mystic", "Taunt", 0.9, 3.15, -0.7, -25),
    ]
    camera = Camera((5.6, 2.2, -3.5), 10, 4, 200, 34)
    picture = stage(join(menu.backdrop()), "#5a4a9c", camera, cast, BACKDROP_SIZE, blur=1.5)
    dusk = vertical("#10142e70", (0.3, "#10142e00"), (0.76, "#10142e00"), (0.9, "#10142eb0"), "#10142ee8")
    picture.alpha_composite(render(fill(box(0, 0, *picture.size), dusk), picture.size))
    return {"splash": Sprite(picture, pixels_per_unit=BACKDROP_SIZE[1] / BACKDROP_HEIGHT)}
