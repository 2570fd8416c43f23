/*
 * Steps a scene in fixed ticks and watches how a DodgeShadow spawns, fades and removes copies of a
 * hidden body. Control runs from the fixture's settings through SetReady and Activate to
 * Scene::Update, which does the spawning and fading; the results are read from frameDatas and from
 * a counter that each copying of the body raises. The spawn schedule starts at Activate, so rate,
 * cap and lifetime go in before it and the first copy is due on the first tick. The last tests
 * build the same components from JSON templates and check what is read or refused.
 */
#include "av/effects/DodgeShadow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/AvComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace av {
namespace GAME_FILE_LOCAL {

using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::SceneObject;

constexpr float kTick = 0.02f;

// Counts the copies made of the object it sits on.
class CopyTally : public platform::engine::Component, public platform::engine::CopyableComponent {
public:
    explicit CopyTally(int& made) : made_(made) {}
    // Runs on the source object, once per copying. The copy gets a tally bound to the same
    // counter, so copying a copy would count as well.
    void CopyTo(SceneObject& copy) const override {
        ++made_;
        copy.AddComponent<CopyTally>(made_);
    }

private:
    int& made_;
};

// A hero with a hidden body copy under it, and the shadow that spawns copies
// of that body, stepped in 20 ms ticks.
class DodgeShadowTest : public ::testing::Test {
protected:
    DodgeShadowTest() {
        // A place and a mirrored scale unlike the defaults, so a copy that missed the hero's pose
        // would show.
        hero_.GetTransform().SetLocalPosition({4.0f, 1.0f, 0.0f});
        hero_.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        body_.SetActive(false);
        body_.AddComponent<Renderer>(Renderer::Materials{bodyMaterial_});
        body_.AddComponent<CopyTally>(made_);
        scene_.CreateObject("Cloak", &body_).AddComponent<Renderer>();
        material_->SetFloat("_Alpha", 1.0f);
        shadow_.prefab = body_.Handle();
        shadow_.material = material_;
        shadow_.AlphaName = "_Alpha";
        shadow_.SetReady(true);
    }

    // Destroyed objects are flushed after each update, so a copy that expires in a tick is gone
    // from the scene before the next.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            scene_.Update(kTick);
            scene_.FlushDestroyed();
        }
    }
    // Needs at least one live copy and a shadow that has a material; without one the entry's
    // material is null.
    float AlphaOfOldest() const { return shadow_.frameDatas.front().material->GetFloat("_Alpha"); }

    // Declaration order matters from here on: the scene needs the registry, the body needs the
    // hero as parent, and the shadow is added to the hero.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    SceneObject& hero_ = scene_.CreateObject("Hero");
    SceneObject& body_ = scene_.CreateObject("Body", &hero_);
    std::shared_ptr<Material> bodyMaterial_ = std::make_shared<Material>("Skin");
    std::shared_ptr<Material> material_ = std::make_shared<Material>("Ghost");
    DodgeShadow& shadow_ = hero_.AddComponent<DodgeShadow>();
    int made_ = 0;
};

struct SpawnCase {
    const char* name;
    float rate;
    int maxInstances;
    float liveTime;
    int ticks;
    int live;
    int made;
};

class DodgeShadowSpawning : public DodgeShadowTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(DodgeShadowSpawning, KeepsToTheRateTheCapAndTheLifetime) {
    const SpawnCase& c = GetParam();
    shadow_.Rate = c.rate;
    shadow_.MaxInstances = c.maxInstances;
    shadow_.InstanceLiveTime = c.liveTime;
    shadow_.Activate();
    Ticks(c.ticks);
    EXPECT_EQ(static_cast<int>(shadow_.frameDatas.size()), c.live);
    EXPECT_EQ(made_, c.made);
}

