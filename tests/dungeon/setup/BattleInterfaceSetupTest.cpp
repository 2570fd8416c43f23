/*
 * Runs the commands that build the battle screen over the shipped interface templates, then checks
 * the scene, the run record, the fonts and the sounds they leave behind. One world object owns the
 * collaborators and lends them to each command in a services bundle. The commands meet through
 * shared state: the board holds the HUD, its styles and the run record, while the scene binder
 * holds the interface view. A test therefore sets the play state, fonts, sounds or board entries
 * first, runs the set-up next and inspects the results last. Boost items come after the interface,
 * because a counting potion needs a view to put its button in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "battle/view/HUDConfig.h"
#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/navigation/MonsterNavigatorView.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/FontMetrics.h"
#include "platform/ui/Label.h"
#include "support/audio/TestSound.h"
#include "support/core/AllocationCounter.h"
#include "support/platform/GameLayers.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using userdata::BoostItemType;

// The battle screen's set-up over the shipped interface templates, with a
// popup UI camera in the scene, the play state's boost-item answers as the
// test sets them and the game numbers of the two tickets.
class BattleInterfaceWorld {
public:
    BattleInterfaceWorld()
        : resources([this] {
              // The store reads the source tree's data folder, so a shipped template that loses a
              // child or label looked up by name here fails these tests.
              return std::make_unique<platform::engine::DirectoryAssetStore>(
                  std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
          }) {
        resources.StartUp();
        // The HUD root is expected under the object of this name, and layer 5 comes back in the
        // checks on the interface and its attack button.
        scene.CreateObject("UI_Camera1").SetLayer(5);
        configs->MapConfig<config::GameConfigConstant>(
            R"({"config": {"bonusExpGainTicketValue": 0.5, "bonusSoulGainTicketvalue": 0.25}})");
        playState.configManager = configs;
        // The record borrows plain pointers to members of this world. It is declared after all of
        // them, so it is destroyed before anything it points at.
        record = std::make_unique<dungeon::DungeonDataManager>(dungeon::DungeonDataManager::Sources{
            &hero, 1, configs.get(), &engineRandom, &board, &objectiveList, &objectiveItem});
        // The services bundle has no place for the record, so this entry is how the commands find
        // it. The world keeps the ownership; the board gets a plain pointer.
        board.SetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER, record.get());
        // The hook captures this world's address, so the world must stay where it was built. It
        // asks for the services only when it runs, and so sees fonts and sounds that a test
        // assigned after construction.
        mode.interfaceLogic.onInstantiate = [this](dungeon_test::ScriptedInterfaceLogic& logic) {
            dungeon::InitDungeonInterfaceCmd(Services()).Execute(&logic);
        };
    }

    // Built afresh on each call from pointers to the members, so a bundle must not outlive the
    // world. Fonts and sounds are copied as they stand at the call: assigning them after
    // SetUpInterface would not reach commands that have already run.
    dungeon::BattleInterfaceServices Services() {
        return {&board, &field, &mode, &scene, &resources, &playState, &sceneBinder, &sceneLoader, fonts, sounds};
    }

    // HUD configuration, battle interface and boost items, in that order.
    void SetUpInterface() {
        dungeon::InitHUDPrefabConfigCmd(Services()).Execute();
        dungeon::InitBattleInterfaceCmd(Services()).Execute();
        // Has to follow the interface: when the HpPotion counts and no view is bound, this command
        // throws, as the last test here shows.
        dungeon::InitBoostItemCmd(Services()).Execute();
    }

    // Asks the binder on each call instead of keeping the view, so a test sees the binding as it
    // stands after a destroy or a second set-up. Null means that no view can be had.
    dungeon::DungeonInterfaceView* View() {
        const auto bound = sceneBinder.TryGet<dungeon::DungeonInterfaceViewBinding>("");
        return bound ? bound->Get() : nullptr;
    }

    // Counts direct children of the input container by name. A missing view or container also
    // gives 0, so a 0 alone does not prove that the interface was built.
    int PotionButtons() {
        dungeon::DungeonInterfaceView* view = View();
        if (!view || !view->InputContainer()) return 0;
        int count = 0;
        const platform::engine::SceneObject& container = *view->InputContainer();
        for (int i = 0; i < container.ChildCount(); ++i)
            if (container.GetChild(i)->Name() == "HpPotionView") ++count;
        return count;
    }

    // The asset store is built on this queue, so the queue comes before the resources: members are
    // built in declaration order and destroyed in reverse.
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    platform::ui::AtlasLibrary atlases;
    // Shared by the kit and the scene below, and declared ahead of both because each is
    // constructed from it.
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    platform::engine::Scene scene{registry};
    // The lookup function always answers with no text, so a table is present only when it is
    // mapped by hand, as the constructor does for the game numbers.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    userdata::MainCharacterData hero;
    platform::engine::Random engineRandom;
    dungeon::DungeonService board;
    dungeon::UpdateDungeonObjectiveListStageSignal objectiveList;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal objectiveItem;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    dungeon::BattleField field{1};
    dungeon_test::ScriptedBattleMode mode;
    dungeon_test::FixedGameStaticData playState;
    platform::inject::InjectionBinder sceneBinder;
    dungeon_test::CountingSceneLoader sceneLoader;
    // Borrowed, and null unless a test sets them before the set-up; most tests here run without
    // fonts and sounds.
    const platform::render::FontMetrics* fonts = nullptr;
    av::SoundManager* sounds = nullptr;
};

// Fits every label of the object and those under it.
void FitLabelsUnder(platform::engine::SceneObject& object, const platform::render::FontMetrics& fonts) {
    // An object without a label is passed over, but its children are still visited. Fitting a
    // label may need a font face, which is what the caller watches for by counting open faces.
    if (auto* label = object.GetComponent<platform::ui::Label>()) label->Fit(fonts);
    for (int i = 0; i < object.ChildCount(); ++i) FitLabelsUnder(*object.GetChild(i), fonts);
}

// Gives every label of the object and those under it without a text one, as
// play gives them.
void WriteEmptyLabelsUnder(platform::engine::SceneObject& object, const std::string& text) {
    // Only empty texts are filled, so a label that has a text in its template keeps it. Call this
    // before FitLabelsUnder, or the labels are fitted without the text they show in play.
    if (auto* label = object.GetComponent<platform::ui::Label>(); label && label->text.empty()) label->text = text;
    for (int i = 0; i < object.ChildCount(); ++i) WriteEmptyLabelsUnder(*object.GetChild(i), text);
}

TEST(BattleInterfaceSetupTest, TheHudHangsUnderThePopupCameraAndTheInterfaceShowsTheModesTexts) {
    BattleInterfaceWorld world;
    world.SetUpInterface();

    auto* hud = world.board.GetEntry<dungeon::HUDConfigInScene*>(dungeon::DungeonService::Keys::HUD_CONFIG_INSCENE);
    // Asserted rather than expected, because the next line dereferences the pointer: a failed
    // set-up then ends this test instead of crashing the whole run.
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->HUDRoot()->Parent()->Name(), "UI_Camera1");
    ASSERT_NE(world.View(), nullptr);
    world.View()->OnEnterStage();
    EXPECT_EQ(world.View()->lb_node.Get()->GetComponent<platform::ui::Label>()->text, "NODE_1");
    EXPECT_EQ(world.View()->lb_stage.Get()->GetComponent<platform::ui::Label>()->text, "STAGE_1");
    EXPECT_EQ(world.View()->Owner().Layer(), 5);
    // The touch pad sits in the holder of the controls, on the interface's layer.
    platform::engine::SceneObject* pad = world.View()->InputContainer()->FindChild("UserButtonInputLayout");
    ASSERT_NE(pad, nullptr);
    EXPECT_NE(pad->GetComponent<dungeon::UserButtonInputLayout>(), nullptr);
    // The layer is read from a control inside the pad, which shows that it reaches nested objects
    // and not just the root of the interface.
    EXPECT_EQ(pad->FindChild("Attack")->Layer(), 5);
}

// What the screen first shows in play, popups and their cameras, finds its
// template read: its load allocates nothing. (The cameras' templates name
// the game's layers.)
TEST(BattleInterfaceSetupTest, TheTemplatesTheScreenMakesInPlayAreReadWithTheInterface) {
    // Comes before the set-up, which reads the camera templates and needs the layer names by then.
    test_support::LoadGameLayers();
    BattleInterfaceWorld world;
    world.SetUpInterface();
    for (const std::string_view path :
         {std::string_view(dungeon::BossNamePopup::kTemplatePath), std::string_view(dungeon::DungeonPickupPopup::kTemplatePath),
          std::string_view(dungeon::DungeonResurrectionPopup::kTemplatePath),
          std::string_view(dungeon::DungeonLosePopup::kTemplatePath),
          std::string_view(dungeon::MonsterNavigatorView::kTemplatePath), std::string_view("GUIPrefabs/UI_Camera2"),
          std::string_view("GUIPrefabs/UI_Camera3"), std::string_view(dungeon::kBlackMaskPopupTemplatePath)}) {
        // The counter is read directly before and after the load, so allocations made by the
        // world's set-up or by the checks stay out of the difference. A template that still had to
        // be read would make it greater than zero.
        const std::size_t before = testsupport::AllocationCount();
        const platform::engine::AssetResult loaded =
            world.resources.Assets().LoadAsset(path, platform::engine::AssetKind::Template);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << path;
        // A load that failed at once might allocate nothing either, so the result must also hold a
        // template.
        EXPECT_TRUE(loaded.Ok() && loaded.Value()) << path;
    }
}

// Given the fonts and the sounds, the set-up readies what play first shows
// and plays on the screen: the boss's name laid out with its text, and a
// floating number or word in each HUD style, open no font; the boss
// warning's sound is loaded, not played.
TEST(BattleInterfaceSetupTest, GivenFontsAndSoundsTheScreensTextsAndWarningAreReadyForPlay) {
    test_support::LoadGameLayers();
    auto opened = platform::render::FontMetrics::Open();
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    const platform::render::FontMetrics& fonts = *opened.Value();
    test_support::TempFolder audio;
    std::filesystem::create_directories(audio.Path() / "Battle");
    test_support::WriteTestSound(audio.Path() / "Battle" / "boss_warning.tone.json", 0.1f);
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips(device, audio.Path());
    av::SoundManager sounds(clips, av::SoundConfig{});
    // The two styles differ in size, 31 and 17, and only the second is given a text here, so the
    // set-up has to ready faces for more than one size.
    battle::HUDTextInfo critical(battle::HUDTextType::CRIT_DMG);
    critical.size = 31;
    battle::HUDTextInfo missed(battle::HUDTextType::MISS);
    missed.size = 17;
    missed.text = "Missed";
    const battle::HUDConfig styles({critical, missed});

    // Declared after the fonts, the sounds and the styles, which it merely points at, so it is
    // destroyed before them.
    BattleInterfaceWorld world;
    world.fonts = &fonts;
    world.sounds = &sounds;
    world.board.SetEntry<const battle::HUDConfig*>(dungeon::DungeonService::Keys::HUD_STYLE, &styles);
    world.SetUpInterface();
    EXPECT_EQ(device.ClipName(platform::audio::ClipHandle{1}), "boss_warning");
    EXPECT_TRUE(device.Started().empty());

    // Taken after the set-up, so the faces opened there count as prepared. Any face that the popup
    // or the styles still lacked would raise the count compared at the end.
    const std::size_t prepared = fonts.OpenFaceCount();
    const auto bossName = world.resources.Load<platform::engine::SceneTemplate>(dungeon::BossNamePopup::kTemplatePath);
    ASSERT_NE(bossName, nullptr);
    auto made = world.scene.Instantiate(*bossName, nullptr);
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    WriteEmptyLabelsUnder(*made.Value(), "Rootmother");
    FitLabelsUnder(*made.Value(), fonts);
    for (const battle::HUDTextInfo& style : styles.Sets()) {
        platform::render::TextStyle face;
        face.fontSize = style.size;
        // Each style is measured with a number and with its own text at its own size: the missed
        // style, for example, measures "+501" and "Missed" at 17.
        fonts.Measure("+501", face);
        fonts.Measure(style.text, face);
    }
    EXPECT_EQ(fonts.OpenFaceCount(), prepared);
}

TEST(BattleInterfaceSetupTest, ASecondInterfaceSignalReusesTheViewUntilItHasGone) {
    BattleInterfaceWorld world;
    world.SetUpInterface();
    dungeon::DungeonInterfaceView* first = world.View();
    dungeon_test::ScriptedInterfaceLogic second;
    dungeon::InitDungeonInterfaceCmd(world.Services()).Execute(&second);
    EXPECT_EQ(world.View(), first);
    // The view is kept but its logic is swapped, so the latest signal decides whom the view
    // answers to.
    EXPECT_EQ(first->InterfaceLogic(), &second);
    // Counted by walking the children, since a search by name would find one pad even if there
    // were two.
    int pads = 0;
    for (int i = 0; i < first->InputContainer()->ChildCount(); ++i)
        if (first->InputContainer()->GetChild(i)->Name() == "UserButtonInputLayout") ++pads;
    EXPECT_EQ(pads, 1) << "one pad however often the interface is initialised";

    // The object is destroyed and the scene flushed before the next set-up, so that set-up must
    // make a new view. The old pointer is not compared again: its object has gone, and a new view
    // could be given the same address.
    platform::engine::SceneObject::Destroy(first->Owner());
    world.scene.FlushDestroyed();
    dungeon::InitDungeonInterfaceCmd(world.Services()).Execute(&world.mode.interfaceLogic);
    ASSERT_NE(world.View(), nullptr);
    EXPECT_EQ(world.View()->InterfaceLogic(), &world.mode.interfaceLogic);
}

// Which boost items the play state lets count for the battle decides what
// the run record marks, the bonuses and the potion button.
TEST(BattleInterfaceSetupTest, BoostItemsCountOnlyWhereThePlayStateSaysSo) {
    struct Case {
        const char* battle;
        std::vector<BoostItemType> counting;
        // Four counting items still give one button, because only the HpPotion has one.
        int potionButtons;
    };
    const std::vector<Case> cases{
        {"arena", {}, 0},
        {"tower", {BoostItemType::HpPotion}, 1},
        {"adventure with every ticket",
         {BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket, BoostItemType::BonusSoulGainTicket,
          BoostItemType::AutoTicket},
         1},
    };
    for (const Case& c : cases) {
        // A new world for each case, since marks in the record and buttons in the container would
        // otherwise carry over to the next.
        BattleInterfaceWorld world;
        for (BoostItemType type : c.counting) world.playState.usedBoostItems[type] = true;
        world.SetUpInterface();
        // All four types are checked, not just the counting ones, so a wrongly marked item fails
        // too: for the tower, HpPotion must be marked and the other three must not.
        for (BoostItemType type : {BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket,
                                   BoostItemType::BonusSoulGainTicket, BoostItemType::AutoTicket}) {
            const bool counts = std::find(c.counting.begin(), c.counting.end(), type) != c.counting.end();
            EXPECT_EQ(world.record->IsUsedBoostItem(type), counts) << c.battle << " " << static_cast<int>(type);
        }
        EXPECT_EQ(world.PotionButtons(), c.potionButtons) << c.battle;
    }
}

TEST(BattleInterfaceSetupTest, AnHpPotionWithoutTheInterfaceLeavesTheBattle) {
    BattleInterfaceWorld world;
    world.playState.usedBoostItems[BoostItemType::HpPotion] = true;
    // Runs the boost item command alone, so no view is bound. The failure must show twice: as an
    // exception to the caller and as exactly one error at the scene loader.
    EXPECT_ANY_THROW(dungeon::InitBoostItemCmd(world.Services()).Execute());
    EXPECT_EQ(world.sceneLoader.errors,
              std::vector<std::string>{"The battle could not be set up: DungeonInterfaceView is null"});
}

}  // namespace GAME_FILE_LOCAL
