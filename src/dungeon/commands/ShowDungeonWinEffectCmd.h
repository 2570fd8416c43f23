#pragma once

#include <memory>

#include "dungeon/commands/DungeonWinEffectEditor.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/inject/Command.h"

namespace av {
class SoundManager;
}
namespace core {
class BlackBoard;
class Entity;
class RoutineRunner;
}  // namespace core

namespace dungeon {

class BattleField;
class DungeonDataManager;
class TimeScaleRequests;
class TutorialManager;
struct DisableInputAndAISignal;
struct DungeonWinCinematicData;
struct DungeonWinParameter;
struct ShowDropMemoryShardEffectSignal;
struct ShowDungeonWinPopupSignal;

// The victory, as a routine stopped with the scene: input and AI stop; the
// win's slow motion (or only the win sound when a memory shard drops, whose
// drop effect then starts); the HUD hides once the run lets input go; once
// it lets the result show, the camera window closes, the hero idles unless
// it is dead, the camera moves in on the hero, the win popup opens and one
// second later the victory poses play. In a test run it ends after hiding
// the HUD. Input and AI stay off: the run is over. A mode with its own result
// popup derives it and opens that popup in ShowWinPopup.
class ShowDungeonWinEffectCmd
    : public platform::inject::Command<std::shared_ptr<DungeonWinParameter>, std::shared_ptr<const DungeonWinCinematicData>> {
public:
    // Seconds between the popup and the victory poses.
    static constexpr float DELAY_PLAY_VICTORY = 1.0f;
    static constexpr float ZOOM_OVERALL_OFFSET_Y = 0.9f;

    struct Services {
        DisableInputAndAISignal* disableInputAndAiSignal = nullptr;
        ShowDropMemoryShardEffectSignal* showDropMemoryShardEffectSignal = nullptr;
        ShowDungeonWinPopupSignal* showDungeonWinPopupSignal = nullptr;
        TimeScaleRequests* timeScale = nullptr;
        core::BlackBoard* board = nullptr;
        core::RoutineRunner* routines = nullptr;
        // May be null: no tutorial.
        TutorialManager* tutorial = nullptr;
        // May be null: no sound.
        av::SoundManager* sounds = nullptr;
        // Where the HUD's camera is.
        PopupServices popups;
        DungeonWinEffectEditor settings;
        // The battle the effect plays in: once it has gone, the effect's
        // routines stop. None: no such check.
        std::weak_ptr<const BattleField> battleField{};
    };

    // A missing service throws "{0} is null".
    explicit ShowDungeonWinEffectCmd(Services services);
    // The settings bound in the scene, else their initial values.
    explicit ShowDungeonWinEffectCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<DungeonWinParameter> parameter,
                 std::shared_ptr<const DungeonWinCinematicData> cinematicData) override;

    // The hero stops on the ground with its controls off; the camera moves
    // in on it and starts its zoom, which goes on while the popup opens.
    void ZoomCamera(core::Entity& hero);
    // Dispatches the dungeon's win popup.
    virtual void ShowWinPopup(std::shared_ptr<DungeonWinParameter> parameter);
    // Switches the battle HUD's camera off, or on again.
    void DisableUI(bool disable);

    const Services& GetServices() const { return services; }
    const DungeonWinCinematicData& CinematicData() const { return *cinematicData; }
    // The battle it was made for has gone (its routines must not go on).
    bool BattleGone() const { return battleBound && services.battleField.expired(); }
    void PlayWinSound();

private:
    Services services;
    bool battleBound = false;
    std::shared_ptr<const DungeonWinCinematicData> cinematicData;
};

}  // namespace dungeon
