#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::ui {
class Atlas;
}

namespace dungeon {

class HUDConfigInScene;
class HUDText;
class HUDUtils;

// The HUD over one fighter: its health bar, its two floating-text emitters,
// its name and a strip of objects with a caption over its head. A hit or status word shows them; in the timed mode they hide
// again VISIBLE_TIME seconds of scaled time after they were shown (later
// hits do not extend it). It shows what the battle tells it and decides
// nothing.
class HUDView : public platform::engine::Component {
public:
    static constexpr float VISIBLE_TIME = 5.0f;
    static constexpr const char* kHpBarForeground = "small_hp_bar_fg";
    static constexpr const char* kHeadName = "Head";
    static constexpr float kNameHeight = 17.0f;
    // The strip over the head: its caption's name, the background and sign
    // sprites, the scale the objects take in it and the height of a sign.
    static constexpr const char* kBubbleCaptionName = "lb_desc";
    static constexpr const char* kBubbleBackground = "chat";
    static constexpr const char* kBubblePlus = "plus";
    static constexpr float kBubbleObjectScale = 0.9f;
    static constexpr float kBubblePlusHeight = 30.0f;

    // How the strip looks: the atlas of its background and signs, and the
    // fade it plays once shown, after which it empties (the tutorial's
    // bubble fade). Set by whoever builds the HUD.
    struct BubbleLook {
        std::shared_ptr<const platform::ui::Atlas> atlas;
        platform::tween::KeyframeCurve curve = platform::tween::KeyframeCurve::Linear();
        float duration = 1.0f;
    };

    // Where the parts come from: Initialization spawns the emitters and the
    // bar from the templates through the battle's HUD objects, unless they
    // were given already.
    HUDUtils* utils = nullptr;
    const HUDConfigInScene* templates = nullptr;
    // The parts; the bar may be missing.
    HUDText* damageText = nullptr;
    HUDText* effectText = nullptr;
    platform::engine::ObjectHandle healthBar;
    // Styles of the numbers and the name, and the localised block word
    // (the fighter HUD factory's, which outlives the views it sets up).
    const battle::HUDConfig* styles = nullptr;
    std::string_view blockWord;
    BubbleLook bubbleLook;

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
    void ForceSetupUpdateVisible(bool value) {
        isUpdateVisible = value;
        RefreshIdle();
    }
    void HideTextEffect();
    // Gives the bar back; the view has none afterwards.
    void RemoveHealthBar();
    // Gives every part and the view's own object back, so the view carries
    // nothing of this fighter when it is handed out again.
    void RemoveAll();
    // Shows the name over the bar in the name style.
    void DisplayName(const std::string& name);
    // Shows the objects over the head in a row, a plus sign between two,
    // then the caption, on a background as wide as the row; the strip fades
    // and empties by itself. The objects move into the strip, which destroys
    // them when it empties or shows the next row.
    void AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects, const std::string& text);
    void AddObjectOnHead(platform::engine::SceneObject& object, const std::string& text);

    bool IsVisible() const { return isVisible; }
    float VisibleTime() const { return visibleTime; }
    platform::engine::SceneObject* NameLabel() const { return nameLabel.Get(); }
    // The strip's parts; null before its first use.
    platform::engine::SceneObject* Bubble() const { return bubblePopup.bubble.Get(); }
    platform::engine::SceneObject* BubbleTable() const { return bubblePopup.table.Get(); }
    platform::engine::SceneObject* BubbleBackground() const { return bubblePopup.bg.Get(); }

protected:
    void Update(float deltaTime) override;

private:
    // The strip over the head: its root, the table that lays the row out
    // (with the fade) and the background.
    struct BubblePopup {
        platform::engine::ObjectHandle bubble;
        platform::engine::ObjectHandle table;
        platform::engine::ObjectHandle bg;
    };

    void SpawnParts();
    void ShowForAWhile();
    platform::engine::SceneObject* Bar() const;
    platform::engine::SceneObject& Head();
    void BuildBubble();
    void EmptyBubble();
    platform::engine::SceneObject& MakePlusSign();
    // Lays the row out and fits the background to it.
    void FitBubble();
    // Idle (its update has nothing to do) unless a fit of the strip waits
    // for the next frame or it shows for a while; called after each change
    // of those.
    void RefreshIdle();

    bool isAlly = false;
    bool isVisible = false;
    bool isUpdateVisible = true;
    bool displayHpBar = true;
    float visibleTime = 0.0f;
    battle::HpBarType hpBarType = battle::HpBarType::NONE;
    platform::engine::ObjectHandle head;
    platform::engine::ObjectHandle nameLabel;
    BubblePopup bubblePopup;
    bool bubbleFitPending = false;
};

}  // namespace dungeon
