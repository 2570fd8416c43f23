/*
 * Walks decoded skill records and gathers the asset paths to load before a battle. The marker's
 * member pointers say which fields to read, and one PathList takes the texts of all skills, so a
 * path shared by two skills is listed once.
 */
#include "skills/assembly/SkillAssetPaths.h"

#include <algorithm>

namespace skills {

namespace {

class PathList {
public:
    // Each of the paths a text joins with the delimiter.
    void Add(const std::string& text) {
        for (std::string& path : EventFrameConfig::VfxAssetPaths(text)) {
            // The linear search keeps first-seen order: "a", "b", "a" gives "a", "b".
            if (path.empty() || std::find(paths.begin(), paths.end(), path) != paths.end()) continue;
            paths.push_back(std::move(path));
        }
    }

    // The marked members of a record, when there is one.
    template <class Record, std::size_t N>
    void AddMarked(const Record* record, const std::array<std::string Record::*, N>& marked) {
        if (!record) return;
        for (const auto member : marked) Add(record->*member);
    }

    std::vector<std::string> paths;
};

using Marker = PreloadPool::AssetPathMarker;

// Sub-configurations held by pointer may be null, and AddMarked then skips them.
void AddEventFrame(const EventFrameConfig& frame, PathList& list) {
    list.AddMarked(&frame, Marker::eventFrameConfig);
    list.AddMarked(&frame.actionFrameConfig, Marker::actionFrameConfig);
    list.AddMarked(frame.actionFrameConfig.rangerProjectileConfig.get(), Marker::rangerProjectileConfig);
    list.AddMarked(frame.spawnMonsterConfig.get(), Marker::spawnMonsterConfig);
    list.AddMarked(frame.vfxFollowBoneConfig.get(), Marker::vfxFollowBoneConfig);
}

}  // namespace

std::vector<std::string> CollectSkillAssetPaths(const std::vector<SkillConfig>& skillConfigs) {
    PathList list;
    for (const SkillConfig& skill : skillConfigs) {
        for (const EventFrameConfig& frame : skill.eventFrameConfigs) AddEventFrame(frame, list);
        for (const ModifierConfig& rule : skill.modifierConfigs) {
            list.AddMarked(rule.playVfxConfig.get(), Marker::playVfxConfig);
        }
    }
    // The move is explicit because a member of a local object is not moved implicitly on return.
    return std::move(list.paths);
}

}  // namespace skills
