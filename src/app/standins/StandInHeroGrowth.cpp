/*
 * Grants experience and souls to the current hero and then requests a save; without a hero it logs
 * an error and changes nothing. The level-up flag comes from comparing the hero's level before and
 * after the experience is written.
 */
#include "app/standins/StandInHeroGrowth.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace app {

namespace {

void RequestSave() {
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

}  // namespace

int32_t StandInHeroGrowth::MaxExp(const userdata::MainCharacterData& current) const {
    const auto configs = configManager ? configManager() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    const auto* curve = heroes ? heroes->GetListUserExp(current.groupId, current.subId) : nullptr;
    // Without a table the largest int32 acts as the cap, which also keeps the later narrowing cast
    // in range.
    if (curve == nullptr || curve->empty()) return std::numeric_limits<int32_t>::max();
    return curve->back()->expNeededToReachLevel;
}

void StandInHeroGrowth::AddCharacterExp(int32_t value) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) {
        core::DLog::LogError("Experience not granted: the account has no hero");
        return;
    }
    const int32_t before = progress ? progress->Level(*current) : 0;
    const int64_t total = int64_t{current->GetExp()} + std::max(value, 0);
    // The sum is 64-bit so it cannot overflow. With a cap of 1000, 950 plus 100 becomes 1000,
    // while a hero already at 1200 stays there instead of losing experience.
    const int64_t capped = std::max<int64_t>(current->GetExp(), std::min<int64_t>(total, MaxExp(*current)));
    current->SetExp(static_cast<int32_t>(capped));
    // The flag is only ever raised here; a later gain without a new level leaves it set until
    // ResetLevelUp.
    if (progress && progress->Level(*current) > before) levelUp = true;
    RequestSave();
}

void StandInHeroGrowth::AddCharacterSoul(int32_t value, dungeon::SoulChangeSources source,
                                         userdata::RewardReason reason) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) {
        core::DLog::LogError("Souls not granted: the account has no hero");
        return;
    }
    current->AddSoul(value, helpers::EnumToString(source), reason);
    RequestSave();
    if (playState) playState->SetCollectedSoulFromTombstone(false);
}

}  // namespace app
