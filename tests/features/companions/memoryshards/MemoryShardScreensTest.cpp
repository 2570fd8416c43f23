/*
 * Runs the memory shard screens in a ShellWorld: the popup for a new shard, the screen with its
 * mirrors and clips, and the story of a mirror. Signals open them, the world's clock moves them
 * on, and the tests then read public handles and call handlers such as OnTap or OnBack directly.
 * What a mirror shows comes from two sources, the shard table in the ConfigManager and the shards
 * in the hero's inventory, so both are prepared before a screen is opened. The timing tests depend
 * on how much time has passed since the popup was shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/companions/MemoryShardSignals.h"
#include "features/companions/memoryshards/ClipStoryView.h"
#include "features/companions/memoryshards/CollectNewShardPopup.h"
#include "features/companions/memoryshards/MemoryShardMirrorView.h"
#include "features/companions/memoryshards/MemoryShardPopup.h"
#include "features/companions/memoryshards/MenuPageController.h"
#include "features/companions/memoryshards/MirrorEffectView.h"
#include "features/companions/memoryshards/ViewMemoryShardStoryPopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "features/equipment/ShownPieces.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/ShellPopups.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using features::CollectNewShardPopup;
using features::MemoryShardMirrorView;
using features::MemoryShardPopup;
using platform::engine::SceneObject;
namespace parts = platform::ui::parts;

class MemoryShardScreensTest : public testing::Test {
protected:
    // The hero needs an inventory record before a test runs, since Inventory() dereferences it
    // unchecked.
    void SetUp() override { equipment_test::GiveEmptyRecords(world.Hero()); }
    userdata::InventoryData& Inventory() { return *world.Hero().GetInventoryData(); }
    std::shared_ptr<const config::MemoryShardConfig> Table() {
        return world.Binder().Get<config::ConfigManager>()->GetConfig<config::MemoryShardConfig>();
    }
    std::shared_ptr<const config::MemoryShardInfo> Shard(int32_t number) {
        const auto table = Table();
        // The pointer aims at one entry but shares ownership of the whole table, so the shard
        // stays valid even if the manager's table is replaced meanwhile.
        return std::shared_ptr<const config::MemoryShardInfo>(table, table->GetShardInfo(1001, number));
    }
    // Shows the popup for real, not as a preload, and counts its closing in closes. No time is
    // spent on opening here, so the caller's first Seconds() starts at the beginning of the
    // reveal.
    CollectNewShardPopup& ShowNewShard(int32_t number) {
        world.Get<features::ShowCollectNewShardPOpupSignal>().Dispatch(false, {}, Shard(number), [this] { ++closes; });
        return *ui::ShellPopup<CollectNewShardPopup>(world.Binder());
    }
    // Dispatching again after Hide() brings back the same screen object, which is why a test may
    // keep references into it across two openings.
    MemoryShardPopup& OpenScreen() {
        world.Get<features::ShowMemoryShardPopupSignal>().Dispatch();
        world.Opened();
        return *ui::ShellPopup<MemoryShardPopup>(world.Binder());
    }
    // A function returning a reference cannot use ASSERT, so a missing view is reported here just
    // before it is used.
    MemoryShardMirrorView& FirstMirror(MemoryShardPopup& screen) {
        MemoryShardMirrorView* view = screen.Mirrors()->MirrorView(0);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // A handle yields null once its object is destroyed, which counts as not shown. An object that
    // is active itself but sits under a hidden parent is not shown either.
    static bool Shown(const platform::engine::ObjectHandle& handle) {
        return handle.Get() != nullptr && handle.Get()->ActiveInHierarchy();
    }

    ui_test::ShellWorld world;
    int closes = 0;
};

TEST_F(MemoryShardScreensTest, ThePreloadMakesTheNewShardPopupHiddenAndNeverShowsIt) {
    // The callback receives the popup's object and hides it at once. The close callback is passed
    // as well, to prove that a preload does not run it.
    world.Get<features::ShowCollectNewShardPOpupSignal>().Dispatch(
        true, [](SceneObject& popup) { popup.SetActive(false); }, Shard(2), [this] { ++closes; });
    CollectNewShardPopup* popup = ui::ShellPopup<CollectNewShardPopup>(world.Binder());
    ASSERT_NE(popup, nullptr);
    // Longer than the whole reveal, which is complete by 1.6 s, so a reveal that had started would
    // have shown itself.
    world.Seconds(2.0f);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_EQ(closes, 0);
}

TEST_F(MemoryShardScreensTest, TheNewShardPopupRevealsInTimeAndLightsOnlyTheNewShard) {
    CollectNewShardPopup& popup = ShowNewShard(3);
    struct Step {
        float until;
        bool background, content, info;
    };
    // Each row tells what is visible at that moment: the background comes between 0.2 and 0.4 s,
    // the content by 0.8 s and the info by 1.6 s.
    const Step steps[] = {{0.2f, false, false, false}, {0.4f, true, false, false}, {0.8f, true, true, false},
                          {1.6f, true, true, true}};
    for (const Step& step : steps) {
        // Just the time still missing is run, measured on the popup's own clock, so a step that
        // overshoots by part of a frame does not push the later ones back.
        world.Seconds(step.until - popup.Time());
        EXPECT_EQ(Shown(popup.container3d), step.background) << step.until << " s";
        EXPECT_EQ(Shown(popup.wgContent), step.content) << step.until << " s";
        EXPECT_EQ(Shown(popup.tweenInfoContainer), step.info) << step.until << " s";
    }
    features::MirrorEffectView* mirror = popup.EffectView();
    ASSERT_NE(mirror, nullptr);
    ASSERT_EQ(mirror->fxShard.size(), 4u);
    // Shards count from 1 and effects from 0, so shard 3 lights effect 2 alone.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(mirror->fxShard[i].Get()->ActiveSelf(), i == 2) << "effect " << i;
    EXPECT_EQ(parts::TextOf(popup.lb_desc), "A fragment of Daz's past glimmers in the glass.");
}

TEST_F(MemoryShardScreensTest, TapsBeforeTheCloseDelayAreIgnoredAndTheCloseRunsOnce) {
    CollectNewShardPopup& popup = ShowNewShard(1);
    // 0.2 s is still within the delay and 0.32 s is past it, so the two taps enclose the moment
    // from which closing is allowed.
    world.Seconds(0.2f);
    popup.OnTap();
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(closes, 0);
    world.Seconds(0.12f);
    popup.OnTap();
    // The second tap meets a popup that is already closed and must not run the callback again.
    popup.OnTap();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(closes, 1);
}

TEST_F(MemoryShardScreensTest, ASecondShardReplacesTheFirstShardsMirror) {
    CollectNewShardPopup& popup = ShowNewShard(1);
    // Long enough for the reveal to have created the mirror, which is not there from the start.
    world.Seconds(0.6f);
    ASSERT_NE(popup.EffectView(), nullptr);
    // The handle is kept rather than a pointer, because it can still be asked after the object is
    // gone.
    const platform::engine::ObjectHandle first = popup.EffectView()->Owner().Handle();
    popup.OnTap();
    ShowNewShard(2);
    world.Seconds(0.6f);
    ASSERT_NE(popup.EffectView(), nullptr);
    EXPECT_EQ(first.Get(), nullptr) << "the first shard's mirror is gone";
    // A single child proves that the new mirror took the place of the old one and was not added
    // beside it.
    EXPECT_EQ(popup.wg_shard.Get()->ChildCount(), 1);
}

TEST_F(MemoryShardScreensTest, AMirrorShowsItsShardsAsCollectedMissingOrUnlocked) {
    using Material = MemoryShardMirrorView::Material;
    // The first flag is the shard being held, the second the whole mirror being unlocked; an
    // unlocked mirror is drawn without a material.
    EXPECT_EQ(MemoryShardMirrorView::MaterialOf(false, false), Material::Uncollected);
    EXPECT_EQ(MemoryShardMirrorView::MaterialOf(true, false), Material::Collected);
    EXPECT_EQ(MemoryShardMirrorView::MaterialOf(true, true), Material::None);

    struct Case {
        int collected;
        bool storyButton;
    };
    const Case cases[] = {{0, false}, {3, false}, {4, true}};
    for (const Case& c : cases) {
        // The inventory is not reset between cases, so the counts have to rise: the last case adds
        // shards 1 to 3 once more and then the missing fourth.
        for (int32_t shard = 1; shard <= c.collected; ++shard) Inventory().AddMemoryShard(1001, shard);
        MemoryShardPopup& screen = OpenScreen();
        MemoryShardMirrorView& mirror = FirstMirror(screen);
        EXPECT_EQ(Shown(mirror.btn_view), c.storyButton) << c.collected << " collected";
        EXPECT_TRUE(Shown(mirror.lb_name)) << c.collected << " collected";
        EXPECT_FALSE(Shown(mirror.lb_available)) << c.collected << " collected";
        features::MirrorEffectView* picture = mirror.EffectView();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(mirror.material_uncollected && mirror.material_collected) << "the shipped materials";
        // The expected colours are taken from the materials themselves, so a change of tint does
        // not break the test. With all four shards there is no material and the red channel is the
        // plain 1.
        const float missing = mirror.material_uncollected->tint.r;
        const float held = c.storyButton ? 1.0f : mirror.material_collected->tint.r;
        for (int i = 0; i < 4; ++i) {
            const auto* widget = parts::ComponentOf<platform::ui::Widget>(picture->shard[static_cast<std::size_t>(i)]);
            // With 3 collected, pictures 0 to 2 have the collected tint and picture 3 the
            // uncollected one.
            EXPECT_FLOAT_EQ(widget->color.r, i < c.collected ? held : missing) << c.collected << " collected, shard " << i;
        }
        // Hidden so that the next opening fills the mirrors from the inventory as it is then.
        screen.Hide();
    }
    // The shipped table has one mirror: the other three slots hide, and no coming-soon label.
    MemoryShardPopup& screen = OpenScreen();
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(screen.Mirrors()->MirrorView(i)->Owner().ActiveSelf());
    EXPECT_FALSE(Shown(screen.Mirrors()->lb_comingsoon));
}

TEST_F(MemoryShardScreensTest, TheSlotsFollowTheTablesMirrorsAndAnUnavailableMirrorShowsOnlyItsLabel) {
    const auto configs = world.Binder().Get<config::ConfigManager>();
    // The table is replaced before the screen opens. Mirror 1002 is listed ahead of 1001 on
    // purpose, so that the order of the slots cannot come from the order of the text.
    configs->MapConfig<config::MemoryShardConfig>(R"({
      "shards": {"1": {"mirror": 1001, "shard": 1, "node": "1_3_NORMAL", "rate": 20},
                 "2": {"mirror": 1002, "shard": 1, "node": "1_6_NORMAL", "rate": 20}},
      "mirrors": {"1002": {"mirror": 1002, "nameLocalize": "MIRROR_1001_NAME", "available": false},
                  "1001": {"mirror": 1001, "nameLocalize": "MIRROR_1001_NAME", "available": true}}})");
    MemoryShardPopup& screen = OpenScreen();
    features::CharacterMirrorContainer& mirrors = *screen.Mirrors();
    EXPECT_EQ(mirrors.MirrorView(0)->GetMirrorId(), 1001) << "by id";
    MemoryShardMirrorView& closed = *mirrors.MirrorView(1);
    EXPECT_EQ(closed.GetMirrorId(), 1002);
    EXPECT_TRUE(Shown(closed.lb_available));
    EXPECT_FALSE(Shown(closed.lb_name));
    EXPECT_FALSE(Shown(closed.btn_view));
    EXPECT_EQ(closed.EffectView(), nullptr) << "no picture";
    for (const auto& button : closed.btn_question) EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(mirrors.MirrorView(2)->Owner().ActiveSelf());
    EXPECT_FALSE(mirrors.MirrorView(3)->Owner().ActiveSelf());
    // An unavailable mirror still takes a slot, so the screen is not empty and its own label stays
    // hidden.
    EXPECT_FALSE(Shown(mirrors.lb_comingsoon));
    screen.Hide();

    // With no mirrors at all, the four slots hide and the screen's label appears. The reference
    // taken above is read again after this second opening.
    configs->MapConfig<config::MemoryShardConfig>(R"({"shards": {}, "mirrors": {}})");
    OpenScreen();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(mirrors.MirrorView(i)->Owner().ActiveSelf());
    EXPECT_TRUE(Shown(mirrors.lb_comingsoon));
}

TEST_F(MemoryShardScreensTest, AQuestionButtonTellsWhereTheShardDropsAndLeadsToAnOpenNode) {
    std::vector<ui::ShowConfirmWithTitlePopupParameter> asked;
    std::vector<std::string> tooltips;
    std::vector<dungeon::ShowWorldmapParameter> maps;
    world.Get<ui::ShowConfirmWithTitlePopupSignal>().AddListener(
        [&asked](ui::ShowConfirmWithTitlePopupParameter parameter) { asked.push_back(std::move(parameter)); });
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&tooltips](dungeon::ShowTooltipParameter parameter) { tooltips.push_back(parameter.message); });
    world.Get<dungeon::ShowWorldmapPopupSignal>().AddListener(
        [&maps](dungeon::ShowWorldmapParameter parameter) { maps.push_back(parameter); });
    MemoryShardPopup& screen = OpenScreen();
    MemoryShardMirrorView& mirror = FirstMirror(screen);
    ASSERT_EQ(mirror.btn_question.size(), 4u);
    // The handler is given the pressed button and works out the shard from it: button 2 belongs to
    // shard 3, whose place the dialog names.
    mirror.OnQuestion(*mirror.btn_question[2].Get());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Note");
    EXPECT_EQ(asked[0].content, "This shard drops in Thornwood 9 Normal.");
    EXPECT_EQ(asked[0].btnRightText, "Go to map");

    // No progress on the node: it is locked.
    asked[0].BtnRightAction(nullptr);
    EXPECT_EQ(tooltips, std::vector<std::string>{"This place is still locked."});
    EXPECT_TRUE(maps.empty());

    // Unlocked, the right button opens the world map on the node.
    const auto dungeons = world.Binder().Get<config::ConfigManager>()->GetConfig<config::DungeonConfig>();
    int32_t dungeonId = 0;
    // The id comes back through the last argument and the return value tells whether the text was
    // understood; everything below is built on that id.
    ASSERT_TRUE(config::WorldMapUtils::ParseToNodeId("1_9_NORMAL", *dungeons, dungeonId));
    auto progress = std::make_unique<userdata::WorldMapData>();
    userdata::NodeProgress open = userdata::NodeProgress::Of(dungeonId);
    open.SetNodeStatus(userdata::NodeStatus::UNLOCKED);
    // Progress is keyed by the node's id written as decimal text, and the record has to be filled
    // before the hero takes it over.
    progress->nodeDict.Set(std::to_string(dungeonId), open);
    world.Hero().SetWorldMapData(std::move(progress));
    // The action kept from the first dialog is run again and now succeeds, so the lock is looked
    // up when the button is pressed, not when the dialog is made.
    asked[0].BtnRightAction(nullptr);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].type, dungeon::ShowWorldmapType::SpecificNode);
    EXPECT_EQ(maps[0].specificNode, dungeonId);
    EXPECT_TRUE(maps[0].showNodeInfo);
    EXPECT_FALSE(maps[0].allowInterstitialAd);
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

TEST_F(MemoryShardScreensTest, AClipPlaysIntoItsPictureAndResetsAtItsEndOrWhenItsTabCloses) {
    MemoryShardPopup& screen = OpenScreen();
    screen.ChangeTab(features::MemoryShardPopupTabType::Clip);
    // The tab gets two frames to set up its clips before the first one is fetched.
    world.Frames(2);
    features::ClipStoryView* clip = screen.Clips()->ClipView(0);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(Shown(clip->btn_play));
    clip->Play();
    world.Seconds(1.0f);
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_FALSE(Shown(clip->btn_play));
    // Five seconds since the start, one more than the clip lasts, so it has ended by itself and
    // offers its button again.
    world.Seconds(4.0f);
    EXPECT_FALSE(clip->IsPlaying()) << "the shipped clip lasts 4 s";
    EXPECT_TRUE(Shown(clip->btn_play));

    clip->Play();
    world.Seconds(1.0f);
    ASSERT_TRUE(clip->IsPlaying());
    // This time the clip is cut off after 1 s of 4, so the reset can come only from leaving the
    // tab.
    screen.ChangeTab(features::MemoryShardPopupTabType::Shard);
    world.Frames(2);
    EXPECT_FALSE(clip->IsPlaying());
    screen.ChangeTab(features::MemoryShardPopupTabType::Clip);
    // No frame has run since the tab came back: the button must already be there.
    EXPECT_TRUE(Shown(clip->btn_play));
}

TEST_F(MemoryShardScreensTest, TheStoryClosesOnlyAfterItsDelayAndAShortStoryDoesNotScroll) {
    const auto table = Table();
    world.Get<features::ShowViewMemoryShardStoryPopupSignal>().Dispatch(
        std::shared_ptr<const config::MirrorInfo>(table, table->GetMirrorInfo(1001)));
    auto* story = ui::ShellPopup<features::ViewMemoryShardStoryPopup>(world.Binder());
    ASSERT_NE(story, nullptr);
    // Going back is refused at 1.9 s and accepted at 2.02 s, so the delay ends between the two.
    world.Seconds(1.9f);
    story->OnBack();
    EXPECT_TRUE(story->Owner().ActiveSelf());
    EXPECT_FALSE(story->EnableBack());
    EXPECT_FALSE(story->IsWatchingScroll()) << "its end was in view at once";
    // Searching backwards from position 0 can match just at the start, so this checks that the
    // text begins with these words.
    EXPECT_EQ(parts::TextOf(story->lb_text).rfind("Before the war, Daz", 0), 0u);
    world.Seconds(0.12f);
    EXPECT_TRUE(story->EnableBack());
    story->OnBack();
    EXPECT_FALSE(story->Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
