/*
 * Fills the battle scene's injection, command and mediation binders from one static table. Each
 * entry pairs a descriptive row with the function that makes the binding, so the rows reported and
 * the bindings made have a single source. Mapping runs these functions in table order and then
 * lets the daily challenge, arena and raid parts add their own bindings where they are available.
 * Building the table touches no binder; that happens only when an entry is applied.
 */
#include "dungeon/scene/DungeonBindingConfig.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "battle/DungeonFrameTimeSubcribe.h"
#include "battle/damage/ClearAllCorpseCmd.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/commands/AISwitchCmds.h"
#include "dungeon/commands/ArcaneFormCmds.h"
#include "dungeon/commands/CheckDungeonCanResurrectionCmd.h"
#include "dungeon/commands/ClickButtonSkillCmd.h"
#include "dungeon/commands/DungeonFailedCmd.h"
#include "dungeon/commands/DungeonLoseByTimeCmd.h"
#include "dungeon/death/LoseBattleCmd.h"
#include "dungeon/death/MainCharacterDeathCmd.h"
#include "dungeon/death/MainCharacterResurrectionSuccessCmd.h"
#include "dungeon/modes/arena/ArenaDungeonStartLogic.h"
#include "dungeon/modes/arena/ArenaSetupCmds.h"
#include "dungeon/modes/arena/PlayArenaWinEffectCmd.h"
#include "dungeon/ports/ArenaBattleScreensPort.h"
#include "dungeon/ports/DailyChallengeBattleScreensPort.h"
#include "dungeon/ports/RaidBattleSteps.h"
#include "dungeon/commands/DungeonPopupCmds.h"
#include "dungeon/commands/DungeonPrepareCmd.h"
#include "dungeon/commands/DungeonWinCommand.h"
#include "dungeon/commands/PauseDungeonTimeCmd.h"
#include "dungeon/commands/RunEventCmds.h"
#include "dungeon/commands/ShowDungeonWinEffectCmd.h"
#include "dungeon/commands/StageEventCmds.h"
#include "dungeon/commands/StartBossWarningEffectCmd.h"
#include "dungeon/commands/UpdateArcaneFormRemainingDurationCmd.h"
#include "dungeon/commands/UseHpPotionCmd.h"
#include "dungeon/corpse/CursePlayerCorpseCmd.h"
#include "dungeon/corpse/PrayPlayerCorpseCmd.h"
#include "dungeon/corpse/ShowPlayerCorpsePopupCmd.h"
#include "dungeon/corpse/SpawnPlayerCorpseCmd.h"
#include "dungeon/rewards/WatchVodGainBonusItemCmd.h"
#include "dungeon/rewards/WatchVodRetainResourcesCmd.h"
#include "dungeon/scene/ClearBattleFieldCmd.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "dungeon/spawn/SpawnMonsterCmd.h"
#include "dungeon/ui/controls/UserButtonInputLayoutMediator.h"
#include "dungeon/ui/screen/BossHealthBarMediator.h"
#include "dungeon/ui/screen/BossNamePopupMediator.h"
#include "dungeon/ui/screen/HpPotionMediator.h"
#include "dungeon/ui/screen/MainCharacterHealtBarMediator.h"
#include "dungeon/ui/screen/WarningMaskMediator.h"
#include "dungeon/ui/screen/DungeonEffectGoNextStageMediator.h"
#include "dungeon/ui/screen/DungeonInterfaceMediator.h"
#include "dungeon/ui/screen/DungeonObjectiveItemMediator.h"
#include "dungeon/ui/screen/DungeonObjectiveMediator.h"
#include "dungeon/ui/screen/DungeonStageLosingConditionMediator.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopupMediator.h"
#include "dungeon/ui/win/DungeonWinPopupMediator.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/TypeName.h"

