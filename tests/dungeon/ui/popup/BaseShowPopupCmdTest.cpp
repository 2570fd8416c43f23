/*
 * Runs a show command against the shipped pause popup and checks which instance it returns and
 * which camera that popup hangs under. Show() builds a fresh command each time, so what carries
 * over from one call to the next is the fixture's scene, resources and binder. The binder
 * remembers one popup per class and name; the command reuses it while its object lives and makes
 * another once it is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "helpers/PopupCamera.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/platform/GameLayers.h"

namespace GAME_FILE_LOCAL {

using helpers::PopupCamera;
using platform::engine::SceneObject;

// Opens the shipped pause popup under the camera it is given, bound under
// the name it is given.
class ShowPausePopupUnder final : public dungeon::BaseShowPopupCmd<> {
public:
    ShowPausePopupUnder(dungeon::PopupServices services, PopupCamera camera, std::string name = {})
        : BaseShowPopupCmd(services), camera(camera), name(std::move(name)) {}

    // Empty because the tests call GetInstance() directly instead of running the command.
    void Execute() override {}
    PopupCamera GetCamera() const override { return camera; }
    std::string_view GetAssetPath() const override { return "GUIPrefabs/Dungeon/DungeonPausePopup"; }
    std::string GetInjectName() const override { return name; }

private:
    PopupCamera camera;
    std::string name;
};

// A scene made from the shipped content, with nothing in it yet.
class PopupCommandFixture : public ::testing::Test {
protected:
    // All of this comes before the first Show(), which needs the layers, the camera components and
    // the started resources to build the popup from its asset.
    PopupCommandFixture() {
        test_support::LoadGameLayers();
        platform::camera::RegisterCameraComponents(registry);
        resources.StartUp();
    }

    // The command is a temporary that ends with this return; the reference stays valid because the
    // popup belongs to the scene.
    dungeon::DungeonPausePopup& Show(PopupCamera camera, std::string name = {}) {
        return ShowPausePopupUnder({&scene, &resources, &binder}, camera, std::move(name))
            .GetInstance<dungeon::DungeonPausePopup>();
    }
    // A popup without a parent gives an empty string instead of a null dereference.
    static std::string ParentName(const dungeon::DungeonPausePopup& popup) {
        const SceneObject* parent = popup.Owner().Parent();
        return parent != nullptr ? parent->Name() : "";
    }

    // Declared before resources, whose asset store is made with a reference to this queue and must
    // not outlive it.
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources{[this] {
        return std::make_unique<platform::engine::DirectoryAssetStore>(std::filesystem::path(GAME_SOURCE_DIR) / "data",
                                                                       queue);
    }};
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    platform::engine::Scene scene{registry};
    platform::inject::InjectionBinder binder;
};

TEST_F(PopupCommandFixture, OneInstancePerClassAndNameStaysUnderTheCameraThatMadeIt) {
    // The first call decides the camera. The second asks for UI_4 but gets the existing popup,
    // still under UI_Camera3.
    auto& first = Show(PopupCamera::UI_3);
    auto& second = Show(PopupCamera::UI_4);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(ParentName(first), "UI_Camera3");
    // The popup takes over its camera's layer; on another one that camera might not draw it.
    EXPECT_EQ(first.Owner().Layer(), first.Owner().Parent()->Layer());

    auto& named = Show(PopupCamera::UI_4, "second");
    EXPECT_NE(&named, &first) << "another name is another instance";
    EXPECT_EQ(ParentName(named), "UI_Camera4");
}

TEST_F(PopupCommandFixture, AfterItsObjectIsGoneTheNextShowMakesAndBindsAFreshOne) {
    SceneObject& gone = Show(PopupCamera::UI_2).Owner();
    // The scene that held it unloads.
    SceneObject::Destroy(*gone.Parent());
    scene.FlushDestroyed();

    auto& fresh = Show(PopupCamera::UI_2);
    EXPECT_EQ(ParentName(fresh), "UI_Camera2");
    // A third call tells a replaced binding from one that is merely skipped: in the latter case it
    // would make yet another popup.
    EXPECT_EQ(&Show(PopupCamera::UI_2), &fresh) << "the fresh one is what the binding gives from now on";
}

TEST_F(PopupCommandFixture, WithoutACameraThePopupStandsAlone) {
    auto& popup = Show(PopupCamera::NONE);
    EXPECT_EQ(popup.Owner().Parent(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
