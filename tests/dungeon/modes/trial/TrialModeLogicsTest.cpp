/*
 * Puts the character, cosmetic and skill trials through the same checks by way of a table of
 * factories, then looks at winning, losing and the cosmetic look on their own. Binding a mode into
 * the world's injection context connects it to the signals it sends. Listeners on those signals
 * write a line each into one shared list, so the order in which screens open can be compared as
 * well. The player's saved hero and the trial's hero are separate objects, which lets a test tell
 * which of them a mode uses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "dungeon/commands/DungeonStartCommand.h"
#include "dungeon/modes/trial/CosmeticTestItemVisualInfo.h"
#include "dungeon/modes/trial/TrialModeLogics.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/CommandBinder.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/ScreenTestWorld.h"
#include "support/dungeon/TrialDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using testing::ElementsAre;

// TrialWorld and ModeCase refer to each other: Bound takes a case, and a case's factory takes a
// world. Bound is therefore defined only after both types are complete.
struct ModeCase;

// The battle scene a trial binds into, with the screens outside the battle
// that its exits lead to; the player stands on adventure node 7.
struct TrialWorld {
    TrialWorld() {
        world.configs->MapConfig<config::DungeonConfig>(test_support::ShippedTableText("DungeonConfig"));
        world.configs->MapConfig<config::BloodyTowerConfig>(test_support::ShippedTableText("BloodyTowerConfig"));
        world.configs->MapConfig<config::MemoryShardConfig>(test_support::ShippedTableText("MemoryShardConfig"));
        // Differs from the trials' dungeon, 1, so a mode that used or overwrote the player's node
        // would be noticed.
        world.playState->adventureDungeonEnter = 7;
        current->hero.groupId = 2;
        auto& injection = world.context.Injection();
        // The shared pointer has an empty owner and only points at the scene, so the injection
        // never deletes it; the scene belongs to the world and must outlive its use.
        injection.Bind<platform::engine::Scene>().ToValue(
            std::shared_ptr<platform::engine::Scene>(std::shared_ptr<void>(), &world.ui.scene));
        injection.Bind<dungeon::SceneLoader>().ToValue(sceneLoader);
        injection.Bind<dungeon::HeroInventory>().ToValue(current);
        // As singletons, these signals are one object for the mode that dispatches them and for
        // the listeners added below. They have to be bound before a listener asks for them.
        injection.Bind<dungeon::LoadCharacerSelectionScreenSignal>().ToSingleton();
        injection.Bind<dungeon::ShowCosmeticGalleryPopupSignal>().ToSingleton();
        injection.Bind<dungeon::ShowMainScenePopupSignal>().ToSingleton();
        injection.Bind<dungeon::ShowSkillManagerPopupSignal>().ToSingleton();
        injection.Bind<dungeon::ShowTriedSkillSwapSignal>().ToSingleton();
        injection.Bind<dungeon::CheckAndLoadMainSceneSignal>().ToSingleton();
        Heard<dungeon::LoadCharacerSelectionScreenSignal>("hero selection");
        Heard<dungeon::ShowCosmeticGalleryPopupSignal>("cosmetic gallery");
        Heard<dungeon::ShowMainScenePopupSignal>("main hub");
        world.Signal<dungeon::ShowSkillManagerPopupSignal>()->AddListener(
            [this](userdata::MainCharacterData* hero, bool editable, userdata::Preset preset) {
                // Compares addresses, so a copy of the hero with the same contents, such as the
                // trial's, would be written down as "another".
                heard.push_back(std::string("skill manager of ") + (hero == &current->hero ? "the player's hero" : "another") +
                                (editable ? ", editable" : "") + (preset == userdata::Preset::PVP ? ", PVP" : ", PVE"));
            });
        world.Signal<dungeon::ShowTriedSkillSwapSignal>()->AddListener(
            [this](std::vector<int32_t> tried, userdata::Preset preset) {
                // Keeps the skills in the order they were sent, so a sorted or reshuffled list
                // gives a different line.
                std::string line = "swap on the tried";
                for (const int32_t skill : tried) line += " " + std::to_string(skill);
                heard.push_back(line + (preset == userdata::Preset::PVP ? ", PVP" : ", PVE"));
            });
        // "Main" loads, then the continuation runs.
        world.Signal<dungeon::CheckAndLoadMainSceneSignal>()->AddListener(
            [this](bool showModel, std::function<void()> onFinish, bool) {
                // The line is written before the continuation runs, so whatever the mode opens
                // once the main scene is there comes after it in the list.
                heard.push_back(showModel ? "main scene with the hero model" : "main scene");
                onFinish();
            });
    }
    template <class S>
    void Heard(std::string what) {
        // Suits signals whose listener needs no arguments; those with arguments worth checking
        // have their own listeners above.
        world.Signal<S>()->AddListener([this, what] { heard.push_back(what); });
    }
    // Hands out raw pointers to this world's state, so a mode must not outlive the world. The
    // tests declare the world first, which destroys the mode before it.
    dungeon::TrialModeLogic::Services Services() { return {world.playState.get(), &visuals}; }
    void Bind(dungeon::IBattleModeLogic& mode) { mode.MapBindingContext(world.context.Injection(), world.context.Commands()); }
    // The case's mode, bound into the battle scene.
    std::unique_ptr<dungeon::TrialModeLogic> Bound(const ModeCase& c);

    screen_test::ScreenTestWorld world;
    dungeon_test::NoEquipmentVisuals visuals;
    std::shared_ptr<dungeon_test::CurrentHeroInventory> current = std::make_shared<dungeon_test::CurrentHeroInventory>();
    std::shared_ptr<dungeon_test::CountingSceneLoader> sceneLoader = std::make_shared<dungeon_test::CountingSceneLoader>();
    std::shared_ptr<userdata::MainCharacterData> trialHero = std::make_shared<userdata::MainCharacterData>();
    // What the exits opened, in order; a test that takes several exits clears it in between.
    std::vector<std::string> heard;
};

struct ModeCase {
    const char* name;
    // A factory and not a finished mode, because each test builds its modes in a fresh world and
    // the mode keeps pointers into it.
    std::function<std::unique_ptr<dungeon::TrialModeLogic>(TrialWorld&)> make;
    // Whose hero fights: the trial's own or the player's current one.
    bool fightsWithCurrentHero;
    userdata::Preset preset;
    // The complete list of lines expected in heard after one exit, in order; an extra screen fails
    // the comparison just as a missing one does.
    std::vector<std::string> exit;
};

std::unique_ptr<dungeon::TrialModeLogic> TrialWorld::Bound(const ModeCase& c) {
    auto mode = c.make(*this);
    // The mode itself stays at its address when the unique pointer is returned, so what was bound
    // to it here remains valid.
    Bind(*mode);
    return mode;
}

// The two cosmetic cases differ only in the flag given to the constructor: true leads back to the
// gallery, false to the main hub. Both fight with the player's current hero, while the character
// and skill trials use the trial's copy.
std::vector<ModeCase> Modes() {
    return {
        {"character trial",
         [](TrialWorld& w) { return std::make_unique<dungeon::CharacterTestModeLogic>(w.trialHero, w.Services()); },
         false, userdata::Preset::PVE, {"hero selection"}},
        {"cosmetic trial from the gallery",
         [](TrialWorld& w) {
             return std::make_unique<dungeon::CosmeticTestModeLogic>(dungeon::CosmeticTestData{}, true, w.Services(),
                                                                     w.current);
         },
         true, userdata::Preset::PVE, {"main scene with the hero model", "cosmetic gallery"}},
        {"cosmetic trial from a shop package",
         [](TrialWorld& w) {
             return std::make_unique<dungeon::CosmeticTestModeLogic>(dungeon::CosmeticTestData{}, false, w.Services(),
                                                                     w.current);
         },
         true, userdata::Preset::PVE, {"main scene with the hero model", "main hub"}},
        {"skill trial on the PvP preset",
         [](TrialWorld& w) {
             // The slots tried are the trial copy's, not the saved ones.
             w.trialHero->GetPreset(userdata::Preset::PVP).GetSkillEquippedData().listActiveSkillEquipped = {1002, 1001,
                                                                                                           1003};
             return std::make_unique<dungeon::TestSkillModeLogic>(w.trialHero, userdata::Preset::PVP, w.Services());
         },
         false, userdata::Preset::PVP,
         {"main scene with the hero model", "skill manager of the player's hero, editable, PVP",
          "swap on the tried 1002 1001 1003, PVP"}},
    };
}

TEST(TrialModeLogicsTest, ATrialFightsInDungeon1WhileThePlayersAdventureNodeStaysAsItWas) {
    for (const ModeCase& c : Modes()) {
        SCOPED_TRACE(c.name);
        TrialWorld world;
        auto mode = world.Bound(c);
        // The mode answers 1 while the play state keeps 7, so code that needs the dungeon being
        // fought must ask the mode. RecordedDungeonOf receives both and must choose the mode's.
        EXPECT_EQ(mode->CurrentlyEnterDungeonId(), 1);
        EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().GetDifficulty(),
                  world.world.configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(1)->GetDifficulty());
        EXPECT_EQ(world.world.playState->GetCurrentAdventureDungeonEnter(), 7) << "the player's node is not written over";
        EXPECT_EQ(dungeon::RecordedDungeonOf(*mode, *world.world.playState), 1)
            << "the win is graded and rewarded by the trial's dungeon, not the player's node";
        EXPECT_EQ(mode->BattleMode(), config::BattleMode::CostumeTest);
        EXPECT_EQ(mode->KeyRequire(), 0);
        EXPECT_FALSE(mode->IsCanResurrection());
        EXPECT_EQ(mode->GetPreset(), c.preset);
        EXPECT_EQ(&mode->MainCharacterData(), c.fightsWithCurrentHero ? &world.current->hero : world.trialHero.get());
        // Binding hangs the whole set-up on the finished-loading signal: one command for each of
        // the 16 names in SetUpSequence.
        EXPECT_EQ(world.world.Signal<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), 16u);
    }
}

TEST(TrialModeLogicsTest, TheSetUpSequenceAimsTheCameraAfterTheDungeonSystemAndEndsInTheTrialsFinish) {
    // The caller's name becomes the last step, so each trial can close the shared sequence with
    // its own finish command.
    const auto steps = dungeon::TrialModeLogic::SetUpSequence("TestSkillFinishSetupDungeonCmd");
    ASSERT_EQ(steps.size(), 16u);
    // The order matters from here on: the hero is spawned at 12 and the camera is aimed at 14, so
    // its target exists by then.
    EXPECT_EQ(steps[12], "SpawnMainCharacterCmd");
    EXPECT_EQ(steps[13], "InitDungeonSystemCmd");
    EXPECT_EQ(steps[14], "SetMainCameraTargetCmd");
    EXPECT_EQ(steps.back(), "TestSkillFinishSetupDungeonCmd");
    for (const char* leftOut : {"InitPlayerCorseSystemCmd", "InitBoostItemCmd", "InitPetButtonSkillCmd",
                                "InitHellModeLogicCommand", "InitDropItemSystemCmd"})
        EXPECT_EQ(std::count(steps.begin(), steps.end(), leftOut), 0) << leftOut;
}

TEST(TrialModeLogicsTest, TheScreensShowNoLabelsBannerOrVideoBonusAndTheExitsLeadBackWhereTheTrialCameFrom) {
    for (const ModeCase& c : Modes()) {
        SCOPED_TRACE(c.name);
        TrialWorld world;
        auto mode = world.Bound(c);
        auto& screen = mode->GetDungeonInterfaceLogic();
        // Checks at run time that the screen logic also offers the labels; a null result stops the
        // test before the pointer is used.
        auto* labels = dynamic_cast<dungeon::IDungeonInterfaceLogic*>(&screen);
        ASSERT_NE(labels, nullptr);
        EXPECT_EQ(labels->GetDungeonName(), "");
        EXPECT_EQ(labels->GetStageDesc(), "");
        EXPECT_FALSE(labels->EnableStartWarning());
        // Joined, the two texts are empty only if both of them are.
        EXPECT_EQ(labels->StartWarningMainText() + labels->StartWarningSubText(), "");
        EXPECT_FALSE(screen.IsEnableWatchAdsToDoubleReward());
        EXPECT_FALSE(screen.WarningWhenClickExitInPopupPause()) << "the pause exit leaves at once";

        // Leaving from the pause popup and leaving after a defeat must open the same screens. The
        // list is cleared between the two so that each exit is compared alone.
        screen.DungeonPausePopupExit();
        EXPECT_EQ(world.heard, c.exit);
        world.heard.clear();
        screen.DungeonLosePopupClickExit();
        EXPECT_EQ(world.heard, c.exit);
        // Decided by the start of the case's name, so a renamed or new case has to keep "cosmetic"
        // in front exactly when its exit removes the loading screen.
        const bool closesLoadingScreen = std::string(c.name).starts_with("cosmetic");
        // Two exits were taken above, each with one removal for a cosmetic trial, hence 2.
        EXPECT_EQ(world.sceneLoader->loadingScreenRemovals, closesLoadingScreen ? 2 : 0);
    }
}

TEST(TrialModeLogicsTest, ALostTrialShowsTheLosePopupWithItsReasonAndTheVideoOption) {
    TrialWorld world;
    dungeon::CharacterTestModeLogic mode(world.trialHero, world.Services());
    world.Bind(mode);
    std::vector<dungeon::ShowDungeonLosePopupParameters> shown;
    world.world.Signal<dungeon::ShowDungeonLosePopupSignal>()->AddListener(
        [&shown](dungeon::ShowDungeonLosePopupParameters parameters) { shown.push_back(parameters); });
    dungeon_test::RecordingMetric metric;
    // The reason passed in has to arrive in the popup's parameters unchanged, while the metric
    // must stay without events: a lost trial is not reported.
    mode.OnDungeonLoseLogic().OnExcute(metric, *world.world.configs, battle::DungeonLoseReason::OutOfTime);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Reason, battle::DungeonLoseReason::OutOfTime);
    EXPECT_TRUE(shown[0].enableVideo);
    EXPECT_TRUE(metric.events.empty());
}

TEST(TrialModeLogicsTest, AWonTrialPlaysTheWinEffectWithTheMaskOffAndGrantsNothing) {
    TrialWorld world;
    dungeon::CharacterTestModeLogic mode(world.trialHero, world.Services());
    world.Bind(mode);
    // One list for both signals, so the check covers their order too: the mask has to go off
    // before the effect starts.
    std::vector<std::string> shown;
    world.world.Signal<dungeon::SetEnableWarningMaskSignal>()->AddListener(
        [&shown](bool enabled) { shown.push_back(enabled ? "mask on" : "mask off"); });
    world.world.Signal<dungeon::ShowDungeonWinEffectSignal>()->AddListener(
        [&shown](std::shared_ptr<dungeon::DungeonWinParameter> won, std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematic) {
            // Both pointers must be set; if either is null a different line is recorded and the
            // comparison fails.
            shown.push_back(won && cinematic ? "win effect" : "win effect without its data");
        });
    // Read before the win, so the check compares with the starting value whatever the test world
    // gave the hero.
    const int32_t exp = world.world.hero.exp;
    mode.OnDungeonWinLogic().OnExcute();
    EXPECT_THAT(shown, ElementsAre("mask off", "win effect"));
    EXPECT_EQ(world.world.hero.exp, exp);
}

TEST(TrialModeLogicsTest, TheCosmeticLookIsShownWhateverTheHeroWearsAndAnEmptyPetStaysEmpty) {
    // The plain and the cosmetic weapon have different ids, 11 and 12, so swapping the two outputs
    // would be caught.
    const dungeon::CharacterVisualInfo weapon{11, 2, true}, cosmeticWeapon{12, 4, true}, none{0, 1, false};
    struct Case {
        const char* name;
        std::optional<userdata::PetCollectData> pet;
    };
    userdata::PetCollectData pet;
    pet.collectID = 2;
    for (const Case& c : {Case{"a package with a pet", pet}, Case{"no pet", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        dungeon::CosmeticTestData look;
        look.SetWeapon(weapon, cosmeticWeapon).SetHelmet(none, none).SetArmor(none, none).SetWing(none);
        // SetPet is left out for the case without a pet, since that is how a look says it has
        // none.
        if (c.pet) look.SetPet(*c.pet);
        dungeon::CosmeticTestItemVisualInfo info(look);
        // A blank hero, so the ids 11 and 12 can only come from the look handed to info.
        userdata::MainCharacterData anyHero;
        // The wing starts as visual 5 and available, so reading 0 and false afterwards proves that
        // GetWingInfo writes its output even when the package has no wing.
        dungeon::CharacterVisualInfo plain, cosmetic, wing{5, 5, true};
        info.GetWeaponInfo(anyHero, plain, cosmetic);
        EXPECT_EQ(plain.visualId, 11);
        EXPECT_EQ(cosmetic.visualId, 12);
        EXPECT_EQ(cosmetic.Rarity, 4);
        info.GetWingInfo(anyHero, wing);
        EXPECT_EQ(wing.visualId, 0) << "a package without a wing shows visual 0";
        EXPECT_FALSE(wing.available);
        dungeon::PetCollectVisualData shownPet;
        info.GetPetCollectData(anyHero, shownPet);
        // Stops the case on a mismatch, so the pet is read below only when there is one.
        ASSERT_EQ(shownPet.pet.has_value(), c.pet.has_value());
        if (c.pet) {
            EXPECT_EQ(shownPet.pet->collectID, 2);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
