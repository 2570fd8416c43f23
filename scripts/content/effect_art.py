#!/usr/bin/env python3
"""Names the battle effects' art (data/art/effects/) in their templates: the
effect's first child (its burst or ring) gains a clear shape that shows only
as its picture, so a hit shows a spark, a buff an up arrow, a debuff a down
arrow and a status its icon, while the effect plays.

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
    "soul": ((0.6, 0.8), ["SoulDrop", "SoulHit"]),
    "level_up": ((1.2, 0.8), ["LevelUpInDungeon"]),
    "boss_warning": ((1.0, 0.9), ["MimicAppearanceNotification"]),
}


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


if __name__ == "__main__":
    main()
