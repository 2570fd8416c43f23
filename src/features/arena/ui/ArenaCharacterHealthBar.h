#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/ModifierVisualInfo.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/FighterReadouts.h"
#include "dungeon/ui/screen/HealthBarParts.h"
#include "dungeon/ui/screen/HealthBarPetBadge.h"
#include "dungeon/ui/screen/ListeningMediator.h"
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
class ComponentRegistry;
}  // namespace platform::engine
namespace userdata {
class MainCharacterData;
}

namespace dungeon {
class BattlePetView;
class HeroProgress;
}  // namespace dungeon

namespace features {

// One fighter's health bar in a duel: name, level, avatar, health in
// percent (a living fighter reads at least 1%), the instant fill at the new
// health while the bar slides there (duration seconds, after delay, for a
// loss or a gain), the fighter's arena-rune and special statuses (up to 14,
// refreshed every DELAY_UPDATE seconds), the badge of its first pet, and the
// arcane form's highlights while its own fighter is in the form. A bar that
// was never given a fighter shows nothing and does no work.
class ArenaCharacterHealthBarView final : public platform::inject::View {
public:
    static constexpr float DELAY_UPDATE = 0.5f;
    // The arcane form's highlight sprite, of the element atlas.
    static constexpr const char* kHighlightSprite = "bg_light";
    static constexpr const char* kHighlightName = "immune";
    static constexpr int kHighlightDepth = 5;
    // The modifier kinds a bar shows from the fighter's own modifiers.
    static constexpr std::array<battle::ModifierVisualType, 4> visualAvailable{
        battle::ModifierVisualType::ArenaRuneAttack, battle::ModifierVisualType::ArenaRuneArcane,
        battle::ModifierVisualType::ArenaRuneHaste, battle::ModifierVisualType::ArenaRuneHealth};

    float duration = 0.5f;
    float delay = 0.1f;
    // Designer values: the avatar, labels, the bar's slider, percentage and
    // status table, the instant fill ("drop" sprite) and the pet's anchor.
    platform::engine::ObjectHandle sp_avatar;
    platform::engine::ObjectHandle lb_level;
    platform::engine::ObjectHandle lb_name;
    dungeon::HealthBarParts bar;
    platform::engine::ObjectHandle sp_drop;
    platform::engine::ObjectHandle wg_pet;
    dungeon::ControlLinks links;

    // Set by the mediator before the view wakes: the battle's blackboard,
    // the assets of the status icons and the pet badge, the pet looks.
    const core::BlackBoard* board = nullptr;
    platform::engine::AssetStore* assets = nullptr;
    std::shared_ptr<const config::PetVisualConfig> petLooks;
    dungeon::HeroProgress* progress = nullptr;

    // Follows the fighter: its hero's name, level and avatar, full health.
    void Track(const userdata::MainCharacterData& hero, core::Entity* entity);
    void OnSpawnPet(core::Entity* entity);
    void ChangeToArcaneForm(core::Entity* entity);
    void BackToNormalForm(core::Entity* entity);
    // The form's remaining time is not shown on the bar.
    void UpdateArcaneFormHpBar(core::Entity*, float) {}

    void TrackHp();
    void TrackStatus(float deltaTime);
    // The slide's bar value, once the slide's time has run.
    void AdvanceSlide(float deltaTime);

    // The statuses a bar shows for the fighter, in order: its special ones
    // (not Invalid), then its own modifiers of the four rune kinds.
    static std::vector<const battle::IModifierVisualInfo*> StatusEntries(core::Entity& fighter);
    // The bar's share for a health ratio: a sliver of a living fighter's
    // health shows as 0.011.
    static float DisplayedRatio(float ratio);

    core::Entity* Fighter() const { return fighter.Get(); }
    dungeon::BattlePetView* PetBadge() const;
    bool IsArcaneShown() const { return !highlights.empty(); }

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    bool IsOwnFighter(const core::Entity* entity) const;
    void MakePetBadge();
    void AddHighlight(platform::engine::SceneObject& target, float left, float bottom, float right, float top);
    platform::engine::SceneObject* AvatarFrame() const;
    platform::engine::SceneObject* SliderBackground() const;

    dungeon::TrackedFighter fighter;
    dungeon::HealthBarPetBadge petBadge;
    float time = 0.0f;
    float curHealth = 0.0f;
    // The slide: from, to, and its seconds so far (negative while waiting).
    float slideFrom = 1.0f;
    float slideTo = 1.0f;
    float slideElapsed = 0.0f;
    bool sliding = false;
    std::vector<platform::engine::ObjectHandle> highlights;
    std::vector<platform::engine::ObjectHandle> pendingHighlights;
};

// Ties the bar to the battle's three arcane-form signals while it is
// registered, and hands it the battle's services.
class ArenaCharacterHealthBarMediatior final : public dungeon::ListeningMediator<ArenaCharacterHealthBarView> {
public:
    void OnRegister() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

void RegisterArenaCharacterHealthBarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
