"""The colours of the interface. A tone is one material, from its highlight to its deepest shade."""

from typing import NamedTuple


class Tone(NamedTuple):
    shine: str
    light: str
    base: str
    dark: str


INK = "#10142e"
WHITE = "#ffffff"

GOLD = Tone("#fff8b8", "#ffdc3c", "#ffa412", "#c4640a")
GREEN = Tone("#d6ffa0", "#86e83e", "#36b324", "#1c7524")
RED = Tone("#ffb4a0", "#ff6450", "#e02a34", "#931630")
BLUE = Tone("#b4ecff", "#4cbcff", "#2278ec", "#1848a8")
GREY = Tone("#e8eefa", "#aeb9d2", "#7c88a8", "#4c5676")
PURPLE = Tone("#ecc4ff", "#bc70ff", "#8438e4", "#511ea0")
ORANGE = Tone("#ffe6a0", "#ffb030", "#f56c14", "#a83c0c")
PINK = Tone("#ffe0f8", "#ff8ae0", "#ec3cb4", "#a01c88")
TEAL = Tone("#c8fff4", "#4ce8d4", "#14a8b4", "#0c6480")
NAVY = Tone("#6c90ec", "#3c5cc0", "#2a4298", "#1a2864")
STEEL = Tone("#ffffff", "#eef5ff", "#aec0e4", "#7484b4")
IRON = Tone("#8c98bc", "#5c6688", "#3e4666", "#282e4a")
STONE = Tone("#ffffff", "#dce0f4", "#a4acd0", "#6c74a0")
WOOD = Tone("#eeb070", "#c47c3c", "#94522a", "#5e301c")
CLOTH = Tone("#fce8bc", "#e8c080", "#c48c50", "#8a5830")
BONE = Tone("#ffffff", "#fffaec", "#e4d8c4", "#a898a0")
SNOW = Tone("#ffffff", "#ffffff", "#e4ecff", "#b0bee4")
