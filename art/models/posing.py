"""Turns a handful of controls (where the hands and feet are, how the body leans) into joint turns."""

from dataclasses import dataclass, fields, replace

import numpy as np

from kit.maths import heading, length, mix, rotation, unit, vector
from skeleton import ARM_SPREAD, INDEX, SKELETON

BACK = vector(0, 0, -1)


@dataclass(frozen=True)
class Pose:
    """Angles are degrees. The defaults are the fighting stance."""

    root: tuple = (0, 0, 0)  # offset of the whole hero
    root_turn: tuple = (0, 0, 0)
    hips: tuple = (0, -0.035, 0)  # offset from standing straight
    hips_turn: tuple = (0, 8, 0)
    torso: tuple = (3, 2, 0)
    head: tuple = (-10, -9, 0)
    right_hand: tuple = (52, -42, 0.37)  # yaw, elevation and distance from the shoulder
    left_hand: tuple = (-58, -55, 0.38)
    blade: tuple = (50, 54, 0)  # yaw, elevation, roll; at roll 0 the edge faces down
    right_foot: tuple = (0.17, 0, -0.06, 0)  # x, lift, z, toes down
    left_foot: tuple = (-0.17, 0, 0.07, 0)
    cape: tuple = (0, 0, 0)  # lift at the shoulders, lift at the middle, sway

    def but(self, **changes):
        return replace(self, **changes)

    def towards(self, other, amount):
        return Pose(
            *(
                mix(vector(*getattr(self, control.name)), vector(*getattr(other, control.name)), amount)
                for control in fields(self)
            )
        )


def _frame(direction, bend):
    side = unit(np.cross(direction, bend))
    return np.column_stack([direction, side, np.cross(direction, side)])


def _reach(limb, target, bend, rest_bend):
    """The turns of a limb's two bones, in its parent's space, that put its end at `target`."""
    start, middle, end = (SKELETON[INDEX[name]].position for name in limb)
    upper, lower = length(middle - start), length(end - middle)
    distance = min(length(target), (upper + lower) * 0.999)
    aim = unit(target)
    outward = unit(bend - aim * (bend @ aim))
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    joint = aim * along + outward * np.sqrt(max(upper**2 - along**2, 0))
    hinge = np.cross(aim, outward)
    rest = _frame(unit(end - start), rest_bend)
    return [_frame(bone, np.cross(hinge, bone)) @ rest.T for bone in (unit(joint), unit(aim * distance - joint))]


def _elbow_direction(aim, sign):
    """Where the elbow points when the arm swings to `aim` by the shortest way, without twisting."""
    half_way = unit(heading(sign * 90, ARM_SPREAD - 90) + aim)
    return BACK - 2 * half_way * (half_way @ BACK)


def solve(pose):
    """Every joint's position and rotation relative to its parent."""
    positions, rotations = map(list, zip(*(joint.rest_in(SKELETON) for joint in SKELETON)))
    positions[INDEX["Root"]] = vector(*pose.root)
    positions[INDEX["Hips"]] = positions[INDEX["Hips"]] + pose.hips
    hips = rotation(*pose.hips_turn)
    half_torso = rotation(*vector(*pose.torso) / 2)
    turns = {
        "Root": rotation(*pose.root_turn),
        "Hips": hips,
        "Spine": half_torso,
        "Chest": half_torso,
        "Head": rotation(*pose.head),
        "Cape": rotation(x=pose.cape[0], z=pose.cape[2]),
        "CapeTip": rotation(x=pose.cape[1], z=pose.cape[2]),
    }
    for side, sign, hand, foot in (
        ("Right", 1, pose.right_hand, pose.right_foot),
        ("Left", -1, pose.left_hand, pose.left_foot),
    ):
        arm = [side + part for part in ("Arm", "Forearm", "Hand")]
        aim = heading(*hand[:2])
        upper, lower = _reach(arm, aim * hand[2], _elbow_direction(aim, sign), BACK)
        turns.update({arm[0]: upper, arm[1]: upper.T @ lower})
        if side == "Right":
            yaw, elevation, roll = pose.blade
            level = np.column_stack([(0, -1, 0), (0, 0, 1), (-1, 0, 0)])
            blade = rotation(-elevation, yaw, roll) @ level
            turns[arm[2]] = lower.T @ blade @ SKELETON[INDEX["Weapon"]].rotation.T

        leg = [side + part for part in ("Thigh", "Shin", "Foot")]
        ankle = vector(*foot[:3]) + vector(0, SKELETON[INDEX[leg[2]]].position[1], 0)
        target = hips.T @ (ankle - positions[INDEX["Hips"]]) - positions[INDEX[leg[0]]]
        upper, lower = _reach(leg, target, vector(sign * 0.2, 0.2, 1), vector(0, 0, 1))
        sole = rotation(x=foot[3], y=sign * 10)
        turns.update({leg[0]: upper, leg[1]: upper.T @ lower, leg[2]: (hips @ lower).T @ sole})
    for name, turn in turns.items():
        rotations[INDEX[name]] = turn
    return positions, rotations
