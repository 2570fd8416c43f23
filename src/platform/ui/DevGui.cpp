/*
 * Turns one frame's touches into clicks and a list of elements. RunPass first has BeginPass clear
 * the old list and pair each ended touch with the place it began, then lets the behaviours call
 * Button and Label, which append to elements_. Draw, Find and FindByScriptPath only read that
 * list, so they see the last pass until another begins. Of the touch state, downAt_ alone outlives
 * a pass, so a press and its release may lie many frames apart.
 */
#include "platform/ui/DevGui.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "platform/LogSink.h"
#include "platform/engine/scene/Scene.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextStyle.h"

namespace platform::ui {
namespace {

constexpr engine::Color kDevGuiButtonFill{0.15f, 0.15f, 0.18f, 0.85f};
constexpr engine::Color kDevGuiButtonEdge{0.75f, 0.75f, 0.8f, 1.0f};
constexpr int kDevGuiFontSize = 14;

}  // namespace

bool DevGui::Button(const engine::Rect& rect, std::string_view text) {
    elements_.push_back({Element::Kind::Button, rect, std::string(text), color_});
    // Both ends must lie in the rectangle, so a press dragged off the button clicks nothing. Where
    // buttons overlap, the one asked first takes the release, even though later ones are drawn
    // over it.
    for (Release& release : releases_) {
        if (release.used || !rect.Contains(release.down) || !rect.Contains(release.up)) continue;
        release.used = true;
        return true;
    }
    return false;
}

void DevGui::Label(const engine::Rect& rect, std::string_view text) {
    elements_.push_back({Element::Kind::Label, rect, std::string(text), color_});
}

void DevGui::BeginPass(std::span<const engine::Touch> touches, float width, float height) {
    elements_.clear();
    releases_.clear();
    color_ = {1.0f, 1.0f, 1.0f, 1.0f};
    width_ = width;
    height_ = height;
    for (const engine::Touch& touch : touches) {
        const auto down = std::find_if(downAt_.begin(), downAt_.end(), [&](const auto& at) { return at.first == touch.fingerId; });
        if (touch.phase == engine::TouchPhase::Began) {
            if (down != downAt_.end()) {
                // A finger that begins again before it ended restarts from the new place, which
                // keeps one entry per finger.
                down->second = touch.position;
            } else {
                downAt_.emplace_back(touch.fingerId, touch.position);
            }
        } else if (touch.phase == engine::TouchPhase::Ended && down != downAt_.end()) {
            // Copied before the erase, which makes the iterator invalid.
            releases_.push_back({down->second, touch.position});
            downAt_.erase(down);
        }
    }
}

void DevGui::RunPass(const engine::Scene& scene, std::span<const engine::Touch> touches, float width, float height) {
    BeginPass(touches, width, height);
    // The search walks every kind of component: only a changed scene needs it.
    if (behavioursOf_ != scene.ComponentSetVersion()) {
        behaviours_.clear();
        scene.AppendComponentsOfType(behaviours_);
        behavioursOf_ = scene.ComponentSetVersion();
    }
    for (DevGuiBehaviour* behaviour : behaviours_) {
        if (!behaviour->IsActiveAndEnabled()) continue;
        try {
            // The content colour is reset only in BeginPass, so one behaviour's SetColor carries
            // over to the next. Elements added before a throw stay in the list.
            behaviour->OnDevGui(*this);
        } catch (const std::exception& error) {
            Log().Write(LogSink::Level::Error, fmt::format("A developer control failed: {0}", error.what()));
        }
    }
}

const DevGui::Element* DevGui::Find(std::string_view text) const {
    const auto found = std::find_if(elements_.begin(), elements_.end(), [&](const Element& element) { return element.text == text; });
    // Points into elements_: a later Button, Label or pass can leave it dangling.
    return found != elements_.end() ? &*found : nullptr;
}

const DevGui::Element* DevGui::FindByScriptPath(std::string_view path) const {
    if (!path.starts_with(kScriptPrefix)) return nullptr;
    // "DevGui/Save" looks for the text "Save".
    return Find(path.substr(kScriptPrefix.size()));
}

void DevGui::Draw(render::RenderDevice& device) const {
    device.SetClip(std::nullopt);
    for (const Element& element : elements_) {
        const render::TextRun run{element.text, element.color};
        render::TextStyle style;
        style.fontSize = kDevGuiFontSize;
        if (element.kind == Element::Kind::Button) {
            device.FillRect(element.rect, kDevGuiButtonFill);
            device.DrawRect(element.rect, kDevGuiButtonEdge);
        } else {
            style.horizontal = render::HorizontalAlignment::Left;
            style.vertical = render::VerticalAlignment::Top;
        }
        device.DrawText(std::span<const render::TextRun>(&run, 1), element.rect, style);
    }
}

}  // namespace platform::ui
