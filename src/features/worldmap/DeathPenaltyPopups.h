#pragma once

#include <cstdint>
#include <functional>

#include "core/signals/Signal.h"

namespace features {

// Why the death-penalty warning shows: before entering a death-penalty
// difficulty, or because every tombstone place is taken.
enum class DeathPenaltyWarningType : int32_t { ConfirmWarning = 0, FullWarning = 1 };

struct DeathPenaltyWarningParameter {
    DeathPenaltyWarningParameter() = default;
    DeathPenaltyWarningParameter(std::function<void()> confirmCallBack, DeathPenaltyWarningType type)
        : confirmCallBack(std::move(confirmCallBack)), type(type) {}

    // May be empty.
    std::function<void()> confirmCallBack;
    DeathPenaltyWarningType type = DeathPenaltyWarningType::ConfirmWarning;
};

struct ShowDeathPenaltyWarningPopupSignal : core::Signal<DeathPenaltyWarningParameter> {};

}  // namespace features
