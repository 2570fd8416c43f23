#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::anim {

// A named clip of a skeleton and how long it lasts.
struct SkeletonClip {
    std::string name;
    float duration = 0.0f;
};

// What a skeleton can play: its clips in data order and the mix durations
// between pairs of them, and the names of its bones in data order. Read from a JSON file (format in
// data/templates/skeletons/README.md); immutable once read, so one copy
// serves every fighter of a kind.
class SkeletonData {
public:
    // Throws platform::Error naming the source and the fault: malformed JSON,
    // a clip without a name, a duplicated clip, a negative duration, a mix
    // naming a clip the skeleton lacks, a bone without a name, a duplicated
    // bone.
    static SkeletonData Parse(std::string_view text, std::string_view sourceName);

    SkeletonData() = default;
    SkeletonData(std::vector<SkeletonClip> clips, float defaultMix,
                 std::vector<std::pair<std::pair<std::string, std::string>, float>> mixes,
                 std::vector<std::string> bones = {});

    const std::vector<SkeletonClip>& Clips() const { return clips_; }
    // Null for a clip the skeleton lacks.
    const SkeletonClip* FindAnimation(std::string_view name) const;
    float DefaultMix() const { return defaultMix_; }
    // The mix from one clip to another: the table's entry, else the default.
    float Mix(std::string_view from, std::string_view to) const;
    // The bone names; the bones themselves are child objects of the model.
    const std::vector<std::string>& Bones() const { return bones_; }

private:
    std::vector<SkeletonClip> clips_;
    float defaultMix_ = 0.0f;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
    std::vector<std::string> bones_;
};

}  // namespace platform::anim
