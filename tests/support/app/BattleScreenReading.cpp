/*
 * Answers what a drawn frame shows at a given place. Draw fills the recording, and the lookups
 * then match its commands against the scene they are handed, so Draw comes first and again
 * whenever the scene has changed. A path lookup resolves the object, MiddleOnScreen turns its
 * middle into a pixel of the 960 by 540 screen, and the first command whose box holds that pixel
 * is the answer. The free functions at the end leave the recording alone: they start from a
 * fighter's head pivot or a world point and read the scene directly.
 */
#include "support/app/BattleScreenReading.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/hud/HUDView.h"
#include "dungeon/ui/hud/UIFollowTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventSystem.h"

namespace app_test {

namespace {

// The camera the battle is seen through: the enabled camera that is no
// interface camera.
const platform::engine::Camera* BattleCamera(const platform::engine::SceneObject& object) {
    // An inactive object ends the search for its whole branch, so a camera below it is not found
    // even if that camera is enabled.
    if (!object.ActiveInHierarchy()) return nullptr;
    const auto* camera = object.GetComponent<platform::engine::Camera>();
    // An object that fails this test is only passed over; its children are still searched, in
    // index order.
    if (camera != nullptr && camera->Enabled() && !object.HasComponent<platform::ui::UiCamera>()) return camera;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const auto* found = BattleCamera(*object.GetChild(i))) return found;
    }
    return nullptr;
}

// Searches depth first, a parent before its children, for an enabled interface camera that draws
// the layer. The layer decides which camera's pixels the object's screen point is measured in.
const platform::ui::UiCamera* InterfaceCameraDrawing(const platform::engine::SceneObject& root, int layer) {
    if (!root.ActiveInHierarchy()) return nullptr;
    const auto* camera = root.GetComponent<platform::ui::UiCamera>();
    if (camera != nullptr && camera->Enabled() && camera->GetCamera().DrawsLayer(layer)) return camera;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const auto* found = InterfaceCameraDrawing(*root.GetChild(i), layer)) return found;
    }
    return nullptr;
}

// The object's middle on the recording's screen: its interface camera's
// screen point, whose pixels are the camera's, scaled to the recording's;
// none off the screen.
std::optional<platform::engine::Vector2> MiddleOnScreen(const platform::engine::Scene& scene,
                                                        const platform::engine::SceneObject& object) {
    const platform::ui::UiCamera* camera = nullptr;
    for (int i = 0; i < scene.RootCount() && camera == nullptr; ++i)
        camera = InterfaceCameraDrawing(*scene.GetRoot(i), object.Layer());
    const auto middle = platform::ui::ScreenPointOf(scene, object);
    if (camera == nullptr || !middle) return std::nullopt;
    const platform::engine::Camera& view = camera->GetCamera();
    // With a camera view of 1920 by 1080, a middle of (480, 270) becomes (480 * 960 / 1920, 270 *
    // 540 / 1080) = (240, 135). The y is scaled but not turned over, unlike in WorldPointOnScreen.
    const platform::engine::Vector2 onScreen{
        middle->x * static_cast<float>(BattleScreenReading::kWidth) / static_cast<float>(view.PixelWidth()),
        middle->y * static_cast<float>(BattleScreenReading::kHeight) / static_cast<float>(view.PixelHeight())};
    const platform::engine::Rect screen{0.0f, 0.0f, static_cast<float>(BattleScreenReading::kWidth),
                                        static_cast<float>(BattleScreenReading::kHeight)};
    if (!screen.Contains(onScreen)) return std::nullopt;
    return onScreen;
}

}  // namespace

BattleScreenReading::BattleScreenReading() {
    auto opened = platform::render::FontMetrics::Open();
    // A constructor has no result to return, so a failed opening of the fonts leaves as an
    // exception carrying its message.
    if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
    fonts = std::move(opened).Value();
    // The pass gets a bare pointer, so the fonts must be in place first. They are also declared
    // before the pass, which makes them outlive it on destruction.
    interface = platform::ui::UiDrawPass(fonts.get());
}

void BattleScreenReading::Draw(const platform::engine::Scene& scene) {
    platform::ui::DrawFrame(world, interface, scene, recording);
}

const platform::render::DrawCommand* BattleScreenReading::DrawnAt(const platform::engine::Scene& scene,
                                                                  std::string_view path) const {
    const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    return object ? DrawnAt(scene, *object) : nullptr;
}

