#pragma once

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Widget.h"

// Small reads and writes on a screen's linked parts; each does nothing (or
// answers null) when the part is missing.
namespace ui::parts {

inline void SetShown(const platform::engine::ObjectHandle& part, bool shown) {
    if (auto* object = part.Get()) object->SetActive(shown);
}

template <class T>
T* ComponentOf(const platform::engine::ObjectHandle& part) {
    platform::engine::SceneObject* object = part.Get();
    return object ? object->GetComponent<T>() : nullptr;
}

inline platform::ui::Widget* WidgetOf(const platform::engine::ObjectHandle& part) {
    return ComponentOf<platform::ui::Widget>(part);
}

}  // namespace ui::parts
