#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "av/localization/LocalizationScope.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/inject/Context.h"
#include "platform/ui/Atlas.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/UiTestScene.h"
#include "userdata/MainCharacterData.h"

namespace platform::engine {
class SceneObject;
}

namespace screen_test {

// The battle screen's parts on an 800x600 interface, made from the shipped
// templates with the shipped texts, mediated by a context that binds the
// battle scene's signals, the blackboard with a run record and its signal
// registry, the play state, and sounds that play nothing but are counted.
class ScreenTestWorld {
public:
    static constexpr float kStep = 0.02f;

    ScreenTestWorld();
    ~ScreenTestWorld();
    ScreenTestWorld(const ScreenTestWorld&) = delete;
    ScreenTestWorld& operator=(const ScreenTestWorld&) = delete;

    // The template made under the context's home; fails the test when it
    // cannot be made.
    platform::engine::SceneObject& Make(std::string_view templatePath);
    template <class V>
    V& MakeView(std::string_view templatePath) {
        return *Make(templatePath).GetComponent<V>();
    }

    template <class S>
    std::shared_ptr<S> Signal() {
        return context.Injection().Get<S>();
    }

    // One interface frame, as the game runs it.
    void Tick();
    void Ticks(int count);
    // How often the interface sound has started.
    int Played(av::UISfx sound) const;

    test_support::TempFolder soundFolder;
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips;
    av::SoundManager sounds;
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    platform::ui::AtlasLibrary atlases;
    test_support::UiTestScene ui;
    std::shared_ptr<config::ConfigManager> configs;
    userdata::MainCharacterData hero;
    platform::engine::Random engineRandom;
    std::shared_ptr<dungeon::DungeonService> board = std::make_shared<dungeon::DungeonService>();
    dungeon::UpdateDungeonObjectiveListStageSignal objectiveList;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal objectiveItem;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    std::shared_ptr<dungeon_test::FixedGameStaticData> playState = std::make_shared<dungeon_test::FixedGameStaticData>();
    platform::inject::Context context;
    std::unique_ptr<dungeon::DungeonSignalManager> signalManager;
    platform::engine::SceneObject* home = nullptr;
};

}  // namespace screen_test
