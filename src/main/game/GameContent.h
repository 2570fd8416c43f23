#pragma once

#include <filesystem>

#include "av/localization/LocalizationScope.h"
#include "av/sound/SoundSystem.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneManager.h"

namespace app_main {

class GameEngine;
class GameHost;
struct GamePlatform;

// The shipped content one run of the game reads: the texts, the assets the
// scenes load, the tool assets with the sound settings, the sound with the
// menu music playing, the manager every scene loads through and the
// interface's atlases.
struct GameContent {
    // The platform, the engine and the host outlive the content.
    GameContent(const std::filesystem::path& contentFolder, GamePlatform& platform, GameEngine& engine, GameHost& host);
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    av::LocalizationScope texts;
    platform::engine::DirectoryAssetStore sceneAssets;
    av::SoundSystem sound;
    // The boot and title scenes load directly, the later ones through the
    // scene loader that shares it.
    platform::engine::SceneManager scenes;
};

}  // namespace app_main
