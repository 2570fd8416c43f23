/*
 * Gathers in one bundle what an application context starts from, with the asset store left as a
 * factory that runs only when called. The clock, queue and folder are kept as borrowed pointers or
 * references, so the bundle owns none of them.
 */
#include "support/app/ShippedEntrySources.h"

#include <filesystem>

#include "config/ConfigTables.h"
#include "platform/engine/resources/DirectoryAssetStore.h"

namespace app_test {

std::shared_ptr<app::SubSystemSources> ShippedEntrySources(const platform::engine::TimeSource& time,
                                                           platform::engine::MainThreadQueue& queue,
                                                           platform::engine::PersistentFolder* folder) {
    auto sources = std::make_shared<app::SubSystemSources>();
    // The queue is captured by reference, so it must still stand whenever the factory is called.
    sources->makeAssets = [&queue] {
        return std::make_unique<platform::engine::DirectoryAssetStore>(std::filesystem::path(GAME_SOURCE_DIR) / "data",
                                                                      queue);
    };
    sources->time = &time;
    sources->tables = &config::GameTableTypes();
    sources->applicationVersion = "1.0.0";
    sources->folder = folder;
    return sources;
}

}  // namespace app_test
