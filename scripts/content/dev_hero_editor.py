# Writes the developer hero editor's parts: the item slot view template, the
# PvP test scene with two editors, and the daily challenge and level-design
# test scenes with one each. hero_editor() builds one editor for
# any developer scene. Run from the repository root.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, touch, writer

SLOT_VIEW = "GUIPrefabs/DevTools/PvpTestEquipmentView"

def text(name, pos, value, size, w, h, depth, color="FFFFFF", **kw):
    return obj(name, pos, [label(value, size, w, h, depth, color, **kw)])

def plain_button(name, pos, w, h, depth, color, caption):
    return obj(name, pos, [box(w, h, depth, color, "button_normal"), touch(), {"type": "Button"}],
               [text("Label", None, caption, 14, w - 6, h - 6, depth + 1)])

def input_field(name, pos, w, depth, limit=9, h=24):
    return obj(name, pos, [box(w, h, depth, "111827"), touch(), {"type": "InputField", "characterLimit": limit, "label": "Text"}],
               [text("Text", None, "", 14, w - 6, h - 4, depth + 1)])

def popup_list(name, pos, w, depth, items, value):
    return obj(name, pos, [box(w, 26, depth, "7C3AED", "button_normal"), touch(), {"type": "PopupList", "items": items, "value": value}],
               [text("Label", None, "Choose", 12, w - 6, 22, depth + 1)])

# One item slot: the rarity frame and icon of the item screens, the tier, the
# enhance level (or the empty slot's kind), the piece's skill icons and rune
# icons in two columns on its left, and the add and remove controls on its
# right; a tap on its frame shows its item.
def slot_view_nodes(name, pos, depth, active=None):
    return obj(name, pos, [
        {"type": "PvpTestEquipmentView", "lb_tier": "wg_tier/lb_tier", "lb_rarity": "lb_rarity", "lb_enhance": "lb_enhance",
         "sp_rarity": "sp_rarity", "sp_icon": "sp_icon", "wg_tier": "wg_tier", "btn_add": "btn_add", "btn_remove": "btn_remove",
         "tableRune": "Runes", "sp_passiveSkill0": "Skills/Skill0", "sp_passiveSkill1": "Skills/Skill1",
         "sp_passiveSkill2": "Skills/Skill2"},
        # Wide enough for the controls on either side (the symmetric layout).
        {"type": "Widget", "width": 188, "height": 64}], [
        obj("sp_rarity", None, [box(60, 60, depth + 1, "FFFFFF", "bg_rarity_damaged", "Icons"), touch()]),
        obj("sp_icon", None, [box(44, 44, depth + 2, "FFFFFF", "icon_weapon", "Icons")]),
        text("lb_rarity", (0, 18), "", 10, 58, 16, depth + 3),
        obj("wg_tier", (-16, 20), [], [text("lb_tier", None, "", 11, 28, 16, depth + 3, "FDE68A")]),
        text("lb_enhance", (14, -20), "", 11, 32, 16, depth + 3, "93C5FD"),
        obj("Skills", (-44, 0), [], [
            obj("Skill%d" % i, (0, 20 - 20 * i), [box(18, 18, depth + 2, "FFFFFF", "skill_icon_frame", "WinScreens")]) for i in range(3)]),
        obj("Runes", (-64, 8), [{"type": "Table", "columns": 1, "paddingX": 0, "paddingY": 2}], [
            obj("Rune%d" % i, None, [box(14, 14, depth + 2, "A78BFA")]) for i in range(2)]),
        plain_button("btn_add", (50, 16), 22, 22, depth + 2, "059669", "+"),
        plain_button("btn_remove", (50, -16), 22, 22, depth + 2, "B91C1C", "-"),
    ], active)

def slot_view_template():
    node = slot_view_nodes("PvpTestEquipmentView", None, 20)
    node.pop("position", None)
    return node

