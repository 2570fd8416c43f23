/*
 * Reads the sound settings from JSON into one map per section and answers lookups from them. Load
 * reads the file and hands its text to Parse; Parse and Read check that the text is a JSON object
 * and pass it to FromJson, which fills the maps. A bad entry is logged and left out of its map,
 * and the getters supply the default for whatever is absent, so callers need no error handling of
 * their own.
 */
#include "av/sound/SoundConfig.h"

#include <fmt/format.h>


#include "core/DLog.h"
#include "platform/Error.h"
#include "platform/WholeFile.h"
#include "platform/json/Json.h"

namespace av {
namespace {

using platform::json::Json;

// Answers a reference in both cases, so the getters copy nothing. The static empty string outlives
// each call; a found entry lives only as long as the config it is in.
const std::string& Find(const auto& paths, auto key) {
    static const std::string kNone;
    const auto it = paths.find(key);
    return it == paths.end() ? kNone : it->second;
}

// Reads one object of the settings keyed by member names of E; `read` turns
// a value into the entry, or logs and answers false.
template <typename E, typename Read>
void ReadSection(const Json& root, std::string_view section, std::string_view fileName, Read read) {
    const auto it = root.find(std::string(section));
    if (it == root.end()) {
        core::DLog::LogWarning(fmt::format("Sound settings '{0}' have no \"{1}\"", fileName, section));
        return;
    }
    if (!it->is_object()) {
        core::DLog::LogError(fmt::format("\"{0}\" of sound settings '{1}' is not an object", section, fileName));
        return;
    }
    for (const auto& [name, value] : it->items()) {
        const auto member = helpers::EnumValueOf<E>(name);
        if (!member) {
            core::DLog::LogError(fmt::format("Unknown {0} '{1}' in \"{2}\" of sound settings '{3}'", helpers::EnumTypeName<E>(),
                                             name, section, fileName));
            // An unknown name costs only its own entry; the rest of the section is still read.
            continue;
        }
        read(*member, name, value);
    }
}

template <typename E>
void ReadPaths(const Json& root, std::string_view section, std::string_view fileName, std::map<E, std::string>& paths) {
    ReadSection<E>(root, section, fileName, [&](E member, const std::string& name, const Json& value) {
        if (!value.is_string()) {
            core::DLog::LogError(fmt::format("Sound path of '{0}' in sound settings '{1}' is not a text", name, fileName));
            return;
        }
        paths[member] = value.get<std::string>();
    });
}

// The status loops: optional; each value a sound path.
void ReadStatusLoops(const Json& root, std::string_view fileName, std::map<std::string, std::string, std::less<>>& loops) {
    const auto it = root.find("statusLoops");
    // Absent without a warning, unlike the sections ReadSection handles, because this one is
    // optional.
    if (it == root.end()) return;
    if (!it->is_object()) {
        core::DLog::LogError(fmt::format("\"statusLoops\" of sound settings '{0}' is not an object", fileName));
        return;
    }
    for (const auto& [effectPath, value] : it->items()) {
        if (!value.is_string()) {
            core::DLog::LogError(
                fmt::format("Sound path of status effect '{0}' in sound settings '{1}' is not a text", effectPath, fileName));
            continue;
        }
        // Keys are free text here, not enum members, so a mistyped effect path is accepted and
        // simply never found.
        loops[effectPath] = value.get<std::string>();
    }
}

}  // namespace

SoundConfig SoundConfig::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    if (!text) {
        core::DLog::LogError(fmt::format("Cannot read the sound settings '{0}': every sound plays at full volume and none has a path",
                                         file.string()));
        // An empty config is usable: Volume answers 1 for each group and the path getters answer
        // the empty string.
        return {};
    }
    return Parse(*text, file.string());
}

// Never fails towards the caller: text that is broken or not an object gives the empty config
// after one log line. Read makes the same two checks but answers a Failure, leaving the report to
// its caller.
SoundConfig SoundConfig::Parse(std::string_view text, std::string_view fileName) {
    SoundConfig config;
    Json root;
    try {
        root = platform::json::Parse(text);
    } catch (const platform::Error& error) {
        core::DLog::LogError(fmt::format("Sound settings '{0}' are not valid JSON: {1}", fileName, error.what()));
        return config;
    }
    if (!root.is_object()) {
        core::DLog::LogError(fmt::format("Sound settings '{0}' are not a JSON object", fileName));
        return config;
    }
    return FromJson(root, fileName);
}

platform::engine::Result<SoundConfig> SoundConfig::Read(std::string_view text) {
    Json root;
    try {
        root = platform::json::Parse(text);
    } catch (const platform::Error& error) {
        return platform::engine::Failure{fmt::format("not valid JSON: {0}", error.what())};
    }
    if (!root.is_object()) return platform::engine::Failure{"not a JSON object"};
    // Only the text is known here, so log lines about single entries name the resource path in
    // place of a file.
    return FromJson(root, kResourcePath);
}

// Expects an object as root, which both callers have checked. With "volumes" of {"BGM": 0.6, "FX":
// 2}, BGM is stored as 0.6, while FX is logged and not stored, so Volume answers 1 for it.
SoundConfig SoundConfig::FromJson(const Json& root, std::string_view fileName) {
    SoundConfig config;
    ReadSection<SoundGroup>(root, "volumes", fileName, [&](SoundGroup group, const std::string& name, const Json& value) {
        if (!value.is_number()) {
            core::DLog::LogError(fmt::format("Volume of '{0}' in sound settings '{1}' is not a number", name, fileName));
            return;
        }
        const float volume = value.get<float>();
        // Written as a negated range test so that NaN, which fails every comparison, is refused as
        // well.
        if (!(volume >= 0.0f && volume <= 1.0f)) {
            core::DLog::LogError(fmt::format("Volume {0} of '{1}' in sound settings '{2}' is outside 0 to 1: 1 is used", volume, name,
                                             fileName));
            return;
        }
        config.volumes_[group] = volume;
    });
    for (const auto& member : helpers::EnumMembers<SoundGroup>()) {
        // Skipped when "volumes" is absent or not an object: ReadSection has reported that once,
        // and a warning per group would only repeat it. The contains test must come first, since
        // at throws for a missing key. A volume refused above counts as not given here too.
        if (root.contains("volumes") && root.at("volumes").is_object() && !config.volumes_.contains(member.value)) {
            core::DLog::LogWarning(fmt::format("Sound settings '{0}' give no volume to '{1}': 1 is used", fileName, member.name));
        }
    }
    ReadPaths(root, "uiSfx", fileName, config.uiSfx_);
    ReadPaths(root, "music", fileName, config.music_);
    ReadPaths(root, "ambience", fileName, config.ambience_);
    ReadStatusLoops(root, fileName, config.statusLoops_);
    return config;
}

float SoundConfig::Volume(SoundGroup group) const {
    const auto it = volumes_.find(group);
    return it == volumes_.end() ? 1.0f : it->second;
}

const std::string& SoundConfig::GetUISfxPath(UISfx sfx) const { return Find(uiSfx_, sfx); }
const std::string& SoundConfig::GetMusicPath(MusicScene scene) const { return Find(music_, scene); }
const std::string& SoundConfig::GetAmbiencePath(Ambience ambience) const { return Find(ambience_, ambience); }
const std::string& SoundConfig::GetStatusLoopPath(std::string_view effectPath) const {
    // The map compares with std::less<>, so the view is looked up without building a string.
    return Find(statusLoops_, effectPath);
}

}  // namespace av
