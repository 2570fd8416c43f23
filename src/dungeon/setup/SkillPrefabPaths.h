#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/OrderedMap.h"

namespace platform::engine {
class SceneTemplate;
}
namespace skills {
class SkillConfig;
class SkillEventFrameConfig;
}  // namespace skills

namespace dungeon {

// The effect paths that skill records name, each once, in the order first
// met (the order of skills::CollectSkillAssetPaths): per skill, its timeline
// entries (each with its hit, its projectile, its summon and its bone
// effect) and then its trigger rules. Each path is
// described by the record class and the field it came from, joined by a tab
// ("EventFrameConfig\tvfxAssetPath"); a path met again keeps its first
// description. A field may join several paths with ';': the text is kept as
// it stands here (Split takes it apart).
class SkillPrefabPaths {
public:
    explicit SkillPrefabPaths(const std::vector<skills::SkillConfig>& skillConfigs);

    // The collected paths with their descriptions.
    const platform::json::OrderedMap<std::string>& Obtain() const { return paths; }

    // Every non-empty piece of a joined text; a text without ';' first gives
    // itself (so an empty one gives nothing).
    static std::vector<std::string> Split(const std::string& joined);

    // The effect paths of a template's skill records: those of every
    // ActiveSkillEventFrameConfig of its root, then of its
    // PassiveSkillEventFrameConfig, split, each once. Records that cannot be
    // read are logged and skipped.
    static std::vector<std::string> SkillPathInPrefab(const platform::engine::SceneTemplate& prefab);

private:
    platform::json::OrderedMap<std::string> paths;
};

// The skill records of every ActiveSkillEventFrameConfig of a template's
// root, then of its first PassiveSkillEventFrameConfig (passiveOnly: only
// those of the passive records). The lists are the template's decoded ones,
// shared with the fighters made from it, so they are only read; records that
// cannot be read are logged and skipped.
class PrefabSkillConfigs {
public:
    explicit PrefabSkillConfigs(const platform::engine::SceneTemplate& prefab, bool passiveOnly = false);
    ~PrefabSkillConfigs();

    // Each component's skills, in component order.
    const std::vector<const std::vector<skills::SkillConfig>*>& Lists() const { return lists; }

private:
    void AppendRecordsOfType(const platform::engine::SceneTemplate& prefab, std::string_view componentType,
                             bool firstOnly);

    std::vector<std::unique_ptr<skills::SkillEventFrameConfig>> components;
    std::vector<const std::vector<skills::SkillConfig>*> lists;
};

}  // namespace dungeon
