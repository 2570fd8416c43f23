#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/FighterHUD.h"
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
                      bool isHealer, bool isIgnoreDef, bool isBlock, bool isMiss, bool displayText,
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
          displayText(displayText),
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
    // Whether a number floats; the bar moves either way.
    bool displayText;
    float beHitVfxOffsetOnXAxis;
};

// The HUD of one fighter: what the battle last told it (health, follow
// target, side, name) and the HUD drawn for it, when the battle has an
// interface to draw one.
class HUDMediatorComponent final : public core::IComponent {
public:
    // pivot is the follow target (the head pivot); none leaves the HUD
    // without one.
    HUDMediatorComponent(float maxHealth, float curHealth, platform::engine::SceneObject* pivot, HpBarType hpBarType,
                         bool isAlly);

    // The HUD drawn from now on; it is told the current state.
    void Attach(std::unique_ptr<FighterHUD> hud);

    void SetIsAlly(bool value);
    void DisplayName(std::string name);
    // The cache's head pivot becomes the follow target.
    void ChangeTargetTo(const CachingComponent& cachingComponent);
    // Shows the change and takes its health values; the HUD moves by the
    // hit's horizontal offset until the next change.
    void ChangeHp(const ChangeHpParameter& param);
    // Redraws the bar at the fighter's health without a hit to show (a heal
    // over time, a changed maximum).
    void UpdateHpBar(float curHP, float maxHP);
    void ShowEffectText(const std::string& effect, const HUDTextInfo& hudInfo);
    // Hands the objects to the drawn HUD's head bubble; without one they
    // are destroyed, since nothing would ever show or free them.
    void AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects, const std::string& text);
    void SetDisplayHp(bool val);
    // The HUD shows while its fighter is in view, instead of hiding a while
    // after each hit.
    void ForceAlwaysVisible();
    // Gives the drawn HUD back; the fighter shows nothing any more.
    void Remove();

    float MaxHealth() const { return maxHealth; }
    float CurHealth() const { return curHealth; }
    // None once the pivot's model is gone.
    platform::engine::SceneObject* Pivot() const;
    HpBarType BarType() const { return hpBarType; }
    bool IsAlly() const { return isAlly; }
    const std::optional<std::string>& Name() const { return displayName; }
    bool IsHpDisplayed() const { return displayHp; }
    bool IsRemoved() const { return removed; }
    FighterHUD* View() const { return view.get(); }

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
    std::unique_ptr<FighterHUD> view;
};

}  // namespace battle
