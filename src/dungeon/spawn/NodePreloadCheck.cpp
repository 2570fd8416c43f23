/*
 * Finds the monsters and heroes whose models a battle could not preload, and reports each as a
 * content finding. One checker does the work: it walks the rows of the mode tables, turns each row
 * into a stage layout, takes the monster ids its challenges spawn and looks up the model of each.
 * Layouts and models are kept by path, so a template that many rows share is built once, while its
 * fault is reported again under each of those rows. Everything is built in the checker's own
 * scene, which goes away with it.
 */
#include "dungeon/spawn/NodePreloadCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "battle/BattleComponents.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace dungeon {
namespace {

using platform::engine::SceneObject;

// The heroes a node can be played with, and the arcane form group 3 takes.
constexpr std::pair<int32_t, int32_t> kPreloadedHeroes[] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 1}};

// A fighter model as the preload finds it: its fault, or the monsters its
// skills summon.
struct PreloadedModel {
    // Set when the model cannot be used. The first fault found stays, since ReadSkills does not
    // replace one.
    std::optional<std::string> fault;
    // Monster ids as the skill frames write them, each once and in the order met. They are parsed
    // only when CheckMonster follows them.
    std::vector<std::string> summons;
};

class NodePreloadChecker {
public:
    // Prepares the scene before Run builds anything in it: the component types are registered
    // first, because the templates are instantiated with them.
    NodePreloadChecker(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings)
        : assets_(assets), findings_(findings) {
        battle::RegisterFighterModelComponents(registry_, assets);
        config::RegisterLevelTemplateComponents(registry_);
        configs_.Init();
        // This may be null. ReadSkills then treats the table as having no rows, so a monster model
        // with a skill gets a fault instead of a null access.
        monsters_ = configs_.GetConfig<config::MonsterConfig>();
        // Built under a hidden parent, the models' components never wake.
        hidden_.SetActive(false);
    }

    void Run() {
        CheckAdventure();
        CheckTower();
        CheckDaily();
        CheckRaid();
        // The heroes must stay after the monsters. Model keeps its answer by path, and the first
        // call decides whether the skills are read: a path first asked for as a hero would hold no
        // summons and no skill fault when a monster row came to it later.
        for (const auto& [group, sub] : kPreloadedHeroes) {
            const std::string path = helpers::Utils::GetCharacterTemplatePath(group, sub);
            if (const auto& fault = Model(path, false).fault) {
                findings_.push_back({"heroes", fmt::format("hero {0}_{1}: {2}", group, sub, *fault)});
            }
        }
    }

private:
    void CheckAdventure() {
        // A null table leaves nothing to walk: no finding is added, and the other walks of Run
        // still take place. CheckTower, CheckDaily and CheckRaid do the same.
        auto dungeons = configs_.GetConfig<config::DungeonConfig>();
        if (!dungeons) return;
        for (const auto& [key, row] : dungeons->dungeons) {
            AdventureBattleEnvironmentAssetsPath paths(row);
            CheckRow(fmt::format("DungeonConfig dungeons row '{0}'", key), paths);
        }
        for (const auto& [key, row] : dungeons->dungeonTutorial) {
            AdventureBattleEnvironmentAssetsPath paths(row);
            CheckRow(fmt::format("DungeonConfig dungeonTutorial row '{0}'", key), paths);
        }
    }

    void CheckTower() {
        auto tower = configs_.GetConfig<config::BloodyTowerConfig>();
        if (!tower) return;
        for (const auto& [key, row] : tower->floors) {
            BloodyTowerEnvironmentAssetsPath paths(row);
            CheckRow(fmt::format("BloodyTowerConfig floors row '{0}'", key), paths);
        }
    }

    // A challenge run plays the first stage of each drawn sample, not the
    // stages of the map's own layout.
    void CheckDaily() {
        auto daily = configs_.GetConfig<config::DailyChallengeConfig>();
        if (!daily) return;
        for (const auto& [key, sample] : daily->samples) {
            const std::string owner = fmt::format("DailyChallengeConfig samples row '{0}'", key);
            // Layout has already reported a null result, so the sample is passed over without a
            // second finding.
            const config::DungeonConfigInspector* layout = Layout(owner, sample.spawner);
            if (!layout) continue;
            // The ids are read straight from the layout's inspector. No dungeon definition is
            // built, unlike in CheckRow.
            for (const auto& challenge : layout->FindStageInspectorByIndex(0).challenges) {
                CheckSpawned(owner, challenge.mainTrigger->monsterId);
            }
        }
    }

    void CheckRaid() {
        auto raid = configs_.GetConfig<config::RaidBossConfig>();
        if (!raid) return;
        for (const auto& [key, row] : raid->rooms) {
            RaidBossEnvironmentAssetsPath paths(row);
            CheckRow(fmt::format("RaidBossConfig rooms row '{0}'", key), paths);
        }
    }

