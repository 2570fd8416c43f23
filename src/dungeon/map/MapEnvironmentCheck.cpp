/*
 * Gathers the map-naming rows of four config tables, then builds the templates their paths lead to
 * in one private scene and notes what is absent as findings. Rows are first collected as MapUse
 * values, which put the modes' different path classes behind one interface, and Check then takes
 * the same steps for each. A template is built once per path and shared between rows, while its
 * problems are reported per row. A path that throws or a template that does not load becomes a
 * finding, and the remaining checks go on.
 */
#include "dungeon/map/MapEnvironmentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "battle/BattleComponents.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/map/MapComponents.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace dungeon {
namespace {

using platform::engine::SceneObject;

// One row of a mode table that names a map, with the mode's path object.
struct MapUse {
    // Names the table and the row; Add copies it into each finding.
    std::string owner;
    std::unique_ptr<IBattleEnvironmentAssetsPath> paths;
    // The stages a run of the row plays.
    std::size_t stageCount = 0;
};

// Holds the state of a single check: the collected rows, the scene and the templates built in it.
// The pointers Built hands out are good no longer than that scene.
class MapEnvironmentChecker {
public:
    MapEnvironmentChecker(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings)
        : assets_(assets), findings_(findings) {
        // The component names have to be registered before Run builds the first template, because
        // the checks look for those components on the built roots.
        battle::RegisterFighterModelComponents(registry_, assets);
        config::RegisterLevelTemplateComponents(registry_);
        RegisterMapComponents(registry_);
        configs_.Init();
    }

    void Run() {
        CollectAdventure();
        CollectTower();
        CollectDaily();
        CollectRaid();
        for (MapUse& use : uses_) Check(use);
    }

private:
    void CollectAdventure() {
        // A table that is not there yields no rows and no finding; the other collectors do the
        // same.
        auto dungeons = configs_.GetConfig<config::DungeonConfig>();
        if (!dungeons) return;
        auto add = [&](const char* dictionary, const std::string& key, const config::Dungeon& row) {
            uses_.push_back({fmt::format("DungeonConfig {0} row '{1}'", dictionary, key),
                             std::make_unique<AdventureBattleEnvironmentAssetsPath>(row), row.stageIds.size()});
        };
        for (const auto& [key, row] : dungeons->dungeons) add("dungeons", key, row);
        for (const auto& [key, row] : dungeons->dungeonTutorial) add("dungeonTutorial", key, row);
    }

    void CollectTower() {
        auto tower = configs_.GetConfig<config::BloodyTowerConfig>();
        if (!tower) return;
        for (const auto& [key, row] : tower->floors) {
            uses_.push_back({fmt::format("BloodyTowerConfig floors row '{0}'", key),
                             std::make_unique<BloodyTowerEnvironmentAssetsPath>(row), row.stageIds.size()});
        }
    }

    // A challenge run plays one stage per round.
    void CollectDaily() {
        auto daily = configs_.GetConfig<config::DailyChallengeConfig>();
        if (!daily) return;
        // At least one stage is checked even when no rounds are configured: 0 rounds give 1 and
        // ask for Stage1, 4 rounds ask for Stage1 to Stage4.
        const std::size_t rounds = std::max<std::size_t>(1, daily->GetRounds().size());
        for (const auto& [key, row] : daily->dungeons) {
            uses_.push_back({fmt::format("DailyChallengeConfig dungeons row '{0}'", key),
                             std::make_unique<DailyChallengeEnvironmentAssetsPath>(row), rounds});
        }
    }

    void CollectRaid() {
        auto raid = configs_.GetConfig<config::RaidBossConfig>();
        if (!raid) return;
        for (const auto& [key, row] : raid->rooms) {
            uses_.push_back({fmt::format("RaidBossConfig rooms row '{0}'", key),
                             std::make_unique<RaidBossEnvironmentAssetsPath>(row), row.stageIds.size()});
        }
    }

    void Add(const MapUse& use, std::string message) { findings_.push_back({use.owner, std::move(message)}); }

    // The path of one of the row's resources; none after a finding.
    std::optional<std::string> PathOf(const MapUse& use, const char* what, const std::function<std::string()>& path) {
        // The throw is caught here, per resource, so that the row's other checks and the later
        // rows still run.
        try {
            return path();
        } catch (const std::exception& error) {
            Add(use, fmt::format("its {0} has no path: {1}", what, error.what()));
            return std::nullopt;
        }
    }