// SlotFreedByAnExpiredCopy in numbers: copies come on ticks 1 and 2 and fill the cap of 2, the
// spawns due on ticks 3 to 5 are dropped, and on tick 6 the first copy is 0.1 s old, goes, and
// makes room for the third.
INSTANTIATE_TEST_SUITE_P(Cases, DodgeShadowSpawning, ::testing::Values(
    // Ten a second: one at once, then one every fifth tick.
    SpawnCase{"FirstAtOnce", 10.0f, 10, 1.0f, 1, 1, 1},
    SpawnCase{"NotBeforeTheInterval", 10.0f, 10, 1.0f, 5, 1, 1},
    SpawnCase{"SecondAfterATenth", 10.0f, 10, 1.0f, 6, 2, 2},
    SpawnCase{"HalfASecond", 10.0f, 10, 1.0f, 26, 6, 6},
    // Faster than the ticks: every due spawn is made.
    SpawnCase{"TwoPerTick", 100.0f, 10, 1.0f, 3, 5, 5},
    // The cap holds; spawns due while at the cap are dropped, not saved up.
    SpawnCase{"Capped", 50.0f, 3, 1.0f, 10, 3, 3},
    SpawnCase{"SlotFreedByAnExpiredCopy", 50.0f, 2, 0.1f, 6, 2, 3},
    // A copy goes when its life is over; the next one comes in the same tick.
    SpawnCase{"ReplacedOnTime", 10.0f, 10, 0.1f, 6, 1, 2},
    SpawnCase{"NoRate", 0.0f, 10, 1.0f, 10, 0, 0},
    SpawnCase{"NoInstances", 10.0f, 0, 1.0f, 10, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlphaCase {
    const char* name;
    std::string curve;  // empty: the default fade from 1 to 0
    float reservedTime;
    int ticksAfterSpawn;
    float alpha;
};

class DodgeShadowFading : public DodgeShadowTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(DodgeShadowFading, WritesTheCurveToTheCopysOwnMaterial) {
    const AlphaCase& c = GetParam();
    shadow_.Rate = 1.0f;
    shadow_.MaxInstances = 1;
    shadow_.InstanceLiveTime = 0.5f;
    shadow_.ReservedTime = c.reservedTime;
    // The shadow keeps its built-in curve for an empty text, which Parse would refuse.
    if (!c.curve.empty()) shadow_.AlphaOverLifeTime = KeyframeCurve::Parse(c.curve);
    shadow_.Activate();
    // The first tick spawns the copy at age 0. After 5 further ticks it is 0.1 s into its 0.5 s,
    // so the default fade gives 0.8. With 0.1 s reserved, 15 ticks give (0.3 - 0.1) / (0.5 - 0.1)
    // = 0.5 of the fade.
    Ticks(1 + c.ticksAfterSpawn);
    ASSERT_EQ(shadow_.frameDatas.size(), 1u);
    EXPECT_NEAR(AlphaOfOldest(), c.alpha, 1e-4f);
    EXPECT_NEAR(shadow_.AlphaAt(kTick * static_cast<float>(c.ticksAfterSpawn)), c.alpha, 1e-4f);
    EXPECT_EQ(material_->GetFloat("_Alpha"), 1.0f) << "the shared material is left alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, DodgeShadowFading, ::testing::Values(
    AlphaCase{"Born", "", 0.0f, 0, 1.0f},
    AlphaCase{"AFifthIn", "", 0.0f, 5, 0.8f},
    AlphaCase{"NearlyGone", "", 0.0f, 20, 0.2f},
    // The reserved start holds the first value; the fade runs over the rest.
    AlphaCase{"Reserved", "", 0.1f, 5, 1.0f},
    AlphaCase{"HalfwayAfterTheReserve", "", 0.1f, 15, 0.5f},
    AlphaCase{"InAndOut", "0 0; 0.5 1; 1 0", 0.0f, 5, 0.4f},
    AlphaCase{"InAndOutAtThePeak", "0 0; 0.5 1; 1 0", 0.0f, 12, 0.96f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DodgeShadowTest, CopiesTheBodyAtTheHerosPoseDrawnWithTheirOwnMaterial) {
    shadow_.Activate();
    // Rate, cap and lifetime are the component's defaults here, which have to allow a second copy
    // by the sixth tick.
    Ticks(6);
    ASSERT_EQ(shadow_.frameDatas.size(), 2u);
    SceneObject* copy = shadow_.frameDatas[0].instance.Get();
    ASSERT_NE(copy, nullptr);
    // A root of the scene: under the hero it would be dragged along and keep no trace of where the
    // hero was.
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform().Position(), (platform::engine::Vector3{4.0f, 1.0f, 0.0f}));
    EXPECT_EQ(copy->GetTransform().LossyScale(), (platform::engine::Vector3{-1.0f, 1.0f, 1.0f}));

    const auto& own = shadow_.frameDatas[0].material;
    // Copies differ in age and so in alpha; sharing one material would make them fade together.
    EXPECT_NE(own, material_);
    EXPECT_NE(own, shadow_.frameDatas[1].material);
    EXPECT_EQ(own->Name(), "Ghost");
    EXPECT_EQ(copy->GetComponent<Renderer>()->SharedMaterials(), (Renderer::Materials{own}));
    // A renderer with no slot gets one.
    EXPECT_EQ(copy->GetChild(0)->GetComponent<Renderer>()->SharedMaterials(), (Renderer::Materials{own}));
    // The prefab keeps its own.
    EXPECT_EQ(body_.GetComponent<Renderer>()->SharedMaterials(), (Renderer::Materials{bodyMaterial_}));
    EXPECT_FALSE(body_.ActiveSelf());
}

TEST_F(DodgeShadowTest, WithoutAMaterialCopiesKeepThePrefabs) {
    shadow_.material = nullptr;
    shadow_.Activate();
    Ticks(3);
    ASSERT_EQ(shadow_.frameDatas.size(), 1u);
    EXPECT_EQ(shadow_.frameDatas[0].material, nullptr);
    EXPECT_EQ(shadow_.frameDatas[0].instance.Get()->GetComponent<Renderer>()->SharedMaterials(),
              (Renderer::Materials{bodyMaterial_}));
}

TEST_F(DodgeShadowTest, DeactivateStopsSpawningAndLetsCopiesFadeOut) {
    shadow_.Rate = 50.0f;
    shadow_.MaxInstances = 10;
    shadow_.InstanceLiveTime = 0.1f;
    shadow_.Activate();
    // At 50 a second each tick brings one copy, born on ticks 1, 2 and 3. With 0.1 s to live they
    // go on ticks 6, 7 and 8, the last of which ends the four ticks run below.
    Ticks(3);
    shadow_.Deactivate();
    EXPECT_FALSE(shadow_.IsActive());
    Ticks(1);
    EXPECT_EQ(made_, 3);
    EXPECT_EQ(shadow_.frameDatas.size(), 3u);
    EXPECT_LT(AlphaOfOldest(), 1.0f);
    Ticks(4);
    EXPECT_TRUE(shadow_.frameDatas.empty());
    EXPECT_EQ(made_, 3);

    // Activating again starts a new schedule: a copy at once.
    shadow_.Activate();
    Ticks(1);
    EXPECT_EQ(made_, 4);
}

TEST_F(DodgeShadowTest, NothingSpawnsWhileNotReadyOrWithoutAPrefab) {
    shadow_.SetReady(false);
    shadow_.Activate();
    Ticks(10);
    EXPECT_EQ(made_, 0);

    shadow_.SetReady(true);
    // Destroyed before the next tick, because the shadow is already active and would spawn at once
    // now that it is ready.
    SceneObject::Destroy(body_);
    Ticks(10);
    EXPECT_EQ(made_, 0);
    EXPECT_TRUE(shadow_.frameDatas.empty());
}

TEST_F(DodgeShadowTest, CopiesGoWithTheHero) {
    struct Ending {
        const char* name;
        void (*end)(SceneObject& hero);
    };
    // Each ending gets a scene of its own, since it leaves the hero unusable for the next.
    for (const Ending& ending : {Ending{"destroyed", [](SceneObject& hero) { SceneObject::Destroy(hero); }},
                                 Ending{"hidden", [](SceneObject& hero) { hero.SetActive(false); }}}) {
        SCOPED_TRACE(ending.name);
        platform::engine::Scene scene(registry_);
        SceneObject& hero = scene.CreateObject("Hero");
        SceneObject& body = scene.CreateObject("Body", &hero);
        body.SetActive(false);
        auto& shadow = hero.AddComponent<DodgeShadow>();
        shadow.prefab = body.Handle();
        shadow.SetReady(true);
        shadow.Activate();
        std::vector<platform::engine::ObjectHandle> copies;
        for (int i = 0; i < 6; ++i) scene.Update(kTick);
        // The handles are taken before the ending: afterwards the list, or the shadow holding it,
        // may be gone.
        for (const auto& frame : shadow.frameDatas) copies.push_back(frame.instance);
        ASSERT_EQ(copies.size(), 2u);

        ending.end(hero);
        scene.FlushDestroyed();
        for (const auto& copy : copies) EXPECT_FALSE(copy.Alive());
        // Hiding leaves the hero and the body, and no copies; destroying the hero takes the body
        // along.
        EXPECT_EQ(scene.ObjectCount(), ending.name == std::string("hidden") ? 2u : 0u);
    }
}

// Templates set the shadows up; the prefab is named among the owner's children.
class ShadowTemplates : public ::testing::Test {
protected:
    ShadowTemplates() { RegisterComponents(registry_); }

    // Wraps one component's JSON in a hero whose body sits two levels down. A parse error is
    // passed on as the result's failure, so tests handle both stages alike.
    platform::engine::Result<SceneObject*> Instantiate(const std::string& component) {
        const auto parsed = platform::engine::SceneTemplate::Parse(
            "Characters/Test", R"({"name": "Hero", "components": [)" + component +
                                   R"(], "children": [{"name": "Model", "children": [{"name": "Body", "active": false}]}]})");
        if (!parsed.Ok()) return platform::engine::Failure{parsed.ErrorMessage()};
        return scene_.Instantiate(*parsed.Value());
    }

    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
};

TEST_F(ShadowTemplates, ReadTheSettingsAndFindThePrefab) {
    const auto made = Instantiate(R"({"type": "DodgeShadow", "prefab": "Body", "material": "Ghost",
        "MaxInstances": 4, "Rate": 20, "InstanceLiveTime": 0.4, "ReservedTime": 0.1, "AlphaName": "_TintAlpha",
        "AlphaOverLifeTime": "0 0.8; 1 0"})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* shadow = made.Value()->GetComponent<DodgeShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->prefab.Get(), made.Value()->FindDeepChild("Body"));
    ASSERT_NE(shadow->material, nullptr);
    EXPECT_EQ(shadow->material->Name(), "Ghost");
    EXPECT_EQ(shadow->MaxInstances, 4);
    EXPECT_EQ(shadow->Rate, 20.0f);
    EXPECT_EQ(shadow->InstanceLiveTime, 0.4f);
    EXPECT_EQ(shadow->ReservedTime, 0.1f);
    EXPECT_EQ(shadow->AlphaName, "_TintAlpha");
    EXPECT_NEAR(shadow->AlphaOverLifeTime.Evaluate(0.5f), 0.4f, 1e-5f);
    // A template gives settings alone; SetReady and Activate are still needed before anything
    // spawns.
    EXPECT_FALSE(shadow->IsReady());
    EXPECT_FALSE(shadow->IsActive());

    // The scene now holds two heroes with a body each, and the prefab has to be the one under its
    // own hero.
    const auto dash = Instantiate(R"({"type": "DashShadow", "prefab": "Body"})");
    ASSERT_TRUE(dash.Ok()) << dash.ErrorMessage();
    EXPECT_EQ(dash.Value()->GetComponent<DashShadow>()->prefab.Get(), dash.Value()->FindDeepChild("Body"));
    EXPECT_EQ(dash.Value()->GetComponent<DashShadow>()->material, nullptr);
}

TEST_F(ShadowTemplates, RefuseBadSettingsNamingTheField) {
    struct Bad {
        std::string component;
        std::string named;
    };
    // The last Rate is a valid number, as DodgeShadow takes 20 elsewhere; it is refused because of
    // the type it is given to.
    for (const Bad& bad : std::vector<Bad>{
             {R"({"type": "DodgeShadow", "Rate": -1})", "'Rate'"},
             {R"({"type": "DodgeShadow", "MaxInstances": -2})", "'MaxInstances'"},
             {R"({"type": "DodgeShadow", "InstanceLiveTime": -0.5})", "'InstanceLiveTime'"},
             {R"({"type": "DodgeShadow", "AlphaOverLifeTime": "0 1; one 0"})", "'one 0'"},
             {R"({"type": "DashShadow", "Rate": 3})", "'Rate'"}}) {
        const auto made = Instantiate(bad.component);
        ASSERT_FALSE(made.Ok()) << bad.component;
        EXPECT_NE(made.ErrorMessage().find(bad.named), std::string::npos) << made.ErrorMessage();
    }
    // A refused template leaves nothing half-built behind.
    EXPECT_EQ(scene_.ObjectCount(), 0u);
}

}  // namespace
}  // namespace av
