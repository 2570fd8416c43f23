#pragma once

#include <string_view>

#include "features/crafting/RuneSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// The rune commands and screens that are not built yet: each
// command says so once and finishes (a show command also tells the player
// the screen is coming); a screen not built is a view without behaviour
// whose mediator does nothing. Each goes when its part is built.
namespace features {

#define RUNE_NOT_BUILT_COMMAND(Name, SignalType)                                        \
    class Name final : public ui::NotBuiltCommand<Name, SignalType> {                  \
    public:                                                                              \
        static constexpr std::string_view kClassName = #Name;                            \
    }

RUNE_NOT_BUILT_COMMAND(ReforgeEquipmentWithRuneCmd, ReforgeEquipmentWithRuneSignal);
RUNE_NOT_BUILT_COMMAND(ShowReforgeResultConfirmPopupCmd, ShowReforgeResultConfirmPopupSignal);
RUNE_NOT_BUILT_COMMAND(ReforgeConfirmTakeNewEquipmentCmd, ReforgeConfirmTakeNewEquipmentSignal);

#undef RUNE_NOT_BUILT_COMMAND

}  // namespace features
