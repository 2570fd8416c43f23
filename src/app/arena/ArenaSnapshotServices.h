#pragma once

#include <memory>
#include <string_view>

#include "features/arena/api/MainCharacterDataStorage.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

struct CloudPlatform;

// What the game's snapshot storages run on: the database instance given,
// the hero's level and power from the hero tables, the remote switches of
// section compression, and the check that another player's hero can be
// fought.
features::SnapshotServices ArenaSnapshotServices(platform::inject::InjectionBinder* binder, features::DatabaseSource database);

// The instance at the address while the cloud database is available, else null.
features::DatabaseSource CloudDatabaseSource(std::shared_ptr<CloudPlatform> cloud, std::string_view databaseUrl);
// The raid's instance, at the configuration's "firebaseDatabaseUrlOfRaid",
// while the cloud database is available and the configuration is read;
// else null.
features::DatabaseSource RaidCloudDatabaseSource(std::shared_ptr<CloudPlatform> cloud);

}  // namespace app
