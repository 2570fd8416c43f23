/*
 * Reads the stored settings and pushes each into the part that acts on it: the sound service, the
 * frame-rate meter and the localization. A part that is not there is skipped, and the rest still
 * apply.
 */
#include "ui/settings/InitSettingCmd.h"

#include "av/localization/Localization.h"
#include "av/sound/SoundManager.h"
#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneManager.h"
#include "services/scenes/SceneLoaderSubSystem.h"
#include "ui/settings/HUDFPS.h"

namespace app {

void InitSettingCmd::Execute() {
    const bool muteSound = helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::MUTE_SOUND, false);
    const bool muteMusic = helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::MUTE_MUSIC, false);
    if (const auto sounds = core::Service::Get<av::SoundManager>()) {
        sounds->MuteMusic(muteMusic);
        sounds->MuteSound(muteSound);
    }
    const bool showFps = helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::FPS, false);
    // Called for a stored false as well: Enable then makes the meter with its label hidden, and
    // frames are counted from here on.
    if (platform::engine::SceneManager* scenes = GameSceneManager()) ui::HUDFPS::Enable(scenes->GetScene(), showFps);
    ApplyChangeLanguage(helpers::PlayerPrefsX::GetString(helpers::PlayerPrefsX::CACHE_CHANGE_LANGUAGE, ""));
}

void InitSettingCmd::ApplyChangeLanguage(std::string_view language) {
    const auto texts = core::Service::Get<av::Localization>();
    // An unknown language is turned away before the switch, leaving the current one in use.
    if (!texts || language.empty() || !texts->HasLanguage(language)) return;
    texts->SetCurrentLanguage(language);
}

}  // namespace app
