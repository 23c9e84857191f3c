"""The building blocks of the game's synthesised sounds: tones, noise,
filters and envelopes, as lists of float samples at RATE (mono)."""
import math
import random

RATE = 22050
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buf, sound, at, gain=1.0, wrap=False):
    """Adds `sound` to `buf` from sample `at`; with `wrap` the tail continues at
    the start, so a loop has no seam."""
    n = len(buf)
    for i, s in enumerate(sound):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += s * gain


def env_exp(n, decay, attack=0.002):
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-i / (decay * RATE)) for i in range(n)]


def tone(freq, seconds, decay, harmonics=(1.0,), attack=0.002, sweep_to=None, vibrato=None):
    """A decaying tone; `harmonics` weights partials 1, 2, 3...; `sweep_to`
    glides the pitch exponentially; `vibrato` is (rate Hz, depth ratio, decay s)."""
    n = int(seconds * RATE)
    env = env_exp(n, decay, attack)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (t / seconds)
        if vibrato:
            rate, depth, vdecay = vibrato
            f *= 1 + depth * math.exp(-t / vdecay) * math.sin(TAU * rate * t)
        phase += TAU * f / RATE
        s = sum(w * math.sin(phase * (k + 1)) for k, w in enumerate(harmonics))
        out.append(s * env[i])
    return out


def noise(seconds, decay, seed, attack=0.001):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = env_exp(n, decay, attack)
    return [rng.uniform(-1, 1) * env[i] for i in range(n)]


def lowpass(sound, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for s in sound:
        y += a * (s - y)
        out.append(y)
    return out


def bandpass(sound, center, q, center_to=None):
    """A resonant band-pass (RBJ biquad), its centre optionally swept."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    n = len(sound)
    for i, x in enumerate(sound):
        f = center if center_to is None else center * (center_to / center) ** (i / n)
        w = TAU * f / RATE
        alpha = math.sin(w) / (2 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def add(*sounds):
    n = max(len(s) for s in sounds)
    out = [0.0] * n
    for s in sounds:
        for i, v in enumerate(s):
            out[i] += v
    return out


def scale(sound, gain):
    return [s * gain for s in sound]


def fade(sound, fade_in=0.002, fade_out=0.01):
    n = len(sound)
    fi, fo = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    return [s * min(1.0, i / fi) * min(1.0, (n - 1 - i) / fo) for i, s in enumerate(sound)]


def soft_clip(sound, drive):
    return [math.tanh(s * drive) for s in sound]


def note(name):
    """Frequency of a note such as "C5" or "F#4"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)
