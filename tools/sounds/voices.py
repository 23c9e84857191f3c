"""What each of the game's sounds is made of: one function per sound, built
from the blocks in synth.py, and the table of every file with its loudness.
Deterministic (fixed random seeds): the same code gives the same samples."""
import math
import random

from synth import (RATE, TAU, add, bandpass, env_exp, fade, lowpass, mix_into, noise, note,
                   scale, silence, soft_clip, tone)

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


# --- the rider --------------------------------------------------------------

def seamless(make, seconds, overlap=0.25):
    """A loop of `seconds` from a longer sound: its head is crossfaded (equal
    power) with what follows its end, so the seam cannot be heard."""
    n, f = int(seconds * RATE), int(overlap * RATE)
    raw = make(seconds + overlap + 0.5)[int(0.5 * RATE):]
    out = raw[:n]
    for i in range(f):
        w = i / f
        out[i] = raw[i] * math.sqrt(w) + raw[n + i] * math.sqrt(1 - w)
    return out


def roll():
    """Tyre on the road: a rumble with a soft bump each turn of the wheel."""
    def make(seconds):
        rumble = lowpass(bandpass(noise(seconds, 1e9, 70), 260, 0.9), 900)
        grit = bandpass(noise(seconds, 1e9, 71), 2400, 1.5)
        bumps = [0.8 + 0.2 * math.sin(TAU * 6 * i / RATE) for i in range(len(rumble))]
        return [(r * 3.0 + g * 0.25) * b for r, g, b in zip(rumble, grit, bumps)]
    return seamless(make, 1.0)


def hit_light():
    return add(tone(170, 0.14, 0.035, sweep_to=90), scale(lowpass(noise(0.12, 0.02, 72), 1500), 0.7))


def hit_hard():
    thump = tone(120, 0.3, 0.07, (1.0, 0.3), sweep_to=55)
    crunch = bandpass(noise(0.25, 0.05, 73), 1400, 0.9)
    return soft_clip(add(scale(thump, 1.3), scale(crunch, 2.0)), 1.3)


# --- hazards and mechanisms ---------------------------------------------------

def crossbow_shot():
    """The string's twang and the bolt's hiss."""
    twang = tone(196, 0.4, 0.12, (1.0, 0.6, 0.4, 0.25, 0.15), sweep_to=180,
                 vibrato=(28, 0.03, 0.15))
    hiss = bandpass(noise(0.25, 0.08, 74, attack=0.01), 3000, 1.2, center_to=1200)
    return add(scale(lowpass(twang, 2500), 1.0), scale(hiss, 1.5))


def fuse():
    """A lit fuse's sizzle with a few crackles."""
    sizzle = bandpass(noise(0.3, 0.12, 75, attack=0.01), 5200, 1.0)
    out = scale(sizzle, 2.0)
    rng = random.Random(76)
    for _ in range(4):
        mix_into(out, bandpass(noise(0.02, 0.004, rng.randint(0, 999)), 2500, 2.0),
                 int(rng.uniform(0, 0.25) * RATE), 2.0)
    return out


def switch():
    """A lever thrown: click, then the clack of its stop."""
    out = silence(0.16)
    mix_into(out, add(tone(2100, 0.03, 0.006), scale(noise(0.01, 0.003, 77), 0.4)), 0)
    mix_into(out, add(tone(1300, 0.05, 0.01), scale(noise(0.012, 0.004, 78), 0.5)),
             int(0.055 * RATE))
    return out


def winch():
    """A pulley's ratchet: clicks that slow as it takes the load."""
    out = silence(0.7)
    at = 0.0
    for k in range(8):
        mix_into(out, add(tone(1500 - 60 * k, 0.03, 0.008), scale(noise(0.01, 0.003, 80 + k), 0.5)),
                 int(at * RATE), 1.0 - 0.06 * k)
        at += 0.06 + 0.008 * k
    return out


# --- screens and rewards ------------------------------------------------------

def splash_logo():
    """The logo's arrival: a bright rising arpeggio over a soft sweep."""
    out = silence(1.1)
    for i, name in enumerate(("G5", "C6", "E6", "G6")):
        mix_into(out, tone(note(name), 0.6, 0.2, BELL), int(i * 0.08 * RATE), 0.8)
    mix_into(out, bandpass(noise(0.6, 0.25, 81, attack=0.2), 600, 1.2, center_to=3000), 0, 0.6)
    return out


def bar_tick():
    return add(tone(1250, 0.06, 0.012, (1.0, 0.3)), scale(noise(0.01, 0.002, 82), 0.2))


def bar_full():
    out = silence(0.8)
    for name in ("C6", "E6", "G6"):
        mix_into(out, tone(note(name), 0.7, 0.22, BELL), 0, 0.6)
    return out


