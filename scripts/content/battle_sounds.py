#!/usr/bin/env python3
"""Puts the battle sounds (data/audio/Battle/, written by sound_palette.py)
on the fighters' templates: every move that strikes plays its swing, cast or
skill sound as its first blow lands, bosses and elites roar as they come in,
and every monster cries out as it flinches and falls with its family's sound.

A move's sound is a sound frame ("eventType" 2) after its other frames, two
animation frames before its first damage frame; the roar and the fall are
the "Spawn" and "Die" entries' sounds, the cry a "BeHit" entry of its own
(the heroes' hurt sounds are their state sounds). Running it again replaces what it put
there before and leaves everything else as it is.

Run from the repository root: python3 scripts/content/battle_sounds.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHARACTERS = ROOT / "data/templates/Characters"
PREFIX = "Sound/Battle/"
SFX_EVENT, DAMAGE_EVENT = 2, 0
HEROES = {"1_1", "2_1", "3_1", "3_2", "4_1"}

# Each model's family and weapon (what it strikes with), and whether it is a
# boss or an elite (they roar).
FIGHTERS = {
    "1_1": ("humanoid", "sword", False), "2_1": ("humanoid", "staff", False),
    "3_1": ("humanoid", "daggers", False), "3_2": ("humanoid", "daggers", False),
    "4_1": ("humanoid", "hammer", False),
    "1002_1": ("humanoid", "club", False), "1002_2": ("humanoid", "sling", False),
    "1003_1": ("beast", "claws", False), "2002_1": ("flier", "magic", False),
    "3005_1": ("mushroom", "body", False), "4004_1": ("beast", "claws", True),
    "4005_1": ("golem", "body", True), "3001_1": ("flier", "wings", False),
    "4002_1": ("golem", "body", False), "4100_1": ("golem", "body", True),
    "4003_1": ("humanoid", "staff", False), "4101_1": ("humanoid", "sling", False),
    "4006_1": ("beast", "claws", False), "4007_1": ("beast", "claws", True),
    "10001_1": ("wraith", "magic", True), "75004_1": ("humanoid", "sword", True),
    "4001_1": ("humanoid", "sling", False), "4201_1": ("humanoid", "club", False),
    "1004_1": ("beast", "claws", False), "1000001_1": ("beast", "claws", False),
    "3100_1": ("golem", "body", True), "4200_1": ("humanoid", "hammer", True),
    "75001_1": ("humanoid", "staff", True), "75002_1": ("wraith", "magic", True),
    "75005_1": ("beast", "claws", False), "75006_1": ("wraith", "magic", False),
    "75007_1": ("beast", "claws", False), "75009_1": ("humanoid", "staff", True),
    "75011_1": ("flier", "wings", True), "75012_1": ("golem", "body", True),
    "9002_1": ("golem", "body", False), "9010_1": ("humanoid", "staff", True),
    "2000001_1": ("golem", "body", True), "2000003_1": ("humanoid", "sling", False),
    "9100_1": ("wraith", "magic", True), "9100_2": ("humanoid", "sword", True),
}

# What a strike sounds like by weapon (the heroes' skills are in their keys).
STRIKES = {"sword": "swing_sword", "staff": "cast_staff", "daggers": "swing_daggers", "hammer": "swing_hammer",
           "club": "swing_club", "sling": "shot_sling", "claws": "swipe_beast", "body": None, "wings": "flap",
           "magic": "wail"}
BODY_STRIKES = {"golem": "slam_golem", "mushroom": "squelch"}


def strike_sound(model, family, weapon, skill):
    if model in HEROES:
        # The default moves are the combo's; the hero's own classes are its skills.
        if not skill.get("skillClassName", "").startswith("Default"):
            return f"skill_{model}"
        return "swing_staff" if weapon == "staff" else STRIKES[weapon]
    return STRIKES[weapon] or BODY_STRIKES[family]


def ours(entry):
    return entry.get("eventType") == SFX_EVENT and entry.get("sfxPath", "").startswith(PREFIX)


def place_strikes(model, family, weapon, component):
    for skill in component.get("skillConfigs", []):
        frames = [e for e in skill.get("eventFrameConfigs", []) if not ours(e)]
        blows = [e["frame"] for e in frames if e.get("eventType") == DAMAGE_EVENT]
        if blows:
            frames.append({"eventType": SFX_EVENT, "frame": max(0, min(blows) - 2),
                           "sfxPath": PREFIX + strike_sound(model, family, weapon, skill)})
        skill["eventFrameConfigs"] = frames


def place_entrance_cry_and_fall(model, family, roars, component):
    animations = component.setdefault("animationConfigs", [])
    if model not in HEROES and not any(a.get("animationName") == "BeHit" for a in animations):
        animations.append({"animationName": "BeHit", "effectConfigs": [], "soundConfigs": []})
    for animation in animations:
        name = animation.get("animationName")
        sounds = [s for s in animation.get("soundConfigs", []) if not s.get("sfxPath", "").startswith(PREFIX)]
        if name == "Spawn" and roars:
            sounds.append({"sfxPath": PREFIX + f"roar_{family}"})
        elif name == "BeHit" and model not in HEROES:
            sounds.append({"sfxPath": PREFIX + f"hurt_{family}"})
        elif name == "Die" and model not in HEROES:
            sounds.append({"sfxPath": PREFIX + f"die_{family}"})
        animation["soundConfigs"] = sounds


def main():
    for model, (family, weapon, roars) in FIGHTERS.items():
        group, sub = model.split("_")
        path = CHARACTERS / f"Group_{group}" / sub / f"{model}_Prefab.json"
        template = json.loads(path.read_text())
        for component in template.get("components", []):
            if component.get("type") == "ActiveSkillEventFrameConfig":
                place_strikes(model, family, weapon, component)
            if component.get("type") == "EffectFollowAnimationConfig":
                place_entrance_cry_and_fall(model, family, roars, component)
        path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
