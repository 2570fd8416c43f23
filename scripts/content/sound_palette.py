#!/usr/bin/env python3
"""Writes the game's sound descriptors into data/audio/: every interface
sound, the fighters' state sounds, their swings, skills, roars and deaths,
the music loops and the map ambiences.

The game synthesises each sound from its descriptor when it loads it (see
data/audio/README.md for the fields). The sounds share one palette: metal
and bells for gear, soft woods and airy noise for the interface, the hero's
key for everything a hero does, and each place's music in its own key and
tempo over the same instruments.

Run from the repository root: python3 scripts/content/sound_palette.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
AUDIO = ROOT / "data/audio"

# The hero's key: Max C, Ruzoz E, Dorav G, the arcane form an octave over
# Dorav, Mount A.
HERO_KEYS = {"1_1": "C5", "2_1": "E5", "3_1": "G5", "3_2": "G6", "4_1": "A4"}
NOTES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def midi(note):
    name, octave = note[:-1], int(note[-1])
    return (octave + 1) * 12 + NOTES.index(name)


def hz(note):
    return round(440.0 * 2 ** ((midi(note) - 69) / 12), 2)


def up(note, semitones):
    m = midi(note) + semitones
    return f"{NOTES[m % 12]}{m // 12 - 1}"


def v(wave, freq=None, **fields):
    """One voice; times in seconds."""
    voice = {"wave": wave}
    if freq is not None:
        voice["freq"] = freq
    voice.update(fields)
    return voice


def sound(*voices, **effects):
    return {"voices": list(voices), **effects}


def bell(note, start=0.0, length=0.05, release=0.5, volume=0.3, ratio=3.5, index=3.0):
    """A struck metal bell: FM with the brightness dying away."""
    return v("sine", hz(note), start=start, length=length, release=release, volume=volume, attack=0.001,
             fm={"ratio": ratio, "index": index, "indexEnd": 0.2})


def pluck(note, start=0.0, length=0.06, release=0.12, volume=0.3, wave="triangle", bright=5000):
    return v(wave, hz(note), start=start, length=length, release=release, volume=volume, attack=0.002,
             filter={"type": "lowpass", "cutoff": bright, "cutoffEnd": 600})


def tick(start=0.0, volume=0.25, cutoff=3500, seed=5, length=0.008):
    """A dry wooden click."""
    return v("noise", start=start, length=length, release=0.012, volume=volume, attack=0.0005, seed=seed,
             filter={"type": "bandpass", "cutoff": cutoff, "resonance": 0.5})


def whoosh(start=0.0, length=0.12, low=600, high=3500, volume=0.35, seed=3, rising=True):
    cutoff, end = (low, high) if rising else (high, low)
    return v("noise", start=start, length=length, release=0.05, volume=volume, attack=length * 0.4, seed=seed,
             filter={"type": "bandpass", "cutoff": cutoff, "cutoffEnd": end, "resonance": 0.4})


def thump(freq=130, end=45, start=0.0, length=0.05, release=0.12, volume=0.6):
    return v("sine", freq, freqEnd=end, pitchCurve="exp", start=start, length=length, release=release,
             volume=volume, attack=0.001)


def arpeggio(notes, step, maker, **kw):
    return [maker(n, start=i * step, **kw) for i, n in enumerate(notes)]


def chord_pad(notes, start, length, release=0.5, volume=0.12, wave="saw", cutoff=1800):
    return [v(wave, hz(n), start=start, length=length, release=release, volume=volume, attack=0.05,
              vibrato={"rate": 4.5, "depth": 0.08}, filter={"type": "lowpass", "cutoff": cutoff, "cutoffEnd": 700})
            for n in notes]


ROOM = {"room": 0.45, "mix": 0.22}
HALL = {"room": 0.8, "mix": 0.3}


def interface_sounds():
    s = {}
    s["show_popup"] = sound(v("square", 660, freqEnd=990, length=0.04, release=0.03, volume=0.18, duty=0.3,
                              filter={"type": "lowpass", "cutoff": 4000}),
                            v("sine", 1320, freqEnd=1980, length=0.03, release=0.04, volume=0.12), tick(volume=0.15))
    s["hide_popup"] = sound(v("square", 990, freqEnd=660, length=0.04, release=0.03, volume=0.16, duty=0.3,
                              filter={"type": "lowpass", "cutoff": 3500}), tick(volume=0.12, cutoff=2500))
    s["cancel"] = sound(v("square", 330, freqEnd=260, length=0.05, release=0.04, volume=0.2, duty=0.4,
                          filter={"type": "lowpass", "cutoff": 2000}), tick(volume=0.15, cutoff=1800))
    s["clock_tick"] = sound(tick(volume=0.35, cutoff=4200, length=0.004), tick(start=0.01, volume=0.12, cutoff=2600))
    s["text_run"] = sound(v("pulse", 1800, duty=0.2, length=0.006, release=0.01, volume=0.1))
    s["equip"] = sound(v("square", 300, freqEnd=520, length=0.06, release=0.05, volume=0.16,
                         filter={"type": "lowpass", "cutoff": 2500}),
                       bell("E6", start=0.03, release=0.2, volume=0.14, ratio=2.76), tick(volume=0.25, cutoff=5000),
                       reverb=ROOM)
    s["unequip"] = sound(v("square", 520, freqEnd=300, length=0.06, release=0.05, volume=0.16,
                           filter={"type": "lowpass", "cutoff": 2500}), tick(volume=0.22, cutoff=3000))
    s["enhance"] = sound(thump(200, 90, volume=0.35),
                         v("noise", length=0.02, release=0.08, volume=0.3, seed=9,
                           filter={"type": "bandpass", "cutoff": 3200, "resonance": 0.7}),
                         bell("C6", start=0.0, release=0.6, volume=0.2, ratio=2.76, index=5),
                         bell("G6", start=0.08, release=0.5, volume=0.14, ratio=2.76),
                         bell("C7", start=0.16, release=0.5, volume=0.1), reverb=ROOM)
    s["sell"] = sound(bell("E6", volume=0.22, ratio=3.0, release=0.25), bell("B5", start=0.07, volume=0.2, ratio=3.0,
                                                                               release=0.3), reverb=ROOM)
    s["invest_skill"] = sound(*arpeggio(["A4", "E5", "A5"], 0.06, pluck, volume=0.25),
                              v("noise", start=0.1, length=0.15, release=0.2, volume=0.08, attack=0.05,
                                filter={"type": "highpass", "cutoff": 6000}), reverb=ROOM)
    s["dungeon_start"] = sound(*[v("saw", hz(n), start=i * 0.11, length=0.09 if i < 2 else 0.25, release=0.12,
                                   volume=0.2, attack=0.01, filter={"type": "lowpass", "cutoff": 800,
                                                                    "cutoffEnd": 3500, "resonance": 0.3})
                                 for i, n in enumerate(["C4", "G4", "C5"])],
                               thump(110, 40, start=0.22, volume=0.5, release=0.3), reverb=HALL)
    s["levelup"] = sound(*arpeggio(["G4", "C5", "E5", "G5", "C6"], 0.05,
                                   lambda n, **kw: v("square", hz(n), duty=0.25, length=0.05, release=0.08,
                                                     volume=0.14, **kw)),
                         *chord_pad(["C5", "E5", "G5"], 0.25, 0.25, volume=0.08),
                         bell("C7", start=0.25, release=0.8, volume=0.12), reverb=HALL)
    s["win"] = sound(*arpeggio(["C5", "E5", "G5", "C6"], 0.09, pluck, volume=0.28, length=0.08),
                     *chord_pad(["C4", "G4", "C5", "E5"], 0.36, 0.3, volume=0.08),
                     thump(90, 40, start=0.36, volume=0.45, release=0.4), bell("G6", start=0.36, release=0.9, volume=0.1),
                     reverb=HALL)
    s["lose"] = sound(*[v("triangle", hz(n), start=i * 0.14, length=0.12, release=0.2, volume=0.28,
                          vibrato={"rate": 5, "depth": 0.15}) for i, n in enumerate(["A4", "F4", "D4", "A3"])],
                      v("saw", hz("A2"), start=0.3, length=0.4, release=0.4, volume=0.1, attack=0.1,
                        filter={"type": "lowpass", "cutoff": 900, "cutoffEnd": 150}), reverb=HALL)
    s["arena_win"] = sound(*arpeggio(["D5", "F#5", "A5", "D6"], 0.09, pluck, volume=0.28),
                           *chord_pad(["D4", "A4", "D5", "F#5"], 0.36, 0.3, volume=0.08),
                           thump(95, 40, start=0.36, volume=0.45, release=0.4), reverb=HALL)
    s["arena_win_loop"] = dict(sound(*[bell(n, start=i * 0.25, release=0.35, volume=0.12, index=1.5)
                                       for i, n in enumerate(["D5", "F#5", "A5", "F#5"])],
                                     reverb=ROOM), length=1.0, loop=True)
    s["arena_lose"] = sound(*[v("triangle", hz(n), start=i * 0.12, length=0.1, release=0.2, volume=0.26)
                              for i, n in enumerate(["D5", "C5", "A4", "F4"])],
                            v("saw", hz("D3"), start=0.25, length=0.3, release=0.35, volume=0.1,
                              filter={"type": "lowpass", "cutoff": 800, "cutoffEnd": 150}), reverb=HALL)
    s["arena_lose_star"] = sound(v("sine", 1200, freqEnd=500, pitchCurve="exp", length=0.15, release=0.1,
                                   volume=0.25), v("noise", length=0.05, release=0.1, volume=0.08,
                                                   filter={"type": "lowpass", "cutoff": 2000, "cutoffEnd": 300}))
    s["arena_rankup"] = sound(*arpeggio(["A4", "D5", "F#5", "A5", "D6"], 0.07,
                                        lambda n, **kw: v("square", hz(n), duty=0.25, length=0.06, release=0.1,
                                                          volume=0.13, **kw)),
                              bell("D7", start=0.3, release=0.9, volume=0.12),
                              *chord_pad(["D5", "F#5", "A5"], 0.3, 0.2, volume=0.07), reverb=HALL)
    s["arena_star"] = sound(v("sine", 1760, freqEnd=2200, length=0.08, release=0.08, volume=0.22),
                            bell("A6", start=0.02, release=0.3, volume=0.1), reverb=ROOM)
    s["arena_start"] = sound(*[v("saw", hz(n), start=i * 0.13, length=0.1 if i < 2 else 0.2, release=0.1,
                                 volume=0.18, filter={"type": "lowpass", "cutoff": 1200, "cutoffEnd": 4000})
                               for i, n in enumerate(["D4", "A4", "D5"])],
                             thump(120, 40, start=0.0, volume=0.4), thump(120, 40, start=0.26, volume=0.5),
                             v("noise", start=0.26, length=0.05, release=0.2, volume=0.15,
                               filter={"type": "highpass", "cutoff": 4000}), reverb=HALL)
    s["block"] = sound(thump(180, 80, volume=0.45, release=0.06),
                       v("noise", length=0.01, release=0.06, volume=0.3, seed=17,
                         filter={"type": "bandpass", "cutoff": 2200, "resonance": 0.8}),
                       v("square", 1100, ring=370, length=0.01, release=0.1, volume=0.08))
    s["chest_draw"] = sound(v("saw", 200, freqEnd=800, pitchCurve="exp", length=0.3, release=0.05, volume=0.15,
                              filter={"type": "lowpass", "cutoff": 600, "cutoffEnd": 5000, "resonance": 0.5}),
                            whoosh(length=0.3, volume=0.15))
    s["chest_draw_pack"] = sound(v("saw", 200, freqEnd=1200, pitchCurve="exp", length=0.55, release=0.05,
                                   volume=0.15, filter={"type": "lowpass", "cutoff": 500, "cutoffEnd": 6000,
                                                        "resonance": 0.5}),
                                 v("saw", 202, freqEnd=1212, pitchCurve="exp", length=0.55, release=0.05, volume=0.1),
                                 whoosh(length=0.55, volume=0.15))
    s["chest_reveal"] = sound(bell("G5", volume=0.2), bell("C6", start=0.08, volume=0.2), reverb=ROOM)
    s["chest_reveal_high"] = sound(*[bell(n, start=i * 0.07, volume=0.16, release=0.6)
                                     for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"])],
                                   v("noise", start=0.2, length=0.2, release=0.4, volume=0.06, attack=0.1,
                                     filter={"type": "highpass", "cutoff": 7000}), reverb=HALL)
    s["dodge"] = sound(whoosh(length=0.07, low=900, high=4000, volume=0.35))
    s["drop"] = sound(v("triangle", 1200, freqEnd=500, length=0.1, release=0.05, volume=0.22),
                      thump(160, 70, start=0.09, volume=0.3, release=0.08), tick(start=0.09, volume=0.15, cutoff=1500))
    s["heal"] = sound(*arpeggio(["C5", "E5", "G5"], 0.07, lambda n, **kw: v("sine", hz(n), length=0.08, release=0.2,
                                                                              volume=0.2, **kw)),
                      v("noise", length=0.2, release=0.15, volume=0.06, attack=0.08,
                        filter={"type": "highpass", "cutoff": 5000, "cutoffEnd": 9000}), reverb=ROOM)
    s["immune"] = sound(v("sine", 1500, ring=430, length=0.04, release=0.1, volume=0.2),
                        bell("E7", release=0.15, volume=0.08))
    s["level_progress"] = sound(v("sine", 500, freqEnd=900, length=0.09, release=0.04, volume=0.2),
                                tick(volume=0.1, cutoff=3000))
    s["notify_reward"] = sound(bell("E6", volume=0.18, release=0.25), bell("G6", start=0.08, volume=0.18),
                               reverb=ROOM)
    s["objective_complete"] = sound(pluck("E5", volume=0.25), pluck("A5", start=0.09, volume=0.25, release=0.2),
                                    bell("A6", start=0.09, release=0.4, volume=0.08), reverb=ROOM)
    s["objective_update"] = sound(v("sine", 700, length=0.05, release=0.04, volume=0.2), tick(volume=0.1))
    s["reject"] = sound(v("pulse", 150, duty=0.3, length=0.08, release=0.04, volume=0.25, drive=0.6,
                          filter={"type": "lowpass", "cutoff": 1200}),
                        v("pulse", 157, duty=0.3, length=0.08, release=0.04, volume=0.15))
    s["resurrection"] = sound(v("triangle", 200, freqEnd=1000, pitchCurve="exp", length=0.45, release=0.15,
                                volume=0.25, attack=0.05),
                              *chord_pad(["C5", "G5", "C6"], 0.25, 0.25, volume=0.07, wave="triangle"),
                              v("noise", length=0.5, release=0.1, volume=0.06, attack=0.3,
                                filter={"type": "highpass", "cutoff": 3000, "cutoffEnd": 9000}), reverb=HALL)
    s["rune"] = sound(v("sine", 880, freqEnd=1320, length=0.12, release=0.05, volume=0.2,
                        fm={"ratio": 1.5, "index": 1.0, "indexEnd": 0.0}), bell("E7", start=0.06, release=0.2,
                                                                                 volume=0.08), reverb=ROOM)
    s["shard_appear"] = sound(v("sine", 400, freqEnd=1600, pitchCurve="exp", length=0.35, release=0.1,
                                volume=0.2, attack=0.05, fm={"ratio": 2.0, "index": 0.5, "indexEnd": 2.0}),
                              *[bell(n, start=0.1 + i * 0.06, release=0.5, volume=0.08, ratio=4.0)
                                for i, n in enumerate(["B5", "F#6", "B6"])], reverb=HALL)
    s["soul_obtain"] = sound(v("sine", 900, freqEnd=1400, length=0.05, release=0.04, volume=0.2),
                             v("noise", length=0.05, release=0.05, volume=0.06, filter={"type": "highpass",
                                                                                        "cutoff": 6000}))
    s["star"] = sound(v("sine", 1320, freqEnd=1760, length=0.08, release=0.06, volume=0.2),
                      bell("E7", start=0.03, release=0.25, volume=0.08), reverb=ROOM)
    return s


def fighter_sounds():
    s = {}
    # Footsteps: soft earthy clicks, one colour per foot so the cycle can be heard.
    s["step_1"] = sound(v("noise", length=0.006, release=0.02, volume=0.3, seed=11,
                          filter={"type": "lowpass", "cutoff": 1400}), thump(140, 70, length=0.005, release=0.02,
                                                                             volume=0.2))
    s["step_2"] = sound(v("noise", length=0.006, release=0.022, volume=0.28, seed=12,
                          filter={"type": "lowpass", "cutoff": 1100}), thump(120, 60, length=0.005, release=0.02,
                                                                             volume=0.2))
    s["step_3"] = sound(v("noise", length=0.006, release=0.02, volume=0.26, seed=13,
                          filter={"type": "bandpass", "cutoff": 1800, "resonance": 0.3}))
    s["landing"] = sound(thump(140, 45, volume=0.5, release=0.08),
                         v("noise", length=0.02, release=0.06, volume=0.25, seed=14,
                           filter={"type": "lowpass", "cutoff": 1500, "cutoffEnd": 300}))
    s["behit_1"] = sound(v("noise", length=0.02, release=0.07, volume=0.4, seed=21,
                           filter={"type": "lowpass", "cutoff": 4000, "cutoffEnd": 600}),
                         thump(160, 60, volume=0.45, release=0.08))
    s["behit_2"] = sound(v("noise", length=0.03, release=0.08, volume=0.38, seed=22,
                           filter={"type": "bandpass", "cutoff": 1800, "cutoffEnd": 500, "resonance": 0.3}),
                         thump(120, 50, volume=0.45, release=0.1))
    for hero, key in HERO_KEYS.items():
        s[f"jump_{hero}"] = sound(v("sine", hz(key), freqEnd=hz(up(key, 7)), length=0.08, release=0.04, volume=0.2),
                                  whoosh(length=0.08, volume=0.2, seed=31))
        s[f"die_{hero}"] = sound(v("triangle", hz(key), freqEnd=hz(up(key, -24)), pitchCurve="exp", length=0.3,
                                   release=0.12, volume=0.3, vibrato={"rate": 7, "depth": 0.3}),
                                 thump(100, 35, start=0.25, volume=0.45, release=0.3),
                                 v("noise", start=0.25, length=0.05, release=0.25, volume=0.12,
                                   filter={"type": "lowpass", "cutoff": 1200, "cutoffEnd": 200}), reverb=ROOM)
        s[f"dash_{hero}"] = sound(v("square", hz(up(key, -12)), freqEnd=hz(key), duty=0.3, length=0.06,
                                    release=0.03, volume=0.15, filter={"type": "lowpass", "cutoff": 3000}),
                                  whoosh(length=0.07, low=700, high=5000, volume=0.3, seed=32))
    dorav = HERO_KEYS["3_1"]
    s["jump2nd_3_1"] = sound(v("sine", hz(up(dorav, 7)), freqEnd=hz(up(dorav, 12)), length=0.08, release=0.04,
                               volume=0.2), whoosh(length=0.08, volume=0.18, seed=33),
                             bell(up(dorav, 19), release=0.2, volume=0.06))
    return s


def battle_sounds():
    """Swings, casts, skills, roars and deaths: what fighters do, by weapon
    and family (scripts/content/battle_sounds.py puts them on the fighters)."""
    s = {}
    metal = lambda start=0.04: v("square", 2400, ring=1130, start=start, length=0.005, release=0.08, volume=0.06)
    s["swing_sword"] = sound(whoosh(length=0.07, low=1200, high=4500, volume=0.4, seed=41), metal())
    s["swing_staff"] = sound(whoosh(length=0.1, low=400, high=1600, volume=0.4, seed=42), tick(start=0.08, cutoff=900))
    s["swing_daggers"] = sound(whoosh(length=0.035, low=2000, high=6500, volume=0.3, seed=43),
                               whoosh(start=0.06, length=0.035, low=2200, high=7000, volume=0.28, seed=44))
    s["swing_hammer"] = sound(whoosh(length=0.16, low=200, high=900, volume=0.45, seed=45),
                              thump(110, 40, start=0.15, volume=0.35, release=0.15))
    s["swing_club"] = sound(whoosh(length=0.1, low=300, high=1200, volume=0.4, seed=46), tick(start=0.09, cutoff=700))
    s["shot_sling"] = sound(v("noise", length=0.12, release=0.02, volume=0.25, ring=28, seed=47,
                              filter={"type": "bandpass", "cutoff": 1500, "resonance": 0.5}),
                            tick(start=0.12, volume=0.35, cutoff=2500))
    s["cast_staff"] = sound(v("sine", 300, freqEnd=1200, pitchCurve="exp", length=0.15, release=0.1, volume=0.2,
                              fm={"ratio": 1.5, "index": 2.0, "indexEnd": 0.3}),
                            v("noise", start=0.05, length=0.1, release=0.15, volume=0.08,
                              filter={"type": "highpass", "cutoff": 5000}), reverb=ROOM)
    for hero, key in HERO_KEYS.items():
        s[f"skill_{hero}"] = sound(whoosh(length=0.12, low=500, high=4000, volume=0.3, seed=50),
                                   v("saw", hz(up(key, -12)), freqEnd=hz(key), pitchCurve="exp", length=0.15,
                                     release=0.12, volume=0.18, filter={"type": "lowpass", "cutoff": 600,
                                                                        "cutoffEnd": 6000, "resonance": 0.5}),
                                   bell(key, start=0.12, release=0.4, volume=0.12), bell(up(key, 7), start=0.16,
                                                                                      release=0.4, volume=0.08),
                                   reverb=ROOM)
    s["swipe_beast"] = sound(v("saw", 95, freqEnd=70, length=0.12, release=0.08, volume=0.2, drive=0.7,
                               vibrato={"rate": 22, "depth": 1.0}, filter={"type": "bandpass", "cutoff": 700,
                                                                           "resonance": 0.4}),
                             whoosh(start=0.05, length=0.06, low=1500, high=5000, volume=0.3, seed=51))
    s["slam_golem"] = sound(thump(90, 30, volume=0.6, length=0.08, release=0.25),
                            v("noise", length=0.05, release=0.25, volume=0.3, seed=52,
                              filter={"type": "lowpass", "cutoff": 900, "cutoffEnd": 150}))
    s["flap"] = sound(v("noise", length=0.14, release=0.04, volume=0.3, ring=16, seed=53,
                        filter={"type": "bandpass", "cutoff": 900, "resonance": 0.3}))
    s["squelch"] = sound(v("sine", 320, freqEnd=110, length=0.1, release=0.06, volume=0.3,
                           vibrato={"rate": 25, "depth": 2.0}),
                         v("noise", length=0.06, release=0.05, volume=0.15, seed=54,
                           filter={"type": "lowpass", "cutoff": 700}))
    s["wail"] = sound(v("sine", 620, freqEnd=380, length=0.2, release=0.1, volume=0.2, vibrato={"rate": 6, "depth": 0.8},
                        fm={"ratio": 2.01, "index": 0.8}),
                      v("noise", length=0.2, release=0.1, volume=0.06, filter={"type": "bandpass", "cutoff": 2500,
                                                                               "resonance": 0.6}), reverb=HALL)
    s.update(status_loops())
    # The boss's entrance: a low horn under a rising alarm.
    s["boss_warning"] = sound(v("saw", hz("F#2"), length=0.9, attack=0.08, release=0.5, volume=0.22, drive=0.4,
                                filter={"type": "lowpass", "cutoff": 400, "cutoffEnd": 1800, "resonance": 0.3}),
                              v("square", hz("F#4"), freqEnd=hz("C#5"), length=0.6, attack=0.02, release=0.3,
                                volume=0.08, vibrato={"rate": 7, "depth": 0.6}),
                              thump(70, 30, volume=0.5, length=0.1, release=0.6), reverb=HALL)
    # Every blow by damage kind; a critical one lands heavier: a deeper body,
    # a louder crack and a longer tail.
    def impact(kind, crit):
        weight = 1.4 if crit else 1.0
        body = thump(150 / weight, 45 / weight, volume=0.35 * weight, release=0.08 * weight)
        if kind == "physical":
            crack = v("noise", length=0.01, release=0.05 * weight, volume=0.3 * weight, seed=81,
                      filter={"type": "bandpass", "cutoff": 1800, "cutoffEnd": 700, "resonance": 0.3})
        elif kind == "magical":
            crack = v("sine", 1400, freqEnd=500, length=0.02, release=0.08 * weight, volume=0.18 * weight,
                      fm={"ratio": 2.5, "index": 4.0, "indexEnd": 0.5})
        else:
            crack = v("square", 2000, ring=700, length=0.01, release=0.1 * weight, volume=0.1 * weight)
        voices = [body, crack]
        if crit:
            voices.append(v("noise", length=0.02, release=0.2, volume=0.2, seed=82,
                            filter={"type": "lowpass", "cutoff": 3000, "cutoffEnd": 300}))
        return sound(*voices, reverb=ROOM) if crit else sound(*voices)

    for kind in ("physical", "magical", "pure"):
        s[f"impact_{kind}"] = impact(kind, False)
        s[f"impact_{kind}_crit"] = impact(kind, True)
    # Bosses and elites roar as they come in; each family has its voice.
    s["roar_beast"] = sound(v("saw", 120, freqEnd=70, length=0.6, release=0.3, volume=0.3, drive=0.8, attack=0.05,
                              vibrato={"rate": 18, "depth": 0.8},
                              filter={"type": "bandpass", "cutoff": 600, "cutoffEnd": 400, "resonance": 0.5}),
                            v("noise", length=0.6, release=0.3, volume=0.15, attack=0.05, seed=61,
                              filter={"type": "lowpass", "cutoff": 1500, "cutoffEnd": 400}), reverb=HALL)
    s["roar_golem"] = sound(v("sine", 55, freqEnd=40, length=0.8, release=0.4, volume=0.45, attack=0.1),
                            v("noise", length=0.8, release=0.4, volume=0.3, attack=0.2, seed=62,
                              filter={"type": "lowpass", "cutoff": 300, "cutoffEnd": 120, "resonance": 0.3}),
                            reverb=HALL)
    s["roar_humanoid"] = sound(*[v("saw", hz(n), length=0.5, release=0.3, volume=0.12, attack=0.05, drive=0.4,
                                   vibrato={"rate": 5, "depth": 0.3},
                                   filter={"type": "lowpass", "cutoff": 1500, "cutoffEnd": 700})
                                 for n in ("D3", "A3", "D4")], thump(90, 35, volume=0.4, release=0.3), reverb=HALL)
    s["roar_wraith"] = sound(v("sine", 900, freqEnd=1500, length=0.5, release=0.4, volume=0.2, attack=0.1,
                               vibrato={"rate": 9, "depth": 1.5}, fm={"ratio": 1.41, "index": 3.0, "indexEnd": 0.5}),
                             reverb=HALL, echo={"delay": 0.15, "feedback": 0.4, "mix": 0.3})
    s["roar_flier"] = sound(v("saw", 1400, freqEnd=900, length=0.35, release=0.2, volume=0.15, drive=0.5,
                              vibrato={"rate": 30, "depth": 1.0}, filter={"type": "bandpass", "cutoff": 2000,
                                                                          "resonance": 0.5}), reverb=HALL)
    # Monsters cry out by family as they flinch: short and quiet, since a
    # combo makes many of them.
    s["hurt_beast"] = sound(v("saw", 260, freqEnd=170, length=0.09, release=0.06, volume=0.14, drive=0.6,
                              vibrato={"rate": 24, "depth": 0.8},
                              filter={"type": "bandpass", "cutoff": 900, "resonance": 0.4}))
    s["hurt_golem"] = sound(thump(80, 40, volume=0.3, length=0.04, release=0.1),
                            v("noise", length=0.06, release=0.08, volume=0.12, seed=73,
                              filter={"type": "lowpass", "cutoff": 700, "cutoffEnd": 200}))
    s["hurt_humanoid"] = sound(v("saw", 240, freqEnd=180, length=0.08, release=0.06, volume=0.1,
                                 filter={"type": "bandpass", "cutoff": 1000, "resonance": 0.5}),
                               v("noise", length=0.03, release=0.04, volume=0.06, seed=74,
                                 filter={"type": "bandpass", "cutoff": 1800}))
    s["hurt_wraith"] = sound(v("sine", 1100, freqEnd=800, length=0.12, release=0.12, volume=0.1,
                               vibrato={"rate": 11, "depth": 1.2}, fm={"ratio": 1.41, "index": 1.5}),
                             echo={"delay": 0.09, "feedback": 0.3, "mix": 0.25})
    s["hurt_flier"] = sound(v("square", 1800, freqEnd=1300, length=0.06, release=0.04, volume=0.07,
                              vibrato={"rate": 35, "depth": 1.0}))
    s["hurt_mushroom"] = sound(v("sine", 420, freqEnd=260, length=0.05, release=0.05, volume=0.18,
                                 vibrato={"rate": 28, "depth": 2.0}))
    # Monsters fall by family.
    s["die_beast"] = sound(v("saw", 400, freqEnd=120, pitchCurve="exp", length=0.2, release=0.15, volume=0.18,
                             drive=0.5, filter={"type": "lowpass", "cutoff": 2000}), thump(90, 35, start=0.2, volume=0.4))
    s["die_golem"] = sound(v("noise", length=0.3, release=0.4, volume=0.35, seed=71,
                             filter={"type": "lowpass", "cutoff": 1200, "cutoffEnd": 150}),
                           *[thump(100 - 15 * i, 35, start=0.08 * i, volume=0.3) for i in range(4)])
    s["die_flier"] = sound(v("sine", 1500, freqEnd=300, pitchCurve="exp", length=0.25, release=0.1, volume=0.2,
                             vibrato={"rate": 20, "depth": 1.0}), thump(120, 50, start=0.3, volume=0.25))
    s["die_mushroom"] = sound(v("sine", 200, freqEnd=600, length=0.04, release=0.05, volume=0.3),
                              v("noise", start=0.04, length=0.05, release=0.2, volume=0.25, seed=72,
                                filter={"type": "lowpass", "cutoff": 2500, "cutoffEnd": 400}))
    s["die_wraith"] = sound(v("sine", 700, freqEnd=200, length=0.5, release=0.3, volume=0.18,
                              vibrato={"rate": 7, "depth": 1.0}), reverb=HALL)
    s["die_humanoid"] = sound(v("saw", 220, freqEnd=110, pitchCurve="exp", length=0.18, release=0.12, volume=0.15,
                                filter={"type": "bandpass", "cutoff": 800, "resonance": 0.4}),
                              thump(100, 35, start=0.2, volume=0.4), v("noise", start=0.2, length=0.03, release=0.15,
                                                                       volume=0.15, filter={"type": "lowpass",
                                                                                            "cutoff": 1500}))
    return s


def status_loop(*voices):
    """A status's bed under the fight: two seconds, quiet, looping."""
    return dict(sound(*voices), length=2.0, loop=True)


