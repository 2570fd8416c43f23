#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Renderer.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace platform::engine {
class SceneObject;
}  // namespace platform::engine

namespace battle {

// On a fighter's model: what its view keeps at hand, found once by Init:
// the head pivot (the child "HeadPivot", else the model itself), the
// renderers of the body and of the weapon (those under the child "weapon"),
// and their materials in renderer and slot order.
class CharacterObjectCaching : public platform::engine::Component, public skills::CharacterObjectCaching {
public:
    using Materials = platform::engine::Renderer::Materials;

    static constexpr const char* HEAD_PIVOT = "HeadPivot";
    static constexpr const char* WEAPON = "weapon";
    // How long the immune look's rim light lasts.
    static constexpr float IMMUNE_FLASH_DURATION = 0.3f;

    // The cache on the model, added when there is none and initialised when
    // it has not been.
    static CharacterObjectCaching& On(platform::engine::SceneObject& model);

    // Finds the pivot, the renderers and the materials again.
    void Init();
    bool IsInitialised() const { return initialised; }

    platform::engine::SceneObject& HeadPivot() const;
    // The first body renderer; none when the model draws nothing.
    platform::engine::Renderer* MainRenderer() const;
    // The body's materials, then the weapon's when asked for.
    Materials GetMaterials(bool withWeapon) const;
    // Hands the materials back to the renderers, slot by slot in the order
    // GetMaterials gave them; the weapon's only when withWeapon.
    void SetMaterials(const Materials& materials, bool withWeapon);

    // skills::CharacterObjectCaching: the immune look, unless turned off.
    float SetImmuneFlash() override;
    void ForceFinishFlash() override;
    void DisableImmuneFlash() { immuneFlashEnabled = false; }
    bool IsFlashing() const { return flashing; }

private:
    void Collect(const platform::engine::SceneObject& node, bool underWeapon);

    platform::engine::SceneObject* headPivot = nullptr;
    std::vector<std::shared_ptr<platform::engine::Renderer>> bodyRenderers;
    std::vector<std::shared_ptr<platform::engine::Renderer>> weaponRenderers;
    bool initialised = false;
    bool immuneFlashEnabled = true;
    bool flashing = false;
};

}  // namespace battle
