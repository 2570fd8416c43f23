#pragma once

#include "features/equipment/EquipmentInfoButtons.h"
#include "platform/inject/Mediator.h"

namespace features {

// The lock button's mediator. It listens to nothing: the item panel's
// mediator refreshes the lock button with the panel's other buttons after
// each lock and unlock.
class EquipmentInfoLockButtonMediator final : public platform::inject::Mediator<EquipmentInfoLockButton> {};

}  // namespace features
