#pragma once

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace ui_test {

// What a player sees wrong on one opened screen, one line per fault, each
// naming the widget by its path from the screen's root:
// - a shown widget that draws but that no interface camera draws, or that
//   another camera draws than the one drawing the screen's root (under the
//   screen's own background, or over the popups above it);
// - a shown text or button that leaves its panel (the nearest object above
//   it with a rectangle; the screen the camera shows when there is none);
// - two shown texts or buttons that overlap (a text inside a button counts
//   as the button, so its caption overlaps nothing);
// - a shown button with neither a caption (a text on it or under it) nor an
//   icon (a sprite or a texture under it, or its own picture when that is
//   more than a plain backdrop).
// Decorative images may overlap anything, and what a clipping panel (a
// scroll view) holds is measured by its viewport only.
// A button whose face draws nothing, or next to nothing (a touch area over
// a card), is no button a player sees; what is under it is read as usual.
//
// Opened from its bare template, before the screen's code wrote its texts,
// a screen's empty labels are still to be filled: `unwrittenTexts` lets a
// label on or under a button count as its caption, and leaves empty labels
// out of the overlaps as they are everywhere.
struct CensusOptions {
    bool unwrittenTexts = false;
};

std::vector<std::string> TakeScreenCensus(const platform::engine::Scene& scene,
                                          const platform::engine::SceneObject& screen, CensusOptions options = {});

}  // namespace ui_test
