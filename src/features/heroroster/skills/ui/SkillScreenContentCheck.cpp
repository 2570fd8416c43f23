/*
 * Adds one check for the skill screen to the content checks. The check is given the templates with
 * their root components, the text keys, and CheckRunesAndPresets for what those two lists can't
 * express. That function loads the manager popup's template, walks its node tree with
 * EachComponent and reports each mismatch as a message through `add`.
 */
#include "features/heroroster/skills/ui/SkillScreenContentCheck.h"

#include <array>
#include <set>
#include <string>

#include <fmt/format.h>

#include "config/check/ScreenTemplateCheck.h"
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"
#include "features/heroroster/skills/ui/SkillLevelPanels.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace features {

namespace {

constexpr std::array<config::ScreenTemplate, 4> kSkillTemplates{{
    {PurchaseSkillPointPopup::kTemplatePath, "PurchaseSkillPointPopup"},
    {AbsSkillRowView::kCellTemplatePath, "SkillCacheObj"},
    {SkillManagerPopup::kTemplatePath, "SkillManagerPopup"},
    {ActiveSkillItemView::kTemplatePath, "ActiveSkillItemView"},
}};
// The count is part of the type: a key added without raising it doesn't compile, and a count
// raised without a key leaves a null pointer at the end.
constexpr std::array<const char*, 29> kSkillTexts{
    "SKILL_POINT_PURCHASE_CAP",
    "SKIL_MANAGER_TITLE", "SKILL_POINT_NORMAL", "SKILL_POINT_PURCHASE", "SKILL_POINT", "ENHANCED",
    "UNINVESTED_SKILL", "RUNE_MAX_LEVEL", "NOT_ENOUGH_SKILL_POINT", "POWER_RUNE", "ARCANE_RUNE", "TACTIC_RUNE",
    "SKILL_POWER", "SKILL_COOLDOWN", "SECOND_SHORT", "ACTIVE_SKILL_DESC_DAMAGE_PHYSICAL",
    "ACTIVE_SKILL_DESC_DAMAGE_MAGICAL", "ACTIVE_SKILL_DESC_DAMAGE_PURE", "RESETALL_SKILL_POPUP_TITLE",
    "RESETALL_SKILL_POPUP_CONTENT", "RESETALL_SKILL_POPUP_CONTENT_PVP", "SKILL_SETTING_FOR_PVP",
    "SKILL_SETTING_FOR_PVE", "CANT_PURCHASE_MORE_SKILL_POINT", "WEAPON_SKILL_DESC_IN_SKILL_MANAGER_1_COOLDOWN",
    "WEAPON_SKILL_DESC_IN_SKILL_MANAGER_1_POWER", "WEAPON_SKILL_DESC_IN_SKILL_MANAGER_2", "RUNE_CURRENT_LEVEL",
    "RUNE_NEXT_LEVEL"};

// Calls `found` with every component of that type under the node.
template <class F>
void EachComponent(const platform::engine::TemplateNode& node, const std::string& type, F&& found) {
    for (const platform::engine::TemplateComponent& component : node.components)
        if (component.type == type) found(component);
    // Passed on as an lvalue, not forwarded, so one callable sees the whole tree and can keep a
    // running count.
    for (const platform::engine::TemplateNode& child : node.children) EachComponent(child, type, found);
}

void CheckRunesAndPresets(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    const auto made = assets.Load<platform::engine::SceneTemplate>(SkillManagerPopup::kTemplatePath);
    if (!made) return;
    std::multiset<int> runeTypes;
    EachComponent(made->Root(), "ActiveSkillRuneView", [&](const platform::engine::TemplateComponent& rune) {
        const auto type = rune.Fields().find("runeType");
        // A missing or non-integer runeType counts as 0, so views with no field, 1 and 2 still
        // make the full set.
        runeTypes.insert(type != rune.Fields().end() && type->is_number_integer() ? type->get<int>() : 0);
    });
    // A multiset keeps duplicates: 0, 1, 1, 2 fails here, where a plain set would let it pass.
    if (runeTypes != std::multiset<int>{0, 1, 2})
        add(fmt::format("'{0}' needs one rune view of each kind (0, 1, 2), not {1}", SkillManagerPopup::kTemplatePath,
                        runeTypes.size()));
    int presetTabs = 0;
    EachComponent(made->Root(), "SkillManagerPresetTabView", [&](const auto&) { ++presetTabs; });
    if (presetTabs != 2)
        add(fmt::format("'{0}' needs its two preset tabs, not {1}", SkillManagerPopup::kTemplatePath, presetTabs));
}

}  // namespace

void AddSkillScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(
        config::ScreenGroupCheck("skill screen", dataFolder, kSkillTemplates, kSkillTexts, CheckRunesAndPresets));
}

}  // namespace features
