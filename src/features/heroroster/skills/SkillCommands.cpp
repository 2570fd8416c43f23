/*
 * Grants and sells skill points, saves an edited skill loadout and switches the controller layout.
 * The commands reach the current hero through SkillCommandServices, where only the roster is
 * required and the rest may be absent. Saving a loadout compares the stored levels with the edited
 * ones, reports the differences to achievements, analytics and the daily quest, and only then
 * overwrites the stored data. Buying points goes through the shared resource purchase, and its
 * callback adds the points once that purchase reports back.
 */
#include "features/heroroster/skills/SkillCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "config/constants/GameConfigConstant.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/signals/ControlSignals.h"
#include "features/achievement/AchievementListeners.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/shop/CappedPurchase.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "ui/ports/HeroRosterPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace features {

namespace {

using config::loadout::RuneType;
// The positions matter: the loadout save keeps its before and after levels in arrays of three,
// indexed in this order. Another rune needs those sizes and loop bounds changed too.
constexpr RuneType kRunes[] = {RuneType::Power, RuneType::Arcane, RuneType::Tactic};

void LogFailure(const std::exception& failure) { core::DLog::LogError(core::DescribeException(failure)); }

// The points the hero did not buy (by level and bonus) and those it bought,
// as the analytics report them.
struct PointsNow {
    int32_t notBought;
    int32_t bought;

    static PointsNow Of(userdata::MainCharacterData& hero) {
        return {config::SkillDataUtils::GetSkillPointByLevel(hero), config::SkillDataUtils::GetSkillPointByPurchased(hero)};
    }
};

// What one skill's level change tells the analytics and the daily quest:
// an invest event and the steps gained for a raise, an uninvest event for a
// drop.
class LevelChangeReport {
public:
    // Keeps references to the services and the hero, so a report must not outlive the call that
    // made it. The point totals are a copy taken at construction and stay the same for each event.
    LevelChangeReport(const SkillCommandServices& services, userdata::MainCharacterData& hero, PointsNow points)
        : services(services), hero(hero), points(points) {}

