"""The heroes' animations. A clip is its length in seconds and its pose at any time."""

import numpy as np

from kit.maths import cos, sin
from posing import Pose, solve
from skeleton import INDEX

KEYS_PER_SECOND = 40
STANCE = Pose()


def _steady(t):
    return t


def _gentle(t):
    return t * t * (3 - 2 * t)


def _speeding(t):
    return t * t


def _slowing(t):
    return 1 - (1 - t) ** 2


def _keyed(*keys):
    """A clip that leaves the stance and passes through (time, ease, pose) keys."""

    def pose_at(time):
        start, pose = 0, STANCE
        for end, ease, target in keys:
            if time <= end:
                return pose.towards(target, ease((time - start) / (end - start)))
            start, pose = end, target
        return pose

    return keys[-1][0], pose_at


def idle():
    seconds = 2.4

    def pose_at(time):
        sway = 360 * time / seconds
        breath = 2 * sway
        return STANCE.but(
            hips=(0.012 * sin(sway), -0.04 + 0.016 * sin(breath), 0),
            torso=(3 - 2 * sin(breath - 40), 2 + 2 * sin(sway), 1.5 * sin(sway)),
            head=(-10 + 2 * sin(breath - 100), -9 + 4 * sin(sway - 50), -2 * sin(sway - 30)),
            right_hand=(52, -42 + 4 * sin(breath - 60), 0.37),
            left_hand=(-58, -55 + 5 * sin(breath - 70), 0.38),
            blade=(50, 54 + 4 * sin(breath - 110), 0),
            cape=(3 + 3 * sin(sway), 4 * sin(sway - 80), 2 * sin(sway - 40)),
        )

    return seconds, pose_at


def run():
    seconds = 0.5

    def foot(x, phase):
        """Lands at phase 0 and pushes off at about 150."""
        lift = max(0, -sin(phase + 15)) ** 1.2 * 0.2 + max(0, -cos(phase)) * 0.07
        return x, lift, 0.29 * cos(phase) - 0.03, 20 - 42 * cos(phase - 20)

    def pose_at(time):
        phase = 360 * time / seconds
        swing = cos(phase)
        return Pose(
            hips=(0.015 * sin(phase), -0.03 - 0.045 * sin(2 * phase - 20), 0.02),
            hips_turn=(4, -9 * swing, 3 * sin(phase)),
            torso=(13 + 3 * sin(2 * phase - 50), 22 * swing, -3 * sin(phase)),
            head=(-25 + 3 * sin(2 * phase - 110), -11 * swing, 0),
            right_hand=(85 + 32 * swing, -38, 0.36),
            left_hand=(-85 + 68 * swing, -40 + 14 * swing, 0.33),
            blade=(62 + 16 * cos(phase - 35), 48 + 9 * sin(2 * phase - 90), 0),
            right_foot=foot(0.13, phase),
            left_foot=foot(-0.13, phase + 180),
            cape=(24 + 6 * sin(2 * phase - 90), 16 + 15 * sin(2 * phase - 170), 6 * sin(phase - 60)),
        )

    return seconds, pose_at


def attack():
    """Winds up for 0.4 s and sweeps for 0.3 s. The twist is in the torso, so it reads over a run."""
    drawn = STANCE.but(
        hips=(0.03, -0.06, -0.05),
        hips_turn=(0, 20, 0),
        torso=(-8, 48, 4),
        head=(-2, -52, 0),
        right_hand=(92, 12, 0.4),
        blade=(112, 42, -60),
        left_hand=(-25, -12, 0.38),
        left_foot=(-0.17, 0.05, 0.1, -10),
        cape=(6, 4, -8),
    )
    coiled = drawn.but(
        torso=(-10, 58, 6),
        head=(0, -60, 0),
        right_hand=(98, 14, 0.42),
        blade=(122, 26, -85),
        left_foot=(-0.17, 0.1, 0.16, -15),
    )
    striking = STANCE.but(
        hips=(0, -0.1, 0.08),
        hips_turn=(3, 0, 0),
        torso=(12, -8, 0),
        head=(-14, 6, 0),
        right_hand=(18, 0, 0.45),
        blade=(22, 12, -90),
        left_hand=(-100, -30, 0.38),
        left_foot=(-0.18, 0, 0.26, 0),
        right_foot=(0.17, 0.02, -0.14, 20),
        cape=(24, 10, 14),
    )
    through = striking.but(
        hips=(-0.03, -0.11, 0.1),
        hips_turn=(3, -20, 0),
        torso=(14, -52, -4),
        head=(-12, 46, 0),
        right_hand=(-12, -8, 0.45),
        blade=(-42, 2, -90),
        left_hand=(-125, -22, 0.42),
        cape=(30, 24, 20),
    )
    spent = through.but(torso=(12, -58, -5), blade=(-54, 8, -80), cape=(14, 18, 6))
    return _keyed(
        (0.24, _gentle, drawn),
        (0.38, _slowing, coiled),
        (0.5, _speeding, striking),
        (0.63, _slowing, through),
        (0.7, _slowing, spent),
        (0.95, _gentle, STANCE),
    )


