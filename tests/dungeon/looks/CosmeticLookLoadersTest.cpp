/*
 * Runs the wing and cosmetic weapon loading actions against a loader that holds its requests, so
 * the tests can look at the state between asking for an asset and receiving it. Each case calls
 * Act, checks the requested path, then answers with an asset or an error and checks the outcome.
 * The fixture is shared by the cases of one test, so a case must leave the request queue empty for
 * the next one's size check to hold.
 */
#include "dungeon/looks/CosmeticLookLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "av/AvComponents.h"
#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;
using platform::engine::Vector3;

// Wing 101 and cosmetic weapon 101, each with a rare template per hero.
const char* const kVisuals = R"({
  "cosmeticWingAvailables": {"101": {"equipmentType": "COSMETIC_WING", "visualId": 101, "minRarity": "RARE", "maxRarity": "RARE",
    "visualFolderParent": {"character11": "Equipment/Char1/CosmeticWing", "character31": "Equipment/Char3/CosmeticWing",
                           "character41": "Equipment/Char4/CosmeticWing"},
    "visualRarePath": "cosmetic_wing_101_rare"}},
  "cosmeticWeaponAvailables": {"101": {"equipmentType": "COSMETIC_WEAPON", "visualId": 101, "minRarity": "RARE", "maxRarity": "RARE",
    "visualFolderParent": {"character11": "Equipment/Char1/CosmeticWeapon"},
    "visualRarePath": "cosmetic_weapon_101_rare"}}
})";
// A wing twice its size whose glow only shows outside battle.
const char* const kWing = R"({"name": "Wing", "scale": [2, 2, 1],
  "components": [{"type": "ModelEffectEditor", "fxShowOff": ["Glow"]}],
  "children": [{"name": "Glow"}, {"name": "Feathers"}]})";
// Passed as the rarity to both actions, which are then expected to build their path from
// visualRarePath.
constexpr int32_t kRare = 3;

// A loader that keeps every request until the test answers it.
class DeferredLoader final : public core::ResourcesLoader {
public:
    // Neither callback runs here, so whatever they capture must live until Deliver or Fail is
    // called.
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    platform::engine::AssetStore& Assets() override { return store; }

    // The request leaves the queue before its callback runs, and the temporary keeps that callback
    // alive for the whole call.
    void Deliver(std::shared_ptr<const platform::engine::Asset> asset) { Take().onSuccess(std::move(asset)); }
    void Fail(const std::string& error) { Take().onFailure(error); }

    test_support::QueuedAssetStore store;
    std::vector<core::LoadAssetRequest> requests;

private:
    // Answers go out oldest first. The queue must not be empty, since front() on an empty vector
    // is undefined, which is why the tests assert the size beforehand.
    core::LoadAssetRequest Take() {
        // Moved out before the erase, which destroys or overwrites the front element.
        core::LoadAssetRequest request = std::move(requests.front());
        requests.erase(requests.begin());
        return request;
    }
};

class CosmeticLookLoadersTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs. The table can still be mapped here
    // because the visuals function fetches it when called, not when it is created.
    CosmeticLookLoadersTest() {
        av::RegisterComponents(registry);
        configs->MapConfig<config::EquipmentVisualConfig>(kVisuals);
    }

    // Parses a new template on each call. Its path "wing" need not match the requested one,
    // because Deliver hands the asset directly to the callback.
    std::shared_ptr<const SceneTemplate> Wing() const { return SceneTemplate::Parse("wing", kWing).Value(); }

    platform::engine::ComponentRegistry registry;
    // Has to stay below registry, as members are initialised in declaration order and the scene is
    // built from it.
    platform::engine::Scene scene{registry};
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Shared with both actions, so the test can read and answer the requests they make.
    std::shared_ptr<DeferredLoader> loader = std::make_shared<DeferredLoader>();
    // Captures the fixture itself, so the actions holding this function must not be used after the
    // fixture is gone.
    dungeon::EquipmentVisualTable visuals = [this] { return configs->GetConfig<config::EquipmentVisualConfig>(); };
    dungeon::AssetAddWingToCharacterModelAction addWing{visuals, loader};
    dungeon::AssetCosmeticWeaponPrefabLoadingOperation loadWeapon{visuals, loader};
};

