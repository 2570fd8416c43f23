#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/fighters/EquipmentSkills.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/Metric.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidServices.h"
#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class DailyQuestLogic;
class RaidBossModeLogic;
struct RaidTeamData;
struct ShowConfirmPopupSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}
namespace ui {
struct ShowChallengeMapPopupSignal;
}

namespace features {

class RaidDataManager;

// What the raid's entry asks of the game beyond the raid's own services:
// the raid's run-time state, the tables, the hero's power, the companions'
// snapshots, the raid battle mode, the arena snapshot upload and the entry's
// analytics and quests.
struct RaidEntryServices {
    std::function<std::shared_ptr<RaidDataManager>()> runState;
    // The dungeon and relic tables.
    std::function<std::shared_ptr<config::ConfigManager>()> configs;
    // The power of the hero's total stats with its equipment at its level.
    std::function<int32_t(userdata::MainCharacterData&)> heroPower;
    // Reads the raid snapshot stored under a character id.
    std::function<void(const std::string& userId, MainCharacterDataStorage::ReadCallback)> readCompanion;
    std::function<std::shared_ptr<dungeon::RaidBossModeLogic>(const config::RaidBossConfig::Room&,
                                                              std::shared_ptr<const dungeon::RaidTeamData>)>
        makeMode;
    // The battle's seed; none draws one at load.
    std::function<dungeon::BattleSeed()> battleSeed;
    // Uploads the hero's arena snapshot.
    std::function<void(const userdata::MainCharacterData&)> uploadArenaSnapshot;
    std::function<std::shared_ptr<dungeon::DailyQuestLogic>()> dailyQuests;
    // The hero's charged relics in equip order.
    std::function<std::vector<config::ChargedAncientSkill>(userdata::MainCharacterData&)> equippedAncients;
    // The battle's analytics port, the relic entry event and the game
    // clock's scaled seconds.
    std::function<std::shared_ptr<dungeon::Metric>()> metric;
    std::function<void(const userdata::MainCharacterData&, const dungeon::AncientEquipmentMetric&,
                       const dungeon::AncientEquipmentMetric&)>
        sendAncientEnterRaid;
    std::function<double()> now;
};

// Why the hero cannot enter the room now, as the tooltip's text key: short
// of the room's stamina (its whole part counts), or, with limited entries
// on, no daily entry or none of the room's difficulty left. None when it
// can enter.
std::optional<std::string> RaidEntryRefusal(const config::RaidBossConfig& table, userdata::MainCharacterData& hero,
                                            const config::RaidBossConfig::Room& room);

// What the entry checks and the party search tell the player, and the
// battle's load.
struct RaidEntrySignals {
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;
    std::shared_ptr<services::ShowErrorPopupSignal> errorPopup;
    std::shared_ptr<ui::ShowChallengeMapPopupSignal> challengeMap;
    std::shared_ptr<dungeon::ShowConfirmPopupSignal> confirm;
    std::shared_ptr<ShowRaidFindPartyPopupSignal> showParty;
    std::shared_ptr<FindRaidPartySignal> findParty;
    std::shared_ptr<CheckEnterRaidOnlineSignal> enterOnline;
    std::shared_ptr<EnterRaidBossSignal> enter;
    std::shared_ptr<dungeon::LoadDungeonSignal> loadDungeon;

    static RaidEntrySignals Of(const platform::inject::InjectionBinder& binder);
};

// Enters the room alone, offline: after the entry check the battle is
// marked offline and the hero enters without companions.
class CheckEnterRaidOfflineCmd final : public platform::inject::Command<std::shared_ptr<const config::RaidBossConfig::Room>> {
public:
    CheckEnterRaidOfflineCmd(RaidServices raid, RaidEntryServices entry, RaidEntrySignals signals)
        : raid_(std::move(raid)), entry_(std::move(entry)), signals_(std::move(signals)) {}
    explicit CheckEnterRaidOfflineCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::RaidBossConfig::Room> room) override;

private:
    RaidServices raid_;
    RaidEntryServices entry_;
    RaidEntrySignals signals_;
};

// Enters the room online: after the entry check the battle is marked
// online and the hero enters with the companions found, in their order, each
// a copy of its own; none found is an online battle without a companion.
class CheckEnterRaidOnlineCmd final : public platform::inject::Command<std::shared_ptr<const config::RaidBossConfig::Room>> {
public:
    CheckEnterRaidOnlineCmd(RaidServices raid, RaidEntryServices entry, RaidEntrySignals signals)
        : raid_(std::move(raid)), entry_(std::move(entry)), signals_(std::move(signals)) {}
    explicit CheckEnterRaidOnlineCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::RaidBossConfig::Room> room) override;

private:
    RaidServices raid_;
    RaidEntryServices entry_;
    RaidEntrySignals signals_;
};

// Enters a checked room, in this order: pays the room's stamina, books the
// entry on the hero's raid record, makes the raid battle mode (whose boss,
// once made, sends the enter analytics), saves, loads the battle, then
// uploads the hero's arena snapshot, counts the daily quest and sends the
// relic event. The entry is refused, before anything is paid, when the
// check no longer passes; a failing upload, quest or event is logged and
// the battle goes on.
class EnterRaidBossCmd final
    : public platform::inject::Command<std::shared_ptr<const config::RaidBossConfig::Room>, std::shared_ptr<const dungeon::RaidTeamData>> {
public:
    // The daily quests' metric of a raid entered.
    static constexpr int32_t kEnterRaidQuestMetric = 15;

    EnterRaidBossCmd(RaidServices raid, RaidEntryServices entry, RaidEntrySignals signals)
        : raid_(std::move(raid)), entry_(std::move(entry)), signals_(std::move(signals)) {}
    explicit EnterRaidBossCmd(const platform::inject::InjectionBinder& binder);

    // A missing room or team throws "{0} is null".
    void Execute(std::shared_ptr<const config::RaidBossConfig::Room> room,
                 std::shared_ptr<const dungeon::RaidTeamData> team) override;

private:
    // The enter analytics, once the battle's boss is made.
    static void SendEnterRaid(const RaidServices& raid, const RaidEntryServices& entry, const dungeon::RaidBossModeLogic& mode,
                              const config::RaidBossConfig::Room& room);

    RaidServices raid_;
    RaidEntryServices entry_;
    RaidEntrySignals signals_;
};

// The party search for a room: after the entry check and while the season
// is open, the raid's cloud is asked for a companion (or, in single mode,
// only told of a solo battle). A companion whose id names a readable
// snapshot is shown in the find-party popup and kept for the online entry;
// an empty or malformed id, or an unreadable snapshot, offers to search
// again or start alone. The waiting indicator is hidden on every way out.
class FindRaidPartyCmd final : public platform::inject::Command<FindPartyParameter> {
public:
    FindRaidPartyCmd(RaidServices raid, RaidEntryServices entry, RaidEntrySignals signals)
        : raid_(std::move(raid)), entry_(std::move(entry)), signals_(std::move(signals)) {}
    explicit FindRaidPartyCmd(const platform::inject::InjectionBinder& binder);

    void Execute(FindPartyParameter parameter) override;

private:
    std::shared_ptr<FindRaidPartyCmd> Self();
    void OnFound(const FindPartyParameter& parameter, const std::string& userId);
    void NotFound(const FindPartyParameter& parameter);
    void StartAlone(const FindPartyParameter& parameter);

    RaidServices raid_;
    RaidEntryServices entry_;
    RaidEntrySignals signals_;
};

}  // namespace features