def status_loops():
    """What a fighter sounds like while a status holds it (data/tools/SoundConfig.json's
    "statusLoops" names the effect each belongs to)."""
    crackle = [v("noise", start=t, length=0.004, release=0.03, volume=0.16, seed=60 + i,
                 filter={"type": "bandpass", "cutoff": 2200 + 400 * (i % 3), "resonance": 0.5})
               for i, t in enumerate((0.1, 0.37, 0.42, 0.8, 1.15, 1.2, 1.56, 1.83))]
    tweets = [v("sine", 2900, freqEnd=3600, start=t, length=0.05, release=0.05, volume=0.05,
                vibrato={"rate": 28, "depth": 1.0}) for t in (0.0, 0.12, 0.66, 0.78, 1.33, 1.45)]
    zaps = [v("noise", start=t, length=0.03, release=0.02, volume=0.1, seed=70 + i, ring=90,
              filter={"type": "highpass", "cutoff": 2500}) for i, t in enumerate((0.2, 0.9, 1.05, 1.6))]
    bubbles = [v("sine", 700 - 60 * i, freqEnd=300, pitchCurve="exp", start=t, length=0.02, release=0.05, volume=0.07)
               for i, t in enumerate((0.15, 0.5, 0.62, 1.1, 1.5, 1.72))]
    bed = lambda wave, freq=None, **kw: v(wave, freq, length=2.0, attack=0.0, release=0.0, **kw)
    return {
        "status_burn": status_loop(bed("noise", volume=0.12, seed=59,
                                       filter={"type": "lowpass", "cutoff": 900, "resonance": 0.2}), *crackle),
        "status_chill": status_loop(bed("noise", volume=0.06, seed=61, filter={"type": "highpass", "cutoff": 5000}),
                                    bell("B6", start=0.3, release=0.9, volume=0.03, index=1.2),
                                    bell("F#6", start=1.3, release=0.6, volume=0.03, index=1.2)),
        "status_freeze": status_loop(bed("sine", hz("E6"), volume=0.04, vibrato={"rate": 3, "depth": 0.15}),
                                     bed("sine", hz("B6"), volume=0.025, vibrato={"rate": 2, "depth": 0.2}),
                                     bed("noise", volume=0.04, seed=62,
                                         filter={"type": "bandpass", "cutoff": 7000, "resonance": 0.3})),
        "status_stun": status_loop(*tweets),
        "status_shock": status_loop(bed("square", 60, volume=0.04, ring=120,
                                        filter={"type": "lowpass", "cutoff": 1400}), *zaps),
        "status_curse": status_loop(bed("saw", hz("A1"), volume=0.07, vibrato={"rate": 1.5, "depth": 0.3},
                                        filter={"type": "lowpass", "cutoff": 350, "resonance": 0.4}),
                                    bed("saw", hz("A#1"), volume=0.05, filter={"type": "lowpass", "cutoff": 300})),
        "status_poison": status_loop(*bubbles),
        "status_heal": status_loop(bell("C6", release=0.8, volume=0.04, index=1.0),
                                   bell("E6", start=0.5, release=0.8, volume=0.035, index=1.0),
                                   bell("G6", start=1.0, release=0.8, volume=0.03, index=1.0)),
        "status_immune": status_loop(bed("sine", hz("A3"), volume=0.06, vibrato={"rate": 4, "depth": 0.2}),
                                     bed("sine", hz("E4"), volume=0.04)),
    }


