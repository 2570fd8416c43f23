#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class FeatureUnlocks;
class WorldMapProgress;
}  // namespace dungeon
namespace platform::cloud {
class RemoteConfig;
}
namespace platform::engine {
class Device;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace features {
struct ValidateXmasOnlineTimeSignal;
class CompanionsPort;
class EquipmentInventoryPort;
class TowerPort;
}  // namespace features
namespace ui {
class HeroRosterPort;
class LiveEventsPort;
class ShopPort;
}  // namespace ui

namespace app {

class OnlinePort;
class RaidPort;

// Brings the account up to date at every entry from the title screen:
// migrations of records older versions wrote (gated on the version of the
// previous launch, `lastVersionPlayed`), configuration saved inside records,
// event records, skill loadouts; then a save is asked for. Each step runs
// guarded for each hero: a failure is logged with the step and the hero and
// the other steps and heroes still run.
//
// Reads the registry and the ports of the owners it repairs for from the
// binder, and when bound the world-map progress, the feature unlocks and the
// device; the tutorial and the seasonal online timer as start-up registers
// them.
class ValidateUserDataCmd final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit ValidateUserDataCmd(const platform::inject::InjectionBinder& binder);
    ~ValidateUserDataCmd() override;

    void Execute(std::shared_ptr<userdata::UserData> UserData) override;

private:
    using Step = std::function<void(userdata::MainCharacterData&)>;

    // Runs the step on the hero, logging a failure with both.
    static void Guarded(std::string_view step, userdata::MainCharacterData& hero, const Step& repair);
    // Runs the step on every hero of the account in list order.
    static void ForEveryHero(std::string_view step, userdata::UserData& user, const Step& repair);
    // Whether the migration that came with `version` applies: the account was
    // last played with an older version (or one that does not parse) and this
    // build is at that version or later. A new account was not played before;
    // a build older than the migration (ours numbers its own versions) has no
    // saves from before it and runs none.
    bool NeedsMigrationTo(const userdata::UserData& user, std::string_view version) const;

    int32_t Level(const userdata::MainCharacterData& hero) const;
    void ValidateDailyLogin(userdata::MainCharacterData& hero);
    void ValidateKeys(userdata::MainCharacterData& hero);
    void ValidateExpFormula(userdata::MainCharacterData& hero);
    void ValidateWorldMap(userdata::MainCharacterData& hero);
    void ValidatePiggyBanks(userdata::MainCharacterData& hero);
    void ValidateCountry(const std::shared_ptr<userdata::UserData>& user, userdata::MainCharacterData& hero);
    void ValidateSeasonalEvent(userdata::MainCharacterData& hero);
    void ValidateWarAndInvasion(userdata::MainCharacterData& hero);
    void ValidateTutorial(userdata::UserData& user);

    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<features::TowerPort> tower;
    std::shared_ptr<RaidPort> raid;
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<ui::HeroRosterPort> roster;
    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<features::EquipmentInventoryPort> equipment;
    std::shared_ptr<features::CompanionsPort> companions;
    std::shared_ptr<OnlinePort> online;
    std::shared_ptr<dungeon::WorldMapProgress> worldMapProgress;
    std::shared_ptr<dungeon::FeatureUnlocks> featureUnlocks;
    std::shared_ptr<platform::engine::Device> device;
    std::shared_ptr<platform::cloud::RemoteConfig> remote;
    std::shared_ptr<features::ValidateXmasOnlineTimeSignal> validateXmasOnlineTime;
};

}  // namespace app