TEST_F(CosmeticLookLoadersTest, AWingGoesOnTheJointOfItsHeroGroupTurnedOnlyForGroupThreeOutsideBattle) {
    struct Case {
        const char* name;
        int32_t groupId;
        bool inBattle;
        const char* path;
        const char* joint;
        // Expected local Euler angles of the wing, relative to its joint.
        Vector3 turn;
        bool glowKept;
    };
    const Case cases[] = {
        {"group 1 in the hero screen", 1, false, "Equipment/Char1/CosmeticWing/cosmetic_wing_101_rare", "spine_01",
         {0, 0, 0}, true},
        {"group 4 in battle", 4, true, "Equipment/Char4/CosmeticWing/cosmetic_wing_101_rare", "Chest_M", {0, 0, 0},
         false},
        {"group 3 in the hero screen", 3, false, "Equipment/Char3/CosmeticWing/cosmetic_wing_101_rare", "Chest_M",
         {30, 5, 0}, true},
        {"group 3 in battle", 3, true, "Equipment/Char3/CosmeticWing/cosmetic_wing_101_rare", "Chest_M", {0, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& hero = scene.CreateObject("Hero");
        // Sits two levels below the hero, so the joint is found only by a search that goes deeper
        // than direct children.
        SceneObject& joint = scene.CreateObject(c.joint, &scene.CreateObject("Hips", &hero));
        // kWing names no layer, so the 5 expected on the wing and its child further down has to
        // come from the joint.
        joint.SetLayer(5);
        int done = 0;
        // Group 4 with the 1 after it selects the key "character41", which gives
        // "Equipment/Char4/CosmeticWing" plus "/cosmetic_wing_101_rare".
        addWing.Act(hero, c.groupId, 1, 101, kRare, [&done] { ++done; }, c.inBattle);
        // Asserted rather than expected, because the next lines index and pop the queue.
        ASSERT_EQ(loader->requests.size(), 1u);
        EXPECT_EQ(loader->requests[0].resourcePath, c.path);
        EXPECT_EQ(done, 0) << "nothing before the asset arrives";
        loader->Deliver(Wing());
        EXPECT_EQ(done, 1);
        ASSERT_EQ(joint.ChildCount(), 1);
        const SceneObject& wing = *joint.GetChild(0);
        EXPECT_EQ(wing.GetTransform().LocalEulerAngles(), c.turn);
        // The template's own scale must survive being attached to the joint.
        EXPECT_EQ(wing.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
        EXPECT_EQ(wing.GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
        EXPECT_EQ(wing.Layer(), 5);
        ASSERT_NE(wing.FindDeepChild("Feathers"), nullptr);
        EXPECT_EQ(wing.FindDeepChild("Feathers")->Layer(), 5) << "the layer goes down the wing";
        const SceneObject* glow = wing.FindDeepChild("Glow");
        // A glow that is no longer found and one that is found but marked destroyed both count as
        // removed. The null test comes first so that a missing glow is not dereferenced.
        EXPECT_EQ(glow != nullptr && !glow->IsDestroyed(), c.glowKept);
    }
}

TEST_F(CosmeticLookLoadersTest, AWingThatCannotGoOnEndsOnceAndAttachesNothing) {
    struct Case {
        const char* name;
        int32_t visualId;
        // What happens while the load is under way: nothing, the model
        // destroyed, or the load failed.
        enum { Arrives, ModelGone, LoadFails, NoRequest } course;
        // Text looked up among the captured errors, where the error flag says whether it should be
        // found.
        const char* log;
        bool error;
    };
    const Case cases[] = {
        {"the model destroyed before the asset", 101, Case::ModelGone, "", false},
        {"a failing load", 101, Case::LoadFails, "Cannot load wing 'Equipment/Char1/CosmeticWing/cosmetic_wing_101_rare': missing", true},
        {"a look the table lacks", 7, Case::NoRequest, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so that an error logged by one cannot satisfy another.
        test_support::LogCapture log;
        SceneObject& hero = scene.CreateObject("Hero");
        SceneObject& joint = scene.CreateObject("spine_01", &hero);
        int done = 0;
        addWing.Act(hero, 1, 1, c.visualId, kRare, [&done] { ++done; }, false);
        // With visual id 7 there is nothing to answer, so the done callback has to come from
        // within Act itself.
        if (c.course == Case::NoRequest) {
            EXPECT_TRUE(loader->requests.empty());
        } else {
            ASSERT_EQ(loader->requests.size(), 1u);
            if (c.course == Case::ModelGone) {
                // Destroyed while the request is pending, so the success callback runs for a model
                // that is already gone and must still report done.
                SceneObject::Destroy(hero);
                loader->Deliver(Wing());
            } else {
                EXPECT_EQ(joint.ChildCount(), 0);
                loader->Fail("missing");
            }
        }
        EXPECT_EQ(done, 1);
        // The joint belongs to the hero, so it is not read after the case that destroys the model.
        if (c.course == Case::LoadFails) {
            EXPECT_EQ(joint.ChildCount(), 0);
        }
        EXPECT_EQ(log.HasError(c.log), c.error);
    }

    test_support::LogCapture log;
    // Has no joint at all. Visual 101 is in the table, so the missing joint is what ends the call:
    // done runs once, one line is logged and nothing is requested.
    SceneObject& bare = scene.CreateObject("Bare");
    int done = 0;
    addWing.Act(bare, 1, 1, 101, kRare, [&done] { ++done; }, false);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(loader->requests.empty());
    EXPECT_EQ(log.Count("Cannot find joint 'spine_01' to add wing"), 1);
}

TEST_F(CosmeticLookLoadersTest, ACosmeticWeaponIsReportedExactlyOnceOnEveryPath) {
    struct Result {
        bool success;
        // Kept apart from success because a load can succeed and still hand over a null template.
        bool hasTemplate;
        std::string error;
    };
    struct Case {
        const char* name;
        // Visual id, rarity and whether the weapon is worn, in that order.
        dungeon::CharacterVisualInfo weapon;
        enum { None, Delivered, DeliveredNotTemplate, Failed } answer;
        bool requested;
        bool success;
        bool hasTemplate;
        const char* errorStart;
    };
    const std::string path = "Equipment/Char1/CosmeticWeapon/cosmetic_weapon_101_rare";
    const Case cases[] = {
        {"none worn", {101, kRare, false}, Case::None, false, false, false, ""},
        {"loaded", {101, kRare, true}, Case::Delivered, true, true, true, ""},
        {"an asset that is no template", {101, kRare, true}, Case::DeliveredNotTemplate, true, true, false, ""},
        {"a failing load", {101, kRare, true}, Case::Failed, true, false, false,
         "Cannot load cosmetic weapon prefab for path 'Equipment/Char1/CosmeticWeapon/cosmetic_weapon_101_rare', "
         "error 'missing'"},
        {"a look the table lacks", {7, kRare, true}, Case::None, false, false, false,
         "No cosmetic weapon look of visual id 7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Collects every call instead of the last one, so a second report would show up in the
        // size check. The callback refers to this local, so a request has to be answered within
        // the same pass.
        std::vector<Result> results;
        loadWeapon.Act(
            [&results](bool success, std::shared_ptr<const SceneTemplate> weapon, const std::string& error) {
                results.push_back({success, weapon != nullptr, error});
            },
            1, 1, c.weapon);
        // Where no request is expected, the report must already have been made inside Act.
        ASSERT_EQ(loader->requests.size(), c.requested ? 1u : 0u);
        if (c.requested) {
            EXPECT_EQ(loader->requests[0].resourcePath, path);
            EXPECT_TRUE(results.empty()) << "nothing before the asset arrives";
        }
        if (c.answer == Case::Delivered) loader->Deliver(Wing());
        // A text asset is a valid asset but not a SceneTemplate, so the expected report is success
        // with a null template.
        if (c.answer == Case::DeliveredNotTemplate) loader->Deliver(std::make_shared<platform::engine::TextAsset>("t", "x"));
        if (c.answer == Case::Failed) loader->Fail("missing");
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].success, c.success);
        EXPECT_EQ(results[0].hasTemplate, c.hasTemplate);
        // rfind with position 0 can match only at the start, which makes this a prefix test. For
        // visual id 7, whatever follows the line break is left unchecked.
        EXPECT_EQ(results[0].error.rfind(c.errorStart, 0), 0u) << results[0].error;
    }
}

}  // namespace GAME_FILE_LOCAL
