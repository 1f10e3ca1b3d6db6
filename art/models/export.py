#!/usr/bin/python3
"""Exports the models, and the pictures and templates made from them, to assets/.

With arguments, exports only the groups that they name.
"""

import sys

import menu
import props
import templates
from clips import CLIPS, sample_clip
from coliseum import coliseum
from dungeon import dungeon
from heroes import HEROES, build_hero
from kit.atlas import pack
from kit.files import write, write_atlas
from kit.glb import Glb
from particle_sprites import LARGE, PLATE_BORDER, particle_sprites
from portraits import hero_portrait, weapon_icon
from skeleton import SKELETON
from weapons import WEAPONS, build_weapon

ATLAS_WIDTH = 1056


def write_model(path, meshes, lit=True, skeleton=None):
    model = Glb().add_skeleton(skeleton) if skeleton else Glb()
    for name, mesh in meshes.items():
        model.add_mesh(name, mesh, lit)
    write(f"Models/{path}.glb", model.to_bytes())


def export_fighters():
    pictures = {}
    for name in HEROES:
        body = build_hero(name)
        write_model(f"Heroes/{name}", {name: body}, skeleton=SKELETON)
        pictures[name] = hero_portrait(body)
    for name in WEAPONS:
        weapon = build_weapon(name)
        write_model(f"Weapons/{name}", {name: weapon})
        pictures[name] = weapon_icon(weapon)
    write_atlas("Portraits", *pack(pictures, ATLAS_WIDTH, pixels_per_unit=40))


def export_clips():
    model = Glb().add_skeleton(SKELETON)
    for name in CLIPS:
        model.add_clip(name, *sample_clip(name))
    write("Models/Heroes/Clips.glb", model.to_bytes())


def export_props():
    write_model("Props/Chest", {"Body": props.chest(), "Lid": props.chest_lid()})
    write_model("Props/Crown", {"Crown": props.crown()})
    write_model("Props/PickUpSpot", {"PickUpSpot": props.pick_up_spot()})
    write_model("Props/PickUps", {name: build().scale(props.PICK_UP_SCALE) for name, build in props.PICK_UPS.items()})


def export_arena(name, arena):
    arena.check()
    chunks = {f"Chunk{index}": chunk for index, chunk in enumerate(arena.bake())}
    write_model(f"Scenery/{name}", chunks, lit=False)
    write(f"Scenery/{name}.json", templates.to_text(templates.arena_template(name, arena, chunks)).encode())


def export_menu():
    sectors = {f"Sector{index}": sector for index, sector in enumerate(menu.backdrop())}
    write_model("Scenery/MenuStage", {**sectors, "Pedestal": menu.pedestal()}, lit=False)
    write("Scenery/MenuStage.json", templates.to_text(templates.menu_template(sectors)).encode())


def export_particles():
    image, description = pack(particle_sprites(), ATLAS_WIDTH, LARGE, background=(255, 255, 255, 0))
    description["sprites"]["plate"]["border"] = [PLATE_BORDER] * 4
    write_atlas("Particles", image, description)


GROUPS = {
    "fighters": export_fighters,
    "clips": export_clips,
    "props": export_props,
    "dungeon": lambda: export_arena("Dungeon", dungeon()),
    "coliseum": lambda: export_arena("Coliseum", coliseum()),
    "menu": export_menu,
    "particles": export_particles,
}

if __name__ == "__main__":
    unknown = [group for group in sys.argv[1:] if group not in GROUPS]
    if unknown:
        sys.exit(f"unknown group {unknown[0]}; the groups are {', '.join(GROUPS)}")
    for group in sys.argv[1:] or GROUPS:
        GROUPS[group]()
