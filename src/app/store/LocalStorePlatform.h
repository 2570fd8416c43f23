#pragma once

#include <filesystem>
#include <memory>

namespace platform {
class Settings;
}
namespace platform::engine {
class Platform;
}
namespace platform::store {
struct StoreConnection;
}

namespace app {

// The settings key prefix of the local store's scripted outcomes: the key
// "store.outcome.<sku>" ("store.outcome.crystal_101") names how a purchase
// of that product ends: "success", "cancel", "fail", "redeliver" or
// "unavailable".
inline constexpr const char* kStoreOutcomeSettingPrefix = "store.outcome.";
// The store's catalogue in the content folder.
inline constexpr const char* kStoreCataloguePath = "store/catalogue.json";

// The store of this machine, over the content folder's catalogue, with its
// purchases kept in the data folder's cloud file until the game confirms
// them. A windowed run asks the player to confirm each purchase; a headless
// one approves it. A catalogue or log that cannot be read is logged as an
// error: without a catalogue the store does not start, without a log no
// purchase survives a restart.
std::shared_ptr<platform::store::StoreConnection> OpenLocalStore(platform::engine::Platform& platform,
                                                                 const platform::Settings& settings,
                                                                 const std::filesystem::path& contentFolder);

// The purchase services made over the run's store go with the run: a later
// run in the same process makes its own over its own store.
void ReleaseStoreServices();

}  // namespace app
