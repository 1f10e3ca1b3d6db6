"""Signals and what is done to them. A signal is an array of samples: (n,) for mono, (n, 2) for stereo."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, *values):
    """Passes through evenly spaced positive values, in equal ratios: suits pitches."""
    return np.exp(np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), np.log(values)))


def tone(seconds, *hertz, partials=(1,), vibrato=(0, 0)):
    """A tone that glides through the given frequencies. Vibrato is (rate, relative depth)."""
    frequency = curve(seconds, *hertz) * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * clock(seconds)))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(partials, 1))


def noise(seconds, *hertz, octaves=0.6):
    """A band of noise whose centre glides through the given frequencies; the same arguments give the same noise."""
    random = np.random.RandomState(int(sum(hertz) + seconds * 1000))
    size, hop = 1024, 256
    centres = curve(seconds, *hertz)
    pitches = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1))
    result = np.zeros(len(centres) + 3 * size)
    for start in range(0, len(centres) + size, hop):
        centre = centres[np.clip(start - size // 2, 0, len(centres) - 1)]
        band = np.exp(-0.5 * ((pitches - np.log2(centre)) / octaves) ** 2)
        spectrum = np.fft.rfft(random.standard_normal(size)) * band / np.linalg.norm(band)
        result[start : start + size] += np.fft.irfft(spectrum) * np.hanning(size)
    return result[size : size + len(centres)]


def struck(signal, attack=0.002):
    """Starts at once and dies away over the signal's length."""
    progress = np.linspace(0, 1, len(signal))
    return signal * np.minimum(np.arange(len(signal)) / samples(attack), 1) * np.exp(-5 * progress) * (1 - progress)


def swell(signal, peak=0.5):
    """Rises until `peak` of the signal's length, then falls."""
    return signal * np.interp(np.linspace(0, 1, len(signal)), [0, peak, 1], [0, 1, 0]) ** 2


def flutter(signal, *rates, depth=0.8):
    """Tremolo whose rate glides through the given ones."""
    return signal * (1 - depth * (0.5 + 0.5 * tone(len(signal) / RATE, *rates)))


def ring(seconds, hertz, modes=(1, 1.51, 2.32, 2.76, 4.07)):
    """Struck metal or wood: inharmonic modes, of which the higher die first."""
    return mix(*[(0, -3 * index, struck(tone(seconds / mode**0.7, hertz * mode))) for index, mode in enumerate(modes)])


def mix(*layers):
    """Sums mono layers, each (start in seconds, peak level in decibels, signal)."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        result[samples(start) : samples(start) + len(signal)] += signal * gain(level) / np.abs(signal).max()
    return result


def drive(signal, amount):
    return np.tanh(amount * signal / np.abs(signal).max())


def faded(signal, seconds, fade=0.4):
    """Cut to a length, of which the last `fade` share fades out."""
    signal = signal[: samples(seconds)]
    return signal * np.minimum(np.linspace(1, 0, len(signal)) / fade, 1) ** 2


def room(signal, seconds, level=-12):
    """Adds reverberation to a mono signal."""
    response = struck(noise(seconds, 2500, 700, octaves=1.6), attack=0.01)
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]
    return mix((0, 0, signal), (0.012, level, wet))


def short_term_levels(signal, window):
    """The RMS level in each window of so many seconds."""
    power = (signal**2).reshape(len(signal), -1).mean(axis=1)
    energy = np.cumsum(np.pad(power, samples(window)))
    return np.sqrt(np.maximum(energy[samples(window) :] - energy[: -samples(window)], 0) / samples(window))


def limited(signal, knee=0.55, ceiling=0.8):
    """Rounds off the peaks above the knee, leaving room for the encoder's overshoot."""
    excess = np.maximum(np.abs(signal) - knee, 0)
    return np.sign(signal) * (np.minimum(np.abs(signal), knee) + (ceiling - knee) * np.tanh(excess / (ceiling - knee)))
