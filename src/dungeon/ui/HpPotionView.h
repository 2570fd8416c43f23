#pragma once

#include <cstdint>
#include <optional>

#include "dungeon/commands/UseHpPotionCmd.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {
class SkillCooldownManager;
}

namespace core {
class BlackBoard;
}

namespace dungeon {

class GameStaticData;
class IBattleModeLogic;
struct ShowTooltipPopupSignal;
struct UseHpPotionSignal;

// The health-potion button of the battle screen, made from
// "GUIPrefabs/Dungeon/HpPotionView" under the interface's controls: the
// potions left for this battle, the potion's cooldown, and a press that asks
// for a potion when the hero is hurt (at 98 % health or more it only says
// the hero is healthy). Locked without potions or when the mode does not
// use them; the daily challenge shows its own icon.
class HpPotionView final : public ButtonSkillView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/HpPotionView";
    static constexpr int32_t HP_POTION_ID = UseHpPotionCmd::HP_POTION_ID;
    // At this share of its health or more the hero needs no potion.
    static constexpr float kFullHealthRatio = 0.98f;
    static constexpr const char* kHpIsFullKey = "HP_IS_FULL";

    // What the button reads and asks, set by its mediator before it wakes.
    struct Services {
        // The hero and the run's cooldown manager.
        const core::BlackBoard* board = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        GameStaticData* playState = nullptr;
        UseHpPotionSignal* useHpPotionSignal = nullptr;
        ShowTooltipPopupSignal* showTooltipPopupSignal = nullptr;
    };

    // Designer values: the normal and the daily-challenge icon, and the count.
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle sp_icon_challenge;
    platform::engine::ObjectHandle lb_quantity;

    Services services;

    void UpdateData();
    // After a potion was drunk: one fewer, never below 0.
    void OnUsePotion();
    void Hide(bool hide);
    // At 98 % health or more (false without a hero).
    bool IsMaxHp() const;
    // Seconds left of the potion's cooldown; 0 when it was never set up.
    float GetCooldown() override;

    int32_t Quantity() const { return quantity; }
    float Cooldown() const { return cooldown; }

private:
    void OnViewAwake() override;
    void OnEnable() override { UpdateData(); }
    void Update(float deltaTime) override;
    void OnPotionPressed();
    // The hero's health over its maximum; none before the hero is in the battle.
    std::optional<float> HeroHealthRatio() const;
    battle::SkillCooldownManager* CooldownManager() const;

    float cooldown = 0.0f;
    int32_t quantity = 0;
};

}  // namespace dungeon
