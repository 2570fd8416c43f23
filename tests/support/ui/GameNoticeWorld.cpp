/*
 * Loads the configuration from the source tree's data directory and points the notice sources at
 * this object's own signals, hero and save counter.
 */
#include "support/ui/GameNoticeWorld.h"

#include <filesystem>

#include "config/ConfigTables.h"
#include "config/registry/BuiltInTexts.h"
#include "helpers/FeatureUtils.h"

namespace test_support {

GameNoticeWorld::GameNoticeWorld()
    : assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
      configs(std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets),
                                                      "1.0.0")) {
    helpers::FeatureUtils::SetContext(&features);
    configs->Init();
    sources.signals = &signals;
    sources.currentHero = [this] { return &hero; };
    sources.saveNow = [this] { ++saves; };
}

// Runs before the members are destroyed, so the shared context does not outlive features.
GameNoticeWorld::~GameNoticeWorld() { helpers::FeatureUtils::SetContext(nullptr); }

}  // namespace test_support
