/*
 * Plays one dialog line at a time: it types the text, shows the speakers and turns taps into
 * progress. OnShow resets the line's state, then Text starts the typing and ActiveNpc updates the
 * characters. OnTypedOut marks the line finished, and OnClick reads that mark to choose between
 * finishing the text and completing the stage. Character controllers live on from line to line
 * until OnDisable clears them.
 */
#include "features/tutorial/view/TutorialDialogView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "core/ApplicationHandler.h"
#include "core/Service.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/tutorial/TutParameter.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialStage.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Typewriter.h"

namespace features {

namespace {

platform::ui::Typewriter* TypewriterOn(const platform::engine::ObjectHandle& handle) {
    return platform::ui::parts::ComponentOf<platform::ui::Typewriter>(handle);
}

// These are the object names of the container's mask panels; renaming those in the scene would
// stop taps beside the window from counting.
bool IsMaskPanelName(const std::string& objectName) {
    return objectName == "left" || objectName == "right" || objectName == "bottom" || objectName == "top";
}

// The names the speaker keys spell, upper case.
std::string_view NpcUpperName(TutorialNpc npc) {
    switch (npc) {
        case TutorialNpc::None: return "NONE";
        case TutorialNpc::Daz: return "DAZ";
        case TutorialNpc::Mina_Unk: return "MINA_UNK";
        case TutorialNpc::Mina: return "MINA";
        case TutorialNpc::Qirathna: return "QIRATHNA";
        case TutorialNpc::Dorav: return "DORAV";
        case TutorialNpc::Ruzoz: return "RUZOZ";
        case TutorialNpc::Hellmag: return "HELLMAG";
    }
    // Reached only for a value outside the enum.
    return "NONE";
}

}  // namespace

// Two values stand for one character, so a change between them keeps the controller and its model;
// only the name shown differs.
bool TutorialDialogView::SameNpc(TutorialNpc a, TutorialNpc b) {
    const auto isMina = [](TutorialNpc npc) { return npc == TutorialNpc::Mina || npc == TutorialNpc::Mina_Unk; };
    return a == b || (isMina(a) && isMina(b));
}

std::string TutorialDialogView::NpcNameKey(TutorialNpc npc) {
    return fmt::format("TUT_NPC_{0}_NAME", NpcUpperName(npc));
}

// Character 1, group 5 and step 2 give CHARACTER_1_TUT_DIALOG_5_2; the localization needs an entry
// under exactly that key.
std::string TutorialDialogView::LineKey(const DialogTutParameter& parameter) {
    return fmt::format("CHARACTER_{0}_TUT_DIALOG_{1}_{2}", parameter.characterId, parameter.groupID, parameter.step);
}

// Null both without a stage and when the stage's parameter is not a dialog line.
const DialogTutParameter* TutorialDialogView::Parameter() const {
    return stage ? dynamic_cast<const DialogTutParameter*>(stage->parameter.get()) : nullptr;
}

TutorialDialogView::ShowNpcController* TutorialDialogView::GetController(TutorialNpc npc) const {
    for (const auto& entry : npcControllers)
        if (SameNpc(entry.first, npc)) return entry.second.get();
    return nullptr;
}

void TutorialDialogView::Awake() {
    TutorialPopup::Awake();
    if (platform::ui::Typewriter* typewriter = TypewriterOn(text))
        typedOutToken = typewriter->onFinished.Add([this] { OnTypedOut(); });
}

void TutorialDialogView::OnShow() {
    TutorialPopup::OnShow();
    // The view is reused for the next line; a mark left set would let the first tap skip that line
    // unread.
    finishTextEffect = false;
    const DialogTutParameter* parameter = Parameter();
    // Text relies on this check, as it uses the parameter without one of its own.
    if (parameter == nullptr) throw std::logic_error("The dialog view shows only dialog lines");
    if (parameter->onStart) parameter->onStart();
    Text();
    ActiveNpc(*parameter);
}

void TutorialDialogView::Text() {
    const DialogTutParameter& parameter = *Parameter();
    // The first request names the speaker, here and in ActiveNpc.
    const TutorialNpc speaker =
        parameter.GetNpcRequests().empty() ? TutorialNpc::None : parameter.GetNpcRequests().front().npc;
    platform::ui::parts::SetText(name, av::LocalizationText::GetString(NpcNameKey(speaker), true));
    // The dot goes with the name, so a line whose name text is empty shows neither.
    if (platform::engine::SceneObject* dots = dot.Get()) dots->SetActive(!platform::ui::parts::TextOf(name).empty());
    const std::string line = "[D8D2C1FF]" + av::LocalizationText::GetString(LineKey(parameter), true);
    if (platform::ui::Typewriter* typewriter = TypewriterOn(text))
        typewriter->Play(line);
    else
        platform::ui::parts::SetText(text, line);
    // Started before the check below, so that for a line shown whole OnTypedOut stops the sound
    // again.
    if (services_.sounds != nullptr) services_.sounds->PlaySfx(av::UISfx::TEXT_RUN, true, false);
    // A line without a typewriter shows whole at once.
    if (TypewriterOn(text) == nullptr) OnTypedOut();
}

void TutorialDialogView::ActiveNpc(const DialogTutParameter& parameter) {
    // A line without requests leaves no main speaker, and the characters on stage are all
    // darkened.
    mainNpc = TutorialNpc::None;
    bool first = true;
    for (const NpcRequest& request : parameter.GetNpcRequests()) {
        if (first) mainNpc = request.npc;
        first = false;
        // Already on stage: the request is updated and the model kept.
        if (ShowNpcController* controller = GetController(request.npc)) {
            controller->UpdateNpcRequest(request);
            continue;
        }
        // A character not yet on stage appears only if its request allows it.
        if (!request.enableInit) continue;
        // Held by pointer, so the callbacks that capture a controller stay valid when the list
        // grows.
        auto controller = std::make_unique<ShowNpcController>(npcArea.Get(), leftPivot.Get(), request);
        controller->LoadNpc(services_.models);
        npcControllers.emplace_back(request.npc, std::move(controller));
    }
    for (auto& entry : npcControllers) {
        if (SameNpc(entry.first, mainNpc)) {
            entry.second->Active();
            entry.second->UpdateAlpha(true);
        } else {
            entry.second->UpdateAlpha(false);
        }
        // Set after Active, so it takes effect from the next line.
        entry.second->enableMoveWhenStart = true;
    }
}

void TutorialDialogView::OnTypedOut() {
    finishTextEffect = true;
    StopTyping();
    // The speaker leaves for its end position, if the request has one, once its text is out.
    if (ShowNpcController* speaker = GetController(mainNpc)) speaker->CompleteDialog();
}

void TutorialDialogView::StopTyping() const {
    if (services_.sounds != nullptr) services_.sounds->StopSfx(av::UISfx::TEXT_RUN);
}

void TutorialDialogView::OnClick(platform::engine::SceneObject& o) {
    if (!IsShown() || !stage) return;
    // The darkened area around the window counts as the next button.
    if (&o == btn_next.Get() || IsMaskPanelName(o.Name())) {
        StopTyping();
        // A tap during typing only finishes the text; it takes another, once the mark is set, to
        // complete the stage.
        if (finishTextEffect) {
            // The stage may hide this view and start the next line.
            const std::shared_ptr<TutorialStage> shown = stage;
            // The local copy keeps the stage alive through this call even if the view moves on to
            // another.
            shown->OnComplete();
        } else if (platform::ui::Typewriter* typewriter = TypewriterOn(text)) {
            typewriter->Finish();
        }
        return;
    }
    if (&o == btn_skip.Get()) {
        StopTyping();
        // Skipping goes through the manager with the stage's key, as it concerns more than this
        // one line.
        if (const auto manager = core::Service::Get<TutorialManager>()) manager->SkipDialog(stage->key);
    }
}

void TutorialDialogView::BackButton() {
    // The back button acts as a tap on next, with the same checks.
    if (platform::engine::SceneObject* next = btn_next.Get()) OnClick(*next);
}

void TutorialDialogView::OnEnable() {
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        backListener = application->ListenOnBack([this] { BackButton(); });
    if (services_.blackMask)
        services_.blackMask->Dispatch(dungeon::ShowBlackMaskParameter{0.2f, services_.blackMaskAlpha,
                                                                      services_.blackMaskAlpha, false, {}});
}

void TutorialDialogView::OnDisable() {
    StopTyping();
    // A character shown after this needs a new controller, and so a request with enableInit.
    for (auto& entry : npcControllers) entry.second->Clear();
    npcControllers.clear();
    if (services_.blackMask)
        services_.blackMask->Dispatch(dungeon::ShowBlackMaskParameter{0.2f, services_.blackMaskAlpha, 0.0f, true, {}});
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        application->UnListenOnBack(backListener);
    // Emptied so that the handle of a removed listener is not kept.
    backListener = {};
}

void TutorialDialogView::OnDestroy() {
    // The callback captures this view, so it must not stay with a typewriter that outlives it.
    if (platform::ui::Typewriter* typewriter = TypewriterOn(text)) typewriter->onFinished.Remove(typedOutToken);
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        application->UnListenOnBack(backListener);
}

}  // namespace features
