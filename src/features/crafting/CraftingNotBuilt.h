#pragma once

#include <string_view>

#include "features/crafting/RuneSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// The rune feature's commands and screens that are not built yet: each
// command says so once and finishes (a show command also tells the player
// the screen is coming); the rune manager is a view without behaviour whose
// mediator does nothing. Each goes when its part is built.
namespace features {

#define RUNE_NOT_BUILT_COMMAND(Name, SignalType)                                        \
    class Name final : public ui::NotBuiltCommand<Name, SignalType> {                  \
    public:                                                                              \
        static constexpr std::string_view kClassName = #Name;                            \
    }

RUNE_NOT_BUILT_COMMAND(ShowRuneManagerPopupCmd, ShowRuneManagerPopupSignal);
RUNE_NOT_BUILT_COMMAND(SellRuneCmd, SellRuneSignal);
RUNE_NOT_BUILT_COMMAND(CombineRuneCmd, CombineRuneSignal);
RUNE_NOT_BUILT_COMMAND(DisassembleRuneCommand, DisassembleRuneSignal);
RUNE_NOT_BUILT_COMMAND(ShowChangeRunePopupCmd, ShowChangeRunePopupSignal);
RUNE_NOT_BUILT_COMMAND(EquipRuneToSlotCmd, EquipRuneToSlotSignal);
RUNE_NOT_BUILT_COMMAND(UnEquipRuneCmd, UnequipRuneSignal);
RUNE_NOT_BUILT_COMMAND(ReforgeEquipmentWithRuneCmd, ReforgeEquipmentWithRuneSignal);
RUNE_NOT_BUILT_COMMAND(ShowReforgeResultConfirmPopupCmd, ShowReforgeResultConfirmPopupSignal);
RUNE_NOT_BUILT_COMMAND(ReforgeConfirmTakeNewEquipmentCmd, ReforgeConfirmTakeNewEquipmentSignal);

#undef RUNE_NOT_BUILT_COMMAND

class RuneManagerPopup final : public platform::inject::View {};

class RuneManagerPopupMediator final : public ui::NotBuiltMediator<RuneManagerPopupMediator, RuneManagerPopup> {
public:
    static constexpr std::string_view kClassName = "RuneManagerPopupMediator";
};

}  // namespace features
