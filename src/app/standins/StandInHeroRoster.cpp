#include "app/standins/StandInHeroRoster.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/standins/StandInBinding.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace app {

int32_t StandInHeroProgress::Level(const userdata::MainCharacterData& hero) {
    const auto configs = configManager();
    if (!configs) return 1;
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    int32_t level = 1;
    while (const config::HeroLevelStats* next = heroes->FindHeroBasicStats(hero.groupId, hero.subId, level + 1)) {
        if (next->expNeededToReachLevel > hero.GetExp()) break;
        ++level;
    }
    return level;
}

std::shared_ptr<config::HeroData> StandInHeroProgress::GenerateHeroData(const userdata::MainCharacterData& hero,
                                                                        int32_t level) {
    return std::make_shared<config::HeroData>(hero.groupId, hero.subId, level, configManager());
}

void StandInHeroRoster::AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) {
        core::DLog::LogError("Skill points not granted: the account has no hero");
        return;
    }
    // A hero without skill records gets the empty ones a new hero has.
    if (current->GetCharacterSkillData() == nullptr)
        current->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    current->GetCharacterSkillData()->pointBylevel += value;
    core::DLog::Log(fmt::format("{0} skill point(s) for {1}", value, helpers::EnumToString(reason)));
}

void StandInHeroRoster::AddNewSkillNotice(std::vector<std::string> skills) {
    core::DLog::Log(fmt::format("New skills to announce: {0}", fmt::join(skills, ", ")));
}

void StandInHeroRoster::RecordLevelUp(int32_t levelBefore, int32_t levelAfter) {
    if (levelUps) levelUps->SetLevelUp(levelBefore, levelAfter);
}

int32_t StandInHeroRoster::GetSkillPointTotal(userdata::MainCharacterData& hero) {
    const userdata::CharacterSkillData* skills = hero.GetCharacterSkillData();
    const int32_t earned = skills != nullptr ? skills->pointBylevel + skills->pointBonus : 0;
    return earned + hero.GetSkillPointPurchased();
}

int32_t StandInHeroRoster::GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t) {
    return GetSkillPointTotal(hero);
}

bool StandInHeroRoster::IsCharacterAvailable(std::string_view code) {
    constexpr std::array<std::string_view, 4> kAvailable{"Daz", "Ruzoz", "Dorav", "Mount"};
    return std::find(kAvailable.begin(), kAvailable.end(), code) != kAvailable.end();
}

bool StandInHeroRoster::AccountHasHeroOfGroup(int32_t groupId) {
    const userdata::MainCharacterData* current = GetMainCharacterData();
    return current != nullptr && current->groupId == groupId;
}

void BindStandInHeroRoster(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::HeroProgress>(binder, bound, std::make_shared<StandInHeroProgress>(sources.configManager));
    BindIfUnbound<dungeon::ShowSkillTreePopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowSkillTreePopupSignal>(binder, "skill tree"));
    BindIfUnbound<dungeon::LoadCharacerSelectionScreenSignal>(
        binder, bound, LoggedRequest<dungeon::LoadCharacerSelectionScreenSignal>(binder, "hero selection"));
    BindIfUnbound<dungeon::ShowSkillManagerPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowSkillManagerPopupSignal>(binder, "skill manager"));
    BindIfAbsent<ui::HeroRosterPort>(
        binder, bound,
        std::make_shared<StandInHeroRoster>(sources.currentHero, binder.TryGet<CharacterLevelUpCacheData>()));
}

}  // namespace app
