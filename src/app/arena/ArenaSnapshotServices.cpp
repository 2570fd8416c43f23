/*
 * Supplies what hero snapshots are stored and checked with: functions that give the cloud
 * database, and a SnapshotServices with level, power and a fitness check. The database functions
 * answer null while the cloud is unavailable and are meant to be asked again at each use. Level,
 * power and check share one late lookup of the hero's progress; the first two let its exception
 * out, while check turns it into a text.
 */
#include "app/arena/ArenaSnapshotServices.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "app/login/CloudPlatform.h"
#include "app/login/CloudStartUpCommands.h"
#include "core/DLog.h"
#include "config/constants/GameConfigConstant.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/equipment/UserDataUtils.h"
#include "features/raidboss/api/RaidDatabase.h"
#include "platform/cloud/CloudService.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace app {

features::DatabaseSource CloudDatabaseSource(std::shared_ptr<CloudPlatform> cloud, std::string_view databaseUrl) {
    // The address is copied into a string because the view given may not outlive the returned
    // function.
    return [cloud = std::move(cloud), url = std::string(databaseUrl)]() -> platform::cloud::Database* {
        // Availability is read at each call, and a flag not yet set counts as unavailable, so the
        // same function starts to answer once the flag turns true.
        if (!cloud || !cloud->service || !PlayState()->cloudAvailable.value_or(false)) return nullptr;
        try {
            return &cloud->service->Database(url);
        } catch (const std::exception& error) {
            // A failure to open the instance is logged and reported as null, like an absent cloud,
            // so callers have one case to handle.
            core::DLog::LogError(error.what());
            return nullptr;
        }
    };
}

features::DatabaseSource RaidCloudDatabaseSource(std::shared_ptr<CloudPlatform> cloud) {
    return [cloud = std::move(cloud)]() -> platform::cloud::Database* {
        if (!cloud || !cloud->service || !PlayState()->cloudAvailable.value_or(false)) return nullptr;
        // The address comes from the configuration, so nothing can be opened before the constants
        // are read.
        const auto constants = PlayState()->GetConfig<config::GameConfigConstant>();
        if (!constants) return nullptr;
        platform::cloud::CloudService* service = cloud->service.get();
        return features::raid::RaidDatabase::Obtain([service] { return service; }, *constants)();
    };
}

features::SnapshotServices ArenaSnapshotServices(platform::inject::InjectionBinder* binder, features::DatabaseSource database) {
    features::SnapshotServices services;
    services.database = std::move(database);
    // Without a binder only the database is set; level, power, check and the remote switches stay
    // at their defaults.
    if (binder == nullptr) return services;
    services.remoteConfig = SharedRemoteConfig(*binder);
    // The hero's progress is looked up at each call: the arena binds before
    // the stand-in that answers it, and a service read once here would stay
    // missing, leaving level 1 and power 0 in every snapshot and join.
    const auto progressOf = [binder]() -> std::shared_ptr<dungeon::HeroProgress> {
        const std::shared_ptr<dungeon::HeroProgress> progress = binder->TryGet<dungeon::HeroProgress>();
        if (!progress) throw std::logic_error("the hero's progress is not bound");
        return progress;
    };
    services.level = [progressOf](const userdata::MainCharacterData& hero) { return progressOf()->Level(hero); };
    services.power = [progressOf](userdata::MainCharacterData& hero) -> int64_t {
        return UserDataUtils::GetCharacterTotalPower(hero, *progressOf());
    };
    // An empty result means the hero can be fought; otherwise the text is the reason. Exceptions
    // from the lookup or the stat calculation become that text too, so one bad snapshot is refused
    // and does not stop the caller.
    services.check = [progressOf](userdata::MainCharacterData& hero) -> std::optional<std::string> {
        try {
            const std::shared_ptr<dungeon::HeroProgress> progress = progressOf();
            const auto data = UserDataUtils::GenerateHeroDataWithEquipment(hero, progress->Level(hero), *progress);
            if (!data) return fmt::format("hero group {0} is not in the hero tables", hero.groupId);
            const auto stats = data->GetTotalStats();
            // Broken snapshot values can yield NaN or infinity, which would spread through any
            // damage or health computed from them; one such value among the three is enough to
            // refuse the hero.
            if (!std::isfinite(stats->FinalAttack()) || !std::isfinite(stats->FinalDef()) || !std::isfinite(stats->FinalHp()))
                return std::string("a stat is not finite");
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::nullopt;
    };
    return services;
}

}  // namespace app
