/*
 * Swaps the materials on one child of the caster for a while. The first update saves the
 * renderer's list and replaces it, later ones count time, and Reset restores the list on timeout,
 * interruption or skill end. The character's material cache is refreshed after a swap and after
 * its restoration, so that it follows what the renderer shows.
 */
#include "skills/engine/frames/Materials.h"

#include <string_view>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

namespace {

// Converts the end frame to seconds, so frame 45 becomes 1.5.
constexpr float kFramesPerSecond = 30.0f;

// Descends one child per path segment: "a/b" looks for a under the root, then b under a. An empty
// path returns the root, and a missing segment ends the search with null.
platform::engine::SceneObject* FindByPath(platform::engine::SceneObject* root, std::string_view path) {
    platform::engine::SceneObject* found = root;
    while (found && !path.empty()) {
        const auto slash = path.find('/');
        found = found->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return found;
}

}  // namespace

Materials::Material::Material(EventFrame& eventFrame, Character& caster)
    : caster(caster),
      characterObjectCaching(caster.SceneObject() ? caster.SceneObject()->GetComponent<CharacterMaterialCache>()
                                                  : nullptr),
      materialData(eventFrame.SkillMaterial()->Material()),
      objectName(eventFrame.SkillMaterial()->ObjectName()),
      endFrame(eventFrame.SkillMaterial()->EndFrame() / kFramesPerSecond) {}

void Materials::Material::Update(float dt) {
    if (isFinish) return;
    if (elapsed == 0.0f) Change();
    elapsed += dt;
    // Checked in the same update as the swap, so an end frame of 0 swaps and restores at once.
    if (elapsed >= endFrame) Reset();
}

RendererMaterials* Materials::Material::FindRenderer() const {
    platform::engine::SceneObject* child = FindByPath(caster.SceneObject(), objectName);
    if (!child) {
        core::DLog::LogError(fmt::format("Material swap finds no child '{0}' of fighter {1}", objectName, caster.Id()));
        return nullptr;
    }
    return child->GetComponent<RendererMaterials>();
}

void Materials::Material::Change() {
    if (RendererMaterials* renderer = FindRenderer()) {
        // Must be saved before the overwrite; its size also sets how many slots receive the new
        // material.
        materials = renderer->GetMaterials();
        renderer->SetMaterials(RendererMaterials::Materials(materials.size(), materialData));
        changed = true;
    }
    RefreshCaching();
}

void Materials::Material::Reset() {
    if (isFinish) return;
    isFinish = true;
    // Without a swap the saved list is empty and must not be written to the renderer.
    if (!changed) return;
    if (RendererMaterials* renderer = FindRenderer()) renderer->SetMaterials(materials);
    RefreshCaching();
}

void Materials::Material::RefreshCaching() {
    if (!characterObjectCaching) return;
    characterObjectCaching->UpdateMaterials(false);
    characterObjectCaching->ResetFlash();
}

}  // namespace skills
