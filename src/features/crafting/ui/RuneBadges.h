#pragma once

#include "features/crafting/ui/ChestPopup.h"
#include "ui/badges/AbsButtonNofity.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

// The "new rune" marks, over the play state's flags of runes obtained and
// not yet seen.
namespace features {

// The hub's rune button: a new offense, defense, survival or tactic rune.
class MainSceneButtonRuneNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

// A chest tab: a new rune of its kind (FORGE for the reforge tab) or, on
// the material tab, a new crafting material.
class ChestTabNotify final : public ui::AbsButtonNofity {
public:
    ChestTabType chestTabType = ChestTabType::RUNE_OFFENSE;
    bool IsNotify() override;
};

// A rune manager tab: a new rune of the kind set on the template.
class RuneInventoryTabNotify final : public ui::AbsButtonNofity {
public:
    userdata::RuneType RuneType = userdata::RuneType::OFFENSE;
    bool IsNotify() override;
};

// Templates name "MainSceneButtonRuneNotify" and "ChestTabNotify" (field
// "ChestTabType", a tab's name), each with its two marks; the rune manager's
// tab mark registers with the rune manager's template.
void RegisterRuneBadgeComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
