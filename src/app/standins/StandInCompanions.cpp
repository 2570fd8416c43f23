#include "app/standins/StandInCompanions.h"

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInSoulLinkDropRates.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound) {
    BindIfUnbound<dungeon::SoulLinkDropRates>(binder, bound, std::make_shared<StandInSoulLinkDropRates>());
    BindIfAbsent<features::CompanionsPort>(binder, bound, std::make_shared<StandInCompanions>());
}

}  // namespace app
