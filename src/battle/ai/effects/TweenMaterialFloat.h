#pragma once

#include <memory>
#include <string>

#include "platform/tween/Tweener.h"

namespace platform::engine {
class Material;
class SceneObject;
}  // namespace platform::engine

namespace battle {

// Moves one float property of a fighter's body material from `from` to
// `to`: the material of the first renderer drawn under the tween's object
// (the fighter's model), found when the tween joins its object.
class TweenMaterialFloat final : public platform::tween::Tweener {
public:
    // Takes or adds the tween on the object and restarts it for that many
    // seconds; a duration of 0 or below is sampled at its end at once and
    // left switched off.
    static TweenMaterialFloat& Begin(platform::engine::SceneObject& go, std::string property, float duration,
                                     float from, float to);

    float value() const { return _mValue; }
    void value(float newValue);

    void SetStartToCurrentValue() { from = _mValue; }
    void SetEndToCurrentValue() { to = _mValue; }
    void SetCurrentValueToStart() { value(from); }
    void SetCurrentValueToEnd() { value(to); }

    // The body material it animates, found under its object; none when the
    // object draws nothing.
    platform::engine::Material* Material() const;

    float from = 0.0f;
    float to = 0.0f;
    std::string property;

protected:
    void OnSample(float eased, bool isFinished) override;
    void Awake() override;
    void OnDisable() override { SetEnabled(false); }

private:
    float _mValue = 0.0f;
    std::shared_ptr<platform::engine::Material> skin;
};

// The first material of the first renderer on the object or below it, as
// the fighter's own copy; none when nothing is drawn there.
std::shared_ptr<platform::engine::Material> FindBodyMaterial(platform::engine::SceneObject& object);

}  // namespace battle
