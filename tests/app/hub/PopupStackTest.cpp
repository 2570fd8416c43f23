/*
 * Exercises the popup manager and popups derived from BasePopup in a test scene, with a recording
 * audio device and plain lists in place of the screens that route signals would open. A fixture
 * binds the manager and its collaborators into a context, and popups are made inactive under the
 * scene root, so that activating one is what counts as showing it. Control then enters through the
 * back key, a hide call, a destruction or a tick of the scene. The tests read the outcome from the
 * stack, object state, and the recorded signals, tooltips, hides and sounds. Much of the behaviour
 * is deferred by a frame, so the number and place of the ticks matter.
 */
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/hub/HubPopupTables.h"
#include "av/sound/CustomSound.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "core/ApplicationHandler.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/RunningTutorial.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapSignals.h"
#include "helpers/EnumNames.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/View.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "services/state/GameStaticData.h"
#include "support/audio/TestSound.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/UiTestScene.h"
#include "ui/popup/PopupManager.h"
#include "ui/screens/ChallengeMapSignals.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// The context takes this as its exception callback. The empty body means that a failure reported
// through it does not fail a test by itself.
void IgnorePopupCommandFailure(const std::exception&) {}

// Stands in for the running tutorial. A test writes group directly, and nullopt means that no
// tutorial runs.
class TutorialGroup final : public dungeon::RunningTutorial {
public:
    std::optional<int32_t> RunningGroup() override { return group; }
    std::optional<int32_t> group;
};

// A popup known to the routes by the name it is given.
class NamedPopup : public dungeon::BasePopup {
public:
    // Routes match on this name and not on the scene object's name. Open gives only the object
    // name, so a test that needs a route or an ignore rule must set name itself or go through
    // Screen. The view points into name, so changing name invalidates views already handed out.
    std::string_view TypeName() const override { return name; }
    std::string name;
};

// A popup the back key leaves open.
class StayingPopup final : public dungeon::BasePopup {
public:
    bool EnableBack() const override { return false; }
};

// The sounds a popup may open with, each a short clip of its own.
const std::filesystem::path& WithPopupSounds(const test_support::TempFolder& folder) {
    // The files must exist before the folder is given to SoundClips, which is why the fixture
    // calls this inside that member's initialiser. SHOW_POPUP, for example, becomes
    // UI/SHOW_POPUP.tone.json, the counterpart of "Sound/UI/SHOW_POPUP" in the settings below.
    for (av::UISfx sound : {av::UISfx::SHOW_POPUP, av::UISfx::BTN_CANCEL}) {
        const auto path = folder.Path() / "UI" / (std::string(helpers::EnumToString(sound)) + ".tone.json");
        std::filesystem::create_directories(path.parent_path());
        test_support::WriteTestSound(path, 0.05f);
    }
    return folder.Path();
}

constexpr const char* kPopupSoundSettings =
    R"({"volumes": {}, "uiSfx": {"SHOW_POPUP": "Sound/UI/SHOW_POPUP", "BTN_CANCEL": "Sound/UI/BTN_CANCEL"},)"
    R"( "music": {}, "ambience": {}})";

// Popups under the "UI" camera of an 800x600 interface, in a context whose
// binder holds the game's popup stack (with the route signals, recorded as
// they are dispatched), a tutorial that runs when told, the tooltip signal,
// the play state and counted sounds.
class PopupStackFixture : public ::testing::Test {
protected:
    PopupStackFixture() {
        auto& injection = context.Injection();
        app::AddHubPopupTables(*manager, injection);
        injection.Bind<dungeon::PopupStack>().ToValue(manager);
        injection.Bind<dungeon::RunningTutorial>().ToValue(tutorial);
        injection.Bind<dungeon::ShowTooltipPopupSignal>().ToValue(tooltip);
        // Bound under the dungeon type, while the fixture keeps the app type so that tests can
        // query the same object.
        injection.Bind<dungeon::GameStaticData>().ToValue(playState);
        Record<dungeon::ShowMainScenePopupSignal>("ShowMainScenePopupSignal");
        Record<features::ReshowWorldMapSignal>("ReshowWorldMapSignal");
        Record<dungeon::ShowEquipmentPopupSignal>("ShowEquipmentPopupSignal");
        Record<ui::ShowChallengeMapPopupSignal>("ShowChallengeMapPopupSignal");
        Record<dungeon::ShowBloodyTowerPopupSignal>("ShowBloodyTowerPopupSignal");
        home.AddComponent<platform::inject::ContextView>(context);
        tooltip->AddListener([this](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });
    }

