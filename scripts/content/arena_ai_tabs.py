#!/usr/bin/env python3
"""Writes the AI tabs of the arena opponents (MAIN_CHARACTER_ARENA_CHAMPION_1.._4)
in data/tools/AITools.json as copies of the heroes' auto-play tabs
(MAIN_CHARACTER_1.._4): another player's hero in a duel fights the way the
hero plays itself, with the champion tab whatever the duel's tier. Re-run
after changing a hero tab.

Run from the repository root: python3 scripts/content/arena_ai_tabs.py
"""

from corpse_ai_tabs import write_copied_tabs


def arena_tab(group):
    return f"MAIN_CHARACTER_ARENA_CHAMPION_{group}"


def main():
    write_copied_tabs(arena_tab)


if __name__ == "__main__":
    main()
