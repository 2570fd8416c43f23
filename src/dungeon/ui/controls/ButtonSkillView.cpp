/*
 * Drives a skill button from the hero's cooldown records. Init or Lock sets what the button stands
 * for, OnSpawnCharacter gives it the hero, and Update then reads the cooldown each frame and shows
 * it. GetCooldown also refreshes the shared record in _cooldown, which the charge code reads right
 * after, so it has to run first. The cooldown field holds the last value seen; ShowCooldown
 * compares against it to notice the end of a cooldown, and plain clicks are judged by it.
 */
#include "dungeon/ui/controls/ButtonSkillView.h"

#include <fmt/format.h>

#include <cmath>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "config/heroes/ISkillStat.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/controls/SkillChargeView.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/SkillCastingRequirement.h"

namespace dungeon {

using platform::engine::SceneObject;

namespace {

// Float seconds such as 0.7 are stored a hair below their value; the cut
// must not turn them into 0.6.
constexpr float kCountdownCutTolerance = 1e-4f;

// The value the countdown shows for a remaining cooldown.
float SkillCountdownShownValue(float seconds) {
    // 3.7 gives 3, while 2.99995 gives 3 rather than 2 thanks to the tolerance.
    if (seconds >= 1.0f) return std::floor(seconds + kCountdownCutTolerance);
    // Scaling by ten keeps one decimal: 0.47 becomes 4.7, is cut to 4 and gives 0.4.
    return std::floor(seconds * 10.0f + kCountdownCutTolerance) / 10.0f;
}

platform::ui::Label* SkillButtonLabel(const platform::engine::ObjectHandle& handle) {
    SceneObject* object = handle.Get();
    return object != nullptr ? object->GetComponent<platform::ui::Label>() : nullptr;
}

}  // namespace

void GetActiveSkillIcon(const config::ISkillStat& skillStat, platform::ui::Sprite& sprite,
                        const platform::ui::AtlasLibrary* atlases) {
    sprite.spriteName = skillStat.icon;
    if (atlases == nullptr) return;
    if (auto holder = atlases->FindHolding(skillStat.icon)) sprite.atlas = std::move(holder);
}

std::string FormatSkillCountdown(float seconds) {
    const float shown = SkillCountdownShownValue(seconds);
    // The test is on the same bound of 1 second as the cut above, so whole values print without a
    // decimal and the rest with one.
    return seconds >= 1.0f ? fmt::format("{:.0f}", shown) : fmt::format("{:.1f}", shown);
}

ButtonSkillView* ButtonSkillView::In(SceneObject* container) {
    if (container == nullptr) return nullptr;
    if (auto* own = container->GetComponent<ButtonSkillView>()) return own;
    // Only direct children are searched, in order; deeper buttons are not found.
    for (int i = 0; i < container->ChildCount(); ++i) {
        if (auto* button = container->GetChild(i)->GetComponent<ButtonSkillView>()) return button;
    }
    return nullptr;
}

void ButtonSkillView::OnViewAwake() {
    // The handles are empty until the links are resolved, so hiding parts has to come after.
    links.Resolve(Owner());
    platform::ui::parts::SetShown(fx, false);
    platform::ui::parts::SetShown(lb_level, false);
}

SkillChargeView* ButtonSkillView::ChargeView() const {
    SceneObject* object = skillCharge.Get();
    return object != nullptr ? object->GetComponent<SkillChargeView>() : nullptr;
}

platform::ui::Sprite* ButtonSkillView::Icon() const {
    SceneObject* object = sp_bg.Get();
    return object != nullptr ? object->GetComponent<platform::ui::Sprite>() : nullptr;
}

void ButtonSkillView::Init(const config::ISkillStat& stat, std::string id) {
    isLock = false;
    platform::ui::parts::SetShown(wg_lock, false);
    // Only the address is kept, so the stat must live as long as the button uses it.
    characterActiveSkillStat = &stat;
    skillId = std::move(id);
    if (platform::ui::Sprite* icon = Icon(); icon != nullptr && !stat.icon.empty()) GetActiveSkillIcon(stat, *icon, atlases);
}

void ButtonSkillView::Lock() {
    // This flag stops both the per-frame display and the presses; Init clears it.
    isLock = true;
    platform::ui::parts::SetShown(wg_lock, true);
    if (platform::ui::Sprite* icon = Icon()) {
        icon->spriteName = kNoSkillSprite;
        if (atlases != nullptr) {
            if (auto element = atlases->Find(kElementAtlasName)) icon->atlas = std::move(element);
        }
    }
    if (SkillChargeView* pips = ChargeView()) pips->InitCharge(0);
    platform::ui::parts::SetShown(lb_level, false);
}

void ButtonSkillView::Lock(const config::ISkillStat& stat) {
    // Goes first because it hides the level label that is shown again below. Being virtual, it
    // also runs a derived button's own lock.
    Lock();
    platform::ui::Label* level = SkillButtonLabel(lb_level);
    if (level == nullptr) return;
    lb_level.Get()->SetActive(true);
    level->text = av::LocalizationText::LV() + "." + std::to_string(stat.unlockLevel);
}

void ButtonSkillView::OnSpawnCharacter(core::Entity* hero) {
    // Set before GetCharge, which finds the cooldown record through the hero.
    main = hero;
    if (SkillChargeView* pips = ChargeView()) pips->InitCharge(GetCharge());
}

void ButtonSkillView::UseStat(const config::ISkillStat& stat) {
    characterActiveSkillStat = &stat;
    skillId = helpers::Utils::GetGroupSubSkillId(stat.groupId, stat.subId, stat.skillId);
    // Taking the new skill's cooldown at once keeps a swap from looking like a cooldown that
    // ended: going from a skill with 5 seconds left to a ready one would otherwise play the effect
    // on the next frame. The id must be set before this, as the lookup uses it.
    cooldown = GetCooldown();
}

void ButtonSkillView::ModifyCharacterActiveSkillStat(const config::ISkillStat& stat) {
    // Remembers one stat, the one in use just before this call, for the revert.
    cached = characterActiveSkillStat;
    UseStat(stat);
}

void ButtonSkillView::RevertCharacterActiveSkillStat() {
    // With nothing remembered, the revert does nothing.
    if (cached != nullptr) UseStat(*cached);
}

void ButtonSkillView::PlayFx() {
    fxShowing_.Play(fx);
    // Counts each request, even when the effect object is missing.
    ++fxPlayCount_;
}

float ButtonSkillView::GetCooldown() {
    if (main == nullptr || characterActiveSkillStat == nullptr) return 0.0f;
    if (const auto* skills = main->GetComponent<skills::SkillComponent>()) {
        std::shared_ptr<skills::Cooldown> found;
        if (skills->GetCooldownsCollection().TryGetCooldown(skillId, found)) _cooldown = std::move(found);
    }
    if (!_cooldown) return 0.0f;
    // A skill with charges is ready while it holds one, even though the next is still recharging:
    // 2 charges with 4 seconds left gives 0, no charges gives 4.
    if (const auto* charge = dynamic_cast<const skills::ChargeCooldown*>(_cooldown.get());
        charge != nullptr && charge->CurrentCharge() > 0) {
        return 0.0f;
    }
    return _cooldown->Remaining();
}

int32_t ButtonSkillView::GetCharge() {
    // Called for its side effect of refreshing _cooldown; the returned seconds are not needed.
    GetCooldown();
    const auto* charge = dynamic_cast<const skills::ChargeCooldown*>(_cooldown.get());
    return charge != nullptr ? charge->CurrentCharge() : 0;
}

bool ButtonSkillView::IsSkillEnabled() const {
    if (main == nullptr || characterActiveSkillStat == nullptr) return false;
    const auto* skills = main->GetComponent<skills::SkillComponent>();
    if (skills == nullptr) return true;
    for (const auto& entry : skills->Character().GetSkillCastingRequirements()) {
        // The first requirement with this skill's id decides; later ones are not looked at.
        if (entry.skillId == skillId) return entry.requirement->IsEnabled();
    }
    return true;
}

void ButtonSkillView::Update(float deltaTime) {
    // Runs before the lock check so that an effect already playing still gets hidden on a button
    // that has since been locked.
    fxShowing_.Update(fx, deltaTime);
    if (isLock) return;
    platform::ui::parts::SetShown(widgetSilent, !IsSkillEnabled());
    ShowCooldown(GetCooldown());
    SkillChargeView* pips = ChargeView();
    const auto* charge = dynamic_cast<const skills::ChargeCooldown*>(_cooldown.get());
    if (pips == nullptr || main == nullptr || charge == nullptr) return;
    // The share of the recharge still to go: 4 seconds left of 10 gives 0.4. A zero duration gives
    // 0 instead of a division by zero.
    const float recharge = charge->Duration() > 0.0f ? charge->Remaining() / charge->Duration() : 0.0f;
    pips->UpdateCurrentCharge(charge->CurrentCharge(), recharge);
}

void ButtonSkillView::ShowCooldown(float cd) {
    // Plays only on the step from running to ended, such as 0.02 to 0, and not on later frames at
    // 0.
    if (cd <= 0.0f && cooldown > 0.0f) PlayFx();
    const float shown = cd > 0.0f ? SkillCountdownShownValue(cd) : 0.0f;
    // The text is rebuilt only when the shown value changes: 2.9 and 2.1 both show 2. The starting
    // value of -1 makes the first call write the label even at 0.
    if (shown != cooldownForTextDisplay) {
        cooldownForTextDisplay = shown;
        shownCountdown_ = cd > 0.0f ? FormatSkillCountdown(cd) : std::string();
        if (platform::ui::Label* label = SkillButtonLabel(lb_cooldown)) label->text = shownCountdown_;
    }
    platform::ui::parts::SetShown(wg_cooldown, cd > 0.0f);
    platform::ui::parts::SetShown(lb_cooldown, cd > 0.0f);
    // Stored last, because the check at the top needs the previous frame's value.
    cooldown = cd;
}

void ButtonSkillView::Reject() {
    if (sounds != nullptr) sounds->PlaySfx(av::UISfx::SKILL_REJECT);
}

void ButtonSkillView::OnUiPress(bool pressed) {
    // A locked button ignores touches silently, without the reject sound.
    if (isLock) return;
    if (reportsPressAndRelease) {
        // Asks for the cooldown afresh on both press and release, while the click path below uses
        // the value from the last frame.
        if (GetCooldown() <= 0.0f) {
            OnPress.Raise(pressed);
        } else {
            Reject();
        }
        return;
    }
    if (!pressed) return;
    if (cooldown <= 0.0f) {
        OnClick.Raise();
    } else {
        Reject();
    }
}

}  // namespace dungeon
