#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/inject/Command.h"
#include "userdata/RewardReason.h"
#include "userdata/SkillEquippedData.h"

namespace config {
class ConfigManager;
class HeroConfig;
}  // namespace config
namespace dungeon {
class AchievementLogic;
class DailyQuestLogic;
class Metric;
struct OnChangeControllerLayoutSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class HeroRosterPort;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class CommandEffects;
struct CheckAndConsumeResourcesToPurchaseSignal;
struct OnAddCharacterSkillPointSuccessSignal;
struct OnPurchaseSkillPointSuccessSignal;

// What the skill commands work with, fetched once per command. The roster
// (the current hero) is needed ("{0} is null" otherwise); without bound
// effects the game's save is asked for; the tables, the analytics and the
// quests may be absent, and what they would do is skipped.
struct SkillCommandServices {
    std::shared_ptr<ui::HeroRosterPort> roster;
    std::shared_ptr<CommandEffects> effects;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<dungeon::Metric> metric;
    std::shared_ptr<dungeon::AchievementLogic> achievements;
    std::shared_ptr<dungeon::DailyQuestLogic> dailyQuests;

    explicit SkillCommandServices(const platform::inject::InjectionBinder& binder);

    // The current hero with its skill record; null, logged with what was
    // asked, without either.
    userdata::MainCharacterData* Hero(std::string_view request) const;
    // The hero table; null, logged with what was asked, without one.
    std::shared_ptr<const config::HeroConfig> Heroes(std::string_view request) const;
};

// Grants skill points to the current hero (a level-up's by level, any other
// reason's as bonus), saves and reports the value.
class AddCharacterSkillPointCmd final : public platform::inject::Command<int32_t, userdata::RewardReason> {
public:
    explicit AddCharacterSkillPointCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t value, userdata::RewardReason reason) override;

private:
    SkillCommandServices services;
    std::shared_ptr<OnAddCharacterSkillPointSuccessSignal> onSuccess;
};

// Buys skill points with crystals: no more than the purchase limit leaves
// (counted over every point the hero ever bought), at the price per point
// of the game constants. Nothing is asked for when nothing is left or fewer
// than one point is asked; the save is requested either way.
class PurchaseSkillPointCmd final : public platform::inject::Command<int32_t> {
public:
    explicit PurchaseSkillPointCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t asked) override;

    // The points granted of those asked, with that many bought under the
    // limit; in 64 bits, so no sum wraps.
    static int32_t PointsToBuy(int32_t bought, int32_t asked, int32_t limit);

private:
    SkillCommandServices services;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<OnPurchaseSkillPointSuccessSignal> onSuccess;
};

// Saves the skill screen's edited loadout of a preset into the current hero:
// every level change of the skills the hero's level makes available is
// reported first (invest and uninvest events, the daily quest's skill
// upgrades, the achievement of a rune raised to its last level), then the
// preset's loadout takes the edited one and the account is saved. A failing
// report is logged and the save goes on.
class SaveCharacterSkillDataCmd final : public platform::inject::Command<userdata::SkillEquippedData, userdata::Preset> {
public:
    explicit SaveCharacterSkillDataCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::SkillEquippedData edited, userdata::Preset preset) override;

private:
    SkillCommandServices services;
};

// The controller layout the player chose: kept in the current hero's skill
// record and, while a battle runs, in the battle's hero, whose controls are
// then told to rebuild. The id is written with the next save.
class ChangeControllerLayoutCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ChangeControllerLayoutCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t layoutId) override;

private:
    SkillCommandServices services;
    std::shared_ptr<dungeon::OnChangeControllerLayoutSignal> onChanged;
};

}  // namespace features
