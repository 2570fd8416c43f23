#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "helpers/Reason.h"
#include "platform/inject/Command.h"
#include "userdata/RewardReason.h"

namespace dungeon {
class AchievementLogic;
class DailyQuestLogic;
class WinPlayState;
struct UpdateFirstAnniversaryQuestProgressSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class ArenaPort;
class LiveEventsPort;
}  // namespace ui

namespace app {

struct CharacterLevelUpSignal;

// The counter commands, each bound to the signal of its stem. Each works on
// the current hero (nothing, logged, without one) and asks for a save. A
// ledger records the amount the balance moved, |value|, so a ledger's Delta
// stays its balance.

class AddCharacterCrystalCmd final : public platform::inject::Command<int32_t, std::string, userdata::RewardReason> {
public:
    explicit AddCharacterCrystalCmd(const platform::inject::InjectionBinder&) {}
    void Execute(int32_t value, std::string source, userdata::RewardReason reason) override;
};

class AddCharacterStaminaCmd final : public platform::inject::Command<int32_t> {
public:
    explicit AddCharacterStaminaCmd(const platform::inject::InjectionBinder&) {}
    void Execute(int32_t value) override;
};

class AddCharacterVideoTicketCmd final : public platform::inject::Command<int32_t> {
public:
    explicit AddCharacterVideoTicketCmd(const platform::inject::InjectionBinder&) {}
    void Execute(int32_t value) override;
};

class AddCharacterArenaKeyCmd final : public platform::inject::Command<int32_t> {
public:
    explicit AddCharacterArenaKeyCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t value) override;

private:
    std::shared_ptr<ui::ArenaPort> arena;
};

// Experience up to the exp of the hero group's last level; crossing whole
// levels raises CharacterLevelUpSignal once with both levels.
class AddCharacterExpCmd final : public platform::inject::Command<int32_t> {
public:
    explicit AddCharacterExpCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t value) override;

private:
    std::shared_ptr<CharacterLevelUpSignal> levelUp;
};

// Souls with the highest-souls record and its achievement, the soul event
// (unless they come back from tombstones, a mark cleared afterwards) and
// the daily quests.
class AddCharacterSoulCmd final : public platform::inject::Command<int32_t, std::string, userdata::RewardReason> {
public:
    explicit AddCharacterSoulCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t value, std::string source, userdata::RewardReason reason) override;

private:
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<dungeon::AchievementLogic> achievementLogic;
    std::shared_ptr<dungeon::DailyQuestLogic> dailyQuestLogic;
    std::shared_ptr<dungeon::WinPlayState> playState;
};

// Spends crystals: the crystal-spending event, the daily and the
// anniversary quests count |value|.
class ConsumeCrystalCmd final : public platform::inject::Command<int32_t, std::string, helpers::Reason> {
public:
    explicit ConsumeCrystalCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t value, std::string source, helpers::Reason reason) override;

private:
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<dungeon::DailyQuestLogic> dailyQuestLogic;
    std::shared_ptr<dungeon::UpdateFirstAnniversaryQuestProgressSignal> anniversaryQuests;
};

// Spends souls under the reason's name as the source text; the daily and
// the anniversary quests count |value|.
class ConsumeSoulCmd final : public platform::inject::Command<int32_t, std::string, helpers::Reason> {
public:
    explicit ConsumeSoulCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t value, std::string source, helpers::Reason reason) override;

private:
    std::shared_ptr<dungeon::DailyQuestLogic> dailyQuestLogic;
    std::shared_ptr<dungeon::UpdateFirstAnniversaryQuestProgressSignal> anniversaryQuests;
};

}  // namespace app
