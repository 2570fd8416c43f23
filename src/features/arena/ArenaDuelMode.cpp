/*
 * Looks up the duel's parameter in the binder and returns a raw pointer that shares no ownership.
 */
#include "features/arena/ArenaDuelMode.h"

#include "battle/templates/HeroRunData.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

const battle::ArenaModeParameter* CurrentArenaMode(const platform::inject::InjectionBinder& binder) {
    return binder.TryGet<battle::ArenaModeParameter>().get();
}

}  // namespace features
