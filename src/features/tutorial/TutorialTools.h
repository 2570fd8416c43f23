#pragma once

#include <functional>

#include "features/tutorial/TutParameter.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace features {

class TutorialStage;

// What shows tutorial stages on screen: the scene's tutorial container.
class TutorialStageScreen {
public:
    virtual ~TutorialStageScreen() = default;

    // Shows the stage's view after its delay; an empty stage completes at once.
    virtual void Show(TutorialStage& stage) = 0;
    // Switches off the view that serves the stage's parameter.
    virtual void Hide(const TutorialStage& stage) = 0;
    // Switches off both views and the container itself.
    virtual void Hide() = 0;
};

// The tutorial's shared objects: the anchor table, where screens register
// the elements a pointer may point at, and the container that shows its
// stages, made on first use by the maker the game attaches when its
// application context starts; until then (and in a process without screens)
// a started stage is never shown.
class TutorialTools {
public:
    // Registers the element of the kind, replacing any earlier one. The table
    // holds weak handles: a destroyed element reads as absent.
    static void SetAnchorObj(TutAnchorObject key, platform::engine::ObjectHandle obj);
    // The element of the kind, or null. NONE is always null; the first
    // inventory cell showing a rune (INVENTORY_RUNE) and the first one
    // showing an item (INVENTORY_HIGHEST_WEAPON) are looked up in the cached
    // mastery and equipment popups; the other kinds answer what was
    // registered, even when it is switched off.
    static platform::engine::SceneObject* GetAnchorObj(TutAnchorObject key);

    // An empty maker detaches.
    static void AttachContainer(std::function<TutorialStageScreen*()> maker);
    // The scene's container, made on first use; none when nothing is attached.
    static TutorialStageScreen* GetTutorialContainer();
};

}  // namespace features
