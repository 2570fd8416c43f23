/*
 * Stands between the hero roster port and the skill rules in SkillDataUtils, feeding those rules
 * from sources given at construction. Each source is a callable asked at the moment of use, so the
 * roster holds no hero, table or service of its own. A level range leads to new skills by two
 * paths: GetNewSkillUnlocked returns text keys, which AddNewSkillNotice turns back into rows for
 * the announcement queue, while RecordLevelUp hands the rows straight to the unlock manager. Where
 * the hero table, the manager or the queue is absent, the methods that need it do less instead of
 * throwing.
 */
#include "features/heroroster/skills/SkillLoadoutRoster.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/heroroster/NewSkillUnlockDataManager.h"
#include "features/heroroster/NewSkillUnlockNotifyData.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace features {
namespace {

using config::SkillDataUtils;
using userdata::Preset;

// The text key under which a skill leaves this class. AddNewSkillNotice reads keys back into the
// three ids through SkillConfigId, so a change to their form has to be made on both sides.
std::string KeyOf(const config::ISkillStat& row) {
    return helpers::Utils::GetGroupSubSkillId(row.groupId, row.subId, row.skillId);
}

// The rows as shared pointers that keep the table alive.
template <class Row>
NewSkillUnlockDataManager::SkillRows Shared(const std::shared_ptr<const config::HeroConfig>& heroes,
                                            const std::vector<const Row*>& rows) {
    // Uses the aliasing constructor of shared_ptr: each entry points at one row but counts as an
    // owner of the whole table, so the row stays valid after the caller lets go of its table.
    NewSkillUnlockDataManager::SkillRows shared;
    for (const Row* row : rows) shared.emplace_back(heroes, row);
    return shared;
}

}  // namespace

std::shared_ptr<const config::HeroConfig> SkillLoadoutRoster::Heroes(std::string_view use) const {
    const auto configs = configManager ? configManager() : nullptr;
    auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    if (!heroes) core::DLog::LogError(fmt::format("No hero table: {0}", use));
    return heroes;
}

void SkillLoadoutRoster::AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) {
    userdata::MainCharacterData* current = GetMainCharacterData();
    if (current == nullptr) {
        core::DLog::LogError("Skill points not granted: the account has no hero");
        return;
    }
    // A hero without skill records gets the empty ones a new hero has.
    if (current->GetCharacterSkillData() == nullptr)
        current->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    userdata::CharacterSkillData& skills = *current->GetCharacterSkillData();
    if (reason == userdata::RewardReason::LevelUp) {
        skills.AddSkillPointByLevel(value);
    } else {
        skills.AddPointBonus(value);
    }
    core::DLog::Log(fmt::format("{0} skill point(s) for {1}", value, helpers::EnumToString(reason)));
}

void SkillLoadoutRoster::AutoGenerateActiveSkillEquipped(userdata::MainCharacterData& hero) {
    const auto heroes = Heroes("the skill slots stay as they are");
    if (!heroes) return;
    try {
        // PVE is filled before PVP inside one try, so a throw on PVE leaves PVP untried. The
        // exception ends here, and the log line is the one sign of it the caller's side gets.
        for (const Preset preset : {Preset::PVE, Preset::PVP})
            SkillDataUtils::AutoGenerateActiveSkillEquippedWithCurrentLevel(hero, preset, *heroes);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The skill slots of hero group {0} stay as they are: {1}", hero.groupId,
                                         failure.what()));
    }
}

// Keys come out grouped: active skills, then signature, then passive. Two active rows and one
// passive row give three keys, the passive one last. An empty result can mean that no skill opened
// or that the table was absent; the log tells the two apart.
std::vector<std::string> SkillLoadoutRoster::GetNewSkillUnlocked(userdata::MainCharacterData& hero,
                                                                 int32_t levelBefore, int32_t levelAfter) {
    const auto heroes = Heroes("no skill counts as new");
    if (!heroes) return {};
    const auto skills = SkillDataUtils::GetNewSkillUnlocked(hero.groupId, hero.subId, levelBefore, levelAfter, *heroes);
    std::vector<std::string> keys;
    for (const auto* row : skills.active) keys.push_back(KeyOf(*row));
    for (const auto* row : skills.signature) keys.push_back(KeyOf(*row));
    for (const auto* row : skills.passive) keys.push_back(KeyOf(*row));
    return keys;
}

