/*
 * Registers factories that build effect components from the text fields of a template. Each
 * factory reads its fields, falling back to a default where a key is absent, and adds the
 * component to the object being made. Lists such as motion layers and controllers are stored as
 * numbered keys and read upwards from 0. CurveField and LayerFields assemble the layers of
 * MaterialMotion, while the pool item and EaseMove are registered by functions of their own that
 * are called from here.
 */
#include "battle/effects/EffectComponents.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/effects/Character1Skill2VfxRecycle.h"
#include "battle/effects/Character1Skill6SonicBoomVfxRecycle.h"
#include "battle/effects/Character3Skill1VfxRecycle.h"
#include "battle/effects/EaseMove.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/MaterialMotion.h"
#include "battle/effects/ShiftUV.h"
#include "battle/effects/TrailRendererPooling.h"
#include "helpers/EnumComponentField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// An absent key leaves the curve's default keys in place instead of parsing an empty text. The
// loop flag is set in both cases.
MotionCurve CurveField(const ComponentFields& fields, const std::string& key, bool loop) {
    MotionCurve curve;
    curve.loop = loop;
    if (fields.Has(key)) curve.keys = av::KeyframeCurve::Parse(fields.String(key, {}));
    return curve;
}

MotionLayer LayerFields(const ComponentFields& fields, int index) {
    // Builds the full key of one layer field: index 2 and "speed" give "layer2.speed".
    const auto key = [index](const char* name) { return fmt::format("layer{0}.{1}", index, name); };
    MotionLayer layer;
    layer.mShaderProperty = fields.String(key("property"), {});
    layer.mMotionProperty = helpers::EnumComponentField(fields, key("kind"), MotionPropertyType::Color);
    layer.mMaterialID = fields.Int(key("material"), 0);
    layer.mTextureMotionType = helpers::EnumComponentField(fields, key("motion"), TextureMotionType::scroll);
    layer.mSpeed = fields.Float(key("speed"), 1.0f);
    // One flag serves both curves of the layer, so X and Y cannot repeat independently.
    const bool loop = fields.Bool(key("loop"), true);
    layer.mAnimCurveX = CurveField(fields, key("curveX"), loop);
    layer.mAnimCurveY = CurveField(fields, key("curveY"), loop);
    // Parsed only when present, so that a layer without the key keeps the default gradient of
    // MotionLayer.
    if (fields.Has(key("gradient"))) layer.mGradient = ColorGradient::Parse(fields.String(key("gradient"), {}));
    layer.mRows = fields.Int(key("rows"), 0);
    layer.mCollumns = fields.Int(key("columns"), 0);
    layer.mStartFrame = fields.Int(key("startFrame"), 0);
    layer.mEndFrame = fields.Int(key("endFrame"), 0);
    return layer;
}

}  // namespace

void RegisterEffectComponents(platform::engine::ComponentRegistry& registry) {
    RegisterEffectPoolComponents(registry);
    registry.Register("TrailRendererPooling", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<TrailRendererPooling>();
    });
    registry.Register("Character1Skill2VfxRecycle", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<Character1Skill2VfxRecycle>();
    });
    registry.Register("Character1Skill6SonicBoomVfxRecycle", [](SceneObject& object, const ComponentFields& fields) {
        const float interval = fields.Float("interval", 0.1f);
        // Assigned after AddComponent has returned, so the component's constructor still sees the
        // member's initial value.
        object.AddComponent<Character1Skill6SonicBoomVfxRecycle>().interval = interval;
    });
    registry.Register("Character3Skill1VfxRecycle", [](SceneObject& object, const ComponentFields& fields) {
        const float timeToLive = fields.Float("timeToLive", -1.0f);
        std::vector<Character3Skill1VfxRecycle::ControllerNames> controllers;
        // The animator key decides whether a controller exists, and the first gap ends the list:
        // with controller0 and controller2 given, only controller0 is read. The other two names
        // may be missing and then become empty strings.
        for (int i = 0; fields.Has(fmt::format("controller{0}.animator", i)); ++i) {
            const auto key = [i](const char* name) { return fmt::format("controller{0}.{1}", i, name); };
            controllers.push_back({fields.String(key("animator"), ""), fields.String(key("animationName"), ""),
                                   fields.String(key("object002"), "")});
        }
        // The controllers go in through the constructor, timeToLive only afterwards. The fields
        // are read first because the finished list is moved into the component.
        object.AddComponent<Character3Skill1VfxRecycle>(std::move(controllers)).timeToLive = timeToLive;
    });
    registry.Register("MaterialMotion", [](SceneObject& object, const ComponentFields& fields) {
        std::vector<MotionLayer> layers;
        // Stops at the first index without a property key, so a layer lacking it also hides every
        // layer numbered after it.
        for (int i = 0; fields.Has(fmt::format("layer{0}.property", i)); ++i) layers.push_back(LayerFields(fields, i));
        const bool update = fields.Bool("update", false);
        object.AddComponent<MaterialMotion>(std::move(layers)).mUpdate = update;
    });
    registry.Register("ShiftUV", [](SceneObject& object, const ComponentFields& fields) {
        ShiftUV::Shift shift;
        shift.random_U = fields.Bool("random_U", false);
        shift.random_V = fields.Bool("random_V", false);
        shift.U_Offset = fields.Float("U_Offset", 0.0f);
        shift.V_Offset = fields.Float("V_Offset", 0.0f);
        // The shift is complete before the component is made, because it is passed to the
        // constructor together with the seed.
        object.AddComponent<ShiftUV>(shift, fields.Int("seed", 0));
    });
    RegisterEaseMoveComponents(registry);
}

}  // namespace battle
