/*
 * Plays the slow-motion ending of a won duel as a coroutine and then hands control back through
 * `onFinish`. `Execute` hides the interface and starts the routine, which holds the command alive
 * and works with its services. After each wait the routine asks `BattleGone` before going on, and
 * a battle that has ended stops it without calling `onFinish`. The free functions find the duel's
 * panel and play a clip on the player's fighter, giving null or zero when a link is absent.
 */
#include "dungeon/modes/arena/PlayArenaWinEffectCmd.h"

#include <string>

#include "av/sound/SoundManager.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/ports/ArenaBattleScreensPort.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Panel.h"

namespace dungeon {

namespace {

// Goes from the main character to its mediator, then to the model, and searches the model's
// hierarchy. A gap anywhere gives null, and of several animations the first found is used.
platform::anim::ClipAnimation* ArenaFighterClips(const core::BlackBoard& board) {
    auto* hero = board.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    const auto* mediator = hero != nullptr ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    platform::engine::SceneObject* model = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    if (model == nullptr) return nullptr;
    const auto found = platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(*model);
    return found.empty() ? nullptr : found.front().get();
}

// `self` is taken by value so that the coroutine's frame owns the command; the `services`
// reference below stays valid across the waits because of it.
core::Routine ArenaWinEffect(std::shared_ptr<PlayArenaWinEffectCmd> self, std::function<void()> onFinish) {
    const PlayArenaWinEffectCmd::Services& services = self->GetServices();
    services.disableInputAndAi->Dispatch(true);
    {
        // Ends with this block, or with the routine when the scene stops it.
        TimeScaleRequests::Scope slowMotion = services.timeScale->Request(services.settings.SCALE_TIME);
        co_await core::WaitSeconds{services.settings.SCALE_TIME_DURATION};
    }
    // The services are raw pointers, so nothing is touched after a wait until the battle is known
    // to be there still.
    if (self->BattleGone()) co_return;
    if (services.sounds != nullptr) services.sounds->PlaySfx(av::UISfx::DUNGEON_WIN);
    co_await core::WaitSeconds{services.settings.DELAY_AFTER_RESUME_SCALE};
    if (self->BattleGone()) co_return;
    PlayArenaFighterClip(*services.board, "Idle");
    if (onFinish) onFinish();
}

}  // namespace

platform::ui::Panel* ArenaInterfacePanel(const platform::inject::InjectionBinder& battle) {
    const auto screens = battle.TryGet<ArenaBattleScreens>();
    platform::engine::SceneObject* hud = screens ? screens->Interface(battle) : nullptr;
    return hud != nullptr ? hud->GetComponent<platform::ui::Panel>() : nullptr;
}

float PlayArenaFighterClip(const core::BlackBoard& board, std::string_view clip) {
    platform::anim::ClipAnimation* animation = ArenaFighterClips(board);
    if (animation == nullptr) return 0.0f;
    const std::string name(clip);
    // The clip is looked up before playing, so an unknown name leaves the current animation as it
    // is.
    const platform::anim::ClipState* state = animation->State(name);
    if (state == nullptr) return 0.0f;
    animation->Play(name);
    return state->Length();
}

// `battleBound` records whether a battle field was given at all. Without it, an empty weak pointer
// would count as expired and end the routine at its first check. It reads `this->services` because
// the parameter has been moved from by then, and relies on `services` being declared first.
PlayArenaWinEffectCmd::PlayArenaWinEffectCmd(Services services)
    : services(std::move(services)), battleBound(!this->services.battleField.expired()) {
    core::NotNullReference::Check(this->services.disableInputAndAi, "DisableInputAndAISignal");
    core::NotNullReference::Check(this->services.timeScale, "TimeScaleRequests");
    core::NotNullReference::Check(this->services.board, "dungeonService");
    core::NotNullReference::Check(this->services.routines, "routineRunner");
}

// The struct keeps raw pointers, so the bound services must outlive the command. With no battle
// field bound, the routine runs without the battle check.
PlayArenaWinEffectCmd::PlayArenaWinEffectCmd(const platform::inject::InjectionBinder& binder)
    : PlayArenaWinEffectCmd(Services{binder.Get<DisableInputAndAISignal>().get(), binder.Get<TimeScaleRequests>().get(),
                                     binder.Get<core::BlackBoard>().get(), binder.Get<core::RoutineRunner>().get(),
                                     binder.TryGet<av::SoundManager>().get(), ArenaInterfacePanel(binder),
                                     [&binder] {
                                         // The settings are copied, so a change to the bound ones
                                         // after construction does not reach this command.
                                         const auto tuned = binder.TryGet<DungeonWinEffectEditor>();
                                         return tuned ? *tuned : DungeonWinEffectEditor{};
                                     }(),
                                     binder.TryGet<BattleField>()}) {}

void PlayArenaWinEffectCmd::Execute(std::function<void()> onFinish) {
    if (services.interfacePanel != nullptr) services.interfacePanel->alpha = 0.0f;
    // The command must already be owned by a `shared_ptr`, since the routine takes its share from
    // `shared_from_this`.
    services.routines->StartCoroutine(
        ArenaWinEffect(std::static_pointer_cast<PlayArenaWinEffectCmd>(shared_from_this()), std::move(onFinish)), true);
}

}  // namespace dungeon
