#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "helpers/TimeUtils.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "features/tutorial/groups/NodeHintGroups.h"
#include "support/app/BattleScreenReading.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;
using platform::render::DrawCommand;

const std::string kInterface = "UI_Camera1/DungeonInterfaceView/";
const std::string kPad = kInterface + "InputContainer/UserButtonInputLayout/";
const std::string kHeroBar =
    kInterface + "MainCharacterInfoContainer/MainCharacterInfoContainer/MainCharacterHealthBarView/";
const std::string kObjective = kInterface + "ObjectiveContainer/DungeonObjectiveView/Table/DungeonObjectiveItemView/Content";
const std::string kTopRight = kInterface + "TopRightContainer/";

// Longer than node 1 takes to set up and for a monster to reach the hero.
constexpr int64_t kFrameLimit = 1500;

dungeon::DungeonService* BoardOf(platform::engine::Scene& scene) {
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
    return context ? context->Injection().TryGet<dungeon::DungeonService>().get() : nullptr;
}

// The first frame of the run on which a damage number floats over the hero,
// drawn as the game draws it, and what the player reads on it.
class FirstNumberOverTheHero {
public:
    void AfterFrame(platform::engine::Scene& scene) {
        ++frame;
        if (seen) return;
        dungeon::DungeonService* board = BoardOf(scene);
        if (board == nullptr) return;
        if (!listening) {
            listening = true;
            platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
            root->GetComponent<dungeon::DungeonContextView>()->GetContext()->Injection()
                .Get<dungeon::OnDungeonStartSignal>()->AddOnce([this] { startFrame = frame; });
        }
        const core::Entity* hero = board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
        const dungeon::HUDView* hud = hero ? app_test::FighterHUDOf(scene, *hero) : nullptr;
        if (hud == nullptr || hud->damageText == nullptr || hud->damageText->LiveEntries().empty()) return;
        const dungeon::HUDText::Entry& entry = hud->damageText->LiveEntries().front();
        // Once it has grown to its size.
        if (entry.label == nullptr || entry.label->Owner().GetTransform().LocalScale().x < 1.0f) return;
        seen = true;
        shownFrame = frame;
        screen.Draw(scene);
        number = entry.label->text;
        numberDrawn = screen.TextAt(number, scene, entry.object.Get());
        head = app_test::HeadOnScreen(scene, *hero);
        attackDrawn = screen.DrawnAt(scene, kPad + "Attack");
        stickDrawn = screen.DrawnAt(scene, kPad + "JoyStick/Base");
        heroName = app_test::BattleScreenReading::LabelText(scene, kHeroBar + "Name");
        heroNameDrawn = screen.LabelDrawnAt(scene, kHeroBar + "Name");
        heroPercent = app_test::BattleScreenReading::LabelText(scene, kHeroBar + "Bar/Percent");
        heroPercentDrawn = screen.LabelDrawnAt(scene, kHeroBar + "Bar/Percent");
        heroFillDrawn = screen.DrawnAt(scene, kHeroBar + "Bar/Fill");
        objective = app_test::BattleScreenReading::LabelText(scene, kObjective);
        objectiveDrawn = screen.LabelDrawnAt(scene, kObjective);
        nodeName = app_test::BattleScreenReading::LabelText(scene, kTopRight + "Info/Node");
        time = app_test::BattleScreenReading::LabelText(scene, kTopRight + "Time");
        const auto* record = board->GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
        secondsPlayed = record ? record->GetTimePlayed() : -1;
        timeDrawn = screen.LabelDrawnAt(scene, kTopRight + "Time");
    }

    app_test::BattleScreenReading screen;
    int64_t frame = 0;
    bool listening = false;
    bool seen = false;
    int64_t startFrame = -1;
    int64_t shownFrame = -1;
    std::string number;
    std::optional<platform::engine::Vector2> head;
    std::string heroName;
    std::string heroPercent;
    std::string objective;
    std::string nodeName;
    std::string time;
    int32_t secondsPlayed = -1;
    // Copies would dangle once the next frame is drawn; these are read
    // before it.
    const DrawCommand* numberDrawn = nullptr;
    const DrawCommand* attackDrawn = nullptr;
    const DrawCommand* stickDrawn = nullptr;
    const DrawCommand* heroNameDrawn = nullptr;
    const DrawCommand* heroPercentDrawn = nullptr;
    const DrawCommand* heroFillDrawn = nullptr;
    const DrawCommand* objectiveDrawn = nullptr;
    const DrawCommand* timeDrawn = nullptr;
};

int RunHeadless(const std::filesystem::path& data, int64_t frames, const app_main::FrameWatch& watch,
                std::optional<std::filesystem::path> screenshot, std::string& output) {
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    // Straight into node 1, past the hub and the world map.
    options.node = 1;
    options.dataDir = (data / "save").string();
    options.frames = frames;
    // The hero stands while the monsters come: no auto-play; and both runs
    // play the same battle.
    options.autoPlay = false;
    options.seed = 20261228;
    if (screenshot) options.screenshot = screenshot->string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out, watch);
    output = out.str() + testing::internal::GetCapturedStderr();
    return status;
}

