#pragma once

#include "dungeon/ui/tutorial/TutAnchorObject.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

// Where screens register the element of each anchor kind. The table holds
// weak handles: a destroyed element reads as absent.
class TutAnchorTable {
public:
    // Replaces any earlier element of the kind; a value outside the kinds is
    // ignored.
    static void Set(TutAnchorObject key, platform::engine::ObjectHandle obj);
    // What was registered under the kind, even when switched off; null for
    // NONE, a kind outside the table and a destroyed element.
    static platform::engine::SceneObject* Get(TutAnchorObject key);
};

}  // namespace dungeon