    // A raise from 2 to 5 sends one invest event but moves the daily quest by 3 steps. An equal or
    // lower level does nothing, so callers may pass each pair without comparing first.
    void Invested(const std::string& skillId, const std::string& runeId, int32_t before, int32_t after) const {
        if (after <= before) return;
        if (services.metric)
            services.metric->SendCoreloopInvestSkillPoint(hero, points.notBought, points.bought, skillId, runeId);
        if (services.dailyQuests)
            services.dailyQuests->UpdateMetric(dungeon::DailyQuestMetrics::UPGRADE_ANY_SKILL, after - before, {});
    }
    void Uninvested(const std::string& skillId, const std::string& runeId, int32_t before, int32_t after) const {
        if (after < before && services.metric)
            services.metric->SendCoreloopUninvestSkillPoint(hero, points.notBought, points.bought, skillId, runeId);
    }
    // For skills without runes, which report "none" in the rune's place. At most one of the two
    // calls acts, since a level cannot rise and fall at once.
    void Changed(const std::string& skillId, int32_t before, int32_t after) const {
        Invested(skillId, "none", before, after);
        Uninvested(skillId, "none", before, after);
    }

private:
    const SkillCommandServices& services;
    userdata::MainCharacterData& hero;
    PointsNow points;
};

// Runs one report; a failing one is logged and the save goes on.
template <class Report>
void Guarded(Report&& report) {
    try {
        report();
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace

SkillCommandServices::SkillCommandServices(const platform::inject::InjectionBinder& binder)
    : roster(binder.TryGet<ui::HeroRosterPort>()),
      effects(binder.TryGet<CommandEffects>()),
      configManager(binder.TryGet<config::ConfigManager>()),
      metric(binder.TryGet<dungeon::Metric>()),
      achievements(binder.TryGet<dungeon::AchievementLogic>()),
      dailyQuests(binder.TryGet<dungeon::DailyQuestLogic>()) {
    // The commands use roster without a null check, so building one without it fails here instead
    // of at its first use.
    if (!roster) throw core::ArgumentError(fmt::format("{0} is null", "HeroRosterPort"));
    if (!effects) effects = std::make_shared<GameCommandEffects>();
}

// A hero without skill records is treated like no hero, so callers may use GetCharacterSkillData
// on the result. The caller decides what null means: saving and the layout change stop, while
// buying points goes on to its save request.
userdata::MainCharacterData* SkillCommandServices::Hero(std::string_view request) const {
    userdata::MainCharacterData* hero = roster->GetMainCharacterData();
    if (hero == nullptr || hero->GetCharacterSkillData() == nullptr) {
        core::DLog::LogError(fmt::format("Cannot {0}: the account has no hero with skill records", request));
        return nullptr;
    }
    return hero;
}

std::shared_ptr<const config::HeroConfig> SkillCommandServices::Heroes(std::string_view request) const {
    auto heroes = configManager ? configManager->GetConfig<config::HeroConfig>() : nullptr;
    if (!heroes) core::DLog::LogError(fmt::format("Cannot {0} without the hero table", request));
    return heroes;
}

AddCharacterSkillPointCmd::AddCharacterSkillPointCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnAddCharacterSkillPointSuccessSignal>()) {}

// Asks only for a hero, not for skill records as Hero does. The points are added before the save
// request and the signal, so listeners that read the hero find the new total.
void AddCharacterSkillPointCmd::Execute(int32_t value, userdata::RewardReason reason) {
    if (services.roster->GetMainCharacterData() == nullptr) {
        core::DLog::LogError("Skill points not granted: the account has no hero");
        return;
    }
    services.roster->AddCharacterSkillPoint(value, reason);
    services.effects->RequestSave();
    onSuccess->Dispatch(value);
}

PurchaseSkillPointCmd::PurchaseSkillPointCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      purchase(binder.Get<CheckAndConsumeResourcesToPurchaseSignal>()),
      onSuccess(binder.Get<OnPurchaseSkillPointSuccessSignal>()) {}

int32_t PurchaseSkillPointCmd::PointsToBuy(int32_t bought, int32_t asked, int32_t limit) {
    return CountToBuyWithinCap(bought, asked, limit);
}

void PurchaseSkillPointCmd::Execute(int32_t asked) {
    userdata::MainCharacterData* hero = services.Hero("buy skill points");
    if (hero != nullptr) {
        const auto constants =
            services.configManager ? services.configManager->GetConfig<config::GameConfigConstant>() : nullptr;
        // Without the game constants the built-in price and limit hold.
        const config::GameConfig defaults;
        const config::GameConfig& game = constants && constants->config ? *constants->config : defaults;
        // The request is fitted to the limit before the price is worked out, so the player pays
        // for the points granted, not for those asked for.
        const int32_t granted = PointsToBuy(hero->GetSkillPointPurchased(), asked, game.maxSkillPointCanPurchase);
        if (granted > 0) {
            // Multiplied in 64 bits because 32 would overflow: a price of 50000 times 50000 points
            // is 2500000000, above the int32 maximum of 2147483647.
            const int32_t price = SaturatedInt32(int64_t{game.crystalPerSkillPoint} * granted, "The skill point price");
            // The callback may run after Execute has returned, so it holds the command, whose
            // signal and services it uses.
            const auto self = std::static_pointer_cast<PurchaseSkillPointCmd>(shared_from_this());
            purchase->Dispatch(
                config::Currency::Crystal, price,
                [self, hero, granted, asked] {
                    // Taken before the points are added, as the event reports the unbought points
                    // from before the purchase next to the bought total from after it.
                    const PointsNow before = PointsNow::Of(*hero);
                    hero->AddSkillPoinPurchase(granted);
                    self->onSuccess->Dispatch(granted);
                    Guarded([&] {
                        if (self->services.metric)
                            self->services.metric->SendCoreloopPurchaseSkillPoint(
                                *hero, before.notBought, config::SkillDataUtils::GetSkillPointByPurchased(*hero), asked);
                    });
                },
                helpers::Reason::BuySkillPoint);
        }
    }
    // Reached on each path, including no hero and no points left to buy.
    services.effects->RequestSave();
}

SaveCharacterSkillDataCmd::SaveCharacterSkillDataCmd(const platform::inject::InjectionBinder& binder)
    : services(binder) {}

// Reporting is optional, saving is not: without the hero table the comparison is skipped and the
// loadout is still stored.
void SaveCharacterSkillDataCmd::Execute(userdata::SkillEquippedData edited, userdata::Preset preset) {
    userdata::MainCharacterData* hero = services.Hero("save the loadout");
    if (hero == nullptr) return;
    // The table pointer stays in scope for the whole block, as the rows walked below are plain
    // pointers obtained from it.
    if (const auto heroes = services.Heroes("report the loadout's changes")) {
        const int32_t level = config::SkillDataUtils::GetCharacterLevel(*hero, *heroes);
        // A reference to the hero's own data, not a snapshot, so the levels from before the edit
        // can be read only until the update at the end.
        userdata::SkillEquippedData& stored = config::SkillDataUtils::GetSkillEquippedData(*hero, preset);
        const LevelChangeReport report(services, *hero, PointsNow::Of(*hero));
        // Only skills available at the hero's level are compared; a change to another skill would
        // go unreported.
        for (const config::CharacterActiveSkillStat* row : config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(
                 hero->groupId, hero->subId, level, *heroes)) {
            const std::string skillId = config::SkillConfigId(hero->groupId, hero->subId, row->skillId).Id();
            int32_t before[3], after[3];
            for (int i = 0; i < 3; ++i) {
                before[i] = stored.GetRuneLevel(row->skillId, kRunes[i]);
                after[i] = edited.GetRuneLevel(row->skillId, kRunes[i]);
            }
            // Each rune's pair of levels is handed over, changed or not, and the listener is made
            // anew for each skill.
            if (services.achievements) {
                achievement::RuneUpgradeListener runes(*services.achievements, *heroes);
                for (int i = 0; i < 3; ++i) runes.OnRuneUpgrade(skillId, kRunes[i], before[i], after[i]);
            }
            Guarded([&] {
                // Raises are sent before drops. With Power going from 2 to 3 and Tactic from 4 to
                // 3, the invest event for Power comes first, then the uninvest event for Tactic.
                for (int i = 0; i < 3; ++i)
                    report.Invested(skillId, helpers::EnumToString(kRunes[i]), before[i], after[i]);
                for (int i = 0; i < 3; ++i)
                    report.Uninvested(skillId, helpers::EnumToString(kRunes[i]), before[i], after[i]);
            });
        }
        for (const config::CharacterSignatureSkillStat* row :
             config::SkillDataUtils::GetListSignatureSkillStatsAvailableWithLevel(hero->groupId, hero->subId, level,
                                                                                  *heroes)) {
            // Guarding each skill on its own means one failing report does not silence the skills
            // after it or stop the save.
            Guarded([&] {
                report.Changed(config::SkillConfigId(hero->groupId, hero->subId, row->skillId).Id(),
                               stored.GetSignatureSkillLevel(row->skillId), edited.GetSignatureSkillLevel(row->skillId));
            });
        }
        for (const config::CharacterPassiveSkillStat* row : config::SkillDataUtils::GetListPassiveSkillAvailableWithLevel(
                 hero->groupId, hero->subId, level, *heroes)) {
            Guarded([&] {
                report.Changed(config::SkillConfigId(hero->groupId, hero->subId, row->skillId).Id(),
                               stored.GetPassiveSkillLevel(row->skillId), edited.GetPassiveSkillLevel(row->skillId));
            });
        }
    }
    // Must stay after the reports: once the stored levels equal the edited ones, each comparison
    // would find no change.
    hero->GetPreset(preset).GetSkillEquippedData().UpdateData(edited);
    services.effects->RequestSave();
}

ChangeControllerLayoutCmd::ChangeControllerLayoutCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onChanged(binder.Get<dungeon::OnChangeControllerLayoutSignal>()) {}

void ChangeControllerLayoutCmd::Execute(int32_t layoutId) {
    userdata::MainCharacterData* hero = services.Hero("change the controller layout");
    if (hero == nullptr) return;
    hero->GetCharacterSkillData()->SetControllerLayoutId(layoutId);
    // Outside a battle there is no mode logic to tell, and the hero's record alone carries the
    // choice.
    if (const auto battle = app::PlayState()->GetBattleModeLogic()) battle->SetControllerLayoutId(layoutId);
    // Dispatched last, so that controls rebuilding on this notice find the new layout in both the
    // record and the running battle.
    onChanged->Dispatch();
}

}  // namespace features