# The music's instruments, shared by every loop; a note's pitch replaces
# the voice's A4.
INSTRUMENTS = {
    "bass": {"wave": "saw", "attack": 0.005, "decay": 0.15, "sustain": 0.6, "release": 0.06, "volume": 0.3,
             "filter": {"type": "lowpass", "cutoff": 900, "cutoffEnd": 300, "resonance": 0.3}},
    "softbass": {"wave": "triangle", "attack": 0.01, "release": 0.08, "volume": 0.35},
    "pad": [{"wave": "saw", "attack": 0.15, "release": 0.4, "volume": 0.06, "vibrato": {"rate": 4, "depth": 0.06},
             "filter": {"type": "lowpass", "cutoff": 1400}},
            {"wave": "saw", "freq": 441.5, "attack": 0.15, "release": 0.4, "volume": 0.05,
             "filter": {"type": "lowpass", "cutoff": 1200}}],
    "organ": {"wave": "triangle", "attack": 0.04, "release": 0.3, "volume": 0.09, "vibrato": {"rate": 5, "depth": 0.05}},
    "lead": {"wave": "square", "duty": 0.3, "attack": 0.01, "decay": 0.1, "sustain": 0.7, "release": 0.1,
             "volume": 0.12, "vibrato": {"rate": 5.5, "depth": 0.12},
             "filter": {"type": "lowpass", "cutoff": 3500, "cutoffEnd": 1500}},
    "flute": {"wave": "sine", "attack": 0.04, "release": 0.12, "volume": 0.18, "vibrato": {"rate": 5, "depth": 0.1},
              "fm": {"ratio": 1.0, "index": 0.4, "indexEnd": 0.1}},
    "pluck": {"wave": "triangle", "attack": 0.002, "decay": 0.15, "sustain": 0.2, "release": 0.15, "volume": 0.2,
              "filter": {"type": "lowpass", "cutoff": 4000, "cutoffEnd": 800}},
    "bell": {"wave": "sine", "attack": 0.001, "decay": 0.3, "sustain": 0.2, "release": 0.5, "volume": 0.12,
             "fm": {"ratio": 3.5, "index": 2.5, "indexEnd": 0.2}},
    "kick": {"wave": "sine", "freq": 140, "freqEnd": 42, "pitchCurve": "exp", "length": 0.06, "release": 0.12,
             "attack": 0.001, "volume": 0.36},
    "snare": [{"wave": "noise", "length": 0.02, "release": 0.12, "attack": 0.001, "volume": 0.16,
               "filter": {"type": "bandpass", "cutoff": 2500, "resonance": 0.2}},
              {"wave": "triangle", "freq": 190, "freqEnd": 150, "length": 0.02, "release": 0.06, "volume": 0.15}],
    "hat": {"wave": "noise", "length": 0.005, "release": 0.03, "attack": 0.0005, "volume": 0.08,
            "filter": {"type": "highpass", "cutoff": 7000}},
    "tom": {"wave": "sine", "freq": 200, "freqEnd": 90, "pitchCurve": "exp", "length": 0.05, "release": 0.15,
            "attack": 0.001, "volume": 0.35},
}