def star(name):
    """A star lighting up on the result screen; the three rise in pitch."""
    out = silence(0.55)
    mix_into(out, tone(note(name), 0.5, 0.15, BELL), 0)
    mix_into(out, tone(note(name) * 2, 0.3, 0.08, BELL), int(0.03 * RATE), 0.35)
    return out


def coin_land():
    return tone(note("B6"), 0.16, 0.05, SOFT_SQUARE)


def coin_count():
    """Coins counted into the total: a quick rattle of small dings."""
    out = silence(0.45)
    for k, name in enumerate(("E6", "G6", "B6", "E7", "G7")):
        mix_into(out, tone(note(name), 0.12, 0.035, SOFT_SQUARE), int(k * 0.06 * RATE), 0.8)
    return out


def fanfare(melody, hold, step):
    out = silence(step * len(melody) + 0.9)
    for i, name in enumerate(melody):
        mix_into(out, lowpass(tone(note(name), 0.3, 0.15, BRASS, attack=0.01), 3500),
                 int(i * step * RATE), 0.6)
    for name in hold:
        mix_into(out, tone(note(name), 0.8, 0.3, BELL), int(len(melody) * step * RATE), 0.4)
    return out


def daily_reward():
    return fanfare(("C5", "E5", "G5"), ("C6", "E6", "G6"), 0.1)


def prize():
    return fanfare(("G4", "C5", "E5", "G5", "C6"), ("C6", "E6", "G6", "C7"), 0.08)


def purchase():
    """The till: a drawer's clack, then its bell."""
    out = silence(0.7)
    mix_into(out, add(tone(300, 0.06, 0.015), scale(bandpass(noise(0.05, 0.012, 83), 1800, 1.0), 2.0)), 0)
    for name in ("E7", "G7"):
        mix_into(out, tone(note(name), 0.5, 0.15, BELL), int(0.07 * RATE), 0.6)
    return out


def popup():
    return add(tone(500, 0.12, 0.05, (1.0, 0.2), sweep_to=900),
               scale(bandpass(noise(0.12, 0.04, 84), 1500, 1.0, center_to=3500), 0.6))


# --- the table ------------------------------------------------------------------

# Loudness targets (dBFS, the RMS of a sound's loudest 100 ms): effects sit
# together, the taps of the screens a little under them, what sounds for long
# (the rolling wheel, the lift's motor) and the music under both, so that the
# events stay clear above them.
EFFECT, TAP, BED, MUSIC = -16.0, -19.0, -21.0, -22.0

SOUNDS = {
    "click": (click, TAP), "tick": (tick, TAP), "coin": (coin, EFFECT), "crack": (crack, EFFECT),
    "smash": (smash, EFFECT), "splat": (splat, EFFECT), "explosion": (explosion, EFFECT),
    "spring": (spring, EFFECT), "jump": (jump, EFFECT), "land": (land, EFFECT),
    "whoosh": (whoosh, EFFECT), "pop": (pop, TAP), "pop_water": (pop_water, TAP),
    "spawn_main": (spawn_main, EFFECT), "spawn_sub": (spawn_sub, EFFECT),
    "chop_1": (lambda: chop(11, 420), EFFECT), "chop_2": (lambda: chop(12, 520), EFFECT),
    "chop_3": (lambda: chop(13, 360), EFFECT), "eat_1": (lambda: eat(30), EFFECT),
    "eat_2": (lambda: eat(50), EFFECT), "place": (place, EFFECT), "win": (win, EFFECT),
    "lose": (lose, EFFECT), "spike_hit": (spike_hit, EFFECT), "grunt": (grunt, EFFECT),
    "arrow_hit": (arrow_hit, EFFECT), "rocket": (rocket, EFFECT), "drone": (drone, EFFECT),
    "metal_thud": (metal_thud, EFFECT), "knock": (knock, EFFECT),
    "hit_light": (hit_light, EFFECT), "hit_hard": (hit_hard, EFFECT),
    "crossbow_shot": (crossbow_shot, EFFECT), "fuse": (fuse, TAP), "switch": (switch, EFFECT),
    "winch": (winch, EFFECT), "splash_logo": (splash_logo, EFFECT), "bar_tick": (bar_tick, TAP),
    "bar_full": (bar_full, EFFECT), "star_1": (lambda: star("E6"), EFFECT),
    "star_2": (lambda: star("G6"), EFFECT), "star_3": (lambda: star("C7"), EFFECT),
    "coin_land": (coin_land, TAP), "coin_count": (coin_count, TAP),
    "daily_reward": (daily_reward, EFFECT), "prize": (prize, EFFECT),
    "purchase": (purchase, EFFECT), "popup": (popup, TAP),
    "engine": (engine, BED), "roll": (roll, BED),
    "music_home": (music_home, MUSIC), "music_gameplay": (music_gameplay, MUSIC),
}
# Played looping: no fades, or the seam would be heard.
LOOPS = {"engine", "roll", "music_home", "music_gameplay"}
