"""The page's sounds as SDL's own WAV loader reads them back: the same length and
close to the PCM they were made from."""
import ctypes
import ctypes.util
import math
import struct
import tempfile
import unittest
import wave
from pathlib import Path

import adpcm

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"


class _AudioFormat(ctypes.Structure):
    _fields_ = [("freq", ctypes.c_int), ("format", ctypes.c_uint16), ("channels", ctypes.c_uint8),
                ("silence", ctypes.c_uint8), ("samples", ctypes.c_uint16),
                ("padding", ctypes.c_uint16), ("size", ctypes.c_uint32),
                ("callback", ctypes.c_void_p), ("userdata", ctypes.c_void_p)]


def _sdl():
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2") or "libSDL2-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_LoadWAV_RW.restype = ctypes.POINTER(_AudioFormat)
    sdl.SDL_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(_AudioFormat),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_uint8)),
                                   ctypes.POINTER(ctypes.c_uint32)]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    return sdl


def load_with_sdl(sdl, file):
    fmt, buffer, size = _AudioFormat(), ctypes.POINTER(ctypes.c_uint8)(), ctypes.c_uint32()
    rw = sdl.SDL_RWFromFile(str(file).encode(), b"rb")
    if not sdl.SDL_LoadWAV_RW(rw, 1, ctypes.byref(fmt), ctypes.byref(buffer), ctypes.byref(size)):
        raise AssertionError(f"SDL refused {file}: {sdl.SDL_GetError().decode()}")
    data = ctypes.string_at(buffer, size.value)
    sdl.SDL_FreeWAV(buffer)
    return fmt, struct.unpack(f"<{len(data) // 2}h", data)


def pcm(file):
    with wave.open(str(file)) as w:
        frames = w.readframes(w.getnframes())
    return struct.unpack(f"<{len(frames) // 2}h", frames)


def rms(values):
    return math.sqrt(sum(v * v for v in values) / max(1, len(values)))


class AdpcmTest(unittest.TestCase):
    def test_sdl_reads_back_every_shipped_sound_close_to_its_pcm(self):
        sdl = _sdl()
        encoded = 0
        with tempfile.TemporaryDirectory() as tmp:
            for source in sorted(AUDIO.glob("*.wav")):
                with self.subTest(sound=source.name):
                    target = Path(tmp) / source.name
                    if not adpcm.encode_file(source, target):
                        self.assertEqual(target.read_bytes(), source.read_bytes())
                        continue
                    encoded += 1
                    original = pcm(source)
                    fmt, decoded = load_with_sdl(sdl, target)
                    self.assertEqual((fmt.freq, fmt.channels), (22050, 1))
                    self.assertLess(target.stat().st_size, source.stat().st_size / 3)
                    # Loops play the last block's padding on every turn: a few samples.
                    self.assertLessEqual(len(decoded) - len(original), 16)
                    error = [a - b for a, b in zip(original, decoded)]
                    self.assertGreaterEqual(adpcm.snr_db(original, error), adpcm.MIN_SNR_DB)
        self.assertGreater(encoded, 40, "most sounds are worth encoding")

    def test_full_scale_edges_and_silence(self):
        cases = {
            "square": [32767 if (i // 40) % 2 else -32768 for i in range(5000)],
            "silence": [0] * 3000,
            "one sample": [1234],
        }
        sdl = _sdl()
        with tempfile.TemporaryDirectory() as tmp:
            for name, samples in cases.items():
                with self.subTest(case=name):
                    target = Path(tmp) / "case.wav"
                    riff, snr = adpcm.encode(samples, 22050)
                    target.write_bytes(riff)
                    _, decoded = load_with_sdl(sdl, target)
                    error = [a - b for a, b in zip(samples, decoded)]
                    self.assertGreaterEqual(len(decoded), len(samples))
                    self.assertAlmostEqual(adpcm.snr_db(samples, error), snr, delta=0.01)


if __name__ == "__main__":
    unittest.main()
