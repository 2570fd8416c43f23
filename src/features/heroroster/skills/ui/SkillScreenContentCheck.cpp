#include "features/heroroster/skills/ui/SkillScreenContentCheck.h"

#include <array>
#include <set>
#include <string>

#include <fmt/format.h>

#include "config/check/ScreenTemplateCheck.h"
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"
#include "features/heroroster/skills/ui/ControlLayoutPopup.h"
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"
#include "features/heroroster/skills/ui/PvpSkillPreset.h"
#include "features/heroroster/skills/ui/SkillLevelPanels.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/heroroster/skills/ui/SwapSkillPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace features {

namespace {

constexpr std::array<config::ScreenTemplate, 8> kSkillTemplates{{
    {PurchaseSkillPointPopup::kTemplatePath, "PurchaseSkillPointPopup"},
    {SwapSkillPopup::kTemplatePath, "SwapSkillPopup"},
    {SwapSkillPopup::kCellTemplatePath, "SkillItemView"},
    {PvpSkillGuidePopup::kTemplatePath, "PvpSkillGuidePopup"},
    {ControlLayoutPopup::kTemplatePath, "ControlLayoutPopup"},
    {AbsSkillRowView::kCellTemplatePath, "SkillCacheObj"},
    {SkillManagerPopup::kTemplatePath, "SkillManagerPopup"},
    {ActiveSkillItemView::kTemplatePath, "ActiveSkillItemView"},
}};
constexpr std::array<const char*, 42> kSkillTexts{
    "SKILL_POINT_PURCHASE_CAP",
    "SKIL_MANAGER_TITLE", "SKILL_POINT_NORMAL", "SKILL_POINT_PURCHASE", "SKILL_POINT", "ENHANCED",
    "UNINVESTED_SKILL", "RUNE_MAX_LEVEL", "NOT_ENOUGH_SKILL_POINT", "POWER_RUNE", "ARCANE_RUNE", "TACTIC_RUNE",
    "SKILL_POWER", "SKILL_COOLDOWN", "SECOND_SHORT", "ACTIVE_SKILL_DESC_DAMAGE_PHYSICAL",
    "ACTIVE_SKILL_DESC_DAMAGE_MAGICAL", "ACTIVE_SKILL_DESC_DAMAGE_PURE", "RESETALL_SKILL_POPUP_TITLE",
    "RESETALL_SKILL_POPUP_CONTENT", "RESETALL_SKILL_POPUP_CONTENT_PVP", "SKILL_SETTING_FOR_PVP",
    "SKILL_SETTING_FOR_PVE", "CANT_PURCHASE_MORE_SKILL_POINT", "WEAPON_SKILL_DESC_IN_SKILL_MANAGER_1_COOLDOWN",
    "WEAPON_SKILL_DESC_IN_SKILL_MANAGER_1_POWER", "WEAPON_SKILL_DESC_IN_SKILL_MANAGER_2", "RUNE_CURRENT_LEVEL",
    "RUNE_NEXT_LEVEL", "GUIDE_SKILL_PVP_MASK", "SWAP_SKILL_SUCCESSFULLY", "CANT_EQUIP_SKILL_TO_THIS_SLOT",
    "SWAP_SKILL_TITLE", "SWAP_SKILL_HINT", "BTN_CONFIRM_SWAP", "BTN_TEST_SKILL", "PVP_SKILL_GUIDE_TITLE",
    "PVP_SKILL_GUIDE_CONTENT", "CONTROL_LAYOUT", "CONTROL_LAYOUT_FORM", "CONTROL_LAYOUT_STYLE", "BTN_DONE"};

// Calls `found` with every component of that type under the node.
template <class F>
void EachComponent(const platform::engine::TemplateNode& node, const std::string& type, F&& found) {
    for (const platform::engine::TemplateComponent& component : node.components)
        if (component.type == type) found(component);
    for (const platform::engine::TemplateNode& child : node.children) EachComponent(child, type, found);
}

// The number of components of that type in the template; -1 without it.
int CountIn(platform::engine::AssetStore& assets, const char* path, const std::string& type) {
    const auto made = assets.Load<platform::engine::SceneTemplate>(path);
    if (!made) return -1;
    int count = 0;
    EachComponent(made->Root(), type, [&](const auto&) { ++count; });
    return count;
}

// The fields of the template's root component of that type; empty without it.
platform::json::Json RootFields(platform::engine::AssetStore& assets, const char* path, const std::string& type) {
    const auto made = assets.Load<platform::engine::SceneTemplate>(path);
    if (made)
        for (const platform::engine::TemplateComponent& component : made->Root().components)
            if (component.type == type) return component.Fields();
    return {};
}

// The swap popup's four slot holders, and one form mark per form on the
// controls page.
void CheckSwapAndControls(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    const platform::json::Json swap = RootFields(assets, SwapSkillPopup::kTemplatePath, "SwapSkillPopup");
    for (const char* slot : {"slot1", "slot2", "slot3", "slot4", "table_skill"})
        if (!swap.contains(slot)) add(fmt::format("'{0}' names no {1}", SwapSkillPopup::kTemplatePath, slot));
    const auto made = assets.Load<platform::engine::SceneTemplate>(ControlLayoutPopup::kTemplatePath);
    std::size_t marks = 0;
    if (made)
        EachComponent(made->Root(), "ControllerLayoutView", [&](const platform::engine::TemplateComponent& view) {
            const auto current = view.Fields().find("objCurrent");
            if (current != view.Fields().end() && current->is_array()) marks = current->size();
        });
    if (marks != 2)
        add(fmt::format("'{0}' needs a form mark for each of the two forms, not {1}", ControlLayoutPopup::kTemplatePath,
                        marks));
}

void CheckScreenParts(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    CheckSwapAndControls(assets, add);
    for (const char* part : {"PvpSkillPresetTabMask", "SkillPresetTabNotify"})
        if (CountIn(assets, SkillManagerPopup::kTemplatePath, part) != 1)
            add(fmt::format("'{0}' needs one {1} on the arena preset tab", SkillManagerPopup::kTemplatePath, part));
    const auto made = assets.Load<platform::engine::SceneTemplate>(SkillManagerPopup::kTemplatePath);
    if (!made) return;
    std::multiset<int> runeTypes;
    EachComponent(made->Root(), "ActiveSkillRuneView", [&](const platform::engine::TemplateComponent& rune) {
        const auto type = rune.Fields().find("runeType");
        runeTypes.insert(type != rune.Fields().end() && type->is_number_integer() ? type->get<int>() : 0);
    });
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
        config::ScreenGroupCheck("skill screen", dataFolder, kSkillTemplates, kSkillTexts, CheckScreenParts));
}

}  // namespace features
