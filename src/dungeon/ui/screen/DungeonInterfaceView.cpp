/*
 * Builds the battle interface from templates and keeps its texts, buttons and pause handling up to
 * date. Waking resolves the links, starts the pause rules and hides the auto buttons; Init then
 * supplies the mode's logic and makes the parts once. Stage and wave events read their texts from
 * that logic, while the clock is polled each frame from the run record. Most steps tolerate a
 * missing part, service or logic by skipping their own work.
 */
#include "dungeon/ui/screen/DungeonInterfaceView.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/ui/screen/BattleInterfacePause.h"
#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/DungeonStartWarningContainer.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace dungeon {

using platform::engine::SceneObject;
using platform::ui::parts::SetText;

void DungeonInterfaceView::OnViewAwake() {
    // Must come first: the pause button and the auto buttons below are reached through handles
    // that this fills.
    links.Resolve(Owner());
    if (SceneObject* pause = btn_pause.Get()) {
        if (auto* button = pause->GetComponent<platform::ui::Button>()) button->onClick.Add([this] { Pause(); });
    }
    // The rules get a pointer to the services member, not a copy, so this view has to stay in
    // place while they listen.
    pauseRules.Listen(Owner(), &services);
    platform::ui::parts::SetShown(buttonAutoSkillView, false);
    platform::ui::parts::SetShown(buttonAutoPlayView, false);
    UpdateDungeonTime();
}

// The listeners refer to this view's object and services, so they must be removed before both go
// away.
void DungeonInterfaceView::OnViewDestroy() { pauseRules.Stop(); }

void DungeonInterfaceView::Init(IDungeonInterfaceLogic& dungeonInterfaceLogic) {
    // Only the address is kept and later events read through it, so the logic must outlive its use
    // here. A second Init swaps the logic but keeps the parts.
    _dungeonInterfaceLogic = &dungeonInterfaceLogic;
    if (partsMade) return;
    // Set before the parts are made, so a part that failed to load is not tried again by a later
    // Init.
    partsMade = true;
    MakeParts();
}

// Makes a template under the given parent, or under the interface itself when the parent is null.
// A failure is logged and gives null, so one broken template does not stop the parts after it.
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
    // Four zero offsets pin the holder's edges to the camera's object. Without a widget or camera
    // the holder keeps the size its template gave it.
    if (area != nullptr && camera != nullptr) area->SetAnchor(&camera->Owner(), 0, 0, 0, 0);
}

void DungeonInterfaceView::MakeParts() {
    SpanInputOverTheScreen();
    if (SceneObject* pad = AddPart(UserButtonInputLayout::kTemplatePath, inputContainer.Get())) {
        // Anchored with zero offsets to the holder, which was itself spanned over the screen
        // above, and only then initialised.
        if (auto* widget = pad->GetComponent<platform::ui::Widget>()) widget->SetAnchor(inputContainer.Get(), 0, 0, 0, 0);
        if (auto* controls = pad->GetComponent<UserButtonInputLayout>()) controls->Init();
    }
    AddPart(kMainCharacterInfoTemplate, mainCharacterInfoContainer.Get());
    AddPart(kBossInfoTemplate, bossInfoContainer.Get());
    // Objectives and the start banner are remembered because the view refers to them later; the
    // other parts are made and left to run by themselves.
    if (SceneObject* objectives = AddPart(kObjectiveTemplate, objectiveContainer.Get()))
        dungeonObjectiveView = objectives->GetComponent<DungeonObjectiveView>();
    AddPart(kLosingConditionTemplate, &Owner());
    AddPart(kWarningMaskTemplate, &Owner());
    if (SceneObject* banner = AddPart(kStartWarningTemplate, startContainer.Get())) {
        startWarningContainer = banner->GetComponent<DungeonStartWarningContainer>();
        // The banner starts hidden and waits for OnStartDungeon, which shows it only if the mode's
        // logic enables the warning.
        if (startWarningContainer) startWarningContainer->Hide();
    }
}

void DungeonInterfaceView::OnStartDungeon() {
    if (_dungeonInterfaceLogic != nullptr && _dungeonInterfaceLogic->EnableStartWarning() && startWarningContainer)
        startWarningContainer->Show(_dungeonInterfaceLogic->StartWarningMainText(),
                                    _dungeonInterfaceLogic->StartWarningSubText());
    const DungeonDataManager* record = services.screen.RunRecord();
    // Waking hid this button; it appears only when the run record says an AutoTicket was used.
    // With no record it stays hidden.
    platform::ui::parts::SetShown(buttonAutoPlayView, record != nullptr && record->IsUsedBoostItem(userdata::BoostItemType::AutoTicket));
}

void DungeonInterfaceView::OnEnterStage() {
    // Stage events can only fill the labels after Init; before that they keep their current text.
    if (_dungeonInterfaceLogic == nullptr) return;
    SetText(lb_node, _dungeonInterfaceLogic->GetDungeonName());
    SetText(lb_stage, _dungeonInterfaceLogic->GetStageDesc());
}

// The stage description is read again on every wave, so a text that depends on the wave stays
// current; the number itself is not needed.
void DungeonInterfaceView::OnEnterWave(int32_t) { OnEnterStage(); }

// The signals speak of hiding and SetShown of showing, hence the negation here and in the two
// methods below. The container is switched, so whatever was made inside it goes along.
void DungeonInterfaceView::HideMainCharacterInfo(bool hide) { platform::ui::parts::SetShown(mainCharacterInfoContainer, !hide); }

void DungeonInterfaceView::HideObjective(bool hide) { platform::ui::parts::SetShown(objectiveContainer, !hide); }

void DungeonInterfaceView::HideStageInfo(bool hide) { platform::ui::parts::SetShown(wg_info, !hide); }

void DungeonInterfaceView::DisableTopRightContainer() { platform::ui::parts::SetShown(topRightContainer, false); }

void DungeonInterfaceView::Pause() { BattleInterfacePause::Pause(services.screen); }

bool DungeonInterfaceView::IsOnScreen() const { return BattleInterfacePause::IsOnScreen(Owner()); }

// Despite the name, this registers nothing: it applies the application-pause rule at once, as
// ListenBack does for the back key.
void DungeonInterfaceView::ListenPause() { BattleInterfacePause::OnApplicationPause(Owner(), services); }

void DungeonInterfaceView::ListenBack() { BattleInterfacePause::OnBack(Owner(), services); }

void DungeonInterfaceView::UpdateDungeonTime() {
    const DungeonDataManager* record = services.screen.RunRecord();
    // Without a run record the clock reads as 0 seconds.
    const int32_t seconds = record ? record->GetTimePlayed() : 0;
    // The text changes once a second; the frames between keep it.
    if (seconds == shownTimePlayed) return;
    // Remembered before the label is written, so a label that is missing at that moment is not
    // retried until the next second.
    shownTimePlayed = seconds;
    SetText(lb_time, helpers::TimeUtils::TimeToString(seconds, false));
}

void DungeonInterfaceView::Update(float) { UpdateDungeonTime(); }

}  // namespace dungeon
