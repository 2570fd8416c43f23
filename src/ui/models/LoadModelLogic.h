#pragma once

#include <utility>

#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace ui {

// Where a screen puts the preview models it loads (heroes, pets). A load
// that arrives after its screen let go of the logic places nothing.
class LoadModelLogic {
public:
    virtual ~LoadModelLogic() = default;

    // The parent of the models; null once it is gone.
    virtual platform::engine::SceneObject* ModelRoot() = 0;
    // Fits a model just placed under the root to the screen.
    virtual void AnchorUIAndModelPosition(platform::engine::SceneObject& model) = 0;
};

// A screen's model container: the models are its children, where they were
// placed.
class DefaultLoadModelLogic final : public LoadModelLogic {
public:
    explicit DefaultLoadModelLogic(platform::engine::ObjectHandle container) : container(std::move(container)) {}

    platform::engine::SceneObject* ModelRoot() override { return container.Get(); }
    void AnchorUIAndModelPosition(platform::engine::SceneObject&) override {}

private:
    platform::engine::ObjectHandle container;
};

}  // namespace ui