def stat_pair(name, pos, caption, depth):
    return [text(name + "Caption", (pos[0] - 38, pos[1]), caption, 12, 60, 20, depth, "D1D5DB"),
            text(name, (pos[0] + 30, pos[1]), "", 13, 84, 20, depth, "FFFFFF")]

def active_row(i, pos, depth):
    return obj("Active%d" % (i + 1), pos, [
        {"type": "PvpTestActiveSkill", "lb_name": "lb_name", "lb_lock": "wg_lock/lb_lock", "wg_lock": "wg_lock",
         "wg_rune": "wg_rune", "sp_icon": "sp_icon", "powerLevel": "wg_rune/powerLevel", "arcaneLevel": "wg_rune/arcaneLevel",
         "tacticLevel": "wg_rune/tacticLevel", "order": "order"}], [
        obj("sp_icon", (-130, 0), [box(20, 20, depth, "4B5563")]),
        text("lb_name", (-72, 0), "", 11, 90, 20, depth, "F9FAFB", alignment="Left"),
        obj("wg_rune", None, [], [input_field("powerLevel", (0, 0), 32, depth, 3, 22),
                                  input_field("arcaneLevel", (36, 0), 32, depth, 3, 22),
                                  input_field("tacticLevel", (72, 0), 32, depth, 3, 22)]),
        obj("wg_lock", (36, 0), [box(104, 22, depth + 2, "374151")], [text("lb_lock", None, "", 11, 100, 20, depth + 3)]),
        input_field("order", (116, 0), 32, depth, 2, 22),
    ])

def level_row(kind, i, pos, depth):
    return obj("%s%d" % (kind, i + 1), pos, [
        {"type": "PvpTest%sSkill" % kind, "lb_name": "lb_name", "lb_lock": "wg_lock/lb_lock", "wg_lock": "wg_lock",
         "wg_rune": "wg_rune", "sp_icon": "sp_icon", "level": "wg_rune/level"}], [
        obj("sp_icon", (-60, 0), [box(18, 18, depth, "4B5563")]),
        text("lb_name", (-12, 0), "", 10, 72, 20, depth, "F9FAFB", alignment="Left"),
        obj("wg_rune", None, [], [input_field("level", (48, 0), 30, depth, 2, 22)]),
        obj("wg_lock", (48, 0), [box(30, 22, depth + 2, "374151")], [text("lb_lock", None, "", 9, 30, 20, depth + 3)]),
    ])

