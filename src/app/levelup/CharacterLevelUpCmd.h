#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"
#include "services/levelup/LevelUpSignals.h"

namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}
namespace features {
class TowerPort;
}
namespace ui {
class AnalyticsPort;
class HeroRosterPort;
class LiveEventsPort;
class ShopPort;
}  // namespace ui

namespace app {

class RaidPort;
struct AddRewardFromItemInfoSignal;

// Everything a new level brings, in order: the skills it unlocks slotted
// and announced, the level-up notice's range, the level-up package check,
// the rewards of every level gained with one skill point per level (no
// popup, "Reward.LevelUp"), the tower and raid unlock checks, the first
// top-up offer's mark, the seven-day campaign and the marketing event of
// its level. Equal levels do nothing.
class CharacterLevelUpCmd final : public platform::inject::Command<CharacterLevelUpParameter> {
public:
    explicit CharacterLevelUpCmd(const platform::inject::InjectionBinder& binder);
    void Execute(CharacterLevelUpParameter parameter) override;

private:
    void GrantLevelRewards(const CharacterLevelUpParameter& parameter);
    void CheckFirstTopUp(const CharacterLevelUpParameter& parameter);

    std::shared_ptr<ui::HeroRosterPort> roster;
    std::shared_ptr<features::TowerPort> tower;
    std::shared_ptr<RaidPort> raid;
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<ui::AnalyticsPort> analytics;
    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<AddRewardFromItemInfoSignal> addReward;
};

// Stores the hero's new display name (the name screens validate it), ends
// the set-name timing with its event when one runs, and tells the screens.
// It does not save: the name goes with the account's next save.
class ChangeDisplayNameCmd final : public platform::inject::Command<std::string> {
public:
    explicit ChangeDisplayNameCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::string displayName) override;

private:
    std::shared_ptr<ui::AnalyticsPort> analytics;
    std::shared_ptr<OnChangeDisplayNameSuccessSignal> onSuccess;
    std::shared_ptr<platform::engine::TimeSource> time;
};

}  // namespace app