    // Binds a signal whose dispatch only appends its name to dispatched. No screen opens in
    // response, so a test has to show the next screen itself. The listener captures name by value
    // because the argument is a temporary that is gone once the constructor moves on.
    template <class S>
    void Record(const std::string& name) {
        auto signal = std::make_shared<S>();
        signal->AddListener([this, name] { dispatched.push_back(name); });
        context.Injection().Bind<S>().ToValue(signal);
    }

    // Creates a popup under home, which carries the context view, and leaves it hidden. This is
    // the point to set a name, a sound, a panel or smoothTween, since those are read when the
    // popup is shown.
    template <class P>
    P& Make(const std::string& objectName) {
        SceneObject& object = ui.scene.CreateObject(objectName, &home);
        object.SetLayer(home.Layer());
        // Must precede AddComponent, so that adding the popup to an active object does not already
        // count as a showing.
        object.SetActive(false);
        return object.AddComponent<P>();
    }
    template <class P>
    P& Open(const std::string& objectName) {
        P& popup = Make<P>(objectName);
        popup.Owner().SetActive(true);
        return popup;
    }
    // Finds the popup by object name or makes it with object name and type name alike, so repeated
    // steps of a route act on one and the same popup. Whatever child bears that name must hold a
    // NamedPopup, as the component is dereferenced directly.
    NamedPopup& Screen(const std::string& typeName) {
        if (SceneObject* found = home.FindChild(typeName)) return *found->GetComponent<NamedPopup>();
        NamedPopup& popup = Make<NamedPopup>(typeName);
        popup.name = typeName;
        return popup;
    }
    void Show(const std::string& typeName) {
        SceneObject& object = Screen(typeName).Owner();
        // Switching off first turns a call on an already visible popup into a new showing. Without
        // it, showing "WorldmapPopup" a second time while it is still active would change nothing.
        object.SetActive(false);
        object.SetActive(true);
    }
    // One frame of 0.02 s, Update before LateUpdate. Tests that destroy objects call
    // FlushDestroyed themselves.
    void Tick() {
        ui.scene.Update(0.02f);
        ui.scene.LateUpdate(0.02f);
    }
    int Played(av::UISfx sound) const {
        const std::string clip(helpers::EnumToString(sound));
        int count = 0;
        // A substring match, so the folder part of a clip's name does not matter.
        for (const auto& voice : audio.Started())
            if (voice.clip.find(clip) != std::string::npos) ++count;
        return count;
    }

    // Declaration order carries the lifetimes. The folder and audio device come before the clips,
    // the clips before the sound manager, and that before the popup manager that keeps its
    // address. The scene comes last and so is destroyed first, while the manager, context and
    // recording lists that its popups still reach are alive.
    core::ApplicationHandler application;
    test_support::TempFolder soundFolder;
    platform::audio::RecordingAudioDevice audio;
    av::SoundClips clips{audio, WithPopupSounds(soundFolder)};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(kPopupSoundSettings, "popup sounds")};
    platform::inject::Context context{&IgnorePopupCommandFailure};
    std::shared_ptr<ui::PopupManager> manager = std::make_shared<ui::PopupManager>(&sounds);
    std::shared_ptr<TutorialGroup> tutorial = std::make_shared<TutorialGroup>();
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    std::shared_ptr<app::GameStaticData> playState = std::make_shared<app::GameStaticData>();
    std::vector<std::string> tooltips;
    std::vector<std::string> dispatched;
    // What the hide listeners heard: the popup's object and showAnotherPopup.
    // Kept here, since the popups still leave the stack as the fixture goes.
    std::vector<std::pair<std::string, bool>> hides;
    // Called by a test once its setup is done, so earlier hides are not recorded. The token is
    // dropped, so this listener is never removed. Entries carry the object's name, not TypeName.
    void ListenHides() {
        manager->ListenOnHidePopup(
            [this](dungeon::BasePopup& popup, bool another) { hides.emplace_back(popup.Owner().Name(), another); });
    }
    test_support::UiTestScene ui;
    // A reference into ui, so it has to be declared after it.
    SceneObject& home = ui.Root();
};

