#pragma once

namespace battle {
struct ArenaModeParameter;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The running duel's arena parameter, as the arena battle mode binds it in
// the battle scene; null outside a duel.
const battle::ArenaModeParameter* CurrentArenaMode(const platform::inject::InjectionBinder& binder);

}  // namespace features
