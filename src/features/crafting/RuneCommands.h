#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace app {
struct AddRewardFromItemInfoSignal;
struct ConsumeSoulSignal;
}  // namespace app
namespace config {
class RuneConfig;
}
namespace core {
class RoutineRunner;
}
namespace userdata {
struct InventoryData;
}
namespace ui {
struct ShowBlockInputPopupSignal;
struct HideBlockInputPopupSignal;
}  // namespace ui

// The commands that change a hero's runes: combining, breaking down,
// selling, slotting and unslotting. Each checks the request first and stops
// without a change (logged, or with a tooltip the player can act on); the
// combination and the break-down end with their effect and the rune info
// popup of the runes they made.
namespace features {

struct OnCombineRuneSuccessSignal;
struct OnDisassembleRuneSuccessSignal;
struct OnSellRuneSuccessSignal;
struct OnEquipRuneSuccessSignal;
struct OnUnEquipRuneSuccessSignal;
struct ShowViewRuneInfoPopupSignal;

// What the rune commands share: the equipment commands' services, the rune
// table and the effect routine of the made runes.
class RuneCommandServices {
public:
    // Seconds an effect plays before the made runes show.
    static constexpr double kEffectSeconds = 1.0;

    // What a command works on: all set, or (logged) nothing.
    struct Subject {
        userdata::MainCharacterData* hero = nullptr;
        userdata::InventoryData* inventory = nullptr;
        const config::RuneConfig* runes = nullptr;
        explicit operator bool() const { return hero != nullptr && inventory != nullptr && runes != nullptr; }
    };

    explicit RuneCommandServices(const platform::inject::InjectionBinder& binder);

    EquipmentCommandServices equipment;
    // The current hero, its inventory and the rune table, for the request.
    Subject For(std::string_view request) const;
    // Plays the effect of that index under the third popup camera at depth z
    // for kEffectSeconds (a missing effect waits all the same), then releases
    // the input and shows the made runes; `first` runs before the effect.
    void PlayResult(int effectIndex, float z, userdata::Rune made, std::function<void()> first) const;
    void BlockInput() const;

private:
    const platform::inject::InjectionBinder& binder;
    std::shared_ptr<core::RoutineRunner> routines;
};

// Combines up to the requested amount (no more than the stack allows) into
// the next rarity for the combine cost in souls.
class CombineRuneCmd final : public platform::inject::Command<userdata::RuneType, userdata::RuneRarity, int32_t> {
public:
    explicit CombineRuneCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::RuneType type, userdata::RuneRarity rarity, int32_t amount) override;

private:
    RuneCommandServices services;
    std::shared_ptr<app::ConsumeSoulSignal> consumeSoul;
    std::shared_ptr<OnCombineRuneSuccessSignal> onSuccess;
};

// Breaks up to the requested amount (no more than the stack holds) into the
// previous rarity.
class DisassembleRuneCommand final
    : public platform::inject::Command<userdata::RuneType, userdata::RuneRarity, int32_t> {
public:
    explicit DisassembleRuneCommand(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::RuneType type, userdata::RuneRarity rarity, int32_t amount) override;

private:
    RuneCommandServices services;
    std::shared_ptr<OnDisassembleRuneSuccessSignal> onSuccess;
};

// Sells runes of the stack for their price, paid as a reward of souls.
class SellRuneCmd final : public platform::inject::Command<userdata::Rune, int32_t> {
public:
    explicit SellRuneCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::Rune rune, int32_t quantity) override;

private:
    RuneCommandServices services;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<OnSellRuneSuccessSignal> onSuccess;
};

// Puts one rune of the stack into the piece's first empty slot, for free.
class EquipRuneToSlotCmd final : public platform::inject::Command<userdata::EquipmentCollectData, userdata::Rune> {
public:
    explicit EquipRuneToSlotCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::EquipmentCollectData piece, userdata::Rune rune) override;

private:
    RuneCommandServices services;
    std::shared_ptr<OnEquipRuneSuccessSignal> onSuccess;
};

// Takes the slot's rune back to its stack for the removal price in souls;
// the stack's room is checked before anything is paid.
class UnEquipRuneCmd final : public platform::inject::Command<userdata::EquipmentCollectData, int32_t> {
public:
    explicit UnEquipRuneCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::EquipmentCollectData piece, int32_t slot) override;

private:
    RuneCommandServices services;
    std::shared_ptr<app::ConsumeSoulSignal> consumeSoul;
    std::shared_ptr<OnUnEquipRuneSuccessSignal> onSuccess;
};

}  // namespace features
