#pragma once

#include "platform/engine/scene/Component.h"

namespace battle {

// Marks the kill-target effect's object; it holds nothing and does nothing.
class MonsterIndicatorView final : public platform::engine::Component {};

}  // namespace battle
