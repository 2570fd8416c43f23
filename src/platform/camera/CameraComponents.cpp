/*
 * Tells the component registry how to build the camera components from named fields. Each
 * registered function adds its component to the object first and then reads the fields, passing
 * the component's present value as the fallback, so the defaults live in the component classes
 * alone. The field names are the keys that scene data has to use, so renaming one here changes
 * what that data means.
 */
#include "platform/camera/CameraComponents.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/camera/Camera2D.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/UiCamera.h"

namespace platform::camera {
namespace {

// "UI" or "Default;Gate": the layers a camera draws, by name.
uint32_t CullingMaskOf(std::string_view names) {
    // Each name sets the bit of its layer: names on layers 0 and 5 give 1 + 32 = 33. Empty text
    // skips the loop and gives 0, a mask with no layer in it.
    uint32_t mask = 0;
    while (!names.empty()) {
        const std::size_t end = names.find(';');
        // Without a separator end is npos, and substr then takes all the text that is left. Names
        // are not trimmed, so a space beside a semicolon becomes part of the name looked up.
        const std::string_view name = names.substr(0, end);
        const int layer = engine::Layers::NameToLayer(name);
        // Must be refused before the shift below, which is undefined for a negative count.
        if (layer < 0) {
            throw Error(fmt::format("Field 'cullingMask' of a Camera names the layer '{0}', which no layer has", name));
        }
        mask |= 1u << layer;
        // The last name needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text and the loop would never end. A semicolon at the very end leaves nothing and simply
        // ends the loop.
        names = end == std::string_view::npos ? std::string_view{} : names.substr(end + 1);
    }
    return mask;
}

}  // namespace

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    using engine::SceneObject;
    registry.Register("UiCamera", [](SceneObject& object, const ComponentFields&) { object.AddComponent<ui::UiCamera>(); });
    registry.Register("Camera", [](SceneObject& object, const ComponentFields& fields) {
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographic(fields.Bool("orthographic", camera.Orthographic()));
        camera.SetOrthographicSize(fields.Float("orthographicSize", camera.OrthographicSize()));
        camera.SetFieldOfView(fields.Float("fieldOfView", camera.FieldOfView()));
        camera.depth = fields.Float("depth", camera.depth);
        // Asks whether the field is there at all, since its absence keeps the component's own mask
        // while an empty value sets the mask to 0.
        if (fields.Has("cullingMask")) camera.cullingMask = CullingMaskOf(fields.String("cullingMask", ""));
    });
    registry.Register("Camera2D", [](SceneObject& object, const ComponentFields& fields) {
        // Targets and overallOffset are not read from fields; code that holds the controller sets
        // them.
        auto& controller = object.AddComponent<Camera2D>();
        controller.followHorizontal = fields.Bool("followHorizontal", controller.followHorizontal);
        controller.followVertical = fields.Bool("followVertical", controller.followVertical);
        controller.horizontalFollowSmoothness =
            fields.Float("horizontalFollowSmoothness", controller.horizontalFollowSmoothness);
        controller.verticalFollowSmoothness = fields.Float("verticalFollowSmoothness", controller.verticalFollowSmoothness);
        controller.centerTargetOnStart = fields.Bool("centerTargetOnStart", controller.centerTargetOnStart);
        controller.zoomWithFOV = fields.Bool("zoomWithFOV", controller.zoomWithFOV);
    });
    registry.Register("Camera2DNumericBoundaries", [](SceneObject& object, const ComponentFields& fields) {
        auto& bounds = object.AddComponent<Camera2DNumericBoundaries>();
        bounds.useNumericBoundaries = fields.Bool("useNumericBoundaries", bounds.useNumericBoundaries);
        // A side's switch and its number are read separately. A leftBoundary given without
        // useLeftBoundary is stored, but Clamp ignores it while the switch is off.
        bounds.useLeftBoundary = fields.Bool("useLeftBoundary", bounds.useLeftBoundary);
        bounds.leftBoundary = fields.Float("leftBoundary", bounds.leftBoundary);
        bounds.useRightBoundary = fields.Bool("useRightBoundary", bounds.useRightBoundary);
        bounds.rightBoundary = fields.Float("rightBoundary", bounds.rightBoundary);
        bounds.useTopBoundary = fields.Bool("useTopBoundary", bounds.useTopBoundary);
        bounds.topBoundary = fields.Float("topBoundary", bounds.topBoundary);
        bounds.useBottomBoundary = fields.Bool("useBottomBoundary", bounds.useBottomBoundary);
        bounds.bottomBoundary = fields.Float("bottomBoundary", bounds.bottomBoundary);
    });
    registry.Register("CameraWindowData", [](SceneObject& object, const ComponentFields& fields) {
        auto& window = object.AddComponent<CameraWindowData>();
        // Width and height are full sizes, which Follow halves: a width of 4 lets the followed
        // point stray 2 units to either side before the view moves.
        window.width = fields.Float("width", window.width);
        window.height = fields.Float("height", window.height);
        window.enabled = fields.Bool("enabled", window.enabled);
    });
}

}  // namespace platform::camera