TEST_F(PopupStackFixture, TheBackKeyTakesEffectFromTheTickAfterTheOpening) {
    auto& popup = Open<NamedPopup>("Settings");
    application.OnBackKey();
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "pressed in the tick it opened";
    // Ends the opening tick. Without this wait, a key press that opens a popup could close it
    // again at once.
    Tick();
    application.OnBackKey();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_FALSE(manager->HasPopupShow());
}

TEST_F(PopupStackFixture, OnePressClosesOnlyTheTopmostPopup) {
    auto& below = Open<NamedPopup>("Below");
    auto& above = Open<NamedPopup>("Above");
    Tick();
    EXPECT_TRUE(manager->IsLastestPopup(above));
    EXPECT_FALSE(below.CanBack());

    application.OnBackKey();
    EXPECT_FALSE(above.Owner().ActiveSelf());
    EXPECT_TRUE(below.Owner().ActiveSelf()) << "one press, one popup, though the one below is asked after";
    EXPECT_TRUE(manager->IsLastestPopup(below));
    // No tick is needed between the presses, because the lower popup's opening tick has long
    // passed.
    application.OnBackKey();
    EXPECT_FALSE(below.Owner().ActiveSelf());
}

TEST_F(PopupStackFixture, APopupThatRefusesTheBackKeyStaysAndKeepsThePopupsBelow) {
    auto& below = Open<NamedPopup>("Below");
    auto& banner = Open<StayingPopup>("Banner");
    Tick();
    application.OnBackKey();
    // A refusal by the topmost popup ends the press. It is not passed on to the popup below, which
    // would close if it were on top.
    EXPECT_TRUE(banner.Owner().ActiveSelf());
    EXPECT_TRUE(below.Owner().ActiveSelf());
}

TEST_F(PopupStackFixture, DuringATutorialOnlyTheWhitelistedGroupsLetTheBackKeyClose) {
    struct Case {
        std::optional<int32_t> group;
        bool closes;
    };
    // Groups 101 to 103 let the key through, 100 lies just outside that range, and nullopt is
    // ordinary play. For 101 the top popup closes without a tooltip; for 100 it stays and exactly
    // one tooltip is heard.
    for (const Case& c : {Case{std::nullopt, true}, Case{101, true}, Case{102, true}, Case{103, true},
                          Case{100, false}, Case{1, false}}) {
        SCOPED_TRACE(c.group ? std::to_string(*c.group) : "no tutorial");
        tooltips.clear();
        auto& below = Open<NamedPopup>("Below");
        auto& top = Open<NamedPopup>("Top");
        // The press must come after the opening tick, or the popup would refuse it for that reason
        // and the tutorial rule would go untested.
        Tick();
        tutorial->group = c.group;
        application.OnBackKey();
        EXPECT_EQ(top.Owner().ActiveSelf(), !c.closes);
        EXPECT_TRUE(below.Owner().ActiveSelf());
        // Only the topmost popup refuses with the tooltip; the one below says nothing.
        EXPECT_EQ(tooltips, c.closes ? std::vector<std::string>{} : std::vector<std::string>{"CANT_BACK_IN_TUT"});
        tutorial->group.reset();
        SceneObject::Destroy(below.Owner());
        SceneObject::Destroy(top.Owner());
        // Really removes both popups, so the next case starts with an empty stack before it opens
        // its own pair.
        ui.scene.FlushDestroyed();
    }
}

TEST_F(PopupStackFixture, ReopeningMakesItTheTopmostAgainAndDestroyingItLeavesTheStack) {
    auto& first = Open<NamedPopup>("First");
    auto& second = Open<NamedPopup>("Second");
    // The stack was First, Second. Hiding takes First out and showing puts it back on top, giving
    // Second, First; destroying First then uncovers Second.
    first.Owner().SetActive(false);
    first.Owner().SetActive(true);
    EXPECT_TRUE(manager->IsLastestPopup(first));
    SceneObject::Destroy(first.Owner());
    ui.scene.FlushDestroyed();
    EXPECT_TRUE(manager->IsLastestPopup(second));
}

