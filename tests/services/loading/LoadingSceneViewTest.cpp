/*
 * Drives a loading screen view through its public calls and reads the outcome off the scene
 * objects by path: percentage, tip, background, title, loading bar and advert bar. The fixture
 * loads the scene and builds the view's services, and the tests step frames by hand because the
 * title and the advert countdown advance with them. A scripted gate plays the advert source, so a
 * test decides whether an advert exists and when it ends. The tests at the end check the character
 * records of the asset and the equipment chosen for the displayed hero.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiEventSystem.h"
#include "services/loading/InterstitialGate.h"
#include "services/loading/LoadingSceneCharacterConfigAsset.h"
#include "services/loading/LoadingSceneCharacterControl.h"
#include "services/loading/LoadingSceneView.h"
#include "services/state/PlayState.h"
#include "support/app/LoadingScreenFixture.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using app::LoadingModeType;
using app::LoadingSceneType;

// An interstitial gate whose availability the test sets; it records the
// calls and keeps the show's callback for the test to answer.
class ScriptedGate final : public app::InterstitialGate {
public:
    void Prepare() override { calls.push_back("prepare"); }
    void LoadNewAds() override {
        // The call is recorded before the throw, so a load that fails still leaves "load" in the
        // list.
        calls.push_back("load");
        if (failLoad) throw std::runtime_error("no advert network");
    }
    bool IsAvailable() override { return available; }
    void Show(std::function<void(bool)> onComplete) override {
        calls.push_back("show");
        // Keeping the callback instead of answering it leaves the advert open until the test calls
        // shown(true) or shown(false), so the state in between can be checked.
        shown = std::move(onComplete);
    }

    bool available = true;
    bool failLoad = false;
    std::vector<std::string> calls;
    std::function<void(bool)> shown;
};

// The services point at this fixture's gate and resources, and the metrics callback captures the
// fixture itself, so the view may use them no longer than the fixture lives.
class LoadingSceneViewTest : public ::testing::Test, protected app_test::LoadingScreenFixture {
protected:
    void SetUp() override {
        AddLoadingScene();
        ASSERT_TRUE(scenes.LoadScene("LoadingScene").Ok());
        view = scene.FindRoot("LoadingScreen")->GetComponent<app::LoadingSceneView>();
        ASSERT_NE(view, nullptr);
    }

    // The config loader answers every name with nullopt, so the advert table mapped here is the
    // one table given any text. Services(0) therefore yields {"config": {"countdown": 0}}, the
    // length that reaches the view's advert countdown.
    app::LoadingSceneView::Services Services(int32_t countdown = 3) {
        app::LoadingSceneView::Services services;
        services.resources = &resources;
        services.configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        services.configs->MapConfig<config::InterstitialAdsConfig>(
            "{\"config\": {\"countdown\": " + std::to_string(countdown) + "}}");
        services.interstitialGate = &gate;
        services.sendInterstitialShown = [this] { ++metricsSent; };
        return services;
    }

    platform::engine::SceneObject& Part(const char* path) {
        platform::engine::SceneObject* found = platform::ui::FindByPath(scene, std::string("LoadingScreen/") + path);
        // The helpers below dereference what they find, so a mistyped path ends the test with an
        // exception naming that path rather than with a null access.
        if (found == nullptr) throw std::logic_error(path);
        return *found;
    }
    std::string Text(const char* path) { return Part(path).GetComponent<platform::ui::Label>()->text; }
    // This reads the object's own switch and not the state of its parents, which is why tests ask
    // about a container and the objects inside it separately.
    bool Shown(const char* path) { return Part(path).ActiveSelf(); }
    std::string Background() {
        const auto& picture = Part("Container/Background").GetComponent<platform::ui::Texture>()->mainTexture;
        // The placeholder keeps "no picture at all" apart from a picture whose path is empty or
        // incomplete.
        return picture ? picture->path : std::string("(none)");
    }

    // The scene and the resources belong to the base class and so exist before this member, which
    // is built from both.
    platform::engine::SceneManager scenes{scene, resources.Assets()};
    // Points into the loaded scene and becomes stale when the screen is destroyed; SetUp has to
    // run again before it is used afterwards.
    app::LoadingSceneView* view = nullptr;
    ScriptedGate gate;
    int metricsSent = 0;
};

// The progress is clamped to 0..1 first, then multiplied and cut: 0.999 gives 99.9 and reads 99%,
// so 100% never appears early, while 1.5 becomes 1 and -0.2 becomes 0.
TEST_F(LoadingSceneViewTest, ThePercentageIsTheTruncatedShareOfTheClampedProgress) {
    struct Case {
        float progress;
        const char* shown;
    };
    for (const Case& c : {Case{0.0f, "0%"}, Case{0.5f, "50%"}, Case{0.999f, "99%"}, Case{1.5f, "100%"},
                          Case{-0.2f, "0%"}}) {
        view->UpdateProgressBar(c.progress);
        EXPECT_EQ(Text("Percentage"), c.shown) << c.progress;
    }
}

// Neither Use nor Active has been called here. The adverts already count as finished, so code that
// waits for IsFinishAds is not held up when no advert was requested.
TEST_F(LoadingSceneViewTest, ANewScreenReadsZeroWithItsTipOffAndNoCountdownBar) {
    EXPECT_EQ(Text("Percentage"), "0%");
    EXPECT_FALSE(Part("Tip").GetComponent<platform::ui::Label>()->Enabled());
    EXPECT_FALSE(Shown("Ads"));
    EXPECT_TRUE(view->IsFinishAds());
}

// Each look and layout shows its parts; the hero's title is written after
// the end of the frame.
TEST_F(LoadingSceneViewTest, EachLookAndLayoutShowsItsParts) {
    // The arena layout builds its part from this template. The name in the JSON is the one the
    // loop later looks for under Container, so the two must stay equal.
    AddTemplate(app::LoadingSceneView::kArenaTemplatePath, R"({"name": "loading_scene_arena"})");
    struct Case {
        LoadingSceneType look;
        LoadingModeType layout;
        int32_t group;
        const char* title;
        const char* background;
        bool titleShown;
        bool barShown;
        bool arena;
    };
    // The look is Model throughout, so the differences come from the layout and the group. Normal
    // takes both title and picture from the group, DailyChallenge keeps the picture but hides the
    // title, and Arena drops picture, title and bar in favour of the template's object.
    const Case cases[] = {
        {LoadingSceneType::Model, LoadingModeType::Normal, 2, "RUZOZ\nHIGH BATTLE SORCERESS",
         "GUITextures/Loading/loading_screen_ruzoz", true, true, false},
        {LoadingSceneType::Model, LoadingModeType::Normal, 4, "MOUNT\nCURSED ARMOR",
         "GUITextures/Loading/loading_screen_mount", true, true, false},
        // A group outside 1..4: no title, the bare folder as the picture.
        {LoadingSceneType::Model, LoadingModeType::Normal, 7, "", "GUITextures/Loading/", true, true, false},
        {LoadingSceneType::Model, LoadingModeType::DailyChallenge, 1, "", "GUITextures/Loading/loading_screen_demon",
         false, true, false},
        {LoadingSceneType::Model, LoadingModeType::Arena, 1, "", "(none)", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        // Each pass ends by destroying its screen, so a new one is loaded here and view is pointed
        // at it.
        SetUp();
        view->Use(Services());
        // The group has to be set before Active, because the title and the picture expected below
        // are chosen from it.
        view->groupId = c.group;
        view->Active(c.look, c.layout);
        Frame();
        EXPECT_TRUE(Shown("Container"));
        // The title's container stays on in all the cases; DailyChallenge and Arena switch off
        // just the Title object inside it, which is checked separately below.
        EXPECT_TRUE(Shown("Container/TitleContainer"));
        EXPECT_EQ(Text("Container/TitleContainer/Title"), c.title);
        EXPECT_EQ(Background(), c.background);
        EXPECT_EQ(Shown("Container/TitleContainer/Title"), c.titleShown);
        EXPECT_EQ(Shown("Bar"), c.barShown);
        EXPECT_EQ(Part("Container").FindChild("loading_scene_arena") != nullptr, c.arena);
        EXPECT_EQ(view->LoadingModeType(), c.layout);
        platform::engine::SceneObject::Destroy(*scene.FindRoot("LoadingScreen"));
        // Destroy alone leaves the removal pending. Flushing completes it before the next pass
        // loads another root with the same name.
        scene.FlushDestroyed();
    }
}

TEST_F(LoadingSceneViewTest, TheStaticLookShowsItsPictureAndNoneHidesEverything) {
    view->Use(Services());
    view->Active(LoadingSceneType::Static, LoadingModeType::Normal);
    EXPECT_TRUE(Shown("Container"));
    EXPECT_TRUE(Shown("Container/StaticContainer"));
    EXPECT_FALSE(Shown("Container/TitleContainer"));
    // The same view is activated a second time, so this also shows that a later look replaces the
    // parts of the earlier one.
    view->Active(LoadingSceneType::NoneDisplay, LoadingModeType::Normal);
    EXPECT_FALSE(Shown("Container"));
    EXPECT_FALSE(Shown("Container/Container3D"));
}

// Nothing in these services supplies tip texts. EnableTip must still switch the label on and leave
// it empty, not keep old text or fail.
TEST_F(LoadingSceneViewTest, WithoutLocalisedTipsTheTipIsEmptyButShown) {
    view->Use(Services());
    view->EnableTip();
    const auto* tip = Part("Tip").GetComponent<platform::ui::Label>();
    EXPECT_TRUE(tip->Enabled());
    EXPECT_EQ(tip->text, "");
}

// A countdown of 3 s steps by 0.02 s in single precision: the number
// (remaining + 0.9, truncated) reads 3, then 2, 1 and 0 as the remaining time
// falls to about 2.08, 1.08 and 0.08 s, and the last call, where it first
// drops to 0 or below, is the 151st.
TEST_F(LoadingSceneViewTest, TheCountdownStepsInSinglePrecisionToItsLastCall) {
    std::vector<float> calls;
    core::KRELCoroutiner::StartCoroutine(view->Countdown(3.0f, [&calls](float remaining) { calls.push_back(remaining); }),
                                         true);
    // The emptiness test comes first because back() on an empty vector is undefined. The limit of
    // 400 frames is well above the 151 needed, so a countdown that never ends fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 400 && (calls.empty() || calls.back() > 0.0f); ++frame) Frame();
    // The exact count pins the arithmetic: 150 steps of 0.02 nominally use up 3 s, so a different
    // rounding of the remaining time can move the last call by one.
    ASSERT_EQ(calls.size(), 151u);
    EXPECT_LE(calls.back(), 0.0f);
    EXPECT_GT(calls[149], 0.0f);
    std::vector<std::pair<int, float>> changes;  // number shown, remaining time where it first shows
    // Starting from 3, the number on show at the beginning, keeps the first calls from being
    // recorded as a change.
    int shown = 3;
    for (float remaining : calls) {
        // Adding 0.9 before the cut keeps a number up for most of its second: 2.50 gives 3.40 and
        // reads 3, while 2.08 gives 2.98 and reads 2.
        const int number = static_cast<int>(remaining + 0.9f);
        if (number != shown) changes.emplace_back(number, remaining);
        shown = number;
    }
    ASSERT_EQ(changes.size(), 3u);
    const float expected[] = {2.08f, 1.08f, 0.08f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].first, 2 - static_cast<int>(i));
        // The tolerance is just over half a step of 0.02, so it absorbs rounding but rejects a
        // change that comes a whole step early or late.
        EXPECT_NEAR(changes[i].second, expected[i], 0.011f);
    }
    // More frames call nothing more.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(calls.size(), 151u);
}

// The advert's countdown holds the loading until the advert has been shown:
// the countdown bar replaces the loading bar, and the analytics hear of an
// advert shown.
TEST_F(LoadingSceneViewTest, TheAdvertCountdownHoldsTheLoadingUntilTheAdvertEnds) {
    view->Use(Services(3));
    // This merely records the request. The gate is prepared and loaded by the Active call that
    // follows, so the order of the two matters.
    view->EnableInterstitialAds();
    view->Active(LoadingSceneType::Model, LoadingModeType::Normal);
    EXPECT_EQ(gate.calls, (std::vector<std::string>{"prepare", "load"}));
    EXPECT_FALSE(view->IsFinishAds());
    EXPECT_EQ(Text("Ads/Label"), "Advert in 3");
    EXPECT_TRUE(Shown("Ads"));
    EXPECT_FALSE(Shown("Bar"));
    // Two frames take off at most 0.04 s. About 2.96 s remain, which with 0.9 added is 3.86 and
    // still reads 3.
    Frame();
    Frame();
    EXPECT_EQ(Text("Ads/Label"), "Advert in 3");
    // Waits for the third recorded call, "show", which comes when the countdown runs out; the
    // frame limit makes a missing call fail at the assertion below.
    for (int frame = 0; frame < 400 && gate.calls.size() < 3; ++frame) Frame();
    ASSERT_EQ(gate.calls, (std::vector<std::string>{"prepare", "load", "show"}));
    EXPECT_EQ(Text("Ads/Label"), "Advert in 0");
    EXPECT_EQ(Text("Ads/Percentage"), "100%");
    // Asking for the advert is not enough to free the loading; that waits for the gate's answer.
    EXPECT_FALSE(view->IsFinishAds());

    // Answers as the advert source would after a completed advert. The view swaps the bars back
    // and reports the metric within this call, with no frame in between.
    gate.shown(true);
    EXPECT_TRUE(view->IsFinishAds());
    EXPECT_TRUE(Shown("Bar"));
    EXPECT_FALSE(Shown("Ads"));
    EXPECT_EQ(metricsSent, 1);
}

// A countdown of no time shows its bar full rather than dividing by zero.
TEST_F(LoadingSceneViewTest, ACountdownOfNoTimeAsksForTheAdvertAtOnceWithAFullBar) {
    view->Use(Services(0));
    view->EnableInterstitialAds();
    view->Active(LoadingSceneType::Static, LoadingModeType::Normal);
    // A few frames are allowed because the countdown still runs as a routine, but far fewer than
    // any visible wait would take.
    for (int frame = 0; frame < 5 && gate.calls.size() < 3; ++frame) Frame();
    ASSERT_EQ(gate.calls.size(), 3u);
    EXPECT_EQ(Text("Ads/Percentage"), "100%");
    // An advert that was not shown to its end frees the loading just the same but is not counted
    // in the metrics.
    gate.shown(false);
    EXPECT_TRUE(view->IsFinishAds());
    EXPECT_EQ(metricsSent, 0);
}

TEST_F(LoadingSceneViewTest, AnAdvertThatIsNotAvailableOrFailsLeavesLoadingFree) {
    struct Case {
        bool available;
        bool failLoad;
    };
    // The first case has no advert to offer; in the second the gate claims to have one but its
    // load throws. Both must leave the normal loading bar in place at once, without a frame being
    // run.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        // A capture made anew for each case keeps the error of one from answering for the other.
        test_support::LogCapture log;
        gate.available = c.available;
        gate.failLoad = c.failLoad;
        view->Use(Services());
        view->EnableInterstitialAds();
        view->Active(LoadingSceneType::Static, LoadingModeType::Normal);
        EXPECT_TRUE(view->IsFinishAds());
        EXPECT_TRUE(Shown("Bar"));
        EXPECT_FALSE(Shown("Ads"));
        // The exception must end up in the log and not escape from Active; the unavailable case
        // must not log that error.
        EXPECT_EQ(log.HasError("no advert network"), c.failLoad);
    }
}

// Without the request, no advert is asked for; the switch is used up by one
// activation.
TEST_F(LoadingSceneViewTest, TheAdvertIsAskedForOnlyOnTheActivationAfterItWasEnabled) {
    view->Use(Services());
    view->Active(LoadingSceneType::Static, LoadingModeType::Normal);
    EXPECT_TRUE(gate.calls.empty());
    // With no advert available the next activation starts no countdown, so the list can hold
    // nothing beyond "prepare" and "load".
    gate.available = false;
    view->EnableInterstitialAds();
    view->Active(LoadingSceneType::Static, LoadingModeType::Normal);
    // A request that lasted beyond one activation would add a second "prepare" and "load" to the
    // list here.
    view->Active(LoadingSceneType::Static, LoadingModeType::Normal);
    EXPECT_EQ(gate.calls, (std::vector<std::string>{"prepare", "load"}));
}

TEST_F(LoadingSceneViewTest, DestroyingTheScreenEndsTheLoadingState) {
    app::PlayState()->SetInLoadingScene(true);
    view->ForceDestroy();
    // The flag is cleared by ForceDestroy itself, while the object's removal is still pending
    // until the flush below.
    EXPECT_FALSE(app::PlayState()->IsInLoadingScene());
    // A load that starts in the same frame keeps its flag when the old
    // screen's destruction completes.
    app::PlayState()->SetInLoadingScene(true);
    scene.FlushDestroyed();
    EXPECT_TRUE(app::PlayState()->IsInLoadingScene());
}

// Groups run from 1 to 4. Before Init, and for an id past the range, the lookup answers null, so
// callers have to check the result.
TEST(LoadingSceneCharacterConfigAssetTest, InitGivesEachGroupADefaultRecord) {
    app::LoadingSceneCharacterConfigAsset asset;
    EXPECT_EQ(asset.GetCharacterConfig(1), nullptr);
    asset.Init();
    ASSERT_EQ(asset.CharacterConfigs.size(), 4u);
    for (int32_t group = 1; group <= 4; ++group) {
        const app::LoadingSceneCharacterConfig* config = asset.GetCharacterConfig(group);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->groupId, group);
        EXPECT_FLOAT_EQ(config->relativePosY, 0.5f);
        EXPECT_FLOAT_EQ(config->scale, 200.0f);
        EXPECT_TRUE(config->Animations.empty());
    }
    EXPECT_EQ(asset.GetCharacterConfig(5), nullptr);
    EXPECT_EQ(app::LoadingSceneCharacterControl::GetTitle(0), "");
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

// The hero display's look comes from one of the asset's sets; a piece the
// visual table does not know is left out, the others show at their look's
// highest rarity.
TEST(LoadingSceneCharacterControlTest, TheDisplayedLookWearsOneSetOfTheAsset) {
    config::ConfigManager configs(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                  "1.0");
    // The project's real table is read here, so the expectations on visual 1 below depend on the
    // data in that file.
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/EquipmentVisualConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    configs.MapConfig<config::EquipmentVisualConfig>(text.str());
    const auto visuals = configs.GetConfig<config::EquipmentVisualConfig>();
    ASSERT_NE(visuals, nullptr);
    platform::engine::Random random;
    // A fixed seed makes the choice among the sets repeatable; with the single set added below the
    // draw can have just one outcome.
    random.InitState(3);

    app::LoadingSceneCharacterConfigAsset asset;
    // An asset without sets gives a look with no weapon instead of failing on an empty choice.
    EXPECT_FALSE(app::LoadingSceneCharacterControl::GetDisplayCharacterInfo(&asset, visuals.get(), random).weapon);
    app::LoadingSceneChacterSetEquipment set("knight");
    set.list.emplace_back(config::EquipmentType::WEAPON, 1);
    // An id that the table does not hold, which should leave the helmet out without spoiling the
    // weapon of the same set.
    set.list.emplace_back(config::EquipmentType::HELMET, 987654);
    asset.sets.push_back(set);
    const app::DisplayCharacterInfo look =
        app::LoadingSceneCharacterControl::GetDisplayCharacterInfo(&asset, visuals.get(), random);
    ASSERT_TRUE(look.weapon);
    EXPECT_EQ(look.weapon->visualId, 1);
    // The set names no rarity, so this value is found through the visual table: COMMON is the
    // highest one there for this look.
    EXPECT_EQ(look.weapon->Rarity, static_cast<int32_t>(config::Rarity::COMMON));
    EXPECT_TRUE(look.weapon->available);
    EXPECT_FALSE(look.helmet);
}

}  // namespace GAME_FILE_LOCAL
