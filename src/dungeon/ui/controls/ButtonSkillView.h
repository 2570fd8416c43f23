#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace av {
class SoundManager;
}

namespace config {
struct ISkillStat;
}

namespace core {
class Entity;
}

namespace skills {
class Cooldown;
}

namespace platform::ui {
class AtlasLibrary;
class Sprite;
}  // namespace platform::ui

namespace dungeon {

class SkillChargeView;

// What a button shows without a skill: the element atlas's empty circle.
inline constexpr std::string_view kElementAtlasName = "AtlasElement";
inline constexpr std::string_view kNoSkillSprite = "btn_circle_noneSelect";

// Shows the skill's icon on the sprite, from the atlas that holds it; with
// no atlases, or none holding it, the sprite keeps its atlas.
void GetActiveSkillIcon(const config::ISkillStat& skillStat, platform::ui::Sprite& sprite,
                        const platform::ui::AtlasLibrary* atlases);

// The countdown a skill button shows: whole seconds from 1 up, one decimal
// below, both cut rather than rounded ("3", "0.4").
std::string FormatSkillCountdown(float seconds);

// One skill button of the battle pad: the skill's icon, its cooldown as a
// shade with a countdown, a lock with the unlock level, and the effect when
// the cooldown ends. The skill fires on touch-down (OnClick), only when the
// button is unlocked and off cooldown; a touch on cooldown plays the reject
// sound. Buttons that report press and release (the arcane-form hero's
// channel) call OnPress on both instead. Every frame it reads the hero's
// cooldown record for its skill.
class ButtonSkillView : public platform::inject::View, public platform::ui::UiEventHandler {
public:
    // The button on that holder (its own or its first child's), or null.
    static ButtonSkillView* In(platform::engine::SceneObject* container);

    // Designer values.
    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle lb_cooldown;
    platform::engine::ObjectHandle lb_level;
    platform::engine::ObjectHandle wg_lock;
    platform::engine::ObjectHandle wg_cooldown;
    platform::engine::ObjectHandle widgetSilent;
    platform::engine::ObjectHandle fx;
    // The charge pips, or none.
    platform::engine::ObjectHandle skillCharge;

    platform::ui::UiEvent<> OnClick;
    platform::ui::UiEvent<bool> OnPress;
    bool reportsPressAndRelease = false;
    // Template paths of the handles above.
    ControlLinks links;
    // Plays the reject sound; none plays nothing.
    av::SoundManager* sounds = nullptr;
    // The atlases of the skill icons and of the empty circle.
    const platform::ui::AtlasLibrary* atlases = nullptr;

    bool isLock = false;
    std::string skillId;
    // The remaining cooldown seen in the last frame.
    float cooldown = 0.0f;
    int32_t slot = 0;

    void SetSlot(int32_t value) { slot = value; }
    void Init(const config::ISkillStat& characterActiveSkillStat, std::string id);
    virtual void Lock();
    void Lock(const config::ISkillStat& characterActiveSkillStat);
    virtual void OnSpawnCharacter(core::Entity* hero);
    void ModifyCharacterActiveSkillStat(const config::ISkillStat& stat);
    void RevertCharacterActiveSkillStat();
    void PlayFx();
    // Seconds left; 0 when the skill can be used now.
    virtual float GetCooldown();
    int32_t GetCharge();
    // Whether the hero may cast the skill now: its casting requirement is
    // enabled (a skill without one may). No hero or no skill: not enabled.
    bool IsSkillEnabled() const;
    // The per-frame step's showing of a remaining cooldown: the effect when
    // it has just ended, the countdown, and the shade while it runs.
    void ShowCooldown(float cd);

    platform::ui::Sprite* Icon() const;
    const std::string& ShownCountdown() const { return shownCountdown_; }
    int FxPlayCount() const { return fxPlayCount_; }

    void OnUiPress(bool pressed) override;

protected:
    void Update(float deltaTime) override;
    void OnViewAwake() override;
    SkillChargeView* ChargeView() const;

    core::Entity* main = nullptr;
    const config::ISkillStat* characterActiveSkillStat = nullptr;

private:
    void UseStat(const config::ISkillStat& stat);
    void Reject();

    const config::ISkillStat* cached = nullptr;
    std::shared_ptr<skills::Cooldown> _cooldown;
    float cooldownForTextDisplay = -1.0f;
    std::string shownCountdown_;
    PlayedEffect fxShowing_;
    int fxPlayCount_ = 0;
};

}  // namespace dungeon