def power_attack():
    """A leap and a slam, which lands at 0.55 s."""
    crouched = STANCE.but(
        hips=(0, -0.19, -0.03),
        torso=(24, 20, 0),
        head=(-20, -20, 0),
        right_hand=(120, -35, 0.42),
        blade=(130, 15, 0),
        left_hand=(-120, -40, 0.42),
    )
    aloft = STANCE.but(
        root=(0, 0.85, 0),
        hips=(0, 0, 0),
        hips_turn=(-8, 10, 0),
        torso=(-22, 18, 8),
        head=(6, -20, 0),
        right_hand=(75, 52, 0.45),
        blade=(-12, 128, 0),
        left_hand=(-70, 20, 0.42),
        right_foot=(0.17, 0.16, -0.2, 50),
        left_foot=(-0.17, 0.2, 0.12, 15),
        cape=(-4, -10, 0),
    )
    hanging = aloft.but(root=(0, 0.92, 0), torso=(-28, 22, 8), blade=(-12, 146, 0), cape=(30, 10, 0))
    slammed = STANCE.but(
        hips=(0, -0.2, 0.08),
        hips_turn=(10, -10, 0),
        torso=(28, -22, 0),
        head=(-26, 24, 0),
        right_hand=(16, 6, 0.45),
        blade=(22, 20, 0),
        left_hand=(-115, -5, 0.44),
        right_foot=(0.22, 0, 0.18, 0),
        left_foot=(-0.22, 0.02, -0.16, 25),
        cape=(65, 35, 0),
    )
    settled = slammed.but(hips=(0, -0.17, 0.07), torso=(25, -20, 0), cape=(-6, -6, 0))
    return _keyed(
        (0.16, _gentle, crouched),
        (0.36, _slowing, aloft),
        (0.44, _gentle, hanging),
        (0.55, _speeding, slammed),
        (0.8, _slowing, settled),
        (1.05, _gentle, STANCE),
    )


def hit_reaction():
    struck = STANCE.but(
        hips=(0, -0.06, -0.08),
        torso=(-24, -10, 5),
        head=(-20, 8, -8),
        right_hand=(60, -8, 0.42),
        blade=(60, 66, 0),
        left_hand=(-50, -5, 0.42),
        left_foot=(-0.17, 0.08, 0.12, -25),
        cape=(-4, 14, 0),
    )
    slumped = STANCE.but(hips=(0, -0.08, -0.02), torso=(13, 4, -2), head=(6, -8, 4), cape=(14, -4, 0))
    return _keyed((0.07, _slowing, struck), (0.22, _gentle, slumped), (0.35, _gentle, STANCE))


