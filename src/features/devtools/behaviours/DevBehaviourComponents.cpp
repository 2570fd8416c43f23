/*
 * Lets scene data create the developer behaviours by name. Each registered function adds its
 * component to the object and, where the behaviour has settings, fills them from the object's
 * fields, with a default for a missing one. Behaviours without settings share one template, and
 * the cloud test components are registered by a helper. The name strings are the link to the data,
 * so renaming one breaks the scenes that use it.
 */
#include "features/devtools/behaviours/DevBehaviourComponents.h"

#include <fmt/format.h>

#include "features/devtools/behaviours/BackgroundRepeater.h"
#include "features/devtools/behaviours/DevSceneBackButton.h"
#include "features/devtools/behaviours/SimpleMoveInput.h"
#include "features/devtools/behaviours/Test.h"
#include "features/devtools/behaviours/TestAnimationSampler.h"
#include "features/devtools/behaviours/TestSceneLoader.h"
#include "features/devtools/behaviours/TestStatsAndDamage.h"
#include "features/devtools/behaviours/TestStatsAndDamageWorld.h"
#include "features/devtools/cloud/CloudAuthTest.h"
#include "features/devtools/cloud/CloudHarnessValues.h"
#include "features/devtools/cloud/CloudUserDataSavingOperationTest.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"

namespace features {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// A vector field written [x, y, z]; the fallback without the field.
platform::engine::Vector3 BehaviourVector3Field(const ComponentFields& fields, std::string_view key, platform::engine::Vector3 fallback) {
    // Absent and malformed are treated differently: no field gives the fallback, while [1, 2] or
    // [1, 2, "x"] throws, so a typing error in the data isn't hidden by a default.
    const platform::json::Json* value = fields.Value(key);
    if (value == nullptr) return fallback;
    // The order matters: the elements are indexed only once the value is known to be an array of
    // three.
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() || !(*value)[2].is_number())
        throw platform::Error(fmt::format("field '{0}' must be a list of three numbers", key));
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

template <class C>
void RegisterFieldlessBehaviour(platform::engine::ComponentRegistry& registry, const char* name) {
    // The type is fixed by the template argument, so the function captures nothing. Fields given
    // for such a component are ignored without an error.
    registry.Register(name, [](SceneObject& object, const ComponentFields&) { object.AddComponent<C>(); });
}

void RegisterCloudHarnesses(platform::engine::ComponentRegistry& registry) {
    RegisterFieldlessBehaviour<CloudAuthTest>(registry, "CloudAuthTest");
    RegisterFieldlessBehaviour<CloudUserDataSavingOperationTest>(registry, "CloudUserDataSavingOperationTest");
    registry.Register("ArenaApiTest", [](SceneObject& object, const ComponentFields& fields) {
        auto& values = object.AddComponent<ArenaApiTest>();
        // The defaults are spelled out in these reads, so a missing field overwrites whatever
        // initial value the class gives its member.
        values.databaseUrl = fields.String("databaseUrl", "");
        values.characterName = fields.String("characterName", "");
        values.eligible = fields.Bool("eligible", false);
        values.createTime = fields.Int("createTime", 0);
    });
    registry.Register("UserDataTest", [](SceneObject& object, const ComponentFields& fields) {
        auto& values = object.AddComponent<UserDataTest>();
        values.exp = fields.Int("exp", 0);
        values.level = fields.Int("level", 0);
    });
    registry.Register("ZipTest", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<KavZip::ZipTest>().sampleText = fields.String("sampleText", "");
    });
}

}  // namespace

// Has to run before a scene naming one of these components is built, since the registry knows them
// only from here on.
void RegisterDevBehaviourComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("SimpleMoveInput", [](SceneObject& object, const ComponentFields& fields) {
        auto& move = object.AddComponent<SimpleMoveInput>();
        // The component's own initial value serves as the default, so it is kept in one place, the
        // class.
        move.moveSpeed = fields.Float("moveSpeed", move.moveSpeed);
        // The slots are positional: fog, FG, MG, BG. A missing path leaves an empty string in its
        // slot instead of shifting the later ones.
        move.layerPaths = {fields.String("fog", ""), fields.String("FG", ""), fields.String("MG", ""), fields.String("BG", "")};
        // The four switches default to on, so the data has to say false to turn a layer off.
        move.enableFog = fields.Bool("enableFog", true);
        move.enableFG = fields.Bool("enableFG", true);
        move.enableMG = fields.Bool("enableMG", true);
        move.enableBG = fields.Bool("enableBG", true);
    });
    registry.Register("BackgroundRepeater", [](SceneObject& object, const ComponentFields& fields) {
        auto& repeater = object.AddComponent<BackgroundRepeater>();
        // The component is added first, so its initial velocity can be the fallback: without the
        // field the tile keeps drifting at -2 along x.
        repeater.velocity = BehaviourVector3Field(fields, "velocity", repeater.velocity);
    });
    registry.Register("TestAnimationSampler", [](SceneObject& object, const ComponentFields& fields) {
        auto& sampler = object.AddComponent<TestAnimationSampler>();
        // The clips are on the sampler's own object.
        sampler.animation = object.Handle();
        sampler.animationName = fields.String("animationName", "");
        // As with moveSpeed, a missing frame keeps the class's own value, whereas a missing
        // animationName becomes an empty string.
        sampler.frame = fields.Float("frame", sampler.frame);
    });
    RegisterFieldlessBehaviour<TestSceneLoader>(registry, "TestSceneLoader");
    RegisterFieldlessBehaviour<TestStatsAndDamage>(registry, "TestStatsAndDamage");
    RegisterFieldlessBehaviour<TestStatsAndDamageWorld>(registry, "TestStatsAndDamageWorld");
    RegisterFieldlessBehaviour<DevSceneBackButton>(registry, "DevSceneBackButton");
    RegisterFieldlessBehaviour<Test>(registry, "Test");
    RegisterCloudHarnesses(registry);
}

}  // namespace features
