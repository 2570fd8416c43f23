#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/View.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class CharacterSelectionPopup final : public platform::inject::View {};

class LoadCharacterSelectionScreenCmd final : public ui::NotBuiltCommand<LoadCharacterSelectionScreenCmd, features::LoadCharacerSelectionScreenSignal> {
public:
    static constexpr std::string_view kClassName = "LoadCharacterSelectionScreenCmd";
};

class CharacterSelectionPopupMediator final : public ui::NotBuiltMediator<CharacterSelectionPopupMediator, CharacterSelectionPopup> {
public:
    static constexpr std::string_view kClassName = "CharacterSelectionPopupMediator";
};


}  // namespace features