namespace dungeon {

namespace binding_table {

using platform::inject::CommandBinder;
using platform::inject::InjectionBinder;
using platform::inject::MediationBinder;
using Kind = DungeonBindingRow::Kind;

// Gives every entry's function the same single parameter, whichever binder it needs. It holds
// references only, so an entry must use it during the call and not keep it: the table is static
// and can outlive the binders.
struct Binders {
    InjectionBinder& injection;
    CommandBinder& commands;
    MediationBinder& mediation;
};

// The row describes the binding and the function makes it. Nothing compares the two, so the
// helpers below build both from the same types and names; an entry written by hand would have to
// keep them in agreement itself.
struct Entry {
    DungeonBindingRow row;
    std::function<void(const Binders&)> apply;
};

// A command or view class the game does not have yet.
struct Waiting {};

// The class's own name, without its namespaces.
template <class T>
std::string ClassName() {
    // For "battle::ClearAllCorpseCmd" the last "::" is at position 6, so the text from position 8
    // is returned: "ClearAllCorpseCmd". Searching from the end removes nested namespaces in one
    // step, and a name without "::" comes back whole.
    const std::string full = platform::inject::TypeName<T>();
    const auto last = full.rfind("::");
    return last == std::string::npos ? full : full.substr(last + 2);
}

// The row of a class the injection binder binds, under that name.
template <class T>
DungeonBindingRow BoundRow(Kind kind, std::string target, bool waiting, std::string name = {}) {
    // The name is copied here, not moved, because both probes below capture it again. The last two
    // fields are those probes, left empty for the moment.
    DungeonBindingRow row{kind, ClassName<T>(), std::move(target), waiting, name, {}, {}};
    // The row itself has no type parameter, so the class lives on only inside these closures. They
    // hold the name by value and take the binder as an argument, so a copied row can be asked
    // about any binder later.
    row.isBoundIn = [name](const InjectionBinder& binder) { return binder.HasOwnBinding<T>(name); };
    row.commandsPerDispatchIn = [name](const InjectionBinder& binder) -> std::size_t {
        // Decided at compile time for each class. One without BoundCommands reduces to the
        // constant 0, where an ordinary if would fail to compile on the missing member.
        if constexpr (requires(T& signal) { signal.BoundCommands(); }) {
            // Where the binder yields no signal, the count is 0 and not an error, so the probe can
            // also be used before the bindings are mapped.
            const auto signal = binder.TryGet<T>(name);
            return signal ? signal->BoundCommands().CommandCount() : 0;
        } else {
            return 0;
        }
    };
    return row;
}

template <class T>
Entry Singleton(std::string_view name = {}) {
    // The row's probe and the binding get the same name, so the probe looks for exactly what the
    // entry binds. The closure owns its string because a string_view might not live as long as the
    // static table.
    return Entry{BoundRow<T>(Kind::Singleton, {}, false, std::string(name)),
                 [name = std::string(name)](const Binders& binders) {
                     binders.injection.Bind<T>().ToSingleton().ToName(name);
                 }};
}

// The signal runs the command on every dispatch. While the command is
// waiting, the row names it and binds the signal as a singleton.
template <class S, class C = Waiting>
Entry SignalToCommand(std::string_view waitingCommand = {}) {
    // The choice must be made at compile time: with an ordinary if, the other branch would be
    // instantiated too and would ask the command binder for a binding to Waiting, which is an
    // empty marker and no command.
    if constexpr (std::is_same_v<C, Waiting>) {
        // The signal is bound although its command is only a text, so classes that inject it can
        // still be built. A dispatch then runs no command from this entry.
        return Entry{BoundRow<S>(Kind::SignalToCommand, std::string(waitingCommand), true),
                     [](const Binders& binders) { binders.injection.Bind<S>().ToSingleton(); }};
    } else {
        // Here the target's name comes from the class itself, so renaming the command also changes
        // the row.
        return Entry{BoundRow<S>(Kind::SignalToCommand, ClassName<C>(), false),
                     [](const Binders& binders) {
                         // The scene's own instance, even where a parent context binds the class.
                         if (!binders.injection.HasOwnBinding<S>()) binders.injection.Bind<S>().ToSingleton();
                         // The word template is required because the type returned by Bind depends
                         // on S; without it the "<" after To would be read as a comparison.
                         binders.commands.Bind<S>().template To<C>();
                     }};
    }
}

// Views are bound in the mediation binder alone.
DungeonBindingRow ViewRow(std::string view, std::string mediator, bool waiting) {
    DungeonBindingRow row{Kind::ViewToMediator, std::move(view), std::move(mediator), waiting, {}, {}, {}};
    // The answer is false and the count 0 for every view, even one that is properly mediated.
    // Whoever checks rows must therefore look at the kind first and not take this false for a lost
    // binding.
    row.isBoundIn = [](const InjectionBinder&) { return false; };
    row.commandsPerDispatchIn = [](const InjectionBinder&) -> std::size_t { return 0; };
    return row;
}

// The view comes first and the mediator second, in the row as in the binding; swapping the
// arguments would swap both.
template <class V, class M>
Entry ViewToMediator() {
    return Entry{ViewRow(ClassName<V>(), ClassName<M>(), false),
                 [](const Binders& binders) { binders.mediation.Bind<V, M>(); }};
}

// A view class the game does not have yet: the row names it and its mediator.
Entry ViewToMediator(std::string_view waitingView, std::string_view waitingMediator) {
    // The function does nothing but must exist: mapping calls every entry without testing it, and
    // calling an empty std::function throws std::bad_function_call.
    return Entry{ViewRow(std::string(waitingView), std::string(waitingMediator), true), [](const Binders&) {}};
}

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid. The entries capture names but no binder, so the same table serves any number of scenes.
const std::vector<Entry>& Table() {
    // Entries are applied from top to bottom. A typed entry is checked by the compiler, a text
    // entry is not, so a misspelt text shows only in the rows. SpawnMonsterSignal, for example,
    // gives a row with the target "SpawnMonsterCmd" and binds that command, while
    // SpawnMainCharacterSignal gives a waiting row and binds the signal alone. ClearBattleFieldCmd
    // finds its pause signal and frame-time observer through this table; its DungeonService and
    // "EntryDefaultSystem" have to be bound outside it.
    static const std::vector<Entry> table = {
        // Run 1: singletons shared by whoever asks.
        Singleton<battle::DungeonFrameTimeSubcribe>(),
        Singleton<core::DefaultSystem>("DungeonDefaultSystem"),
        Singleton<DungeonSignalManager>(),
        Singleton<battle::OnSpawnMainCharacterSignal>(),
        Singleton<UpdateDungeonObjectiveListStageSignal>(),
        Singleton<UpdateDungeonObjectiveStageItemViewSignal>(),
        Singleton<HideBossNamePopupSignal>(),
        Singleton<battle::FinishSpawnMonsterSignal>(),
        Singleton<SetEnableWarningMaskSignal>(),
        Singleton<UpdateMainCharacterHealthSignal>(),
        Singleton<ShowJoyStickSignal>(),
        Singleton<StopMoveJoyStickSignal>(),
        Singleton<HideDungeonObjectiveSignal>(),
        Singleton<HideMainCharacterHealthInfoSignal>(),
        Singleton<HideDungeonStageViewSignal>(),
        Singleton<HideUserButtonSignal>(),
        Singleton<ShowDungeonEffectGoNextStageSignal>(),
        Singleton<HideHpPotionViewSignal>(),
        Singleton<ShowButtonAttackSignal>(),
        Singleton<ShowButtonJumpSignal>(),
        Singleton<ShowButtonSkillSignal>(),
        Singleton<ShowButtonDashSignal>(),
        Singleton<HideAllButtonAndOnlyShowLobbySignal>(),
        Singleton<ClickBtnLobbySignal>(),
        Singleton<OnReceiveX2ItemSignal>(),
        Singleton<OnUseHpPotionSuccessSignal>(),
        Singleton<OnChangeDungeonWaveSignal>(),
        Singleton<OnEnterDungeonStageSuccessSignal>(),
        Singleton<AddBonusSoulFromWatchVodSignal>(),
        Singleton<AddBonusExpFromWatchVodSignal>(),
        Singleton<AddEquipmentFromWatchVodSignal>(),
        Singleton<HideArenaOpponentInfoPopupSignal>(),
        Singleton<OnSpawnPetOfEntitySignal>(),
        // Run 2: signals to their commands.
        SignalToCommand<ClickButtonSkillSignal, ClickButtonSkillCmd>(),
        SignalToCommand<OnDungeonStartSignal, OnDungeonStartCmd>(),
        SignalToCommand<SpawnMainCharacterSignal>("SpawnMainCharacterCmd"),
        SignalToCommand<SpawnMonsterSignal, SpawnMonsterCmd>(),
        SignalToCommand<InitBattleCameraSignal>("InitBattleCameraCmd"),
        SignalToCommand<ClearBattleFieldSignal, ClearBattleFieldCmd>(),
        SignalToCommand<PauseDungeonTimeSignal, PauseDungeonTimeCmd>(),
        SignalToCommand<ShowDungeonPausePopupSignal, ShowDungeonPausePopupCmd>(),
        SignalToCommand<CheckDungeonCanResurrectionSignal, CheckDungeonCanResurrectionCmd>(),
        SignalToCommand<ShowdDungeonResurrectionPopupSignal, ShowDungeonResurrectionPopupCmd>(),
        SignalToCommand<MainCharacterDeathSignal, MainCharacterDeathCmd>(),
        SignalToCommand<StopAllAISignal, StopAllAICmd>(),
        SignalToCommand<MainCharacterResurrectionSuccessSignal, MainCharacterResurrectionSuccessCmd>(),
        SignalToCommand<ShowDungeonLosePopupSignal, ShowDungeonLosePopupCmd>(),
        SignalToCommand<ShowDungeonWinPopupSignal, ShowDungeonWinPopupCmd>(),
        SignalToCommand<DungeonWinSignal, DungeonWinCommand>(),
        SignalToCommand<OnEnterDungeonStageSignal, OnEnterDungeonStageCmd>(),
        SignalToCommand<ClearAllCoprseSignal, battle::ClearAllCorpseCmd>(),
        SignalToCommand<OnDungeonStageClearSignal, OnDungeonStageClearCmd>(),
        SignalToCommand<battle::StartBossWarningEffectSignal, StartBossWarningEffectCmd>(),
        SignalToCommand<ShowBossNamePopupSignal, ShowBossNamePopupCmd>(),
        SignalToCommand<DisableInputAndAISignal, DisableInputAndAICmd>(),
        SignalToCommand<DungeonFailedSignal, DungeonFailedCmd>(),
        SignalToCommand<DungeonLoseByTimeSignal, DungeonLoseByTimeCmd>(),
        SignalToCommand<ShowDungeonPickupPopupSignal, ShowDungeonPickupPopupCmd>(),
        SignalToCommand<UseHpPotionSignal, UseHpPotionCmd>(),
        SignalToCommand<ShowDungeonWinEffectSignal, ShowDungeonWinEffectCmd>(),
        SignalToCommand<ShowDropMemoryShardEffectSignal>("ShowDropMemoryShardEffectCmd"),
        SignalToCommand<ReceiveX2ItemSignal, ReceiveX2ItemCmd>(),
        SignalToCommand<ShowDungeonWinBonusRewardPopupSignal, ShowDungeonWinBonusRewardPopupCmd>(),
        SignalToCommand<ChangeDungeonWaveSignal, ChangeDungeonWaveCmd>(),
        SignalToCommand<WatchVodGainBonusItemSignal, WatchVodGainBonusItemCmd>(),
        SignalToCommand<WatchVodRetainResourcesSignal, WatchVodRetainResourcesCmd>(),
        SignalToCommand<SpawnPlayerCorpseSignal, SpawnPlayerCorpseCmd>(),
        SignalToCommand<ShowPlayerCorpsePopupSignal, ShowPlayerCorpsePopupCmd>(),
        SignalToCommand<PrayPlayerCorpseSignal, PrayPlayerCorpseCmd>(),
        SignalToCommand<CursePlayerCorpseSignal, CursePlayerCorpseCmd>(),
        SignalToCommand<SetEnableAISignal, SetEnableAICmd>(),
        SignalToCommand<ShowDuelArenaWinPopupSignal>("ShowDuelArenaWinPopupCmd"),
        SignalToCommand<DungeonPrepareSignal, DungeonPrepareCmd>(),
        SignalToCommand<InitDungeonInterfaceSignal, InitDungeonInterfaceCmd>(),
        SignalToCommand<InitArenaInterfaceSignal>("InitArenaInterfaceCmd"),
        SignalToCommand<PlayArenaWinEffectSignal, PlayArenaWinEffectCmd>(),
        SignalToCommand<OnArenaStartBattleSignal, OnArenaStartBattleCmd>(),
        SignalToCommand<LoseBattleSignal, LoseBattleCmd>(),
        SignalToCommand<OnLoseArenaSignal>("OnLoseArenaCmd"),
        SignalToCommand<ShowArenaLosePopupSignal>("ShowArenaLosePopupCmd"),
        SignalToCommand<OnWinArenaSignal>("OnWinArenaCmd"),
        SignalToCommand<ShowArenaOpponentInfoPopupSignal>("ShowArenaOpponentInfoPopupCmd"),
        SignalToCommand<SelectArenaRuneSignal, SelectArenaRuneCmd>(),
        SignalToCommand<UpdateFirstAnniversaryQuestProgressSignal>("UpdateFirstAnniversaryQuestProgressCmd"),
        SignalToCommand<ChangeToArcaneFormSignal, ChangeToArcaneFormCmd>(),
        SignalToCommand<UpdateArcaneFormRemainingDurationSignal, UpdateArcaneFormRemainingDurationCmd>(),
        SignalToCommand<BackToNormalFormSignal, BackToNormalFormCmd>(),
        SignalToCommand<ArcaneFormReduceDurationByTakingDamageSignal, ArcaneFormReduceDurationByTakingDamageCmd>(),
        SignalToCommand<OnWinArenaInReplayModeSignal>("OnWinArenaInReplayModeCmd"),
        SignalToCommand<OnLoseArenaInReplayModeSignal>("OnLoseArenaInReplayModeCmd"),
        SignalToCommand<OnUsedAncientSkillSignal, OnUsedAncientSkillCmd>(),
        SignalToCommand<ShowArenaVersusPopupSignal>("ShowArenaVersusPopupCmd"),
        // Run 3: the battle screen's views to their mediators.
        ViewToMediator<DungeonInterfaceView, DungeonInterfaceMediator>(),
        ViewToMediator<MainCharacterHealthBarView, MainCharacterHealtBarMediator>(),
        ViewToMediator<BossHealthBarView, BossHealthBarMediator>(),
        ViewToMediator<UserButtonInputLayout, UserButtonInputLayoutMediator>(),
        ViewToMediator<DungeonObjectiveView, DungeonObjectiveMediator>(),
        ViewToMediator<DungeonObjectiveItemView, DungeonObjectiveItemMediator>(),
        ViewToMediator<BossNamePopup, BossNamePopupMediator>(),
        ViewToMediator<DungeonStageLosingConditionView, DungeonStageLosingConditionMediator>(),
        ViewToMediator<WarningMaskView, WarningMaskMediator>(),
        ViewToMediator<DungeonEffectGoNextStageView, DungeonEffectGoNextStageMediator>(),
        ViewToMediator<HpPotionView, HpPotionMediator>(),
        ViewToMediator<DungeonWinPopup, DungeonWinPopupMediator>(),
        ViewToMediator<DungeonWinBonusRewardPopup, DungeonWinBonusRewardPopupMediator>(),
        ViewToMediator("ArenaInterfaceView", "ArenaInterfaceMediator"),
        ViewToMediator("ArenaOpponentInfoPopup", "ArenaOpponentInfoPopupMediator"),
        ViewToMediator("ArenaCharacterHealthBarView", "ArenaCharacterHealthBarMediatior"),
        // Run 4: the raid's and the daily challenge's results, in every mode.
        SignalToCommand<SpawnRaidCompanionSignal>("SpawnRaidCompanionCmd"),
        SignalToCommand<ShowRaidWinSignal>("ShowRaidWinCmd"),
        SignalToCommand<ShowRaidWinPopupSignal>("ShowRaidWinPopupCmd"),
        SignalToCommand<ShowChallengeWinSignal>("ShowChallengeWinCmd"),
        SignalToCommand<ShowChallengeWinPopupSignal>("ShowChallengeWinPopupCmd"),
    };
    return table;
}

}  // namespace binding_table

void DungeonBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                       platform::inject::CommandBinder& commandBinder,
                                       platform::inject::MediationBinder& mediationBinder) {
    const binding_table::Binders binders{injectionBinder, commandBinder, mediationBinder};
    // Runs before the three optional parts, so they find every signal of the table already bound,
    // including those whose command is still waiting.
    for (const auto& entry : binding_table::Table()) entry.apply(binders);
    // Each optional part is looked up, not required: a binder that offers none of them ends up
    // with the table's bindings alone. Any that should take part must be obtainable from the
    // binder before this method is called.
    if (const auto challengeScreens = injectionBinder.TryGet<DailyChallengeBattleScreens>())
        challengeScreens->MapBindings(injectionBinder, commandBinder);
    // The arena part alone also receives the mediation binder. The table's arena views are waiting
    // entries that bind nothing, so this is the step in which views can still be added.
    if (const auto arenaScreens = injectionBinder.TryGet<ArenaBattleScreens>())
        arenaScreens->MapBindings(injectionBinder, commandBinder, mediationBinder);
    // Runs last, so the raid part sees whatever the daily challenge and arena parts have bound.
    if (const auto raidSteps = injectionBinder.TryGet<RaidBattleSteps>()) raidSteps->MapSceneBindings(injectionBinder, commandBinder);
}

// Returns copies, so a caller may change or keep them without touching the table. The rows
// describe the table only: what the three optional parts bind is not listed, and a signal they
// give a command to is still reported as waiting. Its command count, asked of the binder through
// the row, is the way to see the difference.
std::vector<DungeonBindingRow> DungeonBindingConfig::Rows() {
    std::vector<DungeonBindingRow> rows;
    for (const auto& entry : binding_table::Table()) rows.push_back(entry.row);
    return rows;
}

}  // namespace dungeon
