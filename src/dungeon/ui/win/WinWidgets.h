#pragma once

#include <string>

#include <functional>

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon::win_widgets {

// How early a timed step of a win screen may run: sums of 20 ms frames
// drift by a few ulps over a second.
constexpr float kTimeSlack = 1e-4f;

// Small writes on a win screen's linked parts; each does nothing when the
// part is missing or lacks the widget.

void SetText(const platform::engine::ObjectHandle& part, const std::string& text);
// The label's text; empty when there is none.
std::string TextOf(const platform::engine::ObjectHandle& part);
void SetTextColor(const platform::engine::ObjectHandle& part, platform::engine::Color color);
void SetSprite(const platform::engine::ObjectHandle& part, const std::string& spriteName);
// Re-lays out the table (or grid) on the part now.
void Relayout(const platform::engine::ObjectHandle& part);
// Re-lays out the nearest table above the part, if any.
void RelayoutTableAbove(const platform::engine::ObjectHandle& part);
// Hooks a click on the part (a button or a bare touch area).
void OnClick(const platform::engine::ObjectHandle& part, std::function<void()> action);
// Resets the part's tweens and play-tweens and plays them forward.
void PlayForward(const platform::engine::ObjectHandle& part);

}  // namespace dungeon::win_widgets
