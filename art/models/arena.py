"""An arena under construction. Placing a solid piece also makes its collider, so the two agree."""

from dataclasses import dataclass

import numpy as np

from furnishings import BRAZIER_FLAME_HEIGHT, brazier
from kit.lighting import Lamp, Occluder, bake_lighting
from kit.maths import X, Z, heading, length, rotation, vector
from kit.mesh import join

COLLIDER_HEIGHT = 4  # far taller than a fighter, whatever the piece looks like
CHUNK_EDGES = (-21, -10.5, 0, 10.5, 21)
RESPAWN_DISTANCE = 15  # a bot comes back farther than this from the player
TRIANGLE_BUDGET = 58_000
VIEW_DIRECTION = heading(0, -50)  # the match camera is orthographic and never turns


@dataclass
class Obstacle:
    """An upright box, or an upright capsule of diameter `width` when it has no `depth`."""

    x: float
    z: float
    width: float
    depth: float = None
    yaw: float = 0

    def distance_to(self, x, z):
        offset = rotation(y=self.yaw).T @ vector(x - self.x, 0, z - self.z)
        if self.depth is None:
            return length(offset) - self.width / 2
        return length(np.maximum(abs(offset[[X, Z]]) - (self.width / 2, self.depth / 2), 0))


class Arena:
    def __init__(self, lighting, is_inside, seed):
        self.lighting = lighting
        self.is_inside = is_inside  # (x, z) -> whether a fighter can stand there, cover aside
        self.dice = np.random.RandomState(seed)
        self.obstacles = []
        self.torches = []
        self.player_start = (0, 0)
        self.spawn_points = []
        self.pick_up_spots = []
        self.chests = []  # x, z, yaw
        self._scenery = []
        self._shadowless = []

    def decorate(self, piece, x=0, z=0, yaw=0, y=0):
        self._scenery.append(piece.turn(y=yaw).move(x, y, z))

    def add_shadowless(self, piece):
        """For things so small that their shadows would only smudge the vertices about them."""
        self._shadowless.append(piece)

    def place_box(self, piece, x, z, yaw=0):
        low, high = piece.bounds
        centre = rotation(y=yaw) @ ((low + high) / 2) + (x, 0, z)
        self.obstacles.append(Obstacle(centre[X], centre[Z], *(high - low)[[X, Z]], yaw))
        self.decorate(piece, x, z, yaw)

    def place_round(self, piece, x, z, yaw=0):
        low, high = piece.keep(piece.centres[:, 1] < 1).bounds
        self.obstacles.append(Obstacle(x, z, (high - low)[[X, Z]].mean()))
        self.decorate(piece, x, z, yaw)

    def light(self, position, color, reach, casts_shadows=False):
        self.lighting.lamps.append(Lamp(vector(*position), vector(*color), reach, casts_shadows))

    def torch(self, position, color, reach):
        """A burning flame; its light comes from a little above, to reach across the floor."""
        self.torches.append(position)
        self.light(vector(*position) + (0, 0.9, 0), color, reach, casts_shadows=True)

    def place_brazier(self, stone, x, z, color, reach):
        self.place_round(brazier(stone), x, z)
        self.torch((x, BRAZIER_FLAME_HEIGHT, z), color, reach)

    def clearance(self, x, z):
        return min(obstacle.distance_to(x, z) for obstacle in self.obstacles)

    def scatter(self, count, make_piece, is_suitable):
        """Strews up to `count` small things where `is_suitable(x, z)`, clear of cover, spots and chests."""
        taken = [*self.pick_up_spots, *(chest[:2] for chest in self.chests)]
        for x, z in self.dice.uniform(-22, 22, (1500, 2)):
            if count == 0:
                return
            is_free = length(np.array(taken) - (x, z)).min() > 1.7 and self.clearance(x, z) > 0.25
            if is_free and self.is_inside(x, z) and is_suitable(x, z):
                self.add_shadowless(make_piece().move(x, -0.03, z))
                taken.append((x, z))
                count -= 1

    def check(self):
        """Refuses a layout that would trap a fighter or keep a dead bot from returning."""
        for x, z, *_ in [self.player_start, *self.spawn_points, *self.pick_up_spots, *self.chests]:
            if not self.is_inside(x, z) or self.clearance(x, z) < 1.2:
                raise ValueError(f"the marker at ({x}, {z}) is too close to an obstacle")
        for x, z in np.ndindex(45, 45):
            if length(np.array(self.spawn_points) - (x - 22, z - 22)).max() <= RESPAWN_DISTANCE:
                raise ValueError(f"no spawn point is far enough from ({x - 22}, {z - 22})")

    def bake(self):
        """The lit scenery, without the faces that the camera never sees, cut into chunks."""
        scenery = join(self._scenery)
        seen = scenery + join(self._shadowless)
        seen = seen.keep(seen.area_vectors @ VIEW_DIRECTION < -1e-6)

        def importance(points):
            return np.where(self.is_inside(points[..., X], points[..., Z]), 1, 0.08)

        lit = bake_lighting(seen, Occluder(scenery, 0.1), self.lighting, TRIANGLE_BUDGET, importance)
        # Nearest first, so that the depth test rejects what is hidden before it is shaded.
        lit = lit.keep(np.argsort(lit.centres @ VIEW_DIRECTION, kind="stable"))
        column, row = (np.digitize(lit.centres[:, axis], CHUNK_EDGES) for axis in (X, Z))
        side = len(CHUNK_EDGES) + 1
        return [lit.keep(row * side + column == chunk) for chunk in np.unique(row * side + column)]
