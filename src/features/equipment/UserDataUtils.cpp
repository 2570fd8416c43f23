#include "features/equipment/UserDataUtils.h"

#include <fmt/format.h>

#include <exception>

#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/arena/PowerCalculator.h"
#include "features/equipment/HeroWornEquipment.h"
#include "userdata/MainCharacterData.h"

namespace app {

std::shared_ptr<config::HeroData> UserDataUtils::GenerateHeroDataWithEquipment(userdata::MainCharacterData& hero,
                                                                               int32_t level,
                                                                               dungeon::HeroProgress& progress) {
    std::shared_ptr<config::HeroData> data = progress.GenerateHeroData(hero, level);
    if (data == nullptr) return nullptr;
    data->SetListEquipment(features::HeroWornEquipment::Of(hero));
    data->SetMasteryData(hero.GetMasteryData());
    return data;
}

int32_t UserDataUtils::GetCharacterTotalPower(userdata::MainCharacterData& hero, dungeon::HeroProgress& progress) {
    try {
        const auto data = GenerateHeroDataWithEquipment(hero, progress.Level(hero), progress);
        if (data == nullptr) {
            core::DLog::LogError(fmt::format("No fighter data for hero group {0}: its power is 0", hero.groupId));
            return 0;
        }
        const std::unique_ptr<config::EntityAbilities> stats = data->GetTotalStats();
        return features::PowerCalculator::Of(*stats).Calculate();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The power of hero group {0} cannot be made: {1}", hero.groupId, failure.what()));
        return 0;
    }
}

}  // namespace app
