#pragma once

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class Panel;

// The interface root a popup on that object's layer stands under: the
// parent of the first camera (in scene order) drawing the layer, or the
// camera's own object when it is a root. Null when no camera draws it.
engine::SceneObject* InterfaceRootOf(const engine::SceneObject& object);

// The depth that puts the object's panels above every other panel under its
// interface root: 10 when no camera draws the object's layer, 29 when no
// panel outside the object's subtree stands under the root, else the highest
// depth among those panels plus 30.
int CalculateNextPanelDepth(const engine::SceneObject& object);

// Gives the panel the next depth under its camera and numbers the other
// panels of its object's subtree consecutively after it, depth first.
void ShowPanelWithNextDepth(Panel& panel);

}  // namespace platform::ui
