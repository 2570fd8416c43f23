/*
 * Checks how a level inspector reads its object tree into stages, triggers, gates and activators,
 * and how adapters turn the resulting records into class names and cookie texts. Trees come from
 * the fixture's builders; instantiating one already makes the inspector read it, and that reading
 * may move trigger objects and create wave groups. The tests therefore compare both the records
 * and the tree afterwards. Further tests cover broken trees, swapped waves and the spawn positions
 * of the raid and arena inspectors.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/core/LogCapture.h"
#include "LevelTemplateFixture.h"
#include "config/dungeon/level/InspectorAdapters.h"
#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/level/TemplateMarkers.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "platform/engine/Random.h"
#include "platform/json/Json.h"
#include "support/core/Thrown.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::At;
using config_test::Layout;
using config_test::LevelTemplateScene;
using config_test::Node;
using config_test::PathOf;
using config_test::Spawn;
using platform::engine::SceneObject;
using platform::json::Json;
using test_support::ThrownBy;

// Writes each challenge as "path@wave", where the path is that of the main trigger's spawn
// location and not necessarily of the trigger object. It dereferences the location, so it suits
// stages whose locations have been resolved.
std::vector<std::string> ChallengeObjects(const StageInspector& stage, const SceneObject& root) {
    std::vector<std::string> names;
    for (const auto& challenge : stage.challenges) {
        names.push_back(PathOf(*challenge.mainTrigger->spawnLocation.Get(), root) + "@" + std::to_string(challenge.wave));
    }
    return names;
}

// Lists direct children in sibling order, disabled ones included.
std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (int i = 0; i < object.ChildCount(); ++i) names.push_back(object.GetChild(i)->Name());
    return names;
}

TEST(LevelTemplateTest, GroupedLayoutReadsActiveTriggersWaveByWaveAndTidiesStrayOnes) {
    LevelTemplateScene scene;
    // Stray and Lost lie directly under stage0. Stray has wave 2 and goes into the existing Wave2,
    // behind B; Lost has wave 3, for which a group is created. Off is disabled, so it yields no
    // challenge.
    auto& inspector = scene.InspectorOf(Layout(
        Json::array({Node("stage0", Json::array({Node("Wave1", Json::array({Spawn("A", 1), Spawn("Off", 1, "x", false)})),
                                                 Node("Wave2", Json::array({Spawn("B", 2)})), Spawn("Stray", 2),
                                                 Spawn("Lost", 3)})),
                     Node("stage1", Json::array({Node("wave1", Json::array({Spawn("C", 1)}))}))}),
        true));
    // The inspector sits on the root node Level, so its owner is the root that paths are measured
    // from.
    const SceneObject& root = inspector.Owner();
    ASSERT_EQ(inspector.stages.size(), 2u);
    EXPECT_EQ(ChallengeObjects(inspector.stages[0], root),
              (std::vector<std::string>{"SpawnPos/stage0/Wave1/A@1", "SpawnPos/stage0/Wave2/B@2",
                                        "SpawnPos/stage0/Wave2/Stray@2", "SpawnPos/stage0/Wave3/Lost@3"}))
        << "a disabled trigger is skipped; stray ones move into their wave's group, made when missing";
    EXPECT_EQ(ChildNames(*root.FindDeepChild("stage0")), (std::vector<std::string>{"Wave1", "Wave2", "Wave3"}));
    // The lower-case group name is accepted and left as it was written.
    EXPECT_EQ(ChallengeObjects(inspector.stages[1], root), (std::vector<std::string>{"SpawnPos/stage1/wave1/C@1"}));
    // The template gives the group no components; reading the tree attaches the detector.
    EXPECT_TRUE(root.FindDeepChild("Wave1")->HasComponent<WaveNameChangeDetector>());
    // An index past the end is no error here, unlike the gate and activator lookups by id, which
    // throw.
    EXPECT_EQ(inspector.FindStageInspectorByIndex(5).challenges.size(), 0u) << "past the end: an empty stage";
}

TEST(LevelTemplateTest, StrayTriggerJoinsAWaveGroupOfAnyLetterCase) {
    LevelTemplateScene scene;
    auto& inspector = scene.InspectorOf(
        Layout(Json::array({Node("stage0", Json::array({Node("WAVE3"), Spawn("T", 3)}))}), true));
    // The trigger went into WAVE3 under its existing name; a comparison by exact case would have
    // made a second group, Wave3.
    EXPECT_EQ(ChallengeObjects(inspector.stages[0], inspector.Owner()),
              (std::vector<std::string>{"SpawnPos/stage0/WAVE3/T@3"}));
}

TEST(LevelTemplateTest, UngroupedLayoutPullsTriggersOutOfTheirGroupsInOrder) {
    LevelTemplateScene scene;
    // The wave numbers do not sort anything here: First has wave 2 and still comes before Second
    // with wave 1, because it stands earlier in the tree. Second is lifted out of Wave1 to the
    // level of the stage.
    auto& inspector = scene.InspectorOf(Layout(
        Json::array({Node("stage0", Json::array({Spawn("First", 2), Node("Wave1", Json::array({Spawn("Second", 1),
                                                                                               Node("Marker")})),
                                                 Spawn("Third", 1), Spawn("Off", 1, "x", false)}))}),
        false));
    const SceneObject& stage = *inspector.Owner().FindDeepChild("stage0");
    EXPECT_EQ(ChallengeObjects(inspector.stages[0], inspector.Owner()),
              (std::vector<std::string>{"SpawnPos/stage0/First@2", "SpawnPos/stage0/Second@1",
                                        "SpawnPos/stage0/Third@1"}));
    // Marker is no trigger, so it stays inside Wave1 and the emptied group is kept. Off, though
    // disabled and absent from the challenges, is moved as well: it still stands behind Third.
    EXPECT_EQ(ChildNames(stage), (std::vector<std::string>{"Wave1", "First", "Second", "Third", "Off"}))
        << "every trigger object ends after the groups, in the order it was collected";
    EXPECT_TRUE(stage.FindChild("Wave1")->HasComponent<WaveNameChangeDetector>());
}

TEST(LevelTemplateTest, BrokenTreesFailWithTheirMessages) {
    LevelTemplateScene scene;
    // The capture must exist before the scene object is built, since the message is logged during
    // instantiation.
    test_support::LogCapture log;
    // The second child is no stage. The number in the message counts the children of SpawnPos, not
    // the wrong ones among them.
    auto& notStages = scene.InspectorOf(Layout(Json::array({Node("stage0"), Node("boss")}), true));
    EXPECT_TRUE(log.HasError("SpawnPos game object has 2 children, all of them should only be stage"))
        << "instantiating reads the template at once and logs what breaks it";
    // The same fault that is only logged on instantiation is thrown when the method is called
    // directly, so a broken level still gives an inspector to ask.
    EXPECT_EQ(ThrownBy([&] { notStages.FetchDataFromChildren(); }).message,
              "SpawnPos game object has 2 children, all of them should only be stage");
    EXPECT_EQ(notStages.stages.size(), 2u) << "the new array stays in place";

    Json noSpawnPos = Layout(Json::array(), true);
    // Child 1 is SpawnPos; child 0 is Hero.
    noSpawnPos["children"].erase(1);
    auto& missing = scene.InspectorOf(noSpawnPos);
    EXPECT_EQ(ThrownBy([&] { missing.FetchDataFromChildren(); }).message, "Missing SpawnPos game object");

    Json badPath = Layout(Json::array({Node("stage0", Json::array({Spawn("T", 1)}))}), true);
    // The indexes lead through SpawnPos, stage0 and T to its first component. The dotted text is
    // one flat key, not a path through nested objects.
    badPath["children"][1]["children"][0]["children"][0]["components"][0]["startTriggerInspector.spawnLocation"] = "Nowhere";
    auto& unresolved = scene.InspectorOf(badPath);
    // The message names the trigger, the path that was not found and the root under which it was
    // searched.
    EXPECT_EQ(ThrownBy([&] { unresolved.ReadTemplate(); }).message,
              "Trigger 'T': The path 'Nowhere' names no object under 'Level'");

    Json badName = Layout(Json::array({Node("stage0", Json::array({Spawn("T", 1)}))}), true);
    // Differs from SpawnOverTime in the case of one letter, so enum names are matched exactly.
    badName["children"][1]["children"][0]["children"][0]["components"][0]["mainTriggerInspector.triggerName"] =
        "SpawnOvertime";
    // A bad enum name breaks instantiation itself, so there is no inspector to question and
    // FailureOf is used. The message contains the template path, the node path and the field,
    // which is enough to find the text.
    EXPECT_EQ(scene.FailureOf(badName.dump(), "MapConfig/Map1/Spawner/node_01"),
              "Bad component 'TriggerComponent' in template 'MapConfig/Map1/Spawner/node_01' at node "
              "'Level/SpawnPos/stage0/T': field 'mainTriggerInspector.triggerName' names no TriggerName: 'SpawnOvertime'");
}

TEST(LevelTemplateTest, SpawnTriggersSpawnAtTheirOwnObjectAndShowTheirArea) {
    LevelTemplateScene scene;
    Json far = At(Spawn("Spawner", 1), 12.0f, 1.0f);
    // This location is overridden: a SpawnOverTime trigger ends up with its own object, as the
    // expected "Spawner" path shows.
    far["components"][0]["mainTriggerInspector.spawnLocation"] = "Markers/Far";
    far["components"][0]["mainTriggerInspector.xAxisAmplitude"] = 2.5;
    // WaitForDistance does keep the location it was given. It has no wave field and therefore
    // reads as wave 0.
    Json walk = Node("Walk", Json::array(),
                     Json::array({{{"type", "TriggerComponent"},
                                   {"mainTriggerInspector.triggerName", "WaitForDistance"},
                                   {"mainTriggerInspector.radius", 0.5},
                                   {"mainTriggerInspector.spawnLocation", "Markers/Far"}}}));
    // Without a spawnLocation the trigger falls back to its own object.
    Json near = Node("Near", Json::array(),
                     Json::array({{{"type", "TriggerComponent"}, {"mainTriggerInspector.triggerName", "WaitForDistance"}}}));
    auto& inspector = scene.InspectorOf(Layout(Json::array({Node("stage0", Json::array({far, walk, near}))}), false,
                                               Json::array({Node("Markers", Json::array({At(Node("Far"), 30.0f)}))})));
    EXPECT_EQ(ChallengeObjects(inspector.stages[0], inspector.Owner()),
              (std::vector<std::string>{"SpawnPos/stage0/Spawner@1", "Markers/Far@0", "SpawnPos/stage0/Near@0"}));

    // There is one box per trigger, in the order of the challenges and centred on the resolved
    // location: Spawner at its own 12, 1 and Walk at the x of Far, 30. The width of the first is
    // its xAxisAmplitude, 2.5.
    const auto boxes = inspector.SpawnAreaGizmos();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].center, (platform::engine::Vector3{12.0f, 1.0f, 0.0f}));
    EXPECT_EQ(boxes[1].center.x, 30.0f);
    EXPECT_EQ(boxes[0].width, 2.5f);
    EXPECT_EQ(boxes[0].height, 0.5f);
}

TEST(LevelTemplateTest, RenamingTwoWaveGroupsSwapsTheirTriggersAndSortsTheGroups) {
    LevelTemplateScene scene;
    auto& inspector = scene.InspectorOf(Layout(
        Json::array({Node("stage0", Json::array({Node("Wave5", Json::array({Spawn("Five", 5)})),
                                                 Node("Wave2", Json::array({Spawn("Two", 2)})),
                                                 Node("Wave10", Json::array({Spawn("Ten", 10)}))}))}),
        true));
    const SceneObject& root = inspector.Owner();
    // Swapping takes two calls that mirror each other. The first is merely remembered; triggers
    // change when the opposite pair, 5 and 2, arrives.
    inspector.OnWaveChanged(2, 5);
    EXPECT_EQ(root.FindDeepChild("Five")->GetComponent<TriggerComponent>()->wave, 5) << "one rename waits for the other";
    inspector.OnWaveChanged(5, 2);
    // Both triggers have exchanged their wave numbers, while Ten, which belongs to neither wave,
    // keeps its 10.
    EXPECT_EQ(root.FindDeepChild("Five")->GetComponent<TriggerComponent>()->wave, 2);
    EXPECT_EQ(root.FindDeepChild("Two")->GetComponent<TriggerComponent>()->wave, 5);
    // Compared character by character, Wave10 precedes Wave2 because '1' is less than '2'.
    EXPECT_EQ(ChildNames(*root.FindDeepChild("stage0")), (std::vector<std::string>{"Wave10", "Wave2", "Wave5"}))
        << "groups sort by name as plain text";
    // The group objects keep their names, and the rebuild moves each trigger to the group of its
    // new number: Two now lies in Wave5 and Five in Wave2. The challenges therefore follow the old
    // sibling order Wave5, Wave2, Wave10, although the tree is already sorted differently.
    EXPECT_EQ(ChallengeObjects(inspector.stages[0], root),
              (std::vector<std::string>{"SpawnPos/stage0/Wave5/Two@5", "SpawnPos/stage0/Wave2/Five@2",
                                        "SpawnPos/stage0/Wave10/Ten@10"}))
        << "the stages are rebuilt in the grouped layout, in the group order before the sort";
    // Wave 2 has a trigger but wave 7 has none, and a swap needs triggers on both sides.
    EXPECT_THROW(inspector.SwapWave(2, 7, 0), MissingKeyError) << "a wave without triggers";
}

TEST(LevelTemplateTest, GatesAndActivatorsAreListedInTreeOrder) {
    LevelTemplateScene scene;
    Json gates = Node("Gates", Json::array({At(Node("Gate2", Json::array(), Json::array({{{"type", "GateLocation"}, {"gateId", 2}}})), 40.0f),
                                            At(Node("Gate1", Json::array(), Json::array({{{"type", "GateLocation"}, {"gateId", 1}, {"gateName", "Default"}}})), 20.0f)}));
    Json activators = Node("Activators", Json::array({At(Node("A1", Json::array(), Json::array({{{"type", "StageActivatorLocation"}, {"stageActivatorId", 1}, {"stageActivatorName", "HeroPosition"}}})), 22.0f),
                                                      Node("A2", Json::array(), Json::array({{{"type", "StageActivatorLocation"}, {"stageActivatorId", 2}, {"stageActivatorName", "ChallengeLevelUp"}}}))}));
    auto& inspector = scene.InspectorOf(Layout(Json::array({Node("stage0")}), true, Json::array({gates, activators})));
    // Gate2 comes first in the tree, so its id leads the list; ids are not sorted.
    EXPECT_EQ(inspector.GateIdList(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(inspector.StageActivatorIdList(), (std::vector<int32_t>{1, 2}));
    // Gate1 stands at x 20 and y 0, and those are its two cookies. Whole numbers are written
    // without a decimal point.
    EXPECT_EQ(GateInspectorToGateAdapter(inspector.FindGateInspectorById(1)).CookiesList(), (std::vector<std::string>{"20", "0"}));
    // The ids in use are 1 and 2. A lookup with an unknown id throws with the id in its message,
    // so callers get no null to test for.
    EXPECT_EQ(ThrownBy([&] { inspector.FindGateInspectorById(9); }).message, "Cannot find gate inspector of id '9'");
    EXPECT_EQ(ThrownBy([&] { inspector.FindStageActivatorInspectorById(9); }).message,
              "Cannot find stage activator of id '9'");
    // Layout places Hero at x -1, and the heroPosition field leads to that object.
    EXPECT_EQ(inspector.HeroPositionValue(), (platform::engine::Vector3{-1.0f, 0.0f, 0.0f}));
}

TEST(InspectorAdaptersTest, CookiesAreWrittenFromTheRecordsAndWhereTheirObjectsAre) {
    LevelTemplateScene scene;
    SceneObject& marker = scene.GetScene().CreateObject("Marker");
    marker.GetTransform().SetPosition({20.0f, 1.25f, 3.0f});
    // Makes a new record with the same field values each time, so that the trigger name alone
    // decides which of them appear in the cookies and in what order.
    auto trigger = [&](TriggerName name) {
        auto record = std::make_shared<TriggerInspector>();
        record->triggerName = name;
        record->waitTime = 3;
        record->monsterId = "1002_1_1";
        record->spawnInterval = 1.5f;
        record->spawnCount = 3;
        record->xAxisAmplitude = 2;
        record->xAxisDensity = 5;
        record->radius = 0.5f;
        record->spawnLocation = marker.Handle();
        return TriggerInspectorToTriggerAdapter(record);
    };
    struct Case {
        TriggerName name;
        const char* className;
        std::vector<std::string> cookies;
    };
    const std::string prefix = "Assets.Scripts.Krel.Dungeon.Stages.Challenges.Triggers.";
    // Cookies are positional, so a changed order alters their meaning for a reader. For
    // SpawnOverTime the monster id comes first, and the marker's x and y, 20 and 1.25, stand
    // before the xAxisAmplitude of 2 and the xAxisDensity of 5. WaitForDistance begins with the
    // radius and continues with the marker's position.
    for (const Case& c : {Case{TriggerName::WaitForSeconds, "WaitForSecondsTrigger", {"3", "0.5", "5"}},
                          Case{TriggerName::SpawnOverTime, "SpawnOverTimeTrigger",
                               {"1002_1_1", "1", "1.5", "3", "20", "1.25", "2", "5"}},
                          Case{TriggerName::WaitForDistance, "WaitForDistanceTrigger", {"0.5", "20", "1.25", "3"}}}) {
        EXPECT_EQ(trigger(c.name).ClassName(), prefix + c.className);
        EXPECT_EQ(trigger(c.name).CookiesList(), c.cookies);
    }
    // An undefined name fails in both methods, each with a message of its own.
    EXPECT_EQ(ThrownBy([&] { trigger(TriggerName::Undefined).ClassName(); }).message,
              "Not recognized trigger name of 'Undefined'");
    EXPECT_EQ(ThrownBy([&] { trigger(TriggerName::Undefined).CookiesList(); }).message,
              "Cannot construct cookies for trigger name of 'Undefined'");

    struct ActivatorCase {
        StageActivatorName name;
        const char* className;
        std::vector<std::string> cookies;
    };
    for (const ActivatorCase& c :
         {ActivatorCase{StageActivatorName::HeroPosition, "HeroPositionStageActivator", {"20"}},
          ActivatorCase{StageActivatorName::ChallengeTimer, "ChallengeTimerStageActivator", {"3"}},
          ActivatorCase{StageActivatorName::ChallengeLevelUp, "ChallengeLevelUpStageActivator", {"3"}}}) {
        // HeroPosition writes only the x of its object, 20, leaving out the y of 1.25.
        const StageActivatorInspectorToStageActivatorAdapter activator({3, c.name, marker.Handle()});
        EXPECT_EQ(activator.ClassName(), std::string("Assets.Scripts.Krel.Dungeon.StageActivators.") + c.className);
        EXPECT_EQ(activator.CookiesList(), c.cookies);
    }
    // This has to come after the cases above, because the location cookies are read from the
    // marker at the time of the call.
    SceneObject::Destroy(marker);
    EXPECT_EQ(trigger(TriggerName::WaitForSeconds).CookiesList().size(), 3u) << "waits need no location";
    // SpawnOverTime writes a position, so a location whose object is gone raises an error instead
    // of yielding made-up coordinates.
    EXPECT_EQ(ThrownBy([&] { trigger(TriggerName::SpawnOverTime).CookiesList(); }).kind, "NullReferenceError");
}

TEST(ModeInspectorsTest, RaidPositionsAreHandedOutOnceEachBeforeThePoolRefills) {
    LevelTemplateScene scene;
    // The field lists object names separated by semicolons. The hero's own position at x -1 joins
    // the two companions, so the pool holds three places.
    auto& raid = scene.InspectorOf<RaidConfigInspector>(
        Layout(Json::array({Node("stage0")}), true,
               Json::array({At(Node("Companion1"), 3.0f), At(Node("Companion2"), 5.0f)}), "RaidConfigInspector",
               {{"CompanionSpawnPositions", "Companion1;Companion2"}}));
    platform::engine::Random battle(7);
    // A set drops duplicates: if a position came twice within the first three calls, fewer than
    // three values would remain. As a set also ignores the order of the draws, the expectation
    // does not depend on the seed.
    std::set<float> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(raid.GetSpawnPositon(battle).x);
    EXPECT_EQ(handedOut, (std::set<float>{-1.0f, 3.0f, 5.0f}));
    EXPECT_TRUE(handedOut.contains(raid.GetSpawnPositon(battle).x)) << "the fourth call refills the pool";

    // This layout is made in the same scene as the raid; its EnemySpawnPosition is a single object
    // name, resolved to the Enemy child at x 6.
    auto& arena = scene.InspectorOf<ArenaConfigInspector>(Layout(Json::array({Node("stage0")}), true,
                                                                 Json::array({At(Node("Enemy"), 6.0f)}),
                                                                 "ArenaConfigInspector", {{"EnemySpawnPosition", "Enemy"}}));
    EXPECT_EQ(arena.EnemySpawnPosition.Get()->GetTransform().Position().x, 6.0f);
}

}  // namespace
}  // namespace config
