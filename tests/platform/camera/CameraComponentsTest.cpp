/*
 * Builds camera objects from JSON templates and checks how the names in a culling mask become
 * layer bits. Text is parsed into a template first, and the scene then makes the components, which
 * is where layer names are looked up.
 */
#include "platform/camera/CameraComponents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using namespace platform;

TEST(CameraTemplate, TheCullingMaskNamesTheLayersTheCameraDraws) {
    engine::ComponentRegistry registry;
    // The scene makes components by their type name, so the camera types must be registered before
    // a template that names them is instantiated.
    camera::RegisterCameraComponents(registry);
    engine::Scene scene(registry);
    struct Case {
        const char* fields;
        uint32_t mask;
    };
    // Names are separated by semicolons and their bits combined: Default is bit 0 and UI bit 5,
    // which gives 1 + 32 = 33.
    const Case cases[] = {
        {"", 0xFFFFFFFFu},
        {R"(, "cullingMask": "UI")", 1u << 5},
        {R"(, "cullingMask": "Default;UI")", 1u | 1u << 5},
    };
    for (const Case& c : cases) {
        const auto parsed = engine::SceneTemplate::Parse(
            "Cameras/Test", std::string(R"({"components": [{"type": "Camera")") + c.fields + "}]}");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        const auto made = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        EXPECT_EQ(made.Value()->GetComponent<engine::Camera>()->cullingMask, c.mask) << c.fields;
    }

    // An unknown layer is no syntax error, so parsing succeeds and instantiating fails. The known
    // name before it does not save the mask.
    const auto broken = engine::SceneTemplate::Parse(
        "Cameras/Broken", R"({"components": [{"type": "Camera", "cullingMask": "UI;Nowhere"}]})");
    ASSERT_TRUE(broken.Ok()) << broken.ErrorMessage();
    const auto failed = scene.Instantiate(*broken.Value());
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.ErrorMessage().find("Field 'cullingMask' of a Camera names the layer 'Nowhere', which no layer has"),
              std::string::npos)
        << failed.ErrorMessage();
}

}  // namespace GAME_FILE_LOCAL
