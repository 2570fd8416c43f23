#include "battle/view/HUDMediatorComponent.h"

#include "battle/view/CachingComponent.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

HUDMediatorComponent::HUDMediatorComponent(float maxHealth, float curHealth, platform::engine::SceneObject* pivot,
                                           HpBarType hpBarType, bool isAlly)
    : maxHealth(maxHealth), curHealth(curHealth), hpBarType(hpBarType), isAlly(isAlly) {
    Follow(pivot);
}

void HUDMediatorComponent::Follow(platform::engine::SceneObject* target) {
    pivotObject = target ? target->Handle() : platform::engine::ObjectHandle();
}

void HUDMediatorComponent::ChangeTargetTo(const CachingComponent& cachingComponent) {
    Follow(cachingComponent.GetHeadPivot());
}

void HUDMediatorComponent::ChangeHp(const ChangeHpParameter& param) {
    curHealth = param.curHP;
    maxHealth = param.maxHP;
    hpChanges.push_back(param);
}

void HUDMediatorComponent::RefreshHp(float curHP, float maxHP) {
    curHealth = curHP;
    maxHealth = maxHP;
}

void HUDMediatorComponent::ShowEffectText(std::string effect, const HUDTextInfo& hudInfo) {
    effectTexts.push_back({std::move(effect), hudInfo});
}

platform::engine::SceneObject* HUDMediatorComponent::Pivot() const { return pivotObject.Get(); }

}  // namespace battle
