/*
 * Decides whether a "new" mark is due by asking the current play state on each call; nothing is
 * cached here, so an answer changes as soon as the state's flags do. The rune checks share one
 * helper, and without a play state the answer is false.
 */
#include "features/crafting/ui/RuneBadges.h"

#include "helpers/EnumParseUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "ui/badges/BadgeComponents.h"

namespace features {

namespace {

bool HasNewRune(userdata::RuneType type) {
    const auto state = app::PlayState();
    return state && state->HasObtainNewRune(type);
}

}  // namespace

bool MainSceneButtonRuneNotify::IsNotify() {
    // FORGE is left out, so a new forge rune alone marks its chest tab but not this button. The
    // loop ends at the first type with something new.
    for (const auto type : {userdata::RuneType::OFFENSE, userdata::RuneType::DEFENSE, userdata::RuneType::SURVIVAL,
                            userdata::RuneType::TACTIC})
        if (HasNewRune(type)) return true;
    return false;
}

bool ChestTabNotify::IsNotify() {
    // There is no default case: a value without a case of its own falls through to the final false
    // and shows no mark.
    switch (chestTabType) {
        case ChestTabType::RUNE_OFFENSE: return HasNewRune(userdata::RuneType::OFFENSE);
        case ChestTabType::RUNE_DEFENSE: return HasNewRune(userdata::RuneType::DEFENSE);
        case ChestTabType::RUNE_SURVIVAL: return HasNewRune(userdata::RuneType::SURVIVAL);
        case ChestTabType::RUNE_TACTIC: return HasNewRune(userdata::RuneType::TACTIC);
        case ChestTabType::RUNE_FORGE: return HasNewRune(userdata::RuneType::FORGE);
        case ChestTabType::CRAFTING_MATERIAL: {
            const auto state = app::PlayState();
            return state && state->HasObtainNewCraftingMaterial();
        }
    }
    return false;
}

bool RuneInventoryTabNotify::IsNotify() { return HasNewRune(RuneType); }

void RegisterRuneBadgeComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    ui::RegisterBadge<MainSceneButtonRuneNotify>(registry, "MainSceneButtonRuneNotify");
    registry.Register("ChestTabNotify", [](SceneObject& object, const ComponentFields& fields) {
        auto& badge = object.AddComponent<ChestTabNotify>();
        // A template without the field acts as the offense tab.
        badge.chestTabType = helpers::EnumParseUtils::ParseStrict<ChestTabType>(fields.String("ChestTabType", "RUNE_OFFENSE"));
        ui::LinkBadgeMarks(badge, fields);
    });
}

}  // namespace features
