#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/WinButtonRow.h"
#include "userdata/SkillEquippedData.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class HeroInventory;
class SceneLoader;
struct CheckAndLoadMainSceneSignal;
struct LoadCharacerSelectionScreenSignal;
struct ShowCosmeticGalleryPopupSignal;
struct ShowMainScenePopupSignal;
struct ShowSkillManagerPopupSignal;
struct ShowTriedSkillSwapSignal;

// The battle screens of a trial: empty labels, no start banner, no
// watch-video bonus, the adventure's win buttons, and a pause exit without a
// confirmation; the pause and the lose popups' exits go Back, which each
// trial answers with the screen it came from.
class TrialBattleInterfaceLogic : public IBattleInterfaceLogic, public IDungeonInterfaceLogic {
public:
    static constexpr const char* kWinButtonsPath = "GUIPrefabs/Dungeon/AdventureWinButtonContainer";

    struct Services {
        DungeonService* board = nullptr;
        core::ResourcesLoader* resources = nullptr;
        platform::engine::Scene* scene = nullptr;

        static Services Of(const platform::inject::InjectionBinder& binder);
    };

    // A missing service throws "{0} is null".
    explicit TrialBattleInterfaceLogic(Services services);

    void Instantiate() override;
    void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) override;
    void SetActiveButtonInWinPopup(bool active) override;
    bool IsEnableWatchAdsToDoubleReward() override { return false; }
    void DungeonPausePopupExit() override { Back(); }
    void DungeonLosePopupClickExit() override { Back(); }
    bool WarningWhenClickExitInPopupPause() override { return false; }

    std::string GetDungeonName() override { return {}; }
    std::string GetStageDesc() override { return {}; }
    bool EnableStartWarning() override { return false; }
    std::string StartWarningMainText() override { return {}; }
    std::string StartWarningSubText() override { return {}; }

protected:
    virtual void Back() = 0;

private:
    Services services;
    WinButtonRow buttonContainer;
};

// The character trial leads back to the hero selection.
class CharacterTestModeBattleInterfaceLogic final : public TrialBattleInterfaceLogic {
public:
    CharacterTestModeBattleInterfaceLogic(Services services,
                                          std::shared_ptr<LoadCharacerSelectionScreenSignal> loadCharacterSelection);

protected:
    void Back() override;

private:
    std::shared_ptr<LoadCharacerSelectionScreenSignal> loadCharacterSelection;
};

// The main scene's return of the cosmetic and skill trials: the scene
// "Main" loads (or is already there), then the continuation runs.
struct MainSceneReturn {
    std::shared_ptr<CheckAndLoadMainSceneSignal> checkAndLoadMainScene;

    static MainSceneReturn Of(const platform::inject::InjectionBinder& binder);
    // With the hero model on the loading screen.
    void Then(std::function<void()> continuation) const;
};

// The cosmetic trial leads back to the cosmetic gallery when it came from
// there, else to the main hub; the loading screen closes first.
class CosmeticTestModeBattleInterfaceLogic final : public TrialBattleInterfaceLogic {
public:
    struct Exits {
        MainSceneReturn mainScene;
        std::shared_ptr<SceneLoader> sceneLoader;
        std::shared_ptr<ShowCosmeticGalleryPopupSignal> showCosmeticGallery;
        std::shared_ptr<ShowMainScenePopupSignal> showMainScene;

        static Exits Of(const platform::inject::InjectionBinder& binder);
    };

    CosmeticTestModeBattleInterfaceLogic(Services services, bool isGalleryScene, Exits exits);

protected:
    void Back() override;

private:
    bool isGalleryScene;
    Exits exits;
};

// The skill trial leads back to the skill manager of the player's own hero
// on the tried preset, with its swap popup open on the tried skills.
class TestSkillModeBattleInterfaceLogic final : public TrialBattleInterfaceLogic {
public:
    struct Exits {
        MainSceneReturn mainScene;
        std::shared_ptr<HeroInventory> heroes;
        std::shared_ptr<ShowSkillManagerPopupSignal> showSkillManager;
        std::shared_ptr<ShowTriedSkillSwapSignal> showTriedSwap;

        static Exits Of(const platform::inject::InjectionBinder& binder);
    };

    TestSkillModeBattleInterfaceLogic(Services services, userdata::Preset preset, std::vector<int32_t> triedSkills,
                                      Exits exits);

protected:
    void Back() override;

private:
    userdata::Preset preset;
    std::vector<int32_t> triedSkills;
    Exits exits;
};

}  // namespace dungeon
