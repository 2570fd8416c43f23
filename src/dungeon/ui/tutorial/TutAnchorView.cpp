#include "dungeon/ui/tutorial/TutAnchorView.h"

#include "dungeon/ui/tutorial/TutAnchorTable.h"
#include "helpers/EnumComponentField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void TutAnchorView::SetType(TutAnchorObject kind) {
    type = kind;
    UpdateAnchorObject();
}

void TutAnchorView::UpdateAnchorObject() {
    if (!HasOwner() || Owner().IsDestroyed()) return;
    // The element registers every frame it shows: while the table holds it
    // already, a new handle to it would change nothing.
    if (TutAnchorTable::Get(type) == &Owner()) return;
    TutAnchorTable::Set(type, Owner().Handle());
}

void TutAnchorView::Update(float) {
    if (!waitedAFrame) {
        waitedAFrame = true;
        return;
    }
    UpdateAnchorObject();
}

void RegisterTutAnchorComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("TutAnchorView", [](platform::engine::SceneObject& object,
                                          const platform::engine::ComponentFields& fields) {
        object.AddComponent<TutAnchorView>().type =
            helpers::EnumComponentField(fields, "kind", TutAnchorObject::NONE);
    });
}

}  // namespace dungeon
