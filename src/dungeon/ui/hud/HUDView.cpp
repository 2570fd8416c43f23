#include "dungeon/ui/hud/HUDView.h"

#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDTextFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ProgressBar.h"

namespace dungeon {

platform::engine::SceneObject* HUDView::Bar() const {
    return hpBarType == battle::HpBarType::NONE ? nullptr : healthBar.Get();
}

void HUDView::Initialization(float maxHealth, float curHealth, battle::HpBarType barType, bool ally,
                             bool updateVisible) {
    hpBarType = barType;
    isAlly = ally;
    isUpdateVisible = updateVisible;
    UpdateHpBar(curHealth, maxHealth);
    SetVisible(false);
}

void HUDView::SetVisible(bool value) {
    isVisible = value;
    if (damageText != nullptr) damageText->Owner().SetActive(value);
    if (effectText != nullptr) effectText->Owner().SetActive(value);
    if (platform::engine::SceneObject* bar = Bar()) bar->SetActive(value && displayHpBar);
}

void HUDView::ShowForAWhile() {
    if (isVisible) return;
    SetVisible(true);
    visibleTime = VISIBLE_TIME;
}

void HUDView::ChangeHp(const battle::ChangeHpParameter& param) {
    ShowForAWhile();
    // The battle leaves the text empty while the player hides damage numbers.
    if (!param.displayText.empty()) NotifyDamage(param);
    UpdateHpBar(param.curHP, param.maxHP);
}

void HUDView::NotifyDamage(const battle::ChangeHpParameter& param) {
    if (damageText == nullptr || styles == nullptr) return;
    DamageNumber number = ComposeDamageNumber(param, isAlly, blockWord);
    damageText->Add(std::move(number.text), styles->GetHUDTextInfo(number.style));
}

void HUDView::NotifyEffect(const std::string& text, const battle::HUDTextInfo& style) {
    ShowForAWhile();
    if (effectText != nullptr) effectText->Add(text, style);
}

void HUDView::UpdateHpBar(float cur, float max) { ForceUpdateHpBar(max > 0.0f ? cur / max : 0.0f); }

void HUDView::ForceUpdateHpBar(float fraction) {
    platform::engine::SceneObject* bar = Bar();
    if (bar == nullptr) return;
    if (auto* slider = bar->GetComponent<platform::ui::ProgressBar>()) slider->SetValue(fraction);
}

void HUDView::SetDisplayHpBar(bool value) {
    displayHpBar = value;
    if (platform::engine::SceneObject* bar = Bar()) bar->SetActive(value && isVisible);
}

void HUDView::Update(float deltaTime) {
    if (!isUpdateVisible || !isVisible) return;
    visibleTime -= deltaTime;
    if (visibleTime <= 0.0f) SetVisible(false);
}

}  // namespace dungeon
