/*
 * Supports the arena skill preset with a guide page, a mask over the locked tab and a badge. The
 * mask and the badge both ask IsArenaUnlocked, so they agree on when the arena is open. The badge
 * then looks at the hero's unspent arena points and at whether the guide was seen.
 */
#include "features/heroroster/skills/ui/PvpSkillPreset.h"

#include "av/localization/LocalizationText.h"
#include "config/heroes/SkillDataUtils.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace features {

namespace parts = platform::ui::parts;

bool IsArenaUnlocked(const platform::inject::InjectionBinder* binder) {
    const auto unlocks = binder ? binder->TryGet<dungeon::FeatureUnlocks>() : nullptr;
    return unlocks && unlocks->IsUnlockFeature(helpers::FeatureName::Arena);
}

void PvpSkillGuidePopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_done, [this] { Hide(); });
}

void PvpSkillPresetTabMask::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(mask, [this] {
        // The signal is looked up at the tap, so waking the mask does not depend on it being
        // bound. Without it the tap does nothing.
        platform::inject::Context* context = RegisteredContext();
        const auto tooltip = context ? context->Injection().TryGet<dungeon::ShowTooltipPopupSignal>() : nullptr;
        if (tooltip)
            tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString("GUIDE_SKILL_PVP_MASK", true)});
    });
}

void PvpSkillPresetTabMask::OnEnable() {
    platform::inject::Context* context = RegisteredContext();
    // The lock is read only at this moment. An arena that opens while the tab is on screen keeps
    // its mask until the next enable.
    parts::SetShown(mask, !IsArenaUnlocked(context ? &context->Injection() : nullptr));
}

bool SkillPresetTabNotify::IsNotify() {
    // Tabs of other presets leave here before any hero data is read.
    if (tabtype != userdata::Preset::PVP || !IsArenaUnlocked(Binder())) return false;
    platform::inject::Context* context = RegisteredContext();
    userdata::MainCharacterData* hero = context ? CurrentHero(context) : nullptr;
    if (hero == nullptr) return false;
    const userdata::CharacterSkillData* skills = hero->GetCharacterSkillData();
    // Either reason is enough: 2 unspent points show the badge even after the guide was seen, and
    // an unseen guide shows it with 0 points. A missing skill record counts as no guide waiting.
    return config::SkillDataUtils::GetSkillPointRemaining(*hero, userdata::Preset::PVP) > 0 ||
           (skills != nullptr && !skills->IsPvpSkillGuideNotified());
}

void RegisterPvpSkillPresetComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("PvpSkillGuidePopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<PvpSkillGuidePopup>();
        dungeon::LinkAll(popup.links, f, {{"btn_done", &popup.btn_done}});
    });
    registry.Register("PvpSkillPresetTabMask", [](SceneObject& o, const ComponentFields& f) {
        auto& mask = o.AddComponent<PvpSkillPresetTabMask>();
        dungeon::LinkAll(mask.links, f, {{"mask", &mask.mask}});
    });
    registry.Register("SkillPresetTabNotify", [](SceneObject& o, const ComponentFields& f) {
        auto& badge = o.AddComponent<SkillPresetTabNotify>();
        // The template stores the preset as a number, cast without a range check, so it must match
        // the enum's values. A template without the field gives 0.
        badge.tabtype = static_cast<userdata::Preset>(f.Int("tabtype", 0));
        ui::LinkBadgeMarks(badge, f);
    });
}

}  // namespace features
