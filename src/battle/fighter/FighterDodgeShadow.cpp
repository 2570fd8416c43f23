/*
 * Switches a model's afterimages through a raw shadow pointer that is handed out only while the
 * handle to the owning model still resolves, so both switches do nothing once the model is gone.
 */
#include "battle/fighter/FighterDodgeShadow.h"

#include "av/effects/DodgeShadow.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

FighterDodgeShadow::FighterDodgeShadow(av::DodgeShadow& shadow) : model(shadow.Owner().Handle()), shadow(&shadow) {}

av::DodgeShadow* FighterDodgeShadow::Shadow() const { return IsAlive() ? shadow : nullptr; }

bool FighterDodgeShadow::IsAlive() const { return model.Get() != nullptr; }

void FighterDodgeShadow::Activate() {
    if (av::DodgeShadow* live = Shadow()) live->Activate();
}

void FighterDodgeShadow::Deactivate() {
    if (av::DodgeShadow* live = Shadow()) live->Deactivate();
}

}  // namespace battle
