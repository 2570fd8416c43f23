#!/usr/bin/env python3
"""Writes the player corpse's popup, data/templates/GUIPrefabsLocal/Popups/
PlayerCorpsePopup.json, in the look of the battle's death popups.

Run from the repository root: python3 scripts/content/corpse_screens.py
"""

import json
import pathlib

from death_screens import button, caption, full_screen, label, node, sprite

ROOT = pathlib.Path(__file__).resolve().parents[2]
POPUPS = ROOT / "data/templates/GUIPrefabsLocal/Popups"

EQUIPMENT_SLOTS = ("Helmet", "Weapon", "ChestArmor", "Amulet", "Pant", "Ring")
COSMETIC_SLOTS = ("CosmeticHelmet", "CosmeticWeapon", "CosmeticChestArmor", "CosmeticWing", "Unused1", "Unused2")
SKILL_ROWS = 10


def slot(name, index):
    """A slot of a panel: even indexes on the left, three rows."""
    x = -95 if index % 2 == 0 else 95
    y = 40 - 45 * (index // 2)
    return node(name, [label("", 170, 26, 24, 16, "FFFFFF")],
                [node("Frame", [sprite(180, 36, 23, "374151")])], position=[x, y, 0])


def slot_panel(name, title, slots, active):
    # The shown panel is tall enough for its caption and three rows; the
    # hidden one keeps its first size.
    height = 200 if active else 160
    return node(name, [{"type": "Widget", "width": 380, "height": height}],
                [node("Caption", caption(title, 360, 26, 23, 18, "D1D5DB"), position=[0, 85, 0]),
                 *[slot(slot_name, index) for index, slot_name in enumerate(slots)]],
                position=[-230, -20, 0], active=active)


def corpse_popup():
    equipment = [f"Panel/Equipment/{name}" for name in EQUIPMENT_SLOTS]
    cosmetics = [f"Panel/Cosmetics/{name}" for name in COSMETIC_SLOTS]
    skills = [f"Panel/Skills/Skill{index}" for index in range(SKILL_ROWS)]
    popup = {"type": "PlayerCorpsePopup", "lb_title": "Panel/Title", "lb_name": "Panel/Name",
             "lb_level": "Panel/Level", "lb_masteryLv": "Panel/Mastery", "btn_pray": "Panel/Pray",
             "btn_curse": "Panel/Curse", "btn_close": "Panel/Close", "btn_pray_desc": "Panel/PrayDescription",
             "btn_corpse_desc": "Panel/CurseDescription", "wgEquipmentEquipped": "Panel/Equipment",
             "wgCosmeticEquipped": "Panel/Cosmetics", "slot": equipment, "cosmeticSlot": cosmetics,
             "SkillViews": skills, "smoothTween": True}
    skill_rows = [node(f"Skill{index}", [label("", 300, 26, 23, 16, "FFFFFF", alignment="Left")],
                       position=[0, 50 - 26 * index, 0]) for index in range(SKILL_ROWS)]
    return full_screen(popup, [
        node("Mask", [sprite(1280, 720, 20, "00000099"), {"type": "TouchArea", "resizeToWidget": True}]),
        node("Panel", [sprite(920, 580, 21, "1F2937")], [
            node("Title", [label("", 700, 50, 22, 34, "E5E7EB", bold=True)], position=[0, 245, 0]),
            button("Close", "BTN_CLOSE", 120, 44, 22, "6B7280", position=[380, 245, 0]),
            node("Name", [label("", 380, 34, 22, 26, "FCD34D", alignment="Left")], position=[-230, 185, 0]),
            node("Level", [label("", 380, 26, 22, 18, "D1D5DB", alignment="Left")], position=[-230, 150, 0]),
            node("Mastery", [label("", 380, 26, 22, 18, "D1D5DB", alignment="Left")], position=[-230, 120, 0]),
            slot_panel("Equipment", "CORPSE_EQUIPMENT", EQUIPMENT_SLOTS, True),
            slot_panel("Cosmetics", "CORPSE_COSMETICS", COSMETIC_SLOTS, False),
            node("Skills", [{"type": "Widget", "width": 320, "height": 240}],
                 [node("Caption", caption("CORPSE_SKILLS", 300, 26, 23, 18, "D1D5DB"), position=[0, 85, 0]),
                  *skill_rows], position=[220, 90, 0]),
            button("Pray", "BTN_PRAY", 220, 60, 22, "16A34A", position=[-200, -170, 0]),
            node("PrayDescription", [label("", 380, 56, 22, 14, "BBF7D0", maxLines=2)], position=[-200, -240, 0]),
            button("Curse", "BTN_CURSE", 220, 60, 22, "7C3AED", position=[200, -170, 0]),
            node("CurseDescription", [label("", 380, 56, 22, 14, "DDD6FE", maxLines=2)], position=[200, -240, 0]),
        ]),
    ])


def main():
    POPUPS.mkdir(parents=True, exist_ok=True)
    (POPUPS / "PlayerCorpsePopup.json").write_text(json.dumps(corpse_popup(), indent=1) + "\n")


if __name__ == "__main__":
    main()
