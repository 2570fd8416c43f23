#pragma once

#include <cstdint>
#include <string>

#include "platform/inject/Command.h"
#include "skills/engine/modifiers/HealingModifiers.h"

namespace av {
class SoundManager;
}
namespace battle {
class HealthComponent;
}
namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class HackToolsForEffector;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class GameStaticData;
class IBattleModeLogic;
class Metric;
struct OnUseHpPotionSuccessSignal;
struct UpdateMainCharacterHealthSignal;

// The hero drinks an HP potion, when the potion's cooldown is over, the hero
// owns one, the mode allows potions and the dungeon's limit (maxPotion; below
// 1 none) is not reached. The hero and its health are fetched first: without
// them, or refused for any reason above, nothing is consumed. A drink counts
// in the run, restarts the cooldown, takes one potion, heals the hero by
// hpPotionValue x count of its maximum health (one potion whatever the
// count), tells the HUD the new health ratio and plays the potion sound. The
// mode's potion analytics see the health before the heal; their failure is
// logged and the potion still works.
class UseHpPotionCmd final : public platform::inject::Command<int32_t> {
public:
    // The cooldown id of the potion button.
    static constexpr int32_t HP_POTION_ID = 6;

    // The heal of one drink.
    class DefaultInstantHpInfo final : public skills::InstantHpModifier::Info {
    public:
        // With the effect of the HpLoop entry of the effect table.
        DefaultInstantHpInfo(float percentage, float point, skills::HackToolsForEffector& effectTable);
        DefaultInstantHpInfo(float percentage, float point, std::string effectPath)
            : percentage(percentage), point(point), effectPath(std::move(effectPath)) {}

        float Percentage() const override { return percentage; }
        float Point() const override { return point; }
        std::string EffectPath() const override { return effectPath; }

    private:
        float percentage;
        float point;
        std::string effectPath;
    };

    struct Services {
        UpdateMainCharacterHealthSignal* updateMainCharacterHealthSignal = nullptr;
        // May be null: no analytics.
        Metric* metric = nullptr;
        // The fraction of maximum health one potion restores.
        double hpPotionValue = 0.0;
        OnUseHpPotionSuccessSignal* onUseHpPotionSuccessSignal = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        GameStaticData* playState = nullptr;
        core::BlackBoard* board = nullptr;
        // May be null: no sound.
        av::SoundManager* sounds = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit UseHpPotionCmd(Services services);
    // hpPotionValue from the game configuration of the play state's registry.
    explicit UseHpPotionCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t count) override;

private:
    bool MayDrink() const;
    void SendUseHpPotionMetric(const userdata::MainCharacterData& mcd, const battle::HealthComponent& health);
    // A death tracked by the analytics, of an adventure or a tower run,
    // counts the potion.
    void CountPotionInTrackedDeaths();

    Services services;
};

}  // namespace dungeon
