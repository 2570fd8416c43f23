#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/DungeonStartWarningContainer.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;
using platform::ui::parts::SetText;

const platform::ui::UiCamera* CameraDrawing(const SceneObject& root, int layer) {
    if (const auto* camera = root.GetComponent<platform::ui::UiCamera>();
        camera != nullptr && camera->GetCamera().DrawsLayer(layer))
        return camera;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const auto* found = CameraDrawing(*root.GetChild(i), layer)) return found;
    }
    return nullptr;
}

// The interface camera of the object's layer: the nearest up its parents,
// else the first in the scene; null when none draws it.
const platform::ui::UiCamera* InterfaceCameraOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* camera = at->GetComponent<platform::ui::UiCamera>();
            camera != nullptr && camera->GetCamera().DrawsLayer(object.Layer()))
            return camera;
    }
    const platform::engine::Scene& scene = object.OwnerScene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (const auto* camera = CameraDrawing(*scene.GetRoot(i), object.Layer())) return camera;
    }
    return nullptr;
}

}  // namespace

void DungeonInterfaceView::OnViewAwake() {
    links.Resolve(Owner());
    if (SceneObject* pause = btn_pause.Get()) {
        if (auto* button = pause->GetComponent<platform::ui::Button>()) button->onClick.Add([this] { Pause(); });
    }
    application = core::ApplicationHandler::instance();
    if (application != nullptr) {
        pauseListener = application->ListenOnPause([this] { ListenPause(); });
        backListener = application->ListenOnBack([this] { ListenBack(); });
    }
    platform::ui::parts::SetShown(buttonAutoSkillView, false);
    platform::ui::parts::SetShown(buttonAutoPlayView, false);
    UpdateDungeonTime();
}

void DungeonInterfaceView::OnViewDestroy() {
    // The handler may have gone first (the application ends before its scene).
    if (application != nullptr && core::ApplicationHandler::instance() == application) {
        application->UnListenOnPause(pauseListener);
        application->UnListenOnBack(backListener);
    }
    application = nullptr;
}

void DungeonInterfaceView::Init(IDungeonInterfaceLogic& dungeonInterfaceLogic) {
    _dungeonInterfaceLogic = &dungeonInterfaceLogic;
    if (partsMade) return;
    partsMade = true;
    MakeParts();
}

SceneObject* DungeonInterfaceView::AddPart(const char* templatePath, SceneObject* parent) {
    if (services.screen.resources == nullptr) {
        core::DLog::LogError(fmt::format("The battle interface has no resources to make '{0}' from", templatePath));
        return nullptr;
    }
    auto made = platform::engine::InstantiateTemplate(services.screen.resources->Assets(), Owner().OwnerScene(),
                                                      templatePath, parent ? parent : &Owner());
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    return made.Value();
}

// The pad's holder spans the screen whatever its shape, so the pad, which
// fills it, keeps its controls to the screen's bottom corners.
void DungeonInterfaceView::SpanInputOverTheScreen() {
    SceneObject* holder = inputContainer.Get();
    auto* area = holder != nullptr ? holder->GetComponent<platform::ui::Widget>() : nullptr;
    const platform::ui::UiCamera* camera = holder != nullptr ? InterfaceCameraOf(*holder) : nullptr;
    if (area != nullptr && camera != nullptr) area->SetAnchor(&camera->Owner(), 0, 0, 0, 0);
}

void DungeonInterfaceView::MakeParts() {
    SpanInputOverTheScreen();
    if (SceneObject* pad = AddPart(UserButtonInputLayout::kTemplatePath, inputContainer.Get())) {
        if (auto* widget = pad->GetComponent<platform::ui::Widget>()) widget->SetAnchor(inputContainer.Get(), 0, 0, 0, 0);
        if (auto* controls = pad->GetComponent<UserButtonInputLayout>()) controls->Init();
    }
    AddPart(kMainCharacterInfoTemplate, mainCharacterInfoContainer.Get());
    AddPart(kBossInfoTemplate, bossInfoContainer.Get());
    if (SceneObject* objectives = AddPart(kObjectiveTemplate, objectiveContainer.Get()))
        dungeonObjectiveView = objectives->GetComponent<DungeonObjectiveView>();
    AddPart(kLosingConditionTemplate, &Owner());
    AddPart(kWarningMaskTemplate, &Owner());
    if (SceneObject* banner = AddPart(kStartWarningTemplate, startContainer.Get())) {
        startWarningContainer = banner->GetComponent<DungeonStartWarningContainer>();
        if (startWarningContainer) startWarningContainer->Hide();
    }
}

