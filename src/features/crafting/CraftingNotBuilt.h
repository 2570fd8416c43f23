#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "features/crafting/CraftingSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class ChestPopup final : public platform::inject::View {};

class ShowChestPopupCmd final : public ui::NotBuiltCommand<ShowChestPopupCmd, features::ShowChestPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowChestPopupCmd";
};

class ChestPopupMediator final : public ui::NotBuiltMediator<ChestPopupMediator, ChestPopup> {
public:
    static constexpr std::string_view kClassName = "ChestPopupMediator";
};

}  // namespace features