def music(bpm, tracks, used, bars=4, reverb=None):
    return {"bpm": bpm, "bars": bars, "instruments": {name: INSTRUMENTS[name] for name in used},
            "tracks": [dict(instrument=i, grid=g, pattern=p.split(), **extra) for i, g, p, extra in tracks],
            "reverb": reverb or ROOM, "loop": True}


def track(instrument, grid, pattern, **extra):
    return (instrument, grid, pattern, extra)


def music_loops():
    m = {}
    rock = [track("kick", 8, "x . . . x . . ."), track("snare", 8, ". . x . . . x ."), track("hat", 8, "x x x x x x x x")]
    march = [track("kick", 4, "x . x ."), track("snare", 8, ". . x . . . x x"), track("hat", 4, "x x x x")]
    m["map_1"] = music(110, [track("softbass", 4, "C3 G2 A2 F2 C3 G2 F2 G2", legato=0.8),
                             track("pad", 1, "C4+E4+G4 G3+B3+D4 A3+C4+E4 F3+A3+C4"),
                             track("flute", 8, "E5 - G5 - A5 G5 E5 - D5 - E5 - G5 - - - "
                                               "C5 - D5 E5 G5 - E5 D5 C5 - - - . . . ."),
                             track("kick", 4, "x . x ."), track("hat", 8, ". x . x . x . x")],
                       ["softbass", "pad", "flute", "kick", "hat"])
    m["map_2"] = music(116, [track("bass", 8, "A2 . A2 A3 G2 . G2 G3 F2 . F2 F3 E2 . E2 E3"),
                             track("pad", 1, "A3+C4+E4 G3+B3+D4 F3+A3+C4 E3+G#3+B3"),
                             track("lead", 8, "A4 - C5 - E5 - D5 C5 B4 - G4 - B4 - - - "
                                              "A4 - C5 D5 E5 - F5 E5 D5 - B4 - G#4 - - -"), *rock],
                       ["bass", "pad", "lead", "kick", "snare", "hat"])
    m["map_3"] = music(104, [track("softbass", 4, "D3 A2 Bb2 A2 D3 C3 Bb2 A2"),
                             track("organ", 1, "D4+F4+A4 C4+E4+G4 Bb3+D4+F4 A3+C#4+E4"),
                             track("pluck", 8, "D5 F5 A5 F5 C5 E5 G5 E5 Bb4 D5 F5 D5 A4 C#5 E5 C#5"),
                             track("kick", 4, "x . . ."), track("tom", 8, ". . . . . . x x")],
                       ["softbass", "organ", "pluck", "kick", "tom"])
    m["map_4"] = music(120, [track("bass", 8, "E2 E2 . E2 G2 . A2 . C3 C3 . C3 B2 . B2 D3"),
                             track("pad", 1, "E3+G3+B3 E3+G3+B3 C3+E3+G3 B2+D3+F#3"),
                             track("lead", 8, "E5 - . E5 D5 E5 G5 - F#5 - E5 - D5 - B4 - "
                                              "C5 - . C5 B4 C5 E5 - D5 - B4 - A4 - B4 -"), *rock],
                       ["bass", "pad", "lead", "kick", "snare", "hat"])
    m["map_5"] = music(124, [track("bass", 8, "F2 . F2 . Ab2 . Ab2 . Db2 . Db2 . C2 . C2 E2"),
                             track("organ", 1, "F3+Ab3+C4 Ab3+C4+Eb4 Db3+F3+Ab3 C3+E3+G3"),
                             track("lead", 8, "F5 - Ab5 - G5 F5 E5 - F5 - C5 - . . . . "
                                              "Db5 - F5 - Eb5 Db5 C5 - E5 - G5 - C6 - - -"), *march],
                       ["bass", "organ", "lead", "kick", "snare", "hat"])
    m["worldmap"] = music(100, [track("softbass", 4, "G2 D3 E3 C3 G2 D3 C3 D3", legato=0.8),
                                track("pad", 1, "G3+B3+D4 E3+G3+B3 C4+E4+G4 D4+F#4+A4"),
                                track("bell", 8, "G5 . D5 . B5 . A5 G5 E5 . G5 . D5 . . . "
                                                 "C5 . E5 . G5 . A5 . F#5 . D5 . A5 . . ."),
                                track("kick", 4, "x . . ."), track("hat", 8, ". . x . . . x .")],
                          ["softbass", "pad", "bell", "kick", "hat"])
    m["hub"] = music(92, [track("softbass", 2, "F2 C3 D3 A2 Bb2 F2 C3 C3", legato=0.7),
                          track("organ", 1, "F3+A3+C4 D3+F3+A3 Bb3+D4+F4 C4+E4+G4"),
                          track("pluck", 8, "A4 C5 F5 C5 A4 C5 F5 C5 D5 F5 A5 F5 D5 F5 A5 F5 "
                                            "Bb4 D5 F5 D5 Bb4 D5 F5 D5 C5 E5 G5 E5 C5 E5 G5 E5"),
                          track("flute", 4, "C6 - A5 - . . . . D6 - C6 A5 G5 - - -", volume=0.8),
                          track("kick", 4, "x . . ."), track("hat", 4, ". x . x")],
                    ["softbass", "organ", "pluck", "flute", "kick", "hat"])
    m["character_selection"] = music(96, [track("softbass", 2, "C3 G2 A2 E2 F2 C3 F2 G2"),
                                          track("pad", 1, "C4+E4+G4 A3+C4+E4 F3+A3+C4 G3+B3+D4"),
                                          track("bell", 4, "E5 G5 C6 G5 E5 A5 C6 A5 F5 A5 C6 A5 G5 B5 D6 B5")],
                                     ["softbass", "pad", "bell"])
    m["arena"] = music(132, [track("bass", 8, "G2 G2 G3 G2 F2 F2 F3 F2 C2 C2 C3 C2 D2 D2 D3 F2"),
                             track("pad", 1, "G3+B3+D4 F3+A3+C4 C3+E3+G3 D3+F#3+A3"),
                             track("lead", 8, "G4 - B4 D5 - F5 E5 D5 C5 - E5 - G5 - F5 - "
                                              "G5 - F5 D5 - B4 C5 D5 E5 - C5 - D5 - - -"),
                             track("kick", 8, "x . . x x . . ."), track("snare", 4, ". x . x"),
                             track("hat", 8, "x x x x x x x x")],
                       ["bass", "pad", "lead", "kick", "snare", "hat"])
    m["bloodytower"] = music(128, [track("bass", 8, "D2 D2 D3 D2 D2 D2 C3 D2 Bb1 Bb1 Bb2 Bb1 A1 A1 A2 C#3"),
                                   track("organ", 1, "D3+F3+A3 D3+F3+A3 Bb2+D3+F3 A2+C#3+E3"),
                                   track("lead", 8, "D5 . A4 . D5 F5 E5 D5 . . . . . . . . "
                                                    "Bb4 . F4 . Bb4 D5 C#5 A4 . . . . . . . ."), *march],
                             ["bass", "organ", "lead", "kick", "snare", "hat"], reverb=HALL)
    m["challenge_map"] = music(108, [track("softbass", 4, "A2 E2 F2 G2 A2 E2 D2 E2"),
                                     track("pad", 1, "A3+C4+E4 F3+A3+C4 D3+F3+A3 E3+G#3+B3"),
                                     track("pluck", 8, "A4 . C5 E5 . C5 A4 . F4 . A4 C5 . A4 F4 . "
                                                       "D4 . F4 A4 . F4 D4 . E4 . G#4 B4 . G#4 E4 ."),
                                     track("kick", 4, "x . x ."), track("hat", 8, ". x . x . x . x")],
                               ["softbass", "pad", "pluck", "kick", "hat"])
    m["daily_challenge"] = music(112, [track("softbass", 4, "F2 C3 D3 Bb2 F2 C3 Bb2 C3"),
                                       track("pad", 1, "F3+A3+C4 D3+F3+A3 Bb3+D4+F4 C4+E4+G4"),
                                       track("lead", 8, "F5 - A5 - C6 - A5 G5 F5 - D5 - F5 - - - "
                                                        "Bb4 - D5 F5 - D5 C5 - E5 - G5 - C6 - - -"), *rock],
                                 ["softbass", "pad", "lead", "kick", "snare", "hat"])
    m["raid"] = music(136, [track("bass", 8, "C2 C2 C3 C2 Eb2 Eb2 Eb3 Eb2 Ab1 Ab1 Ab2 Ab1 G1 G1 G2 B2"),
                            track("organ", 1, "C3+Eb3+G3 Eb3+G3+Bb3 Ab2+C3+Eb3 G2+B2+D3"),
                            track("lead", 8, "C5 - Eb5 - G5 - F5 Eb5 D5 - Bb4 - C5 - - - "
                                             "Ab4 - C5 - Eb5 - D5 C5 B4 - D5 - G5 - - -"),
                            track("kick", 8, "x . x . x . x ."), track("snare", 4, ". x . x"),
                            track("hat", 8, "x x x x x x x x"), track("tom", 8, ". . . . . . x x")],
                      ["bass", "organ", "lead", "kick", "snare", "hat", "tom"], reverb=HALL)
    m["title"] = music(84, [track("softbass", 1, "D2 A1 B1 G1"),
                            track("pad", 1, "D3+F#3+A3 A2+C#3+E3 B2+D3+F#3 G2+B2+D3"),
                            track("bell", 4, "A5 . F#5 . D6 . . . E5 . A5 . C#6 . . . "
                                             "F#5 . D5 . B5 . . . G5 . B5 . D6 . . ."),
                            track("flute", 2, "F#5 - - - E5 - - - D5 - - - D5 - C#5 -", volume=0.7),
                            track("tom", 4, ". . . . . . . . . . . . . . x x")],
                      ["softbass", "pad", "bell", "flute", "tom"], reverb=HALL)
    # A boss fight: faster and darker than any map, toms driving under the bass.
    m["boss_battle"] = music(144, [track("bass", 8, "F#2 F#2 F#3 F#2 F#2 F#2 E3 F#2 D2 D2 D3 D2 E2 E2 E3 C#3"),
                                   track("organ", 1, "F#2+A2+C#3 F#2+A2+C#3 D2+F#2+A2 C#2+F2+G#2"),
                                   track("lead", 8, "F#5 - A5 - C#6 - B5 A5 G#5 - E5 - F#5 - - - "
                                                    "D5 - F#5 - A5 - G#5 F#5 F5 - G#5 - C#6 - - -"),
                                   track("kick", 8, "x . x . x . x x"), track("snare", 4, ". x . x"),
                                   track("hat", 8, "x x x x x x x x"), track("tom", 8, ". . . . x x x x")],
                             ["bass", "organ", "lead", "kick", "snare", "hat", "tom"], reverb=HALL)
    m["menu_memoryshard"] = music(80, [track("pad", 1, "E3+G3+B3 C3+E3+G3 A2+C3+E3 B2+D#3+F#3"),
                                       track("bell", 4, "E5 . B5 . G5 . . . C6 . G5 . E5 . . . "
                                                        "A5 . E5 . C5 . . . B5 . F#5 . D#5 . . ."),
                                       track("softbass", 1, "E2 C2 A1 B1")],
                                 ["pad", "bell", "softbass"], reverb=HALL)
    m["memoryshard_drop"] = music(70, [track("pad", 1, "B2+D3+F#3 G2+B2+D3"),
                                       track("bell", 4, "F#5 . . . D5 . . . B4 . . . . . . . "
                                                        "G5 . . . E5 . . . B4 . . . . . . .")],
                                 ["pad", "bell"], bars=2, reverb=HALL)
    return m


