#include "support/ui/ScreenCensus.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <typeinfo>

#include "platform/engine/Camera.h"
#include "platform/engine/Rect.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace ui_test {

namespace {

using platform::engine::Rect;
using platform::engine::Scene;
using platform::engine::SceneObject;

// Sprites that fill a button's box with a colour or the common button face:
// a button showing only one of them shows nothing that says what it does.
constexpr std::array<std::string_view, 2> kPlainBackdrops{"white", "button_normal"};

// How far, in interface units, a rectangle may stray before it counts:
// rounding of laid-out positions stays below it.
constexpr float kSlack = 0.5f;

// Below this opacity a button's face is a touch area, not something seen.
constexpr float kSeenAlpha = 0.05f;

struct Piece {
    const SceneObject* object;
    std::string path;
    Rect rect;
};

class Census {
public:
    Census(const Scene& scene, const SceneObject& screen, CensusOptions options)
        : scene_(scene), screen_(screen), options_(options) {
        CollectCameras();
        screenCamera_ = CameraOf(screen_);
    }

    std::vector<std::string> Take() {
        Walk(screen_, screen_.Name());
        FindOverlaps();
        return std::move(faults_);
    }

private:
    void CollectCameras() {
        for (int i = 0; i < scene_.RootCount(); ++i) CollectCameras(*scene_.GetRoot(i));
    }

    void CollectCameras(const SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        const auto* camera = object.GetComponent<platform::ui::UiCamera>();
        const auto* view = object.GetComponent<platform::engine::Camera>();
        if (camera != nullptr && camera->Enabled() && view != nullptr && view->Enabled()) cameras_.push_back(camera);
        for (int i = 0; i < object.ChildCount(); ++i) CollectCameras(*object.GetChild(i));
    }

    const platform::ui::UiCamera* CameraOf(const SceneObject& object) const {
        const auto found = std::find_if(cameras_.begin(), cameras_.end(), [&](const platform::ui::UiCamera* camera) {
            return camera->GetCamera().DrawsLayer(object.Layer());
        });
        return found == cameras_.end() ? nullptr : *found;
    }

    static bool Shown(const SceneObject& object) {
        return object.ActiveInHierarchy() && platform::ui::AlphaOfChain(object) > 0.0f;
    }

    // A widget of a kind that puts something on the screen (a bare widget
    // is only a rectangle).
    static bool Draws(const platform::ui::Widget& widget) { return typeid(widget) != typeid(platform::ui::Widget); }

    static bool HasText(const SceneObject& object) {
        const auto* label = object.GetComponent<platform::ui::Label>();
        return label != nullptr && label->Enabled() && !label->text.empty();
    }

    static bool IsButton(const SceneObject& object) { return object.HasComponent<platform::ui::Button>(); }

    // A button with a face the player sees.
    static bool IsSeenButton(const SceneObject& object) {
        if (!IsButton(object)) return false;
        const auto* face = object.GetComponent<platform::ui::Widget>();
        return face != nullptr && face->Enabled() && Draws(*face) && face->color.a * face->FinalAlpha() >= kSeenAlpha;
    }

    // A label the screen's code is still to write counts as a caption when
    // the census is told so.
    bool IsCaption(const SceneObject& object) const {
        if (HasText(object)) return true;
        const auto* label = object.GetComponent<platform::ui::Label>();
        return options_.unwrittenTexts && label != nullptr && label->Enabled();
    }

    static bool UnderButton(const SceneObject& object) {
        for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
            if (IsButton(*above)) return true;
        }
        return false;
    }

