#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata
namespace features {
class TowerPort;
struct UpdateFirstAnniversaryQuestpopupSignal;
struct ValidateXmasOnlineTimeSignal;
}  // namespace features
namespace ui {
class AnalyticsPort;
class ArenaPort;
class LiveEventsPort;
class ShopPort;
}  // namespace ui

namespace app {

class RaidPort;

// The moment after `lastReset` (game-clock seconds) at which the weekly
// bundle reset falls due: the first of the next seven days, at the same
// time of day, that falls on `weekday` (0 Sunday ... 6 Saturday).
int64_t NextWeeklyReset(int64_t lastReset, int32_t weekday);
// The weekday of an English day name ("Saturday"; any case); none for any
// other text.
std::optional<int32_t> ParseWeekday(std::string_view dayName);

// The daily reset of every hero of the account, in account order: vendor
// refreshes, dungeon video rewards, the arena's day, the anniversary
// quests, the Christmas online gift, raid entries, video points and
// tickets, the campaign check-in, the weekly bundle reset, the daily
// challenge's and the tower's entries. A step that fails is logged with the
// hero's id and ends that hero's reset; the next heroes are still reset.
// Then a save is requested and the new day logged.
class OnThroughNewDayCmd final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit OnThroughNewDayCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<userdata::UserData> UserData) override;

private:
    void ResetHero(userdata::MainCharacterData& hero);
    void ResetBoughtPackages(userdata::MainCharacterData& hero);

    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<ui::ArenaPort> arena;
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<RaidPort> raid;
    std::shared_ptr<features::TowerPort> tower;
    std::shared_ptr<ui::AnalyticsPort> analytics;
    std::shared_ptr<features::UpdateFirstAnniversaryQuestpopupSignal> updateAnniversaryQuests;
    std::shared_ptr<features::ValidateXmasOnlineTimeSignal> validateXmasOnlineTime;
};

}  // namespace app
