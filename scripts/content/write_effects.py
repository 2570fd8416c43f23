#!/usr/bin/env python3
"""Writes the effect tool asset (data/tools/HackToolsForEffector.json) and one
template per effect number (data/templates/Effect/Fx/<Name>.json).

The names come from the EffectPathIndex enumeration in
src/skills/engine/status/HackToolsForEffector.h, in number order. Run from
the repository root; the committed JSON is the source of truth.
"""
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HEADER = ROOT / "src/skills/engine/status/HackToolsForEffector.h"
ASSET = ROOT / "data/tools/HackToolsForEffector.json"
TEMPLATES = ROOT / "data/templates/Effect/Fx"

GROUND, BODY, HEAD, JOINTS = 0, 1, 2, 3

# Status loops and marks that sit over a fighter's head.
HEAD_EFFECTS = {
    "KnockbackModifierLoop", "StunLoop", "ShackleLoop", "Cursed", "Freeze", "Shock", "SilentFx", "Poison",
    "ImmuneLoop", "CcImmune", "CcImmuneStartup", "BeHitImmune", "MimicAppearanceNotification", "KillIndicator",
    "WeaknessFx", "RageFx", "InstantDeathFx", "ColdBurn", "AttackUpLoop", "AttackDownLoop",
}
# Effects on the ground: spawns, gates, drops, tombs, waves.
GROUND_PREFIXES = ("Gate", "DropItem", "Char_", "PlayerCorpseTomb", "BlastWave", "LevelUpInDungeon", "Resurrection",
                   "SoulDrop", "KnockdownModifierBegin", "Tutorial0Navigator", "Warcry", "Holy", "Bless",
                   "WildHowl", "Bleed")
# The one effect that follows joints, one copy per joint.
JOINT_EFFECTS = {"BurnLoop": ["spine01_joint", "hand_r", "HeadPivot"]}
# Marks that stay on their fighter until whoever started them ends them (the
# kill-target indicator lasts as long as its monster lives): the table gives
# them the longest duration it can hold, and their particles loop.
# The attack loops stay over a head while an attack change or a tether lasts.
# A dropped memory shard, its anchor in the hero and the hit loop stay until
# the shard's flight removes them.
LASTING_EFFECTS = {"KillIndicator", "AttackUpLoop", "AttackDownLoop", "MemoryShardPiece", "MemoryShardAnchor",
                   "MemoryShardHitLoop"}
LASTING_FRAMES = 2**31 - 1
# Components that mark an effect's object for the battle screen.
MARKERS = {"KillIndicator": [{"type": "MonsterIndicatorView"}]}
# Effects that draw a line between their two ends before their burst: its width.
LINE_WIDTHS = {"BloodBondLinkFx": 0.15}
# The first top-up button's glow: its burst drawn with a material, which the
# effect warm-up reads without making the effect.
BURST_LOOKS = {"ButtonFirstTopUp": {"type": "ShapeRenderer", "shape": "Circle", "width": 0.6, "height": 0.6,
                                    "color": "FFD54AC0",
                                    "material": {"name": "Fx_ButtonFirstTopUp",
                                                 "textures": {"_MainTex": "GUITextures/Fx/button_first_top_up"}}}}
# The barrier between two stages: the dungeon places one per gate and puts
# it on layer "Gate", where it stops every fighter's move until the gate
# opens and hides it. As tall as the map's walls; drawn as a yellow bar.
GATE = "GateCollider"
GATE_HEIGHT = 20
GATE_BAR = {"type": "ShapeRenderer", "shape": "Rect", "width": 0.3, "height": 4, "color": "FACC15", "sortingOrder": 1}
# The player corpse's tomb stands until the player prays or curses at it: a
# grey cross on the ground; the tomb system makes it open the corpse's popup.
TOMB = "PlayerCorpseTomb"
TOMB_GREY = "9CA3AF"
# How long every other status effect plays, in frames of 30 a second.
EFFECT_FRAMES = 15
# Every effect's particle burst, in seconds.
PARTICLE_SECONDS = 0.5
# Phased skill effects: start frames of startup, active and recovery.
PHASE_STARTS = {"Startup": 0, "Active": 6, "Recovery": 30}
PHASED = ("Holy", "Warcry", "Bless", "WildHowl", "Bleed")


def effect_names():
    text = HEADER.read_text()
    body = text[text.index("enum class EffectPathIndex"):]
    body = body[:body.index("};")]
    names = re.findall(r"^\s+(\w+) = (\d+),$", body, re.M)
    assert [int(number) for _, number in names] == list(range(150)), "effect numbers must run 0 to 149"
    return [name for name, _ in names]


