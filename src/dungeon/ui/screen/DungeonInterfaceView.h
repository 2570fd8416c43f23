#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/BattleInterfacePause.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace core {
class ResourcesLoader;
}

namespace dungeon {

class DungeonObjectiveView;
class DungeonStartWarningContainer;
class IDungeonInterfaceLogic;

// The root of the battle screen's interface in the dungeon modes (a
// mediated view), made from "GUIPrefabs/Dungeon/DungeonInterfaceView".
// Init makes the screen's parts from their templates under the template's
// containers (pad, hero and boss information, objectives, stage countdown,
// warning mask, start banner); the view shows the dungeon name, the stage
// description and the run's play time, and opens the pause popup from its
// pause button, from the back key and when the application goes to the
// background, except in the tutorial, after the run's end, while paused or
// while the interface is not on screen. The back key during loading asks
// whether to close the application. The template names every part by path
// below the view.
class DungeonInterfaceView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonInterfaceView";
    static constexpr const char* kMainCharacterInfoTemplate = "GUIPrefabs/Dungeon/MainCharacterInfoContainer";
    static constexpr const char* kBossInfoTemplate = "GUIPrefabs/Dungeon/BossInfoContainer";
    static constexpr const char* kObjectiveTemplate = "GUIPrefabs/Dungeon/DungeonObjectiveView";
    static constexpr const char* kLosingConditionTemplate = "GUIPrefabs/Dungeon/DungeonStageLosingConditionView";
    static constexpr const char* kWarningMaskTemplate = "GUIPrefabs/Dungeon/WarningMask";
    static constexpr const char* kStartWarningTemplate = "GUIPrefabs/Dungeon/DungeonStartWarningContainer";

    // Set by the mediator when the view wakes.
    using Services = BattleInterfacePause::Services;

    platform::engine::ObjectHandle mainCharacterInfoContainer;
    platform::engine::ObjectHandle bossInfoContainer;
    platform::engine::ObjectHandle objectiveContainer;
    platform::engine::ObjectHandle startContainer;
    platform::engine::ObjectHandle topRightContainer;
    platform::engine::ObjectHandle inputContainer;
    platform::engine::ObjectHandle lb_time;
    platform::engine::ObjectHandle lb_node;
    platform::engine::ObjectHandle lb_stage;
    platform::engine::ObjectHandle btn_pause;
    platform::engine::ObjectHandle wg_info;
    platform::engine::ObjectHandle buttonAutoPlayView;
    platform::engine::ObjectHandle buttonAutoSkillView;
    Services services;
    ControlLinks links;

    // Keeps the mode's texts; the parts are made at the first call.
    void Init(IDungeonInterfaceLogic& dungeonInterfaceLogic);
    void OnStartDungeon();
    void OnEnterStage();
    void OnEnterWave(int32_t waveOrder);
    void HideMainCharacterInfo(bool hide);
    void HideObjective(bool hide);
    void HideStageInfo(bool hide);
    void DisableTopRightContainer();
    void Pause();
    void ListenPause();
    void ListenBack();
    void UpdateDungeonTime();

    // Its UI camera draws it and its panel is not faded out.
    bool IsOnScreen() const;

    // Null when the template has no such child.
    platform::engine::SceneObject* InputContainer() const { return inputContainer.Get(); }
    IDungeonInterfaceLogic* InterfaceLogic() const { return _dungeonInterfaceLogic; }
    DungeonObjectiveView* ObjectiveView() const { return dungeonObjectiveView; }
    DungeonStartWarningContainer* StartWarningContainer() const { return startWarningContainer; }

private:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    void Update(float deltaTime) override;

    void MakeParts();
    void SpanInputOverTheScreen();
    // The part made from its template under the parent; null after logging
    // when it cannot be made.
    platform::engine::SceneObject* AddPart(const char* templatePath, platform::engine::SceneObject* parent);

    DungeonObjectiveView* dungeonObjectiveView = nullptr;
    DungeonStartWarningContainer* startWarningContainer = nullptr;
    IDungeonInterfaceLogic* _dungeonInterfaceLogic = nullptr;
    // The play time lb_time shows, in whole seconds; none before the first
    // frame.
    int32_t shownTimePlayed = -1;
    bool partsMade = false;
    BattleInterfacePause pauseRules;
};

}  // namespace dungeon
