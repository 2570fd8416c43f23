#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/view/HitFlash.h"

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace platform::engine {
class SceneObject;
}  // namespace platform::engine

namespace battle {

// On a fighter's model: what its view keeps at hand, found once by Init:
// the head pivot (the child "HeadPivot", else the model itself), the
// renderers of the body and of the weapon (those under the child "weapon"),
// and their materials in renderer and slot order. It also plays the body's
// hit flashes (see HitFlash) on the flashable materials, once it is given
// the style table, over the scaled frame time.
class CharacterObjectCaching : public platform::engine::Component, public skills::CharacterObjectCaching {
public:
    CharacterObjectCaching() { FollowFlash(); }

    using Materials = platform::engine::Renderer::Materials;

    static constexpr const char* HEAD_PIVOT = "HeadPivot";
    static constexpr const char* WEAPON = "weapon";

    // The cache on the model, added when there is none and initialised when
    // it has not been.
    static CharacterObjectCaching& On(platform::engine::SceneObject& model);
    // Keeps this thread lists with room for all the model's materials, which
    // a change of its materials takes (GetMaterials, SetMaterials): at the
    // load of the pool that copies it, so that the first copy whose
    // materials change in play finds them.
    static void KeepRoomForMaterialsOf(const platform::engine::SceneObject& model);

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

    // The style table whose flash rows the flashes play; without it none
    // plays. It must outlive the model.
    void UseFlashStyles(const HUDConfig& styles);
    // Starts a flash of the type unless one is running.
    void SetHitFlash(FlashType type);
    // skills::CharacterObjectCaching: the immune look on the rim light,
    // unless turned off; how long it lasts.
    float SetImmuneFlash() override;
    void ForceFinishFlash() override;
    // Puts the materials back to no flash, leaving a running flash to end.
    void ResetFlash();
    void DisableImmuneFlash();
    bool IsFlashing() const { return hitFlash && hitFlash->IsInFlash(); }
    // The materials a flash shows on (see IsFlashableMaterial).
    const Materials& FlashableMaterials() const { return flashable; }

protected:
    void Update(float deltaTime) override;

private:
    // Only a running flash has anything to play each frame: without one the
    // cache stays off the scene's per-frame lists.
    void FollowFlash() { SetFrameHooksIdle(!IsFlashing()); }
    void Collect(const platform::engine::SceneObject& node, bool underWeapon);
    void UpdateFlashableMaterials();

    // In size-class memory: each fighter's model has the lists, so a new
    // fighter's take those an ended one left.
    using Renderers = platform::memory::ObjectList<std::shared_ptr<platform::engine::Renderer>>;

    platform::engine::SceneObject* headPivot = nullptr;
    Renderers bodyRenderers;
    Renderers weaponRenderers;
    Materials flashable;
    std::optional<HitFlash> hitFlash;
    bool initialised = false;
    bool immuneFlashEnabled = true;
};

}  // namespace battle
