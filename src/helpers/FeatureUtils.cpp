/*
 * Answers unlock questions in two steps: a feature's table row and remote text are merged into one
 * Requirement, which is then compared with the account's progress. Nothing is kept between calls
 * except the installed context pointer. The one-argument forms hand that context to the
 * two-argument ones, so SetContext must come before them; IsUnlockedForPlayer alone answers false
 * without one.
 */
#include "helpers/FeatureUtils.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/Errors.h"

namespace helpers {
namespace {

const FeatureUnlockContext* installed = nullptr;

constexpr std::string_view kNoNode = "NULL";

// A feature missing here cannot be overridden remotely, because OverrideOf stops at its empty key.
// The array size is written out, so a new row needs a higher count to compile.
constexpr std::array<std::pair<FeatureName, std::string_view>, 14> kRemoteKeys{{
    {FeatureName::Crafting, "craft_unlock"},
    {FeatureName::CardShop, "card_shop_unlock"},
    {FeatureName::Vendor, "vendor_unlock"},
    {FeatureName::Gallery, "gallery_unlock"},
    {FeatureName::Pet, "pet_unlock"},
    {FeatureName::Rune, "rune_unlock"},
    {FeatureName::Achivement, "achivement_unlock"},
    {FeatureName::Store, "store_unlock"},
    {FeatureName::Tower, "tower_unlock"},
    {FeatureName::Arena, "arena_unlock"},
    {FeatureName::Raid, "raid_unlock"},
    {FeatureName::DailyChallenge, "dc_unlock"},
    {FeatureName::GiftCode, "giftcode_enable"},
    {FeatureName::FlashSaleEvent, "flashsale_unlock"},
}};

// The requirements that apply once the row and the override are combined.
struct Requirement {
    bool enabled = false;
    int level = 0;
    int highestLevel = 0;
    std::string node{kNoNode};
};

std::optional<FeatureUtils::RemoteOverride> OverrideOf(FeatureName feature, const FeatureUnlockContext& context) {
    const std::string_view key = FeatureUtils::RemoteKey(feature);
    // Returns before the context is asked for a text under an empty key.
    if (key.empty()) return std::nullopt;
    return FeatureUtils::ParseOverride(context.RemoteText(key));
}

// None when the feature has neither a row nor an override.
std::optional<Requirement> RequirementOf(FeatureName feature, const FeatureUnlockContext& context) {
    const std::optional<FeatureUnlockRow> row = context.FindRow(feature);
    const auto remote = OverrideOf(feature, context);
    if (!row && !remote) return std::nullopt;
    Requirement requirement;
    if (row) {
        requirement.enabled = row->enable;
        requirement.level = row->levelRequire;
        requirement.highestLevel = row->highestLevelRequire;
        requirement.node = row->dungeonRequire;
    } else {
        // An override alone switches the feature on, and highestLevel stays 0: with no row,
        // "12|NULL" asks for hero level 12 and nothing more. A row that disables the feature stays
        // in force, as an override never changes the flag.
        requirement.enabled = true;
    }
    if (remote) {
        // The two parts apply separately. Over a row with level 10 and node "1_3_NORMAL", "0|NULL"
        // keeps level 10 and drops the node, while "15|" raises the level and keeps the node.
        if (remote->level > 0) requirement.level = remote->level;
        if (!remote->node.empty()) requirement.node = remote->node;
    }
    return requirement;
}

bool NodeRequirementMet(const Requirement& requirement, const FeatureUnlockContext& context) {
    return requirement.node.empty() || requirement.node == kNoNode || context.IsNodeCleared(requirement.node);
}

}  // namespace

void FeatureUtils::SetContext(const FeatureUnlockContext* context) { installed = context; }

void FeatureUtils::ReleaseContext(const FeatureUnlockContext* context) {
    // The comparison lets a new context be installed before the old one is released, without the
    // late release clearing it.
    if (installed == context) installed = nullptr;
}

bool FeatureUtils::HasContext() { return installed != nullptr; }

const FeatureUnlockContext& FeatureUtils::Context() {
    if (installed == nullptr) throw core::InvalidOperationError("FeatureUtils has no unlock context");
    return *installed;
}

std::string_view FeatureUtils::RemoteKey(FeatureName feature) {
    for (const auto& [name, key] : kRemoteKeys) {
        if (name == feature) return key;
    }
    return {};
}

std::optional<FeatureUtils::RemoteOverride> FeatureUtils::ParseOverride(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        // Only the space character is dropped, even between digits, so "1 2|NULL" means level 12;
        // a tab stays and makes the level fail.
        if (c != ' ') compact += c;
    }
    const size_t bar = compact.find('|');
    if (bar == std::string::npos || compact.find('|', bar + 1) != std::string::npos) return std::nullopt;
    // This view points into compact, which must not change until the number is read.
    const std::string_view levelText = std::string_view(compact).substr(0, bar);
    RemoteOverride result;
    const auto [end, error] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), result.level);
    // Refuses "12a|", where parsing stops early, and "|1_3_NORMAL", which has no level; a
    // node-only override is written "0|1_3_NORMAL". A negative level parses, but RequirementOf
    // then ignores it.
    if (levelText.empty() || error != std::errc() || end != levelText.data() + levelText.size()) return std::nullopt;
    result.node = compact.substr(bar + 1);
    return result;
}

bool FeatureUtils::IsUnlockFeature(FeatureName feature) { return IsUnlockFeature(feature, Context()); }

bool FeatureUtils::IsUnlockFeature(FeatureName feature, const FeatureUnlockContext& context) {
    const auto requirement = RequirementOf(feature, context);
    if (!requirement || !requirement->enabled) return false;
    return context.CurrentHeroLevel() >= requirement->level &&
           context.HighestHeroLevel() >= requirement->highestLevel && NodeRequirementMet(*requirement, context);
}

bool FeatureUtils::IsUnlockedForPlayer(FeatureName feature) {
    return installed != nullptr && IsUnlockFeature(feature, *installed);
}

int FeatureUtils::GetLevelUnlock(FeatureName feature) { return GetLevelUnlock(feature, Context()); }

int FeatureUtils::GetLevelUnlock(FeatureName feature, const FeatureUnlockContext& context) {
    const auto requirement = RequirementOf(feature, context);
    if (!requirement || !requirement->enabled) return kLevelWhenLocked;
    return requirement->level;
}

std::string FeatureUtils::GetMapUnlockName(FeatureName feature) { return GetMapUnlockName(feature, Context()); }

std::string FeatureUtils::GetMapUnlockName(FeatureName feature, const FeatureUnlockContext& context) {
    const auto requirement = RequirementOf(feature, context);
    // The enabled flag is not consulted, so a disabled feature with an uncleared node still gives
    // that node's name.
    if (!requirement || NodeRequirementMet(*requirement, context)) return "";
    return context.NodeName(requirement->node);
}

bool FeatureUtils::IsQuestUnlocked() { return IsQuestUnlocked(Context()); }

bool FeatureUtils::IsQuestUnlocked(const FeatureUnlockContext& context) {
    // Of these three only Achivement has a remote key; DailyLogin and Mission depend on their rows
    // alone.
    return IsUnlockFeature(FeatureName::DailyLogin, context) || IsUnlockFeature(FeatureName::Mission, context) ||
           IsUnlockFeature(FeatureName::Achivement, context);
}

}  // namespace helpers
