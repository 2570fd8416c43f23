# Writes the raid test's parts: the raid test scene (a hero editor for the
# test hero and one for its companion, with the companion's switch), the
# numeric raid panel (the test dungeon scene's layout without its relics,
# dungeon and tower entries, with a lab and a raid entry) and the two
# developer panels a raid battle shows (the boss health field and the boss
# stats overlay). Run from the repository root.
import copy, json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, touch, writer
from dev_hero_editor import text, plain_button, input_field, popup_list, hero_editor, write_scene

def companion_toggle(name, pos, depth, caption):
    return obj(name, pos, [box(150, 26, depth, "374151", "button_normal"), touch(), {"type": "Toggle", "value": True}], [
        obj("Check", (-60, 0), [box(16, 16, depth + 1, "10B981")]),
        text("Label", (12, 0), caption, 13, 120, 22, depth + 1),
    ])

def raid_test_scene():
    difficulties = ["NORMAL", "HARD", "HELL", "INSANE"]
    scene = obj("TestRaid", None, [
        {"type": "TestRaidScene2", "mainCharacter": "Hero", "companionCharacters": ["Companion"],
         "Toggles": ["Companions/Companion1"], "lab": "Raid/lab", "node": "Raid/node",
         "lb_difficulty": "Raid/lb_difficulty", "PopupList": "Raid/PopupList", "btn_start": "btn_start",
         "btn_startDungeon": "btn_startDungeon", "btn_back": "btn_back", "btn_panel": "btn_panel"},
        {"type": "RaidApiTest", "databaseUrl": "local://db/raid"},
        {"type": "Widget", "width": 1280, "height": 720}, {"type": "Panel", "depth": 0}], [
        obj("Background", None, [box(1280, 720, 0, "111827")]),
        text("Title", (-540, 335), "Raid test", 20, 160, 30, 1),
        obj("Raid", None, [], [
            text("labCaption", (-445, 335), "Lab", 13, 40, 22, 1, "D1D5DB"),
            input_field("lab", (-400, 335), 44, 1, 3),
            text("nodeCaption", (-350, 335), "Node", 13, 50, 22, 1, "D1D5DB"),
            input_field("node", (-305, 335), 44, 1, 3),
            popup_list("PopupList", (-220, 335), 100, 1, difficulties, "NORMAL"),
            text("lb_difficulty", (-115, 335), "", 14, 90, 24, 1),
        ]),
        obj("Companions", None, [], [companion_toggle("Companion1", (15, 335), 1, "Companion 1")]),
        plain_button("btn_start", (170, 335), 130, 30, 1, "059669", "Enter raid"),
        plain_button("btn_startDungeon", (310, 335), 130, 30, 1, "2563EB", "Enter dungeon"),
        plain_button("btn_back", (440, 335), 110, 30, 1, "6B7280", "Back"),
        plain_button("btn_panel", (565, 335), 120, 30, 1, "7C3AED", "Raid panel"),
        hero_editor("Hero", (-322, 0), 2),
        hero_editor("Companion", (322, 0), 2),
    ])
    return [{"name": "UI_Camera", "layer": "UI",
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 360, "depth": 1, "cullingMask": "UI"},
                            {"type": "UiCamera"}],
             "children": [scene]}]

# The numeric raid panel, made from the test dungeon scene so that the two
# keep one layout: its relic, node, floor and tower parts go, its map input
# becomes the lab and its dungeon entry the raid entry.
DUNGEON_ONLY_PARTS = {"ancientId1", "ancientLv1", "ancientId2", "ancientLv2", "nodeOrder", "floor", "btn_tower"}
RENAMED_PARTS = {"map": ("lab", "Lab"), "btn_dungeon": ("btn_raid", "Enter raid")}

def set_label(part, caption):
    for each in [part] + part.get("children", []):
        for component in each.get("components", []):
            if component["type"] == "Label":
                component["text"] = caption
                return
    raise ValueError("%s has no label" % part["name"])

def raid_panel_scene():
    with open("data/scenes/TestDungeonScene.json") as f:
        roots = copy.deepcopy(json.load(f))
    scene = roots[0]["children"][0]
    scene["name"] = "TestRaidScene"
    controller = scene["components"][0]
    controller["type"] = "TestRaidScene"
    for field in DUNGEON_ONLY_PARTS | set(RENAMED_PARTS):
        del controller[field]
    controller["lab"] = "Hero/lab"
    controller["btn_raid"] = "Hero/btn_raid"
    for part in scene["children"]:
        if part["name"] == "Title":
            set_label(part, "Raid panel")
        if part["name"] != "Hero":
            continue
        kept = []
        for child in part["children"]:
            name = child["name"]
            base = name[:-len("Caption")] if name.endswith("Caption") else name
            if base in DUNGEON_ONLY_PARTS:
                continue
            if base in RENAMED_PARTS:
                renamed, caption = RENAMED_PARTS[base]
                child["name"] = renamed + name[len(base):]
                set_label(child, caption)
            kept.append(child)
        part["children"] = kept
    return roots

# The boss health field, at the battle interface's left edge below the
# objectives: a percent of the boss's maximum health, set when submitted.
def boss_hp_panel():
    return obj("TestBossHp", (-540, 40), [{"type": "TestBossHp", "input": "input"}, box(180, 60, 40, "374151")], [
        text("Caption", (0, 14), "Boss HP %", 12, 180, 20, 41, "FDE68A"),
        input_field("input", (0, -12), 120, 41, 6),
    ])

# The boss stats overlay, below the health field: its button shows and
# hides the stats panel on its right.
def boss_stats_overlay():
    return obj("ShowBossStatsTest", (-540, -10), [
        {"type": "ShowBossStatsTest", "btn": "btn", "container": "container", "content": "container/content"}], [
        plain_button("btn", (0, 0), 120, 26, 40, "4B5563", "Boss stats"),
        obj("container", (260, -40), [box(320, 150, 40, "0F172A")], [
            text("content", None, "", 13, 300, 140, 41, alignment="Left"),
        ]),
    ])

if __name__ == "__main__":
    write = writer("data/templates")
    write("GUIPrefabs/DevTools/TestBossHp", boss_hp_panel())
    write("GUIPrefabs/DevTools/ShowBossStatsTest", boss_stats_overlay())
    write_scene("TestRaid", raid_test_scene())
    write_scene("TestRaidScene", raid_panel_scene())
