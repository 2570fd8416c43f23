#pragma once

#include <string>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class HUDConfigInScene;
class HUDText;
class HUDUtils;

// The HUD over one fighter: its health bar, its two floating-text emitters
// and its name. A hit or status word shows them; in the timed mode they hide
// again VISIBLE_TIME seconds of scaled time after they were shown (later
// hits do not extend it). It shows what the battle tells it and decides
// nothing.
class HUDView : public platform::engine::Component {
public:
    static constexpr float VISIBLE_TIME = 5.0f;
    static constexpr const char* kHpBarForeground = "small_hp_bar_fg";
    static constexpr const char* kHeadName = "Head";
    static constexpr float kNameHeight = 17.0f;

    // Where the parts come from: Initialization spawns the emitters and the
    // bar from the templates through the battle's HUD objects, unless they
    // were given already.
    HUDUtils* utils = nullptr;
    const HUDConfigInScene* templates = nullptr;
    // The parts; the bar may be missing.
    HUDText* damageText = nullptr;
    HUDText* effectText = nullptr;
    platform::engine::ObjectHandle healthBar;
    // Styles of the numbers and the name, and the localised block word.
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
    void SetIsAlly(bool value);
    // Gives the bar its foreground sprite (the same for both sides).
    void SetHpColor();
    void ForceSetupUpdateVisible(bool value) { isUpdateVisible = value; }
    void HideTextEffect();
    // Gives the bar back; the view has none afterwards.
    void RemoveHealthBar();
    // Gives every part and the view's own object back, so the view carries
    // nothing of this fighter when it is handed out again.
    void RemoveAll();
    // Shows the name over the bar in the name style.
    void DisplayName(const std::string& name);

    bool IsVisible() const { return isVisible; }
    float VisibleTime() const { return visibleTime; }
    platform::engine::SceneObject* NameLabel() const { return nameLabel.Get(); }

protected:
    void Update(float deltaTime) override;

private:
    void SpawnParts();
    void ShowForAWhile();
    platform::engine::SceneObject* Bar() const;

    bool isAlly = false;
    bool isVisible = false;
    bool isUpdateVisible = true;
    bool displayHpBar = true;
    float visibleTime = 0.0f;
    battle::HpBarType hpBarType = battle::HpBarType::NONE;
    platform::engine::ObjectHandle head;
    platform::engine::ObjectHandle nameLabel;
};

}  // namespace dungeon
