#include "dungeon/ui/hud/HUDView.h"

#include <fmt/format.h>

#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDTextFormat.h"
#include "dungeon/ui/hud/HUDUtils.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

namespace {

HUDText& EmitterOf(platform::engine::SceneObject& object) {
    auto* emitter = object.GetComponent<HUDText>();
    if (emitter == nullptr) throw platform::Error(fmt::format("'{0}' has no HUDText", object.Name()));
    return *emitter;
}

}  // namespace

platform::engine::SceneObject* HUDView::Bar() const {
    return hpBarType == battle::HpBarType::NONE ? nullptr : healthBar.Get();
}

void HUDView::SpawnParts() {
    if (utils == nullptr || templates == nullptr) return;
    platform::engine::SceneObject& self = Owner();
    if (damageText == nullptr) damageText = &EmitterOf(utils->Spawn(*templates->damageText, self));
    if (effectText == nullptr) effectText = &EmitterOf(utils->Spawn(*templates->effectText, self));
    if (head.Get() == nullptr) head = self.OwnerScene().CreateObject(kHeadName, &self).Handle();
    if (hpBarType == battle::HpBarType::NONE || healthBar.Get() != nullptr) return;
    const auto& barTemplate = hpBarType == battle::HpBarType::MEDIUM ? templates->midHpBar : templates->smallHpBar;
    healthBar = utils->Spawn(*barTemplate, self).Handle();
}

void HUDView::Initialization(float maxHealth, float curHealth, battle::HpBarType barType, bool ally,
                             bool updateVisible) {
    hpBarType = barType;
    isUpdateVisible = updateVisible;
    SpawnParts();
    UpdateHpBar(curHealth, maxHealth);
    SetIsAlly(ally);
    SetVisible(false);
}

void HUDView::SetVisible(bool value) {
    isVisible = value;
    if (damageText != nullptr) damageText->Owner().SetActive(value);
    if (effectText != nullptr) effectText->Owner().SetActive(value);
    if (platform::engine::SceneObject* bar = Bar()) bar->SetActive(value && displayHpBar);
}

void HUDView::SetIsAlly(bool value) {
    isAlly = value;
    SetHpColor();
}

void HUDView::SetHpColor() {
    platform::engine::SceneObject* bar = Bar();
    auto* slider = bar ? bar->GetComponent<platform::ui::ProgressBar>() : nullptr;
    platform::engine::SceneObject* foreground = slider ? slider->foreground.Get() : nullptr;
    auto* sprite = foreground ? foreground->GetComponent<platform::ui::Sprite>() : nullptr;
    if (sprite != nullptr && sprite->spriteName != kHpBarForeground) sprite->spriteName = kHpBarForeground;
}

void HUDView::ShowForAWhile() {
    if (isVisible) return;
    SetVisible(true);
    visibleTime = VISIBLE_TIME;
}

void HUDView::ChangeHp(const battle::ChangeHpParameter& param) {
    ShowForAWhile();
    if (param.displayText) NotifyDamage(param);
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

void HUDView::HideTextEffect() {
    if (effectText != nullptr) effectText->Owner().SetActive(false);
}

void HUDView::RemoveHealthBar() {
    platform::engine::SceneObject* bar = healthBar.Get();
    healthBar = {};
    if (bar == nullptr) return;
    if (utils != nullptr) {
        utils->Recycle(bar);
    } else {
        bar->SetActive(false);
    }
}

void HUDView::RemoveAll() {
    isVisible = false;
    RemoveHealthBar();
    for (HUDText** emitter : {&effectText, &damageText}) {
        if (*emitter == nullptr) continue;
        platform::engine::SceneObject& object = (*emitter)->Owner();
        *emitter = nullptr;
        if (utils != nullptr) utils->Recycle(&object);
    }
    for (platform::engine::ObjectHandle* part : {&head, &nameLabel}) {
        if (platform::engine::SceneObject* object = part->Get()) platform::engine::SceneObject::Destroy(*object);
        *part = {};
    }
    if (utils != nullptr) utils->Recycle(&Owner());
}

void HUDView::DisplayName(const std::string& name) {
    platform::engine::SceneObject* object = nameLabel.Get();
    if (object == nullptr) {
        if (templates == nullptr || templates->characterName == nullptr) return;
        auto made = Owner().OwnerScene().Instantiate(*templates->characterName, &Owner());
        if (!made.Ok()) throw platform::Error(made.ErrorMessage());
        object = made.Value();
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->GetTransform().SetLocalPosition({0.0f, kNameHeight, 0.0f});
        nameLabel = object->Handle();
        const auto labels = platform::engine::ComponentsInChildren<platform::ui::Label>(*object);
        if (!labels.empty() && styles != nullptr) {
            const battle::HUDTextInfo style = styles->GetHUDTextInfo(battle::HUDTextType::CORPSE_NAME);
            platform::ui::Label& label = *labels.front();
            label.color = style.color;
            label.outlineColor = style.outlineColor;
            label.gradientBottom = style.gradientBot;
            label.fontSize = style.size;
            label.outlineWidth = style.outlineSize;
        }
    }
    const auto labels = platform::engine::ComponentsInChildren<platform::ui::Label>(*object);
    if (!labels.empty()) labels.front()->text = name;
}

void HUDView::Update(float deltaTime) {
    if (!isUpdateVisible || !isVisible) return;
    visibleTime -= deltaTime;
    if (visibleTime <= 0.0f) SetVisible(false);
}

}  // namespace dungeon
