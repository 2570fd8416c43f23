/*
 * Decides when the marks on the main scene's buttons light. On waking, a badge gathers its sources
 * once in a BadgeReads, builds its conditions from them and hands over to the base class; IsNotify
 * then answers from those stored sources. A missing source gives false, not an error. Checks that
 * start from Hero() may use the four ports behind it freely, while the config tables and the play
 * state are tested on their own.
 */
#include "ui/badges/MainSceneBadges.h"

#include <array>
#include <string_view>
#include <utility>

#include "config/liveops/DailyQuestConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopVendorConfig.h"
#include "dungeon/ports/GameStaticData.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/ports/HeroRosterPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/QuestsPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/ShopRecords.h"

namespace ui {

namespace {

constexpr int32_t kPvePreset = 0;

}  // namespace

// With a null binder all members stay null and the checks built on them answer false. The cast of
// the play state also gives null when the bound object is of another type.
BadgeReads::BadgeReads(const platform::inject::InjectionBinder* binder) {
    if (binder == nullptr) return;
    roster = binder->TryGet<HeroRosterPort>();
    unlocks = binder->TryGet<FeatureUnlocksPort>();
    events = binder->TryGet<LiveEventsPort>();
    quests = binder->TryGet<QuestsPort>();
    configs = binder->TryGet<config::ConfigManager>();
    // The play state is bound under the battle's view of it; the badges read
    // its "new" marks, which only the application's play state keeps.
    playState = std::dynamic_pointer_cast<const app::GameStaticData>(binder->TryGet<dungeon::GameStaticData>());
}

// Tests all four ports although the roster alone supplies the hero, because callers dereference
// Events(), Quests(), Unlocks() and Roster() unchecked after a non-null result. Configs() is not
// covered and needs its own test.
userdata::MainCharacterData* BadgeReads::Hero() const {
    return roster && unlocks && events && quests ? roster->GetMainCharacterData() : nullptr;
}

void MainSceneBadge::OnViewAwake() {
    // MakeConditions overrides dereference reads, so it is filled first; the base class comes last
    // because its first check needs the finished conditions.
    reads.emplace(Binder());
    MakeConditions();
    AbsButtonNofity::OnViewAwake();
}

void DailyQuestCondition::Make(const BadgeReads& reads) {
    userdata::MainCharacterData* hero = reads.Hero();
    if (hero == nullptr || reads.Configs() == nullptr) return;
    // Kept in a member declared before notify, so the table that notify was built from outlives
    // it. If the hero, the configs or the table is missing, notify stays empty and IsNotify
    // answers false.
    table = reads.Configs()->GetConfig<config::DailyQuestConfig>();
    if (table) notify.emplace(hero->GetDailyQuestData(), *table);
}

bool MainSceneBtnQuestNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    if (hero == nullptr) return false;
    return reads->Events()->TodayCanClaimDailyLogin(*hero) || notify.IsNotify() ||
           reads->Quests()->IsAchievementClaimable(*hero);
}

bool MainSceneDailyLoginButtonNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    return hero != nullptr && reads->Events()->TodayCanClaimDailyLogin(*hero);
}

bool MainSceneButtonEquipmentNotify::IsNotify() {
    const app::GameStaticData* playState = reads->PlayState();
    if (playState == nullptr) return false;
    // PET and ANCIENT are not in this list: new equipment of those two can light an
    // EquipmentTabNotify but not this button.
    for (const auto category : {config::EquipmentCategory::WEAPON, config::EquipmentCategory::ARMOR,
                                config::EquipmentCategory::ACCESSORY, config::EquipmentCategory::COSMETIC}) {
        if (playState->HasObtainNewEquipentWithCategory(category)) return true;
    }
    return false;
}

bool EquipmentTabNotify::IsNotify() {
    const app::GameStaticData* playState = reads->PlayState();
    return playState != nullptr && playState->HasObtainNewEquipentWithCategory(Category);
}

