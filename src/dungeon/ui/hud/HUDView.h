#pragma once

#include <string>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class HUDText;

// The HUD over one fighter: its health bar and its two floating-text
// emitters. A hit or status word shows them; in the timed mode they hide
// again VISIBLE_TIME seconds of scaled time after they were shown (later
// hits do not extend it). It shows what the battle tells it and decides
// nothing.
class HUDView : public platform::engine::Component {
public:
    static constexpr float VISIBLE_TIME = 5.0f;
    static constexpr const char* kHpBarForeground = "small_hp_bar_fg";

    // The parts, made by whoever builds the HUD; the bar may be missing.
    HUDText* damageText = nullptr;
    HUDText* effectText = nullptr;
    platform::engine::ObjectHandle healthBar;
    // Styles of the numbers and the localised block word.
    const battle::HUDConfig* styles = nullptr;
    std::string blockWord;

    void Initialization(float maxHealth, float curHealth, battle::HpBarType hpBarType, bool isAlly,
                        bool isUpdateVisible);
    void ChangeHp(const battle::ChangeHpParameter& param);
    void NotifyDamage(const battle::ChangeHpParameter& param);
    void NotifyEffect(const std::string& text, const battle::HUDTextInfo& style);
    void UpdateHpBar(float cur, float max);
    void ForceUpdateHpBar(float fraction);
    void SetDisplayHpBar(bool value);
    // Shows or hides the emitters and the bar.
    void SetVisible(bool value);
    void SetIsAlly(bool value) { isAlly = value; }
    void ForceSetupUpdateVisible(bool value) { isUpdateVisible = value; }

    bool IsVisible() const { return isVisible; }
    float VisibleTime() const { return visibleTime; }

protected:
    void Update(float deltaTime) override;

private:
    void ShowForAWhile();
    platform::engine::SceneObject* Bar() const;

    bool isAlly = false;
    bool isVisible = false;
    bool isUpdateVisible = true;
    bool displayHpBar = true;
    float visibleTime = 0.0f;
    battle::HpBarType hpBarType = battle::HpBarType::NONE;
};

}  // namespace dungeon
