#pragma once

#include <string_view>

#include "features/equipment/EquipmentSignals.h"
#include "ui/notices/NotBuilt.h"

// The equipment feature's commands that are not built yet: each says so
// once and finishes (a show command also tells the player the screen is
// coming). Each goes when its command is built.
namespace features {

#define EQUIPMENT_NOT_BUILT_COMMAND(Name, SignalType)                                   \
    class Name final : public ui::NotBuiltCommand<Name, SignalType> {                  \
    public:                                                                              \
        static constexpr std::string_view kClassName = #Name;                            \
    }

EQUIPMENT_NOT_BUILT_COMMAND(ShowEnhanceAncientPopupCmd, ShowEnhanceAncientPopupSignal);

#undef EQUIPMENT_NOT_BUILT_COMMAND

}  // namespace features