# The skill editor: 8 active rows in two columns, then 12 signature and 12
# passive views, four to a row (a row per group).
def skill_container(depth):
    actives = [active_row(i, (-150 + 310 * (i // 4), -25 * (i % 4)), depth) for i in range(8)]
    signatures = [level_row("Signature", i, (-235 + 155 * (i % 4), -24 * (i // 4)), depth) for i in range(12)]
    passives = [level_row("Passive", i, (-235 + 155 * (i % 4), -24 * (i // 4)), depth) for i in range(12)]
    return obj("PvpTestSkillContainer", (0, 40), [
        {"type": "PvpTestSkillContainer", "wg_more": "wg_more", "btn_more": "btn_more", "btn_closeMore": "wg_more/btn_closeMore",
         "table_active": "table_active", "table_signature": "table_signature", "table_passive": "table_passive"}], [
        text("ActiveCaption", (-150, 22), "Active: power arcane tactic place", 12, 300, 20, depth, "FDE68A", alignment="Left"),
        plain_button("btn_more", (270, 22), 60, 20, depth, "4B5563", "More"),
        obj("table_active", None, [], actives),
        text("SignatureCaption", (-150, -104), "Signature", 12, 300, 20, depth, "FDE68A", alignment="Left"),
        obj("table_signature", (0, -126), [], signatures),
        text("PassiveCaption", (-150, -200), "Passive", 12, 300, 20, depth, "FDE68A", alignment="Left"),
        obj("table_passive", (0, -222), [], passives),
        obj("wg_more", (0, -100), [box(420, 120, depth + 20, "111827")], [
            text("Text", (0, 20), "Skills of the PVP preset.\nPlace 4 takes only an ultimate; 99 is not in the bar.",
                 13, 400, 60, depth + 21),
            plain_button("btn_closeMore", (0, -35), 90, 26, depth + 21, "6B7280", "Close"),
        ], active=False),
    ])

def create_panel(depth):
    rarities = ["DAMAGED", "COMMON", "MAGIC", "RARE", "LEGENDARY", "ULTIMATE"]
    return obj("PvPTestCreateEquipment", (0, 60), [
        {"type": "PvPTestCreateEquipment", "PopupList": "PopupList", "lb_text": "lb_text",
         "lb_equipmnentType": "lb_equipmnentType", "btn_close": "btn_close", "btn_create": "btn_create", "btn_ok": "btn_ok",
         "PvpTestEquipmentView": "PvpTestEquipmentView"},
        box(360, 220, depth, "0F172A"), touch()], [
        text("lb_equipmnentType", (0, 90), "", 15, 300, 22, depth + 1, "FDE68A"),
        popup_list("PopupList", (-100, 50), 110, depth + 1, rarities, "ULTIMATE"),
        text("lb_text", (40, 50), "", 14, 140, 22, depth + 1),
        slot_view_nodes("PvpTestEquipmentView", (0, -15), depth + 1),
        plain_button("btn_create", (-110, -85), 90, 28, depth + 1, "2563EB", "Create"),
        plain_button("btn_ok", (0, -85), 90, 28, depth + 1, "059669", "OK"),
        plain_button("btn_close", (110, -85), 90, 28, depth + 1, "6B7280", "Close"),
    ], active=False)

# The hero's model: 150 times its own size inside a container scaled to the
# editor, standing in the bottom right corner beside the passive rows.
def model_container(depth):
    return obj("model_container", (250, -325), [{"type": "ModelView", "width": 200, "height": 300, "depth": depth}]) | {
        "scale": [0.45, 0.45, 1]}

def hero_editor(name, pos, depth):
    gear = [obj("Slot%d" % (i + 1), (x, y)) for i, (x, y) in enumerate(
        [(-280, 185), (-120, 185), (10, 185), (170, 185), (-280, 115), (-120, 115), (10, 115), (170, 115)])]
    cosmetics = [obj("Slot%d" % (i + 1), (x, y)) for i, (x, y) in enumerate(
        [(-280, 185), (-120, 185), (10, 185), (170, 185), (-280, 115), (-120, 115)])]
    return obj(name, pos, [
        {"type": "PvpTestCharacterContainer", "input_level": "input_level", "lb_attack": "lb_attack", "lb_def": "lb_def",
         "lb_hp": "lb_hp", "lb_power": "lb_power", "btn_detail": "btn_detail", "next": "next", "previous": "previous",
         "btn_selectEquipment": "btn_selectEquipment", "btn_selectCosmetic": "btn_selectCosmetic",
         "btn_close": "wg_info/btn_close", "btn_update": "wg_info/btn_update", "lb_update": "wg_info/btn_update/Label",
         "model_container": "model_container",
         "btn_load": "btn_load", "input_path": "input_path", "equipmentGroup": "equipmentGroup",
         "cosmeticGroup": "cosmeticGroup", "petSlot": "petSlot", "wg_info": "wg_info",
         "CharacterStatDetail": "CharacterStatDetail",
         "PvPTestCreateEquipment": "PvPTestCreateEquipment", "PvpTestSkillContainer": "PvpTestSkillContainer"},
        {"type": "Widget", "width": 630, "height": 640}], [
        obj("Background", (0, -20), [box(630, 640, depth, "1F2937")]),
        plain_button("previous", (-290, 275), 30, 26, depth + 1, "4B5563", "<"),
        text("levelCaption", (-245, 275), "Level", 12, 50, 20, depth + 1, "D1D5DB"),
        input_field("input_level", (-195, 275), 50, depth + 1, 4),
        plain_button("next", (-150, 275), 30, 26, depth + 1, "4B5563", ">"),
        *stat_pair("lb_power", (-30, 275), "Power", depth + 1),
        input_field("input_path", (170, 275), 190, depth + 1, 240),
        plain_button("btn_load", (290, 275), 46, 26, depth + 1, "2563EB", "Load"),
        *stat_pair("lb_attack", (-230, 245), "Attack", depth + 1),
        *stat_pair("lb_def", (-60, 245), "Defence", depth + 1),
        *stat_pair("lb_hp", (110, 245), "HP", depth + 1),
        plain_button("btn_selectEquipment", (-250, 220), 80, 22, depth + 1, "374151", "Gear"),
        plain_button("btn_selectCosmetic", (-160, 220), 80, 22, depth + 1, "374151", "Cosmetic"),
        plain_button("btn_detail", (-70, 220), 80, 22, depth + 1, "374151", "Stats"),
        text("petCaption", (270, 222), "Pet", 12, 60, 18, depth + 1, "D1D5DB"),
        obj("equipmentGroup", None, [], gear),
        obj("cosmeticGroup", None, [], cosmetics),
        obj("petSlot", (255, 150)),
        skill_container(depth + 2),
        model_container(depth + 1),
        # The item panels of the equipment screens are made in here, scaled
        # to the editor; the controls stand on their right.
        obj("wg_info", (-30, -20), [box(700, 700, depth + 30, "0F172A"), touch()], [
            plain_button("btn_update", (315, 40), 76, 40, depth + 31, "2563EB", "Enhance"),
            plain_button("btn_close", (315, -20), 76, 40, depth + 31, "6B7280", "Close"),
        ], active=False) | {"scale": [0.85, 0.85, 1]},
        stat_sheet(depth + 30),
        create_panel(depth + 40),
    ])

# The hero screens' stat sheet (four groups of stat rows the sheet makes
# itself), with its own close, scaled to the editor.
def stat_sheet(depth):
    groups = [("Offense", (-265, 230)), ("Defense", (15, 230)), ("Tactic", (-265, -10)), ("Survivability", (15, -10))]
    return obj("CharacterStatDetail", (0, -20), [
        {"type": "Widget", "width": 560, "height": 560},
        {"type": "CharacterStatDetail", "table_offense": "Offense", "table_defense": "Defense", "table_tactic": "Tactic",
         "table_survivability": "Survivability", "btn_detail": "Close", "soulLinkDesc": "SoulLink"}], [
        obj("Back", None, [box(560, 560, depth, "0F172AF0"), touch()]),
        text("Title", (0, 255), "Hero stats", 22, 500, 32, depth + 2, "F1AD4D"),
        *[obj(name, pos, [{"type": "Table", "columns": 1, "paddingY": 2}]) for name, pos in groups],
        obj("SoulLink", (0, -200), [label("Item drop includes the soul-link bonus", 14, 500, 22, depth + 2, "98DB51")], active=False),
        plain_button("Close", (200, -245), 110, 44, depth + 4, "374151", "Close"),
    ], active=False) | {"scale": [0.8, 0.8, 1]}

def pvp_test_scene():
    tiers = ["UNDIFINED", "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "CHAMPION"]
    scene = obj("TestPvP", None, [
        {"type": "PvPTestScene", "character1": "Left", "character2": "Right", "btn_start": "btn_start",
         "lb_division": "lb_division", "PopupList": "PopupList", "btn_back": "btn_back"},
        {"type": "Widget", "width": 1280, "height": 720}, {"type": "Panel", "depth": 0}], [
        obj("Background", None, [box(1280, 720, 0, "111827")]),
        text("Title", (-480, 335), "PvP test", 20, 200, 30, 1),
        text("divisionCaption", (-250, 335), "Tier", 14, 60, 24, 1, "D1D5DB"),
        popup_list("PopupList", (-160, 335), 110, 1, tiers, "CHAMPION"),
        text("lb_division", (-40, 335), "", 15, 120, 24, 1),
        plain_button("btn_start", (150, 335), 140, 30, 1, "059669", "Start duel"),
        plain_button("btn_back", (330, 335), 140, 30, 1, "6B7280", "Back"),
        hero_editor("Left", (-322, 0), 2),
        hero_editor("Right", (322, 0), 2),
    ])
    return [{"name": "UI_Camera", "layer": "UI",
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 360, "depth": 1, "cullingMask": "UI"},
                            {"type": "UiCamera"}],
             "children": [scene]}]

def world_map_test(pos, depth):
    statuses = ["LOCKED", "UNLOCKED", "ONE_STAR", "TWO_STAR", "THREE_STAR"]
    return obj("WorldMapTest", pos, [
        {"type": "WorldMapTest", "PopupList": "PopupList", "lb_star": "lb_star", "input_nodeId": "input_nodeId",
         "btn_unlockAll": "btn_unlockAll", "btn_starAll": "btn_starAll", "btn_starNode": "btn_starNode"},
        box(560, 120, depth, "1F2937")], [
        text("Title", (-200, 40), "World map of the test hero", 14, 260, 22, depth + 1, "FDE68A", alignment="Left"),
        plain_button("btn_unlockAll", (-190, 5), 160, 28, depth + 1, "2563EB", "Unlock every node"),
        text("starCaption", (-60, 5), "Status", 12, 60, 20, depth + 1, "D1D5DB"),
        popup_list("PopupList", (25, 5), 100, depth + 1, statuses, "THREE_STAR"),
        text("lb_star", (140, 5), "", 13, 110, 22, depth + 1),
        plain_button("btn_starAll", (-190, -35), 160, 28, depth + 1, "2563EB", "Status to every node"),
        text("nodeCaption", (-60, -35), "Node", 12, 60, 20, depth + 1, "D1D5DB"),
        input_field("input_nodeId", (10, -35), 70, depth + 1, 6),
        plain_button("btn_starNode", (140, -35), 150, 28, depth + 1, "2563EB", "Status to the node"),
    ])

def daily_test_scene():
    difficulties = ["NORMAL", "HARD", "HELL", "INSANE"]
    rounds = [input_field("Round%d" % (i + 1), (-240 + 68 * i, 0), 60, 2, 6) for i in range(8)]
    scene = obj("TestDailyChallenge", None, [
        {"type": "TestDailyChallengeScene", "mainCharacter": "Hero", "lb_difficulty": "Challenge/lb_difficulty",
         "PopupList": "Challenge/PopupList", "roundIdContainer": "Challenge/roundIdContainer",
         "seedInput": "Challenge/seedInput", "btn_start": "btn_start", "btn_back": "btn_back",
         "btn_generate": "Challenge/btn_generate", "btn_random": "Challenge/btn_random"},
        {"type": "Widget", "width": 1280, "height": 720}, {"type": "Panel", "depth": 0}], [
        obj("Background", None, [box(1280, 720, 0, "111827")]),
        text("Title", (-480, 335), "Daily challenge test", 20, 260, 30, 1),
        plain_button("btn_start", (150, 335), 140, 30, 1, "059669", "Enter"),
        plain_button("btn_back", (330, 335), 140, 30, 1, "6B7280", "Back"),
        hero_editor("Hero", (-322, 0), 2),
        obj("Challenge", (322, 180), [box(630, 220, 1, "1F2937")], [
            text("difficultyCaption", (-250, 80), "Difficulty", 13, 90, 22, 2, "D1D5DB"),
            popup_list("PopupList", (-150, 80), 100, 2, difficulties, "NORMAL"),
            text("lb_difficulty", (-40, 80), "", 14, 110, 22, 2),
            text("seedCaption", (-250, 40), "Seed", 13, 90, 22, 2, "D1D5DB"),
            input_field("seedInput", (-130, 40), 140, 2, 11),
            plain_button("btn_generate", (40, 40), 120, 28, 2, "2563EB", "Draw rounds"),
            plain_button("btn_random", (180, 40), 120, 28, 2, "2563EB", "Random seed"),
            text("roundsCaption", (-200, 5), "Round samples (-1: none)", 13, 240, 22, 2, "D1D5DB", alignment="Left"),
            obj("roundIdContainer", (0, -30), [], rounds),
        ]),
        world_map_test((322, -40), 1),
    ])
    return [{"name": "UI_Camera", "layer": "UI",
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 360, "depth": 1, "cullingMask": "UI"},
                            {"type": "UiCamera"}],
             "children": [scene]}]

# The level-design test: the hero editor on the left; the four level pieces
# (typed paths, each taken by its button), the stage ids, the difficulty and
# the start and back buttons on the right.
def level_design_test_scene():
    def piece(name, y, caption, loads=True):
        parts = [text("Caption", (-235, 0), caption, 15, 140, 30, 3, alignment="Left"),
                 input_field("Input", (20, 0), 340, 2, 200, 34)]
        if loads:
            parts.append(plain_button("Load", (250, 0), 90, 40, 2, "0E7490", "Take"))
        return obj(name, (0, y), [], parts)
    difficulties = ["NORMAL", "HARD", "HELL", "INSANE"]
    scene = obj("TestLevelDesign", None, [
        {"type": "TestLevelDesignScene", "mainCharacter": "Hero", "lb_difficulty": "Difficulty/lb_difficulty",
         "PopupList": "Difficulty/PopupList", "btn_start": "Buttons/Start", "btn_back": "Buttons/Back",
         "spawnerInput": "Pieces/Spawner/Input", "terrainInput": "Pieces/Terrain/Input",
         "terrainColliderInput": "Pieces/TerrainCollider/Input", "stageCameraInput": "Pieces/StageCamera/Input",
         "stageIdsInput": "Pieces/StageIds/Input", "btn_loadSpawner": "Pieces/Spawner/Load",
         "btn_loadTerrain": "Pieces/Terrain/Load", "btn_loadTerrainCollider": "Pieces/TerrainCollider/Load",
         "btn_loadStageCamera": "Pieces/StageCamera/Load"},
        {"type": "Widget", "width": 1280, "height": 720}, {"type": "Panel", "depth": 0}], [
        obj("Background", None, [box(1280, 720, 0, "111827")]),
        text("Text", (322, 290), "Level-design test", 24, 600, 36, 3),
        hero_editor("Hero", (-322, 0), 4),
        obj("Pieces", (322, 0), [], [
            piece("Spawner", 190, "Stage layout"),
            piece("Terrain", 130, "Terrain"),
            piece("TerrainCollider", 70, "Terrain collider"),
            piece("StageCamera", 10, "Stage camera"),
            piece("StageIds", -50, "Stage ids", loads=False),
        ]),
        obj("Difficulty", (322, -120), [], [
            text("Caption", (-235, 0), "Difficulty", 15, 140, 30, 3, alignment="Left"),
            popup_list("PopupList", (-60, 0), 160, 2, difficulties, "NORMAL"),
            text("lb_difficulty", (110, 0), "NORMAL", 18, 160, 30, 3),
        ]),
        obj("Buttons", (322, 0), [], [
            plain_button("Start", (110, -220), 180, 44, 2, "15803D", "Start"),
            plain_button("Back", (-110, -220), 180, 44, 2, "6B7280", "Back"),
        ]),
    ])
    return [{"name": "UI_Camera", "layer": "UI",
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 360, "depth": 1, "cullingMask": "UI"},
                            {"type": "UiCamera"}],
             "children": [scene]}]

def write_scene(name, roots):
    with open("data/scenes/%s.json" % name, "w") as f:
        json.dump(roots, f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    writer("data/templates")(SLOT_VIEW, slot_view_template())
    write_scene("TestPvP", pvp_test_scene())
    write_scene("TestDailyChallenge", daily_test_scene())
    write_scene("TestLevelDesign", level_design_test_scene())