def ambience(cutoff, seed, events):
    """A bed of filtered noise with occasional events over eight seconds."""
    bed = v("noise", length=8.0, release=0.0, attack=0.0, volume=0.5, seed=seed,
            filter={"type": "lowpass", "cutoff": cutoff, "resonance": 0.1})
    swell = v("noise", start=2.0, length=2.0, release=2.0, attack=2.0, volume=0.25, seed=seed + 1,
              filter={"type": "bandpass", "cutoff": cutoff * 1.5, "cutoffEnd": cutoff * 0.7, "resonance": 0.2})
    return dict(sound(bed, swell, *events), length=8.0, loop=True)


def ambiences():
    birds = [v("sine", 2600, freqEnd=3400, start=t, length=0.06, release=0.04, volume=0.05,
               vibrato={"rate": 30, "depth": 1.0}) for t in (1.1, 1.25, 5.3, 5.42, 5.55)]
    drips = [v("sine", 1800, freqEnd=900, pitchCurve="exp", start=t, length=0.01, release=0.08, volume=0.06)
             for t in (0.7, 3.4, 6.1)]
    embers = [v("noise", start=t, length=0.005, release=0.02, volume=0.12, seed=int(t * 10),
                filter={"type": "bandpass", "cutoff": 3000, "resonance": 0.5}) for t in (0.9, 2.3, 2.35, 4.8, 6.6, 7.2)]
    wind = [v("noise", start=3.0, length=1.5, release=1.5, attack=1.0, volume=0.2, seed=77,
              filter={"type": "bandpass", "cutoff": 400, "cutoffEnd": 1600, "resonance": 0.6})]
    chimes = [bell(n, start=t, release=1.2, volume=0.04, index=1.5) for n, t in (("E6", 1.5), ("B6", 4.2), ("G6", 6.8))]
    return {
        "ambience_map_1": ambience(500, 101, birds),
        "ambience_map_2": ambience(300, 201, drips),
        "ambience_map_3": ambience(900, 301, wind),
        "ambience_map_4": ambience(200, 401, embers),
        "ambience_map_5": ambience(650, 501, chimes),
    }


def write(folder, sounds):
    (AUDIO / folder).mkdir(parents=True, exist_ok=True)
    for name, descriptor in sounds.items():
        text = json.dumps(descriptor, separators=(",", ":"))
        (AUDIO / folder / f"{name}.tone.json").write_text(text + "\n")


def main():
    write("UI", interface_sounds())
    write("Fighter", fighter_sounds())
    write("Battle", battle_sounds())
    write("Music", music_loops())
    write("Ambience", ambiences())


if __name__ == "__main__":
    main()