// One step of a route case: a screen shown, backed out of by the back key,
// hidden by a button, or some popup destroyed.
struct Step {
    // The first three kinds act on the popup named by screen. DestroyOther makes and destroys a
    // popup of its own and leaves screen unread.
    enum Kind { Show, Back, ButtonHide, DestroyOther } kind;
    std::string screen;
};

struct RouteCase {
    std::string name;
    std::vector<Step> steps;
    // The signals expected, in order. An empty list means that the popup closes without taking a
    // route.
    std::vector<std::string> dispatched;
};

TEST_F(PopupStackFixture, TheBackKeyFollowsTheRecordedReturnElseTheParentRoute) {
    // Showing a full-screen popup after another records the earlier one as its return. In the
    // nested case EquipmentPopup records the world map; backing out of RuneManagerPopup dispatches
    // the equipment signal, and the following Show step plays the part of its receiver. That
    // reopening does not overwrite the record, so the last Back still leads to the world map. In
    // the re-recording case the first Back uses the record up and the second falls back to the
    // parent route, the main scene.
    const std::vector<RouteCase> cases = {
        {"return route", {{Step::Show, "WorldmapPopup"}, {Step::Show, "EquipmentPopup"}, {Step::Back, "EquipmentPopup"}},
         {"ReshowWorldMapSignal"}},
        {"parent route", {{Step::Show, "MainScenePopup"}, {Step::Show, "EquipmentPopup"}, {Step::Back, "EquipmentPopup"}},
         {"ShowMainScenePopupSignal"}},
        {"nested routes keep the first screen's return",
         {{Step::Show, "WorldmapPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::Show, "RuneManagerPopup"},
          {Step::Back, "RuneManagerPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::Back, "EquipmentPopup"}},
         {"ShowEquipmentPopupSignal", "ReshowWorldMapSignal"}},
        {"re-recording replaces the record",
         {{Step::Show, "WorldmapPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::Show, "WorldmapPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::Back, "EquipmentPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::Back, "EquipmentPopup"}},
         {"ReshowWorldMapSignal", "ShowMainScenePopupSignal"}},
        {"a destroyed popup forgets the last full-screen one",
         {{Step::Show, "WorldmapPopup"}, {Step::DestroyOther, ""}, {Step::Show, "EquipmentPopup"}, {Step::Back, "EquipmentPopup"}},
         {"ShowMainScenePopupSignal"}},
        {"a button hide takes no route and keeps the record",
         {{Step::Show, "WorldmapPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::ButtonHide, "EquipmentPopup"},
          {Step::Show, "EquipmentPopup"},
          {Step::Back, "EquipmentPopup"}},
         {"ReshowWorldMapSignal"}},
        {"a popup no route names only closes", {{Step::Show, "Dialog"}, {Step::Back, "Dialog"}}, {}},
        {"the invasion screen is no full-screen one",
         {{Step::Show, "ChallengeMapPopup"}, {Step::Show, "DemonInvasionMainPopup"}, {Step::Back, "DemonInvasionMainPopup"}},
         {"ShowMainScenePopupSignal"}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        dispatched.clear();
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Show: Show(step.screen); break;
                // Calls the popup's back action directly instead of pressing the key, so no tick
                // has to pass after the showing.
                case Step::Back: Screen(step.screen).ExecuteBack(); break;
                case Step::ButtonHide: Screen(step.screen).Hide(); break;
                case Step::DestroyOther: {
                    auto& other = Open<NamedPopup>("Other");
                    SceneObject::Destroy(other.Owner());
                    ui.scene.FlushDestroyed();
                    break;
                }
            }
        }
        // Compares the whole list, so a surplus signal or a wrong order fails as well.
        EXPECT_EQ(dispatched, c.dispatched);
        // The next case starts afresh: every screen goes, and with it what was recorded.
        for (int i = home.ChildCount() - 1; i >= 0; --i) SceneObject::Destroy(*home.GetChild(i));
        // Screen looks popups up by name under home, so a leftover would be reused by the next
        // case together with its state.
        ui.scene.FlushDestroyed();
    }
}

TEST_F(PopupStackFixture, AFullScreenPopupClosesTheOthersButTheIgnoredNotice) {
    auto& dialog = Open<NamedPopup>("Dialog");
    auto& notice = Make<NamedPopup>("Notice");
    // Set before activation, because the exemption goes by type name and the object's name
    // "Notice" would not earn it.
    notice.name = "AchievementUnlockNotifyPopup";
    notice.Owner().SetActive(true);
    ListenHides();

    Show("MainScenePopup");
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    EXPECT_TRUE(notice.Owner().ActiveSelf());
    // The flag is false: being closed by a full-screen popup is not reported as a hide through
    // HideByOpenAnotherPopup.
    EXPECT_EQ(hides, (std::vector<std::pair<std::string, bool>>{{"Dialog", false}}));
    EXPECT_TRUE(manager->IsLastestPopup(Screen("MainScenePopup")));

    // The notice stayed visible but was dropped from the manager's tracking, so hiding it now
    // reaches no listener and the count remains 1.
    notice.Hide();
    EXPECT_EQ(hides.size(), 1u) << "the notice was no longer tracked";
}

TEST_F(PopupStackFixture, HideListenersHearWhetherAnotherPopupOpensAndCanBeRemovedByToken) {
    auto& popup = Open<NamedPopup>("Dialog");
    std::vector<bool> first;
    // Declared ahead of the listener, which captures it by reference and reads it only when
    // called, after the assignment has filled it in. The listener also refers to the local vector,
    // and its removal during the first hide keeps it from being called once these locals are gone.
    core::ListenerHandle firstToken{};
    firstToken = manager->ListenOnHidePopup([&](dungeon::BasePopup&, bool another) {
        first.push_back(another);
        // Removing itself mid-call leaves the other listener's call in place.
        manager->UnListenOnHidePopup(firstToken);
    });
    ListenHides();

    popup.HideByOpenAnotherPopup();
    // The popup is already hidden, so this adds no entry. The next showing and hide produce the
    // second one, with the flag back to false.
    popup.Hide();
    popup.Owner().SetActive(true);
    popup.Hide();
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(hides, (std::vector<std::pair<std::string, bool>>{{"Dialog", true}, {"Dialog", false}}))
        << "each showing clears the flag";
}

TEST_F(PopupStackFixture, APopupOpensWithItsOwnSoundElseTheUsualOne) {
    Open<NamedPopup>("Plain");
    auto& custom = Make<NamedPopup>("Custom");
    // Added before activation, since the sound is chosen as the popup opens.
    custom.Owner().AddComponent<av::CustomSound>().sfx = av::UISfx::BTN_CANCEL;
    custom.Owner().SetActive(true);
    // Still 1 after two openings: the custom sound replaces the usual one and does not play on top
    // of it.
    EXPECT_EQ(Played(av::UISfx::SHOW_POPUP), 1);
    EXPECT_EQ(Played(av::UISfx::BTN_CANCEL), 1);
}

TEST_F(PopupStackFixture, IsShowPopupCountsTheExactClassOnly) {
    class Derived final : public NamedPopup {};
    Open<Derived>("Derived");
    EXPECT_TRUE(manager->IsShowPopup<Derived>());
    // Derived is a NamedPopup by inheritance, yet asking for the base class does not find it.
    EXPECT_FALSE(manager->IsShowPopup<NamedPopup>());
    EXPECT_FALSE(manager->IsShowPopup<StayingPopup>());
}

TEST_F(PopupStackFixture, EachShowingRecordsThePopupInThePlayStatesCache) {
    auto& popup = Open<NamedPopup>("Dialog");
    // The cache is keyed by the popup's class and yields its scene object, not the popup
    // component.
    EXPECT_EQ(playState->GetCachePopup(typeid(NamedPopup)), &popup.Owner());
    SceneObject::Destroy(popup.Owner());
    ui.scene.FlushDestroyed();
    // Destruction clears the entry, so a later lookup gets null and not a dangling pointer.
    EXPECT_EQ(playState->GetCachePopup(typeid(NamedPopup)), nullptr);
}

TEST_F(PopupStackFixture, ThePanelRisesAboveTheOthersUnderItsCameraATickLater) {
    SceneObject& other = ui.scene.CreateObject("Hud", &home);
    other.AddComponent<platform::ui::Panel>().depth = 40;
    auto& popup = Make<NamedPopup>("Dialog");
    auto& panel = popup.Owner().AddComponent<platform::ui::Panel>();
    auto& inner = ui.scene.CreateObject("List", &popup.Owner()).AddComponent<platform::ui::Panel>();
    popup.Owner().SetActive(true);
    EXPECT_EQ(panel.depth, 0) << "not in the showing tick";
    Tick();
    EXPECT_EQ(panel.depth, 0) << "that tick's update ran before the showing frame ended";
    // The wait starts when the showing frame ends, which is after the first Tick's Update. The
    // second Tick's Update is therefore the first that can raise the panels.
    Tick();
    // The popup's panel goes from 0 to 70, clear of the Hud's 40, and the nested panel lands one
    // higher at 71, so the list still draws above its own popup.
    EXPECT_EQ(panel.depth, 70);
    EXPECT_EQ(inner.depth, 71);
}

TEST_F(PopupStackFixture, ASmoothPopupScalesInAtTheEndOfItsFrameAndWaitsOnTheGhostLayerOnLaterShows) {
    auto& popup = Make<NamedPopup>("Smooth");
    popup.smoothTween = true;
    popup.Owner().SetActive(true);
    const int uiLayer = home.Layer();
    // The test adds no tween; the showing itself put it there. The same component is checked again
    // on the second show.
    auto* tween = popup.Owner().GetComponent<platform::tween::TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_FALSE(tween->Enabled()) << "the first show waits for the end of its frame";
    EXPECT_EQ(popup.Owner().Layer(), uiLayer);
    Tick();
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(popup.Owner().Layer(), uiLayer);
    // Twenty ticks are 0.4 s, well beyond the 0.25 s of the scale-in.
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_FALSE(tween->Enabled()) << "0.25 s later the scale-in is over";

    popup.Hide();
    popup.Owner().SetActive(true);
    // On a later show the popup is parked on the Ghost layer until its frame ends. The next tick
    // brings it back to the interface layer and starts the scale-in again.
    EXPECT_EQ(popup.Owner().Layer(), platform::engine::Layers::NameToLayer("Ghost"));
    EXPECT_FALSE(tween->Enabled());
    Tick();
    EXPECT_EQ(popup.Owner().Layer(), uiLayer);
    EXPECT_TRUE(tween->Enabled());
}

// Shown and hidden again before its frame ends (its scale-in never played),
// the first time as later ones, a smooth popup stays on its camera's layer,
// so that camera draws its next showing.
TEST_F(PopupStackFixture, ASmoothPopupHiddenInItsShowingFrameKeepsItsLayer) {
    auto& popup = Make<NamedPopup>("Smooth");
    popup.smoothTween = true;
    const int uiLayer = home.Layer();
    ASSERT_NE(uiLayer, 0) << "a layer a hide could fall back from";
    // The two rounds take different paths: the first show stays on the interface layer, while a
    // later one moves to Ghost, so there the hide has to restore the layer before the frame ends.
    for (const char* showing : {"first", "later"}) {
        SCOPED_TRACE(showing);
        popup.Owner().SetActive(true);
        popup.Hide();
        EXPECT_EQ(popup.Owner().Layer(), uiLayer);
        // Lets the end of the frame pass with the popup hidden, so work left pending by the
        // cut-short showing cannot disturb the layer unnoticed.
        Tick();
    }
    popup.Owner().SetActive(true);
    Tick();
    EXPECT_EQ(popup.Owner().Layer(), uiLayer);
}

TEST_F(PopupStackFixture, UIResetDelayShowsThePopupAgainAfterItsTime) {
    auto& popup = Open<NamedPopup>("Dialog");
    // Registered after the opening, so the list holds just what the reset causes.
    ListenHides();
    popup.UIResetDelay(0.05f);
    Tick();
    Tick();
    EXPECT_TRUE(hides.empty());
    // Two ticks make 0.04 s, short of 0.05; the third reaches 0.06. Within that tick the popup is
    // hidden once and shown again, so it ends active and on top.
    Tick();
    EXPECT_EQ(hides.size(), 1u);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_TRUE(manager->IsLastestPopup(popup));
}

}  // namespace GAME_FILE_LOCAL