bool MainSceneButtonSkillNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    if (hero == nullptr) return false;
    HeroRosterPort& roster = *reads->Roster();
    if (roster.GetSkillPointRemaining(*hero, kPvePreset) > 0) return true;
    // Kinds 0 to 2 are the values of SkillPopupTabNotify::SkillTabType; a further tab type needs
    // this bound and the one in that badge raised together.
    for (int32_t kind = 0; kind < 3; ++kind)
        if (roster.HasNewUnlockedSkills(kind)) return true;
    const userdata::CharacterSkillData* skills = hero->GetCharacterSkillData();
    return reads->Unlocks()->IsUnlockFeature(helpers::FeatureName::Arena) && skills != nullptr &&
           !skills->isPvpSkillGuideNotified;
}

bool SkillPopupTabNotify::IsNotify() {
    const auto kind = static_cast<int32_t>(type);
    // Keeps a type outside the three tabs from reaching the roster. The hero is not needed, so
    // this badge can light even when another port is missing.
    if (kind < 0 || kind > 2 || reads->Roster() == nullptr) return false;
    return reads->Roster()->HasNewUnlockedSkills(kind);
}

bool ShopVendorNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    if (hero == nullptr || reads->Configs() == nullptr) return false;
    const userdata::ShopVendorData& vendor = hero->GetShopVendorData();
    // Comes before the table is fetched, so an empty vendor lights the badge even without its
    // config.
    if (vendor.ItemDatas.empty()) return true;
    const auto table = reads->Configs()->GetConfig<config::ShopVendorConfig>();
    if (!table) return false;
    const int64_t since =
        static_cast<int64_t>(helpers::TimeUtils::CurrentTimeInSecond()) - vendor.lastTimeAppearInSeconds;
    // Strictly greater: with a cooldown of 3600, a vendor that came 3600 seconds ago gives false
    // and one that came 3601 seconds ago gives true.
    return since > table->GetShopVendorRefreshInfo().cooldown;
}

bool IsFreeCardClaimable(userdata::MainCharacterData& hero) {
    const userdata::FreeEquipmentData& free = hero.GetFreeEquipmentData();
    return helpers::TimeUtils::IsThroughNewDay(free.weaponLastTimeClaim) ||
           helpers::TimeUtils::IsThroughNewDay(free.armorLastTimeClaim) ||
           helpers::TimeUtils::IsThroughNewDay(free.accessoryLastTimeClaim);
}

bool CardShopNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    return hero != nullptr && IsFreeCardClaimable(*hero);
}

bool EventPopupNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    return hero != nullptr && IsFreeCardClaimable(*hero);
}

// Does not go through MainSceneBadge::OnViewAwake, so reads is filled here and MakeConditions is
// not run. The base class is called last because IsNotify returns en, which must be settled by
// then.
void MainSceneSwitchCharacterButtonNotify::OnViewAwake() {
    reads.emplace(Binder());
    HeroRosterPort* roster = reads->Roster();
    FeatureUnlocksPort* unlocks = reads->Unlocks();
    if (roster == nullptr || unlocks == nullptr || !unlocks->IsUnlockFeature(helpers::FeatureName::SwitchCharacter)) {
        // The marks are the template's even when the first check is skipped.
        links.Resolve(Owner());
        en = false;
        return;
    }
    en = false;
    {
        constexpr std::array<std::string_view, 5> kCodes{"Daz", "Ruzoz", "Dorav", "Mount", "Char5"};
        for (std::size_t i = 0; i < kCodes.size() && !en; ++i) {
            // Groups count from 1 in the order of the codes: "Dorav" at index 2 is group 3. Moving
            // a code in the array would pair it with another group.
            const auto groupId = static_cast<int32_t>(i + 1);
            en = roster->IsCharacterAvailable(kCodes[i]) && !roster->AccountHasHeroOfGroup(groupId);
        }
    }
    AbsButtonNofity::OnViewAwake();
}

}  // namespace ui
