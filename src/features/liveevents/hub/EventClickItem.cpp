/*
 * Turns a tap on the tab into a call with its index. The callback and index are read at tap time,
 * so RegisterIndex works before or after Awake.
 */
#include "features/liveevents/hub/EventClickItem.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

void EventClickItem::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(Owner().Handle(), [this] { OnClick(currentIndex); });
}

void EventClickItem::RegisterIndex(std::function<void(int32_t)> onClick, int32_t index) {
    OnClick = std::move(onClick);
    currentIndex = index;
}

void EventClickItem::SetItemActiveMark(bool active) { platform::ui::parts::SetShown(wgActive, active); }

}  // namespace features
