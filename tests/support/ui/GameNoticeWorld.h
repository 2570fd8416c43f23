#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/registry/ConfigManager.h"
#include "helpers/FeatureUnlockContext.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/notices/PopupNotifyManager.h"
#include "userdata/MainCharacterData.h"

namespace test_support {

// Every feature's row enabled at level 0; the account clears every node.
class EveryFeatureOpen final : public helpers::FeatureUnlockContext {
public:
    std::optional<helpers::FeatureUnlockRow> FindRow(helpers::FeatureName) const override {
        return helpers::FeatureUnlockRow{true, 0, 0, "NULL"};
    }
    std::string RemoteText(std::string_view) const override { return {}; }
    int CurrentHeroLevel() const override { return 1; }
    int HighestHeroLevel() const override { return 1; }
    bool IsNodeCleared(std::string_view) const override { return true; }
    std::string NodeName(std::string_view) const override { return {}; }
};

// What the game's notices read, on the shipped tables, for a hero whose
// features are all open (the feature context set while it lives): the
// notices' signals, the hero, and the saves asked for, counted.
struct GameNoticeWorld {
    GameNoticeWorld();
    ~GameNoticeWorld();
    GameNoticeWorld(const GameNoticeWorld&) = delete;
    GameNoticeWorld& operator=(const GameNoticeWorld&) = delete;

    EveryFeatureOpen features;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets;
    std::shared_ptr<config::ConfigManager> configs;
    platform::inject::InjectionBinder signals;
    userdata::MainCharacterData hero;
    int saves = 0;
    ui::NoticeSources sources;
};

}  // namespace test_support
