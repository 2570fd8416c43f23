/*
 * Creates a mode's win buttons from a template and switches them on and off, keeping a plain
 * pointer to the created object between the two calls.
 */
#include "dungeon/mode/interface/WinButtonRow.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/win/WinButtonContainer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {

WinButtonRow::WinButtonRow(std::string templatePath, core::ResourcesLoader* resources, platform::engine::Scene* scene)
    : templatePath_(std::move(templatePath)), resources_(resources), scene_(scene) {
    core::NotNullReference::Check(resources, "resourcesLoader");
    core::NotNullReference::Check(scene, "scene");
}

void WinButtonRow::Instantiate(platform::engine::SceneObject& parent) {
    const auto row = resources_->Load<platform::engine::SceneTemplate>(templatePath_);
    // The path is first tried here, not in the constructor, so a wrong path shows up only when the
    // win popup asks for its buttons.
    if (!row) throw core::InvalidOperationError(fmt::format("'{0}' not found", templatePath_));
    // Only the latest row is remembered: after a second call, SetActive no longer reaches the
    // first one.
    row_ = scene_->Instantiate(*row, &parent).Value();
    // Drawn by the camera that draws the result it stands on.
    row_->SetLayer(parent.Layer(), true);
}

void WinButtonRow::SetActive(bool active) {
    if (!row_) return;
    // With a container, only its buttons are switched, and the return keeps the row object's own
    // active state as it was.
    if (auto* container = row_->GetComponent<WinButtonContainer>()) {
        container->SetActiveButton(active);
        return;
    }
    row_->SetActive(active);
}

}  // namespace dungeon
