#pragma once

#include <cstdint>

#include "core/signals/Signal.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

// The rune feature's signals, held by RuneSignalManager. A piece travels as
// a copy: the commands find the hero's own by its collect id.
namespace features {

struct ShowRuneManagerPopupSignal : core::Signal<userdata::Rune> {};
// The stack and how many of it.
struct SellRuneSignal : core::Signal<userdata::Rune, int32_t> {};
struct ShowSellRunePopupSignal : core::Signal<userdata::Rune> {};
struct ShowCombineRunePopupSignal : core::Signal<userdata::Rune> {};
// The kind and rarity combined, and how many times.
struct CombineRuneSignal : core::Signal<userdata::RuneType, userdata::RuneRarity, int32_t> {};
struct ShowViewRuneInfoPopupSignal : core::Signal<userdata::Rune> {};
struct ShowViewRuneInfoPopupInShopSignal : core::Signal<userdata::Rune> {};
struct ShowDisassembleRunePopupSignal : core::Signal<userdata::Rune> {};
struct DisassembleRuneSignal : core::Signal<userdata::RuneType, userdata::RuneRarity, int32_t> {};
struct ShowChangeRunePopupSignal : core::Signal<userdata::EquipmentCollectData> {};
struct SelectRuneToEquipSignal : core::Signal<userdata::Rune> {};
struct EquipRuneToSlotSignal : core::Signal<userdata::EquipmentCollectData, userdata::Rune> {};
// The piece and the index of the slot emptied.
struct UnequipRuneSignal : core::Signal<userdata::EquipmentCollectData, int32_t> {};
struct ReforgeEquipmentWithRuneSignal : core::Signal<userdata::EquipmentCollectData, userdata::Rune> {};

// A reforge's result: the owned piece, the candidate (a copy held only
// here until taken), the kind, and whether the player may keep the piece.
struct ShowReforgeResultConfirmParameter {
    userdata::EquipmentCollectData originalEquipment;
    userdata::EquipmentCollectData reforgedEquipment;
    config::ReforgeType reforgeType = config::ReforgeType::Undefined;
    bool enableKeep = false;
};
struct ShowReforgeResultConfirmPopupSignal : core::Signal<ShowReforgeResultConfirmParameter> {};

// The candidate taken in place of the owned piece.
struct ReforgeConfirmTakeNewEquipmentParameter {
    userdata::EquipmentCollectData originalEquipment;
    userdata::EquipmentCollectData reforgedEquipment;
    config::ReforgeType reforgeType = config::ReforgeType::Undefined;
};
struct ReforgeConfirmTakeNewEquipmentSignal : core::Signal<ReforgeConfirmTakeNewEquipmentParameter> {};

struct OnSellRuneSuccessSignal : core::Signal<> {};
struct OnCombineRuneSuccessSignal : core::Signal<> {};
struct OnDisassembleRuneSuccessSignal : core::Signal<> {};
struct OnEquipRuneSuccessSignal : core::Signal<> {};
struct OnUnEquipRuneSuccessSignal : core::Signal<> {};
struct OnReforgeEquipmentWithRuneSuccessSignal : core::Signal<> {};
struct OnReforgeResultConfirmedSignal : core::Signal<> {};

}  // namespace features
