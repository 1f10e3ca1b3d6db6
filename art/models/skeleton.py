"""The skeleton that all heroes share, and how meshes are bound to it and posed by it."""

from dataclasses import dataclass

import numpy as np

from kit.maths import Y, mix, rotation, unit, vector
from kit.mesh import JOINT_BLEND, JOINTS, NORMAL, POSITION

SHOULDER = vector(0.25, 0.94, 0)
ARM_SPREAD = 32  # degrees from hanging straight down
UPPER_ARM, FOREARM = 0.19, 0.26  # the forearm ends in the middle of the fist
HIP, THIGH, SHIN = vector(0.125, 0.54, 0), 0.21, 0.21


@dataclass
class Joint:
    """A joint at rest, in model space."""

    name: str
    parent: int
    position: np.ndarray
    rotation: np.ndarray

    def rest_in(self, joints):
        """Its position and rotation relative to its parent, which never rests turned."""
        origin = joints[self.parent].position if self.parent >= 0 else 0
        return self.position - origin, self.rotation


def _build():
    joints = []

    def add(name, parent, position, turn=np.eye(3)):
        names = [joint.name for joint in joints]
        joints.append(Joint(name, names.index(parent) if parent else -1, vector(*position), turn))

    add("Root", None, (0, 0, 0))
    add("Hips", "Root", (0, 0.56, 0))
    add("Spine", "Hips", (0, 0.66, 0))
    add("Chest", "Spine", (0, 0.82, 0))
    add("Head", "Chest", (0, 1.05, 0))
    add("Cape", "Chest", (0, 1.0, -0.17))
    add("CapeTip", "Cape", (0, 0.66, -0.28))
    for side, flip in (("Right", vector(1, 1, 1)), ("Left", vector(-1, 1, 1))):
        along_arm = rotation(z=ARM_SPREAD) @ vector(0, -1, 0)
        add(side + "Arm", "Chest", SHOULDER * flip)
        add(side + "Forearm", side + "Arm", (SHOULDER + along_arm * UPPER_ARM) * flip)
        add(side + "Hand", side + "Forearm", (SHOULDER + along_arm * (UPPER_ARM + FOREARM)) * flip)
        add(side + "Thigh", "Hips", HIP * flip)
        add(side + "Shin", side + "Thigh", (HIP - vector(0, THIGH, 0)) * flip)
        add(side + "Foot", side + "Shin", (HIP - vector(0, THIGH + SHIN, 0)) * flip)
    # The blade (+y) leaves the fist forwards, with its edge (+x) on the side of the knuckles.
    grip = rotation(z=ARM_SPREAD) @ np.column_stack([(0, -1, 0), (0, 0, 1), (-1, 0, 0)])
    add("Weapon", "RightHand", next(j.position for j in joints if j.name == "RightHand"), grip)
    return joints


SKELETON = _build()
INDEX = {joint.name: index for index, joint in enumerate(SKELETON)}
_OPPOSITE = np.array([INDEX[name.replace("Right", "Left")] for name in INDEX])


def bind(mesh, joint):
    return mesh.with_attribute(JOINTS, INDEX[joint]).with_attribute(JOINT_BLEND, 0)


def bind_by_height(mesh, *stops):
    """Blends between (joint, height) stops, given from the lowest up."""
    joints = np.array([INDEX[name] for name, _ in stops])
    place = np.interp(mesh.positions[..., Y], [height for _, height in stops], range(len(stops)))
    lower = np.minimum(place.astype(int), len(stops) - 2)
    pairs = np.stack([joints[lower], joints[lower + 1]], axis=-1)
    return mesh.with_attribute(JOINTS, pairs).with_attribute(JOINT_BLEND, place - lower)


def bind_skirt(mesh):
    """Hangs from the hips, and is pushed about by the thigh on each side."""
    x, y, _ = mesh.positions.transpose(2, 0, 1)
    thigh = np.where(x > 0, INDEX["RightThigh"], INDEX["LeftThigh"])
    share = np.clip((0.58 - y) / 0.3, 0, 1) * np.clip(abs(x) / 0.1, 0, 1) * 0.6
    pairs = np.stack([np.full_like(thigh, INDEX["Hips"]), thigh], axis=-1)
    return mesh.with_attribute(JOINTS, pairs).with_attribute(JOINT_BLEND, share)


def on_left(mesh):
    """The left twin of a bound part on the right."""
    return mesh.stretch(x=-1).with_attribute(JOINTS, _OPPOSITE[mesh.stretch(x=-1).corners[..., JOINTS].astype(int)])


def on_both_sides(mesh):
    return mesh + on_left(mesh)


def posed(body, weapon, local_positions, local_rotations):
    """A hero and the weapon in its hand as one still mesh."""
    positions, rotations = [], []
    for joint, position, turn in zip(SKELETON, local_positions, local_rotations):
        if joint.parent >= 0:
            position = positions[joint.parent] + rotations[joint.parent] @ position
            turn = rotations[joint.parent] @ turn
        positions.append(position)
        rotations.append(turn)
    joints = body.corners[..., JOINTS].astype(int)
    turns = np.array(rotations)[joints]
    offsets = body.positions[:, :, None] - np.array([joint.position for joint in SKELETON])[joints]
    points = np.einsum("tcjab,tcjb->tcja", turns, offsets) + np.array(positions)[joints]
    normals = np.einsum("tcjab,tcb->tcja", turns, body.normals)
    share = body.corners[..., JOINT_BLEND, None]
    body = body.with_attribute(POSITION, mix(points[:, :, 0], points[:, :, 1], share))
    body = body.with_attribute(NORMAL, unit(mix(normals[:, :, 0], normals[:, :, 1], share)))
    if weapon is None:
        return body
    return body + weapon.transform(rotations[INDEX["Weapon"]]).move(*positions[INDEX["Weapon"]])
