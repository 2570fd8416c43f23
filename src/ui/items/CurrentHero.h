#pragma once

#include "dungeon/ports/HeroInventoryPort.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// The hero the item screens show items for: the account's current hero as
// the context's hero inventory gives it (the root context's when none is
// given); null without one.
inline userdata::MainCharacterData* CurrentHero(platform::inject::Context* context = nullptr) {
    if (context == nullptr) context = platform::inject::Context::Root();
    const auto inventory = context ? context->Injection().TryGet<dungeon::HeroInventory>() : nullptr;
    return inventory ? inventory->GetMainCharacterData() : nullptr;
}

}  // namespace features
