#!/usr/bin/env python3
"""Synthesises the game's sounds (voices.py) into assets/audio as 16-bit mono
WAVs, each brought to its loudness target with a peak ceiling, so nothing
clips and the effects sound alike in level. The WAVs are committed; the build
never runs this.

It never overwrites a file it did not make: `generated.json` beside the WAVs
lists each file it wrote with a fingerprint of its bytes, and a file that is
not listed, or was changed since, is kept and named. Delete a file (or its
line) to let the script make it again.

  tools/sounds/make_sounds.py [folder]          # write the sounds (assets/audio)
  tools/sounds/make_sounds.py --report [folder] # measure every WAV there: length, peak, loudness
"""
import hashlib
import io
import json
import math
import struct
import sys
import wave
from pathlib import Path

from synth import RATE, fade
import voices

MANIFEST = "generated.json"
CEILING = -1.0  # dBFS: the highest any sample may reach
WINDOW = 0.1  # seconds over which loudness is measured
FULL = 32767


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def loudness(sound, rate=RATE):
    """The RMS of the loudest WINDOW of `sound`, in dBFS; a short sound is one window."""
    n = max(1, min(len(sound), int(WINDOW * rate)))
    hop = max(1, n // 4)
    squares = [s * s for s in sound]
    best, total = 0.0, sum(squares[:n])
    for start in range(0, max(1, len(sound) - n + 1), hop):
        if start:
            total = sum(squares[start:start + n])
        best = max(best, total / n)
    return db(math.sqrt(best))


def level(sound, target):
    """`sound` scaled to `target` loudness, or lower where its peak would pass CEILING."""
    peak = max(abs(s) for s in sound)
    if peak == 0:
        return sound
    gain = min(10 ** ((target - loudness(sound)) / 20), 10 ** (CEILING / 20) / peak)
    return [s * gain for s in sound]


def encode(sound):
    return b"".join(struct.pack("<h", max(-FULL, min(FULL, round(s * FULL)))) for s in sound)


def wav_bytes(sound):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(encode(sound))
    return buf.getvalue()


def fingerprint(data):
    return hashlib.sha256(data).hexdigest()


def read_manifest(folder):
    path = folder / MANIFEST
    return json.loads(path.read_text()) if path.exists() else {}


def made_here(folder, name, manifest):
    """True when `name` may be written: absent, or exactly as this script last wrote it."""
    path = folder / name
    return not path.exists() or manifest.get(name) == fingerprint(path.read_bytes())


def render(name):
    make, target = voices.SOUNDS[name]
    sound = make()
    if name not in voices.LOOPS:
        sound = fade(sound)
    return level(sound, target)


def write_all(folder, names=None):
    """Writes the sounds named (all by default) into `folder`; returns the files kept."""
    folder.mkdir(parents=True, exist_ok=True)
    manifest = read_manifest(folder)
    kept = []
    for name in names or voices.SOUNDS:
        file = f"{name}.wav"
        if not made_here(folder, file, manifest):
            kept.append(file)
            continue
        data = wav_bytes(render(name))
        (folder / file).write_bytes(data)
        manifest[file] = fingerprint(data)
    (folder / MANIFEST).write_text(json.dumps(dict(sorted(manifest.items())), indent=1) + "\n")
    return kept


def measure(path):
    """(seconds, peak dBFS, loudness dBFS) of a 16-bit WAV, its channels mixed."""
    with wave.open(str(path)) as w:
        channels, rate = w.getnchannels(), w.getframerate()
        raw = w.readframes(w.getnframes())
    samples = [v / FULL for (v,) in struct.iter_unpack("<h", raw)]
    mono = [sum(samples[i:i + channels]) / channels for i in range(0, len(samples), channels)]
    return len(mono) / rate, db(max(abs(s) for s in mono)), loudness(mono, rate)


def report(folder):
    for path in sorted(folder.glob("*.wav")):
        seconds, peak, loud = measure(path)
        print(f"{path.stem:16} {seconds:6.2f} s  peak {peak:6.1f} dBFS  loudness {loud:6.1f} dBFS")


def main(args):
    measure_only = "--report" in args
    rest = [a for a in args if a != "--report"]
    folder = Path(rest[0]) if rest else Path(__file__).resolve().parents[2] / "assets" / "audio"
    if measure_only:
        return report(folder)
    for file in write_all(folder):
        print(f"kept {folder / file}: not made by this script, or changed since", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