    // The row's monsters, from the dungeon definition the run builds.
    void CheckRow(const std::string& owner, IBattleEnvironmentAssetsPath& paths) {
        // Declared outside the try because the last error message of this method names it too.
        std::string layoutPath;
        try {
            // A row whose path cannot be worked out costs one finding, and the caller's loop goes
            // on to the next row.
            layoutPath = paths.PrefabConfigMonsterSpawnPath();
        } catch (const std::exception& error) {
            Add(owner, fmt::format("its stage layout has no path: {0}", error.what()));
            return;
        }
        config::DungeonConfigInspector* layout = Layout(owner, layoutPath);
        if (!layout) return;
        try {
            // Each challenge's main trigger names the monster it spawns first
            // among its cookies, as the preload reads them.
            const auto definition = paths.DungeonConfigAdapter(configs_, layout);
            // The walk goes through each stage of each dungeon in the definition, so a fault in a
            // late stage is found as well as one in the first.
            for (const auto* dungeon : definition->DungeonsList()) {
                for (const auto* stage : dungeon->StageList()) {
                    for (const auto* challenge : stage->ChallengeList()) {
                        const std::vector<std::string> cookies = challenge->MainTrigger().CookiesList();
                        if (cookies.empty()) {
                            Add(owner, fmt::format("a challenge of its stage {0} spawns no monster", stage->Id()));
                            continue;
                        }
                        CheckSpawned(owner, cookies.front());
                    }
                }
            }
        } catch (const std::exception& error) {
            // Findings added before the exception stay in the list; the challenges of this row
            // that were not reached are skipped.
            Add(owner, fmt::format("its monsters cannot be listed from '{0}': {1}", layoutPath, error.what()));
        }
    }

    // A monster the stage spawns ("group_sub_level"), then those it summons;
    // once per row.
    void CheckSpawned(const std::string& owner, const std::string& monsterId) {
        // The key is the row together with the full id, level included. In one row "5_1_10" and
        // "5_1_20" are therefore checked separately and can give two findings, though both lead to
        // the model of 5_1, which is built once. A repeated "5_1_10" in that row stops here.
        if (!spawned_.emplace(owner, monsterId).second) return;
        const auto kind = config::MonsterId::GroupAndSubOf(monsterId);
        if (!kind) {
            Add(owner, fmt::format("it spawns '{0}', which is no monster id", monsterId));
            return;
        }
        CheckMonster(owner, fmt::format("monster '{0}'", monsterId), kind->first, kind->second, 0);
    }

    // Reports a monster's own fault, or else goes on to its summons. The depth is 0 for a spawned
    // monster and 1 for a summoned one, which also ends the walk for monsters that summon each
    // other. The text in what grows with it, for example "monster '7_1_1' summoned by its monster
    // '5_1_10'".
    void CheckMonster(const std::string& owner, const std::string& what, int32_t group, int32_t sub, int depth) {
        const std::string path = helpers::Utils::GetCharacterTemplatePath(group, sub);
        // The reference stays valid while the recursion below adds more models, because a std::map
        // does not move its elements when it grows.
        const PreloadedModel& model = Model(path, true);
        if (model.fault) {
            Add(owner, fmt::format("its {0}: {1}", what, *model.fault));
            return;
        }
        // The preload loads the monsters a spawned monster summons, one level deep.
        if (depth > 0) return;
        for (const std::string& summoned : model.summons) {
            const auto kind = config::MonsterId::GroupAndSubOf(summoned);
            if (!kind) {
                Add(owner, fmt::format("its {0} summons '{1}', which is no monster", what, summoned));
                continue;
            }
            // Summons do not pass through spawned_, so a faulty one is reported for each spawned
            // monster id that summons it.
            CheckMonster(owner, fmt::format("monster '{0}' summoned by its {1}", summoned, what), kind->first,
                         kind->second, depth + 1);
        }
    }

    // Builds the layout on the first request and keeps either its inspector or the error text, so
    // a failed path is not tried again. The error is added for each caller: three rows naming one
    // broken layout give three findings. The built object is left in scene_, so the returned
    // pointer holds as long as the checker lives.
    config::DungeonConfigInspector* Layout(const std::string& owner, const std::string& path) {
        // A fresh entry starts as a null inspector, the variant's first alternative. Each branch
        // below must replace it, or the null would be returned with no finding.
        auto [at, fresh] = layouts_.try_emplace(path);
        if (fresh) {
            auto made = platform::engine::InstantiateTemplate(assets_, scene_, path);
            if (!made.Ok()) {
                at->second = made.ErrorMessage();
            } else if (auto* inspector = made.Value()->GetComponent<config::DungeonConfigInspector>()) {
                at->second = inspector;
            } else {
                at->second = std::string("it has no DungeonConfigInspector on its root");
            }
        }
        if (auto* error = std::get_if<std::string>(&at->second)) {
            Add(owner, fmt::format("its stage layout '{0}' does not load: {1}", path, *error));
            return nullptr;
        }
        return std::get<config::DungeonConfigInspector*>(at->second);
    }

