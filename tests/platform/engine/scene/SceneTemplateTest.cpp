/*
 * Parses JSON text into templates, builds them in a scene and compares the resulting trees,
 * messages and hook order. Text passes two gates: parsing settles the shape of nodes, while
 * component types and their fields are judged only when the scene instantiates the template, so
 * each gate has its own table of errors. The fixture registers a maker for each of two component
 * types, and the Health maker hands every component a reference to the fixture's trace. Hooks
 * append to that list, which shows both the order they ran in and whether they ran at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

// Writes its hooks as text into a list it only refers to, so that list must outlive every Health.
class Health : public Component {
public:
    Health(int hp, std::string label, std::vector<std::string>& trace) : hp(hp), label(std::move(label)), trace_(trace) {}
    int hp;
    std::string label;

protected:
    // Naming the parent shows that the object was already attached when Awake ran; an object
    // without a parent writes "none".
    void Awake() override { trace_.push_back(Owner().Name() + " awake, parent " + (Owner().Parent() ? Owner().Parent()->Name() : "none")); }
    void OnEnable() override { trace_.push_back(Owner().Name() + " enabled"); }

private:
    std::vector<std::string>& trace_;
};

class SceneTemplateTest : public ::testing::Test {
protected:
    SceneTemplateTest() {
        // The maker captures this to reach trace. The defaults stand in for fields an entry leaves
        // out: Eye in kSlime gives neither field and so gets hp 1.
        registry.Register("Health", [this](SceneObject& object, const ComponentFields& fields) {
            object.AddComponent<Health>(fields.Int("hp", 1), fields.String("label", ""), trace);
        });
        registry.Register("Camera", [](SceneObject& object, const ComponentFields&) { object.AddComponent<Camera>(); });
    }

    // Records a failed parse without ending the test and then returns null, so a test that goes on
    // to use the template checks the pointer first.
    std::shared_ptr<const SceneTemplate> Parse(const std::string& path, const std::string& text) {
        auto parsed = SceneTemplate::Parse(path, text);
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        return parsed.Ok() ? parsed.Value() : nullptr;
    }

    // Members are destroyed in reverse order, so trace outlives the scene and the components that
    // refer to it. The scene is constructed from registry and so must be declared after it.
    std::vector<std::string> trace;
    ComponentRegistry registry;
    Scene scene{registry};
};

// Gives three nodes: a root without a name, an active Eye and an inactive Shadow. The layer is
// written once as a name and once as a number, so both forms are read.
constexpr const char* kSlime = R"({
  "position": [1, 2, 0],
  "rotation": [0, 0, 90],
  "scale": [-1, 1, 1],
  "layer": "UI",
  "components": [{"type": "Health", "hp": 30, "label": "slime"}],
  "children": [
    {"name": "Eye", "position": [0.5, 0, 0], "components": [{"type": "Health"}]},
    {"name": "Shadow", "active": false, "layer": 3, "components": [{"type": "Health", "hp": 0}]}
  ]
})";

TEST_F(SceneTemplateTest, ATemplateReadsEveryPartOfItsNodes) {
    const auto slime = Parse("Monsters/Slime", kSlime);
    ASSERT_TRUE(slime);
    const TemplateNode& root = slime->Root();
    EXPECT_EQ(slime->Name(), "Slime") << "a root without a name is named after the file";
    EXPECT_EQ(slime->Kind(), AssetKind::Template);
    EXPECT_EQ(root.position, (Vector3{1, 2, 0}));
    // Only the third number of "rotation" is kept, as an angle in degrees about z.
    EXPECT_EQ(root.rotationZ, 90.0f);
    EXPECT_EQ(root.scale, (Vector3{-1, 1, 1}));
    // The name "UI" resolves to layer number 5, whereas Shadow gives its number, 3, directly.
    EXPECT_EQ(root.layer, 5);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[1].name, "Shadow");
    EXPECT_FALSE(root.children[1].active);
    EXPECT_EQ(root.children[1].layer, 3);
    // A name in the text wins over the path: the last path part alone would have given "Hit".
    EXPECT_EQ(Parse("Fx/Hit", R"({"name": "HitFx"})")->Name(), "HitFx");
}

// A copy without some component types drops them from every node and keeps
// the rest, the path and the original.
TEST_F(SceneTemplateTest, ACopyWithoutAComponentTypeDropsItFromEveryNode) {
    // Marker has no maker in the registry. The text still parses, because types are looked up only
    // on instantiating, which this test never does.
    const auto slime = Parse("Monsters/Slime", R"({
      "components": [{"type": "Health", "hp": 30}, {"type": "Marker"}],
      "children": [{"name": "Eye", "components": [{"type": "Health"}, {"type": "Marker"}]}]
    })");
    ASSERT_TRUE(slime);
    constexpr std::string_view kHealth[] = {"Health"};
    const auto bare = slime->WithoutComponents(kHealth);
    EXPECT_EQ(bare->Path(), "Monsters/Slime");
    ASSERT_EQ(bare->Root().components.size(), 1u);
    EXPECT_EQ(bare->Root().components[0].type, "Marker");
    ASSERT_EQ(bare->Root().children.size(), 1u);
    ASSERT_EQ(bare->Root().children[0].components.size(), 1u);
    EXPECT_EQ(bare->Root().children[0].components[0].type, "Marker");
    EXPECT_EQ(slime->Root().components.size(), 2u) << "the original keeps its components";
}

// Components of a node are searched before its children, and nested lists and objects are entered
// at any depth shown here. Values that are not text, such as the count, are passed over.
TEST_F(SceneTemplateTest, TheTextsUnderARootAreNamedOnceInNodeAndFieldOrder) {
    const auto parsed = SceneTemplate::Parse("Characters/Goblin", R"({
        "components": [
            {"type": "Skills", "skillConfigs": [{"eventFrameConfigs": [
                {"sfxPath": "Sound/Battle/swing", "vfxAssetPath": "Fx/Swing"},
                {"sfxPath": "sound/battle/LOWER"}]}],
             "label": "Sound", "root": "Sound/", "note": "a Sound/Battle/swing", "count": 3},
            {"type": "States", "sounds": [{"soundClipPath": "Sound/Fighter/step"}, {"soundClipPath": "Sound/Battle/swing"}]}
        ],
        "children": [
            {"name": "Body", "components": [{"type": "Hurt", "nested": {"deeper": {"sfxPath": "Sound/Battle/hurt"}}}]}
        ]
    })");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    // The root is matched as a prefix without regard to case, while the results keep their own
    // spelling. "Sound/Battle/swing" occurs in both Skills and States but is listed once, at its
    // first place. "Sound" is shorter than the root, "Sound/" has nothing after it, and the note
    // holds the path only further in.
    EXPECT_EQ(parsed.Value()->TextsUnder("sound/"),
              (std::vector<std::string>{"Sound/Battle/swing", "sound/battle/LOWER", "Sound/Fighter/step", "Sound/Battle/hurt"}))
        << "neither the bare root nor a text that only holds one inside is under it";
    EXPECT_EQ(parsed.Value()->TextsUnder("Fx/"), (std::vector<std::string>{"Fx/Swing"}));
    EXPECT_TRUE(parsed.Value()->TextsUnder("Materials/").empty());
}

TEST_F(SceneTemplateTest, TwoInstancesAreIndependentTrees) {
    const auto slime = Parse("Monsters/Slime", kSlime);
    ASSERT_TRUE(slime);
    auto first = scene.Instantiate(*slime);
    auto second = scene.Instantiate(*slime);
    ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
    ASSERT_TRUE(second.Ok()) << second.ErrorMessage();
    SceneObject& a = *first.Value();
    SceneObject& b = *second.Value();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.Name(), "Slime");
    EXPECT_EQ(a.GetTransform().LocalRotationZ(), 90.0f);
    EXPECT_EQ(a.Layer(), 5);

    // Changes a component field, a child's name and a transform in the first instance only; the
    // second must still show the template's values.
    a.GetComponent<Health>()->hp = 1;
    a.FindChild("Eye")->SetName("Blind");
    a.GetTransform().SetLocalPosition({9, 9, 9});
    EXPECT_EQ(b.GetComponent<Health>()->hp, 30);
    EXPECT_EQ(b.GetComponent<Health>()->label, "slime");
    EXPECT_NE(b.FindChild("Eye"), nullptr);
    EXPECT_EQ(b.GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_NE(a.FindDeepChild("Shadow"), b.FindDeepChild("Shadow"));
    // Each instance has three objects, Slime, Eye and Shadow, so two make 6; the inactive ones
    // count too.
    EXPECT_EQ(scene.ObjectCount(), 6u);
    EXPECT_EQ(scene.RootCount(), 2);
}

TEST_F(SceneTemplateTest, HooksRunInsideInstantiateOnceTheTreeIsBuilt) {
    const auto slime = Parse("Monsters/Slime", kSlime);
    // Holder carries no Health, so it adds no line of its own to the trace.
    SceneObject& holder = scene.CreateObject("Holder");
    auto made = scene.Instantiate(*slime, &holder);
    // The trace goes parent first, and each object has both its Awake and its OnEnable before the
    // next object's Awake.
    ASSERT_TRUE(made.Ok());
    EXPECT_EQ(made.Value()->Parent(), &holder);
    // The inactive Shadow is not awake yet; every Awake sees its finished tree.
    EXPECT_EQ(trace, (std::vector<std::string>{"Slime awake, parent Holder", "Slime enabled", "Eye awake, parent Slime",
                                               "Eye enabled"}));
}

TEST_F(SceneTemplateTest, AMalformedTemplateIsRefusedWithItsPathAndNode) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Nodes are named by their path from the root, which takes its name "T" from "Bad/T". A child
    // without a name is given by its index instead, so the first one reads "T/#0".
    const Case cases[] = {
        {"{", "Template 'Bad/T' is not valid JSON: "},
        {"[]", "Template 'Bad/T' is malformed at node 'T': a node must be a JSON object"},
        {R"({"colour": "red"})", "Template 'Bad/T' is malformed at node 'T': unknown key 'colour'"},
        {R"({"position": [1, 2]})", "Template 'Bad/T' is malformed at node 'T': 'position' must be a list of 3 numbers"},
        {R"({"scale": [1, "a", 1]})", "Template 'Bad/T' is malformed at node 'T': 'scale' must be a list of 3 numbers"},
        {R"({"rotation": [10, 0, 0]})", "Template 'Bad/T' is malformed at node 'T': 'rotation' turns about the z axis only: its x and y must be 0"},
        {R"({"layer": "Nowhere"})", "Template 'Bad/T' is malformed at node 'T': no layer is named 'Nowhere'"},
        {R"({"layer": 40})", "Template 'Bad/T' is malformed at node 'T': layer 40 is outside 0 to 31"},
        {R"({"active": 1})", "Template 'Bad/T' is malformed at node 'T': 'active' must be true or false"},
        {R"({"children": [{"position": [0, 0, 0]}]})", "Template 'Bad/T' is malformed at node 'T/#0': a child node needs a 'name'"},
        {R"({"children": [{"name": "Arm", "children": [{"name": "Hand", "components": [{"hp": 1}]}]}]})",
         "Template 'Bad/T' is malformed at node 'T/Arm/Hand': a component needs a 'type' text"},
        {R"({"components": {}})", "Template 'Bad/T' is malformed at node 'T': 'components' must be a list"},
    };
    for (const Case& c : cases) {
        // Calls the parser directly, since the fixture's Parse would count each expected refusal
        // as a test failure.
        const auto parsed = SceneTemplate::Parse("Bad/T", c.text);
        ASSERT_FALSE(parsed.Ok()) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check. The first case needs it: its message goes on after the colon with details
        // of the JSON error.
        EXPECT_EQ(parsed.ErrorMessage().rfind(c.message, 0), 0u) << parsed.ErrorMessage();
    }
}

TEST_F(SceneTemplateTest, AComponentThatCannotBeMadeFailsTheWholeInstanceAndAddsNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // In the second case a sibling with a long name comes before Arm; the reported path must hold
    // nothing of it and read "T/Arm/Hand".
    const Case cases[] = {
        {R"({"children": [{"name": "Arm", "components": [{"type": "Wing"}]}]})",
         "Unknown component type 'Wing' in template 'Bad/T' at node 'T/Arm'"},
        {R"({"children": [{"name": "LeftLegOfTheBeast"}, {"name": "Arm", "children": [{"name": "Hand", "components": [{"type": "Wing"}]}]}]})",
         "Unknown component type 'Wing' in template 'Bad/T' at node 'T/Arm/Hand'"},
        {R"({"components": [{"type": "Health", "hp": "lots"}]})",
         "Bad component 'Health' in template 'Bad/T' at node 'T': field 'hp' must be a whole number"},
        {R"({"components": [{"type": "Health", "hitpoints": 3}]})",
         "Bad component 'Health' in template 'Bad/T' at node 'T': unknown field 'hitpoints'"},
    };
    for (const Case& c : cases) {
        // These texts are well formed as templates, so parsing must succeed and the failure must
        // come from Instantiate.
        const auto bad = Parse("Bad/T", c.text);
        ASSERT_TRUE(bad);
        auto made = scene.Instantiate(*bad);
        ASSERT_FALSE(made.Ok()) << c.text;
        EXPECT_EQ(made.ErrorMessage(), c.message);
        // All cases share one scene and one trace, so a leftover from an earlier case would show
        // up here too.
        EXPECT_EQ(scene.ObjectCount(), 0u);
        EXPECT_TRUE(trace.empty()) << "no hook of a half-built tree runs";
    }
}

// The loop finds the cameras in the scene's list, never by walking the tree:
// the list must hold exactly the cameras of objects not yet freed.
TEST_F(SceneTemplateTest, TheScenesCamerasAreListedAsTheyComeAndUntilTheyAreFreed) {
    const auto rig = Parse("Rigs/Eye", R"({"children": [{"name": "Lens", "active": false, "components": [{"type": "Camera"}]}]})");
    // The good Camera entry stands before the Health entry that fails, so a camera made before the
    // failure would be caught if it stayed in the list.
    const auto broken = Parse("Rigs/Broken", R"({"components": [{"type": "Camera"}, {"type": "Health", "hp": "lots"}]})");
    ASSERT_TRUE(rig && broken);

    SceneObject& hud = scene.CreateObject("hud");
    Camera& drawn = hud.AddComponent<Camera>();
    auto made = scene.Instantiate(*rig);
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    Camera* lens = made.Value()->FindChild("Lens")->GetComponent<Camera>();
    EXPECT_FALSE(scene.Instantiate(*broken).Ok());
    // The list follows the order in which the cameras were added: the one on hud first, then the
    // one from the rig.
    EXPECT_EQ(scene.Cameras(), (std::vector<Camera*>{&drawn, lens}))
        << "an inactive camera is listed; a template that failed leaves none";

    SceneObject::Destroy(hud);
    EXPECT_EQ(scene.Cameras().size(), 2u) << "a destroyed camera stays listed until its object is freed";
    // Frees hud together with its camera. The references hud and drawn dangle from here on, so
    // only lens is compared below.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Cameras(), (std::vector<Camera*>{lens}));
}

}  // namespace
