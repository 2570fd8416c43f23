/*
 * Moves the pad's controls to where the hero's chosen controller layout puts them.
 * LoadButtonTemplate picks the layout, instantiates its prefab as a temporary measure, lets
 * PlaceControls copy the places over and destroys the prefab again. The pad keeps its own buttons
 * throughout; only their containers are placed anew. A failure on the way is logged and leaves the
 * controls where they stood.
 */
#include "dungeon/ui/controls/UserButtonInputLayout.h"

#include <fmt/format.h>

#include <array>

#include "battle/templates/HeroRunData.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/controls/ControllerLayoutConfig.h"
#include "dungeon/ui/controls/SkillInputLayoutTemplate.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "userdata/MainCharacterData.h"

// Where the pad's controls stand: the places of the hero's controller layout.

namespace dungeon {

using platform::engine::SceneObject;

// The remote config supplies the default id, which answers alone when there is no run, hero or
// skill data, and otherwise goes to the hero's data as the fallback.
int32_t UserButtonInputLayout::ControllerLayoutId() const {
    battle::HeroRunData* run = RunData();
    const auto hero = run != nullptr ? run->MainCharacterData() : nullptr;
    const userdata::CharacterSkillData* skills = hero != nullptr ? hero->GetCharacterSkillData() : nullptr;
    const int32_t fallback = ControllerLayoutConfig::DefaultLayoutId(services.remoteConfig);
    return skills != nullptr ? skills->GetControllerLayoutId(fallback) : fallback;
}

void UserButtonInputLayout::LoadButtonTemplate() {
    // Without a resource loader nothing can be measured, so the pad silently keeps its present
    // places.
    if (services.resources == nullptr) return;
    platform::engine::AssetStore& assets = services.resources->Assets();
    const auto asset = ControllerLayoutConfig::Load(assets);
    if (!asset.Ok()) {
        core::DLog::LogError(asset.ErrorMessage());
        return;
    }
    const ControllerLayout* layout = asset.Value().GetLayout(ControllerLayoutId());
    if (layout == nullptr) {
        core::DLog::LogError(fmt::format("The controller layout asset '{0}' has no layout",
                                         ControllerLayoutConfig::kResourcePath));
        return;
    }
    // The prefab is made under the controls' own container, or under the pad itself when none is
    // linked.
    SceneObject* parent = controllerContainer.Get() != nullptr ? controllerContainer.Get() : &Owner();
    auto made = platform::engine::InstantiateTemplate(assets, Owner().OwnerScene(), layout->prefab, parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    SceneObject& measured = *made.Value();
    // The instance serves only as a measure and is switched off so that it does not show beside
    // the real controls.
    measured.SetActive(false);
    if (auto* placing = measured.GetComponent<SkillInputLayoutTemplate>()) {
        PlaceControls(*placing);
    } else {
        core::DLog::LogError(fmt::format("The controller layout '{0}' has no SkillInputLayoutTemplate", layout->prefab));
    }
    SceneObject::Destroy(measured);
}

void UserButtonInputLayout::PlaceControls(SkillInputLayoutTemplate& layout) {
    // The order is a contract with Parts(): containers and parts are paired by index alone, so
    // index 4 places skillContainers[1] like parts[4]. Reordering one list without the other swaps
    // buttons on the screen.
    const std::array<const platform::engine::ObjectHandle*, 9> containers{
        &container_jump,     &container_dash,     &container_attack,   &skillContainers[0], &skillContainers[1],
        &skillContainers[2], &skillContainers[3], &skillContainers[4], &skillContainers[5]};
    const auto parts = layout.Parts();
    for (std::size_t i = 0; i < containers.size(); ++i) {
        SceneObject* container = containers[i]->Get();
        const SceneObject* part = parts[i]->Get();
        // A control missing on either side is passed over, and the others are still placed.
        if (container != nullptr && part != nullptr) PlaceLikeLayoutPart(*container, *part);
    }
}

}  // namespace dungeon
