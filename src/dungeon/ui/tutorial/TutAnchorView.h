#pragma once

#include "dungeon/ui/tutorial/TutAnchorObject.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Marks a screen element as the one a pointer of its kind points at: from
// the frame after the element is switched on, it registers the element in
// the anchor table every frame while it stays on, so of two visible
// elements of one kind the last to register wins.
class TutAnchorView final : public platform::engine::Component {
public:
    TutAnchorObject type = TutAnchorObject::NONE;

    // Changes the kind and registers the element under it at once.
    void SetType(TutAnchorObject kind);
    void UpdateAnchorObject();

protected:
    void OnEnable() override { waitedAFrame = false; }
    void Update(float) override;

private:
    bool waitedAFrame = false;
};

// "TutAnchorView" with its "kind", a TutAnchorObject member name.
void RegisterTutAnchorComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
