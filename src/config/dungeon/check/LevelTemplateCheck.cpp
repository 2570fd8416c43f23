/*
 * Checks the level templates that the mode tables and the arena name, and goes on after a mismatch
 * so that one run reports many. The Collect methods first turn the rows of each mode into Use
 * records, which hold the stages to play and callables for the monster lookup and the definition
 * build. Run then visits each distinct template path once: CheckTemplate instantiates it, checks
 * the tree on its own, checks it against each use that names it, and finally runs the mode's own
 * build. Findings go through the LevelTemplateReport callbacks, and a missing dungeon table simply
 * contributes no uses.
 */
#include "config/dungeon/check/LevelTemplateCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/arena/ArenaDungeonInfo.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/level/InspectorAdapters.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/level/TemplateMarkers.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace config {
namespace {

using platform::engine::SceneObject;

// The arena mode's ground, which the arena names in code rather than in a
// table.
constexpr const char* kArenaGround = "MapConfig/Arena/Info/stageInfo";

// The component the template's root must carry. Layout accepts a DungeonConfigInspector of
// whatever kind; Arena and Raid demand their own derived types.
enum class Inspector { Layout, Arena, Raid };
// What a use needs between its stages.
enum class Passages { BetweenStages, OneToReuse, None };

// One row that names a template: the stages it plays on the template's
// stages, where its monsters' rows are and how its mode builds the
// definition.
struct Use {
    // Starts the findings, and its text up to the first space also groups uses in CheckTemplate,
    // so that word must stay the same for rows whose mode builds alike. It comes first, with path
    // second, because uses are made as Use{owner, path}.
    std::string owner;
    std::string path;
    // A daily-challenge sample lends its first stage to a run; every other
    // use plays the whole layout.
    bool firstStageOnly = false;
    Inspector inspector = Inspector::Layout;
    Passages passages = Passages::BetweenStages;
    bool needsHero = true;
    // Stage ids with their rows, in playing order; index i belongs to the template's stage i. The
    // row is null when the table lacks the id. The pointers are borrowed, so the owner of the
    // stages must outlive the use.
    std::vector<std::pair<int32_t, const Stage*>> stages{};
    // "" when the monster has its row, else where it is missing.
    std::function<std::string(const MonsterId&)> missingMonster{};
    std::function<std::unique_ptr<MixDungeonConfigAdapter>(const DungeonConfigInspector&)> build{};
};

// Climbs from the object to the root and puts each parent's name in front, leaving out the root's
// own name. A spawn under wave1 under stage0 gives "stage0/wave1/spawn", and the root itself gives
// an empty text.
std::string PathBelow(const SceneObject& object, const SceneObject& root) {
    std::string path;
    for (const SceneObject* at = &object; at && at != &root; at = at->Parent()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

// Visits a parent before its children and the children by index, so findings follow the order of
// the tree.
void Walk(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) Walk(*object.GetChild(i), visit);
}

template <class Rows>
std::string MissingIn(const Rows& rows, const MonsterId& id, const std::string& where) {
    return rows.Contains(id.RawValue()) ? "" : where;
}

class TemplateChecker {
public:
    TemplateChecker(ConfigManager& configs, platform::engine::AssetStore& assets, const LevelTemplateReport& report)
        : configs_(configs), assets_(assets), report_(report) {
        // The registry must know the template components before CheckTemplate makes a scene with
        // it.
        RegisterLevelTemplateComponents(registry_);
    }

    // Collects everything before checking, because CheckTemplate keeps pointers into uses_ and a
    // later push_back could move its elements. Paths are gathered in first-seen order without
    // repeats: three rows that name one template lead to one instantiation and, if that succeeds
    // with the right root, three use checks.
    void Run() {
        CollectAdventure();
        CollectTower();
        CollectDaily();
        CollectRaid();
        CollectLevelDesign();
        CollectArena();
        std::vector<std::string> paths;
        for (const Use& use : uses_) {
            if (std::find(paths.begin(), paths.end(), use.path) == paths.end()) paths.push_back(use.path);
        }
        for (const std::string& path : paths) CheckTemplate(path);
    }

private:
    template <class Table>
    void StagesOf(Use& use, const std::vector<int32_t>& ids, const Table& table) {
        // Rows are keyed by the id as text, so 12 is looked up as "12". A failed lookup is stored
        // as null rather than dropped, which keeps the later ids lined up with the template's
        // stages and the stage count correct.
        for (int32_t id : ids) {
            const Stage* stage = table.stages.Find(std::to_string(id));
            use.stages.emplace_back(id, stage);
        }
    }

    void CollectAdventure() {
        auto dungeons = configs_.GetConfig<DungeonConfig>();
        auto monsters = configs_.GetConfig<MonsterConfig>();
        if (!dungeons) return;
        auto add = [&](const char* dictionary, const std::string& key, const Dungeon& dungeon) {
            Use use{fmt::format("DungeonConfig {0} row '{1}'", dictionary, key), dungeon.nodeSpawner};
            StagesOf(use, dungeon.stageIds, *dungeons);
            const ScenarioDifficulty difficulty = dungeon.GetDifficulty();
            use.missingMonster = [monsters, difficulty](const MonsterId& id) -> std::string {
                if (!monsters) return "";
                // Indexed by the numeric value of the difficulty, so the order here must follow
                // the enum: value 1 picks level_1_3_HARD. A further difficulty needs its own
                // entry.
                const OrderedMap<HeroLevelStats>* sheets[] = {&monsters->level_1_3_NORMAL, &monsters->level_1_3_HARD,
                                                              &monsters->level_1_3_HELL, &monsters->level_1_3_INSANE};
                const std::string where = fmt::format("MonsterConfig level_1_3_{0}", helpers::EnumToString(difficulty));
                return MissingIn(*sheets[static_cast<int>(difficulty)], id, where);
            };
            use.build = [dungeons](const DungeonConfigInspector& inspector) {
                return MixDungeonConfigAdapter::Create(std::make_unique<DungeonConfigToRawDungeonConfigAdapter>(dungeons),
                                                       &inspector);
            };
            uses_.push_back(std::move(use));
        };
        for (const auto& [key, dungeon] : dungeons->dungeons) add("dungeons", key, dungeon);
        for (const auto& [key, dungeon] : dungeons->dungeonTutorial) add("dungeonTutorial", key, dungeon);
    }

    // A floor has exactly one stage, so its template needs one stage object and, by the passage
    // rule in CheckUse, neither gates nor stage activators.
    void CollectTower() {
        auto tower = configs_.GetConfig<BloodyTowerConfig>();
        if (!tower) return;
        for (const auto& [key, floor] : tower->floors) {
            Use use{fmt::format("BloodyTowerConfig floors row '{0}'", key), "MapConfig/Tower/Floor/" + floor.nodeSpawner};
            StagesOf(use, {floor.stageId}, *tower);
            // Captured by value because the callable runs after the loop; the monster sheet goes
            // by this floor number, not by the row key.
            const int32_t number = floor.floor;
            use.missingMonster = [tower, number](const MonsterId& id) {
                return MissingIn(tower->GetDictHeroStats(number), id,
                                 fmt::format("BloodyTowerConfig's monster sheet of floor {0}", number));
            };
            use.build = [tower](const DungeonConfigInspector& inspector) {
                return MixDungeonConfigAdapter::Create(std::make_unique<BloodyTowerConfigToRawDungeonConfigAdapter>(tower),
                                                       &inspector);
            };
            uses_.push_back(std::move(use));
        }
    }

    void CollectDaily() {
        auto daily = configs_.GetConfig<DailyChallengeConfig>();
        auto monsters = configs_.GetConfig<DailyChallengeMonsterConfig>();
        if (!daily) return;
        // One monster lookup serves all daily dungeons and samples, so a monster needs a row at
        // each difficulty that a daily dungeon uses. With NORMAL and HARD in the list and a row at
        // NORMAL alone, the gap is the HARD sheet.
        std::vector<ScenarioDifficulty> difficulties;
        for (const auto& [key, dungeon] : daily->dungeons) difficulties.push_back(dungeon.GetDifficulty());
        auto missing = [monsters, difficulties](const MonsterId& id) -> std::string {
            if (!monsters) return "";
            for (ScenarioDifficulty difficulty : difficulties) {
                const std::string where = fmt::format("DailyChallengeMonsterConfig at {0}", helpers::EnumToString(difficulty));
                // A failing sheet lookup is turned into a gap here. If the exception left the
                // callable, CheckUse would take it for a bad monster id and report nothing.
                try {
                    if (auto gap = MissingIn(monsters->GetDictMonsterStats(difficulty), id, where); !gap.empty()) return gap;
                } catch (const std::exception&) {
                    return where;
                }
            }
            return "";
        };
        for (const auto& [key, dungeon] : daily->dungeons) {
            Use use{fmt::format("DailyChallengeConfig dungeons row '{0}'", key), "MapConfig/Daily/Dungeon/" + dungeon.nodeSpawner};
            use.passages = Passages::OneToReuse;
            StagesOf(use, dungeon.stageIds, *daily);
            use.missingMonster = missing;
            use.build = [daily](const DungeonConfigInspector& inspector) {
                return MixDungeonConfigAdapter::Create(std::make_unique<DailyChallengeConfigToRawDungeonConfigAdapter>(daily),
                                                       &inspector);
            };
            uses_.push_back(std::move(use));
        }
        for (const auto& [key, sample] : daily->samples) {
            Use use{fmt::format("DailyChallengeConfig samples row '{0}'", key), sample.spawner};
            // A sample's template may hold more stages than the one the row names; only its first
            // is compared. No build is set, so CheckTemplate's build step passes samples over.
            use.firstStageOnly = true;
            use.passages = Passages::None;
            use.needsHero = false;
            StagesOf(use, {sample.stageId}, *daily);
            use.missingMonster = missing;
            uses_.push_back(std::move(use));
        }
    }

    void CollectRaid() {
        auto raid = configs_.GetConfig<RaidBossConfig>();
        if (!raid) return;
        for (const auto& [key, room] : raid->rooms) {
            Use use{fmt::format("RaidBossConfig rooms row '{0}'", key), "MapConfig/Raid/Room/" + room.nodeSpawner};
            use.inspector = Inspector::Raid;
            StagesOf(use, room.stageIds, *raid);
            // The difficulty comes from the room, so rooms that share a template can each miss a
            // different monster row.
            const ScenarioDifficulty difficulty = room.GetDifficulty();
            use.missingMonster = [raid, difficulty](const MonsterId& id) -> std::string {
                const std::string where = fmt::format("RaidBossConfig monsters at {0}", helpers::EnumToString(difficulty));
                try {
                    return MissingIn(raid->GetDictMonsterStats(difficulty), id, where);
                } catch (const std::exception&) {
                    return where;
                }
            };
            use.build = [raid](const DungeonConfigInspector& inspector) {
                return MixDungeonConfigAdapter::Create(std::make_unique<RaidBossConfigToRawDungeonConfigAdapter>(raid),
                                                       &inspector);
            };
            uses_.push_back(std::move(use));
        }
    }

    void CollectLevelDesign() {
        auto test = configs_.GetConfig<TestLevelDesignDungeonConfig>();
        auto monsters = configs_.GetConfig<TestLevelDesignMonsterConfig>();
        if (!test) return;
        for (const auto& [key, dungeon] : test->dungeons) {
            Use use{fmt::format("TestLevelDesignDungeonConfig dungeons row '{0}'", key), dungeon.nodeSpawner};
            StagesOf(use, dungeon.stageIds, *test);
            // Looks at NORMAL only; the lookup depends on no field of the dungeon row.
            use.missingMonster = [monsters](const MonsterId& id) -> std::string {
                if (!monsters) return "";
                try {
                    return MissingIn(monsters->GetDictMonsterStats(ScenarioDifficulty::NORMAL), id,
                                     "TestLevelDesignMonsterConfig at NORMAL");
                } catch (const std::exception&) {
                    return "TestLevelDesignMonsterConfig at NORMAL";
                }
            };
            use.build = [test](const DungeonConfigInspector& inspector) {
                return MixDungeonConfigAdapter::Create(std::make_unique<TestLevelDesignConfigToRawDungeonConfigAdapter>(test),
                                                       &inspector);
            };
            uses_.push_back(std::move(use));
        }
    }

    void CollectArena() {
        auto arena = configs_.GetConfig<ArenaConfig>();
        // GetArenaConstantConfig throws when row "1" is missing, so the row is tested first, and
        // without it the arena contributes no use.
        if (!arena || !arena->constant.Contains("1")) return;
        const double battleTime = arena->GetArenaConstantConfig().battleTime;
        // The stage is made here, so no table keeps it alive: use.stages holds a bare pointer, and
        // the shared pointer captured by use.build keeps it valid as long as the use. Dropping
        // that capture would leave the pointer dangling in CheckUse.
        auto stage = std::make_shared<Stage>(BuildArenaStage(battleTime));
        Use use{"the arena's ground", kArenaGround};
        use.inspector = Inspector::Arena;
        use.stages.emplace_back(stage->id, stage.get());
        use.missingMonster = [](const MonsterId&) { return std::string(); };
        use.build = [stage](const DungeonConfigInspector& inspector) {
            ArenaDungeonInfo ground;
            ground.stageIds = {stage->id};
            return MixDungeonConfigAdapter::Create(std::make_unique<ArenaConfigToRawDungeonConfigAdapter>(ground, *stage),
                                                   &inspector);
        };
        uses_.push_back(std::move(use));
    }

    // The steps depend on each other: a template that cannot be made or has the wrong root ends
    // the check, since the later steps dereference the root and its inspector. The scene is local,
    // so the objects live only for this call.
    void CheckTemplate(const std::string& path) {
        const std::string source = "templates/" + path;
        auto add = [&](std::string message) { report_.add(source, std::move(message)); };
        platform::engine::Scene scene(registry_);
        auto made = platform::engine::InstantiateTemplate(assets_, scene, path);
        report_.collect(source);
        std::vector<const Use*> uses;
        for (const Use& use : uses_) {
            if (use.path == path) uses.push_back(&use);
        }
        if (!made.Ok()) {
            for (const Use* use : uses) add(fmt::format("{0} names it: {1}", use->owner, made.ErrorMessage()));
            return;
        }
        const SceneObject& root = *made.Value();
        const auto* inspector = root.GetComponent<DungeonConfigInspector>();
        // The list cannot be empty, as each path was taken from a use. The first use decides the
        // wanted inspector for all rows that name this template.
        const Inspector kind = uses.front()->inspector;
        // A dynamic_cast of null gives null, so a root without an inspector fails in all three
        // cases.
        const bool rightKind = kind == Inspector::Arena   ? dynamic_cast<const ArenaConfigInspector*>(inspector) != nullptr
                               : kind == Inspector::Raid ? dynamic_cast<const RaidConfigInspector*>(inspector) != nullptr
                                                         : inspector != nullptr;
        if (!rightKind) {
            const char* wanted = kind == Inspector::Arena ? "an ArenaConfigInspector"
                                 : kind == Inspector::Raid ? "a RaidConfigInspector"
                                                           : "a DungeonConfigInspector";
            add(fmt::format("{0} names it, but its root has no {1}", uses.front()->owner, wanted));
            return;
        }
        CheckTree(root, *inspector, add);
        for (const Use* use : uses) CheckUse(*use, root, *inspector, add);
        // Each mode builds its definition from the template as it builds it for a run.
        std::vector<std::string> built;
        for (const Use* use : uses) {
            if (!use->build) continue;
            // The word before the first space stands for the table: "DungeonConfig dungeons row
            // '1'" and "DungeonConfig dungeonTutorial row '2'" both give "DungeonConfig", so only
            // the first of them is built on this template. The word is stored before the try, so a
            // failing build is reported once per table.
            const std::string table = use->owner.substr(0, use->owner.find(' '));
            if (std::find(built.begin(), built.end(), table) != built.end()) continue;
            built.push_back(table);
            try {
                // The returned definition is dropped; the call is made to see whether it throws.
                use->build(*inspector);
            } catch (const std::exception& error) {
                add(fmt::format("{0} cannot build its dungeon from it: {1}", use->owner, error.what()));
            }
            report_.collect(source);
        }
        report_.collect(source);
    }

    // What the template itself must hold, whoever names it.
    void CheckTree(const SceneObject& root, const DungeonConfigInspector& inspector,
                   const std::function<void(std::string)>& add) {
        Walk(root, [&](const SceneObject& object) {
            const auto* trigger = object.GetComponent<TriggerComponent>();
            if (!trigger) return;
            const std::string node = PathBelow(object, root);
            for (const auto& [part, record] : {std::pair{"start", trigger->startTriggerInspector},
                                                std::pair{"main", trigger->mainTriggerInspector}}) {
                try {
                    // The results of ClassName and CookiesList are ignored; the calls show whether
                    // the record converts, and an exception becomes a finding. Start and main are
                    // tried apart, so one bad trigger does not hide the other.
                    const TriggerInspectorToTriggerAdapter adapter(record);
                    adapter.ClassName();
                    adapter.CookiesList();
                } catch (const std::exception& error) {
                    add(fmt::format("node '{0}': its {1} trigger: {2}", node, part, error.what()));
                }
            }
            // CheckUse counts spawns and reads monster ids from SpawnOverTime triggers only. The
            // return ends the check of this node, and the walk goes on to the next.
            if (trigger->mainTriggerInspector->triggerName != TriggerName::SpawnOverTime) {
                add(fmt::format("node '{0}': its main trigger must be a SpawnOverTime trigger naming its monster", node));
                return;
            }
            try {
                // The constructor throws on a malformed id, which is the test; the value is not
                // kept.
                MonsterId{trigger->mainTriggerInspector->monsterId};
            } catch (const std::exception& error) {
                add(fmt::format("node '{0}': {1}", node, error.what()));
            }
        });
        for (const auto& gate : inspector.gates) {
            try {
                GateInspectorToGateAdapter(gate).CookiesList();
            } catch (const std::exception& error) {
                add(fmt::format("gate {0}: {1}", gate.gateId, error.what()));
            }
        }
        for (const auto& activator : inspector.stageActivators) {
            try {
                StageActivatorInspectorToStageActivatorAdapter(activator).CookiesList();
            } catch (const std::exception& error) {
                add(fmt::format("stage activator {0}: {1}", activator.stageActivatorId, error.what()));
            }
        }
        for (std::size_t i = 0; i < inspector.stages.size(); ++i) {
            // Waves may repeat but not go back: 1, 1, 2 passes, while 1, 3, 2 reports that wave 2
            // comes after wave 3. Starting at the lowest int32_t lets the first challenge have
            // whatever number, and the break limits a stage to one finding.
            int32_t wave = std::numeric_limits<int32_t>::min();
            for (const auto& challenge : inspector.stages[i].challenges) {
                if (challenge.wave < wave) {
                    add(fmt::format("stage{0}: wave {1} comes after wave {2}", i, challenge.wave, wave));
                    break;
                }
                wave = challenge.wave;
            }
        }
    }

    // What a naming row needs of the template.
    void CheckUse(const Use& use, const SceneObject& root, const DungeonConfigInspector& inspector,
                  const std::function<void(std::string)>& add) {
        const std::size_t templateStages = inspector.stages.size();
        // A use that plays the whole layout needs exactly as many stage objects as it has stages;
        // a sample needs at least one. The return matters because the loop below indexes
        // inspector.stages with the use's own index.
        if (use.firstStageOnly ? templateStages == 0 : templateStages != use.stages.size()) {
            add(fmt::format("{0} plays {1} stages on its {2} stage objects", use.owner, use.stages.size(), templateStages));
            return;
        }
        if (use.needsHero && !inspector.heroPosition.Alive()) add(fmt::format("{0} needs a hero position", use.owner));
        // Stages in a row have one passage fewer than stages: 4 stages need 3 gates and 3 stage
        // activators. The comparison is exact, so surplus ones are reported too.
        const std::size_t passages = templateStages - 1;
        if (use.passages == Passages::BetweenStages &&
            (inspector.gates.size() != passages || inspector.stageActivators.size() != passages)) {
            add(fmt::format("{0}: {1} stages need {2} gates and stage activators between them; the template has {3} and {4}",
                            use.owner, templateStages, passages, inspector.gates.size(), inspector.stageActivators.size()));
        }
        if (use.passages == Passages::OneToReuse && inspector.gates.empty()) {
            add(fmt::format("{0}: a run of several rounds reuses the template's first gate, and it has none", use.owner));
        }
        for (std::size_t i = 0; i < use.stages.size(); ++i) {
            const auto& [stageId, stage] = use.stages[i];
            if (!stage || !stage->Goals()) continue;  // the table's own findings name it
            // Adds up the spawn counts of this stage's challenges: two SpawnOverTime triggers of 5
            // and 7 make 12, the number the kill goal must name. Challenges with another main
            // trigger add nothing.
            int32_t spawned = 0;
            for (const auto& challenge : inspector.stages[i].challenges) {
                const TriggerInspector& main = *challenge.mainTrigger;
                if (main.triggerName != TriggerName::SpawnOverTime) continue;
                spawned += main.spawnCount;
                const std::string gap = [&] {
                    try {
                        // Each Collect method must set missingMonster: calling an empty
                        // std::function throws std::bad_function_call, which the catch below would
                        // turn into no gap, hiding the omission.
                        return use.missingMonster(MonsterId(main.monsterId));
                    } catch (const std::exception&) {
                        return std::string();  // the tree check names a bad monster id
                    }
                }();
                if (!gap.empty()) {
                    const auto* object = main.spawnLocation.Get();
                    add(fmt::format("{0}: the monster '{1}' of node '{2}' has no row in {3}", use.owner, main.monsterId,
                                    object ? PathBelow(*object, root) : "?", gap));
                }
            }
            for (const Goal& goal : *stage->Goals()) {
                // Other goals, and a KillAllEnemy without exactly one cookie, give no count to
                // compare.
                if (goal.name != "KillAllEnemy" || goal.cookies.size() != 1) continue;
                // Compared as text, so the cookie must be a plain decimal: "12" matches 12, "012"
                // does not.
                if (goal.cookies[0] != std::to_string(spawned)) {
                    add(fmt::format("{0}: stage {1} must kill {2}, but stage{3} of the template spawns {4}", use.owner, stageId,
                                    goal.cookies[0], i, spawned));
                }
            }
        }
    }

    ConfigManager& configs_;
    platform::engine::AssetStore& assets_;
    const LevelTemplateReport& report_;
    platform::engine::ComponentRegistry registry_;
    std::vector<Use> uses_;
};

}  // namespace

// The checker lives for this call only and holds references to the arguments, so they need to last
// no longer than the call.
void CheckLevelTemplates(ConfigManager& configs, platform::engine::AssetStore& assets, const LevelTemplateReport& report) {
    TemplateChecker(configs, assets, report).Run();
}

}  // namespace config
