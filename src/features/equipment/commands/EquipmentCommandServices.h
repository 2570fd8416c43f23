#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "av/sound/UISfx.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/equipment/IItem.h"
#include "services/state/EnhanceItemType.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class AchievementLogic;
class CampaignLogic;
class DailyQuestLogic;
class HeroInventory;
class HeroProgress;
class Metric;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// What a menu command does beyond the account's data: the interface sounds
// and the save requests.
class CommandEffects {
public:
    virtual ~CommandEffects() = default;
    virtual void PlaySfx(av::UISfx sfx) = 0;
    // Asks for the debounced save of the account.
    virtual void RequestSave() = 0;
};

// The game's: the sound manager and the local save controller of the
// service locator; nothing where one is missing.
class GameCommandEffects final : public CommandEffects {
public:
    void PlaySfx(av::UISfx sfx) override;
    void RequestSave() override;
};

// The extra awaken exp the soul links give for that much material exp fed
// to an item of the kind, and the awaken bonus as the awaken screen tells
// it: a percentage, none while the soul links are switched off.
class SoulLinkAwakenBonus {
public:
    virtual ~SoulLinkAwakenBonus() = default;
    virtual int32_t GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind) = 0;
    virtual std::optional<double> AwakenBonusInPercentage() { return std::nullopt; }
};

// What the equipment commands work with, fetched once per command from the
// context. The hero inventory, the item logics and the effects are needed by
// every command (a missing one throws "{0} is null"); the others may be
// absent, and what they would do is skipped (no soul links: no bonus).
struct EquipmentCommandServices {
    std::shared_ptr<dungeon::HeroInventory> inventory;
    std::shared_ptr<ItemLogics> itemLogics;
    std::shared_ptr<CommandEffects> effects;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<dungeon::HeroProgress> heroProgress;
    std::shared_ptr<dungeon::Metric> metric;
    std::shared_ptr<dungeon::AchievementLogic> achievementLogic;
    std::shared_ptr<dungeon::DailyQuestLogic> dailyQuestLogic;
    std::shared_ptr<dungeon::CampaignLogic> campaignLogic;
    std::shared_ptr<dungeon::TutorialManager> tutorial;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> showTooltip;
    std::shared_ptr<SoulLinkAwakenBonus> soulLink;

    explicit EquipmentCommandServices(const platform::inject::InjectionBinder& binder);

    // The current hero; null, logged with what was asked, without one.
    userdata::MainCharacterData* Hero(std::string_view request) const;
    // The logic of the item's kind; null, logged, for a kind without one.
    IItemLogic* LogicOf(const IItem& item) const;
    void ShowTooltip(std::string text) const;
    // The tooltip with the localised text of the key.
    void Tell(const char* key) const;
    void FireTutorial(dungeon::TutorialKey key) const;
};

// A sum of the commands (a price, an exp total) as the 32-bit number the
// account keeps: a negative one is 0, one past the range its largest value,
// logged with what it is.
int32_t SaturatedInt32(int64_t value, std::string_view what);

// The owned record behind an item, resolved by its kind and collect id.
// The enhance level and awaken exp of the hero's piece or pet; null when the
// hero no longer owns it.
int32_t* OwnedEnhanceLevel(userdata::MainCharacterData& hero, const IItem& item);
int32_t* OwnedAwakenExp(userdata::MainCharacterData& hero, const IItem& item);

}  // namespace features
