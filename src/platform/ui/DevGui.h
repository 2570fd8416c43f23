#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Rect.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
}
namespace platform::render {
class RenderDevice;
}

namespace platform::ui {

class DevGui;

// A scene behaviour that draws developer controls with the immediate-mode
// GUI: OnDevGui runs once every pass while the behaviour is active and
// enabled.
class DevGuiBehaviour : public engine::Component {
public:
    virtual void OnDevGui(DevGui& gui) = 0;
};

// The immediate-mode developer GUI: labels and buttons drawn at pixel
// rectangles on every pass, nothing kept between passes. A behaviour draws
// what it wants seen each time it is asked, and acts on a click where it
// draws the button, in the same frame:
//
//   class SaveHarness final : public platform::ui::DevGuiBehaviour {
//       void OnDevGui(platform::ui::DevGui& gui) override {
//           gui.SetColor({1.0f, 0.0f, 0.0f, 1.0f});          // the content colour of what follows
//           if (gui.Button({0, 0, 150, 150}, "Save")) Save();  // clicked in this frame
//           gui.Label({0, 150, 150, 150}, lastAnswer);
//       }
//   };
//
// Rectangles are (left, top, width, height) in screen pixels from the top
// left corner, y growing downwards. A button is clicked when a touch (a
// finger, the left mouse button, an input script's tap) that went down on
// it is let go on it; one let-go clicks one button, the first drawn. Each
// pass starts with the content colour white.
//
// The game runs one pass a frame, after the scene's late update, in every
// run (headless too, so scripts click the same way), in developer builds
// only; it draws the last pass's elements over the interface, in the window
// and in screenshots. An input script finds an element by the path
// "DevGui/" followed by its text: it taps a button there and waits for or
// checks a text there as for any object.
class DevGui {
public:
    static constexpr std::string_view kScriptPrefix = "DevGui/";

    struct Element {
        enum class Kind { Button, Label };
        Kind kind = Kind::Label;
        engine::Rect rect{};
        std::string text;
        engine::Color color{};
    };

    // Draws a button; true when it was clicked in this frame.
    bool Button(const engine::Rect& rect, std::string_view text);
    // Draws a text, from the rectangle's top left.
    void Label(const engine::Rect& rect, std::string_view text);
    void SetColor(engine::Color color) { color_ = color; }
    // The screen's size in pixels.
    float ScreenWidth() const { return width_; }
    float ScreenHeight() const { return height_; }

    // One pass: forgets the last pass's elements, takes this frame's touches,
    // then asks every active and enabled behaviour of the scene to draw (a
    // behaviour that throws is logged and the pass goes on).
    void RunPass(const engine::Scene& scene, std::span<const engine::Touch> touches, float width, float height);
    // The last pass's elements, in drawing order.
    const std::vector<Element>& Elements() const { return elements_; }
    // The first element of the last pass showing that text; null when none does.
    const Element* Find(std::string_view text) const;
    // The element a script path ("DevGui/<text>") names; null for a path
    // without the prefix or with no element showing that text.
    const Element* FindByScriptPath(std::string_view path) const;
    // Draws the last pass's elements, inside a frame the caller began.
    void Draw(render::RenderDevice& device) const;

private:
    void BeginPass(std::span<const engine::Touch> touches, float width, float height);

    std::vector<Element> elements_;
    engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float width_ = 0.0f;
    float height_ = 0.0f;
    // Where each finger still down went down.
    std::vector<std::pair<int, engine::Vector2>> downAt_;
    // The touches let go in this frame, from where they went down to where
    // they were let go; a click uses one up.
    struct Release {
        engine::Vector2 down;
        engine::Vector2 up;
        bool used = false;
    };
    std::vector<Release> releases_;
    // The scene's behaviours, gathered again when the scene's set of
    // components is another than the one they were gathered from.
    std::vector<DevGuiBehaviour*> behaviours_;
    uint64_t behavioursOf_ = 0;  // no scene's set is named 0
};

}  // namespace platform::ui