    // The model at the path, built once; a monster's skill records must
    // have their stats rows.
    const PreloadedModel& Model(const std::string& path, bool monster) {
        // The entry is made before the work starts, so a path that fails keeps its fault and later
        // calls get the same answer without another load.
        auto [at, fresh] = models_.try_emplace(path);
        if (!fresh) return at->second;
        PreloadedModel& model = at->second;
        // Loading comes before building so that a template that is not there and one that does not
        // build get different messages.
        const auto loaded = assets_.LoadAsset(path, platform::engine::AssetKind::Template);
        if (!loaded.Ok() || !loaded.Value()) {
            model.fault = fmt::format("no model '{0}'", path);
            return model;
        }
        auto made = platform::engine::InstantiateTemplate(assets_, scene_, path, &hidden_);
        if (!made.Ok()) {
            model.fault = fmt::format("model '{0}' does not build: {1}", path, made.ErrorMessage());
            return model;
        }
        const SceneObject& built = *made.Value();
        // For a hero this is the last test; only a monster goes on to have its skill records read.
        if (!built.GetComponent<skills::ActiveSkillEventFrameConfig>()) {
            model.fault = fmt::format("model '{0}' has no ActiveSkillEventFrameConfig", path);
        } else if (monster) {
            ReadSkills(path, built, model);
        }
        // The fault and the summon ids are copies, so nothing kept in the model points into the
        // object destroyed here. Without this the scene would gather each model built in the whole
        // check.
        SceneObject::Destroy(*made.Value());
        return model;
    }

    void ReadSkills(const std::string& path, const SceneObject& built, PreloadedModel& model) {
        for (const auto& [node, records] : skills::FighterSkillRecordsOf(built)) {
            for (const skills::SkillConfig& skill : records->SkillConfigs()) {
                // Only the first skill without a stats row is named. The loop still goes on after
                // it to collect summons.
                if (!model.fault && (!monsters_ || !monsters_->IsMonsterSkill(skill.skillStatsId))) {
                    model.fault = fmt::format("skill '{0}' of model '{1}' has no stats row in Config/MonsterConfig",
                                              skill.skillStatsId, path);
                }
                for (const auto& frame : skill.eventFrameConfigs) {
                    if (!frame.spawnMonsterConfig) continue;
                    const std::string& summoned = frame.spawnMonsterConfig->spawnMonsterId;
                    // Keeps the order of first meeting and drops repeats: three frames that summon
                    // the same monster leave one entry, hence one lookup in CheckMonster.
                    if (std::find(model.summons.begin(), model.summons.end(), summoned) == model.summons.end()) {
                        model.summons.push_back(summoned);
                    }
                }
            }
        }
    }

    void Add(const std::string& owner, std::string message) { findings_.push_back({owner, std::move(message)}); }

    platform::engine::AssetStore& assets_;
    std::vector<config::ContentFinding>& findings_;
    // Its initialiser uses assets_, and members are initialised in the order they are declared, so
    // it must stay below that member.
    config::ConfigManager configs_{config::GameTableTypes(), config::BuiltInTextLoader(assets_), "1.0.0"};
    std::shared_ptr<const config::MonsterConfig> monsters_;
    platform::engine::ComponentRegistry registry_;
    // The order of these members matters. The registry must exist before the scene, and the scene
    // before the physics world and the hidden parent that are made from it; destruction runs the
    // other way round.
    platform::engine::Scene scene_{registry_};
    platform::physics::PhysicsWorld2D physics_{scene_};
    SceneObject& hidden_ = scene_.CreateObject("NodePreloadCheck");
    // By layout path: the inspector, or the text of why there is none.
    std::map<std::string, std::variant<config::DungeonConfigInspector*, std::string>> layouts_;
    std::map<std::string, PreloadedModel> models_;
    // Pairs of row and monster id already checked.
    std::set<std::pair<std::string, std::string>> spawned_;
};

}  // namespace

void CheckNodePreloads(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
    // The checker is a temporary, so its scene, tables and kept models end with this statement and
    // only the findings remain.
    NodePreloadChecker(assets, findings).Run();
}

config::AssetCheck NodePreloadAssetCheck() {
    // The function captures nothing: the store and the list of findings come from whoever runs the
    // check.
    return {"node preloads", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                CheckNodePreloads(assets, findings);
            }};
}

}  // namespace dungeon
