#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "av/sound/Ambience.h"
#include "av/sound/MusicScene.h"
#include "av/sound/SoundGroup.h"
#include "av/sound/UISfx.h"
#include "platform/engine/Result.h"
#include "platform/json/JsonFwd.h"

namespace av {

// The sound settings, a tool asset: a volume per sound group, and the sound
// path of every interface sound, music scene and ambience. The file is JSON
// with the members "volumes", "uiSfx", "music" and "ambience", each an
// object keyed by member names ("BGM": 0.6, "SHOW_POPUP": "Sound/UI/show_popup"),
// and "statusLoops", keyed by the effect template a status shows on its
// fighter, the sound that loops while it does
// ("Effect/Fx/BurnLoop": "Sound/Battle/status_burn").
class SoundConfig {
public:
    // The game's settings are this file of the tool assets' folder.
    static constexpr std::string_view kFileName = "SoundConfig.json";
    static constexpr std::string_view kResourcePath = "ScriptableObject/SoundConfig";

    // Reads the settings; every problem (unreadable file, broken JSON, an
    // unknown name, a value of the wrong kind, a volume outside [0, 1], a
    // group without a volume) is logged with the file name, and what is
    // good is kept.
    static SoundConfig Load(const std::filesystem::path& file);
    static SoundConfig Parse(std::string_view text, std::string_view fileName);
    // The tool asset's reader: text that is not a JSON object fails; the
    // problems of its entries are logged as Parse logs them.
    static platform::engine::Result<SoundConfig> Read(std::string_view text);

    // The group's volume, 1 when the settings give none.
    float Volume(SoundGroup group) const;
    // The sound path of an interface sound; empty when it has none.
    const std::string& GetUISfxPath(UISfx sfx) const;
    const std::string& GetMusicPath(MusicScene scene) const;
    const std::string& GetAmbiencePath(Ambience ambience) const;
    // The loop of a status's effect template; empty when it has none.
    const std::string& GetStatusLoopPath(std::string_view effectPath) const;
    // Every status loop, by effect template.
    const std::map<std::string, std::string, std::less<>>& StatusLoops() const { return statusLoops_; }

private:
    static SoundConfig FromJson(const platform::json::Json& root, std::string_view fileName);

    std::map<SoundGroup, float> volumes_;
    std::map<UISfx, std::string> uiSfx_;
    std::map<MusicScene, std::string> music_;
    std::map<Ambience, std::string> ambience_;
    std::map<std::string, std::string, std::less<>> statusLoops_;
};

}  // namespace av
