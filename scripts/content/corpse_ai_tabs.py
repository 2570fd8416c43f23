#!/usr/bin/env python3
"""Writes the AI tabs of the player corpses (MAIN_CHARACTER_CORPSE_1.._4) in
data/tools/AITools.json as copies of the heroes' auto-play tabs
(MAIN_CHARACTER_1.._4): a cursed corpse fights at the player's side the way
the hero plays itself. Re-run after changing a hero tab.

Run from the repository root: python3 scripts/content/corpse_ai_tabs.py
"""

import copy
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOOLS = ROOT / "data/tools/AITools.json"
GROUPS = (1, 2, 3, 4)
# The lists of the asset whose entries belong to one tab by their mobType.
TAB_LISTS = ("dic", "delayEnable", "AdvanceConfigs")


def hero_tab(group):
    return f"MAIN_CHARACTER_{group}"


def corpse_tab(group):
    return f"MAIN_CHARACTER_CORPSE_{group}"


def renamed(value, old, new):
    """The entry with every mobType naming `old` naming `new`."""
    if isinstance(value, dict):
        return {key: (new if key == "mobType" and item == old else renamed(item, old, new))
                for key, item in value.items()}
    if isinstance(value, list):
        return [renamed(item, old, new) for item in value]
    return copy.deepcopy(value)


def write_copied_tabs(copy_tab):
    """Writes, in every tab list, the copies of the hero tabs named
    copy_tab(group) where the earlier copies stood (at the end the first
    time), so the scripts that copy hero tabs can run in any order."""
    tools = json.loads(TOOLS.read_text())
    copies = {copy_tab(group) for group in GROUPS}
    for name in TAB_LISTS:
        entries = tools[name]
        at = next((index for index, entry in enumerate(entries) if entry.get("mobType") in copies), len(entries))
        kept = [entry for entry in entries if entry.get("mobType") not in copies]
        made = [renamed(entry, hero_tab(group), copy_tab(group))
                for group in GROUPS for entry in kept if entry.get("mobType") == hero_tab(group)]
        tools[name] = kept[:at] + made + kept[at:]
    TOOLS.write_text(json.dumps(tools, indent=1, ensure_ascii=False) + "\n")


def main():
    write_copied_tabs(corpse_tab)


if __name__ == "__main__":
    main()