void SkillLoadoutRoster::AddNewSkillNotice(std::vector<std::string> skills) {
    const auto queue = notices ? notices() : nullptr;
    if (!queue) {
        core::DLog::LogError(fmt::format("New skills not announced, no notice queue: {0}", fmt::join(skills, ", ")));
        return;
    }
    const auto heroes = Heroes("new skills not announced");
    if (!heroes) return;
    NewSkillUnlockDataManager::SkillRows rows;
    for (const std::string& key : skills) {
        // Reading the key and finding its row can both throw, so the try sits inside the loop:
        // with a bad second key out of three, the first and third are still queued.
        try {
            const config::SkillConfigId id(key);
            rows.emplace_back(heroes, &heroes->GetSkillStatsFromAllStatsLists(id.GroupId(), id.SubId(), id.SkillId()));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The new skill '{0}' is not announced: {1}", key, failure.what()));
        }
    }
    queue->AddToQueue(rows);
}

void SkillLoadoutRoster::RecordLevelUp(int32_t levelBefore, int32_t levelAfter) {
    // Runs ahead of the checks below, so the level-up is passed on even when there is no hero,
    // manager or table to work out its skills from.
    if (levelUps) levelUps(levelBefore, levelAfter);
    userdata::MainCharacterData* current = GetMainCharacterData();
    const auto manager = unlocked ? unlocked() : nullptr;
    if (current == nullptr || !manager) return;
    const auto heroes = Heroes("no skill counts as new");
    if (!heroes) return;
    const auto skills =
        SkillDataUtils::GetNewSkillUnlocked(current->groupId, current->subId, levelBefore, levelAfter, *heroes);
    manager->LevelUp(Shared(heroes, skills.active), Shared(heroes, skills.signature), Shared(heroes, skills.passive));
}

// Every number other than PVP's counts as PVE, so an unknown preset yields the PVE remainder and
// no error.
int32_t SkillLoadoutRoster::GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t preset) {
    return SkillDataUtils::GetSkillPointRemaining(hero, preset == static_cast<int32_t>(Preset::PVP) ? Preset::PVP
                                                                                                 : Preset::PVE);
}

int32_t SkillLoadoutRoster::GetSkillPointTotal(userdata::MainCharacterData& hero) {
    return SkillDataUtils::GetSkillPointTotal(hero);
}

// The kinds are 0 for active, 1 for signature and 2 for passive skills, in the order RecordLevelUp
// passes its lists. Another number, or no manager, reads as nothing new.
bool SkillLoadoutRoster::HasNewUnlockedSkills(int32_t kind) {
    const auto manager = unlocked ? unlocked() : nullptr;
    if (!manager) return false;
    switch (kind) {
        case 0: return !manager->GetListActiveSkillUnlocked().empty();
        case 1: return !manager->GetListSignatureSkillUnlocked().empty();
        case 2: return !manager->GetListPassiveSkillUnlocked().empty();
        default: return false;
    }
}

bool SkillLoadoutRoster::IsCharacterAvailable(std::string_view code) {
    // Codes are compared whole and by case: "Daz" is found, "daz" is not. The array size is
    // written out, so it has to grow with a new entry.
    constexpr std::array<std::string_view, 4> kAvailable{"Daz", "Ruzoz", "Dorav", "Mount"};
    return std::find(kAvailable.begin(), kAvailable.end(), code) != kAvailable.end();
}

bool SkillLoadoutRoster::AccountHasHeroOfGroup(int32_t groupId) {
    const userdata::MainCharacterData* current = GetMainCharacterData();
    return current != nullptr && current->groupId == groupId;
}

void BindSkillLoadoutRoster(platform::inject::InjectionBinder& binder, SkillLoadoutRoster::HeroSource hero,
                            SkillLoadoutRoster::ConfigSource configManager,
                            SkillLoadoutRoster::LevelUpRecorder levelUps) {
    if (binder.HasBinding<ui::HeroRosterPort>()) return;
    // The two services are looked up inside the lambdas at each use, not here, so the binding does
    // not depend on their being registered already.
    binder.Bind<ui::HeroRosterPort>().ToValue(std::make_shared<SkillLoadoutRoster>(
        std::move(hero), std::move(configManager), std::move(levelUps),
        [] { return core::Service::Get<NewSkillUnlockDataManager>(); },
        [] { return core::Service::Get<NewSkillUnlockNotifyData>(); }));
}

}  // namespace features
