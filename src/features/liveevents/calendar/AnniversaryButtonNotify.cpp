/*
 * Hangs a looping-free concern of its own on a calendar button: one glow effect, made at start and
 * tied to the button.
 */
#include "features/liveevents/calendar/AnniversaryButtonNotify.h"

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"

namespace features {

void AnniversaryButtonNotify::Start() {
    const platform::inject::InjectionBinder* binder = Binder();
    if (binder == nullptr) return;
    // The mark stands on its button.
    platform::engine::SceneObject& button = Owner().Parent() != nullptr ? *Owner().Parent() : Owner();
    // The glow is parented to the button, or to the mark itself when it has no parent; if no
    // effect is made, nothing is tied.
    if (platform::engine::SceneObject* glow = ui::InstantiateUIFx(
            *binder, static_cast<int>(skills::EffectPathIndex::ButtonAnniversary), button, kGlowDepthOffset, false))
        ui::KeepWithHolder(*glow);
}

}  // namespace features
