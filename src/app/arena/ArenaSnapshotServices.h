#pragma once

#include <memory>
#include <string_view>

#include "features/arena/api/MainCharacterDataStorage.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

struct CloudPlatform;

// What the game's snapshot storages run on: the database instance at the
// address while the cloud database is available, the hero's level and power
// from the hero tables, the remote switches of section compression, and the
// check that another player's hero can be fought.
features::SnapshotServices ArenaSnapshotServices(platform::inject::InjectionBinder* binder, std::shared_ptr<CloudPlatform> cloud,
                                                 std::string_view databaseUrl);

// The default instance while the cloud database is available, else null.
features::DatabaseSource CloudDatabaseSource(std::shared_ptr<CloudPlatform> cloud, std::string_view databaseUrl);

}  // namespace app
