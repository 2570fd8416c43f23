/*
 * Teaches the component registry to build the HUD's components from the fields of a template. The
 * registered functions that take fields read them all first, with the class's own initial values
 * as fallbacks, and only then add the component and copy the values in. A malformed vector
 * therefore throws before the object has received a half-filled component.
 */
#include "dungeon/ui/hud/HUDComponents.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "dungeon/ui/hud/SubHpBarView.h"
#include "dungeon/ui/hud/UIFollowTarget.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/TemplateFieldValues.h"
#include "platform/json/Json.h"

namespace dungeon {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// A missing field gives the fallback, but one that is present must be exactly three numbers: [1,
// 2.5, 0] is accepted, while [1, 2] throws an error naming the field.
Vector3 VectorField(const ComponentFields& fields, const char* key, Vector3 fallback) {
    const platform::json::Json* value = fields.Value(key);
    if (value == nullptr) return fallback;
    // The array and size tests come first, so the elements indexed after them exist.
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        !(*value)[2].is_number()) {
        throw platform::Error(fmt::format("Field '{0}' is written [x, y, z]", key));
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

using Curves = platform::engine::TemplateFieldValues<platform::tween::KeyframeCurve>;

// The copies of a template share each curve it gives.
void ReadCurve(const ComponentFields& fields, const char* key, Curves& curves, HUDText::Curve& curve) {
    // A missing field leaves the curve as the caller had it.
    if (const platform::json::Json* value = fields.Value(key)) {
        curve = curves.Get(*value, [key](const platform::json::Json& field) {
            return platform::tween::KeyframeCurve::FromJson(field, key);
        });
    }
}

}  // namespace

// The registered names are the strings by which components are looked up, so renaming a class does
// not call for changing them, and changing one breaks templates that use it.
void RegisterHUDComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("HUDView", [](SceneObject& object, const ComponentFields&) { object.AddComponent<HUDView>(); });
    registry.Register("UIFollowTarget", [](SceneObject& object, const ComponentFields& fields) {
        // A plain local that is never attached to the object; it keeps the initial values in the
        // class instead of repeating them here.
        const UIFollowTarget defaults;
        const bool disableIfInvisible = fields.Bool("disableIfInvisible", defaults.disableIfInvisible);
        const bool disableAffectVisible = fields.Bool("disableAffectVisible", defaults.disableAffectVisible);
        const Vector3 offset = VectorField(fields, "offset", defaults.offset);
        const Vector3 offset3d = VectorField(fields, "offset3d", defaults.offset3d);
        auto& follower = object.AddComponent<UIFollowTarget>();
        follower.disableIfInvisible = disableIfInvisible;
        follower.disableAffectVisible = disableAffectVisible;
        follower.offset = offset;
        follower.offset3d = offset3d;
    });
    // The registered function outlives this call, so it holds the cache through a shared pointer.
    // One cache serves the three curves of all HUDText components built through this registration.
    auto curves = std::make_shared<Curves>();
    registry.Register("HUDText", [curves](SceneObject& object, const ComponentFields& fields) {
        // Serves as both fallback and destination: a template that gives just a duration changes
        // that value and leaves the rest at their initial ones.
        HUDText read;
        read.depth = fields.Int("depth", read.depth);
        read.textFormat = fields.String("textFormat", read.textFormat);
        read.duration = fields.Float("duration", read.duration);
        read.delayBetweenEntry = fields.Float("delayBetweenEntry", read.delayBetweenEntry);
        read.maxOffsetValue = fields.Float("maxOffsetValue", read.maxOffsetValue);
        read.maxScaleValue = fields.Float("maxScaleValue", read.maxScaleValue);
        read.maxRandomStartOffset = VectorField(fields, "maxRandomStartOffset", read.maxRandomStartOffset);
        read.shiftOffset = VectorField(fields, "shiftOffset", read.shiftOffset);
        ReadCurve(fields, "offsetCurve", *curves, read.offsetCurve);
        ReadCurve(fields, "alphaCurve", *curves, read.alphaCurve);
        ReadCurve(fields, "scaleCurve", *curves, read.scaleCurve);
        // The values are copied one by one into the attached component. A new template field
        // therefore needs two lines, a read above and a copy below; with the copy forgotten, the
        // value read is dropped.
        auto& emitter = object.AddComponent<HUDText>();
        emitter.depth = read.depth;
        emitter.textFormat = std::move(read.textFormat);
        emitter.duration = read.duration;
        emitter.delayBetweenEntry = read.delayBetweenEntry;
        emitter.maxOffsetValue = read.maxOffsetValue;
        emitter.maxScaleValue = read.maxScaleValue;
        emitter.maxRandomStartOffset = read.maxRandomStartOffset;
        emitter.shiftOffset = read.shiftOffset;
        emitter.offsetCurve = std::move(read.offsetCurve);
        emitter.alphaCurve = std::move(read.alphaCurve);
        emitter.scaleCurve = std::move(read.scaleCurve);
    });
    // Takes nothing from the template, so the component starts with its own initial values.
    registry.Register("SubHpBarView", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<SubHpBarView>();
    });
}

}  // namespace dungeon