    void Walk(const SceneObject& object, const std::string& path) {
        if (!Shown(object)) return;
        Inspect(object, path);
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = *object.GetChild(i);
            Walk(child, path + "/" + child.Name());
        }
    }

    void Inspect(const SceneObject& object, const std::string& path) {
        const auto* widget = object.GetComponent<platform::ui::Widget>();
        const platform::ui::UiCamera* camera = CameraOf(object);
        if (widget != nullptr && widget->Enabled() && Draws(*widget) && camera == nullptr) {
            faults_.push_back(fmt::format("{0}: drawn by no interface camera (layer {1})", path, object.Layer()));
            return;
        }
        // Another camera draws it below or above the rest of its screen.
        if (widget != nullptr && widget->Enabled() && Draws(*widget) && screenCamera_ != nullptr &&
            camera != screenCamera_) {
            faults_.push_back(fmt::format("{0}: drawn by {1}, not by {2} that draws its screen", path,
                                          camera->Owner().Name(), screenCamera_->Owner().Name()));
            return;
        }
        if (widget == nullptr || camera == nullptr || !(IsSeenButton(object) || HasText(object))) return;
        if (IsSeenButton(object) && !HasCaptionOrIcon(object))
            faults_.push_back(fmt::format("{0}: a button with neither caption nor icon", path));
        // What a scroll view holds shows through its viewport, wherever it is.
        if (platform::ui::SoftClippingPanel(object) != nullptr) return;
        const Rect rect = widget->WorldRect();
        const auto [panel, panelPath] = PanelOf(object, *camera);
        if (!Inside(rect, panel))
            faults_.push_back(fmt::format("{0}: leaves its panel {1} ({2} outside {3})", path, panelPath, Described(rect),
                                          Described(panel)));
        if (!UnderButton(object)) pieces_.push_back({&object, path, rect});
    }

    // A picture: a texture, or a sprite other than the plain backdrops (any
    // sprite at all under a button, where it cannot be the button's face).
    static bool IsPicture(const SceneObject& object, bool face) {
        if (const auto* texture = object.GetComponent<platform::ui::Texture>(); texture != nullptr && texture->Enabled())
            return true;
        const auto* sprite = object.GetComponent<platform::ui::Sprite>();
        if (sprite == nullptr || !sprite->Enabled() || sprite->spriteName.empty()) return false;
        return !face ||
               std::find(kPlainBackdrops.begin(), kPlainBackdrops.end(), sprite->spriteName) == kPlainBackdrops.end();
    }

    bool HasCaptionOrIcon(const SceneObject& button) const {
        return IsCaption(button) || IsPicture(button, true) || HasCaptionOrIconBelow(button);
    }

    bool HasCaptionOrIconBelow(const SceneObject& object) const {
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = *object.GetChild(i);
            if (!Shown(child)) continue;
            if (IsCaption(child) || IsPicture(child, false) || HasCaptionOrIconBelow(child)) return true;
        }
        return false;
    }

    // The rectangle of the nearest object above with one, else the part of
    // the world the camera shows; with the panel's path from the screen.
    std::pair<Rect, std::string> PanelOf(const SceneObject& object, const platform::ui::UiCamera& camera) const {
        for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
            const auto* widget = above->GetComponent<platform::ui::Widget>();
            if (widget == nullptr || !widget->Enabled()) {
                if (above == &screen_) break;
                continue;
            }
            const Rect rect = widget->WorldRect();
            if (rect.width > 0.0f && rect.height > 0.0f) return {rect, PathOf(*above)};
            if (above == &screen_) break;
        }
        const platform::engine::Camera& view = camera.GetCamera();
        const auto corner = camera.ScreenToWorld({0.0f, static_cast<float>(view.PixelHeight())});
        const auto opposite = camera.ScreenToWorld({static_cast<float>(view.PixelWidth()), 0.0f});
        return {Rect{corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y}, "(the screen)"};
    }

    std::string PathOf(const SceneObject& object) const {
        if (&object == &screen_ || object.Parent() == nullptr) return object.Name();
        return PathOf(*object.Parent()) + "/" + object.Name();
    }

    // Left, bottom, width and height, in whole units.
    static std::string Described(const Rect& rect) {
        return fmt::format("[{0:.0f}, {1:.0f}, {2:.0f}x{3:.0f}]", rect.x, rect.y, rect.width, rect.height);
    }

    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
               inner.YMax() <= outer.YMax() + kSlack;
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        const float across = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
        const float up = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
        return across > kSlack && up > kSlack;
    }

    static bool IsAbove(const SceneObject& above, const SceneObject& object) {
        for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
            if (parent == &above) return true;
        }
        return false;
    }

    void FindOverlaps() {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces_.size(); ++j) {
                const Piece& a = pieces_[i];
                const Piece& b = pieces_[j];
                if (IsAbove(*a.object, *b.object) || IsAbove(*b.object, *a.object)) continue;
                if (Overlap(a.rect, b.rect)) faults_.push_back(fmt::format("{0}: overlaps {1}", a.path, b.path));
            }
        }
    }

    const Scene& scene_;
    const SceneObject& screen_;
    CensusOptions options_;
    std::vector<const platform::ui::UiCamera*> cameras_;
    const platform::ui::UiCamera* screenCamera_ = nullptr;
    std::vector<Piece> pieces_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> TakeScreenCensus(const Scene& scene, const SceneObject& screen, CensusOptions options) {
    return Census(scene, screen, options).Take();
}

}  // namespace ui_test
