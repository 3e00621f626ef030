#!/usr/bin/env python3
"""Writes the game's sound clips: one small WAV per clip of assets/Sounds/clips.json.

Every clip the manifest lists gets a synthesised sound of exactly its listed length (music,
hits, zombie growls, coin blips, button pops, fanfares and skill sweeps, chosen from the
clip's name), stored as mono 8 kHz IMA ADPCM so the whole set stays small. The manifest keeps
its order and lengths and gains each clip's "file". Python's standard library only.

    tools/gen_sounds.py            write assets/Sounds/*.wav and the manifest's "file" fields
    tools/gen_sounds.py --check    fail when a clip has no file or a file is missing
"""

import argparse
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOUNDS = ROOT / "assets" / "Sounds"
MANIFEST = SOUNDS / "clips.json"

RATE = 8000
BLOCK_ALIGN = 256
SAMPLES_PER_BLOCK = (BLOCK_ALIGN - 4) * 2 + 1
LEVEL = 0.35  # of full scale

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80,
    88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544,
    598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749,
    3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635,
    13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
]
INDEX_MOVES = [-1, -1, -1, -1, 2, 4, 6, 8]


# --- sounds -------------------------------------------------------------------------------

def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(t, length, attack=0.01, release=0.08):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone_at(phase, kind):
    if kind == "square":
        return 1.0 if math.sin(phase) >= 0 else -1.0
    if kind == "saw":
        return 2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0
    return math.sin(phase)


def sweep(length, f0, f1, kind="sine", decay=0.0):
    out, phase = [], 0.0
    n = int(round(length * RATE))
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (t / length if length > 0 else 0)
        phase += 2 * math.pi * f / RATE
        out.append(tone_at(phase, kind) * envelope(t, length) * math.exp(-decay * t))
    return out


