#pragma once

#include <cstdint>
#include <functional>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// A tab of the event hub: a tap reports its registered index (-1 and a
// callback that does nothing until registered); `wgActive` marks the
// selected tab.
class EventClickItem final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle wgActive;
    dungeon::ControlLinks links;
    std::function<void(int32_t)> OnClick = [](int32_t) {};
    int32_t currentIndex = -1;

    void RegisterIndex(std::function<void(int32_t)> onClick, int32_t index);
    void SetItemActiveMark(bool active);

protected:
    void Awake() override;
};

}  // namespace features
