#pragma once

#include <cstdint>
#include <memory>

#include "features/crafting/RuneCommands.h"
#include "features/crafting/RuneSignals.h"
#include "platform/inject/Command.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace services {
class Metric;
}

// The two steps of a reforge: the roll of a candidate for a reforge rune,
// and the take that puts the candidate in the owned piece's place. Keeping
// the piece is the result popup's own step.
namespace features {

struct CheckAndConsumeResourcesToPurchaseSignal;
class ReforgeUtils;

// Reforges the hero's own piece (found by collect id) with one rune of the
// stack. Nothing is paid or drawn unless the rune is in stock and the tab's
// rules allow it (their tooltip otherwise, "RUNE_NOT_FOUND" for a rune gone).
// The price is paid in souls (none when free); then the reforge seed of the
// piece and rune kind seeds the engine generator, the hero's generator rolls
// the candidate, the generator is reseeded from the clock, the rune is taken
// and both the piece and the candidate count one reforge more; the result
// popup shows them. No save is requested here.
class ReforgeEquipmentWithRuneCmd final
    : public platform::inject::Command<userdata::EquipmentCollectData, userdata::Rune> {
public:
    static constexpr int32_t runeConsumeQuantity = 1;

    explicit ReforgeEquipmentWithRuneCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::EquipmentCollectData equipmentCollectData, userdata::Rune rune) override;

    // Whether the player may keep the piece: the ReforgeKeep feature is
    // unlocked and the kind is not the skill-level one.
    static bool IsEnableKeep(config::ReforgeType reforgeType);

private:
    void Reforge(int32_t collectId, userdata::Rune rune);

    RuneCommandServices services;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<::services::Metric> metric;
    std::shared_ptr<OnReforgeEquipmentWithRuneSuccessSignal> onSuccessSignal;
    std::shared_ptr<ShowReforgeResultConfirmPopupSignal> showResult;
};

// Puts the candidate in the owned piece's place under its collect id (worn
// slots and locks follow). A socket candidate's slots start empty: the runes
// of the old slots go back to their stacks, and when a stack cannot take them
// the take is refused ("RUNE_STORAGE_FULL") with nothing changed.
class ReforgeConfirmTakeNewEquipmentCmd final
    : public platform::inject::Command<ReforgeConfirmTakeNewEquipmentParameter> {
public:
    explicit ReforgeConfirmTakeNewEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(ReforgeConfirmTakeNewEquipmentParameter parameter) override;

private:
    RuneCommandServices services;
    std::shared_ptr<::services::Metric> metric;
    std::shared_ptr<OnReforgeResultConfirmedSignal> confirmedSignal;
};

}  // namespace features
