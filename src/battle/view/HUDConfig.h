#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/engine/scene/Color.h"
#include "platform/json/FieldTable.h"
#include "platform/tween/KeyframeCurve.h"

namespace battle {

// The kinds of floating or styled text of the battle HUD, one style row each.
enum class HUDTextType : int32_t {
    DMG = 0,
    CRIT_DMG = 1,
    DMG_ON_CHARACTER = 2,
    EQUIPMENT_NAME_DAMAGED = 3,
    EQUIPMENT_NAME_COMMON = 4,
    EQUIPMENT_NAME_MAGIC = 5,
    EQUIPMENT_NAME_RARE = 6,
    EQUIPMENT_NAME_LEGENDARY = 7,
    IMMUNE = 8,
    HEAL = 9,
    NOTIFY_OBTAIN_EQUIPMENT = 10,
    DMG_MAGICAL = 11,
    DMG_PURE = 12,
    IGNORE_DEF = 13,
    IGNORE_DEF_CRIT = 14,
    DODGE = 15,
    BLOCK_ON_CHARACTER = 16,
    BLOCK_ON_MOB = 17,
    MISS = 18,
    CORPSE_NAME = 19,
    ARENA_TIER_BRONZE = 20,
    ARENA_TIER_SILVER = 21,
    ARENA_TIER_GOLD = 22,
    ARENA_TIER_PLATINUM = 23,
    ARENA_TIER_DIAMOND = 24,
    ARENA_TIER_CHAMPION = 25,
    ARCANE_FORM_DURATION_DEDUCT = 26,
    EQUIPMENT_NAME_ULTIMATE = 27,
};
inline constexpr int32_t kHUDTextTypeCount = 28;

// How the style editor groups the rows.
enum class HUDTextGroupType : int32_t { NONE = 0, HP = 1, BUFF = 2, DEBUFF = 3, EQUIPMENT = 4, ARENA = 5 };

// Which hit flash a fighter plays.
enum class FlashType : int32_t { Damage_Physical = 0, Damage_Magical = 1, Damage_Pure = 2, Spawn = 3, Immune = 4 };
inline constexpr int32_t kFlashTypeCount = 5;

// The item-name style of a rarity: 0 to 4 the five named rarities, 5 the
// ultimate one, anything else the damaged style.
HUDTextType EquipmentNameStyle(int32_t rarity);

inline constexpr platform::engine::Color kHudWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::engine::Color kHudBlack{0.0f, 0.0f, 0.0f, 1.0f};

// How a floating text looks. text and scale serve the battle's status words.
struct HUDTextInfo {
    HUDTextInfo() = default;
    // A row of the type with the default look.
    explicit HUDTextInfo(HUDTextType type) : type(type) {}
    HUDTextInfo(HUDTextType type, std::string text, platform::engine::Color color, float scale)
        : type(type), text(std::move(text)), color(color), scale(scale) {}

    HUDTextType type = HUDTextType::DMG;
    std::string text;
    platform::engine::Color color = kHudWhite;
    float scale = 1.0f;
    HUDTextGroupType groupType = HUDTextGroupType::NONE;
    platform::engine::Color outlineColor = kHudBlack;
    platform::engine::Color gradientTop = kHudWhite;
    platform::engine::Color gradientBot = kHudBlack;
    int32_t size = 14;
    // The label's outline offset is (outlineSize, outlineSize).
    int32_t outlineSize = 1;

    static const platform::json::FieldTable<HUDTextInfo>& JsonFields();
};

// One hit-flash setting: the strength over normalised time, how long it
// lasts, its colour and the material properties that receive them.
struct FlashInfo {
    FlashType type = FlashType::Damage_Physical;
    platform::tween::KeyframeCurve curve;
    float duration = 0.2f;
    platform::engine::Color color = kHudWhite;
    std::string colorKey;
    std::string powerKey;

    static const platform::json::FieldTable<FlashInfo>& JsonFields();
};

// The HUD style asset: at most one text style per text type and one flash
// row per flash type. Read-only in a battle; the editor operations add rows.
class HUDConfig {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/HUDConfig";

    HUDConfig() = default;
    explicit HUDConfig(std::vector<HUDTextInfo> sets, std::vector<FlashInfo> setFlash = {})
        : sets(std::move(sets)), setFlash(std::move(setFlash)) {}

    // Reads the asset's text; the error names the source and the field.
    static platform::engine::Result<HUDConfig> Read(std::string_view text);

    // The first row of that type, or null.
    const HUDTextInfo* FindHUDTextInfo(HUDTextType type) const;
    // The style configured for the type; a default style of that type when
    // none is, so every request has a look.
    HUDTextInfo GetHUDTextInfo(HUDTextType type) const;
    bool HasType(HUDTextType type) const { return FindHUDTextInfo(type) != nullptr; }
    // Appends a default row of the type in the group unless one exists.
    void AddNewHUDTextInfo(HUDTextType type, HUDTextGroupType group);

    // The first flash row of that type, or null.
    const FlashInfo* GetFlashInfoByType(FlashType type) const;
    // Appends a default flash row of the type unless one exists.
    void AddNewFlashInfo(FlashType type);

    const std::vector<HUDTextInfo>& Sets() const { return sets; }
    const std::vector<FlashInfo>& SetFlash() const { return setFlash; }

    static const platform::json::FieldTable<HUDConfig>& JsonFields();

private:
    std::vector<HUDTextInfo> sets;
    std::vector<FlashInfo> setFlash;
};

}  // namespace battle