    // The template built once per path; null after a finding.
    SceneObject* Built(const MapUse& use, const char* what, const std::string& path) {
        // A new path gets an entry that the build below fills with the object or the error text; a
        // known path keeps what it has. Two rows that name one broken path cause one load and two
        // findings.
        auto [at, fresh] = built_.try_emplace(path);
        if (fresh) {
            auto made = platform::engine::InstantiateTemplate(assets_, scene_, path);
            if (made.Ok()) {
                at->second = made.Value();
            } else {
                at->second = made.ErrorMessage();
            }
        }
        // Stands outside the build step so that a remembered failure is reported again for the row
        // asking now.
        if (auto* error = std::get_if<std::string>(&at->second)) {
            Add(use, fmt::format("its {0} '{1}' does not load: {2}", what, path, *error));
            return nullptr;
        }
        return std::get<SceneObject*>(at->second);
    }

    // Chains PathOf, Built and the component lookup. Whichever step fails has added its own
    // finding, so a caller can take null as already reported. The component text serves the
    // message only; the lookup goes by the template argument.
    template <class Component>
    Component* RootComponent(const MapUse& use, const char* what, const char* component,
                             const std::function<std::string()>& pathOf) {
        const auto path = PathOf(use, what, pathOf);
        if (!path) return nullptr;
        SceneObject* root = Built(use, what, *path);
        if (!root) return nullptr;
        auto* found = root->GetComponent<Component>();
        if (!found) Add(use, fmt::format("its {0} '{1}' has no {2} on its root", what, *path, component));
        return found;
    }

    void Check(MapUse& use) {
        IBattleEnvironmentAssetsPath& paths = *use.paths;
        RootComponent<platform::engine::Camera>(use, "main camera", "Camera", [&] { return paths.CameraPath(); });
        // The terrain has no required component: that it builds is the whole test, so the returned
        // object is dropped.
        if (const auto path = PathOf(use, "terrain", [&] { return paths.TerrainPath(); })) Built(use, "terrain", *path);
        // The pointer is tested first because a missing component has already been reported; the
        // finding below is for a component that is there but gives no colliders.
        if (auto* ground = RootComponent<MapColliderBoundariesConfig>(use, "terrain collider", "MapColliderBoundariesConfig",
                                                                      [&] { return paths.TerrainColliderPath(); });
            ground && ground->GetColliders().empty()) {
            Add(use, fmt::format("its terrain collider '{0}' has no ground box under its bottom", paths.TerrainColliderPath()));
        }
        RootComponent<config::DungeonConfigInspector>(use, "stage layout", "DungeonConfigInspector",
                                                      [&] { return paths.PrefabConfigMonsterSpawnPath(); });
        CheckStageCameras(use);
        RootComponent<MovementInfluenceByEnvironmentConfig>(use, "ground influence", "MovementInfluenceByEnvironmentConfig",
                                                            [&] { return paths.EnvironmentInfluenecConfigPath(); });
    }

    void CheckStageCameras(const MapUse& use) {
        const auto path = PathOf(use, "stage cameras", [&] { return use.paths->StageCameraPath(); });
        if (!path) return;
        const SceneObject* cameras = Built(use, "stage cameras", *path);
        if (!cameras) return;
        // Stage names count from 1: a stageCount of 3 looks for Stage1, Stage2 and Stage3, with
        // one finding for each that falls short. With a stageCount of 0 the template is loaded and
        // nothing more is asked of it.
        for (std::size_t n = 1; n <= use.stageCount; ++n) {
            const SceneObject* stage = cameras->FindChild(fmt::format("Stage{0}", n));
            // The stage itself is tested first, as the two child lookups go through its pointer.
            if (!stage || !stage->FindChild("Left") || !stage->FindChild("Right")) {
                Add(use, fmt::format("its stage cameras '{0}' have no 'Stage{1}' with 'Left' and 'Right' for stage {1}",
                                     *path, n));
            }
        }
    }

    platform::engine::AssetStore& assets_;
    std::vector<config::ContentFinding>& findings_;
    // The order of these members matters: configs_ is initialised from assets_, scene_ from
    // registry_ and physics_ from scene_. They are destroyed in reverse, so each goes before what
    // it was built on.
    config::ConfigManager configs_{config::GameTableTypes(), config::BuiltInTextLoader(assets_), "1.0.0"};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    platform::physics::PhysicsWorld2D physics_{scene_};
    std::vector<MapUse> uses_;
    // Per template path, either the root built in scene_ or the text of the failed load. An entry
    // is never rebuilt during a check.
    std::map<std::string, std::variant<SceneObject*, std::string>> built_;
};

}  // namespace

void CheckMapEnvironments(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
    // The checker is a temporary, so its scene and tables go when the call ends; the findings
    // carry their own text and stay valid.
    MapEnvironmentChecker(assets, findings).Run();
}

// Pairs the check's label with a function that captures nothing, so it can be kept and run later
// with whatever store and list it is given.
config::AssetCheck MapEnvironmentAssetCheck() {
    return {"map environments", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                CheckMapEnvironments(assets, findings);
            }};
}

}  // namespace dungeon
