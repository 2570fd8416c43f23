#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/HUDConfig.h"
#include "config/enums/SkillEnums.h"
#include "core/ecs/IComponent.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace battle {

class CachingComponent;

// One health change as the HUD shows it: the number and the bar.
struct ChangeHpParameter {
    ChangeHpParameter(config::DamageType damageType, float damage, float curHP, float maxHP, bool critFlag,
                      bool isHealer, bool isIgnoreDef, bool isBlock, bool isMiss, std::string displayText,
                      float beHitVfxOffsetOnXAxis)
        : damageType(damageType),
          damage(damage),
          curHP(curHP),
          maxHP(maxHP),
          critFlag(critFlag),
          isHealer(isHealer),
          isIgnoreDef(isIgnoreDef),
          isBlock(isBlock),
          isMiss(isMiss),
          displayText(std::move(displayText)),
          beHitVfxOffsetOnXAxis(beHitVfxOffsetOnXAxis) {}

    config::DamageType damageType;
    float damage;
    float curHP;
    float maxHP;
    bool critFlag;
    bool isHealer;
    bool isIgnoreDef;
    bool isBlock;
    bool isMiss;
    std::string displayText;
    float beHitVfxOffsetOnXAxis;
};

// The HUD of one fighter: its health bar, name and floating texts. It holds
// what the battle last told it, in order, for the dungeon HUD to draw.
class HUDMediatorComponent final : public core::IComponent {
public:
    struct EffectText {
        std::string effect;
        HUDTextInfo hudInfo;
    };

    // pivot is the follow target (the head pivot); none leaves the HUD
    // without one.
    HUDMediatorComponent(float maxHealth, float curHealth, platform::engine::SceneObject* pivot, HpBarType hpBarType,
                         bool isAlly);

    void SetIsAlly(bool value) { isAlly = value; }
    void DisplayName(std::string name) { displayName = std::move(name); }
    // The cache's head pivot becomes the follow target.
    void ChangeTargetTo(const CachingComponent& cachingComponent);
    // Shows the change and takes its health values.
    void ChangeHp(const ChangeHpParameter& param);
    // Redraws the bar at the fighter's health without a hit to show (a heal
    // over time, a changed maximum).
    void RefreshHp(float curHP, float maxHP);
    void ShowEffectText(std::string effect, const HUDTextInfo& hudInfo);
    void SetDisplayHp(bool val) { displayHp = val; }
    void Remove() { removed = true; }

    float MaxHealth() const { return maxHealth; }
    float CurHealth() const { return curHealth; }
    // None once the pivot's model is gone.
    platform::engine::SceneObject* Pivot() const;
    HpBarType BarType() const { return hpBarType; }
    bool IsAlly() const { return isAlly; }
    const std::optional<std::string>& Name() const { return displayName; }
    bool IsHpDisplayed() const { return displayHp; }
    bool IsRemoved() const { return removed; }
    const std::vector<ChangeHpParameter>& HpChanges() const { return hpChanges; }
    const std::vector<EffectText>& EffectTexts() const { return effectTexts; }

private:
    void Follow(platform::engine::SceneObject* target);

    float maxHealth;
    float curHealth;
    platform::engine::ObjectHandle pivotObject;
    HpBarType hpBarType;
    bool isAlly;
    std::optional<std::string> displayName;
    bool displayHp = true;
    bool removed = false;
    std::vector<ChangeHpParameter> hpChanges;
    std::vector<EffectText> effectTexts;
};

}  // namespace battle
