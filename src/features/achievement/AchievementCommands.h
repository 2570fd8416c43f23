#pragma once

#include <memory>

#include "config/liveops/JsonAchievementConfig.h"
#include "core/signals/Signal.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}

namespace achievement {

// An achievement row of the table, which outlives the claim.
struct ClaimAchievementSignal : core::Signal<const config::AchievementItem*> {};
// The achievement record changed: the screen redraws.
struct UpdateAchievementPopupSignal : core::Signal<> {};

// Grants an achievement reached and not yet claimed (with the reward popup,
// "Achievement"), marks it claimed and redraws the screen; a claimed one
// does nothing, one not reached is logged and grants nothing. The analytics
// are told; their failure is logged. The command does not save.
class ClaimAchievementCmd final : public platform::inject::Command<const config::AchievementItem*> {
public:
    explicit ClaimAchievementCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::AchievementItem* item) override;

private:
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<UpdateAchievementPopupSignal> updateUi;
    std::shared_ptr<services::Metric> metric;
};

}  // namespace achievement
