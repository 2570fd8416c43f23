#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Widget.h"

// Small reads and writes on a screen's linked parts; each does nothing (or
// answers null or empty) when the part is missing or lacks the widget.
namespace platform::ui::parts {

template <class T>
T* ComponentOf(const engine::ObjectHandle& part) {
    engine::SceneObject* object = part.Get();
    return object ? object->GetComponent<T>() : nullptr;
}

Widget* WidgetOf(const engine::ObjectHandle& part);

void SetShown(const engine::ObjectHandle& part, bool shown);

void SetText(const engine::ObjectHandle& part, const std::string& text);
// The label's text; empty when there is none.
std::string TextOf(const engine::ObjectHandle& part);
void SetTextColor(const engine::ObjectHandle& part, engine::Color color);
// Changes the sprite shown (Sprite::ChangeSprite: from another atlas when its
// own lacks the name).
void SetSprite(const engine::ObjectHandle& part, const std::string& spriteName);

// Re-lays out the table (or grid) on the part now.
void Relayout(const engine::ObjectHandle& part);
// Re-lays out the nearest table above the part, if any.
void RelayoutTableAbove(const engine::ObjectHandle& part);

// Hooks a click on the part (a button or a bare touch area).
void OnClick(const engine::ObjectHandle& part, std::function<void()> action);

// Resets the part's tweens and play-tweens and plays them forward.
void PlayForward(const engine::ObjectHandle& part);

}  // namespace platform::ui::parts
