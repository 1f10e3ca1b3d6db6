"""The scenery templates: what ties a baked model to its colliders, torches, lights and markers."""

import json

import numpy as np

import menu
from arena import COLLIDER_HEIGHT

FLOOR_SIZE = 46


def _numbers(*values):
    return [int(value) if value == int(value) else value for value in np.round(values, 3).tolist()]


def _baked(name, mesh):
    return {
        "name": name,
        "components": [
            {"type": "MeshFilter", "mesh": mesh},
            {"type": "MeshRenderer", "materials": ["Materials/VertexColor"]},
        ],
    }


def _marker(name, x, z, yaw=0):
    marker = {"name": str(name), "position": _numbers(x, 0, z)}
    return {**marker, "rotation": _numbers(0, yaw, 0)} if yaw else marker


def _markers(name, places):
    return {"name": name, "children": [_marker(index, *place) for index, place in enumerate(places)]}


def _collider(index, obstacle):
    if obstacle.depth is None:
        shape = {
            "type": "CapsuleCollider",
            "radius": round(obstacle.width / 2, 3),
            "height": COLLIDER_HEIGHT,
            "center": [0, 1, 0],
        }
    else:
        shape = {
            "type": "BoxCollider",
            "size": _numbers(obstacle.width, COLLIDER_HEIGHT, obstacle.depth),
            "center": [0, 1, 0],
        }
    return {**_marker(index, obstacle.x, obstacle.z, obstacle.yaw), "components": [shape]}


def _torches(positions, scale=1):
    return {
        "name": "Torches",
        "children": [
            {"name": str(index), "from": "Effects/Torch", "position": _numbers(*position), "scale": scale}
            for index, position in enumerate(positions)
        ],
    }


def arena_template(name, arena, chunk_names):
    floor = {"type": "BoxCollider", "size": [FLOOR_SIZE, 1, FLOOR_SIZE], "center": [0, -0.5, 0]}
    return {
        "children": [
            {"name": "Lights", "from": f"Scenery/Lights/{name}"},
            {"name": "Chunks", "children": [_baked(chunk, f"Models/Scenery/{name}#{chunk}") for chunk in chunk_names]},
            {"name": "Floor", "layer": "Ground", "components": [floor]},
            {
                "name": "Obstacles",
                "layer": "Obstacle",
                "children": [_collider(index, obstacle) for index, obstacle in enumerate(arena.obstacles)],
            },
            _torches(arena.torches),
            _marker("PlayerStart", *arena.player_start, 180),
            _markers("SpawnPoints", arena.spawn_points),
            _markers("PickUpSpots", arena.pick_up_spots),
            _markers("Chests", arena.chests),
        ]
    }


def menu_template(sector_names):
    return {
        "children": [
            {"name": "Lights", "from": "Scenery/Lights/Menu"},
            {
                "name": "Backdrop",
                "children": [_baked(sector, f"Models/Scenery/MenuStage#{sector}") for sector in sector_names],
            },
            _torches(menu.torches(), scale=0.65),
            {"name": "Petals", "from": "Effects/Petals", "position": _numbers(*menu.PETAL_SOURCE)},
        ]
    }


def to_text(template):
    """JSON with one line for each object that has no children."""

    def lines(node, indent):
        if "children" not in node:
            return indent + json.dumps(node)
        head = json.dumps({**node, "children": []})[:-2]
        children = ",\n".join(lines(child, indent + "  ") for child in node["children"])
        return f"{indent}{head}\n{children}\n{indent}]}}"

    return lines({"//": "Written by art/models/export.py.", **template}, "") + "\n"
