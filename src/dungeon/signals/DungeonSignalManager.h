/*
 * Gathers the battle scene's signals into one object that code outside injection can dispatch
 * through or listen on. A single X-macro list pairs each member name with its signal class, and it
 * is expanded three times: to declare the members here, and in the source file to count them and
 * to fetch them from the binder. Members and binder share ownership of the same instances, so a
 * dispatch through either route reaches the same listeners. The class also implements the battle
 * layer's arcane form interface by turning each notice into a dispatch on one of those members.
 */
#pragma once

#include <memory>

#include "battle/ArcaneFormNotices.h"
#include "dungeon/signals/DungeonSignals.h"

namespace platform::inject {
// A forward declaration is enough because the constructor takes the binder by reference; the
// source file includes the full definition, which its Get calls need.
class InjectionBinder;
}

namespace dungeon {

// The registry's members in declaration order: X(member, signal class).
// The classes are fully qualified: most members share their class's name.
#define DUNGEON_SIGNAL_MANAGER_MEMBERS(X)                                             \
    X(ButtonSkillSignal, ::dungeon::ClickButtonSkillSignal)                                      \
    X(PauseDungeonTimeSignal, ::dungeon::PauseDungeonTimeSignal)                                 \
    X(SpawnMonsterSignal, ::dungeon::SpawnMonsterSignal)                                         \
    X(OnEnterDungeonStageSignal, ::dungeon::OnEnterDungeonStageSignal)                           \
    X(ShowDungeonPausePopupSignal, ::dungeon::ShowDungeonPausePopupSignal)                       \
    X(CheckDungeonCanResurrectionSignal, ::dungeon::CheckDungeonCanResurrectionSignal)           \
    X(ShowdDungeonResurrectionPopupSignal, ::dungeon::ShowdDungeonResurrectionPopupSignal)       \
    X(MainCharacterDeathSignal, ::dungeon::MainCharacterDeathSignal)                             \
    X(StopAllAiSignal, ::dungeon::StopAllAISignal)                                               \
    X(MainCharacterResurrectionSuccessSignal, ::dungeon::MainCharacterResurrectionSuccessSignal) \
    X(ShowDungeonLosePopupSignal, ::dungeon::ShowDungeonLosePopupSignal)                         \
    X(ShowDungeonWinPopupSignal, ::dungeon::ShowDungeonWinPopupSignal)                           \
    X(DungeonWinSignal, ::dungeon::DungeonWinSignal)                                             \
    X(UpdateDungeonObjectiveListStageSignal, ::dungeon::UpdateDungeonObjectiveListStageSignal)   \
    X(UpdateDungeonObjectiveStageItemViewSignal, ::dungeon::UpdateDungeonObjectiveStageItemViewSignal) \
    X(ClearAllCoprseSignal, ::dungeon::ClearAllCoprseSignal)                                     \
    X(OnDungeonStageClearSignal, ::dungeon::OnDungeonStageClearSignal)                           \
    X(StartBossWarningEffectSignal, ::battle::StartBossWarningEffectSignal)             \
    X(ShowBossNamePopupSignal, ::dungeon::ShowBossNamePopupSignal)                               \
    X(HideBossNamePopupSignal, ::dungeon::HideBossNamePopupSignal)                               \
    X(DisableInputAndAiSignal, ::dungeon::DisableInputAndAISignal)                               \
    X(FinishSpawnMonsterSignal, ::battle::FinishSpawnMonsterSignal)                     \
    X(DungeonFailedSignal, ::dungeon::DungeonFailedSignal)                                       \
    X(ShowDungeonPickupPopupSignal, ::dungeon::ShowDungeonPickupPopupSignal)                     \
    X(UseHpPotionSignal, ::dungeon::UseHpPotionSignal)                                           \
    X(SetEnableWarningMaskSignal, ::dungeon::SetEnableWarningMaskSignal)                         \
    X(UpdateMainCharacterHealthSignal, ::dungeon::UpdateMainCharacterHealthSignal)               \
    X(ShowJoyStickSignal, ::dungeon::ShowJoyStickSignal)                                         \
    X(StopMoveJoyStickSignal, ::dungeon::StopMoveJoyStickSignal)                                 \
    X(HideMainCharacterHealthInfoSignal, ::dungeon::HideMainCharacterHealthInfoSignal)           \
    X(HideDungeonObjectiveSignal, ::dungeon::HideDungeonObjectiveSignal)                         \
    X(HideDungeonStageViewSignal, ::dungeon::HideDungeonStageViewSignal)                         \
    X(HideUserButtonSignal, ::dungeon::HideUserButtonSignal)                                     \
    X(ShowDungeonEffectGoNextStageSignal, ::dungeon::ShowDungeonEffectGoNextStageSignal)         \
    X(HideHpPotionViewSignal, ::dungeon::HideHpPotionViewSignal)                                 \
    X(ShowButtonAttackSignal, ::dungeon::ShowButtonAttackSignal)                                 \
    X(ShowButtonJumpSignal, ::dungeon::ShowButtonJumpSignal)                                     \
    X(ShowButtonDashSignal, ::dungeon::ShowButtonDashSignal)                                     \
    X(ShowButtonSkillSignal, ::dungeon::ShowButtonSkillSignal)                                   \
    X(HideAllButtonAndOnlyShowLobbySignal, ::dungeon::HideAllButtonAndOnlyShowLobbySignal)       \
    X(ClickBtnLobbySignal, ::dungeon::ClickBtnLobbySignal)                                       \
    X(ReceiveX2ItemSignal, ::dungeon::ReceiveX2ItemSignal)                                       \
    X(ShowDungeonWinBonusRewardPopupSignal, ::dungeon::ShowDungeonWinBonusRewardPopupSignal)     \
    X(ChangeDungeonWaveSignal, ::dungeon::ChangeDungeonWaveSignal)                               \
    X(OnChangeDungeonWaveSignal, ::dungeon::OnChangeDungeonWaveSignal)                           \
    X(WatchVodGainBonusItemSignal, ::dungeon::WatchVodGainBonusItemSignal)                       \
    X(WatchVodRetainResourcesSignal, ::dungeon::WatchVodRetainResourcesSignal)                   \
    X(SpawnPlayerCorpseSignal, ::dungeon::SpawnPlayerCorpseSignal)                               \
    X(ShowPlayerCorpsePopupSignal, ::dungeon::ShowPlayerCorpsePopupSignal)                       \
    X(PrayPlayerCorpseSignal, ::dungeon::PrayPlayerCorpseSignal)                                 \
    X(CursePlayerCorpseSignal, ::dungeon::CursePlayerCorpseSignal)                               \
    X(SetEnableAiSignal, ::dungeon::SetEnableAISignal)                                           \
    X(InitDungeonInterfaceSignal, ::dungeon::InitDungeonInterfaceSignal)                         \
    X(InitArenaInterfaceSignal, ::dungeon::InitArenaInterfaceSignal)                             \
    X(LoseBattleSignal, ::dungeon::LoseBattleSignal)                                             \
    X(OnSpawnPetOfEntitySignal, ::dungeon::OnSpawnPetOfEntitySignal)                             \
    X(UpdateFirstAnniversaryQuestProgressSignal, ::dungeon::UpdateFirstAnniversaryQuestProgressSignal) \
    X(UpdateArcaneFormRemainingDurationSignal, ::dungeon::UpdateArcaneFormRemainingDurationSignal) \
    X(BackToNormalFormSignal, ::dungeon::BackToNormalFormSignal)                                 \
    X(ChangeToArcaneFormSignal, ::dungeon::ChangeToArcaneFormSignal)                             \
    X(ArcaneFormReduceDurationByTakingDamageSignal, ::dungeon::ArcaneFormReduceDurationByTakingDamageSignal) \
    X(OnUsedAncientSkillSignal, ::dungeon::OnUsedAncientSkillSignal)                             \
    X(ShowDuelArenaWinPopupSignal, ::dungeon::ShowDuelArenaWinPopupSignal)                       \
    X(ShowDungeonWinEffectSignal, ::dungeon::ShowDungeonWinEffectSignal)                         \
    X(PlayArenaWinEffectSignal, ::dungeon::PlayArenaWinEffectSignal)                             \
    X(OnArenaStartSignal, ::dungeon::OnArenaStartBattleSignal)                                   \
    X(OnLoseArenaSignal, ::dungeon::OnLoseArenaSignal)                                           \
    X(OnWinArenaSignal, ::dungeon::OnWinArenaSignal)                                             \
    X(ShowArenaOpponentInfoPopupSignal, ::dungeon::ShowArenaOpponentInfoPopupSignal)             \
    X(HideArenaOpponentInfoPopupSignal, ::dungeon::HideArenaOpponentInfoPopupSignal)             \
    X(SelectArenaRuneSignal, ::dungeon::SelectArenaRuneSignal)                                   \
    X(OnDungeonStartSignal, ::dungeon::OnDungeonStartSignal)                                     \
    X(OnWinArenaInReplayModeSignal, ::dungeon::OnWinArenaInReplayModeSignal)                     \
    X(OnLoseArenaInReplayModeSignal, ::dungeon::OnLoseArenaInReplayModeSignal)                   \
    X(ShowArenaVersusPopupSignal, ::dungeon::ShowArenaVersusPopupSignal)                         \
    X(ShowRaidWinSignal, ::dungeon::ShowRaidWinSignal)                                           \
    X(ShowRaidWinPopupSignal, ::dungeon::ShowRaidWinPopupSignal)                                 \
    X(ShowChallengeWinSignal, ::dungeon::ShowChallengeWinSignal)                                 \
    X(ShowChallengeWinPopupSignal, ::dungeon::ShowChallengeWinPopupSignal)

// The battle scene's signals for code the injection framework does not
// make (entity systems, skills, mode logics, views), which finds the
// registry on the battle's blackboard. Made from the scene's injection
// binder, it holds the scene's own instance of every signal: manager.X and
// an injected X are one object. Every signal must be bound in that binder.
class DungeonSignalManager final : public battle::ArcaneFormNotices {
public:
    // Must equal the number of entries in the list above. The source file expands each entry to +1
    // after a leading 0 and compares the sum with this value in a static_assert, so the check
    // costs nothing at run time. Adding an eightieth entry without changing this constant gives 80
    // == 79 and stops the build, and removing one gives 78 == 79. Swapping one entry for another
    // keeps the sum at 79, so the check does not notice it.
    static constexpr int kMemberCount = 79;

