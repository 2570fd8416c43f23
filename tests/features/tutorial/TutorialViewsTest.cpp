/*
 * Drives the tutorial layer made from its template through whole frames and checks what a player
 * would see and what a click does. A test builds a stage around a dialog or pointer parameter,
 * hands it to the container, lets frames pass and then reads scene objects by path. Completion
 * comes back through a counter in the stage's callback, and input blocking through two signal
 * counters. Pointer targets are found through a shared table of anchors, which is emptied before
 * each test. Layer, routines and screen share no clock with real time, so delays are counted in
 * frames of 20 ms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FakeTutorialGroup.h"
#include "TutorialStageScreenRecorder.h"
#include "core/Service.h"
#include "dungeon/ui/tutorial/TutAnchorTable.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialStage.h"
#include "features/tutorial/TutorialTools.h"
#include "features/tutorial/view/TutorialContainer.h"
#include "features/tutorial/view/TutorialDialogView.h"
#include "features/tutorial/view/TutorialLayer.h"
#include "features/tutorial/view/TutorialPointerView.h"
#include "platform/engine/scene/ObjectTag.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/Widget.h"
#include "services/state/PlayState.h"
#include "support/dungeon/ScreenTestWorld.h"
#include "ui/dialogs/DialogSignals.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;
using features::DialogTutParameter;
using features::EmptyTutParameter;
using features::NpcFace;
using features::NpcRequest;
using features::PointerShapeTye;
using features::PointerTutParameter;
using features::Position;
using features::TutAnchorObject;
using features::TutDisableWhenComplete;
using features::TutorialContainer;
using features::TutorialDialogView;
using features::TutorialNpc;
using features::TutorialPointerView;
using features::TutorialStage;
using features::TutPointerCompleteCondition;
using platform::engine::SceneObject;

// Stages and the fake group use the same key, which lets the skip test reach that group through
// the manager.
constexpr TutorialKey kKey = TutorialKey::SHOW_MAIN;

// A group of id 2 for the lines' keys.
test_support::FakeTutorialGroup LineGroup() { return test_support::FakeTutorialGroup(2, {kKey}); }

// The shipped tutorial layer on the test interface, shown by stages through
// the tools as the game attaches it.
class TutorialViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the layer is made, since the template's components are looked up right
        // afterwards and must be known by then.
        features::RegisterTutorialViewComponents(screen.ui.registry);
        layerObject = &screen.Make(features::kTutorialContainerTemplatePath);
        layer = layerObject->GetComponent<TutorialContainer>();
        ASSERT_NE(layer, nullptr);
        layer->SetBlockInputSignals(blockShown, blockHidden);
        blockShown->AddListener([this] { ++blocks; });
        blockHidden->AddListener([this] { ++unblocks; });
        layer->Hide();
        // TutorialStageWorld attached its recorder when the fixture was constructed. This replaces
        // it, so stages started through the tools reach the real layer.
        features::TutorialTools::AttachContainer([this] { return layer; });
        // The anchor table is static and outlives a test. Without the reset, a target left by an
        // earlier test could answer for one that ought to be missing.
        for (int32_t kind = 0; kind < dungeon::kTutAnchorObjectCount; ++kind)
            dungeon::TutAnchorTable::Set(static_cast<TutAnchorObject>(kind), {});
    }

    // The callback merely counts, so completing a stage starts no following one and a test can
    // look at the result of a single stage.
    std::shared_ptr<TutorialStage> StageOf(std::shared_ptr<features::ITutParameter> parameter,
                                           TutDisableWhenComplete mode = TutDisableWhenComplete::ENABLE) {
        return std::make_shared<TutorialStage>(kKey, std::move(parameter), true, nullptr,
                                               [this](TutorialKey, TutorialStage&) { ++completions; }, mode);
    }
    // The first request is the speaker and the rest stand by as sub characters, so npcs must not
    // be empty. The step picks the text: step 1 with group 2 reads the line
    // "CHARACTER_1_TUT_DIALOG_2_1".
    std::shared_ptr<TutorialStage> LineStage(std::vector<NpcRequest> npcs, int32_t step = 1) {
        auto line = std::make_shared<DialogTutParameter>(group, 1, step, npcs.front(), TutDisableWhenComplete::ENABLE);
        for (std::size_t i = 1; i < npcs.size(); ++i) line->AddSubNpc(npcs[i]);
        return StageOf(line);
    }
    // Shows the stage as a started stage does and lets the delay and the
    // view's own frames pass.
    void ShowNow(TutorialStage& stage) {
        layer->Show(stage);
        // Five frames are 0.1 s, enough for a view without a delay of its own to appear while a
        // line is still being typed.
        Frames(5);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Routines resume before the screen ticks, so what a routine shows in a frame is also
            // processed by the screen in that frame.
            routines.Frames(1);
            screen.Tick();
        }
    }
    // Walks down one child per path segment. For "Dialog/Box/Next", of 15 characters, the slashes
    // are at 6 and 10; the last find gives npos, which min cuts to 15. Then from becomes 16, past
    // the end, and the loop stops.
    SceneObject& Part(const std::string& path) const {
        SceneObject* found = layerObject;
        std::size_t from = 0;
        while (found != nullptr && from <= path.size()) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            found = found->FindChild(std::string_view(path).substr(from, slash - from));
            from = slash + 1;
        }
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string LabelAt(const std::string& path) const { return Part(path).GetComponent<platform::ui::Label>()->text; }
    // A button on the test screen registered under the kind.
    SceneObject& Target(TutAnchorObject kind, float width, float height) {
        SceneObject& button = screen.ui.AddButton("Target", {0.0f, 0.0f}, {width, height});
        button.AddComponent<platform::ui::Button>();
        // Setting a kind again replaces its entry, so the button added last is the one a pointer
        // finds.
        dungeon::TutAnchorTable::Set(kind, button.Handle());
        return button;
    }
    TutorialDialogView& Dialog() const { return *layer->Dialog(); }
    TutorialPointerView& Pointer() const { return *layer->Pointer(); }

    // Declared before the screen, so it is constructed first and destroyed last; its destructor
    // drops the routine host and detaches the container.
    test_support::TutorialStageWorld routines;
    screen_test::ScreenTestWorld screen;
    SceneObject* layerObject = nullptr;
    TutorialContainer* layer = nullptr;
    test_support::FakeTutorialGroup group = LineGroup();
    std::shared_ptr<ui::ShowBlockInputPopupSignal> blockShown = std::make_shared<ui::ShowBlockInputPopupSignal>();
    std::shared_ptr<ui::HideBlockInputPopupSignal> blockHidden = std::make_shared<ui::HideBlockInputPopupSignal>();
    int blocks = 0;
    int unblocks = 0;
    int completions = 0;
};

// ---- The container ----

TEST_F(TutorialViewsTest, AnEmptyStageCompletesInShowWithNothingShownOrBlocked) {
    // The panels' state is compared with what it was, not with a fixed value: an empty stage must
    // leave them untouched, whichever way they stood.
    std::vector<bool> before;
    for (const char* name : {"bottom", "left", "right", "top"})
        before.push_back(Part(name).GetComponent<platform::ui::TouchArea>()->Enabled());
    layer->Show(*StageOf(std::make_shared<EmptyTutParameter>()));
    // Checked before a frame passes, because completion has to happen within Show itself.
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(blocks, 0);
    EXPECT_FALSE(layerObject->ActiveSelf());
    std::vector<bool> after;
    for (const char* name : {"bottom", "left", "right", "top"})
        after.push_back(Part(name).GetComponent<platform::ui::TouchArea>()->Enabled());
    EXPECT_EQ(after, before);
}

// The panels block touches only for a blocking stage with its mask on; they
// darken the screen for every blocking stage, mask or not.
TEST_F(TutorialViewsTest, TheMaskPanelsFollowTheStagesBlockingAndMask) {
    // Touch blocking and shade are separate columns, as the middle case needs them to differ: with
    // the mask off, a blocking pointer still darkens the screen at alpha 1 but its panels take no
    // touch.
    struct Case {
        const char* what;
        bool blocking;
        bool maskOff;
        bool collidersOn;
        float shade;
    };
    const Case cases[] = {
        {"blocking pointer", true, false, true, 1.0f},
        {"mask switched off", true, true, false, 1.0f},
        {"non-blocking pointer", false, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        if (!c.blocking) pointer->DisableRequireTouchToTarget();
        if (c.maskOff) pointer->SetDisableMask();
        // No frames follow, so the panels must be set by Show directly. A case isn't hidden before
        // the next one either, so the values also have to be switched back.
        layer->Show(*StageOf(pointer));
        for (const char* name : {"bottom", "left", "right", "top"}) {
            SceneObject& panel = Part(name);
            EXPECT_EQ(panel.GetComponent<platform::ui::TouchArea>()->Enabled(), c.collidersOn) << c.what << " " << name;
            EXPECT_EQ(panel.GetComponent<platform::ui::Widget>()->alpha, c.shade) << c.what << " " << name;
            EXPECT_TRUE(platform::engine::HasTag(panel, features::TutorialManager::MASK)) << name;
        }
    }
}

TEST_F(TutorialViewsTest, TheDelayBlocksInputUntilTheViewShows) {
    auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
    pointer->set_delayEnable(0.1f);
    layer->Show(*StageOf(pointer));
    // One frame is 0.02 s of the 0.1 s delay: input is blocked, but the layer is still off. The
    // six frames below bring it to 0.14 s, past the delay, when input is released and the pointer
    // is the current view.
    Frames(1);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(unblocks, 0);
    EXPECT_FALSE(layerObject->ActiveSelf());
    Frames(6);
    EXPECT_EQ(unblocks, 1);
    EXPECT_TRUE(layerObject->ActiveSelf());
    EXPECT_EQ(layer->CurrentView(), &Pointer());
}

TEST_F(TutorialViewsTest, TheTitleShowsInItalicsAndItsFrameOnlyForAKey) {
    struct Case {
        const char* key;
        bool frameShown;
        const char* text;
    };
    // An empty key leaves just the italic tags and hides the frame. A key without a text shows up
    // as itself, so a missing title is visible on screen.
    const Case cases[] = {{"", false, "[i][/i]"}, {"NO_SUCH_TITLE", true, "[i]NO_SUCH_TITLE[/i]"}};
    for (const Case& c : cases) {
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        pointer->SetTittle(c.key);
        ShowNow(*StageOf(pointer));
        EXPECT_EQ(Part("Pointer/TitleFrame").ActiveSelf(), c.frameShown) << c.key;
        EXPECT_EQ(LabelAt("Pointer/TitleFrame/Title"), c.text);
        layer->Hide();
    }
}

TEST_F(TutorialViewsTest, SwitchingTheLayerOffSwitchesBothViewsOff) {
    ShowNow(*LineStage({NpcRequest(TutorialNpc::Daz)}));
    ASSERT_TRUE(Dialog().IsShown());
    // Switches off the scene object directly instead of calling Hide, so the views have to follow
    // the object's own state.
    layerObject->SetActive(false);
    EXPECT_FALSE(Part("Dialog").ActiveSelf());
    EXPECT_FALSE(Part("Pointer").ActiveSelf());
}

// ---- The dialog view ----

TEST_F(TutorialViewsTest, TheDialogsKeysNameTheCharacterAndTheLine) {
    EXPECT_EQ(TutorialDialogView::NpcNameKey(TutorialNpc::Mina_Unk), "TUT_NPC_MINA_UNK_NAME");
    EXPECT_EQ(TutorialDialogView::NpcNameKey(TutorialNpc::Hellmag), "TUT_NPC_HELLMAG_NAME");
    const DialogTutParameter line(group, 1, 1, NpcRequest(TutorialNpc::Daz), TutDisableWhenComplete::ENABLE);
    // The 2 in the key is the id that LineGroup gives the fake.
    EXPECT_EQ(TutorialDialogView::LineKey(line), "CHARACTER_1_TUT_DIALOG_2_1");
    struct Case {
        TutorialNpc a;
        TutorialNpc b;
        bool same;
    };
    // The two Minas count as one character in either order; other pairs must be equal.
    const Case cases[] = {{TutorialNpc::Mina, TutorialNpc::Mina_Unk, true},
                          {TutorialNpc::Mina_Unk, TutorialNpc::Mina, true},
                          {TutorialNpc::Daz, TutorialNpc::Daz, true},
                          {TutorialNpc::Daz, TutorialNpc::Mina, false},
                          {TutorialNpc::None, TutorialNpc::Ruzoz, false}};
    for (const Case& c : cases) EXPECT_EQ(TutorialDialogView::SameNpc(c.a, c.b), c.same);
}

TEST_F(TutorialViewsTest, ALineShowsTheSpeakersNameAndTypesTheColouredText) {
    ShowNow(*LineStage({NpcRequest(TutorialNpc::Daz)}));
    EXPECT_EQ(LabelAt("Dialog/Box/Name"), "Max");
    EXPECT_TRUE(Part("Dialog/Box/Dots").ActiveSelf());
    auto& typewriter = *Part("Dialog/Box/Text").GetComponent<platform::ui::Typewriter>();
    EXPECT_TRUE(typewriter.IsActive());
    // After 0.1 s fewer than ten characters may be out; the whole line at once would mean the
    // typing effect had been passed over.
    EXPECT_LT(typewriter.Shown(), 10u);
    Dialog().OnClick(Part("Dialog/Box/Next"));
    // The click above ends the typing, so the label holds the full line, led by its colour tag.
    EXPECT_EQ(LabelAt("Dialog/Box/Text"), "[D8D2C1FF]Your gear decides how long you last out there.");
}

// The next button, a mask panel and the back key first finish the typing,
// then complete the line.
TEST_F(TutorialViewsTest, NextFinishesTheTypingThenCompletesTheLine) {
    struct Case {
        const char* what;
        std::string clicked;
    };
    // The back key has no scene object, so an empty path stands for it and press calls BackButton
    // instead.
    const Case cases[] = {{"next button", "Dialog/Box/Next"}, {"mask panel", "left"}, {"back key", ""}};
    for (const Case& c : cases) {
        completions = 0;
        ShowNow(*LineStage({NpcRequest(TutorialNpc::Daz)}));
        auto press = [&] {
            if (c.clicked.empty())
                Dialog().BackButton();
            else
                Dialog().OnClick(Part(c.clicked));
        };
        press();
        // The first press is used up by the typing. If it completed the line as well, a player in
        // a hurry would lose text not yet read.
        EXPECT_TRUE(Dialog().finishTextEffect) << c.what;
        EXPECT_EQ(completions, 0) << c.what;
        press();
        EXPECT_EQ(completions, 1) << c.what;
        EXPECT_FALSE(Dialog().IsShown()) << c.what;
    }
}

TEST_F(TutorialViewsTest, TheSkipButtonFastForwardsTheRunOfTheKey) {
    auto manager = std::make_shared<features::TutorialManager>();
    auto fake = std::make_unique<test_support::FakeTutorialGroup>(LineGroup());
    // The reference is taken before the move below and stays valid because the manager then owns
    // the group.
    test_support::FakeTutorialGroup& current = *fake;
    manager->AddTutorialGroup(std::move(fake));
    manager->LoadTutorialProgress({});
    // Makes the group current; skipping is forwarded only to a group that runs, so without this
    // the click would leave no record.
    ASSERT_TRUE(manager->Dispatch(kKey));
    core::Service::Set(manager);
    ShowNow(*LineStage({NpcRequest(TutorialNpc::Daz)}));
    Dialog().OnClick(Part("Dialog/Skip"));
    EXPECT_EQ(current.skipped, std::vector<TutorialKey>{kKey});
    // The button hands the key to the manager and does not complete the line itself.
    EXPECT_EQ(completions, 0);
    // The service is shared by the process, so this manager must not be left for the next test to
    // find.
    core::Service::Unset<features::TutorialManager>();
}

TEST_F(TutorialViewsTest, TheSpeakerIsLitAndTheOthersDimmed) {
    // Daz comes first and so is the speaker. Only he keeps the full tint of 255; the two listeners
    // get 120.
    ShowNow(*LineStage({NpcRequest(TutorialNpc::Daz).LeftScreen(), NpcRequest(TutorialNpc::Mina).RightScreen(),
                        NpcRequest(TutorialNpc::Ruzoz)}));
    ASSERT_EQ(Dialog().ControllerCount(), 3u);
    EXPECT_EQ(Dialog().mainNpc, TutorialNpc::Daz);
    EXPECT_EQ(Dialog().GetController(TutorialNpc::Daz)->Tint(), 255);
    EXPECT_EQ(Dialog().GetController(TutorialNpc::Mina)->Tint(), 120);
    EXPECT_EQ(Dialog().GetController(TutorialNpc::Ruzoz)->Tint(), 120);
}

// A character's first line slides it from its first place to its start
// place, turned towards the middle.
TEST_F(TutorialViewsTest, ACharacterEntersFromItsFirstPlaceFacingTheMiddle) {
    const platform::engine::Rect area = Part("Dialog/Npcs").GetComponent<platform::ui::Widget>()->WorldRect();
    struct Case {
        NpcRequest request;
        float startShare;
        NpcFace facing;
    };
    const Case cases[] = {{NpcRequest(TutorialNpc::Daz).LeftScreen(), 0.2f, NpcFace::Right},
                          {NpcRequest(TutorialNpc::Daz).RightScreen(), 0.8f, NpcFace::Left}};
    for (const Case& c : cases) {
        ShowNow(*LineStage({c.request}));
        const TutorialDialogView::ShowNpcController& daz = *Dialog().GetController(TutorialNpc::Daz);
        // The start place is a share of the area's width: 0.2 for the left and 0.8 for the right.
        // On an area 1000 wide starting at 0 that is 200 and 800.
        EXPECT_FLOAT_EQ(daz.Where().x, area.x + area.width * c.startShare);
        EXPECT_EQ(daz.Facing(), c.facing);
        // Hiding removes the characters, so the second case is again a first entrance and not a
        // move of the Daz already there.
        layer->Hide();
    }
}

// Mina's later line reuses the model made for the unknown Mina, lit as the
// speaker, and walks to its end place once the line is typed out.
TEST_F(TutorialViewsTest, MinaTakesOverTheUnknownMinasModel) {
    const platform::engine::Rect area = Part("Dialog/Npcs").GetComponent<platform::ui::Widget>()->WorldRect();
    auto first = LineStage({NpcRequest(TutorialNpc::Mina_Unk).RightScreen(), NpcRequest(TutorialNpc::Daz)});
    ShowNow(*first);
    auto second = LineStage({NpcRequest(TutorialNpc::Mina)
                                 .SetStartPosition(Position::ThreeFifth)
                                 .SetEndPosition(Position::FourFifth10),
                             NpcRequest(TutorialNpc::Daz)},
                            2);
    // Shown without a Hide in between, since hiding would clear the characters and leave no model
    // to take over.
    layer->Show(*second);
    Frames(4);
    // Two and not three: Mina is found under the unknown Mina's controller, and Daz keeps his own.
    EXPECT_EQ(Dialog().ControllerCount(), 2u);
    EXPECT_EQ(LabelAt("Dialog/Box/Name"), "Mina");
    const TutorialDialogView::ShowNpcController& mina = *Dialog().GetController(TutorialNpc::Mina);
    EXPECT_EQ(mina.Tint(), 255);
    // ThreeFifth is 0.6 of the width. Mina stays there while the line is being typed.
    EXPECT_FLOAT_EQ(mina.Where().x, area.x + area.width * 0.6f);
    // This click only finishes the typing, and that is what sends her to FourFifth10, at 0.95 of
    // the width.
    Dialog().OnClick(Part("Dialog/Box/Next"));
    EXPECT_FLOAT_EQ(mina.Where().x, area.x + area.width * 0.95f);
}

TEST_F(TutorialViewsTest, ACharacterWithoutInitialModelGetsNoneButItsNameShows) {
    ShowNow(*LineStage({NpcRequest(TutorialNpc::Hellmag).DisableInitModel()}));
    // A request without an initial model makes no controller, so code that asks for the speaker's
    // controller must expect there to be none. The name comes from the text and doesn't depend on
    // it.
    EXPECT_EQ(Dialog().ControllerCount(), 0u);
    EXPECT_EQ(LabelAt("Dialog/Box/Name"), "Hellmag");
    layer->Hide();
    EXPECT_EQ(Dialog().ControllerCount(), 0u);
}

TEST_F(TutorialViewsTest, SwitchingTheLayerOffInARunClearsTheCharacters) {
    ShowNow(*LineStage({NpcRequest(TutorialNpc::Daz), NpcRequest(TutorialNpc::Mina)}));
    ASSERT_EQ(Dialog().ControllerCount(), 2u);
    layer->Hide();
    EXPECT_EQ(Dialog().ControllerCount(), 0u);
}

// ---- The pointer view ----

TEST_F(TutorialViewsTest, TheMaskWindowFollowsTheShapeAndTheTargetsProportions) {
    struct Case {
        PointerShapeTye shape;
        int32_t width;
        int32_t height;
        bool circle;
        bool byWidth;
    };
    // For the hands, the window is round while the sides are close: 100x80 is still a circle,
    // 100x79 is not. A round hand window is sized by the shorter side, so 100x90 goes by height
    // and 90x100 by width, with a tie going to width. The circle shapes stay round at any of the
    // sizes here, even 50x300, and go by width.
    const Case cases[] = {
        {PointerShapeTye::HAND, 100, 90, true, false},  {PointerShapeTye::HAND, 90, 100, true, true},
        {PointerShapeTye::HAND, 100, 100, true, true},  {PointerShapeTye::HAND, 200, 100, false, true},
        {PointerShapeTye::HAND_REVERSE, 100, 79, false, true}, {PointerShapeTye::HAND_REVERSE, 100, 80, true, false},
        {PointerShapeTye::CIRCLE, 200, 100, true, true}, {PointerShapeTye::CIRCLE_PARTICLE, 50, 300, true, true},
        {PointerShapeTye::SQUARE, 100, 100, false, true},
    };
    for (const Case& c : cases) {
        const TutorialPointerView::ChangeMeshData data = features::PointerMaskChoice(c.shape, c.width, c.height);
        EXPECT_EQ(data.isUseCircleMesh, c.circle) << static_cast<int>(c.shape) << " " << c.width << "x" << c.height;
        EXPECT_EQ(data.anchorWidthSize, c.byWidth) << static_cast<int>(c.shape) << " " << c.width << "x" << c.height;
    }
}

TEST_F(TutorialViewsTest, TheMaskScaleAndTheFrameSizeComeFromTheTarget) {
    struct Case {
        float width;
        float height;
        bool clone;
        platform::engine::Vector3 scale;
    };
    // At 100x90 the window is round and goes by height, with the same scale on the three axes:
    // 14.4 is 90 * 0.16. At 200x100 it isn't round, so width and height are each divided by 66 and
    // the depth is 10. A cloned target gets a scale of zero.
    const Case cases[] = {{100.0f, 90.0f, false, {14.4f, 14.4f, 14.4f}},
                          {200.0f, 100.0f, false, {200.0f / 66.0f, 100.0f / 66.0f, 10.0f}},
                          {200.0f, 100.0f, true, {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases) {
        Target(TutAnchorObject::BTN_ADVENTURE, c.width, c.height);
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        if (c.clone) pointer->SetClone();
        ShowNow(*StageOf(pointer));
        EXPECT_EQ(Pointer().GetWidth(), static_cast<int32_t>(c.width));
        EXPECT_EQ(Pointer().GetHeight(), static_cast<int32_t>(c.height));
        const platform::engine::Vector3 scale = Pointer().MaskScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(scale.y, c.scale.y);
        EXPECT_FLOAT_EQ(scale.z, c.scale.z);
        // The frame takes the target's size in the clone case too, although the mask scale is zero
        // there.
        const auto* frame = Part("Pointer/Point").GetComponent<platform::ui::Widget>();
        EXPECT_FLOAT_EQ(frame->width, c.width);
        EXPECT_FLOAT_EQ(frame->height, c.height);
        layer->Hide();
    }
}

TEST_F(TutorialViewsTest, AMissingTargetMeasures120AndOnlyATapAnywhereCompletes) {
    // SetUp emptied the table and nothing is registered for this kind, so the pointer has no
    // element to measure and takes kMissingTargetSize for both sides.
    auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_RAID_BOSS);
    ShowNow(*StageOf(pointer));
    EXPECT_EQ(Pointer().GetWidth(), TutorialPointerView::kMissingTargetSize);
    EXPECT_EQ(Pointer().GetHeight(), TutorialPointerView::kMissingTargetSize);
    // This button is registered under another kind, so clicking it must not pass for the missing
    // target.
    Pointer().OnClick(Target(TutAnchorObject::BTN_LOBBY, 50.0f, 50.0f));
    EXPECT_EQ(completions, 0);
    layer->Hide();
    auto anywhere = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_RAID_BOSS);
    anywhere->SetCompleteCondition(TutPointerCompleteCondition::CLICK_ANY_WHERE);
    ShowNow(*StageOf(anywhere));
    // The full-screen touch object stands in for the target, which makes a pointer with
    // CLICK_ANY_WHERE completable even when its element is missing.
    EXPECT_TRUE(Part("Pointer/Touch").ActiveSelf());
    Pointer().OnClick(Part("Pointer/Touch"));
    EXPECT_EQ(completions, 1);
}

// What a click completes, hides or ignores, by the pointer's condition and
// blocking, and by where it lands.
TEST_F(TutorialViewsTest, AClickCompletesHidesOrIsIgnoredByConditionAndPlace) {
    enum class Place { Target, ChildOfTarget, ParentOfTarget, OtherButton, MaskPanel };
    enum class Outcome { Completed, Hidden, Ignored };
    struct Case {
        TutPointerCompleteCondition condition;
        bool blocking;
        Place place;
        Outcome outcome;
    };
    using C = TutPointerCompleteCondition;
    // TARGET_HAS_COLLIDE wants the exact object, so a click on its child is ignored, while PARENT
    // accepts the child and the parent as well. When the pointer doesn't block, another button
    // hides it, as the player has gone elsewhere, but a mask panel does not.
    const Case cases[] = {
        {C::TARGET_HAS_COLLIDE, true, Place::Target, Outcome::Completed},
        {C::TARGET_HAS_COLLIDE, true, Place::ChildOfTarget, Outcome::Ignored},
        {C::TARGET_HAS_COLLIDE, true, Place::OtherButton, Outcome::Ignored},
        {C::TARGET_HAS_COLLIDE, false, Place::OtherButton, Outcome::Hidden},
        {C::TARGET_HAS_COLLIDE, false, Place::MaskPanel, Outcome::Ignored},
        {C::DISABLE_TARGET_COLLIDE, true, Place::Target, Outcome::Completed},
        {C::PARENT, true, Place::ChildOfTarget, Outcome::Completed},
        {C::PARENT, true, Place::ParentOfTarget, Outcome::Completed},
        {C::PARENT, true, Place::OtherButton, Outcome::Ignored},
        {C::CLICK_ANY_WHERE, true, Place::MaskPanel, Outcome::Completed},
    };
    for (const Case& c : cases) {
        completions = 0;
        SceneObject& parent = screen.ui.AddButton("Parent", {0.0f, 0.0f}, {300.0f, 300.0f});
        // Parent, target and child are nested, which gives the condition PARENT a relation in both
        // directions; other lies outside that chain.
        SceneObject& target = screen.ui.AddButton("Target", {0.0f, 0.0f}, {100.0f, 100.0f}, 1, &parent);
        SceneObject& child = screen.ui.AddButton("Child", {0.0f, 0.0f}, {50.0f, 50.0f}, 2, &target);
        SceneObject& other = screen.ui.AddButton("Other", {200.0f, 0.0f}, {50.0f, 50.0f});
        other.AddComponent<platform::ui::Button>();
        dungeon::TutAnchorTable::Set(TutAnchorObject::BTN_ADVENTURE, target.Handle());
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        pointer->SetCompleteCondition(c.condition);
        if (!c.blocking) pointer->DisableRequireTouchToTarget();
        auto stage = StageOf(pointer, TutDisableWhenComplete::DISABLE);
        ShowNow(*stage);
        ASSERT_TRUE(Pointer().IsShown());
        SceneObject* clicked = c.place == Place::Target          ? &target
                               : c.place == Place::ChildOfTarget  ? &child
                               : c.place == Place::ParentOfTarget ? &parent
                               : c.place == Place::OtherButton    ? &other
                                                                  : &Part("top");
        layer->OnClick(*clicked);
        // Completion is asked first, because a completed pointer may be off the screen too and
        // would otherwise be taken for a hidden one.
        const Outcome got = completions == 1 ? Outcome::Completed
                            : !Pointer().IsShown() ? Outcome::Hidden
                                                   : Outcome::Ignored;
        EXPECT_EQ(got, c.outcome) << static_cast<int>(c.condition) << " blocking " << c.blocking << " place "
                                  << static_cast<int>(c.place);
        if (c.outcome == Outcome::Hidden) {
            // Hiding must leave the stage open, so that the hint can be offered again.
            EXPECT_FALSE(stage->IsComplete);
        }
        layer->Hide();
        // Target and child hang under parent and go with it; other has no such parent here and is
        // destroyed separately.
        SceneObject::Destroy(parent);
        SceneObject::Destroy(other);
        screen.Tick();
    }
}

// A hint whose element leaves the screen goes without completing; a
// blocking pointer stays and waits.
TEST_F(TutorialViewsTest, AHintGoesWhenItsElementLeavesTheScreen) {
    for (const bool blocking : {false, true}) {
        SceneObject& target = Target(TutAnchorObject::BTN_ADVENTURE, 80.0f, 80.0f);
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        if (!blocking) pointer->DisableRequireTouchToTarget();
        auto stage = StageOf(pointer);
        // Started through Active and not ShowNow, because the on-screen flag checked below belongs
        // to the stage's own start.
        stage->Active();
        Frames(8);
        ASSERT_TRUE(Pointer().IsShown()) << blocking;
        target.SetActive(false);
        Frames(1);
        // The loop variable is the expected value as well: false for the hint, which goes and
        // clears the flag, true for the blocking pointer, which keeps both.
        EXPECT_EQ(Pointer().IsShown(), blocking);
        EXPECT_EQ(test_support::TutorialStageWorld::StageOnScreen(), blocking);
        EXPECT_FALSE(stage->IsComplete);
        EXPECT_EQ(completions, 0);
        layer->Hide();
        app::PlayState()->SetIsInTutorial(false);
    }
}

TEST_F(TutorialViewsTest, PressAndDragCountAsClicksOnlyWhenTheStageSaysSo) {
    struct Case {
        bool canPress;
        bool canDrag;
        bool pressDown;
        bool dragged;
        int completions;
    };
    // The second row is the release of a press: pressing counts going down, not coming up, so one
    // tap can't complete twice. The third and fifth rows make the same gestures without the
    // stage's permission, and nothing completes.
    const Case cases[] = {{true, false, true, false, 1}, {true, false, false, false, 0},
                          {false, false, true, false, 0}, {false, true, false, true, 1},
                          {false, false, false, true, 0}};
    for (const Case& c : cases) {
        completions = 0;
        SceneObject& target = Target(TutAnchorObject::BTN_ADVENTURE, 80.0f, 80.0f);
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        if (c.canPress) pointer->SetCanPress();
        if (c.canDrag) pointer->SetCanDrag();
        ShowNow(*StageOf(pointer));
        if (c.dragged)
            layer->OnDrag(target);
        else
            layer->OnPress(target, c.pressDown);
        EXPECT_EQ(completions, c.completions) << c.canPress << c.canDrag << c.pressDown << c.dragged;
        layer->Hide();
    }
}

TEST_F(TutorialViewsTest, TheHintIsTheStagesTextOrTapHere) {
    // Registered once for both stages, since hiding the layer leaves the anchor table alone.
    Target(TutAnchorObject::BTN_ADVENTURE, 80.0f, 80.0f);
    auto plain = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
    ShowNow(*StageOf(plain));
    EXPECT_EQ(LabelAt("Pointer/Point/Tap"), "Tap here");
    layer->Hide();
    auto own = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
    own->SetTextTapHere("Start your adventure");
    ShowNow(*StageOf(own));
    EXPECT_EQ(LabelAt("Pointer/Point/Tap"), "Start your adventure");
}

TEST_F(TutorialViewsTest, TheShapeShowsItsDecoration) {
    struct Case {
        PointerShapeTye shape;
        std::vector<std::string> shown;
    };
    // CIRCLE is the one shape here with two parts, the hand and the ring. SQUARE shows none of the
    // four.
    const Case cases[] = {{PointerShapeTye::HAND, {"Point/Hand"}},
                          {PointerShapeTye::HAND_REVERSE, {"Point/HandReverse"}},
                          {PointerShapeTye::CIRCLE, {"Point/Hand", "Circle"}},
                          {PointerShapeTye::CIRCLE_PARTICLE, {"CircleParticle"}},
                          {PointerShapeTye::SQUARE, {}}};
    Target(TutAnchorObject::BTN_ADVENTURE, 80.0f, 80.0f);
    for (const Case& c : cases) {
        auto pointer = std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
        pointer->SetShape(c.shape);
        ShowNow(*StageOf(pointer));
        std::vector<std::string> shown;
        // The parts are visited in the order used by the expected lists, as comparing vectors
        // depends on order: "Point/Hand" has to come before "Circle".
        for (const char* part : {"Point/Hand", "Point/HandReverse", "Circle", "CircleParticle"})
            if (Part(std::string("Pointer/") + part).ActiveSelf()) shown.push_back(part);
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.shape);
        layer->Hide();
    }
}

}  // namespace GAME_FILE_LOCAL
