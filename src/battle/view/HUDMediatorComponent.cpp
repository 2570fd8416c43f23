/*
 * Keeps what a fighter's HUD should show apart from the HUD that draws it, so health, side, name
 * and target can be reported whether or not a view exists. The setters store their value first and
 * then pass it to the view if there is one; Attach later replays the stored values. Effect texts
 * are passed on without being stored, so one sent while no view is attached is dropped.
 */
#include "battle/view/HUDMediatorComponent.h"

#include "battle/view/CachingComponent.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

HUDMediatorComponent::HUDMediatorComponent(float maxHealth, float curHealth, platform::engine::SceneObject* pivot,
                                           HpBarType hpBarType, bool isAlly)
    : maxHealth(maxHealth), curHealth(curHealth), hpBarType(hpBarType), isAlly(isAlly) {
    // No view exists yet, so this only stores the handle; Attach passes the pivot on.
    Follow(pivot);
}

void HUDMediatorComponent::Attach(std::unique_ptr<FighterHUD> hud) {
    // The old HUD is told to go before the assignment destroys it; attaching null therefore just
    // detaches.
    if (view) view->Remove();
    view = std::move(hud);
    if (!view) return;
    // Removal is final: a HUD that arrives after Remove is taken down at once.
    if (removed) {
        view->Remove();
        view.reset();
        return;
    }
    view->Follow(Pivot());
    view->SetIsAlly(isAlly);
    // The bar is set without ChangeHp, since there is no hit to show.
    view->UpdateHpBar(curHealth, maxHealth);
    view->SetDisplayHp(displayHp);
    if (displayName) view->DisplayName(*displayName);
}

void HUDMediatorComponent::Follow(platform::engine::SceneObject* target) {
    pivotObject = target ? target->Handle() : platform::engine::ObjectHandle();
    if (view) view->Follow(target);
}

void HUDMediatorComponent::SetIsAlly(bool value) {
    isAlly = value;
    if (view) view->SetIsAlly(value);
}

void HUDMediatorComponent::AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects,
                                           const std::string& text) {
    if (view) {
        view->AddObjectOnHead(objects, text);
        return;
    }
    for (platform::engine::SceneObject* object : objects)
        if (object != nullptr) platform::engine::SceneObject::Destroy(*object);
}

void HUDMediatorComponent::DisplayName(std::string name) {
    displayName = std::move(name);
    // The parameter has been moved from, so the stored copy is passed.
    if (view) view->DisplayName(*displayName);
}

void HUDMediatorComponent::ChangeTargetTo(const CachingComponent& cachingComponent) {
    Follow(cachingComponent.GetHeadPivot());
}

void HUDMediatorComponent::ChangeHp(const ChangeHpParameter& param) {
    curHealth = param.curHP;
    maxHealth = param.maxHP;
    if (view) view->ChangeHp(param);
}

void HUDMediatorComponent::UpdateHpBar(float curHP, float maxHP) {
    curHealth = curHP;
    maxHealth = maxHP;
    if (view) view->UpdateHpBar(curHP, maxHP);
}

void HUDMediatorComponent::ShowEffectText(const std::string& effect, const HUDTextInfo& hudInfo) {
    if (view) view->ShowEffectText(effect, hudInfo);
}

void HUDMediatorComponent::SetDisplayHp(bool val) {
    displayHp = val;
    if (view) view->SetDisplayHp(val);
}

void HUDMediatorComponent::ForceAlwaysVisible() {
    if (view) view->ForceAlwaysVisible();
}

void HUDMediatorComponent::Remove() {
    if (removed) return;
    removed = true;
    if (view) view->Remove();
    view.reset();
}

platform::engine::SceneObject* HUDMediatorComponent::Pivot() const { return pivotObject.Get(); }

}  // namespace battle
