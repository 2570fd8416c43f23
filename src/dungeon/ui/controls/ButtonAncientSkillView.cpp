/*
 * Adds a count of remaining uses to the skill button and locks the button when none are left. On
 * spawn and on each unlocked frame, UpdateCharge looks up the hero's charge record by the button's
 * skillId and passes it to the count view. The base class runs first in each override, since it
 * sets the hero and the lock state used here.
 */
#include "dungeon/ui/controls/ButtonAncientSkillView.h"

#include <fmt/format.h>

#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/AncientChargeContainer.h"

namespace dungeon {

void AncientSkillChargeView::UpdateData(int32_t usedCharge, int32_t maxCharge) {
    if (platform::engine::SceneObject* shown = container.Get()) shown->SetActive(true);
    platform::engine::SceneObject* labelObject = lbChargeCount.Get();
    if (auto* label = labelObject != nullptr ? labelObject->GetComponent<platform::ui::Label>() : nullptr) {
        // Shows what is left, not what is spent: 1 used of 3 gives "[b]2[-]".
        label->text = fmt::format("[b]{0}[-]", maxCharge - usedCharge);
    }
}

void AncientSkillChargeView::Hide() {
    if (platform::engine::SceneObject* shown = container.Get()) shown->SetActive(false);
}

AncientSkillChargeView* ButtonAncientSkillView::ChargeCountView() const {
    platform::engine::SceneObject* object = ancientCharge.Get();
    return object != nullptr ? object->GetComponent<AncientSkillChargeView>() : nullptr;
}

// The base lock knows only the charge pips, so the count is hidden here. The base overload that
// shows an unlock level calls this one too, as the method is virtual.
void ButtonAncientSkillView::Lock() {
    ButtonSkillView::Lock();
    if (AncientSkillChargeView* count = ChargeCountView()) count->Hide();
}

void ButtonAncientSkillView::OnSpawnCharacter(core::Entity* hero) {
    ButtonSkillView::OnSpawnCharacter(hero);
    UpdateCharge();
}

void ButtonAncientSkillView::Update(float deltaTime) {
    ButtonSkillView::Update(deltaTime);
    // Once locked, the count is no longer refreshed, so it stays hidden until Init clears isLock.
    if (!isLock) UpdateCharge();
}

void ButtonAncientSkillView::UpdateCharge() {
    AncientSkillChargeView* ancientSkillChargeView = ChargeCountView();
    if (main == nullptr || characterActiveSkillStat == nullptr || ancientSkillChargeView == nullptr) return;
    const auto* skills = main->GetComponent<skills::SkillComponent>();
    skills::AncientChargeContainer* charges = skills != nullptr ? skills->GetAncientChargeContainer() : nullptr;
    skills::AncientCharge* charge = nullptr;
    // A skill with no charge record has no limit to show: the count hides and the button stays
    // usable.
    if (charges == nullptr || !charges->TryGetCharge(skillId, charge)) {
        ancientSkillChargeView->Hide();
        return;
    }
    ancientSkillChargeView->UpdateData(charge->usedCharge, charge->maxCharge);
    // This comes after UpdateData because Lock hides the count again: at 3 used of 3 the text
    // becomes "0" but is not left showing.
    if (charge->usedCharge >= charge->maxCharge) Lock();
}

}  // namespace dungeon
