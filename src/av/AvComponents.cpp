/*
 * Connects the component names used in templates to the C++ types they create. Each registered
 * function receives the scene object and the template's fields, adds the component and copies the
 * fields into it, with a default for each absent field. Components without fields share one helper
 * and those with only a wave number share another; the rest have their own function. Nothing is
 * created here: the functions run when the registry builds an object.
 */
#include "av/AvComponents.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "av/effects/EffectMarkers.h"
#include "av/effects/ModelEffectEditor.h"
#include "av/effects/ParticleAutoReturnToPool.h"
#include "av/effects/ParticleRenderquere.h"
#include "av/effects/ParticleRotation.h"
#include "av/effects/ShadowComponents.h"
#include "av/effects/StencilUIPostFx.h"
#include "av/effects/VfxAncient7005Controller.h"
#include "av/sound/CustomSound.h"
#include "helpers/EnumComponentField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/RenderComponents.h"
#include "platform/tween/KeyframeCurve.h"

namespace av {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// For components that take no fields: T must be addable without arguments, and any fields the
// template gives are ignored.
template <typename T>
void RegisterMarker(platform::engine::ComponentRegistry& registry, std::string name) {
    registry.Register(std::move(name), [](SceneObject& object, const ComponentFields&) { object.AddComponent<T>(); });
}

// T must have a wave member that takes an int. A template that leaves out "wave" gets 1, not 0.
template <typename T>
void RegisterWaveMarker(platform::engine::ComponentRegistry& registry, std::string name) {
    registry.Register(std::move(name), [](SceneObject& object, const ComponentFields& fields) {
        const int wave = fields.Int("wave", 1);
        object.AddComponent<T>().wave = wave;
    });
}

}  // namespace

// Call this before instantiating templates that use these names. The strings are what templates
// refer to, so renaming a C++ type must leave its string alone unless the templates change with
// it.
void RegisterComponents(platform::engine::ComponentRegistry& registry) {
    // The particle systems and trails the effects end and clear.
    platform::render::RegisterRenderComponents(registry);
    registry.Register("ParticleRotation", [](SceneObject& object, const ComponentFields& fields) {
        // The field is read before the component is added, so an unknown member name fails while
        // the object still lacks this component. The other enum fields below follow the same
        // order.
        const auto mode = helpers::EnumComponentField(fields, "mode", ParticleRotation::FLIP_MODE::FLIP);
        object.AddComponent<ParticleRotation>().mode = mode;
    });
    registry.Register("ParticleAutoReturnToPool", [](SceneObject& object, const ComponentFields& fields) {
        // An absent "timeToLive" gives -1, which a template can tell apart from an explicit 0.
        const float timeToLive = fields.Float("timeToLive", -1.0f);
        object.AddComponent<ParticleAutoReturnToPool>().timeToLive = timeToLive;
    });
    registry.Register("VfxNotAutoSpawn", [](SceneObject& object, const ComponentFields& fields) {
        const auto type = helpers::EnumComponentField(fields, "vfxType", VfxType::Normal);
        object.AddComponent<VfxNotAutoSpawn>().vfxType = type;
    });
    // The two sword markers are the only ones registered with a wave; the markers after them carry
    // no data, and their presence on an object is all they tell.
    RegisterWaveMarker<Character1Skill7StartupSwordVfxTag>(registry, "Character1Skill7StartupSwordVfxTag");
    RegisterWaveMarker<Character1Skill7ImpactSwordVfxTag>(registry, "Character1Skill7ImpactSwordVfxTag");
    RegisterMarker<Character1Skill8HeroShadowVfxTag>(registry, "Character1Skill8HeroShadowVfxTag");
    RegisterMarker<Character1Skill8DashImpactVfxTag>(registry, "Character1Skill8DashImpactVfxTag");
    RegisterMarker<Character2Skill8GhostVfxTag>(registry, "Character2Skill8GhostVfxTag");
    RegisterMarker<Character3Skill4Gate>(registry, "Character3Skill4Gate");
    RegisterMarker<Character3Skill4GateExplosion1>(registry, "Character3Skill4GateExplosion1");
    RegisterMarker<Character3Skill4GateExplosion2>(registry, "Character3Skill4GateExplosion2");
    RegisterMarker<Character3Skill8TransformBackToNormalVfxTag>(registry, "Character3Skill8TransformBackToNormalVfxTag");
    RegisterMarker<Character3Skill8ArcanePrefabTag>(registry, "Character3Skill8ArcanePrefabTag");
    RegisterMarker<Monster75002Skill1VfxTag>(registry, "Monster75002Skill1VfxTag");
    RegisterMarker<Monster75002Skill1VfxSoulTag>(registry, "Monster75002Skill1VfxSoulTag");
    RegisterMarker<Monster75005Skill2VfxTag>(registry, "Monster75005Skill2VfxTag");
    registry.Register("VfxAncient7005Controller", [](SceneObject& object, const ComponentFields& fields) {
        const platform::json::Json* curve = fields.Value("widthCurve");
        auto& controller = object.AddComponent<VfxAncient7005Controller>();
        // Without "widthCurve" the controller keeps the curve it was constructed with. The text
        // passed to FromJson names the component and field, to identify the curve being read.
        if (curve != nullptr) {
            controller.widthCurve =
                platform::tween::KeyframeCurve::FromJson(*curve, "VfxAncient7005Controller.widthCurve");
        }
    });
    registry.Register("ParticleRenderquere", [](SceneObject& object, const ComponentFields& fields) {
        const int extra = fields.Int("extra", 0);
        object.AddComponent<ParticleRenderquere>().extra = extra;
    });
    RegisterMarker<StencilUIPostFx>(registry, "StencilUIPostFx");
    registry.Register("ModelEffectEditor", [](SceneObject& object, const ComponentFields& fields) {
        // An absent "fxShowOff" leaves the list empty. A value that is not an array of strings
        // throws in the conversion, before the component is added.
        std::vector<std::string> showOff;
        if (const platform::json::Json* names = fields.Value("fxShowOff"))
            showOff = names->get<std::vector<std::string>>();
        object.AddComponent<ModelEffectEditor>().fxShowOff = std::move(showOff);
    });
    // The shadow components have a registration function of their own; a new one belongs there
    // rather than in this list.
    RegisterShadowComponents(registry);
    registry.Register("CustomSound", [](SceneObject& object, const ComponentFields& fields) {
        // Without "sfx" the component is still added, with NONE as its sound.
        const auto sfx = helpers::EnumComponentField(fields, "sfx", UISfx::NONE);
        object.AddComponent<CustomSound>().sfx = sfx;
    });
}

}  // namespace av
