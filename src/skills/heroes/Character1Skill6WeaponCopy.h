#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/EngineTypes.h"

namespace core {
class EntityWorld;
}

namespace skills {

class Environment;

// What both versions of hero 1's weapon-copy skill share: the look of the
// weapon the caster wears, the static copy of the caster's weapon part, the
// effect riding on it, and the scene objects a flying copy is made of.
namespace character1_skill6 {

// The visual id of the equipment configuration of the weapon the caster
// itself wears (in the default weapon slot of its own saved hero, so arena
// and raid copies show their own weapon); 0 when it wears none or is no
// saved hero.
int32_t WornWeaponVisualId(core::EntityWorld* entityWorld, int32_t casterId);

// The first effect entry for that weapon look, or none.
template <class Entry>
const Entry* FindWeaponVfxInfo(const std::vector<Entry>& entries, int32_t visualId) {
    for (const Entry& entry : entries) {
        if (entry.visualId == visualId) return &entry;
    }
    return nullptr;
}

// The caster's model part of that name, a child of its scene object; none
// when the caster has no such part.
platform::engine::SceneObject* CasterPart(const platform::engine::SceneObject* casterObject, std::string_view name);

// Asks the environment's loader for the effect template at the path and,
// once it is delivered, makes an instance of it through the environment and
// hands it to onSpawned. Nothing is called once `alive` has expired or when
// the instance cannot be made (logged). Without a loader the template is
// instantiated at once.
void RequestEffect(Environment& environment, const std::string& path, std::weak_ptr<const void> alive,
                   std::function<void(platform::engine::SceneObject& vfx)> onSpawned);

// The rotation about z, in degrees, a spherical interpolation from `from`
// toward `to` reaches with factor t (clamped to [0, 1]): along the shorter
// way round.
float TurnAboutZ(float from, float to, float t);

// The unit vector along v; zero for zero.
Vector2 UnitOrZero(Vector2 v);

// The angle of v from the x axis, counter-clockwise, in degrees.
float AngleInDegrees(Vector2 v);

// The copy's scale after `elapsed` of a growth lasting `duration`: from
// `from` to `to`, the factor clamped to [0, 1]; a growth of no length is
// over at once.
Vector3 GrownScale(Vector3 from, Vector3 to, float elapsed, float duration);

// The objects one flying copy is made of: "vfxContainer" carries the
// effect and "vfxWeaponContainer", which carries "vfxWeapon", the static
// copy of the weapon part.
class WeaponCopyObjects {
public:
    WeaponCopyObjects() = default;
    WeaponCopyObjects(const WeaponCopyObjects&) = delete;
    WeaponCopyObjects& operator=(const WeaponCopyObjects&) = delete;
    // Gives back what is still out (see Release).
    ~WeaponCopyObjects();

    // Makes the three objects in the effect's scene: the copy at the scale,
    // drawn with the weapon part's mesh and material and centred on its
    // container; the container under "vfxContainer" at `spawnPos`, turned by
    // weaponTurnZ degrees. Without a part, or a part without a mesh, the
    // copy is empty and the effect still flies. The environment outlives
    // the objects.
    void Build(Environment& environment, const platform::engine::SceneObject& effect,
               const platform::engine::SceneObject* weaponPart, Vector2 spawnPos, Vector3 scale, float weaponTurnZ);
    // The effect goes under "vfxContainer" at local zero with the scale;
    // flipped (its particle rotation) when asked. Its pooled item's undo
    // action unparents it, restores its rotation and flips it back.
    void AttachEffect(platform::engine::SceneObject& vfx, Vector3 scale, bool flip);
    // Moves "vfxContainer" by the offset; nothing before Build.
    void MoveBy(Vector2 offset);
    // The effect back to its pool through the environment (unless it went
    // back by itself), then the containers destroyed with whatever is left
    // under them. Safe to call again and after the scene destroyed them.
    void Release();

    // None before Build or once destroyed.
    platform::engine::SceneObject* Container() const { return vfxContainer.Get(); }
    platform::engine::SceneObject* WeaponContainer() const { return vfxWeaponContainer.Get(); }
    platform::engine::SceneObject* Weapon() const { return vfxWeapon.Get(); }
    platform::engine::SceneObject* Vfx() const { return vfx.Get(); }

private:
    platform::engine::ObjectHandle vfx;
    platform::engine::ObjectHandle vfxContainer;
    platform::engine::ObjectHandle vfxWeapon;
    platform::engine::ObjectHandle vfxWeaponContainer;
    Environment* environment = nullptr;
};

// A copy's growth: once it has appeared and its objects exist, its scale
// goes from `from` to `to` over `duration`, counted by the updates.
class CopyGrowth {
public:
    void Update(float dt, bool appeared, WeaponCopyObjects& objects, Vector3 from, Vector3 to, float duration);

private:
    bool isScaling = false;
    float elapsedScale = 0.0f;
};

}  // namespace character1_skill6
}  // namespace skills
