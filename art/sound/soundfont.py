"""Plays notes on the instruments of the General MIDI soundfont."""

import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np
from synthesis import RATE

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_A_SECOND = 2000
RELEASE = 4  # seconds left after the last note for it to ring out

Note = namedtuple("Note", "start length pitch velocity")  # times in seconds
Instrument = namedtuple("Instrument", "program channel", defaults=[0])

CELESTA, GLOCKENSPIEL, MARIMBA, XYLOPHONE, BELLS = map(Instrument, (8, 9, 12, 13, 14))
HARPSICHORD, DULCIMER, GUITAR, UPRIGHT_BASS, PICKED_BASS = map(Instrument, (6, 15, 24, 32, 34))
VIOLIN, TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI = map(Instrument, (40, 44, 45, 46, 47))
STRINGS, SLOW_STRINGS, CHOIR, OOHS = map(Instrument, (48, 49, 52, 53))
TRUMPET, TROMBONE, TUBA, HORNS, BRASS = map(Instrument, (56, 57, 58, 60, 61))
OBOE, BASSOON, CLARINET, FLUTE, PAN_FLUTE, TAIKO = map(Instrument, (68, 70, 71, 73, 75, 116))
KIT, ORCHESTRA_KIT = Instrument(0, channel=9), Instrument(48, channel=9)

KICK, RIM, SNARE, LOW_TOM, HAT, MID_TOM, CRASH, HIGH_TOM = 36, 37, 38, 41, 42, 45, 49, 48
TAMBOURINE, CYMBALS, HIGH_CONGA, LOW_CONGA, SHAKER, WOOD_BLOCK, TRIANGLE = 54, 57, 63, 64, 70, 77, 81


def pitch_class(name):
    return "C.D.EF.G.A.B".index(name[0]) + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    """The MIDI number of a note such as "F#4"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(instrument, notes, pan, reverb):
    channel = instrument.channel
    events = [
        (0, [0xC0 | channel, instrument.program]),
        (0, [0xB0 | channel, 10, round(64 + 63 * pan)]),
        (0, [0xB0 | channel, 91, round(127 * reverb)]),
    ]
    events += [(note.start + note.length, [0x80 | channel, note.pitch, 0]) for note in notes]
    events += [(note.start, [0x90 | channel, note.pitch, note.velocity]) for note in notes]
    events.append((max(time for time, _ in events) + RELEASE, [0xFF, 0x2F, 0]))

    track, now = bytearray(), 0
    for tick, message in sorted(((round(time * TICKS_A_SECOND), data) for time, data in events), key=lambda e: e[0]):
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    # A file without a tempo plays two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2, b"MTrk", len(track)) + track


def render(instrument, notes, pan=0, reverb=0):
    """The notes as a stereo signal, with their release."""
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(_midi_file(instrument, notes, pan, reverb))
        settings = ["dynamic-sample-loading=1", "reverb.room-size=0.7", "reverb.damp=0.35", "reverb.width=0.9"]
        command = ["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", sound]
        command += [f"-osynth.{setting}" for setting in settings]
        subprocess.run([*command, SOUNDFONT, score], check=True, capture_output=True)
        return np.fromfile(sound, np.float32).reshape(-1, 2).astype(float)