    // Throws platform::Error naming the first signal the binder lacks.
    explicit DungeonSignalManager(const platform::inject::InjectionBinder& binder);

    // The arcane form's notices, each dispatched as its signal.
    void ChangeToArcaneForm(core::Entity* entity) override { ChangeToArcaneFormSignal->Dispatch(entity); }
    // Inside the class this name means the shared pointer member, not the signal class of the same
    // name. The member is declared further down, which works because inline member function bodies
    // are compiled as if the whole class had been seen. The entity pointer is passed on as given,
    // without a null check or any transfer of ownership.
    void BackToNormalForm(core::Entity* entity) override { BackToNormalFormSignal->Dispatch(entity); }
    // Callers pass the time still left, not the time elapsed: for a form lasting 30 seconds, 12
    // seconds in, remaining is 18. The value goes out unchanged, with no clamping at zero here, so
    // whatever limits listeners rely on have to be kept by the caller.
    void UpdateArcaneFormRemainingDuration(core::Entity* entity, float remaining) override {
        UpdateArcaneFormRemainingDurationSignal->Dispatch(entity, remaining);
    }
    // Here seconds is the amount removed, not what is left: a hit that shortens the form by 2
    // seconds sends 2, whatever time remains. This call only announces the reduction; it neither
    // changes a stored duration nor sends the remaining time signal, so a display of the time left
    // is refreshed only when UpdateArcaneFormRemainingDuration is called as well.
    void ArcaneFormReduceDurationByTakingDamage(core::Entity* entity, float seconds) override {
        ArcaneFormReduceDurationByTakingDamageSignal->Dispatch(entity, seconds);
    }

// Turns each list entry into one public shared pointer. X(StopAllAiSignal,
// ::dungeon::StopAllAISignal), for example, becomes a member StopAllAiSignal pointing to a
// StopAllAISignal; the two names may differ, as they do here, and callers use the first. The
// leading :: matters where they are equal: once a member called PauseDungeonTimeSignal exists, the
// bare name inside the class finds the member instead of the type.
#define DUNGEON_SIGNAL_MANAGER_DECLARE(member, signal) std::shared_ptr<signal> member;
    // The pointers start out null and are assigned in the constructor body, so a fully constructed
    // registry has been through a fetch for each of them. List order is also declaration order,
    // which makes destruction run in reverse. A signal left out of the list can still be bound in
    // the scene, but it can't be reached through the registry.
    DUNGEON_SIGNAL_MANAGER_MEMBERS(DUNGEON_SIGNAL_MANAGER_DECLARE)
#undef DUNGEON_SIGNAL_MANAGER_DECLARE
};

}  // namespace dungeon
