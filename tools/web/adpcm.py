"""IMA ADPCM: 16-bit mono PCM WAVs written at four bits a sample, which SDL's WAV
loader decodes as it loads. The page ships its sounds this way (a quarter of the
bytes to download), save the few that four bits would audibly roughen."""
import math
import shutil
import struct
import wave

# A sound whose four-bit copy would sit closer than this to its own error stays PCM.
MIN_SNR_DB = 18.0

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45,
    50, 55, 60, 66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230,
    253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796, 876, 963,
    1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327,
    3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442,
    11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794,
    32767,
]
INDEX_SHIFT = [-1, -1, -1, -1, 2, 4, 6, 8]
# Samples a block holds: a header sample and 8 for each 4-byte group after it.
GROUPS = range(32, 257)


def _clamp(value, low, high):
    return max(low, min(high, value))


class _Channel:
    def __init__(self, first):
        self.predicted = first
        self.index = 0

    def encode(self, sample):
        """The nibble for `sample`, stepping the predictor as the decoder will."""
        step = STEPS[self.index]
        diff = sample - self.predicted
        nibble = 8 if diff < 0 else 0
        diff = abs(diff)
        delta = step >> 3
        for bit, share in ((4, step), (2, step >> 1), (1, step >> 2)):
            if diff >= share:
                nibble |= bit
                diff -= share
                delta += share
        self.predicted = _clamp(self.predicted - delta if nibble & 8 else self.predicted + delta,
                                -32768, 32767)
        self.index = _clamp(self.index + INDEX_SHIFT[nibble & 7], 0, len(STEPS) - 1)
        return nibble


def _block_groups(count):
    """The block size (in 4-byte groups) whose blocks leave the fewest samples of padding:
    a looping sound plays its padding on every turn."""
    return min(GROUPS, key=lambda g: (-count % (8 * g + 1), -g))


def _encode_block(samples, channel, errors):
    header = struct.pack("<hBB", channel.predicted, channel.index, 0)
    nibbles = []
    for s in samples:
        nibbles.append(channel.encode(s))
        errors.append(s - channel.predicted)
    return header + bytes(lo | hi << 4 for lo, hi in zip(nibbles[0::2], nibbles[1::2]))


def snr_db(samples, errors):
    """The signal's level over the error's, in decibels (infinite for no error)."""
    noise = sum(e * e for e in errors)
    signal = sum(s * s for s in samples)
    return math.inf if noise == 0 else 10 * math.log10(max(signal, 1) / noise)


def encode(samples, rate):
    """A whole IMA ADPCM WAV file of the 16-bit mono `samples` at `rate`, and its SNR:
    the encoder steps the decoder's own predictor, so it knows what will be heard."""
    groups = _block_groups(len(samples))
    per_block = 8 * groups + 1
    align = 4 + 4 * groups
    count = len(samples)
    # The tail holds the last sample: a loop's seam gains a few samples and no step.
    samples = list(samples) + [samples[-1] if samples else 0] * (-count % per_block)
    data = bytearray()
    errors = []
    channel = _Channel(samples[0] if samples else 0)
    for start in range(0, len(samples), per_block):
        # Each block restarts from its exact first sample; the step size carries on.
        channel.predicted = samples[start]
        errors.append(0)
        data += _encode_block(samples[start + 1:start + per_block], channel, errors)
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * align // per_block, align, 4, 2,
                      per_block)
    fact = struct.pack("<I", len(samples))
    chunks = (b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
              + b"data" + struct.pack("<I", len(data)) + bytes(data))
    riff = b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks
    return riff, snr_db(samples[:count], errors[:count])


def encode_file(source, target):
    """Writes `source` (a 16-bit mono PCM WAV) to `target` as IMA ADPCM, or as it is
    when four bits would not do it justice. Returns whether it was encoded."""
    with wave.open(str(source)) as pcm:
        if pcm.getsampwidth() != 2 or pcm.getnchannels() != 1:
            raise ValueError(f"{source}: not a 16-bit mono WAV")
        frames = pcm.readframes(pcm.getnframes())
        rate = pcm.getframerate()
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    riff, snr = encode(samples, rate)
    if snr < MIN_SNR_DB:
        shutil.copyfile(source, target)
        return False
    target.write_bytes(riff)
    return True
