#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Binds the daily challenge in the application's binder, in this order: the
// battle scenes' part of its screens and the live events' windows they read,
// its entry (the current hero, the payment, the preset hero, the challenge
// mode, the save, the load signal and its analytics) and the set-up steps
// its battle appends. Needs the stand-ins, the shell's ports and the remote
// configuration bound first; the binder must outlive what it binds.
void BindDailyChallengeApplication(platform::inject::InjectionBinder& application);

// The daily challenge's screen components, by the names their templates use.
void RegisterDailyChallengeComponents(platform::engine::ComponentRegistry& registry);

// The daily challenge's content checks over `dataFolder`: its screens', then
// its preset heroes'.
void AddDailyChallengeContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
