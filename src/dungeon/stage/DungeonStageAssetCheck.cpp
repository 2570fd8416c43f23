/*
 * Builds the parts of the stages that the mode tables' level templates define, and reports those
 * that cannot be built or could never do their work. The tables are first turned into a list of
 * template paths, each paired with the function that makes its definition. A checker then
 * instantiates each template, walks its dungeons and stages, and builds goals, losing conditions
 * and triggers against an environment whose character and spawner do nothing. The built parts are
 * dropped at once and never updated; what is wrong goes into the caller's findings list.
 */
#include "dungeon/stage/DungeonStageAssetCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "battle/SeededDraws.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/factory/DungeonPartRegistry.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "dungeon/stage/SpawnOverTimeTrigger.h"
#include "dungeon/stage/StageCookies.h"
#include "dungeon/stage/WaitForSecondsTrigger.h"
#include "platform/LogSink.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {
namespace {

constexpr const char* kStageCheckSource = "dungeon stages";

// Takes the lines of the tables' loading, which their own checks report.
class QuietLog final : public platform::LogSink {
public:
    // Replaces the log override for as long as the object lives and puts the earlier one back at
    // the end, so nested objects must end in reverse order, as scoped locals do.
    QuietLog() : previous_(platform::SetLogOverride(this)) {}
    ~QuietLog() override { platform::SetLogOverride(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    void Write(Level, std::string_view) override {}

private:
    platform::LogSink* previous_;
};

// Never moves and never dies; it is here because the environment is constructed from a character
// and a spawner.
class StandStillCharacter final : public Character {
public:
    platform::engine::Vector3 Position() const override { return {}; }
    bool IsDead() const override { return false; }
};

// Drops the request without calling its success callback, so no entity ever comes of a check.
class SpawnNothing final : public GameObjectSpawner {
public:
    void SpawnMonster(const std::string&, float, float, skills::SpawnSource, OnSpawnSuccess) override {}
};

// A level template a mode table names and how the mode builds its
// definition from it.
struct StageCheckUse {
    std::string path;
    using Build =
        std::function<std::unique_ptr<config::MixDungeonConfigAdapter>(const config::DungeonConfigInspector&)>;
    // Kept with the path because each mode reads its rows through its own adapter; the template
    // alone does not give the definition.
    Build build;
};

// Holds what all the templates share, so the part and component registries are filled just once.
// The member order matters: the character and spawner come before the environment that points to
// them, and the draws and signal before the registry that is given their addresses.
class StageChecker {
public:
    StageChecker(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings)
        : assets_(assets), findings_(findings), environment_(&character_, &spawner_) {
        RegisterStageParts(parts_, {&draws_, nullptr, &buffSelected_});
        config::RegisterLevelTemplateComponents(components_);
    }

    void Run(const std::vector<StageCheckUse>& uses) {
        for (const StageCheckUse& use : uses) CheckUse(use);
    }

private:
    void Add(const std::string& where, const std::string& message) {
        findings_.push_back({kStageCheckSource, fmt::format("{0}: {1}", where, message)});
    }

    void CheckUse(const StageCheckUse& use) {
        // Each template gets a scene of its own, so its objects go away with it. It is declared
        // before the definition, which is made from a component of this scene and is therefore
        // destroyed first.
        platform::engine::Scene scene{components_};
        std::unique_ptr<config::MixDungeonConfigAdapter> definition;
        {
            // A template that does not load or build is the level-template check's finding.
            const QuietLog quiet;
            // A failed load and an empty result both end the check of this template without a
            // finding.
            auto layout = platform::engine::InstantiateTemplate(assets_, scene, use.path);
            if (!layout.Ok() || !layout.Value()) return;
            const auto* inspector = layout.Value()->GetComponent<config::DungeonConfigInspector>();
            if (!inspector) return;
            try {
                definition = use.build(*inspector);
            } catch (const std::exception&) {
                return;
            }
        }
        for (const config::Configs::Dungeon* dungeon : definition->DungeonsList()) {
            // Counts stages from 1 within each dungeon, so a finding names the place in the list.
            int32_t order = 0;
            for (const config::Configs::Stage* stage : dungeon->StageList()) {
                CheckStage(fmt::format("templates/{0}, dungeon {1} stage {2}", use.path, dungeon->Id(), ++order),
                           *stage);
            }
        }
    }

    // Checks one stage's goals, losing conditions, wave order and triggers. A problem adds a
    // finding and the walk goes on, so one pass can report several for the same stage.
    void CheckStage(const std::string& where, const config::Configs::Stage& stage) {
        const auto goals = stage.GoalList();
        // DefaultStage does not count an empty goal list as achieved, so such a stage could only
        // end by losing.
        if (goals.empty()) Add(where, "has no goal, so it never completes");
        for (const config::Configs::Goal* goal : goals) CheckGoal(where, *goal);
        for (const config::Configs::LosingCondition* condition : stage.LosingConditionList()) {
            const std::string className = ClassNameOf(*condition);
            if (className.empty()) continue;
            // The part is built only to see whether that throws; the result is discarded.
            Expect(where, fmt::format("losing condition '{0}'", condition->Name()),
                   [&] { parts_.MakeLosingCondition(className, environment_, condition->CookiesList()); });
        }
        // Starts below every possible order, so the first wave is never reported.
        int32_t lastWave = std::numeric_limits<int32_t>::min();
        for (const config::Configs::Challenge* challenge : stage.ChallengeList()) {
            const int32_t wave = challenge->WaveOrder();
            // Equal orders pass, since they share a wave, and negative ones are left out because
            // they run outside the waves.
            if (wave >= 0 && wave < lastWave) {
                Add(where,
                    fmt::format("wave {0} is listed after wave {1}; the waves run by ascending order", wave, lastWave));
            }
            // Keeps the highest order so far, not the latest: for 1, 5, 2, 3 both 2 and 3 are
            // reported as listed after 5.
            if (wave >= 0) lastWave = std::max(lastWave, wave);
            // Triggers of negative orders are checked too; only the ordering test skips them.
            CheckTrigger(where, fmt::format("wave {0} start trigger", wave), challenge->StartTrigger());
            CheckTrigger(where, fmt::format("wave {0} main trigger", wave), challenge->MainTrigger());
        }
    }

    void CheckGoal(const std::string& where, const config::Configs::Goal& goal) {
        const std::vector<std::string> cookies = goal.CookiesList();
        const std::string className = ClassNameOf(goal);
        if (className.empty()) return;
        // Shortens the class name to what follows its last dot, so "a.b.C" becomes "C". Without a
        // dot, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name.
        const std::string what =
            fmt::format("goal {0} ({1})", className.substr(className.rfind('.') + 1), fmt::join(cookies, ", "));
        Expect(where, what, [&] { parts_.MakeGoal(className, environment_, cookies); });
        // Tested apart from the build, because a goal may build without error and still be
        // impossible to achieve. An empty list is skipped here, so the first cookie can be read.
        if (className == config::GoalClassName("KillSpecificTypeOfEnemy") && !cookies.empty() &&
            cookies[0] != "Normal") {
            Add(where, fmt::format("{0} counts monsters of type '{1}', but every dead monster is recorded as Normal, "
                                   "so it is never achieved",
                                   what, cookies[0]));
        }
    }

    // Builds one trigger, but for the two kinds that draw random values it first asks whether
    // their parameters leave a value to draw. The outcome is one finding at most: either the build
    // error or the missing draw.
    void CheckTrigger(const std::string& where, const std::string& which, const config::Configs::Trigger& trigger) {
        const std::vector<std::string> cookies = trigger.CookiesList();
        const std::string className = ClassNameOf(trigger);
        if (className.empty()) return;
        const std::string what =
            fmt::format("{0} {1} ({2})", which, className.substr(className.rfind('.') + 1), fmt::join(cookies, ", "));
        // Stays true if reading a cookie throws, so Expect's finding is not followed by a second
        // one for the same trigger.
        bool drawable = true;
        Expect(where, what, [&] {
            // Cookie positions count from 0: the amplitude is the seventh and the density the
            // eighth here, against the second and third for WaitForSeconds.
            if (className == config::TriggerClassName("SpawnOverTime")) {
                drawable = SpawnOverTimeTrigger::HasSpawnXCandidates(StageCookies::Decimal(cookies, 6),
                                                                     StageCookies::Integer(cookies, 7));
            } else if (className == config::TriggerClassName("WaitForSeconds")) {
                drawable = WaitForSecondsTrigger::HasWaitCandidates(StageCookies::Decimal(cookies, 1),
                                                                    StageCookies::Integer(cookies, 2));
            }
            // Built only with a draw to take: a draw without one is logged.
            if (drawable) parts_.MakeTrigger(className, environment_, cookies);
        });
        // Reported outside Expect, as a draw without candidates raises no exception for it to
        // catch.
        if (!drawable) Add(where, fmt::format("{0}: its amplitude and density give no value to draw", what));
    }

    // Empty for a name the runtime does not know: the tables' and the
    // level templates' own checks name it.
    template <class Part>
    static std::string ClassNameOf(const Part& part) {
        // Turns the exception of an unknown name into an empty string, on which the callers skip
        // the part.
        try {
            return part.ClassName();
        } catch (const std::exception&) {
            return {};
        }
    }

    template <class Call>
    void Expect(const std::string& where, const std::string& what, Call call) {
        // Runs the call before returning, so the callers' lambdas may capture their locals by
        // reference. An exception becomes a finding and does not stop the rest of the stage from
        // being checked.
        try {
            call();
        } catch (const std::exception& error) {
            Add(where, fmt::format("{0} does not build: {1}", what, error.what()));
        }
    }

    // Borrowed, as is the findings list; both must outlive the checker.
    platform::engine::AssetStore& assets_;
    std::vector<config::ContentFinding>& findings_;
    platform::engine::ComponentRegistry components_;
    StandStillCharacter character_;
    SpawnNothing spawner_;
    DefaultEnvironment environment_;
    battle::SeededDraws draws_;
    OnSelectChallengeBuffCompletedSignal buffSelected_;
    DungeonPartRegistry parts_;
};

// How a mode whose raw definitions RawAdapter reads from its table builds
// the definition of one of its templates.
template <class RawAdapter, class Table>
StageCheckUse::Build BuildWith(std::shared_ptr<const Table> table) {
    // The function holds a share of the table, which therefore lives as long as a use that needs
    // it. A new adapter is made on each call because Create takes ownership of the one it is
    // given.
    return [table](const config::DungeonConfigInspector& inspector) {
        return config::MixDungeonConfigAdapter::Create(std::make_unique<RawAdapter>(table), &inspector);
    };
}

// Every template a mode table names, once: the rows of several difficulties
// share one.
std::vector<StageCheckUse> StageCheckUses(config::ConfigManager& configs) {
    std::vector<StageCheckUse> uses;
    const auto add = [&uses](std::string path, const StageCheckUse::Build& build) {
        // The first entry for a path wins. A template named by two modes is checked only with the
        // builder of the one added first, so the order of the blocks below decides which.
        const bool listed =
            std::any_of(uses.begin(), uses.end(), [&path](const StageCheckUse& use) { return use.path == path; });
        if (!listed) uses.push_back({std::move(path), build});
    };
    // A table that is not there gives a null pointer, and its mode adds no uses; the same holds
    // for the four tables below.
    if (const auto dungeons = configs.GetConfig<config::DungeonConfig>()) {
        const auto build = BuildWith<config::DungeonConfigToRawDungeonConfigAdapter>(dungeons);
        // Ordinary and tutorial rows live in the same table and so share one builder.
        for (const auto* rows : {&dungeons->dungeons, &dungeons->dungeonTutorial}) {
            for (const auto& [key, dungeon] : *rows) add(dungeon.nodeSpawner, build);
        }
    }
    if (const auto tower = configs.GetConfig<config::BloodyTowerConfig>()) {
        const auto build = BuildWith<config::BloodyTowerConfigToRawDungeonConfigAdapter>(tower);
        // Tower, daily and raid rows name their template relative to a folder, so a floor's "X"
        // becomes "MapConfig/Tower/Floor/X"; dungeon and test rows are used as they stand.
        for (const auto& [key, floor] : tower->floors) add("MapConfig/Tower/Floor/" + floor.nodeSpawner, build);
    }
    if (const auto daily = configs.GetConfig<config::DailyChallengeConfig>()) {
        const auto build = BuildWith<config::DailyChallengeConfigToRawDungeonConfigAdapter>(daily);
        for (const auto& [key, dungeon] : daily->dungeons) add("MapConfig/Daily/Dungeon/" + dungeon.nodeSpawner, build);
    }
    if (const auto raid = configs.GetConfig<config::RaidBossConfig>()) {
        const auto build = BuildWith<config::RaidBossConfigToRawDungeonConfigAdapter>(raid);
        for (const auto& [key, room] : raid->rooms) add("MapConfig/Raid/Room/" + room.nodeSpawner, build);
    }
    if (const auto test = configs.GetConfig<config::TestLevelDesignDungeonConfig>()) {
        const auto build = BuildWith<config::TestLevelDesignConfigToRawDungeonConfigAdapter>(test);
        for (const auto& [key, dungeon] : test->dungeons) add(dungeon.nodeSpawner, build);
    }
    return uses;
}

}  // namespace

// Loads its own set of game tables from the built-in texts of the given assets, collects the uses
// and runs the checker over them.
void CheckDungeonStages(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
    config::ConfigManager configs{config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0"};
    std::vector<StageCheckUse> uses;
    {
        // Covers only the loading of the tables. It ends before the checker runs, so lines logged
        // while parts are built reach the usual log.
        const QuietLog quiet;
        configs.Init();
        uses = StageCheckUses(configs);
    }
    StageChecker(assets, findings).Run(uses);
}

// Pairs the check with the same source name that its findings carry, so the two can be matched.
config::AssetCheck DungeonStageAssetCheck() { return {kStageCheckSource, CheckDungeonStages}; }

}  // namespace dungeon
