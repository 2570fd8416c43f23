#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dungeon/ui/popup/BasePopup.h"
#include "features/tutorial/view/TutorialContainer.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

const std::string kWinLobby = "UI_Camera2/DungeonWinPopup/CommonButtons/Lobby";
const std::string kHub = "UI_Camera1/MainScenePopup";
const std::string kMap = "UI_Camera1/ChallengeMapPopup";
const std::string kTower = "UI_Camera2/BloodyTowerPopup";
// The tower lesson's reward, shown over the tower at its first opening.
const std::string kLessonReward = "UI_Camera4/DrawShopBoughtPopup";
// Frames a screen stays open before the player acts on it.
constexpr int kLook = 25;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsShown(const platform::engine::Scene& scene, const std::string& path) {
    const platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    return object != nullptr && object->ActiveInHierarchy();
}

// A tap on the button: the lesson's layer hears of it, as of every touch,
// then the button answers.
void Click(const platform::engine::Scene& scene, const std::string& path) {
    platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    if (object == nullptr) return;
    platform::engine::SceneObject* layer = platform::ui::FindByPath(scene, "UI_Camera4/TutorialContainer");
    if (auto* lesson = layer ? layer->GetComponent<features::TutorialContainer>() : nullptr) lesson->OnClick(*object);
    if (auto* button = object->GetComponent<platform::ui::Button>()) button->OnUiClick();
}

void PressBack(const platform::engine::Scene& scene, const std::string& path) {
    platform::engine::SceneObject* object = platform::ui::FindByPath(scene, path);
    if (auto* popup = object ? object->GetComponent<dungeon::BasePopup>() : nullptr) popup->OnBackKey();
}

// The player's way from the hub: the challenge button, the tower's button on
// the challenge map, the tower lesson's reward taken, the back key on the
// tower and on the map. Each step
// waits until its screen has stood kLook frames; what the player saw is kept.
class ChallengeMapWalk {
public:
    void operator()(platform::engine::Scene& scene) {
        const struct Step {
            const std::string& screen;
            std::function<void()> act;
        } steps[] = {
            {kHub, [&scene] { Click(scene, kHub + "/Challenge"); }},
            {kMap, [&scene] { Click(scene, kMap + "/Modes/Tower/Click"); }},
            {kLessonReward, [&scene] { Click(scene, kLessonReward + "/Done"); }},
            {kTower, [&scene] { PressBack(scene, kTower); }},
            {kMap, [&scene] { PressBack(scene, kMap); }},
            {kHub, [] {}},
        };
        if (next >= std::size(steps)) return;
        const Step& step = steps[next];
        if (!IsShown(scene, step.screen)) {
            standing = 0;
            return;
        }
        if (++standing < kLook) return;
        seen.push_back(step.screen);
        // Only the screen of the step stands among the three.
        for (const std::string* other : {&kHub, &kMap, &kTower})
            if (*other != step.screen && IsShown(scene, *other)) seen.push_back("also " + *other);
        step.act();
        standing = 0;
        ++next;
    }

    std::vector<std::string> seen;

private:
    std::size_t next = 0;
    int standing = 0;
};

// Headless, after node 1 the player goes to the lobby; from the hub the
// challenge map opens, its tower button (opened by the remote override)
// opens the tower under the tower lesson's reward, and once that is taken the
// back key leads to the challenge map and then to the hub.
TEST(ChallengeMapInTheRunningGameTest, TheHubOpensTheMapTheTowerAndTheBackKeyReturns) {
    test_support::TempFolder data;
    std::ofstream(data.Path() / "remote_config.json") << R"({"tower_unlock": "1|NULL"})";
    const std::filesystem::path script = data.Path() / "taps.jsonl";
    {
        std::ofstream taps(script);
        for (int tick = 600; tick < 3000; tick += 20) taps << "{\"tick\": " << tick << ", \"tap\": \"" << kWinLobby << "\"}\n";
    }
    std::vector<std::string> arguments{"--node", "1", "--seed", "11", "--script", script.string(), "--frames", "3200",
                                       "--headless", "--fast", "--data-dir", data.Path().string()};
    const app_main::ParsedOptions parsed = app_main::ParseGameOptions(arguments);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ChallengeMapWalk walk;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(parsed.options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                         [&walk](platform::engine::Scene& scene) { walk(scene); });
    testing::internal::GetCapturedStderr();
    const std::string log = ReadText(data.Path() / "game.log");
    ASSERT_EQ(status, 0) << out.str();
    EXPECT_EQ(walk.seen, (std::vector<std::string>{kHub, kMap, kLessonReward, "also " + kTower, kTower, kMap, kHub}))
        << log;
    EXPECT_EQ(log.find("could not open"), std::string::npos) << log;
    EXPECT_NE(ReadText(data.Path() / "analytics.jsonl").find(R"("location":"challenge")"), std::string::npos)
        << "the challenge map's screen analytics";
}

}  // namespace GAME_FILE_LOCAL
