#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/FighterReadouts.h"
#include "dungeon/ui/screen/HealthBarParts.h"
#include "dungeon/ui/screen/HealthBarPetBadge.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
class PetVisualConfig;
}

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

class BattlePetView;

// The hero's corner of the battle screen: name, level, health percentage
// and bar, and a row of up to 14 status icons refreshed twice a second of
// game time, and the badge of the hero's pet once it is out. While the hero
// is in its arcane form two glows light the bar.
class MainCharacterHealthBarView final : public platform::inject::View {
public:
    // Seconds of game time between refreshes of the status row.
    static constexpr float DELAY_UPDATE = 0.5f;
    // The arcane form's glow sprite (of the background's atlas) and its
    // place among the bar's widgets.
    static constexpr const char* kGlowSprite = "bg_light";
    static constexpr const char* kGlowName = "immune";
    static constexpr int kGlowDepth = 5;

    // Designer values: the name and level labels, the bar's parts (its
    // status table is table_modifier), the bar's background widget the first
    // glow lights, and where the companion's display goes.
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_lv;
    HealthBarParts bar;
    platform::engine::ObjectHandle bg;
    platform::engine::ObjectHandle wg_pet;
    ControlLinks links;

    // The health labels are refreshed every frame while set.
    bool enableTrackHp = true;

    // Set by the mediator before the view wakes: the battle's blackboard,
    // the assets of the status icons and the pet badge, the pet looks, and
    // the hero's name and level text.
    const core::BlackBoard* board = nullptr;
    platform::engine::AssetStore* assets = nullptr;
    std::shared_ptr<const config::PetVisualConfig> petLooks;
    std::string heroName;
    std::string heroLevel;

    void OnSpawnMainCharacter(core::Entity* entity);
    // The pets of that fighter are out: the hero's show on the badge.
    void OnSpawnPet(core::Entity* entity);
    void ChangeToArcaneForm(core::Entity* entity);
    void BackToNormalForm(core::Entity* entity);
    // Both read the hero Update looked up once for the frame.
    void TrackHp(core::Entity* hero);
    void TrackStatus(core::Entity* hero, float deltaTime);

    // Null before the hero spawned and once it left the battle.
    core::Entity* Hero() const { return entity.Get(); }
    // Null when the badge's template could not be made.
    BattlePetView* PetBadge() const;

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    bool IsHero(const core::Entity* other) const;
    // The first child of the first child of the view's parent: where the
    // second glow goes; null when the template has none.
    platform::engine::SceneObject* SecondGlowTarget() const;
    void AddGlow(platform::engine::SceneObject& target, float left, float bottom, float right, float top);
    void MakePetBadge();

    TrackedFighter entity;
    HealthBarPetBadge petBadge;
    float time = 0.0f;
    // Glows added this frame, enabled at its end.
    std::vector<platform::engine::ObjectHandle> pendingGlows;
};

}  // namespace dungeon
