#!/usr/bin/env python3
"""Writes the battle's lose, resurrection, pause and pickup popups and the two
soul templates of data/templates/GUIPrefabs/Dungeon/.

Run from the repository root: python3 scripts/content/death_screens.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
DUNGEON = ROOT / "data/templates/GUIPrefabs/Dungeon"

# The title's fade and slide, and the mask's and guide's fades: ease out.
EASE_OUT = {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1, "inTangent": 0}]}


# The pickup banner fades in, stays and fades out in one play.
BANNER_FADE = {"keys": [{"time": 0, "value": 0}, {"time": 0.15, "value": 1}, {"time": 0.85, "value": 1},
                        {"time": 1, "value": 0}]}


def node(name, components=None, children=None, position=None, active=None):
    made = {"name": name, "layer": "UI"}
    if position is not None:
        made["position"] = position
    if active is not None:
        made["active"] = active
    if components:
        made["components"] = components
    if children:
        made["children"] = children
    return made


def sprite(width, height, depth, color, sprite_name="white", **more):
    made = {"type": "Sprite", "atlas": "AtlasElement", "sprite": sprite_name, "width": width, "height": height,
            "depth": depth, "color": color}
    made.update(more)
    return made


def caption(key, width, height, depth, size=20, color="FFFFFF", **more):
    """A fixed caption: a label that takes the text of its key."""
    return [label("", width, height, depth, size, color, **more), {"type": "LocalizedLabel", "key": key}]


def label(text, width, height, depth, size=20, color="FFFFFF", **more):
    made = {"type": "Label", "text": text, "fontSize": size, "width": width, "height": height, "depth": depth,
            "color": color}
    made.update(more)
    return made


def button(name, key, width, height, depth, color, position=None, children=()):
    return node(name, [sprite(width, height, depth, color), {"type": "TouchArea", "resizeToWidget": True},
                       {"type": "Button"}],
                [node("Label", caption(key, width - 10, height - 8, depth + 1, 18)), *children], position)


def full_screen(popup, children, extra=()):
    return node(popup["type"], [popup, {"type": "Widget", "width": 1280, "height": 720}, *extra], children)


def lose_popup():
    guide = node("Guide", [{"type": "Widget", "width": 900, "height": 140, "alpha": 0}], [
        node("Caption", caption("DUNGEON_LOSE_GUIDE", 400, 30, 22, 20, "E5E7EB"), position=[0, 60, 0]),
        node("View", [{"type": "DungeonLoseGuideView", "grid": "Buttons", "btnInventory": "Buttons/Inventory",
                       "btnSkill": "Buttons/Skill", "btnPotion": "Buttons/Potion", "btnDeal": "Buttons/Deal",
                       "objEquipmentAvailable": "Buttons/Inventory/Available",
                       "objEquipmentNotAvailable": "Buttons/Inventory/NotAvailable"}], [
        node("Buttons", [{"type": "Widget", "width": 880, "height": 90},
                         {"type": "Grid", "cellWidth": 210, "cellHeight": 90, "maxPerLine": 4,
                          "hideInactive": True}], [
            button("Inventory", "BTN_INVENTORY", 190, 70, 23, "3B82F6", children=(
                node("Available", caption("DUNGEON_LOSE_GEAR_AVAILABLE", 180, 20, 25, 14, "86EFAC"), position=[0, -45, 0]),
                node("NotAvailable", caption("DUNGEON_LOSE_GEAR_NOT_AVAILABLE", 180, 20, 25, 14, "9CA3AF"), position=[0, -45, 0]),
            )),
            button("Skill", "BTN_SKILL", 190, 70, 23, "8B5CF6"),
            button("Potion", "BTN_POTION", 190, 70, 23, "10B981"),
            button("Deal", "BTN_DEAL", 190, 70, 23, "F59E0B"),
        ], position=[0, -10, 0])]),
    ], position=[0, -60, 0])
    popup = {"type": "DungeonLosePopup", "mask": "Mask", "tweenMaskDuration": 0.4, "tweenMaskMaxAlpha": 0.6,
             "maskAnimation": EASE_OUT, "lb_text": "Title", "tweenTextDuration": 0.5, "textStartPositionX": 15,
             "textShadowX": 25, "positionTweenDuration": 0.3, "shadowTweenDuration": 0.3,
             "textAnimation": EASE_OUT, "lb_touch": "TouchHint", "guideView": "Guide/View",
             "guideContainer": "Guide", "tweenGuideDuration": 0.4, "tweenGuideMaxAlpha": 1.0,
             "guideAnimation": EASE_OUT, "clickObject": "ClickArea", "btn_protect": "ButtonRow/Protect",
             "lb_tip": "ButtonRow/Tip", "gridButton": "ButtonRow", "lb_time": "Time"}
    return full_screen(popup, [
        node("Mask", [sprite(1280, 720, 20, "000000", alpha=0)]),
        node("ClickArea", [{"type": "Widget", "width": 1280, "height": 720, "depth": 21},
                           {"type": "TouchArea", "resizeToWidget": True}]),
        node("Title", [label("", 700, 80, 22, 56, "F87171", bold=True, outlineWidth=3, outlineColor="450A0AB3")],
             position=[15, 190, 0]),
        node("TimeCaption", caption("DUNGEON_LOSE_TIME_PLAYED", 300, 24, 22, 18, "D1D5DB"), position=[0, 130, 0]),
        node("Time", [label("", 300, 30, 22, 24, "FFFFFF")], position=[0, 100, 0]),
        guide,
        node("ButtonRow", [{"type": "Widget", "width": 600, "height": 140},
                           {"type": "Grid", "cellWidth": 600, "cellHeight": 50, "arrangement": "Vertical",
                            "maxPerLine": 2, "hideInactive": True}], [
            button("Protect", "BTN_PROTECT_RESOURCES", 280, 56, 23, "DC2626"),
            node("Tip", caption("DUNGEON_LOSE_PROTECT_TIP", 560, 30, 23, 16, "FDE68A")),
        ], position=[0, -180, 0]),
        node("TouchHint", caption("TOUCH_TO_CONTINUE", 500, 30, 23, 20, "E5E7EB"), position=[0, -300, 0]),
    ])


def resurrection_popup():
    popup = {"type": "DungeonResurrectionPopup", "lb_cost": "Panel/Cost", "btn_exit": "Panel/GiveUp",
             "btn_resurrection": "Panel/Resurrect", "TweenHeight": "Panel", "TweenAlpha": "Panel/Texts",
             "lb_point": "Panel/Points", "smoothTween": False}
    return full_screen(popup, [
        node("Mask", [sprite(1280, 720, 20, "00000099"), {"type": "TouchArea", "resizeToWidget": True}]),
        node("Panel", [sprite(560, 340, 21, "1F2937", "white"),
                       {"type": "TweenHeight", "from": 40, "to": 340, "duration": 2.0, "enabled": False}], [
            node("Texts", [{"type": "Widget", "width": 540, "height": 140, "alpha": 0},
                           {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 2.0, "enabled": False}], [
                node("Title", caption("DUNGEON_RESURRECTION_TITLE", 500, 50, 23, 36, "FCD34D", bold=True), position=[0, 40, 0]),
                node("Question", caption("DUNGEON_RESURRECTION_QUESTION", 500, 30, 23, 18, "E5E7EB")),
            ], position=[0, 90, 0]),
            node("CostCaption", caption("DUNGEON_RESURRECTION_PRICE", 120, 26, 23, 18, "D1D5DB"), position=[-120, 10, 0]),
            node("Cost", [label("", 120, 30, 23, 26, "FCD34D")], position=[-120, -20, 0]),
            node("PointsCaption", caption("DUNGEON_RESURRECTION_POINTS", 120, 26, 23, 18, "D1D5DB"), position=[120, 10, 0]),
            node("Points", [label("", 120, 30, 23, 26, "FFFFFF")], position=[120, -20, 0]),
            button("Resurrect", "BTN_RESURRECTION", 200, 56, 23, "16A34A", position=[110, -120, 0]),
            button("GiveUp", "BTN_GIVE_UP", 200, 56, 23, "6B7280", position=[-110, -120, 0]),
        ]),
    ])


def pause_popup():
    popup = {"type": "DungeonPausePopup", "btn_continue": "Panel/Continue", "btn_exit": "Panel/Exit",
             "btn_setting": "Panel/Setting", "smoothTween": True}
    return full_screen(popup, [
        node("Mask", [sprite(1280, 720, 20, "00000099"), {"type": "TouchArea", "resizeToWidget": True}]),
        node("Panel", [sprite(420, 360, 21, "1F2937")], [
            node("Title", caption("DUNGEON_PAUSE_TITLE", 360, 50, 22, 36, "FFFFFF", bold=True), position=[0, 130, 0]),
            button("Continue", "BTN_CONTINUE", 260, 60, 22, "16A34A", position=[0, 40, 0]),
            button("Setting", "BTN_SETTING", 260, 60, 22, "3B82F6", position=[0, -40, 0]),
            button("Exit", "BTN_EXIT", 260, 60, 22, "DC2626", position=[0, -120, 0]),
        ]),
    ])


def pickup_popup():
    popup = {"type": "DungeonPickupPopup", "sp_icon": "Banner/Icon", "sp_rarity": "Banner/Rarity",
             "sp_bg": "Banner/Background", "lb_enhance": "Banner/Enhance", "lb_rarity": "Banner/RarityName",
             "lb_tier": "Banner/Tier/Label", "lb_text": "Banner/Text", "PlayTween": "Banner", "wg": "Banner",
             "wg_tier": "Banner/Tier"}
    return node("DungeonPickupPopup", [popup, {"type": "Widget", "width": 1280, "height": 720}], [
        node("Banner", [{"type": "Widget", "width": 420, "height": 80, "alpha": 0},
                        {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 1.5, "enabled": False,
                         "curve": BANNER_FADE},
                        {"type": "PlayTween", "includeChildren": False, "resetOnPlay": True}], [
            node("Background", [sprite(420, 80, 30, "111827CC")]),
            node("Rarity", [sprite(72, 72, 31, "FFFFFF", "item_frame_COMMON", atlas="WinScreens")],
                 position=[-164, 0, 0]),
            node("Icon", [sprite(64, 64, 32, "FFFFFF", "icon_item_Soul", atlas="WinScreens")], position=[-164, 0, 0]),
            node("Text", [label("", 300, 30, 33, 20, "FFFFFF", alignment="Left")], position=[30, 12, 0]),
            node("RarityName", [label("", 200, 22, 33, 14, "FCD34D", alignment="Left")], position=[-20, -18, 0]),
            node("Enhance", [label("", 80, 22, 33, 16, "86EFAC")], position=[160, -18, 0]),
            node("Tier", [{"type": "Widget", "width": 60, "height": 22}], [
                node("Label", [label("", 60, 22, 33, 14, "D1D5DB")]),
            ], position=[90, -18, 0]),
        ], position=[0, 220, 0]),
    ])


def soul(kind, extra):
    view = {"type": kind, "curveDuration": 0.5}
    view.update(extra)
    components = [view]
    if kind == "SoulView2":
        components.append({"type": "TweenPosition", "duration": 0.35, "enabled": False})
    return {"name": "Soul2" if kind == "SoulView2" else "Soul", "components": components}


def write(name, content):
    (DUNGEON / f"{name}.json").write_text(json.dumps(content, indent=1) + "\n")


def main():
    write("DungeonLosePopup", lose_popup())
    write("DungeonResurrectionPopup", resurrection_popup())
    write("DungeonPausePopup", pause_popup())
    write("DungeonPickupPopup", pickup_popup())
    write("Soul", soul("SoulView", {}))
    write("Soul2", soul("SoulView2", {"delayCollection": 1.5}))


if __name__ == "__main__":
    main()
