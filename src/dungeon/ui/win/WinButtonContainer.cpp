/*
 * Resolves the row's links before Setup, so that a mode's Setup finds its parts; without a
 * registered context Setup is skipped.
 */
#include "dungeon/ui/win/WinButtonContainer.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"

namespace dungeon {

void WinButtonContainer::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext()) Setup(context->Injection());
}

}  // namespace dungeon
