/*
 * Runs a developer test scene headlessly, from loading to teardown. The constructor fills the
 * component registry, loads the tables and publishes the services, so that by the time Open loads
 * the scene its components can be built and can find what they ask for. A test then drives the
 * scene through At and the helpers built on it, and reads back texts, field values and the two
 * counters. The destructor empties the scene first and only then withdraws the services and the
 * last account.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/ConfigTables.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/CharacterStatDetail.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/services/ProgressionRig.h"
#include "userdata/UserData.h"

namespace test_support {

// A shipped developer test scene over the shipped tables and resources,
// with the test scenes' services registered: each test account made is
// registered and counted, the back button counted. Paths are below the
// scene's root object.
class DevTestSceneRig : public ::testing::Test {
protected:
    // The derived fixture passes the scene's name for the loader and the root prefix for lookups.
    // Everything here runs before the test body, and no scene is loaded until Open is called.
    DevTestSceneRig(std::string sceneName, std::string root) : sceneName_(std::move(sceneName)), root_(std::move(root)) {
        atlases.LoadFolder(Content() / "ui" / "atlases");
        platform::camera::RegisterCameraComponents(registry);
        platform::ui::RegisterUiComponents(registry, atlases);
        features::RegisterDevToolComponents(registry);
        // The hero editor's stat sheet is the hero screens' one.
        features::RegisterCharacterStatDetailComponents(registry);
        // The tables are loaded before the services are published. The progress rig was already
        // built on this same manager as a member, so both work from one set of tables.
        configs->Init();
        services->configs = configs;
        services->progress = &progress;
        services->resources = &resources;
        // The slot is emptied before the new account is set, so a scene may make several accounts
        // in one test. Two accounts made give accountsMade == 2, with the second one registered.
        services->useTestAccount = [this](std::shared_ptr<userdata::UserData> account) {
            core::Service::Unset<userdata::UserData>();
            core::Service::Set<userdata::UserData>(std::move(account));
            ++accountsMade;
        };
        services->loadDevScene = [this] { ++backs; };
        core::Service::Set<features::TestSceneServices>(services);
    }
    // The scene goes first, so that objects being destroyed can still reach the services. The
    // published services hold raw pointers into this rig and callbacks that capture it, so they
    // must be withdrawn before the members die.
    ~DevTestSceneRig() override {
        Close();
        core::Service::Unset<features::TestSceneServices>();
        core::Service::Unset<userdata::UserData>();
    }

    static std::filesystem::path Content() { return std::filesystem::path(GAME_SOURCE_DIR) / "data"; }

    // A failed load is a fatal assertion, which leaves this method but not the calling test. After
    // a good load, one update of 0.02 seconds runs before the test touches anything.
    void Open() {
        const auto loaded = scenes.LoadScene(sceneName_);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        scene.Update(0.02f);
    }
    // The roots are walked by index while they are being destroyed, which relies on the list
    // keeping its length until FlushDestroyed. With no scene open, the loop does nothing, so
    // calling this again from the destructor is fine.
    void Close() {
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
    }
    // The path is appended to the root as it stands, with no separator added: root "Canvas" and
    // path "/Ok" look up "Canvas/Ok". A miss throws, which fails the test with the path in the
    // message and lets callers use the reference unchecked.
    platform::engine::SceneObject& At(const std::string& path) {
        platform::engine::SceneObject* object = platform::ui::FindByPath(scene, root_ + path);
        if (object == nullptr) throw std::runtime_error("The scene has no " + path);
        return *object;
    }
    // Calls the button's handler directly, without a pointer position or the event system. The
    // object at the path must carry a Button.
    void Click(const std::string& path) { At(path).GetComponent<platform::ui::Button>()->OnUiClick(); }
    void Type(const std::string& path, const std::string& value) {
        At(path).GetComponent<platform::ui::InputField>()->SetValue(value);
    }
    // Types the value and submits it.
    void Submit(const std::string& path, const std::string& value) {
        Type(path, value);
        At(path).GetComponent<platform::ui::InputField>()->Submit();
    }
    std::string Field(const std::string& path) { return At(path).GetComponent<platform::ui::InputField>()->Value(); }
    std::string Text(const std::string& path) { return At(path).GetComponent<platform::ui::Label>()->text; }

    platform::engine::MainThreadQueue queue;
    // Declaration order matters from here on: the store needs the queue, the scene needs the
    // registry, and the tables need the store, so each is declared after what it is built from and
    // destroyed before it.
    platform::engine::DirectoryAssetStore assets{Content(), queue};
    dungeon_test::SynchronousResources resources{assets};
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneManager scenes{scene, assets};
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
    TableHeroProgress progress{configs};
    std::shared_ptr<features::TestSceneServices> services = std::make_shared<features::TestSceneServices>();
    int accountsMade = 0;
    int backs = 0;

private:
    std::string sceneName_;
    std::string root_;
};

}  // namespace test_support
