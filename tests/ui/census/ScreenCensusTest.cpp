#include "support/ui/ScreenCensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesLoader.h"
#include "helpers/PopupCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Window.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/Widget.h"
#include "support/helpers/SizedScreen.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using ui_test::ShellWorld;

const std::filesystem::path kTemplates = std::filesystem::path(GAME_SOURCE_DIR) / "data" / "templates";

// The folders of the interface's templates: screens, popups and the views
// the screens fill them with.
const std::vector<std::string> kScreenFolders{"GUIPrefabs", "GUIPrefabsLocal", "GUIAssets"};

struct WindowSize {
    const char* name;
    int width;
    int height;
};

// The interface is laid out at the design size (the interface cameras show
// its 720 units high), and the game opens its window, and draws headless, at
// the smallest size it runs at unless told otherwise.
const std::vector<WindowSize> kWindowSizes{
    {"design size", platform::engine::kDesignWindowSize.width, platform::engine::kDesignWindowSize.height},
    {"smallest window", platform::engine::kSmallestWindowSize.width, platform::engine::kSmallestWindowSize.height}};

// Resource paths (below data/templates, without ".json") of every template
// of the screen folders, in name order; the interface cameras themselves,
// which every case stands under, are left out.
std::vector<std::string> ShippedScreenTemplates() {
    std::vector<std::string> paths;
    for (const std::string& folder : kScreenFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kTemplates / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            if (entry.path().stem().string().starts_with("UI_Camera")) continue;
            std::string path = std::filesystem::relative(entry.path(), kTemplates).replace_extension().generic_string();
            paths.push_back(std::move(path));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The popup cameras, as the popup commands make them.
const std::vector<helpers::PopupCamera> kPopupCameras{helpers::PopupCamera::UI_0, helpers::PopupCamera::UI_1,
                                                      helpers::PopupCamera::UI_2, helpers::PopupCamera::UI_3,
                                                      helpers::PopupCamera::UI_4};
// Where a popup command puts its popup unless it names another camera.
constexpr helpers::PopupCamera kDefaultPopupCamera = helpers::PopupCamera::UI_1;

// The game's world with its popup cameras fitted to a window.
class CensusWorld {
public:
    explicit CensusWorld(WindowSize size) : screen_(size.width, size.height) {
        for (const helpers::PopupCamera camera : kPopupCameras) {
            SceneObject& made = Instantiate(std::string(helpers::GetPopupCameraSetup(camera).templatePath));
            auto* view = made.GetComponent<platform::engine::Camera>();
            view->SetPixelSize(size.width, size.height);
            if (camera == kDefaultPopupCamera) defaultCamera_ = &made;
            cameras_.push_back(&made);
        }
    }

    // The template opened as the game opens a popup: under the popup camera
    // of its root's layer, laid out and scaled in. A root that names no
    // layer goes under the default popup camera, and onto its layer tree and
    // all, as the popup commands and the code making views put theirs; a
    // template that names its layer keeps each node's own.
    SceneObject& Open(const std::string& path) {
        const auto parsed = world_.Get<core::ResourcesLoader>().Load<platform::engine::SceneTemplate>(path);
        if (!parsed) throw std::runtime_error("No template at " + path);
        return Open(*parsed);
    }

    SceneObject& Open(const platform::engine::SceneTemplate& screen) {
        const int layer = screen.Root().layer;
        const auto own = std::find_if(cameras_.begin(), cameras_.end(),
                                      [layer](const SceneObject* camera) { return camera->Layer() == layer; });
        SceneObject& parent = own != cameras_.end() ? **own : *defaultCamera_;
        auto made = world_.Scene().Instantiate(screen, &parent);
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        if (own == cameras_.end()) made.Value()->SetLayer(parent.Layer(), true);
        // A root of no size fills what holds it (the battle's pad fills the
        // screen and places its controls from a corner): it is opened over
        // the whole screen, as its holder spans it.
        if (auto* area = made.Value()->GetComponent<platform::ui::Widget>(); area && area->width == 0 && area->height == 0)
            area->SetAnchor(&parent, 0, 0, 0, 0);
        world_.Seconds(0.5f);
        return *made.Value();
    }

    // Read before any screen's code wrote its texts.
    std::vector<std::string> Census(const SceneObject& screen) {
        return ui_test::TakeScreenCensus(world_.Scene(), screen, ui_test::CensusOptions{.unwrittenTexts = true});
    }

private:
    SceneObject& Instantiate(const std::string& path) {
        auto made =
            platform::engine::InstantiateTemplate(world_.Get<core::ResourcesLoader>().Assets(), world_.Scene(), path);
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        return *made.Value();
    }

    ShellWorld world_;
    test_support::SizedScreen screen_;
    std::vector<SceneObject*> cameras_;
    SceneObject* defaultCamera_ = nullptr;
};

std::string Lines(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (const std::string& fault : faults) out << "\n  " << fault;
    return out.str();
}

class ShippedScreenCensusTest : public testing::TestWithParam<std::string> {};

// Every shipped screen, popup and view, opened headless at both sizes,
// shows every widget through a camera, keeps its texts and buttons inside
// their panels and apart, and says on every button what it does.
TEST_P(ShippedScreenCensusTest, ShowsEveryWidgetInPlace) {
    for (const WindowSize& size : kWindowSizes) {
        CensusWorld world(size);
        const SceneObject& screen = world.Open(GetParam());
        const std::vector<std::string> faults = world.Census(screen);
        EXPECT_TRUE(faults.empty()) << GetParam() << " at the " << size.name << ":" << Lines(faults);
    }
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedScreenCensusTest, testing::ValuesIn(ShippedScreenTemplates()), CaseName);

// A small screen with one fault of each kind the census finds in layouts.
TEST(ScreenCensusTest, NamesEachFaultOfTheFixture) {
    const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "fixtures" / "census" /
                                       "CensusFaults.json";
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto parsed = platform::engine::SceneTemplate::Parse("census/CensusFaults", text);
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    CensusWorld world(kWindowSizes.front());
    const SceneObject& screen = world.Open(*parsed.Value());
    EXPECT_EQ(world.Census(screen), (std::vector<std::string>{
                                        "CensusFaults/Panel/Hidden: drawn by no interface camera (layer 0)",
                                        "CensusFaults/Panel/Overflowing: leaves its panel CensusFaults/Panel ([50, -45, 200x50] outside "
                                        "[-200, -150, 400x300])",
                                        "CensusFaults/Panel/Blank: a button with neither caption nor icon",
                                        "CensusFaults/Panel/First: overlaps CensusFaults/Panel/Second",
                                    }));
}

}  // namespace GAME_FILE_LOCAL