def notes(length, pitches, kind="sine", gap=0.1):
    """Equal steps through `pitches` (semitones from A4), each note fading into the next."""
    out, phase = [], 0.0
    n = int(round(length * RATE))
    step = max(1, n // len(pitches))
    for i in range(n):
        t = i / RATE
        k = min(len(pitches) - 1, i // step)
        within = (i - k * step) / RATE
        phase += 2 * math.pi * note(pitches[k]) / RATE
        fade = math.exp(-within * 3.0 / max(gap, step / RATE))
        out.append(tone_at(phase, kind) * fade * envelope(t, length))
    return out


def hit(length, rng, pitch):
    out, phase = [], 0.0
    n = int(round(length * RATE))
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * pitch * (1.0 - 0.5 * t / length) / RATE
        body = math.sin(phase) * math.exp(-t * 9.0)
        crack = (rng.random() * 2 - 1) * math.exp(-t * 30.0)
        out.append((0.6 * body + 0.5 * crack) * envelope(t, length, 0.002, 0.05))
    return out


def growl(length, rng, pitch):
    out, phase = [], 0.0
    n = int(round(length * RATE))
    for i in range(n):
        t = i / RATE
        f = pitch * (1.0 + 0.08 * math.sin(2 * math.pi * 6.0 * t)) * (1.0 - 0.3 * t / length)
        phase += 2 * math.pi * f / RATE
        rough = (rng.random() * 2 - 1) * 0.25
        out.append((tone_at(phase, "saw") * 0.7 + rough) * envelope(t, length, 0.05, 0.3))
    return out


def music(length):
    """A calm garden tune: a bass line and a melody over eight bars, looping cleanly."""
    melody = [0, 4, 7, 12, 7, 4, 2, 5, 9, 5, 2, -1, 0, 4, 7, 4]
    bass = [-24, -24, -19, -19, -22, -22, -17, -17]
    beat = length / (len(melody) * 3)
    out, mphase, bphase = [], 0.0, 0.0
    n = int(round(length * RATE))
    for i in range(n):
        t = i / RATE
        k = int(t / beat)
        m = melody[k % len(melody)]
        b = bass[(k // 6) % len(bass)]
        within = t - k * beat
        mphase += 2 * math.pi * note(m) / RATE
        bphase += 2 * math.pi * note(b) / RATE
        out.append(0.55 * math.sin(mphase) * math.exp(-within * 4.0) + 0.35 * math.sin(bphase))
    fade = int(0.02 * RATE)
    for i in range(min(fade, n)):
        out[i] *= i / fade
        out[n - 1 - i] *= i / fade
    return out


def synthesise(name, length):
    key = name.lower()
    seed = zlib.crc32(name.encode("utf-8"))
    rng = random.Random(seed)
    shift = seed % 7  # a step of its own, so neighbours in a family differ
    if key.startswith("bg"):
        return music(length)
    if "hit" in key or key in ("damagesound", "bloodsound"):
        return hit(length, rng, 180.0 + 25.0 * shift)
    if "bossappear" in key:
        return growl(length, rng, 55.0 + 5.0 * shift)
    if "zombieappear" in key:
        return growl(length, rng, 90.0 + 10.0 * shift)
    if "died" in key:
        return notes(length, [5, 2, -2, -7, -12], "square")
    if "coin" in key or key in ("slotget",):
        return notes(length, [19, 24], "square", gap=0.05)
    if key.startswith("btn") or "pop" in key and "congrats" not in key:
        return sweep(length, 900.0 + 60.0 * shift, 500.0, "sine", decay=18.0)
    if key in ("lvup", "achievement", "popcongrats", "growup", "reborn", "help"):
        return notes(length, [0, 4, 7, 12, 16], "square")
    if "drop" in key or key in ("candown",):
        return sweep(length, 700.0, 250.0, "sine", decay=4.0)
    if key in ("canup", "hormoneuse"):
        return sweep(length, 250.0, 700.0, "sine", decay=2.0)
    if key.endswith("sound"):
        return sweep(length, 300.0 + 40.0 * shift, 1200.0 + 80.0 * shift, "saw", decay=1.5)
    return sweep(length, 440.0 + 50.0 * shift, 440.0 + 50.0 * shift, "sine", decay=3.0)


# --- IMA ADPCM WAV ------------------------------------------------------------------------

def encode_block(samples, state):
    predictor, index = samples[0], state[1]
    out = bytearray(struct.pack("<hBB", predictor, index, 0))
    nibbles = []
    for s in samples[1:]:
        step = STEPS[index]
        diff = s - predictor
        code = 0
        if diff < 0:
            code, diff = 8, -diff
        if diff >= step:
            code |= 4
            diff -= step
        if diff >= step >> 1:
            code |= 2
            diff -= step >> 1
        if diff >= step >> 2:
            code |= 1
        change = step >> 3
        if code & 4:
            change += step
        if code & 2:
            change += step >> 1
        if code & 1:
            change += step >> 2
        predictor = max(-32768, min(32767, predictor - change if code & 8 else predictor + change))
        index = max(0, min(88, index + INDEX_MOVES[code & 7]))
        nibbles.append(code)
    if len(nibbles) % 2:
        nibbles.append(0)
    for i in range(0, len(nibbles), 2):
        out.append(nibbles[i] | (nibbles[i + 1] << 4))
    state[1] = index
    return bytes(out)


def wav_bytes(signal):
    pcm = [max(-32768, min(32767, int(round(v * LEVEL * 32767)))) for v in signal] or [0]
    state = [0, 0]
    # Whole blocks only (decoders drop a short last one); the fact chunk gives the true length.
    count = len(pcm)
    pcm += [0] * (-len(pcm) % SAMPLES_PER_BLOCK)
    data = b"".join(encode_block(pcm[i:i + SAMPLES_PER_BLOCK], state) for i in range(0, len(pcm), SAMPLES_PER_BLOCK))
    avg = RATE * BLOCK_ALIGN // SAMPLES_PER_BLOCK
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, RATE, avg, BLOCK_ALIGN, 4, 2, SAMPLES_PER_BLOCK)
    fact = struct.pack("<I", count)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


# --- manifest -----------------------------------------------------------------------------

def manifest_text(clips):
    lines = []
    for clip in clips:
        entry = {"name": clip["name"], "length": clip["length"]}
        if clip.get("file"):
            entry["file"] = clip["file"]
        lines.append("  " + json.dumps(entry))
    return '{"clips": [\n' + ",\n".join(lines) + "\n]}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that every clip has its file")
    args = parser.parse_args()
    clips = json.loads(MANIFEST.read_text(encoding="utf-8"))["clips"]
    if args.check:
        problems = []
        for clip in clips:
            file = clip.get("file")
            if not file:
                problems.append(f"{clip['name']}: no file in the manifest")
            elif not (ROOT / "assets" / file).is_file():
                problems.append(f"{clip['name']}: {file} is missing")
        for p in problems:
            print("gen_sounds: " + p, file=sys.stderr)
        return 1 if problems else 0
    total = 0
    taken = set()
    for clip in clips:
        # Names that differ only in case ("BoxDrop", "boxdrop") get files apart on any disk.
        stem = clip["name"]
        while stem.lower() in taken:
            stem += "_"
        taken.add(stem.lower())
        file = f"Sounds/{stem}.wav"
        data = wav_bytes(synthesise(clip["name"], float(clip["length"])))
        (ROOT / "assets" / file).write_bytes(data)
        clip["file"] = file
        total += len(data)
    MANIFEST.write_text(manifest_text(clips), encoding="utf-8")
    print(f"gen_sounds: {len(clips)} clips, {total // 1024} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
