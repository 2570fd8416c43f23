/*
 * Shows a skill's charges as a row of pips: InitCharge sets how many are visible, and
 * UpdateCurrentCharge how full each one is.
 */
#include "dungeon/ui/controls/SkillChargeView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

void SkillChargeView::InitCharge(int32_t cooldownCharge) {
    for (std::size_t i = 0; i < charge.size(); ++i) {
        if (platform::engine::SceneObject* pip = charge[i].Get()) pip->SetActive(static_cast<int32_t>(i) < cooldownCharge);
    }
    if (platform::engine::SceneObject* layout = grid.Get()) {
        // The grid is laid out after the pips were switched on or off, so it works from the new
        // set.
        if (auto* placing = layout->GetComponent<platform::ui::Grid>()) placing->Reposition();
    }
    UpdateCurrentCharge(cooldownCharge, 0.0f);
}

void SkillChargeView::UpdateCurrentCharge(int32_t curCharge, float remainingPercent) {
    for (std::size_t i = 0; i < charge.size(); ++i) {
        platform::engine::SceneObject* pip = charge[i].Get();
        auto* sprite = pip != nullptr ? pip->GetComponent<platform::ui::Sprite>() : nullptr;
        if (sprite == nullptr) continue;
        const auto index = static_cast<int32_t>(i);
        // With one charge and 0.25 remaining, three pips fill to 1, 0.75 and 0. InitCharge passes
        // the full count, so the partly filled index is a pip it has just hidden.
        sprite->fillAmount = index < curCharge ? 1.0f : index == curCharge ? 1.0f - remainingPercent : 0.0f;
    }
}

}  // namespace dungeon
