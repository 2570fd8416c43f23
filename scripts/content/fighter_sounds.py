#!/usr/bin/env python3
"""Writes the fighters' state sounds into data/audio/Fighter/: footsteps,
landings, hits, and per hero its jump, fall and dash in the hero's key.

They are placeholder tones, 8-bit mono PCM at 22050 Hz, made the same way
every run (the noise comes from a fixed-seed generator). The committed wave
files are the source; rerun this to remake them.

Run from the repository root: python3 scripts/content/fighter_sounds.py
"""

import math
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDER = ROOT / "data/audio/Fighter"
RATE = 22050

# The hero's key: Max C, Ruzoz E, Dorav G, Mount A; the arcane form an
# octave over Dorav.
HERO_KEYS = {"1_1": 523.25, "2_1": 659.25, "3_1": 783.99, "3_2": 1567.98, "4_1": 440.0}


class Noise:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def tone(wave, freq, freq_end, ms, volume=0.5, attack_ms=3, release_ms=30, seed=1):
    count = int(RATE * ms / 1000)
    noise = Noise(seed)
    phase = 0.0
    samples = []
    for i in range(count):
        t = i / max(count - 1, 1)
        f = freq + (freq_end - freq) * t
        phase += f / RATE
        cycle = phase % 1.0
        if wave == "sine":
            value = math.sin(2 * math.pi * cycle)
        elif wave == "square":
            value = 1.0 if cycle < 0.5 else -1.0
        elif wave == "triangle":
            value = 4 * abs(cycle - 0.5) - 1
        else:
            value = noise.next()
        ms_at = i * 1000 / RATE
        envelope = min(1.0, ms_at / attack_ms if attack_ms else 1.0, (ms - ms_at) / release_ms if release_ms else 1.0)
        samples.append(value * envelope * volume)
    return samples


def write_wav(path, samples):
    data = bytes(max(0, min(255, int(round(128 + s * 127)))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    header += b"data" + struct.pack("<I", len(data))
    path.write_bytes(header + data)


def sounds():
    made = {
        # Soft clicks, one pitch per foot so the cycle can be heard.
        "step_1": tone("noise", 0, 0, 30, 0.25, 1, 20, seed=11),
        "step_2": tone("triangle", 220, 180, 30, 0.25, 1, 20),
        "step_3": tone("noise", 0, 0, 30, 0.2, 1, 20, seed=13),
        "landing": tone("square", 140, 90, 80, 0.35, 2, 50),
        "behit_1": tone("noise", 0, 0, 90, 0.45, 2, 60, seed=21),
        "behit_2": tone("noise", 0, 0, 110, 0.4, 2, 70, seed=22),
    }
    for key, note in HERO_KEYS.items():
        made[f"jump_{key}"] = tone("sine", note, note * 1.5, 120, 0.4)
        made[f"die_{key}"] = tone("triangle", note, note / 4, 420, 0.45, 5, 150)
        made[f"dash_{key}"] = tone("square", note / 2, note, 90, 0.3)
    made["jump2nd_3_1"] = tone("sine", HERO_KEYS["3_1"] * 1.5, HERO_KEYS["3_1"] * 2, 120, 0.4)
    return made


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, samples in sounds().items():
        write_wav(FOLDER / f"{name}.wav", samples)


if __name__ == "__main__":
    main()
