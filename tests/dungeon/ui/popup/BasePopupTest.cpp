/*
 * Opens popups in a small scene and presses the application's back key to see which of them
 * closes. The press goes through the popup manager to the latest shown popup, which closes, stays,
 * or, in a tutorial that does not allow it, sends a tooltip. A popup reacts from the tick after
 * its opening, so most tests call Tick() between Open() and the first press. The manager, tutorial
 * and tooltip signal are shared by all popups of a test through the context's binder.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ApplicationHandler.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RunningTutorial.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/popup/PopupManager.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Drops what it is given, so a failure that reaches it does not fail a test.
void IgnorePopupCommandFailure(const std::exception&) {}

class TutorialGroup final : public dungeon::RunningTutorial {
public:
    std::optional<int32_t> RunningGroup() override { return group; }
    // Empty means that no tutorial is running, which is how each test starts.
    std::optional<int32_t> group;
};

// A popup whose back key may close it.
class ClosablePopup final : public dungeon::BasePopup {};

// A popup the back key leaves open.
class StayingPopup final : public dungeon::BasePopup {
public:
    bool EnableBack() const override { return false; }
};

// Popups in a context whose binder holds the popup manager (on this
// application's back key), the running tutorial and the tooltip signal.
class BasePopupFixture : public ::testing::Test {
protected:
    BasePopupFixture() {
        auto& injection = context.Injection();
        injection.Bind<dungeon::PopupManager>().ToValue(manager);
        injection.Bind<dungeon::RunningTutorial>().ToValue(tutorial);
        injection.Bind<dungeon::ShowTooltipPopupSignal>().ToValue(tooltip);
        // Popups are created under home, so the bindings above and this context view are in place
        // before the first one opens.
        home.AddComponent<platform::inject::ContextView>(context);
        tooltip->AddListener([this](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });
    }

    template <class P>
    P& Open(const std::string& name) {
        // The object is off while the popup is added, so the popup's opening comes with the last
        // SetActive(true), when the object is complete.
        SceneObject& object = scene.CreateObject(name, &home);
        object.SetActive(false);
        auto& popup = object.AddComponent<P>();
        object.SetActive(true);
        return popup;
    }
    void Tick() {
        scene.Update(0.02f);
        scene.LateUpdate(0.02f);
    }

    // Declared ahead of the manager, which is given its address. The scene comes later than all
    // the popups use, so it is destroyed before them.
    core::ApplicationHandler application;
    std::shared_ptr<dungeon::PopupManager> manager = std::make_shared<dungeon::PopupManager>(&application);
    std::shared_ptr<TutorialGroup> tutorial = std::make_shared<TutorialGroup>();
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    std::vector<std::string> tooltips;
    platform::inject::Context context{&IgnorePopupCommandFailure};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& home = scene.CreateObject("Battle");
};

TEST_F(BasePopupFixture, TheBackKeyTakesEffectFromTheTickAfterTheOpening) {
    auto& popup = Open<ClosablePopup>("Settings");
    application.OnBackKey();
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "pressed in the tick it opened";
    Tick();
    application.OnBackKey();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(manager->Latest(), nullptr);
}

TEST_F(BasePopupFixture, OnePressClosesOnlyTheLatestShownPopup) {
    auto& below = Open<ClosablePopup>("Below");
    auto& above = Open<ClosablePopup>("Above");
    Tick();
    EXPECT_EQ(manager->Latest(), &above);
    // Being covered is enough to refuse: below has had its tick and would otherwise accept the
    // key.
    EXPECT_FALSE(below.CanBack());

    application.OnBackKey();
    EXPECT_FALSE(above.Owner().ActiveSelf());
    EXPECT_TRUE(below.Owner().ActiveSelf());
    EXPECT_EQ(manager->Latest(), &below);
    // No tick is needed between the presses, because below opened long enough ago and is now the
    // latest.
    application.OnBackKey();
    EXPECT_FALSE(below.Owner().ActiveSelf());
}

TEST_F(BasePopupFixture, APopupThatRefusesTheBackKeyStaysAndKeepsThePopupsBelow) {
    auto& below = Open<ClosablePopup>("Below");
    auto& banner = Open<StayingPopup>("Banner");
    Tick();
    // The press is used up by the banner's refusal and does not fall through to the popup below.
    application.OnBackKey();
    EXPECT_TRUE(banner.Owner().ActiveSelf());
    EXPECT_TRUE(below.Owner().ActiveSelf());
}

TEST_F(BasePopupFixture, DuringATutorialOnlyWhitelistedGroupsMayCloseIt) {
    auto& popup = Open<ClosablePopup>("Shop");
    // Group 3 is not in the list, so the first press leaves the popup open and sends one tooltip.
    // Group 7 is, so the second press closes it. The running group is read at the press, without
    // reopening.
    popup.tutorialBackWhitelist = {7};
    Tick();
    tutorial->group = 3;
    application.OnBackKey();
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(tooltips, std::vector<std::string>{"CANT_BACK_IN_TUT"});

    tutorial->group = 7;
    application.OnBackKey();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST_F(BasePopupFixture, ReopeningMakesItTheLatestAgainAndDestroyingItLeavesTheManager) {
    auto& first = Open<ClosablePopup>("First");
    auto& second = Open<ClosablePopup>("Second");
    // Second is the latest after the two openings; switching first off and on moves it back to the
    // top.
    first.Owner().SetActive(false);
    first.Owner().SetActive(true);
    EXPECT_EQ(manager->Latest(), &first);
    // First is destroyed while still open, so the manager must drop it by itself and fall back to
    // second, which was never closed.
    SceneObject::Destroy(first.Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(manager->Latest(), &second);
}

}  // namespace GAME_FILE_LOCAL
