/*
 * Collects resource identifiers as compile-time string views, grouped in structs that serve only
 * as scopes and hold no data per object. A name is read as SceneName::DUNGEON without an instance,
 * and since static constexpr members are implicitly inline, many source files can include them
 * without duplicate definitions. The views point at string literals and so stay valid for the
 * whole run. The compiler can't check a text against the resource it names, so renaming a resource
 * means changing its text here too.
 */
#pragma once

#include <string_view>

// Fixed names of scenes, atlases, sprites, text colours and screen templates.
namespace helpers {

// Constant and text don't follow one pattern: AI_PREPARE_SCENE keeps the word Scene in its text,
// while TEST_LEVEL_DESIGN_SCENE gives "TestLevelDesign". Use the constant rather than deriving the
// text from its name.
struct SceneName {
    static constexpr std::string_view TEST_AI = "TestAI";
    static constexpr std::string_view AI_PREPARE_SCENE = "AIPrepareScene";
    static constexpr std::string_view DEV_SCENE = "DevScene";
    static constexpr std::string_view DUNGEON = "Dungeon";
    static constexpr std::string_view TEST_LEVEL_DESIGN_SCENE = "TestLevelDesign";
};

// Atlas families; the numbered atlases of a family are found by name.
struct AtlasName {
    static constexpr std::string_view ICON_ATLAS = "IconAtlas";
    static constexpr std::string_view SKILL_ICON = "SkillIcon";
    static constexpr std::string_view SHOP_ICON = "ShopIcon";
    static constexpr std::string_view EQUIPMENT_ICON = "EquipmentIcon";
};

struct SpriteName {
    static constexpr std::string_view ICON_RESOURCES_CRYSTAL = "icon_resources_crystal";
    static constexpr std::string_view ICON_RESOURCES_SOUL = "icon_resources_soul";
    // The text lacks the icon_resources_ prefix of the two above and has a capital P, so it can't
    // be composed from a prefix and a resource name.
    static constexpr std::string_view ICON_RESOURCES_VIDEO_POINT = "icon_videoPoint";
    static constexpr std::string_view ICON_RESOURCES_EVENT_COIN = "icon_event_coin";
};

// Text colours as RRGGBBAA, for colour marks in texts.
struct BBcodeColor {
    // Eight hex digits without a leading #: red 63, green 89, blue 3B, then alpha FF, which is
    // fully opaque.
    static constexpr std::string_view STAT_STRONGER = "63893BFF";
    static constexpr std::string_view STAT_WEAKER = "A7000CFF";
    static constexpr std::string_view WHITE = "FFFFFFFF";
};

// Screen templates, as paths inside the screen-template folder.
struct AssetsPath {
    static constexpr std::string_view RUNE_MANAGER_POPUP = "Rune/RuneManagerPopup";
    static constexpr std::string_view RUNE_INVENTORY_ROW_VIEW = "Rune/RuneInventoryRowView";
    // Unlike the row view above, this path has no "View" at its end.
    static constexpr std::string_view RUNE_INFO_VIEW = "Rune/RuneInfo";
    static constexpr std::string_view SELL_RUNE_POPUP = "Rune/SellRunePopup";
    static constexpr std::string_view COMBINE_RUNE_POPUP = "Rune/CombineRunePopup";
    static constexpr std::string_view VIEW_RUNE_INFO_POPUP = "Rune/ViewRuneInfoPopup";
    static constexpr std::string_view DISASSEMBLE_RUNE_POPUP = "Rune/DisassembleRunePopup";
    // The path says EquipmentSelectInfo, although the constant's name has no SELECT.
    static constexpr std::string_view RUNE_MANAGER_POPUP_EQUIPMENT_INFO = "Rune/RuneManagerPopupEquipmentSelectInfo";
    static constexpr std::string_view RUNE_MANAGER_POPUP_EQUIPMENT_FORGE = "Rune/RuneManagerPopupEquipmentForge";

    static constexpr std::string_view MEMORY_SHARD_MIRROR_VIEW = "MemoryShard/MemoryShardMirrorView";
    static constexpr std::string_view MEMORY_SHARD_POPUP = "MemoryShard/MemoryShardPopup";
    static constexpr std::string_view CLIP_STORY_VIEW = "MemoryShard/ClipStoryView";
    static constexpr std::string_view VIEW_MEMORY_SHARD_STORY_POPUP = "MemoryShard/ViewMemoryShardStoryPopup";
    static constexpr std::string_view COLLECT_NEW_SHARD_POPUP = "MemoryShard/CollectNewShardPopup";

    static constexpr std::string_view EVENT_WAR_POPUP = "Event/EventWarPopup";
    static constexpr std::string_view EVENT_WAR_REWARD_VIEW = "Event/EventWarRewardView";
    static constexpr std::string_view DEMON_INVASION_LOGIN_POPUP = "Event/DemonInvasionLoginPopup";
    // The path drops the word Invasion that the neighbouring paths carry.
    static constexpr std::string_view DEMON_INVASION_PASS_POPUP = "Event/DemonPassPopup";
    static constexpr std::string_view DEMON_INVASION_REWARD_POPUP = "Event/DemonInvasionRewardPopup";
    static constexpr std::string_view DEMON_INVASION_MAIN_POPUP = "Event/DemonInvasionMainPopup";

    static constexpr std::string_view PET_SLOT_VIEW = "Pet/PetSlotView";
};

}  // namespace helpers
