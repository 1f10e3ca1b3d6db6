"""Which icon goes by which name, and how large it is."""

import arms
import skills
import symbols
import treasure
from controls import Sprite
from sticker import sticker
from tones import GREEN, SNOW

INLINE_PIXELS = 80


def _sprites(drawings, units, pixels, outline):
    return {name: Sprite(sticker(drawing, pixels, outline), pixels_per_unit=pixels / units)
            for name, drawing in drawings.items()}


def icons():
    small = {
        "coin": treasure.coin(),
        "gem": treasure.gem(),
        "heart": symbols.heart(),
        "speed": arms.boot(),
        "damage": arms.damage(),
        "lock": symbols.lock(),
        "check": symbols.check(),
        "close": symbols.close(),
        "back": symbols.arrow(SNOW, -90),
        "menu": symbols.menu(),
        "plus": symbols.plus(),
        "pencil": symbols.pencil(),
        "video": symbols.video(),
        "trophy": arms.trophy(),
        "crown": arms.crown(),
        "skull": arms.skull(),
        "swords": arms.swords(),
        "arrow_up": symbols.arrow(GREEN, 0),
        "arrow_right": symbols.arrow(SNOW, 90),
        "star": symbols.gold_star(),
        "clock": symbols.clock(),
        "no_signal": symbols.no_signal(),
        "menu_arena": arms.arena(),
        "menu_shop": symbols.shop() + treasure.standing_coin(50, 72, 0.4),
        "menu_hero": arms.helmet(),
        "menu_weapons": arms.weapons(),
        "reward_coins": treasure.coin_piles()[1],
        "reward_chest": treasure.chest_closed(),
        "reward_weapon": arms.damage(),
        "reward_character": arms.helmet(),
        "reward_mode": arms.battle_mode(),
    }
    attack = {"axe_1": arms.axe_swinging(), "axe_2": arms.axe_ready()}
    large = {
        **{f"coins_{number}": pile for number, pile in enumerate(treasure.coin_piles(), 1)},
        "chest_closed": treasure.chest_closed(),
        "chest_open": treasure.chest_open(),
        "battle_mode": arms.battle_mode(),
        "victory": arms.victory(),
        "defeat": arms.defeat(),
        "revive": symbols.revive(),
    }
    return {**_sprites(small, 3.2, 128, 1.9), **_sprites(skills.medallions(), 3.2, 160, 2.4),
            **_sprites(attack, 4, 160, 1.6), **_sprites(large, 6, 284, 1.1)}


def inline_icons():
    """The pictures that stand in lines of text. Text/TextData lists them under the same names."""
    drawings = {
        "coins": treasure.coin(),
        "gems": treasure.gem(),
        "kill": arms.damage(),
        "leader": arms.crown(),
        "suffocation": skills.poison_cloud(),
        "speedup": arms.boot(),
        "heals": symbols.plus(),
        "damage": arms.axe_ready(),
        "fastrecharge": symbols.clock(),
        "drop-of-blood": symbols.drop_of_blood(),
        "dizzy-face": symbols.dizzy_face(),
        "skull-and-crossbones": arms.skull_and_crossbones(),
        "coffin": arms.coffin(),
        "skull": arms.skull(),
        "fire": symbols.flame(),
        "crossed-swords": arms.swords(),
        "high-voltage-sign": symbols.bolt(),
        "shield": arms.shield(),
        "face-stuck": symbols.teasing_face(),
        "face-open-mouth": symbols.astonished_face(),
        "thumbs-up-sign": symbols.thumbs_up(),
        "firecracker": symbols.firecracker(),
        "video": symbols.video(),
        "lock": symbols.lock(),
        "star": symbols.gold_star(),
        "trophy": arms.trophy(),
        "check": symbols.check(),
        "clock": symbols.clock(),
        "heart": symbols.heart(),
    }
    return _sprites(drawings, 1, INLINE_PIXELS, 2.4)
