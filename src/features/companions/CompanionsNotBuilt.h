#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class MasteryBindingConfig final : public app::NotBuiltBindingConfig<MasteryBindingConfig> {
public:
    static constexpr std::string_view kClassName = "MasteryBindingConfig";
};

class PetBindingConfig final : public app::NotBuiltBindingConfig<PetBindingConfig> {
public:
    static constexpr std::string_view kClassName = "PetBindingConfig";
};

class AncientBindingConfig final : public app::NotBuiltBindingConfig<AncientBindingConfig> {
public:
    static constexpr std::string_view kClassName = "AncientBindingConfig";
};

class SoulLinkBindingConfig final : public app::NotBuiltBindingConfig<SoulLinkBindingConfig> {
public:
    static constexpr std::string_view kClassName = "SoulLinkBindingConfig";
};

// The back key's routes to the pet screens.
struct ShowPetListPopupSignal : core::Signal<> {};
struct ReShowPetManagerPopupSignal : core::Signal<> {};

}  // namespace features
