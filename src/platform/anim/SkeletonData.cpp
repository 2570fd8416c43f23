/*
 * Reads a skeleton's clips, mixes and bones from JSON and answers lookups by clip name. Parse
 * checks the shape and types of the JSON and gathers plain lists; the constructor then checks how
 * they fit together, such as duplicates and mixes naming unknown clips. Data built directly in
 * code therefore meets the same consistency rules. Parse puts the source's name in front of errors
 * from either stage.
 */
#include "platform/anim/SkeletonData.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace platform::anim {

namespace {

// Zero passes; negative, infinite and NaN values do not. The caller words 'what', so the message
// can name the clip or mix at fault.
float Seconds(const json::Json& value, std::string_view what, std::string_view sourceName) {
    if (!value.is_number()) throw Error(fmt::format("Skeleton '{0}': {1} must be a number", sourceName, what));
    const float seconds = value.get<float>();
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw Error(fmt::format("Skeleton '{0}': {1} must be 0 or more", sourceName, what));
    }
    return seconds;
}

// Expects an object, which the callers check first. A missing key, another type and an empty
// string all give the same error.
std::string Text(const json::Json& object, const char* key, std::string_view what, std::string_view sourceName) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw Error(fmt::format("Skeleton '{0}': {1} needs a '{2}'", sourceName, what, key));
    }
    return found->get<std::string>();
}

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view text, std::string_view sourceName) {
    json::Json root;
    try {
        root = json::Parse(text);
    } catch (const Error& error) {
        throw Error(fmt::format("Skeleton '{0}': {1}", sourceName, error.what()));
    }
    if (!root.is_object()) throw Error(fmt::format("Skeleton '{0}' must be a JSON object", sourceName));
    const auto clipsIt = root.find("clips");
    if (clipsIt == root.end() || !clipsIt->is_array()) {
        throw Error(fmt::format("Skeleton '{0}' needs a 'clips' list", sourceName));
    }
    std::vector<SkeletonClip> clips;
    for (const auto& entry : *clipsIt) {
        if (!entry.is_object()) throw Error(fmt::format("Skeleton '{0}': every clip must be an object", sourceName));
        // Read before the duration so that errors about the duration can name the clip.
        std::string name = Text(entry, "name", "a clip", sourceName);
        const auto duration = entry.find("duration");
        if (duration == entry.end()) throw Error(fmt::format("Skeleton '{0}': clip '{1}' needs a 'duration'", sourceName, name));
        const float seconds = Seconds(*duration, fmt::format("the duration of clip '{0}'", name), sourceName);
        // The name is moved only now, after the message text above has used it.
        clips.push_back({std::move(name), seconds});
    }
    // Without 'defaultMix', pairs that have no mix of their own get 0 seconds.
    float defaultMix = 0.0f;
    if (const auto found = root.find("defaultMix"); found != root.end()) {
        defaultMix = Seconds(*found, "'defaultMix'", sourceName);
    }
    // A list rather than a map, so a pair given twice reaches the constructor and is refused there
    // instead of one silently winning.
    std::vector<std::pair<std::pair<std::string, std::string>, float>> mixes;
    if (const auto found = root.find("mixes"); found != root.end()) {
        if (!found->is_array()) throw Error(fmt::format("Skeleton '{0}': 'mixes' must be a list", sourceName));
        for (const auto& entry : *found) {
            if (!entry.is_object()) throw Error(fmt::format("Skeleton '{0}': every mix must be an object", sourceName));
            std::string from = Text(entry, "from", "a mix", sourceName);
            std::string to = Text(entry, "to", "a mix", sourceName);
            const auto duration = entry.find("duration");
            if (duration == entry.end()) {
                throw Error(fmt::format("Skeleton '{0}': the mix from '{1}' to '{2}' needs a 'duration'", sourceName, from, to));
            }
            const float seconds = Seconds(*duration, fmt::format("the mix from '{0}' to '{1}'", from, to), sourceName);
            mixes.push_back({{std::move(from), std::move(to)}, seconds});
        }
    }
    // 'bones' may be left out, which gives an empty list. Empty and repeated names are left to the
    // constructor.
    std::vector<std::string> bones;
    if (const auto found = root.find("bones"); found != root.end()) {
        if (!found->is_array()) throw Error(fmt::format("Skeleton '{0}': 'bones' must be a list", sourceName));
        for (const auto& entry : *found) {
            if (!entry.is_string()) throw Error(fmt::format("Skeleton '{0}': every bone must be a name", sourceName));
            bones.push_back(entry.get<std::string>());
        }
    }
    // The constructor knows no source, so its messages get the prefix here.
    try {
        return SkeletonData(std::move(clips), defaultMix, std::move(mixes), std::move(bones));
    } catch (const Error& error) {
        throw Error(fmt::format("Skeleton '{0}': {1}", sourceName, error.what()));
    }
}

// Clips are stored before the mixes are looked at, because FindAnimation searches clips_. The
// mixes come by value, so their names can be moved into the map.
SkeletonData::SkeletonData(std::vector<SkeletonClip> clips, float defaultMix,
                           std::vector<std::pair<std::pair<std::string, std::string>, float>> mixes,
                           std::vector<std::string> bones)
    : clips_(std::move(clips)), defaultMix_(defaultMix), bones_(std::move(bones)) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].empty()) throw Error("a bone needs a name");
        // Compares each name with the earlier ones only, so each pair is compared once and the
        // error comes at the second occurrence.
        for (std::size_t j = 0; j < i; ++j) {
            if (bones_[j] == bones_[i]) throw Error(fmt::format("duplicated bone '{0}'", bones_[i]));
        }
    }
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name.empty()) throw Error("a clip needs a name");
        for (std::size_t j = 0; j < i; ++j) {
            if (clips_[j].name == clips_[i].name) throw Error(fmt::format("duplicated clip '{0}'", clips_[i].name));
        }
    }
    for (auto& [pair, seconds] : mixes) {
        // Both ends of a mix must be known clips; a misspelt name would otherwise never match and
        // the default would be used unnoticed.
        for (const std::string* name : {&pair.first, &pair.second}) {
            if (!FindAnimation(*name)) throw Error(fmt::format("a mix names clip '{0}', which the skeleton lacks", *name));
        }
        // emplace inserts nothing when the key exists. The key is ordered, so idle to run and run
        // to idle may both be given.
        if (!mixes_.emplace(std::move(pair), seconds).second) throw Error("a mix is given twice");
    }
}

// The result points into clips_, so whoever keeps it must keep this object alive too, as
// AnimationState does with its shared pointer for its track entries.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

// Unknown clip names are no error here: they find no entry and get the default.
float SkeletonData::Mix(std::string_view from, std::string_view to) const {
    const auto found = mixes_.find(std::pair<std::string, std::string>(from, to));
    return found == mixes_.end() ? defaultMix_ : found->second;
}

}  // namespace platform::anim