def position_of(name):
    if name in JOINT_EFFECTS:
        return JOINTS
    if name in HEAD_EFFECTS:
        return HEAD
    if name.startswith(GROUND_PREFIXES):
        return GROUND
    return BODY


def start_frame_of(name):
    for prefix in PHASED:
        for phase, start in PHASE_STARTS.items():
            if name == prefix + phase:
                return start
    return 0


def entry(name):
    return {
        "path": "Effect/Fx/" + name,
        "effectPos": position_of(name),
        "durationInFrames": LASTING_FRAMES if name in LASTING_EFFECTS else EFFECT_FRAMES,
        "startAtFrame": start_frame_of(name),
        "offsets": [],
        "jointInfos": [{"jointName": joint} for joint in JOINT_EFFECTS.get(name, [])],
        "scaleInfos": [],
    }


def asset(names):
    overrides = ["overrideDamage", "overrideCritRate", "overrideHp", "overrideDodgeChance", "overrideDmgAgainstBoss",
                 "overrideLifeOnHit", "overrideBlockChance", "overrideBossDamageReduction", "overrideLifePerSecond",
                 "overrideLifeSteal", "overrideMissChance", "overrideAttackSpd", "overrideBonusMovSpd",
                 "overrideSkillCritRate", "overrideSkillCritDmg", "overrideAutoPlay", "overrideMaxPotion",
                 "overridePotion"]
    values = ["damage", "critRate", "maxHp", "dodgeChance", "dmgAgainstBoss", "lifeOnHit", "blockChance",
              "bossDamageReduction", "lifePerSecond", "lifeSteal", "missChance", "bonusAttackSpd", "bonusMovSpd",
              "skillCritRate", "skillCritDMg"]
    switches = ["skillNoCooldown", "playerCorpse", "autoPlay", "disableEenemyAI", "disableArenaRune",
                "disableBossCameraEffect", "disableArenaStartEffect"]
    result = {key: False for key in overrides}
    result.update({key: 0 for key in values})
    result.update({"maxPotion": 0, "potion": 0})
    result.update({key: False for key in switches})
    result["EffectEditorInfos"] = [entry(name) for name in names]
    return result


def gate_template():
    # Instantiated by the dungeon rather than played: it never returns to the pool by itself.
    wall = {"type": "BoxCollider", "centerX": 0, "centerY": GATE_HEIGHT / 2 - 1, "sizeX": 1, "sizeY": GATE_HEIGHT}
    return {"name": GATE, "components": [{"type": "EffectGameObjectItem", "initialSize": 2}, wall],
            "children": [{"name": "Bar", "position": [0, GATE_BAR["height"] / 2, 0], "components": [GATE_BAR]}]}


def tomb_template():
    def bar(name, width, height, y):
        return {"name": name, "position": [0, y, 0],
                "components": [{"type": "ShapeRenderer", "shape": "Rect", "width": width, "height": height,
                                "color": TOMB_GREY}]}
    return {"name": TOMB,
            "components": [{"type": "EffectGameObjectItem", "initialSize": 1}],
            "children": [bar("Upright", 0.3, 1.4, 0.7), bar("Arm", 0.9, 0.25, 1.0)]}


def template(name):
    if name == GATE:
        return gate_template()
    if name == TOMB:
        return tomb_template()
    # Status loops draw a ring, everything else a burst.
    shape = "Ring" if position_of(name) in (HEAD, JOINTS) or name.endswith("Loop") else "Burst"
    particles = {"type": "ParticleSystem", "duration": PARTICLE_SECONDS, "startLifetime": PARTICLE_SECONDS}
    # The effect pool warms two of each.
    components = [{"type": "EffectGameObjectItem", "initialSize": 2}]
    if name in LASTING_EFFECTS:
        # Back to the pool only when its owner ends it.
        components.append({"type": "ParticleAutoReturnToPool", "timeToLive": 0})
        particles["looping"] = True
    else:
        components.append({"type": "ParticleAutoReturnToPool", "timeToLive": 1})
    components.append(particles)
    components.extend(MARKERS.get(name, []))
    burst = {"name": shape}
    if name in BURST_LOOKS:
        burst["components"] = [BURST_LOOKS[name]]
    children = [burst]
    if name in LINE_WIDTHS:
        children.insert(0, {"name": "Link", "components": [{"type": "LineRenderer", "width": LINE_WIDTHS[name]}]})
    return {"name": name, "components": components, "children": children}


def main():
    names = effect_names()
    ASSET.write_text(json.dumps(asset(names), indent=1) + "\n")
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for name in names:
        (TEMPLATES / (name + ".json")).write_text(json.dumps(template(name), indent=1) + "\n")


if __name__ == "__main__":
    main()
