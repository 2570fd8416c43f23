#include "main/game/GameContent.h"

#include "app/assets/ToolAssetData.h"
#include "app/context/StartCommand.h"
#include "av/sound/SoundConfig.h"
#include "core/DLog.h"
#include "main/game/GameEngine.h"
#include "main/game/GameHost.h"
#include "main/game/GamePlatform.h"
#include "platform/engine/Platform.h"

namespace app_main {
namespace {

// The sound settings of the tool assets, which load first for them; the
// defaults, logged, when they are missing.
av::SoundConfig LoadSoundSettings(platform::engine::AssetStore& assets) {
    app::ToolAssetData::Init(assets);
    if (!app::ToolAssetData::SoundConfig) {
        core::DLog::LogError("The sound settings are missing: every sound plays at full volume");
        return av::SoundConfig();
    }
    return *app::ToolAssetData::SoundConfig;
}

}  // namespace

GameContent::GameContent(const std::filesystem::path& contentFolder, GamePlatform& platform, GameEngine& engine,
                         GameHost& host)
    : texts(contentFolder),
      sceneAssets(contentFolder, platform.device->GetQueue()),
      sound(platform.device->GetAudio(), contentFolder, LoadSoundSettings(sceneAssets)),
      scenes(engine.scene, sceneAssets) {
    engine.loop.AddUpdate([this] { sound.Update(static_cast<float>(platform::engine::MainLoop::kTickSeconds)); });
    // From the first frame: the title's own music, which the title screen keeps.
    sound.Manager().playMusic(av::MusicScene::TITLE);
    host.sources->sceneManager = &scenes;
    engine.loop.AddUpdate([this] { scenes.Update(); });
    engine.atlases.LoadFolder(contentFolder / "ui" / "atlases");
}

}  // namespace app_main
