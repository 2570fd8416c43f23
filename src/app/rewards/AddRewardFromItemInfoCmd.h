#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/Command.h"
#include "services/rewards/AddRewardParameter.h"

namespace dungeon {
class AchievementLogic;
class DailyQuestLogic;
struct ShowBlackMaskPopupSignal;
}  // namespace dungeon
namespace ui {
struct HideBlackMaskPopupSignal;
struct ShowMultiRewardReceivePopupSignal;
}  // namespace ui
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}
namespace features {
class PetGenerationPort;
class CraftingPort;
class EquipmentInventoryPort;
struct AddCharacterSkillPointSignal;
}  // namespace features
namespace ui {
class HeroRosterPort;
class LiveEventsPort;
class ShopPort;
}  // namespace ui

namespace app {

class RaidPort;
class GameStaticData;
struct AddCharacterCrystalSignal;
struct AddCharacterStaminaSignal;
struct AddCharacterVideoTicketSignal;
struct AddCharacterArenaKeySignal;

// Grants a reward request to the current hero, item by item by its kind
// (the counters through their commands, items into the inventory, the
// random kinds rolled from the hero's reward seeds), then reveals the
// rolled items one by one with the shop's chest effect, lists the plain
// rewards in the multi-reward popup when asked, saves and calls the
// request's finish. It retains itself until that closing action ran.
class AddRewardFromItemInfoCmd final : public platform::inject::Command<std::shared_ptr<AddRewardParameter>> {
public:
    explicit AddRewardFromItemInfoCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<AddRewardParameter> parameter) override;

    // The order of kinds: RandomEquipment -99, Crystal 17, any other kind its
    // own number; lower first.
    static int32_t Priority(userdata::ItemType type);
    static bool Compare(const userdata::ItemInfo& left, const userdata::ItemInfo& right) {
        return Priority(left.type) < Priority(right.type);
    }

private:
    // Grants one descriptor and answers the applied one.
    std::shared_ptr<userdata::ItemInfo> Grant(userdata::MainCharacterData& hero, const userdata::ItemInfo& item);
    std::shared_ptr<userdata::ItemInfo> GrantRandomEquipment(userdata::MainCharacterData& hero,
                                                             const userdata::ItemInfo& item);
    std::shared_ptr<userdata::ItemInfo> GrantRandomRune(userdata::MainCharacterData& hero,
                                                        const userdata::ItemInfo& item);
    std::shared_ptr<userdata::ItemInfo> GrantRandomPet(userdata::MainCharacterData& hero,
                                                       const userdata::ItemInfo& item);
    std::shared_ptr<userdata::ItemInfo> GrantMaterial(userdata::MainCharacterData& hero,
                                                      const userdata::ItemInfo& item);
    void ObtainEquipment(userdata::MainCharacterData& hero, const userdata::EquipmentConfigId& piece);
    // Re-seeds the menu generator with the hero's next reward seed of the
    // kind (from the clock for black-friday rewards), runs the roll, then
    // re-seeds from the clock.
    template <class Roll>
    auto Rolled(userdata::MainCharacterData& hero, userdata::ItemType kind, Roll&& roll);

    // The reveal sequence, one descriptor per step.
    void Notify();
    void Reveal(const std::shared_ptr<userdata::ItemInfo>& item, bool disableWhenFinish);
    void OnReceived(const std::shared_ptr<userdata::ItemInfo>& item, bool listed);
    void ShowChestEffect(std::shared_ptr<userdata::ItemInfo> shown, bool disableWhenFinish, bool listed,
                         std::shared_ptr<userdata::ItemInfo> item);
    void Close();

    std::shared_ptr<AddRewardParameter> Parameter;
    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<features::EquipmentInventoryPort> equipment;
    std::shared_ptr<ui::HeroRosterPort> roster;
    std::shared_ptr<RaidPort> raid;
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<features::CraftingPort> crafting;
    std::shared_ptr<features::PetGenerationPort> pets;
    std::shared_ptr<GameStaticData> playState;
    std::shared_ptr<dungeon::DailyQuestLogic> dql;
    std::shared_ptr<dungeon::AchievementLogic> achievementLogic;
    std::shared_ptr<AddCharacterCrystalSignal> addCrystal;
    std::shared_ptr<AddCharacterStaminaSignal> addStamina;
    std::shared_ptr<AddCharacterVideoTicketSignal> addVideoTicket;
    std::shared_ptr<AddCharacterArenaKeySignal> addArenaKey;
    std::shared_ptr<dungeon::AddCharacterExpSignal> addExp;
    std::shared_ptr<dungeon::AddCharacterSoulSignal> addSoul;
    std::shared_ptr<features::AddCharacterSkillPointSignal> addSkillPoint;
    std::shared_ptr<dungeon::ShowBlackMaskPopupSignal> showBlackMask;
    std::shared_ptr<ui::HideBlackMaskPopupSignal> hideBlackMask;
    std::shared_ptr<ui::ShowMultiRewardReceivePopupSignal> showRewards;

    std::deque<std::shared_ptr<userdata::ItemInfo>> queue;
    std::vector<std::shared_ptr<userdata::ItemInfo>> ret;
};

}  // namespace app
