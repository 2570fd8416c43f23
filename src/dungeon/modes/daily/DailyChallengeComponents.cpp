/*
 * Lets a template's component named "ChallengeEffectWaitNextRoundView" become a live view on its
 * scene object.
 */
#include "dungeon/modes/daily/DailyChallengeComponents.h"

#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundView.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void RegisterDailyChallengeComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ChallengeEffectWaitNextRoundView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<ChallengeEffectWaitNextRoundView>();
        // The field names must match the template's; the links keep both targets until OnViewAwake
        // resolves them against the owner.
        LinkAll(view.links, fields, {{"playTween", &view.playTween}, {"label", &view.label}});
    });
}

}  // namespace dungeon
