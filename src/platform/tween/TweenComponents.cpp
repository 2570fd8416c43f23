/*
 * Teaches the component registry to build tweens and their player from template fields. Each
 * registered function first reads and checks its fields, then adds the component to the object and
 * copies the values in, so a field rejected on the way leaves the object without a half-configured
 * component. Fields common to the tweens pass through one helper struct, while most tweens with
 * just a start and an end also share one registration template.
 */
#include "platform/tween/TweenComponents.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/TweenTimer.h"
#include "platform/tween/Tweens.h"

namespace platform::tween {
namespace {

using engine::ComponentFields;
using engine::SceneObject;

// An absent field gives the fallback, but one that is present must be an array of exactly three
// numbers. The array and size tests come first, so the indexing after them stays in range.
engine::Vector3 TweenVectorField(const ComponentFields& fields, const char* key, engine::Vector3 fallback) {
    const json::Json* value = fields.Value(key);
    if (value == nullptr) return fallback;
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        !(*value)[2].is_number()) {
        throw Error(fmt::format("Field '{0}' is written [x, y, z]", key));
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

// The fields every tween reads, set on the tween made afterwards.
struct TweenerFields {
    // Reads everything up front and touches no object. An unknown style throws instead of falling
    // back to Once, and a missing curve leaves the linear one from the member's initializer.
    explicit TweenerFields(const ComponentFields& fields) {
        delay = fields.Float("delay", 0.0f);
        duration = fields.Float("duration", 1.0f);
        const std::string styleName = fields.String("style", "Once");
        if (styleName == "Once") {
            style = Tweener::Style::Once;
        } else if (styleName == "Loop") {
            style = Tweener::Style::Loop;
        } else if (styleName == "PingPong") {
            style = Tweener::Style::PingPong;
        } else {
            throw Error(fmt::format("Field 'style' is '{0}': it is Once, Loop or PingPong", styleName));
        }
        tweenGroup = fields.Int("tweenGroup", 0);
        ignoreTimeScale = fields.Bool("ignoreTimeScale", true);
        enabled = fields.Bool("enabled", true);
        if (const json::Json* keys = fields.Value("curve")) curve = KeyframeCurve::FromJson(*keys, "curve");
    }
    void ApplyTo(Tweener& tween) const {
        tween.delay = delay;
        tween.duration = duration;
        tween.style = style;
        tween.tweenGroup = tweenGroup;
        tween.ignoreTimeScale = ignoreTimeScale;
        tween.curve = curve;
        // Comes last, so whatever enabling sets off already sees the complete settings.
        tween.SetEnabled(enabled);
    }

    float delay;
    float duration;
    Tweener::Style style = Tweener::Style::Once;
    int tweenGroup;
    bool ignoreTimeScale;
    bool enabled;
    KeyframeCurve curve = KeyframeCurve::Linear();
};

// Registers a tween whose own fields are just a start and an end; read turns a field into a Value,
// so one body serves numbers and vectors. The registered function captures the defaults by copy
// because it may run after this call has returned. For TweenAlpha, fields holding only "from": 0
// give 0 to 1, a fade in.
template <class T, class Value, class Read>
void RegisterFromTo(engine::ComponentRegistry& registry, const char* name, Value from, Value to, Read read) {
    registry.Register(name, [from, to, read](SceneObject& object, const ComponentFields& fields) {
        const TweenerFields common(fields);
        const Value readFrom = read(fields, "from", from);
        const Value readTo = read(fields, "to", to);
        auto& tween = object.AddComponent<T>();
        tween.from = readFrom;
        tween.to = readTo;
        common.ApplyTo(tween);
    });
}

float TweenNumberField(const ComponentFields& fields, const char* key, float fallback) { return fields.Float(key, fallback); }

}  // namespace

void RegisterTweenTimer(engine::ComponentRegistry& registry) {
    registry.Register("TweenTimer", [](SceneObject& object, const ComponentFields& fields) {
        const TweenerFields common(fields);
        common.ApplyTo(object.AddComponent<TweenTimer>());
    });
}

void RegisterTweenComponents(engine::ComponentRegistry& registry) {
    // Registered by hand because it has worldSpace besides its two ends; without fields both ends
    // are the origin.
    registry.Register("TweenPosition", [](SceneObject& object, const ComponentFields& fields) {
        const TweenerFields common(fields);
        const engine::Vector3 from = TweenVectorField(fields, "from", {});
        const engine::Vector3 to = TweenVectorField(fields, "to", {});
        const bool worldSpace = fields.Bool("worldSpace", false);
        auto& tween = object.AddComponent<TweenPosition>();
        tween.from = from;
        tween.to = to;
        tween.worldSpace = worldSpace;
        common.ApplyTo(tween);
    });
    // The defaults repeat the initializers of each class, so a template naming neither end holds
    // scale 1, alpha 1, height 100 or fill 1.
    RegisterFromTo<TweenScale>(registry, "TweenScale", engine::Vector3{1, 1, 1}, engine::Vector3{1, 1, 1}, TweenVectorField);
    RegisterFromTo<TweenAlpha>(registry, "TweenAlpha", 1.0f, 1.0f, TweenNumberField);
    RegisterFromTo<TweenHeight>(registry, "TweenHeight", 100.0f, 100.0f, TweenNumberField);
    RegisterFromTo<TweenFill>(registry, "TweenFill", 1.0f, 1.0f, TweenNumberField);
    RegisterTweenTimer(registry);
    registry.Register("PlayTween", [](SceneObject& object, const ComponentFields& fields) {
        const int group = fields.Int("tweenGroup", 0);
        const bool includeChildren = fields.Bool("includeChildren", false);
        const bool resetOnPlay = fields.Bool("resetOnPlay", false);
        const std::string disable = fields.String("disableWhenFinished", "DoNotDisable");
        // Starts at the value for DoNotDisable, so the last branch below only has to reject names
        // outside the three.
        PlayTween::DisableCondition condition = PlayTween::DisableCondition::DoNotDisable;
        if (disable == "DisableAfterForward") {
            condition = PlayTween::DisableCondition::DisableAfterForward;
        } else if (disable == "DisableAfterReverse") {
            condition = PlayTween::DisableCondition::DisableAfterReverse;
        } else if (disable != "DoNotDisable") {
            throw Error(fmt::format(
                "Field 'disableWhenFinished' is '{0}': it is DoNotDisable, DisableAfterForward or DisableAfterReverse",
                disable));
        }
        auto& player = object.AddComponent<PlayTween>();
        player.tweenGroup = group;
        player.includeChildren = includeChildren;
        player.resetOnPlay = resetOnPlay;
        player.disableWhenFinished = condition;
    });
}

}  // namespace platform::tween
