/*
 * Extracts effect asset paths from skill records, either records already in memory or those stored
 * in the components of a scene template. PrefabSkillConfigs reads a template's active and passive
 * records and keeps them alive, exposing their skill lists by pointer. SkillPathInPrefab flattens
 * these lists into unique paths, while the SkillPrefabPaths constructor walks given skills through
 * the marker's member tables and notes which type and field named each path.
 */
#include "dungeon/setup/SkillPrefabPaths.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "core/DLog.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SkillAssetPaths.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace dungeon {
namespace {

using Marker = skills::PreloadPool::AssetPathMarker;

// The field names of the marked members, in the marker's order.
constexpr std::array<std::string_view, 2> kEventFrameFields{"vfxAssetPath", "teleportNotificationAssetPath"};
// Each entry is paired by index with the marker's member pointer at the same position, so the two
// must change together.
constexpr std::array<std::string_view, 2> kActionFrameFields{"meleeNotificationVfxAssetPath",
                                                             "meleeImpactVfxAssetPath"};
constexpr std::array<std::string_view, 4> kRangerProjectileFields{
    "rangerProjectileAssetPath", "rangerProjectileDestroyVfxAssetPath", "rangerProjectileImpactVfxAssetPath",
    "vfxAssetPath"};
constexpr std::array<std::string_view, 1> kSpawnMonsterFields{"minionVfxAssetPath"};
constexpr std::array<std::string_view, 1> kPlayVfxFields{"assetPath"};
constexpr std::array<std::string_view, 1> kVfxFollowBoneFields{"assetPath"};
// These asserts compare lengths only. Swapping two members in the marker still compiles, but would
// label their paths with each other's field name, so the order must be kept by hand.
static_assert(kEventFrameFields.size() == Marker::eventFrameConfig.size());
static_assert(kActionFrameFields.size() == Marker::actionFrameConfig.size());
static_assert(kRangerProjectileFields.size() == Marker::rangerProjectileConfig.size());
static_assert(kSpawnMonsterFields.size() == Marker::spawnMonsterConfig.size());
static_assert(kPlayVfxFields.size() == Marker::playVfxConfig.size());
static_assert(kVfxFollowBoneFields.size() == Marker::vfxFollowBoneConfig.size());

constexpr std::string_view kActiveRecordsType = "ActiveSkillEventFrameConfig";
constexpr std::string_view kPassiveRecordsType = "PassiveSkillEventFrameConfig";

// Walks the member pointers and the names in step, skipping empty strings and a null record. The
// stored value joins type and field with a tab: a path found in a PlayVfxConfig is entered with
// "PlayVfxConfig\tassetPath".
template <class Record, std::size_t N>
void CollectMarked(const Record* record, std::string_view typeName, const std::array<std::string Record::*, N>& marked,
                   const std::array<std::string_view, N>& names, platform::json::OrderedMap<std::string>& paths) {
    if (!record) return;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string& path = record->*marked[i];
        if (!path.empty()) paths.TryAdd(path, fmt::format("{0}\t{1}", typeName, names[i]));
    }
}

}  // namespace

// Paths are entered skill by skill: first everything its event frames name, then its modifiers'
// effects. A field holding several joined paths is entered whole, as one key; Split is what
// divides such a string.
SkillPrefabPaths::SkillPrefabPaths(const std::vector<skills::SkillConfig>& skillConfigs) {
    for (const skills::SkillConfig& skill : skillConfigs) {
        for (const skills::EventFrameConfig& frame : skill.eventFrameConfigs) {
            const skills::ActionFrameConfig& action = frame.actionFrameConfig;
            CollectMarked(&frame, "EventFrameConfig", Marker::eventFrameConfig, kEventFrameFields, paths);
            CollectMarked(&action, "ActionFrameConfig", Marker::actionFrameConfig, kActionFrameFields, paths);
            // Unlike the frame and its action, which are held by value, this record and the ones
            // below are held by pointer and may be absent; CollectMarked then adds nothing.
            CollectMarked(action.rangerProjectileConfig.get(), "RangerProjectileConfig",
                          Marker::rangerProjectileConfig, kRangerProjectileFields, paths);
            CollectMarked(frame.spawnMonsterConfig.get(), "SpawnMonsterConfig", Marker::spawnMonsterConfig,
                          kSpawnMonsterFields, paths);
            CollectMarked(frame.vfxFollowBoneConfig.get(), "VfxFollowBoneConfig", Marker::vfxFollowBoneConfig,
                          kVfxFollowBoneFields, paths);
        }
        for (const skills::ModifierConfig& rule : skill.modifierConfigs) {
            CollectMarked(rule.playVfxConfig.get(), "PlayVfxConfig", Marker::playVfxConfig, kPlayVfxFields, paths);
        }
    }
}

// Empty pieces are dropped, so callers never receive an empty path, and a string without any
// usable piece gives an empty vector.
std::vector<std::string> SkillPrefabPaths::Split(const std::string& joined) {
    std::vector<std::string> pieces;
    for (std::string& piece : skills::EventFrameConfig::VfxAssetPaths(joined)) {
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Keeps the order of first appearance across all lists: if one list gives a, b and the next b, c,
// the result is a, b, c.
std::vector<std::string> SkillPrefabPaths::SkillPathInPrefab(const platform::engine::SceneTemplate& prefab) {
    std::vector<std::string> paths;
    // Must outlive the loop, since the lists are pointers into records this object owns.
    const PrefabSkillConfigs skillConfigs(prefab);
    for (const std::vector<skills::SkillConfig>* list : skillConfigs.Lists()) {
        for (std::string& path : skills::CollectSkillAssetPaths(*list)) {
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
        }
    }
    return paths;
}

// Active records come before passive ones in Lists(), which also fixes the order of the paths
// collected from them. Every active component is read, but only the first passive one.
PrefabSkillConfigs::PrefabSkillConfigs(const platform::engine::SceneTemplate& prefab, bool passiveOnly) {
    if (!passiveOnly) AppendRecordsOfType(prefab, kActiveRecordsType, false);
    AppendRecordsOfType(prefab, kPassiveRecordsType, true);
}

// Defined where SkillEventFrameConfig is a complete type, which deleting the owned records
// requires.
PrefabSkillConfigs::~PrefabSkillConfigs() = default;

// Looks at the components of the template's root alone, in their stored order, and matches the
// type name exactly.
void PrefabSkillConfigs::AppendRecordsOfType(const platform::engine::SceneTemplate& prefab,
                                             std::string_view componentType, bool firstOnly) {
    for (const auto& component : prefab.Root().components) {
        if (component.type != componentType) continue;
        try {
            auto records = std::make_unique<skills::SkillEventFrameConfig>();
            records->ReadTemplateFields(platform::engine::ComponentFields(component.Fields()));
            // Points into the heap object, not into the unique_ptr, so it stays valid when the
            // owner is moved into components and when that vector later grows.
            const std::vector<skills::SkillConfig>* list = &records->SkillConfigs();
            components.push_back(std::move(records));
            lists.push_back(list);
        } catch (const std::exception& error) {
            // A component that cannot be read is logged and adds neither a record nor a list, so
            // the two vectors stay the same length here.
            core::DLog::LogError(fmt::format("Cannot read the {0} of '{1}': {2}", componentType, prefab.Path(),
                                             error.what()));
        }
        // Stands after the try block, so a first match that failed to read also ends the search:
        // with two passive components and an unreadable first one, no passive list is added.
        if (firstOnly) return;
    }
}

}  // namespace dungeon
