#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/audio.

Standard library only, and deterministic (fixed random seeds), so running it
again gives the same files. The WAVs are committed; the build never runs this.
Usage: tools/make-sounds.py [output folder]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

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


def normalise(sound, peak):
    top = max(abs(s) for s in sound) or 1.0
    return [s * peak / top for s in sound]


def note(name):
    """Frequency of a note such as "C5" or "F#4"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


BELL = (1.0, 0.35, 0.12, 0.05)
SOFT_SQUARE = (1.0, 0.0, 0.3, 0.0, 0.15, 0.0, 0.07)
BRASS = (1.0, 0.6, 0.45, 0.3, 0.2, 0.12)


# --- effects --------------------------------------------------------------

def click():
    return add(tone(1700, 0.05, 0.012, sweep_to=1100), scale(noise(0.01, 0.002, 1), 0.3))


def tick():
    return tone(3000, 0.02, 0.005)


def coin():
    first = tone(note("B5"), 0.08, 0.2, SOFT_SQUARE)
    second = tone(note("E6"), 0.35, 0.12, SOFT_SQUARE)
    out = silence(0.42)
    mix_into(out, first, 0)
    mix_into(out, second, int(0.07 * RATE))
    return out


def crack():
    snap = bandpass(noise(0.18, 0.03, 2), 2500, 0.8)
    thump = tone(140, 0.15, 0.04, sweep_to=70)
    return add(scale(snap, 3.0), scale(thump, 0.6))


def smash():
    snap = bandpass(noise(0.35, 0.07, 3), 1800, 0.6)
    thump = tone(110, 0.3, 0.08, sweep_to=45)
    return soft_clip(add(scale(snap, 3.0), thump), 1.5)


def splat():
    wet = bandpass(noise(0.28, 0.07, 4, attack=0.004), 900, 2.5, center_to=250)
    drops = bandpass(noise(0.28, 0.02, 5), 3000, 3.0)
    return add(scale(wet, 4.0), scale(drops, 1.0))


def explosion():
    rumble = lowpass(lowpass(noise(1.4, 0.35, 6, attack=0.003), 500), 700)
    boom = tone(100, 1.0, 0.25, sweep_to=35)
    crackle = bandpass(noise(0.5, 0.08, 7), 3500, 1.0)
    return soft_clip(add(scale(rumble, 6.0), scale(boom, 1.2), scale(crackle, 0.8)), 1.8)


def spring():
    return tone(220, 0.5, 0.2, (1.0, 0.25), sweep_to=520, vibrato=(18, 0.25, 0.2))


def jump():
    return tone(300, 0.16, 0.08, (1.0, 0.2), sweep_to=720)


def land():
    return add(tone(95, 0.14, 0.04, sweep_to=50), scale(lowpass(noise(0.1, 0.02, 8), 1200), 0.8))


def whoosh():
    return bandpass(noise(0.4, 0.3, 9, attack=0.15), 400, 1.5, center_to=2400)


def pop():
    return tone(850, 0.08, 0.03, (1.0, 0.2), sweep_to=300)


def pop_water():
    return tone(380, 0.09, 0.04, sweep_to=1300)


def chime(freqs, step):
    out = silence(step * len(freqs) + 0.4)
    for i, f in enumerate(freqs):
        mix_into(out, tone(f, 0.4, 0.12, BELL), int(i * step * RATE))
    return out


def spawn_main():
    return chime([note("C6"), note("E6"), note("G6"), note("C7")], 0.05)


def spawn_sub():
    return chime([note("G6")], 0.05)


def chop(seed, center):
    knock = bandpass(noise(0.09, 0.018, seed), center, 4.0)
    return add(scale(knock, 4.0), tone(center / 2, 0.06, 0.015))


def eat(seed):
    out = silence(0.25)
    rng = random.Random(seed)
    for k in range(4):
        burst = bandpass(noise(0.05, 0.012, seed + k), rng.uniform(1500, 3500), 1.2)
        mix_into(out, scale(burst, 3.0), int((0.02 + 0.05 * k) * RATE))
    return out


def place():
    return add(tone(180, 0.12, 0.03, sweep_to=120), scale(tone(1400, 0.1, 0.03, BELL), 0.25))


def win():
    out = silence(1.5)
    melody = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36)]
    for name, at in melody:
        mix_into(out, tone(note(name), 0.5, 0.18, BELL), int(at * RATE))
    for name in ("C5", "E5", "G5", "C6"):
        mix_into(out, tone(note(name), 1.0, 0.35, BELL), int(0.5 * RATE), 0.5)
    return out


def lose():
    out = silence(1.6)
    for i, name in enumerate(("G4", "F#4", "F4")):
        mix_into(out, lowpass(tone(note(name), 0.3, 0.4, BRASS, attack=0.02), 1800),
                 int(i * 0.3 * RATE))
    last = tone(note("E4"), 0.8, 0.6, BRASS, attack=0.02, vibrato=(6, 0.015, 5.0))
    mix_into(out, lowpass(last, 1500), int(0.9 * RATE))
    return out


def engine():
    """One second of motor hum; every partial fits the second exactly, so
    it loops without a seam."""
    out = []
    for i in range(2 * RATE):
        t = i / RATE
        s = sum(math.sin(TAU * 55 * k * t) / k for k in range(1, 9))
        s *= 0.75 + 0.25 * math.sin(TAU * 25 * t)
        out.append(s)
    # The filter settles over the first second; the second one is the loop.
    return lowpass(out, 900)[RATE:]


# --- hazards --------------------------------------------------------------

def spike_hit():
    """Flesh on steel: a wet stab over a short metallic ring."""
    stab = bandpass(noise(0.25, 0.05, 60, attack=0.002), 1200, 1.5, center_to=400)
    ring = tone(2300, 0.25, 0.06, BELL)
    return add(scale(stab, 4.0), scale(ring, 0.35))


def grunt():
    """A short pained voice: a low buzzy tone bent down, breathy on top."""
    voice = lowpass(tone(160, 0.32, 0.12, (1.0, 0.7, 0.5, 0.35, 0.25, 0.15), attack=0.02,
                         sweep_to=105), 900)
    breath = bandpass(noise(0.3, 0.1, 61, attack=0.02), 700, 1.2)
    return add(scale(voice, 1.0), scale(breath, 0.8))


def arrow_hit():
    thunk = tone(240, 0.12, 0.03, sweep_to=110)
    wobble = tone(520, 0.3, 0.1, vibrato=(22, 0.08, 0.3))
    return add(thunk, scale(wobble, 0.3), scale(bandpass(noise(0.05, 0.01, 62), 2500, 1.0), 1.5))


def rocket():
    roar = bandpass(noise(0.8, 0.45, 63, attack=0.01), 300, 0.7, center_to=1800)
    hiss = bandpass(noise(0.8, 0.3, 64), 5000, 1.0)
    return soft_clip(add(scale(roar, 5.0), scale(hiss, 1.0)), 1.4)


def drone():
    """Rotors spinning up: a buzzing saw rising in pitch."""
    n = int(0.9 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (110 + 140 * t) / RATE
        saw = (phase / TAU) % 1.0 * 2 - 1
        out.append(saw * min(1.0, t / 0.05) * (0.7 + 0.3 * math.sin(TAU * 30 * t)))
    return lowpass(out, 2500)


def metal_thud():
    boom = tone(70, 0.6, 0.18, sweep_to=40)
    clang = tone(340, 0.6, 0.2, (1.0, 0.0, 0.6, 0.0, 0.3), vibrato=(4, 0.01, 0.5))
    dust = lowpass(noise(0.4, 0.1, 65), 900)
    return soft_clip(add(scale(boom, 1.5), scale(clang, 0.5), scale(dust, 1.2)), 1.5)


def knock():
    puff = bandpass(noise(0.3, 0.08, 66, attack=0.004), 500, 0.8, center_to=1500)
    return add(scale(puff, 4.0), tone(180, 0.12, 0.03, sweep_to=90))


# --- music ----------------------------------------------------------------

def chord_notes(root, minor):
    third = 3 if minor else 4
    return [root, root * 2 ** (third / 12), root * 2 ** (7 / 12)]


def pluck(freq, seconds):
    return lowpass(tone(freq, seconds, seconds / 3, (1.0, 0.5, 0.25, 0.12)), 3000)


def pad(freq, seconds):
    n = int(seconds * RATE)
    return [math.sin(TAU * freq * i / RATE) * min(1, i / (0.3 * RATE), (n - i) / (0.3 * RATE))
            for i in range(n)]


def kick():
    return tone(120, 0.25, 0.07, sweep_to=45)


def hat(seed):
    return bandpass(noise(0.05, 0.012, seed), 8000, 1.0)


def music(chords, bpm, bars, pattern, bass_notes, seed, drive):
    beat = 60.0 / bpm
    bar = 4 * beat
    out = silence(bars * bar)
    for b in range(bars):
        root, minor = chords[b % len(chords)]
        notes = chord_notes(root, minor)
        start = int(b * bar * RATE)
        for f in notes:
            mix_into(out, pad(f / 2, bar), start, 0.12, wrap=True)
        for step, idx in enumerate(pattern):
            if idx is None:
                continue
            f = notes[idx % 3] * (2 if idx >= 3 else 1)
            mix_into(out, pluck(f, beat), start + int(step * beat / 2 * RATE), 0.35, wrap=True)
        for k, semis in enumerate(bass_notes):
            f = root / 4 * 2 ** (semis / 12)
            mix_into(out, lowpass(tone(f, beat, beat / 1.5, BRASS), 600),
                     start + int(k * beat * RATE), 0.5 * drive, wrap=True)
        for k in range(4):
            mix_into(out, kick(), start + int(k * beat * RATE), 0.5 * drive, wrap=True)
            mix_into(out, hat(seed + b * 8 + k), start + int((k + 0.5) * beat * RATE),
                     0.25 * drive, wrap=True)
    return out


def music_home():
    chords = [(note("C4"), False), (note("A3"), True), (note("F3"), False), (note("G3"), False)]
    return music(chords, 100, 4, [0, 1, 2, 3, 2, 1, None, 1], [0, 7, 12, 7], 20, 0.6)


def music_gameplay():
    chords = [(note("A3"), True), (note("F3"), False), (note("C4"), False), (note("G3"), False)]
    return music(chords, 128, 4, [0, 2, 3, 2, 1, 2, 4, 2], [0, 0, 12, 7], 40, 1.0)


EFFECTS = {
    "click": (click, 0.7), "tick": (tick, 0.5), "coin": (coin, 0.7), "crack": (crack, 0.8),
    "smash": (smash, 0.85), "splat": (splat, 0.8), "explosion": (explosion, 0.9),
    "spring": (spring, 0.7), "jump": (jump, 0.6), "land": (land, 0.7), "whoosh": (whoosh, 0.6),
    "pop": (pop, 0.7), "pop_water": (pop_water, 0.7), "spawn_main": (spawn_main, 0.6),
    "spawn_sub": (spawn_sub, 0.6), "chop_1": (lambda: chop(11, 420), 0.7),
    "chop_2": (lambda: chop(12, 520), 0.7), "chop_3": (lambda: chop(13, 360), 0.7),
    "eat_1": (lambda: eat(30), 0.6), "eat_2": (lambda: eat(50), 0.6), "place": (place, 0.7),
    "win": (win, 0.8), "lose": (lose, 0.8),
    "spike_hit": (spike_hit, 0.8), "grunt": (grunt, 0.7), "arrow_hit": (arrow_hit, 0.7),
    "rocket": (rocket, 0.75), "drone": (drone, 0.55), "metal_thud": (metal_thud, 0.85),
    "knock": (knock, 0.7),
}
LOOPS = {"engine": (engine, 0.5), "music_home": (music_home, 0.55),
         "music_gameplay": (music_gameplay, 0.55)}


def write(path, sound):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in sound)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "assets/audio"
    out.mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in EFFECTS.items():
        write(out / f"{name}.wav", normalise(fade(make()), peak))
    for name, (make, peak) in LOOPS.items():
        write(out / f"{name}.wav", normalise(make(), peak))


if __name__ == "__main__":
    main()
