#!/usr/bin/python3
"""Exports the music and the sound effects to assets/Audio/. With arguments, only the clips that they name."""

import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from effects import GROUPS
from music import PIECES
from synthesis import RATE, gain, limited, samples, short_term_levels

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"
MUSIC_LEVEL = -25  # decibels RMS: well under the effects, since the game plays both at full volume
SILENCE = -50  # decibels under a clip's peak
SEAM = 0.003  # seconds


def write(name, signal, quality):
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={RATE}", f"--quality={quality}"]
    pcm = np.round(limited(signal) * 32767).astype("<i2").tobytes()
    encoded = subprocess.run([*command, "--serial=1", "-"], input=pcm, capture_output=True, check=True).stdout
    path = AUDIO / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(encoded)


def soften_ends(signal, start, end):
    signal[: samples(start)].T[...] *= np.linspace(0, 1, samples(start))
    signal[-samples(end) :].T[...] *= np.linspace(1, 0, samples(end))


def export_piece(name, compose):
    loop = compose().loop()
    loop *= gain(MUSIC_LEVEL) / np.sqrt((loop**2).mean())
    # The encoder treats the two ends apart, so they only meet exactly at zero. The downbeat hides the dip.
    soften_ends(loop, SEAM, SEAM)
    write(name, loop, quality=3)


def export_effect(name, make, level):
    signal = make()
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(SILENCE))
    signal = signal[audible[0] : audible[-1]]
    soften_ends(signal, 0.0005, 0.01)
    write(name, signal * gain(level) / short_term_levels(signal, 0.05).max(), quality=4)


def main(names):
    jobs = [(export_piece, f"Music/{name}", compose) for name, compose in PIECES.items()]
    jobs += [(export_effect, name, make, level) for level, clips in GROUPS.values() for name, make in clips.items()]
    with ThreadPoolExecutor() as pool:
        for job in [pool.submit(*job) for job in jobs if not names or job[1] in names]:
            job.result()


if __name__ == "__main__":
    main(sys.argv[1:])
