"""How pieces are written down, and how they become seamless loops."""

import random
from collections import namedtuple

import numpy as np
from soundfont import Note, pitch, pitch_class, render
from synthesis import gain, samples, short_term_levels

Bar = namedtuple("Bar", "section start chord tune closes_phrase")
Part = namedtuple("Part", "instrument notes level pan reverb")

STROKES = {"X": 118, "x": 92, "o": 62}
PHRASE = 4  # bars


def chord_tone(chord, degree, lowest):
    """Degree 0 is the chord's first root from the pitch `lowest` up, then come third, fifth, octave and so on."""
    root = lowest + (pitch_class(chord.rstrip("m")) - lowest) % 12
    return root + 12 * (degree // 3) + (0, 3 if chord.endswith("m") else 4, 7)[degree % 3]


class Piece:
    """A form is a row of sections, each (chords, tune): one chord a bar, and bars of "note:eighths" between "|".

    A part plays in the sections that `during` numbers, at `level` decibels against the other parts. Its rhythm is a
    row of equal steps that fills a bar: "." rests and "-" holds the step before.
    """

    def __init__(self, tempo, eighths, form):
        self.eighth = 30 / tempo
        self.bar_length = eighths * self.eighth
        self.bars = []
        self.parts = []
        self._touch = random.Random(tempo)
        for section, (chords, tune) in enumerate(form, 1):
            for chord, bar in zip(chords.split(), tune.split("|"), strict=True):
                notes = [(name, float(length)) for name, length in (note.split(":") for note in bar.split())]
                assert sum(length for _, length in notes) == eighths, f"not a whole bar: {bar}"
                number = len(self.bars)
                self.bars.append(Bar(section, number * self.bar_length, chord, notes, number % PHRASE == PHRASE - 1))

    def melody(self, instrument, level, during=None, octave=0, pan=0):
        notes = []
        for bar in self._bars(during):
            start = bar.start
            for name, eighths in bar.tune:
                length = eighths * self.eighth
                if name != "r":
                    velocity = 110 if start == bar.start else 100
                    notes.append(self._note(start, length * 0.95, pitch(name) + 12 * octave, velocity))
                start += length
        self.parts.append(Part(instrument, notes, level, pan, reverb=0.55))

    def chords(self, instrument, level, lowest, rhythm="x", during=None, pan=0):
        """Triads inverted into the octave above `lowest`, so that the voices move by small steps."""
        low = pitch(lowest)
        notes = [
            self._note(start, length * 0.97, low + (chord_tone(bar.chord, degree, low) - low) % 12, STROKES[stroke])
            for bar in self._bars(during)
            for start, length, stroke in self._steps(bar, rhythm)
            for degree in range(3)
        ]
        self.parts.append(Part(instrument, notes, level, pan, reverb=0.6))

    def figure(self, instrument, level, lowest, degrees, during=None, pan=0, hold=0.85, reverb=0.35):
        """A bass line or broken chord, whose steps are degrees of the bar's chord."""
        notes = []
        for bar in self._bars(during):
            for start, length, degree in self._steps(bar, degrees):
                key = chord_tone(bar.chord, int(degree), pitch(lowest))
                notes.append(self._note(start, length * hold, key, 112 if start == bar.start else 98))
        self.parts.append(Part(instrument, notes, level, pan, reverb))

    def drums(self, instrument, level, groove, fill=None, during=None, pan=0):
        """`groove` maps keys to rhythms; `fill` replaces some of them in the last bar of each phrase."""
        notes = [
            self._note(start, length * 0.9, key, STROKES[stroke])
            for bar in self._bars(during)
            for key, rhythm in (groove | fill if fill and bar.closes_phrase else groove).items()
            for start, length, stroke in self._steps(bar, rhythm)
        ]
        self.parts.append(Part(instrument, notes, level, pan, reverb=0.3))

    def accent(self, instrument, level, key):
        """One stroke at the start of each section."""
        notes = [Note(bar.start, self.bar_length, key, 105) for bar in self.bars[:: 2 * PHRASE]]
        self.parts.append(Part(instrument, notes, level, 0.2, reverb=0.5))

    def loop(self):
        """The mixed piece. What rings on past the last bar is folded onto the first."""
        result = np.zeros((samples(len(self.bars) * self.bar_length), 2))
        for part in self.parts:
            stem = render(part.instrument, part.notes, part.pan, part.reverb)
            levels = short_term_levels(stem, 0.4)
            stem *= gain(part.level) / levels[levels > levels.max() / 4].mean()
            for start in range(0, len(stem), len(result)):
                lap = stem[start : start + len(result)]
                result[: len(lap)] += lap
        return result

    def _bars(self, sections):
        return [bar for bar in self.bars if sections is None or bar.section in sections]

    def _steps(self, bar, rhythm):
        step = self.bar_length / len(rhythm)
        for index, symbol in enumerate(rhythm):
            if symbol not in ".-":
                rest = rhythm[index + 1 :]
                yield bar.start + index * step, step * (1 + len(rest) - len(rest.lstrip("-"))), symbol

    def _note(self, start, length, key, velocity):
        return Note(start + self._touch.uniform(0, 0.005), length, key, velocity + self._touch.randint(-5, 5))