void DungeonInterfaceView::OnStartDungeon() {
    if (_dungeonInterfaceLogic != nullptr && _dungeonInterfaceLogic->EnableStartWarning() && startWarningContainer)
        startWarningContainer->Show(_dungeonInterfaceLogic->StartWarningMainText(),
                                    _dungeonInterfaceLogic->StartWarningSubText());
    const DungeonDataManager* record = services.screen.RunRecord();
    platform::ui::parts::SetShown(buttonAutoPlayView, record != nullptr && record->IsUsedBoostItem(userdata::BoostItemType::AutoTicket));
}

void DungeonInterfaceView::OnEnterStage() {
    if (_dungeonInterfaceLogic == nullptr) return;
    SetText(lb_node, _dungeonInterfaceLogic->GetDungeonName());
    SetText(lb_stage, _dungeonInterfaceLogic->GetStageDesc());
}

void DungeonInterfaceView::OnEnterWave(int32_t) { OnEnterStage(); }

void DungeonInterfaceView::HideMainCharacterInfo(bool hide) { platform::ui::parts::SetShown(mainCharacterInfoContainer, !hide); }

void DungeonInterfaceView::HideObjective(bool hide) { platform::ui::parts::SetShown(objectiveContainer, !hide); }

void DungeonInterfaceView::HideStageInfo(bool hide) { platform::ui::parts::SetShown(wg_info, !hide); }

void DungeonInterfaceView::DisableTopRightContainer() { platform::ui::parts::SetShown(topRightContainer, false); }

void DungeonInterfaceView::Pause() {
    if (DungeonSignalManager* signals = services.screen.Signals(); signals && signals->ShowDungeonPausePopupSignal)
        signals->ShowDungeonPausePopupSignal->Dispatch();
}

bool DungeonInterfaceView::IsOnScreen() const {
    const platform::ui::UiCamera* camera = InterfaceCameraOf(Owner());
    if (camera == nullptr || !camera->IsActiveAndEnabled() || !camera->GetCamera().IsActiveAndEnabled()) return false;
    const auto* panel = Owner().GetComponent<platform::ui::Panel>();
    return panel == nullptr || panel->alpha != 0.0f;
}

bool DungeonInterfaceView::IsTutorialDungeon() const {
    GameStaticData* playState = services.screen.playState;
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    const config::Dungeon* tutorial = dungeons ? dungeons->GetTutorialDungeon() : nullptr;
    return tutorial != nullptr && playState->GetCurrentAdventureDungeonEnter() == tutorial->id;
}

void DungeonInterfaceView::ListenPause() {
    GameStaticData* playState = services.screen.playState;
    if (playState == nullptr || playState->IsInLoadingScene() || playState->IsPaused()) return;
    if (!IsOnScreen()) return;
    const DungeonDataManager* record = services.screen.RunRecord();
    if (record == nullptr || record->IsDungeonEnd()) return;
    if (IsTutorialDungeon()) return;
    Pause();
}

void DungeonInterfaceView::ListenBack() {
    if (!IsOnScreen()) return;
    ListenPause();
    GameStaticData* playState = services.screen.playState;
    if (playState == nullptr || !playState->IsInLoadingScene() || services.showConfirmPopup == nullptr) return;
    ShowConfirmPopupParameter question;
    question.content = av::LocalizationText::GetString("CLOSE_APP_CONFIRM_TEXT", true);
    question.btnLefttext = av::LocalizationText::BTN_NO();
    question.btnRightText = av::LocalizationText::BTN_YES();
    question.btnRightAction = [quit = services.quitApplication] {
        if (quit != nullptr) quit->Dispatch();
    };
    question.enableClose = false;
    question.enableBack = false;
    services.showConfirmPopup->Dispatch(std::move(question));
}

void DungeonInterfaceView::UpdateDungeonTime() {
    const DungeonDataManager* record = services.screen.RunRecord();
    const int32_t seconds = record ? record->GetTimePlayed() : 0;
    // The text changes once a second; the frames between keep it.
    if (seconds == shownTimePlayed) return;
    shownTimePlayed = seconds;
    SetText(lb_time, helpers::TimeUtils::TimeToString(seconds, false));
}

void DungeonInterfaceView::Update(float) { UpdateDungeonTime(); }

}  // namespace dungeon
