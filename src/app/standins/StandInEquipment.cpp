/*
 * Binds the battle's rolled rewards where none are bound, passing on the configuration source and
 * the current hero's equipment rolls, which are resolved here and so need an earlier binding.
 */
#include "app/standins/StandInEquipment.h"

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInRandomRewards.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "dungeon/ports/RandomRewards.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInEquipment(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::RandomRewards>(
        binder, bound,
        std::make_shared<StandInRandomRewards>(sources.configManager, binder.TryGet<dungeon::CurrentHeroEquipmentRolls>()));
}

}  // namespace app