// Whether some pixel inside the box is within `steps` of the colour in each
// channel.
bool ShowsIn(const test_support::PngPicture& picture, const platform::engine::Rect& box, platform::engine::Color colour,
             int steps = 3) {
    const auto step = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()) && y < picture.Height(); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()) && x < picture.Width(); ++x) {
            const auto pixel = picture.At(std::max(x, 0), std::max(y, 0));
            if (std::abs(pixel[0] - step(colour.r)) <= steps && std::abs(pixel[1] - step(colour.g)) <= steps &&
                std::abs(pixel[2] - step(colour.b)) <= steps)
                return true;
        }
    }
    return false;
}

// `game --headless --fast` plays node 1 until a monster's hit on the hero
// floats its number: that frame of the screen holds the pad, the hero's
// bar, the objectives, the node's name and the play time, and the number
// over the hero's head; a screenshot of the same frame shows them.
TEST(BattleScreenInTheRunningGameTest, MidBattleTheScreenDrawsThePadHeroBarObjectivesAndTheNumberOverTheHero) {
    test_support::TempFolder data;
    FirstNumberOverTheHero watch;
    std::string output;
    ASSERT_EQ(RunHeadless(data.Path(), kFrameLimit, [&watch](platform::engine::Scene& scene) { watch.AfterFrame(scene); },
                          std::nullopt, output),
              0)
        << output;
    ASSERT_TRUE(watch.seen) << "no number floated over the hero in " << kFrameLimit << " frames\n" << output;
    ASSERT_GE(watch.startFrame, 0) << output;

    SCOPED_TRACE("frame " + std::to_string(watch.shownFrame));
    EXPECT_NE(watch.attackDrawn, nullptr) << "the pad's attack button";
    EXPECT_NE(watch.stickDrawn, nullptr) << "the pad's stick";
    EXPECT_EQ(watch.heroName, "Max");
    EXPECT_NE(watch.heroNameDrawn, nullptr) << "the hero bar's name";
    EXPECT_NE(watch.heroPercent.find('%'), std::string::npos) << watch.heroPercent;
    EXPECT_NE(watch.heroPercentDrawn, nullptr) << "the hero bar's health";
    EXPECT_NE(watch.heroFillDrawn, nullptr) << "the hero bar's fill";
    EXPECT_EQ(watch.objective.rfind("Defeat the enemies ", 0), 0u) << "the objective's text, not its key: "
                                                                    << watch.objective;
    EXPECT_NE(watch.objectiveDrawn, nullptr) << "the objective";
    EXPECT_EQ(watch.nodeName, "Thornwood 1 Normal") << "the node's name from the texts, not its key";

    // The play time follows the battle's steps since the run started, not
    // the wall clock of a run flat out; a new hero's first node holds its
    // stages for the world-map lesson's moment, which it does not count.
    const int64_t steps = watch.shownFrame - watch.startFrame;
    EXPECT_GE(watch.secondsPlayed, 1);
    EXPECT_NEAR(watch.secondsPlayed, static_cast<double>(steps) * 0.02 - features::TutorialGroup101::kBattleHoldSeconds,
                1.0);
    EXPECT_EQ(watch.time, helpers::TimeUtils::TimeToString(watch.secondsPlayed, false));
    EXPECT_NE(watch.timeDrawn, nullptr) << "the play time";

    ASSERT_FALSE(watch.number.empty());
    EXPECT_EQ(watch.number[0], '-') << "damage on the hero's side: " << watch.number;
    ASSERT_NE(watch.numberDrawn, nullptr) << "the number " << watch.number;
    ASSERT_TRUE(watch.head.has_value());
    const platform::engine::Rect numberBox = watch.numberDrawn->rect;
    const float numberX = numberBox.x + numberBox.width * 0.5f;
    const float numberBottom = numberBox.YMax();
    EXPECT_NEAR(numberX, watch.head->x, 40.0f) << "over the hero's head";
    EXPECT_LT(numberBottom, watch.head->y + 10.0f) << "above the head";
    EXPECT_GT(numberBottom, watch.head->y - 80.0f) << "just above the head";

    // The same frame again, written as a PNG by the game.
    const platform::engine::Rect attackBox = watch.attackDrawn ? watch.attackDrawn->rect : platform::engine::Rect{};
    const platform::engine::Color attackColour = watch.attackDrawn ? watch.attackDrawn->color : platform::engine::Color{};
    const platform::engine::Rect fillBox = watch.heroFillDrawn ? watch.heroFillDrawn->rect : platform::engine::Rect{};
    const platform::engine::Color fillColour = watch.heroFillDrawn ? watch.heroFillDrawn->color : platform::engine::Color{};
    const platform::engine::Color numberColour = watch.numberDrawn->color;
    const auto png = data.Path() / "mid-battle.png";
    test_support::TempFolder again;
    ASSERT_EQ(RunHeadless(again.Path(), watch.shownFrame, {}, png, output), 0) << output;
    std::string error;
    const std::optional<test_support::PngPicture> picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), app_test::BattleScreenReading::kWidth);
    EXPECT_EQ(picture->Height(), app_test::BattleScreenReading::kHeight);
    EXPECT_TRUE(ShowsIn(*picture, attackBox, attackColour)) << "the attack button";
    EXPECT_TRUE(ShowsIn(*picture, fillBox, fillColour)) << "the hero bar's fill";
    // The number's gradient darkens its colour from the top of its glyphs.
    EXPECT_TRUE(ShowsIn(*picture, numberBox, numberColour, 16)) << "the number's colour where it is drawn";
}

}  // namespace GAME_FILE_LOCAL
