#!/usr/bin/env python3
"""Names the battle effects' art (data/art/effects/) in their templates: the
effect's first child (its burst or ring) gains a clear shape that shows only
as its picture, so a hit shows a spark, a buff an up arrow, a debuff a down
arrow and a status its icon (a curse its mark, a shackle its chain, an
immunity its shield), while the effect plays. Some effects' particle systems
also throw copies of a picture (a hit's sparks fly apart, a flame's embers
rise, a soul's motes float up), and the hero's dash shadow leaves a trail of
glowing motes.

Run from the repository root: python3 scripts/content/effect_art.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
EFFECTS = ROOT / "data/templates/Effect/Fx"
CLEAR = "00000000"

# picture: ((width, height), the effects that show it)
PICTURES = {
    "spark_physical": ((1.0, 1.0), ["BeingHitPath", "BeingHitMonsterPath", "Spark", "BehitMonsterStone"]),
    "buff_up": ((0.6, 0.8), ["AttackUpLoop", "DefUpLoop", "MovementSpeedUpLoop", "SkillDamageUp", "DamageReductionUp",
                            "MagicDamageBlockUp", "HpDropAttackUp", "AllInUpFx"]),
    "debuff_down": ((0.6, 0.8), ["AttackDownLoop", "DefDownLoop", "MovementSpeedDownLoop", "SkillDamageDown",
                                 "DamageReductionDown", "MagicDamageBlockDown", "AllInDownFx", "WeaknessFx"]),
    "stun_stars": ((1.2, 0.5), ["StunLoop"]),
    "burn_flame": ((0.6, 0.8), ["BurnLoop"]),
    "freeze_crystal": ((0.6, 0.8), ["Freeze", "ColdBurn"]),
    "poison_bubble": ((0.6, 0.6), ["Poison"]),
    "shock_bolt": ((0.5, 0.8), ["Shock"]),
    "curse_mark": ((0.6, 0.6), ["Cursed"]),
    "shackle_chain": ((1.0, 0.5), ["ShackleLoop"]),
    "immune_shield": ((0.6, 0.7), ["ImmuneLoop", "CcImmune"]),
    "soul": ((0.6, 0.8), ["SoulDrop", "SoulHit"]),
    "level_up": ((1.2, 0.8), ["LevelUpInDungeon"]),
    "boss_warning": ((1.0, 0.9), ["MimicAppearanceNotification"]),
}

# The particles of an effect's own particle system: picture and how they fly
# (see ParticleArt in src/platform/render/ParticleArt.h), and the effects.
SPARKS = {"count": 6, "speed": 4.0, "size": 0.45, "gravity": 6.0, "burst": True}
RISING = {"count": 4, "speed": 1.2, "spread": 50, "size": 0.3, "gravity": -1.5}
PARTICLES = [
    (dict(SPARKS, picture="effects/spark_physical"), ["BeingHitPath", "BeingHitMonsterPath", "Spark", "BehitMonsterStone"]),
    (dict(RISING, picture="effects/buff_up"), ["AttackUpLoop", "DefUpLoop", "MovementSpeedUpLoop", "SkillDamageUp",
                                                "DamageReductionUp", "MagicDamageBlockUp", "HpDropAttackUp", "AllInUpFx"]),
    (dict(RISING, picture="effects/debuff_down", speed=0.4, gravity=3.0),
     ["AttackDownLoop", "DefDownLoop", "MovementSpeedDownLoop", "SkillDamageDown", "DamageReductionDown",
      "MagicDamageBlockDown", "AllInDownFx", "WeaknessFx"]),
    (dict(RISING, picture="effects/burn_flame", speed=1.6, size=0.25), ["BurnLoop"]),
    (dict(RISING, picture="effects/poison_bubble", size=0.2), ["Poison"]),
    (dict(SPARKS, picture="effects/freeze_crystal", speed=2.5, gravity=3.0), ["Freeze", "ColdBurn"]),
    (dict(RISING, picture="effects/mote", count=6, spread=90, size=0.35), ["SoulDrop", "SoulHit"]),
    (dict(RISING, picture="effects/mote", count=10, spread=140, speed=2.5, size=0.4, burst=True), ["LevelUpInDungeon"]),
]
# Trails and the picture their points leave.
TRAILS = {"Skill/1_1/HeroShadow": {"picture": "effects/mote", "size": 0.5}}


def name_particles():
    for art, names in PARTICLES:
        for name in names:
            path = EFFECTS / f"{name}.json"
            effect = json.loads(path.read_text())
            for component in effect["components"]:
                if component["type"] == "ParticleSystem":
                    component["art"] = art
            path.write_text(json.dumps(effect, indent=1) + "\n")
    for name, art in TRAILS.items():
        path = EFFECTS.parent / f"{name}.json"
        effect = json.loads(path.read_text())
        for child in effect["children"]:
            for component in child.get("components", []):
                if component["type"] == "TrailRenderer":
                    component["art"] = art
        # A pooled copy clears its trails as it comes back, so it never draws
        # the trail of its last life.
        if not any(component["type"] == "TrailRendererPooling" for component in effect["components"]):
            effect["components"].append({"type": "TrailRendererPooling"})
        path.write_text(json.dumps(effect, indent=1) + "\n")


def main():
    for picture, ((width, height), names) in PICTURES.items():
        for name in names:
            path = EFFECTS / f"{name}.json"
            effect = json.loads(path.read_text())
            first = effect["children"][0]
            components = [c for c in first.get("components", []) if c["type"] != "ShapeRenderer"]
            components.append({"type": "ShapeRenderer", "shape": "Rect", "width": width, "height": height,
                               "color": CLEAR, "sortingOrder": 40, "art": f"effects/{picture}"})
            first["components"] = components
            path.write_text(json.dumps(effect, indent=1) + "\n")
    name_particles()


if __name__ == "__main__":
    main()
