/*
 * Turns two fractions into the fill amounts of two sprites. The updates are independent: neither
 * redraws the other's sprite, so a change of the base value needs both calls.
 */
#include "dungeon/ui/win/ProgressBarTwoColor.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

namespace {

void Fill(const platform::engine::ObjectHandle& part, float amount, bool drawn) {
    platform::engine::SceneObject* object = part.Get();
    auto* sprite = object ? object->GetComponent<platform::ui::Sprite>() : nullptr;
    if (sprite == nullptr) return;
    sprite->type = platform::ui::Sprite::Type::Filled;
    sprite->fillAmount = amount;
    sprite->SetEnabled(drawn);
}

}  // namespace

void ProgressBarTwoColor::UpdateBaseBar(float value) {
    baseValue_ = std::clamp(value, 0.0f, 1.0f);
    Fill(firstMg, baseValue_, baseValue_ > 0.0f);
}

void ProgressBarTwoColor::UpdateBonusBar(float baseValue, float total) {
    totalValue_ = std::clamp(total, 0.0f, 1.0f);
    // With base 0.4 and total 0.7 the second sprite fills to 0.7; with base 1.2 and total 1.5 both
    // clamp to 1, so it is switched off.
    Fill(secondMg, totalValue_, totalValue_ != std::clamp(baseValue, 0.0f, 1.0f));
}

}  // namespace dungeon
