#!/usr/bin/env python3
"""Writes the AI tabs of the arena opponents (MAIN_CHARACTER_ARENA_CHAMPION_1.._4)
in data/tools/AITools.json as copies of the heroes' auto-play tabs
(MAIN_CHARACTER_1.._4): another player's hero in a duel fights the way the
hero plays itself, with the champion tab whatever the duel's tier. Re-run
after changing a hero tab.

Run from the repository root: python3 scripts/content/arena_ai_tabs.py
"""

import json

from corpse_ai_tabs import GROUPS, TAB_LISTS, TOOLS, hero_tab, renamed


def arena_tab(group):
    return f"MAIN_CHARACTER_ARENA_CHAMPION_{group}"


def main():
    tools = json.loads(TOOLS.read_text())
    arena_tabs = {arena_tab(group) for group in GROUPS}
    for name in TAB_LISTS:
        entries = [entry for entry in tools[name] if entry.get("mobType") not in arena_tabs]
        for group in GROUPS:
            entries += [renamed(entry, hero_tab(group), arena_tab(group))
                        for entry in entries if entry.get("mobType") == hero_tab(group)]
        tools[name] = entries
    TOOLS.write_text(json.dumps(tools, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