// Takes the earliest command in drawing order, of whatever kind: where a backdrop and an icon both
// cover the middle, the backdrop drawn first is returned. The pointer leads into the recording, so
// use it before the next Draw.
const platform::render::DrawCommand* BattleScreenReading::DrawnAt(const platform::engine::Scene& scene,
                                                                  const platform::engine::SceneObject& object) const {
    if (!object.ActiveInHierarchy()) return nullptr;
    const auto middle = MiddleOnScreen(scene, object);
    if (!middle) return nullptr;
    for (const platform::render::DrawCommand& command : recording.Commands()) {
        if (command.rect.Contains(*middle)) return &command;
    }
    return nullptr;
}

const platform::render::DrawCommand* BattleScreenReading::TextAt(std::string_view text,
                                                                 const platform::engine::Scene& scene,
                                                                 const platform::engine::SceneObject* object) const {
    std::optional<platform::engine::Vector2> middle;
    if (object != nullptr) {
        middle = MiddleOnScreen(scene, *object);
        // An empty middle means "any place" in the loop below. Without this return, an object off
        // the screen would be taken for no object at all and match the text anywhere.
        if (!middle) return nullptr;
    }
    for (const platform::render::DrawCommand& command : recording.Commands()) {
        if (command.kind != platform::render::DrawCommand::Kind::Text || command.text != text) continue;
        if (!middle || command.rect.Contains(*middle)) return &command;
    }
    return nullptr;
}

const platform::render::DrawCommand* BattleScreenReading::LabelDrawnAt(const platform::engine::Scene& scene,
                                                                       std::string_view path) const {
    const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    const auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr;
    // The label's present text is searched for, so a label changed since the last Draw is not
    // found until the scene is drawn again.
    return label ? TextAt(label->text, scene, object) : nullptr;
}

std::string BattleScreenReading::LabelText(const platform::engine::Scene& scene, std::string_view path) {
    const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    const auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr;
    // A label holding an empty text and a missing label give the same result here.
    return label ? label->text : std::string();
}

dungeon::HUDView* FighterHUDOf(const platform::engine::Scene& scene, const core::Entity& fighter) {
    const auto* caching = fighter.GetComponent<battle::CachingComponent>();
    const platform::engine::SceneObject* head = caching ? caching->GetHeadPivot() : nullptr;
    // A follower whose target is null would compare equal to a null head, so a fighter without a
    // head pivot must stop here.
    if (head == nullptr) return nullptr;
    for (int i = 0; i < scene.RootCount(); ++i) {
        for (const auto& follower :
             platform::engine::ComponentsInChildren<dungeon::UIFollowTarget>(*scene.GetRoot(i))) {
            // The first follower of this head settles the answer: if its owner has no HUDView the
            // result is null, and no later follower is tried.
            if (follower->target.Get() == head) return follower->Owner().GetComponent<dungeon::HUDView>();
        }
    }
    return nullptr;
}

std::optional<platform::engine::Vector2> WorldPointOnScreen(const platform::engine::Scene& scene,
                                                            platform::engine::Vector3 world) {
    const platform::engine::Camera* camera = nullptr;
    for (int i = 0; i < scene.RootCount() && camera == nullptr; ++i) camera = BattleCamera(*scene.GetRoot(i));
    if (camera == nullptr) return std::nullopt;
    const platform::engine::Vector3 point = camera->WorldToViewportPoint(world);
    // Viewport coordinates run from 0 to 1 with y upward, while the screen counts y down from the
    // top: (0.25, 0.75) becomes (240, 135). Nothing is cut off at the edges, so a point out of
    // view gives a pixel outside the screen; x = 1.5 gives 1440.
    return platform::engine::Vector2{point.x * BattleScreenReading::kWidth,
                                     (1.0f - point.y) * BattleScreenReading::kHeight};
}

std::optional<platform::engine::Vector2> HeadOnScreen(const platform::engine::Scene& scene,
                                                      const core::Entity& fighter) {
    const auto* caching = fighter.GetComponent<battle::CachingComponent>();
    const platform::engine::SceneObject* head = caching ? caching->GetHeadPivot() : nullptr;
    if (head == nullptr) return std::nullopt;
    return WorldPointOnScreen(scene, head->GetTransform().Position());
}

}  // namespace app_test
