#pragma once

#include <memory>
#include <string>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "core/signals/Signal.h"
#include "services/analytics/progression/MatchEvents.h"

namespace app {
class BuyCharacterParameter;
}
namespace userdata {
class MainCharacterData;
}

// The hero roster's requests: create, select, delete and buy a hero.
namespace features {

// The hero, the display name the player typed, and how the hero was earned.
struct CreateCharacterSignal : core::Signal<config::CharacterCode, std::string, services::CharacterCreationSource> {};

struct SelectCharacterSignal : core::Signal<userdata::MainCharacterData*> {};

struct DeleteCharacterSignal : core::Signal<userdata::MainCharacterData*> {};

struct BuyCharacterSignal : core::Signal<std::shared_ptr<app::BuyCharacterParameter>> {};

}  // namespace features
