#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dungeon/spawn/MobSpawnInfo.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/json/OrderedMap.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class ComponentRegistry;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class TestAIBattleModeLogic;

// A monster as the spawn panel's id names it: hero group, sub-id and level
// joined by "_" ("1002", "1002_2", "1002_2_5"); a missing sub-id or level
// is 1.
struct TestAISpawnId {
    int32_t groupId = 0;
    int32_t subId = 1;
    int32_t level = 1;

    // core::FormatError for a part that is no whole number.
    static TestAISpawnId Parse(std::string_view text);
};

// The AI test's spawn panel: places the monster of the typed id at the typed
// height. The monster's own effect templates are loaded into the battle's
// pools first; then the dungeon's spawn command builds it. The last id
// spawned is remembered in the preference "cacheMonsterId".
class TestAIInterface final : public dungeon::BasePopup {
public:
    static constexpr const char* CACHE_MONSTER_ID = "cacheMonsterId";

    // What the panel reaches of its battle; all outlive it.
    struct Services {
        TestAIBattleModeLogic* mode = nullptr;
        core::ResourcesLoader* resources = nullptr;
        // The battle scene's binder (its spawn signal and pools).
        const platform::inject::InjectionBinder* battle = nullptr;
    };

    std::string defaultID = "1002_2_1";
    float defaultHeight = 3.0f;
    platform::engine::Vector3 spawnPos{16.0f, 3.7f, 0.0f};
    platform::engine::ObjectHandle lb_id, lb_height, btn_spawn;
    dungeon::ControlLinks links;

    void SetServices(Services services) { this->services = services; }
    bool EnableBack() const override { return false; }

    // The spawn entry of the id at spawnPos, when the variant's tables have
    // the monster's stats; none (logged) for an id that does not parse.
    std::optional<dungeon::MobSpawnInfo> SpawnEntry(const std::string& idText) const;
    // The panel's spawn: reads the height, then the id; loads the monster's
    // template, its effects, then spawns it. A height that is no number
    // throws core::FormatError before anything loads.
    void Spawn();

    // The effect paths gathered so far, in the order first found.
    const platform::json::OrderedMap<std::string>& SkillPrefabPaths() const { return skillPrefabPaths; }

protected:
    void OnPopupAwake() override;

private:
    void OnTemplateLoaded(const platform::engine::SceneTemplate& monsterTemplate);
    void Preload();
    void OnPreloadComplete();

    Services services;
    platform::json::OrderedMap<std::string> skillPrefabPaths;
    dungeon::MobSpawnInfo mob;
    int32_t totalMonsterCount = 0;
    int32_t loadedMonsterCount = 0;
    // Cleared when the panel goes, so late loads do nothing.
    std::shared_ptr<TestAIInterface*> alive = std::make_shared<TestAIInterface*>(this);
};

void RegisterTestAIComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
