#pragma once

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace av {
class DodgeShadow;
}

namespace battle {

// The afterimages of a fighter's model as dodging modifiers switch them: the
// av::DodgeShadow on the model. The shadow goes with its model; switching a
// shadow whose model is gone does nothing.
class FighterDodgeShadow final : public skills::DodgeShadow {
public:
    explicit FighterDodgeShadow(av::DodgeShadow& shadow);

    void Activate() override;
    void Deactivate() override;
    // The shadow is still on a live model.
    bool IsAlive() const;

private:
    av::DodgeShadow* Shadow() const;

    platform::engine::ObjectHandle model;
    av::DodgeShadow* shadow;
};

}  // namespace battle
