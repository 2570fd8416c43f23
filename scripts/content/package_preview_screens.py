#!/usr/bin/env python3
"""Writes the plus and relic package popups of data/templates/GUIPrefabs/Shop/
with the slot, relic and random-item rows their previews make, and lays the
plain one-product popup out round the same preview with its try button.

Run from the repository root: python3 scripts/content/package_preview_screens.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
SHOP = ROOT / "data/templates/GUIPrefabs/Shop"

SLOT = 84
PANEL = "1F2937"
ROW = "374151"


def node(name, components=None, children=None, position=None, active=None, scale=None):
    made = {"name": name, "layer": "UI"}
    if position is not None:
        made["position"] = position
    if scale is not None:
        made["scale"] = scale
    if active is not None:
        made["active"] = active
    if components:
        made["components"] = components
    if children:
        made["children"] = children
    return made


def sprite(width, height, depth, color="FFFFFF", sprite_name="white", atlas="AtlasElement", **more):
    made = {"type": "Sprite", "atlas": atlas, "sprite": sprite_name, "width": width, "height": height,
            "depth": depth, "color": color}
    made.update(more)
    return made


def label(text, width, height, depth, size=20, color="FFFFFF", **more):
    made = {"type": "Label", "text": text, "fontSize": size, "width": width, "height": height, "depth": depth,
            "color": color, "overflow": "ShrinkContent"}
    made.update(more)
    return made


def caption(key, width, height, depth, size=20, color="FFFFFF", **more):
    return [label("", width, height, depth, size, color, **more), {"type": "LocalizedLabel", "key": key}]


def widget(width, height, **more):
    made = {"type": "Widget", "width": width, "height": height}
    made.update(more)
    return made


def button(name, width, height, depth, color, text_label, position):
    return node(name, [sprite(width, height, depth, color, "button_normal"),
                       {"type": "TouchArea", "resizeToWidget": True}, {"type": "Button", "pressedScale": 0.95}],
                [node("Label", text_label)], position)


def mask():
    return node("Mask", [sprite(1280, 720, 0, "000000B0"), {"type": "TouchArea"}])


def product_lines(x, top):
    """The price, the struck base price, the availability and the end date, one under the other."""
    return [
        node("Price", [label("", 260, 36, 12, 28)], position=[x, top, 0]),
        node("PriceBase", [label("", 260, 30, 12, 22, "9CA3AF")], position=[x, top - 30, 0]),
        node("Available", [label("", 300, 30, 12, 20, "D1D5DB")], position=[x, top - 58, 0]),
    ]


def badges(left, top, picture=(0, 150)):
    return [
        node("Sale", [sprite(110, 50, 8, "DC2626")], [node("Label", [label("", 100, 40, 9, 24, bold=True)])],
             position=[left, top, 0]),
        node("DoubleValue", [sprite(110, 50, 8, "7C3AED")],
             [node("Label", [label("x2", 100, 40, 9, 26, bold=True)])], position=[left + 120, top, 0], active=False),
        node("NameAnchor", [widget(10, 10)], [
            node("NamePicture", [sprite(260, 180, 6, sprite_name="icon_bundle_1101", atlas="ShopIcon")],
                 position=[0, 0, 0], active=False)], position=[picture[0], picture[1], 0]),
    ]


def frame_buttons(half_width, top):
    return [
        button("Close", 56, 56, 10, "4B5563", [label("X", 44, 44, 11, 28, bold=True)], [half_width - 30, top, 0]),
        button("Next", 56, 90, 10, ROW, [label(">", 44, 60, 11, 34, bold=True)], [half_width - 34, 0, 0]),
        button("Previous", 56, 90, 10, ROW, [label("<", 44, 60, 11, 34, bold=True)], [-half_width + 34, 0, 0]),
    ]


def purchase(position):
    return button("Purchase", 240, 64, 10, "15803D", [label("", 220, 44, 11, 24, bold=True)], position)


def resource_rows(position, essences):
    """The souls, crystals and essences of the package, one row each."""
    rows = [("Soul", "soul", "A78BFA"), ("Gem", "gem", "38BDF8")]
    if essences:
        rows += [("LegendaryEssence", "legendaryEssence", "F59E0B"), ("UltimateEssence", "ultimateEssence", "F43F5E")]
    view = {"type": "BundlePackageOneProductResourcesContainer"}
    children = []
    for i, (name, field, colour) in enumerate(rows):
        view[field] = name
        children.append(node(name, [sprite(300, 34, 6, ROW), {"type": "OneProductResourcesView",
                                                               "lb_quantity": "Quantity"}], [
            node("Mark", [sprite(24, 24, 7, colour)], position=[-130, 0, 0]),
            node("Quantity", [label("", 250, 30, 8, 20, alignment="Left")], position=[14, 0, 0]),
        ], position=[0, -40 * i, 0]))
    return node("Resources", [widget(300, 40 * len(rows)), view], children, position)


def plus_info(name):
    """A box advertising a random item: its background carries the icon and the text."""
    return node(name, [sprite(400, 90, 6, sprite_name="ultimate_card_bg", atlas="ShopIcon")], [
        node("Icon", [sprite(60, 60, 7, sprite_name="icon_card_ring_ultimate", atlas="ShopIcon")],
             position=[-150, 0, 0]),
        node("Text", [label("", 280, 40, 8, 20, bold=True)], position=[40, 0, 0]),
    ])


def slot_row(name, count, position, active=True, per_row=4):
    """Slot objects in rows of four; the preview makes a slot view in each, in order."""
    rows = (count + per_row - 1) // per_row
    slots = [node(f"Slot{i}", [widget(SLOT, SLOT)],
                  position=[(i % per_row - (per_row - 1) / 2) * (SLOT + 10),
                            ((rows - 1) / 2 - i // per_row) * (SLOT + 10), 0], active=active)
             for i in range(count)]
    return node(name, [widget((SLOT + 10) * per_row, (SLOT + 10) * rows)], slots, position)


def equipment_preview(position):
    view = {"type": "BundlePackageOneProductEquipmentContainer", "equipmentContainer": "Equipment",
            "cosmeticContainer": "Cosmetics", "petsContainer": "Pets", "petContainer": "Pet", "modelRoot": "Model"}
    return node("Preview", [widget(560, 480), view], [
        node("Model", [{"type": "ModelView", "width": 2, "height": 3, "depth": 3}], position=[-200, -150, 0],
             scale=[100, 100, 1]),
        slot_row("Equipment", 8, [80, 120, 0]),
        slot_row("Cosmetics", 4, [80, -20, 0]),
        slot_row("Pets", 4, [80, -20, 0], active=False),
        node("Pet", [widget(SLOT, SLOT)], position=[-200, 190, 0]),
        node("RandomItems", caption("PACKAGE_PREVIEW_RANDOM_ITEMS", 380, 28, 8, 16, "9CA3AF"),
             position=[80, -90, 0]),
    ], position)


def plus_popup():
    popup = {"type": "BundlePackageOneProductPlusPopup", "lb_title": "Panel/Title", "lb_price": "Panel/Price",
             "lb_priceBase": "Panel/PriceBase", "lb_available": "Panel/Available", "lb_sale": "Panel/Sale/Label",
             "lb_time": "Panel/EndTime", "buttonText": "Panel/Purchase/Label",
             "icon_name_text": "Panel/NameAnchor/NamePicture", "wg_sale": "Panel/Sale", "btn_purchase": "Panel/Purchase",
             "btn_close": "Panel/Close", "btn_previous": "Panel/Previous", "btn_next": "Panel/Next",
             "wg_x2": "Panel/DoubleValue", "buttonTest": "Panel/Try", "EquipmentContainer": "Panel/Preview",
             "ResourcesContainer": "Panel/Resources", "info1.sp_bg": "Panel/Highlights/Info1",
             "info1.sp_icon": "Panel/Highlights/Info1/Icon", "info1.lb_text": "Panel/Highlights/Info1/Text",
             "info2.sp_bg": "Panel/Highlights/Info2", "info2.sp_icon": "Panel/Highlights/Info2/Icon",
             "info2.lb_text": "Panel/Highlights/Info2/Text"}
    panel = node("Panel", [sprite(1240, 640, 1, PANEL)], [
        node("Title", [label("", 640, 48, 12, 30, "FDE68A", bold=True)], position=[0, 290, 0]),
        *badges(-490, 285),
        equipment_preview([-250, 0, 0]),
        node("Highlights", [widget(400, 300)], [plus_info("Info1"), plus_info("Info2")], position=[310, -25, 0]),
        resource_rows([310, -10, 0], essences=True),
        *product_lines(230, -160),
        node("EndTime", [label("", 300, 28, 12, 18, "FCA5A5")], position=[230, -244, 0]),
        purchase([380, -288, 0]),
        button("Try", 180, 64, 10, "2563EB", caption("BTN_TRY", 160, 44, 11, 24, bold=True), [150, -288, 0]),
        *frame_buttons(620, 290),
    ])
    return node("BundlePackageOneProductPlusPopup", [popup, widget(1280, 720), {"type": "Panel", "depth": 50}],
                [mask(), panel])


def ancient_popup():
    popup = {"type": "AncientEquipmentPackagePopup", "lb_title": "Panel/Title", "lb_price": "Panel/Price",
             "lb_priceBase": "Panel/PriceBase", "lb_available": "Panel/Available", "lb_sale": "Panel/Sale/Label",
             "buttonText": "Panel/Purchase/Label", "icon_name_text": "Panel/NameAnchor/NamePicture",
             "wg_sale": "Panel/Sale", "btn_purchase": "Panel/Purchase", "btn_close": "Panel/Close",
             "btn_previous": "Panel/Previous", "btn_next": "Panel/Next", "wg_x2": "Panel/DoubleValue",
             "ResourcesContainer": "Panel/Resources", "ancientContainer": "Panel/Relics"}
    relics = node("Relics", [widget(620, 460), {"type": "AncientEquipmentPackageItemContainer", "table": "Previews",
                                                "table_random": "RandomItems"}], [
        node("Previews", [{"type": "Table", "columns": 2, "paddingX": 16, "paddingY": 0, "pivot": "Top"}],
             position=[0, 200, 0]),
        node("RandomCaption", caption("PACKAGE_PREVIEW_RANDOM_ITEMS", 560, 28, 8, 18, "9CA3AF"),
             position=[0, -110, 0]),
        node("RandomItems", [{"type": "Table", "columns": 2, "paddingX": 16, "paddingY": 0, "pivot": "Top"}],
             position=[0, -135, 0]),
    ], position=[-200, 0, 0])
    panel = node("Panel", [sprite(1240, 640, 1, PANEL)], [
        node("Title", [label("", 640, 48, 12, 30, "FDE68A", bold=True)], position=[0, 290, 0]),
        *badges(-490, 285, picture=(320, 150)),
        relics,
        resource_rows([320, 10, 0], essences=False),
        *product_lines(320, -100),
        purchase([320, -270, 0]),
        *frame_buttons(620, 290),
    ])
    return node("AncientEquipmentPackagePopup", [popup, widget(1280, 720), {"type": "Panel", "depth": 50}],
                [mask(), panel])


def slot_view(kind):
    """One preview slot: rarity frame, icon, the random mark, the tier badge and the selection."""
    view = {"type": kind, "sp_quality": "Frame", "sp_icon": "Icon", "wg_select": "Select", "sp_random": "Random",
            "lb_tier": "Tier/Label"}
    return node(kind, [widget(SLOT, SLOT), view], [
        node("Frame", [sprite(SLOT, SLOT, 20, sprite_name="bg_rarity_damaged", atlas="Icons")]),
        node("Icon", [sprite(62, 62, 21, sprite_name="icon_weapon", atlas="Icons")]),
        node("Random", [sprite(26, 26, 23, "F59E0B")], [node("Mark", [label("?", 22, 22, 24, 18, bold=True)])],
             position=[28, 28, 0]),
        node("Tier", [sprite(34, 20, 22, sprite_name="tier_badge", atlas="WinScreens")],
             [node("Label", [label("", 34, 18, 23, 13, bold=True)])], position=[-24, -30, 0]),
        node("Select", [sprite(SLOT, SLOT, 25, "A2CB2760")]),
    ])


def ancient_item_view():
    return node("AncientEquipmentPackageItemView", [
        widget(290, 290), sprite(290, 290, 4, ROW),
        {"type": "AncientEquipmentPackageItemView", "item_container": "Item", "AncientSkillView": "Skill"}], [
        node("Item", [widget(96, 120)], position=[-48, 135, 0]),
        node("Skill", [{"type": "AncientSkillView", "lbName": "Name", "lbDesc": "Desc"}], [
            node("Name", [label("", 270, 26, 6, 18, "F1AD4D", bold=True)], position=[0, 24, 0]),
            node("Desc", [label("", 270, 110, 6, 15, "E3DBB4", maxLines=6)], position=[0, -48, 0]),
        ], position=[0, -40, 0]),
    ])


def ancient_random_item():
    return node("AncientEquipmentPackageRandomItem", [
        widget(290, 84), sprite(290, 84, 4, ROW),
        {"type": "AncientEquipmentPackageRandomItem", "lb_name": "Name", "sp_icon": "Icon"}], [
        node("Icon", [sprite(75, 75, 5, sprite_name="icon_item_RandomEquipment", atlas="WinScreens")],
             position=[-100, 0, 0]),
        node("Name", [label("", 180, 60, 6, 18, alignment="Left")], position=[45, 0, 0]),
    ])


# The plain popup's own parts, placed right of the preview.
PLAIN_PLACES = {"Title": [0, 290], "NameAnchor": [300, 150], "Rewards": [300, 40], "Sale": [470, 250],
                "DoubleValue": [-470, 250], "Price": [150, -165], "PriceBase": [150, -195],
                "Available": [450, -165], "EndTime": [450, -195], "Purchase": [300, -260],
                "Close": [590, 290], "Next": [590, 0], "Previous": [-590, 0]}


def plain_popup():
    """The plain popup as shipped, widened to hold the preview and the try button."""
    popup = json.loads((SHOP / "BundlePackageOneProductPopup.json").read_text())
    popup["components"][0].update({"buttonTest": "Panel/Try", "EquipmentContainer": "Panel/Preview"})
    panel = popup["children"][1]
    panel["components"][0].update({"width": 1240, "height": 640})
    kept = [child for child in panel["children"] if child["name"] not in ("Preview", "Try")]
    for child in kept:
        if child["name"] in PLAIN_PLACES:
            child["position"] = PLAIN_PLACES[child["name"]] + [0]
    panel["children"] = kept + [
        equipment_preview([-330, 0, 0]),
        button("Try", 180, 64, 10, "2563EB", caption("BTN_TRY", 160, 44, 11, 24, bold=True), [-250, -288, 0]),
    ]
    return popup


def write(name, content):
    (SHOP / f"{name}.json").write_text(json.dumps(content, indent=1, ensure_ascii=False) + "\n")


def main():
    write("BundlePackageOneProductPlusPopup", plus_popup())
    write("AncientEquipmentPackagePopup", ancient_popup())
    write("OneProductEquipmentView", slot_view("OneProductEquipmentView"))
    write("OneProductPetView", slot_view("OneProductPetView"))
    write("AncientEquipmentPackageItemView", ancient_item_view())
    write("AncientEquipmentPackageRandomItem", ancient_random_item())
    write("BundlePackageOneProductPopup", plain_popup())


if __name__ == "__main__":
    main()
