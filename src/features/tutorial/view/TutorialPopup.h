#pragma once

#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace features {

class TutorialStage;

// The base of the tutorial layer's two views: the stage it shows, the
// object the clear window is framed around, the stage's title, and the
// touches of every screen, which the container hands to both views
// whether they are shown or not (each view tests for itself).
class TutorialPopup : public platform::engine::Component {
public:
    platform::engine::ObjectHandle anchor;
    platform::engine::ObjectHandle label_tittle;
    dungeon::ControlLinks links;

    // Takes the stage, writes its title in italics (the frame around it
    // shows only for a title) and shows the view.
    void Show(TutorialStage& tutorialStage);

    virtual void OnClick(platform::engine::SceneObject&) {}
    virtual void OnDrag(platform::engine::SceneObject&) {}
    virtual void OnPress(platform::engine::SceneObject&, bool) {}
    // Switches the view on.
    virtual void OnShow();

    TutorialStage* Stage() const { return stage.get(); }
    // Whether the view is on screen and still alive.
    bool IsShown() const;

protected:
    void Awake() override { links.Resolve(Owner()); }

    std::shared_ptr<TutorialStage> stage;
};

}  // namespace features