def death():
    struck = STANCE.but(
        root=(0, 0.12, -0.05),
        root_turn=(-12, 0, 0),
        hips=(0, 0, 0),
        torso=(-26, 0, 0),
        head=(-22, 0, 0),
        right_hand=(70, 25, 0.44),
        blade=(70, 60, 0),
        left_hand=(-70, 25, 0.44),
    )
    flying = struck.but(
        root=(0, 0.55, 0.1),
        root_turn=(-55, 0, 0),
        torso=(8, 0, 0),
        head=(14, 0, 0),
        right_hand=(45, 10, 0.44),
        left_hand=(-45, 10, 0.44),
        right_foot=(0.18, 0.1, 0.2, 10),
        left_foot=(-0.18, 0.16, 0.1, 20),
    )
    lying = Pose(
        root=(0, 0.2, 0.3),
        root_turn=(-86, 0, 0),
        hips=(0, 0, 0),
        hips_turn=(0, 0, 0),
        torso=(2, 0, 0),
        head=(4, 28, 0),
        right_hand=(108, 5, 0.44),
        blade=(94, 30, -90),
        left_hand=(-108, 18, 0.44),
        right_foot=(0.24, 0.02, -0.06, 15),
        left_foot=(-0.22, 0.04, -0.04, 25),
        cape=(-16, -4, 0),
    )
    landed = lying.but(
        head=(10, 0, 0),
        right_hand=(70, 10, 0.44),
        left_hand=(-70, 10, 0.44),
        right_foot=(0.2, 0.14, 0.26, 0),
        left_foot=(-0.2, 0.1, 0.2, 0),
    )
    bounced = landed.but(root=(0, 0.33, 0.27), root_turn=(-91, 0, 0), head=(20, 10, 0), right_foot=(0.2, 0.22, 0.32, 0))
    return _keyed(
        (0.1, _slowing, struck),
        (0.3, _slowing, flying),
        (0.48, _speeding, landed),
        (0.6, _slowing, bounced),
        (0.76, _speeding, lying),
        (1.1, _slowing, lying.but(head=(2, 36, 0))),
    )


def taunt():
    """Gathers itself, hops, and roars with the weapon held high from 0.55 s."""
    gathered = STANCE.but(
        hips=(0, -0.16, -0.02),
        torso=(24, 10, 0),
        head=(12, -8, 0),
        right_hand=(25, -40, 0.3),
        blade=(30, 30, 0),
        left_hand=(-5, -35, 0.3),
    )
    roaring = STANCE.but(
        hips=(0, -0.02, 0.02),
        hips_turn=(-3, -4, 0),
        torso=(-12, -8, 9),
        head=(-13, 4, 3),
        right_hand=(72, 44, 0.45),
        blade=(78, 72, 10),
        left_hand=(-80, -22, 0.3),
        right_foot=(0.22, 0, 0, 0),
        left_foot=(-0.22, 0, 0.04, 0),
        cape=(26, 16, 0),
    )
    hopping = roaring.but(
        root=(0, 0.22, 0), right_foot=(0.2, 0.06, -0.06, 35), left_foot=(-0.2, 0.12, 0.02, 30), cape=(4, -8, 0)
    )
    pumped = roaring.but(
        hips=(0, -0.1, 0),
        torso=(-2, -2, 4),
        head=(-4, -6, 0),
        right_hand=(70, 20, 0.34),
        blade=(70, 64, 10),
        left_hand=(-70, -40, 0.28),
        cape=(16, 26, 6),
    )
    return _keyed(
        (0.3, _gentle, gathered),
        (0.52, _slowing, hopping),
        (0.7, _speeding, pumped),
        (0.86, _slowing, roaring),
        (1.04, _gentle, pumped),
        (1.2, _slowing, roaring),
        (1.55, _steady, roaring.but(head=(-15, -8, 0), cape=(14, 6, -4))),
        (2.0, _gentle, STANCE),
    )


CLIPS = {
    "Idle": idle,
    "Run": run,
    "Attack": attack,
    "PowerAttack": power_attack,
    "HitReaction": hit_reaction,
    "Death": death,
    "Taunt": taunt,
}


def sample_clip(name):
    """Key times, and the position and rotation tracks by joint."""
    seconds, pose_at = CLIPS[name]()
    times = np.linspace(0, seconds, round(seconds * KEYS_PER_SECOND) + 1)
    frames = [solve(pose_at(time)) for time in times]
    positions = {INDEX[joint]: [frame[0][INDEX[joint]] for frame in frames] for joint in ("Root", "Hips")}
    rotations = {joint: [frame[1][joint] for frame in frames] for joint in INDEX.values()}
    return times, positions, rotations
