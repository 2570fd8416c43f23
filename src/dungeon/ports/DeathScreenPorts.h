#pragma once

#include <cstdint>
#include <functional>

#include "core/signals/Signal.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The application's screens that the battle's lose and pause popups open.

// The settings popup; the action runs when it closes.
struct ShowSettingPopupSignal : core::Signal<std::function<void()>> {};

enum class ShopTabType : int32_t {
    LimitedTime = 0,
    Beginner = 1,
    Equipment = 2,
    Rune = 3,
    Costume = 4,
    Pet = 5,
    Subscription = 6,
    Growth = 7,
    Crystal = 8,
    Soul = 9,
    Stamina = 10,
    Booster = 11,
    None = 12
};
struct ShowShopPopupSignal : core::Signal<ShopTabType> {};
struct ShowFirstTimePurchasePopupSignal : core::Signal<> {};

// The hell difficulty's notices after a lost run.
enum class DungeonDeathPenaltyType : int32_t { FirstDeath = 0, LostForever = 1 };
struct DungeonDeathPenaltyPopupParameter {
    DungeonDeathPenaltyType type = DungeonDeathPenaltyType::FirstDeath;
    // Run when the player confirms; may be empty.
    std::function<void()> confirmCallBack{};
};
struct ShowDungeonDeathPenaltyPopupSignal : core::Signal<DungeonDeathPenaltyPopupParameter> {};

// A hero's attack, defence and health as its equipment gives them.
struct HeroMainStats {
    float attack = 0.0f;
    float defence = 0.0f;
    float health = 0.0f;
};

// What the lose popup's guide asks of the hero's equipment, skills and
// purchases.
class LoseGuideAdvice {
public:
    virtual ~LoseGuideAdvice() = default;

    // Whether the inventory holds equipment stronger than the worn pieces, an
    // ancient for an empty ancient slot or a pet stronger than the worn one.
    virtual bool HasStrongerItems(const userdata::MainCharacterData& hero) = 0;
    // The hero's stats as worn now and after wearing those stronger items.
    virtual HeroMainStats StatsBeforeAutoEquip(const userdata::MainCharacterData& hero) = 0;
    virtual HeroMainStats StatsAfterAutoEquip(const userdata::MainCharacterData& hero) = 0;
    // Skill points not spent in the adventure preset.
    virtual int32_t GetAdventureSkillPointRemaining(const userdata::MainCharacterData& hero) = 0;
    // Whether any first top-up product was bought.
    virtual bool HasBoughtOneFirstTopUpProduct(const userdata::MainCharacterData& hero) = 0;
};

}  // namespace dungeon
