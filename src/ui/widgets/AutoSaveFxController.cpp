/*
 * Plays a timed indicator as a coroutine: the fill, then the saved mark, then the mark's fade-out.
 * Excute sets isPlay and starts the routine, and either the routine's last step or Hide clears it.
 * The flag thus blocks a second start and also tells Hide whether there is a routine to stop.
 */
#include "ui/widgets/AutoSaveFxController.h"

#include <utility>

#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Parts.h"

namespace ui {

struct AutoSaveFxController::State {
    bool isPlay = false;
    platform::engine::ObjectHandle texture;
    platform::engine::ObjectHandle container;
    platform::engine::ObjectHandle tweenSave;
    // Meaningful only while isPlay is true; Hide checks the flag before using it.
    core::RoutineHandle routine;
};

namespace {

using State = AutoSaveFxController::State;

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

// Rewinds first, because a tween left at its end by an earlier showing has nowhere to go forward.
// A part without a Tweener is skipped and the waits stay the same.
void RestartForward(const platform::engine::ObjectHandle& part) {
    if (auto* tween = ComponentOf<platform::tween::Tweener>(part)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HideState(State& state) {
    state.isPlay = false;
    SetShown(state.container, false);
}

// Takes the shared_ptr by value, so the coroutine frame owns a share of the State across each wait
// even if the controller is destroyed. A full run lasts 2 + 1.5 + 0.5 = 4 seconds.
core::Routine PlayOnce(std::shared_ptr<State> s) {
    SetShown(s->container, true);
    SetShown(s->texture, true);
    SetShown(s->tweenSave, false);
    RestartForward(s->texture);
    co_await core::WaitSeconds{AutoSaveFxController::kFillSeconds};
    SetShown(s->texture, false);
    SetShown(s->tweenSave, true);
    RestartForward(s->tweenSave);
    co_await core::WaitSeconds{AutoSaveFxController::kMarkSeconds};
    // Looked up again after the wait and not kept across it, as the object may be gone by then.
    if (auto* mark = ComponentOf<platform::tween::Tweener>(s->tweenSave)) mark->PlayReverse();
    co_await core::WaitSeconds{AutoSaveFxController::kFadeSeconds};
    SetShown(s->tweenSave, false);
    HideState(*s);
}

}  // namespace

AutoSaveFxController::AutoSaveFxController(platform::engine::ObjectHandle container,
                                           platform::engine::ObjectHandle texture,
                                           platform::engine::ObjectHandle tweenSave)
    : state(std::make_shared<State>(State{false, std::move(texture), std::move(container), std::move(tweenSave), {}})) {
    // Matches the tween to the routine's first wait, so the fill ends just as the mark replaces
    // it.
    if (auto* fill = ComponentOf<platform::tween::Tweener>(state->texture)) fill->duration = kFillSeconds;
}

// A showing cut short stops its routine, so a later one starts afresh.
void AutoSaveFxController::Hide() {
    if (state->isPlay) core::KRELCoroutiner::StopCoroutine(state->routine);
    HideState(*state);
}

void AutoSaveFxController::Excute() {
    if (state->isPlay) return;
    // Set before StartCoroutine, so the flag already holds if the routine's first steps run inside
    // that call.
    state->isPlay = true;
    state->routine = core::KRELCoroutiner::StartCoroutine(PlayOnce(state), true);
}

bool AutoSaveFxController::IsPlaying() const { return state->isPlay; }

}  // namespace ui
