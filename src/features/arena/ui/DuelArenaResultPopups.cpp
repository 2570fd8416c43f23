/*
 * Plays the popups of a lost and a won arena duel as timed rounds of star effects. Show copies the
 * result and starts a round; the lose or win popup schedules its steps with At, and Update runs
 * them as their time comes. A round covers one division: when the stars cross its border, a step
 * rewrites data to the next division with the stars still to go and calls Show again. Stars and
 * effects are built once, on waking, and reused by later rounds.
 */
#include "features/arena/ui/DuelArenaResultPopups.h"

#include <algorithm>
#include <string>
#include <utility>

#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "battle/templates/HeroRunData.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/arena/DuelArenaWinStarView.h"
#include "features/arena/ArenaDuelMode.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ui/ArenaLeaderboardViews.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"

namespace features {

namespace parts = platform::ui::parts;
using skills::EffectPathIndex;
using userdata::ArenaDivision;
using userdata::ArenaTier;

namespace {

constexpr int kResultEffectDepthOffset = 5;

// The popup's own effect, hidden until it plays and kept for every show.
platform::engine::ObjectHandle KeptEffect(platform::engine::SceneObject* effect) {
    // Without an effect the handle stays empty, so a popup can be built even when one can't be
    // made.
    if (effect == nullptr) return {};
    ui::KeepWithHolder(*effect);
    effect->SetActive(false);
    return effect->Handle();
}

void PlayResultSound(const dungeon::WinScreenServices& sounds, av::UISfx sound) { sounds.Play(static_cast<int32_t>(sound)); }

}  // namespace

// ---- both popups ----

void DuelArenaResultPopup::OnPopupAwake() {
    // The links come first, because the makers below read starContainer and rankUpfxContainer, and
    // the lose popup's MakeEffects also binds btn_protect.
    links.Resolve(Owner());
    if (const auto* binder = WorldMapScreenServices::Of(*this).binder) sounds = dungeon::WinScreenServices::Of(*binder);
    MakeEffects();
    MakeStars();
    parts::OnClick(mask, [this] { ClickMask(); });
    parts::OnClick(btn_exit, [this] { ClickExit(); });
}

void DuelArenaResultPopup::MakeStars() {
    const auto* binder = WorldMapScreenServices::Of(*this).binder;
    if (binder == nullptr) return;
    for (const auto& slot : starContainer) {
        platform::engine::SceneObject* holder = slot.Get();
        if (holder == nullptr) continue;
        auto& star =
            InstantiateViewUnder<dungeon::DuelArenaWinStarView>(*binder, dungeon::DuelArenaWinStarView::kTemplatePath, *holder);
        const auto effect = [&](EffectPathIndex index) {
            return KeptEffect(ui::InstantiateUIFx(*binder, static_cast<int>(index), star.Owner(), kResultEffectDepthOffset, true));
        };
        star.lightUpFx = effect(EffectPathIndex::ArenaWinStarLightUpFx);
        star.appearFx = effect(EffectPathIndex::ArenaWinStarAppearFx);
        star.disappearFx = effect(EffectPathIndex::ArenaLoseStarDisaapearFx);
        // Slots without a holder are skipped, so the list has no gaps but can be shorter than
        // starContainer. Code that indexes it by star number has to check against its size.
        DuelArenaWinStarViews.push_back(&star);
    }
}

platform::engine::ObjectHandle DuelArenaResultPopup::MakeEffect(int32_t pathIndex) {
    const auto* binder = WorldMapScreenServices::Of(*this).binder;
    // Without a container of its own the effect hangs on the popup itself.
    platform::engine::SceneObject* holder = rankUpfxContainer.Get() ? rankUpfxContainer.Get() : &Owner();
    if (binder == nullptr) return {};
    return KeptEffect(ui::InstantiateUIFx(*binder, pathIndex, *holder, kResultEffectDepthOffset, true));
}

void DuelArenaResultPopup::Show(const dungeon::ArenaResultData& shown, bool isFirstTime) {
    Owner().SetActive(true);
    // The argument can be data itself, as in the rounds started by Demote and RankUpFx, so nothing
    // may change data before this copy.
    data = shown;
    timeline.clear();
    elapsed = 0.0f;
    now = 0.0f;
    parts::SetText(lb_battleTime, helpers::TimeUtils::TimeToString(data.battleTime, false));
    enableExit = false;
    parts::PlayForward(tweenShow);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_tier)) ArenaUtilities::GetArenaTierIcon(data.TierBefore, *icon);
    if (auto* name = parts::ComponentOf<platform::ui::Label>(lb_tier))
        ArenaUtilities::GetTierName(data.TierBefore, *name, nullptr);
    // Later rounds skip the notices because data no longer holds the duel's result: after a
    // demotion that used up the loss, starChanged is 0 and the lose popup would show
    // wgCantDropStar although stars were lost.
    if (isFirstTime) ShowNotices(true);
    if (data.TierBefore == ArenaTier::CHAMPION)
        PlayChampionEffect(isFirstTime);
    else
        PlayNormalEffect();
    ShowDivision(lb_division, sp_division, data.TierBefore, data.DivisionBefore, data.rankAfter);
}

// Sets the round's starting picture: with starBefore 3 and five stars, slots 0 to 2 are lit and 3
// and 4 dark. Both layers are set each time, since an earlier round may have left either one on.
void DuelArenaResultPopup::InitStar(int32_t starBefore) {
    for (std::size_t i = 0; i < DuelArenaWinStarViews.size(); ++i) {
        const bool lit = static_cast<int32_t>(i) < starBefore;
        DuelArenaWinStarViews[i]->ActiveStarLight(lit);
        DuelArenaWinStarViews[i]->ActiveStarDark(!lit);
    }
}

void DuelArenaResultPopup::HideStars() {
    for (auto* star : DuelArenaWinStarViews) {
        star->ActiveStarLight(false);
        star->ActiveStarDark(false);
    }
}

// The mask counts only once the round has set enableExit; the exit button has no such gate and
// works while stars still move.
void DuelArenaResultPopup::ClickMask() {
    if (!enableExit) return;
    ClickExit();
}

void DuelArenaResultPopup::ClickExit() {
    if (const auto* binder = WorldMapScreenServices::Of(*this).binder)
        if (const auto signal = binder->TryGet<CheckShowArenaPopupSignal>()) signal->Dispatch();
}

void DuelArenaResultPopup::At(float seconds, std::function<void()> step) { timeline.emplace(seconds, std::move(step)); }

void DuelArenaResultPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    elapsed += deltaTime;
    // A step may show the popup again, which starts a new timeline.
    while (!timeline.empty() && timeline.begin()->first <= elapsed) {
        // A step sees its own due time, not the frame's, so chained steps don't drift with slow
        // frames: one due at 1.0 s but run at 1.3 s sets a 0.5 s follow-up for 1.5 s, not 1.8 s.
        now = timeline.begin()->first;
        // The step leaves the timeline before it runs, because Show clears the timeline and would
        // destroy a function still stored there while it is running.
        auto step = std::move(timeline.begin()->second);
        timeline.erase(timeline.begin());
        step();
    }
    now = elapsed;
}

// ---- the lose popup ----

void DuelArenaLosePopup::MakeEffects() {
    rankdownFx = MakeEffect(static_cast<int32_t>(EffectPathIndex::ArenaLoseRankdownFx));
    rankUpFx = MakeEffect(static_cast<int32_t>(EffectPathIndex::ArenaWinRankupFx));
    bgFx = MakeEffect(static_cast<int32_t>(EffectPathIndex::ArenaLoseBgFx));
    parts::OnClick(btn_protect, [this] { ClickProtect(); });
}

void DuelArenaLosePopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    dungeon::PlayArenaEffect(bgFx);
    PlayResultSound(sounds, av::UISfx::ARENA_LOSE);
}

void DuelArenaLosePopup::ShowNotices(bool) {
    parts::SetShown(wgCantDropStar, data.TierBefore != ArenaTier::CHAMPION && data.starChanged == 0);
    const auto* binder = WorldMapScreenServices::Of(*this).binder;
    const battle::ArenaModeParameter* duel = binder ? CurrentArenaMode(*binder) : nullptr;
    if (duel != nullptr && duel->IsReplay()) CentreExit();
}

void DuelArenaLosePopup::PlayNormalEffect() {
    InitStar(data.starBefore);
    float at = delayPlayFx;
    // Stars go out from the highest lit slot down, each disappearStarFxDuration after the one
    // before: 3 stars losing 2 drop slots 2 and 1. The floor of 0 ends the round at this
    // division's last star, and Demote carries the rest.
    const int32_t lowest = std::max(data.starBefore - data.starChanged, 0);
    for (int32_t slot = data.starBefore - 1; slot >= lowest; --slot) {
        if (slot >= static_cast<int32_t>(DuelArenaWinStarViews.size())) continue;
        dungeon::DuelArenaWinStarView* star = DuelArenaWinStarViews[static_cast<std::size_t>(slot)];
        At(at, [this, star] {
            PlayResultSound(sounds, av::UISfx::ARENA_LOSE_DROP_STAR);
            star->LightUp();
        });
        At(at + delayDisappearStarAfterLightUp, [star] { star->DisAppear(); });
        at += disappearStarFxDuration;
    }
    const bool lastLitDropped = data.starBefore > 0 && data.starChanged == data.starBefore;
    const bool moreToLose = data.starChanged > data.starBefore;
    // Losing the last lit star already moves the player down: 2 stars losing 2 demotes with 0
    // still to lose, 1 losing 3 demotes with 2 left, and 2 losing 1 stays. Zero losing zero is no
    // demotion, hence the starBefore > 0 test. Division FIVE is the floor, so the tier never drops
    // here.
    const bool demotes = (lastLitDropped || moreToLose) && data.DivisionBefore != ArenaDivision::FIVE;
    At(at, [this, demotes] {
        if (demotes)
            Demote(std::max(data.starChanged - data.starBefore, 0));
        else
            enableExit = true;
    });
}

// A higher number is a lower division, so adding 1 goes from FOUR to FIVE; the caller has ruled
// out FIVE. The lower division starts with kStarSlots stars, from which the next round takes the
// remaining loss. The labels follow only when Show runs.
void DuelArenaLosePopup::Demote(int32_t starsStillToLose) {
    data.DivisionBefore = static_cast<ArenaDivision>(static_cast<int32_t>(data.DivisionBefore) + 1);
    data.starBefore = kStarSlots;
    data.starChanged = starsStillToLose;
    At(Now() + delayPlayDownRankFxAfterDisappearStar, [this] {
        dungeon::PlayArenaEffect(rankdownFx);
        PlayResultSound(sounds, av::UISfx::ARENA_LOSE_DOWN_RANK);
        At(Now() + rankDownFxDuration, [this] { Show(data, false); });
    });
}

void DuelArenaLosePopup::PlayChampionEffect(bool) {
    HideStars();
    dungeon::PlayArenaEffect(rankUpFx);
    // A champion's loss schedules no steps, so the mask has to be opened here.
    enableExit = true;
}

void DuelArenaLosePopup::ClickProtect() {
    const auto* binder = WorldMapScreenServices::Of(*this).binder;
    const auto retain = binder ? binder->TryGet<dungeon::WatchVodRetainResourcesSignal>() : nullptr;
    // The protect button stays until the signal's receiver calls back; without a bound signal the
    // click does nothing.
    if (retain) retain->Dispatch([this] { CentreExit(); });
}

// Takes away the protect button and its tip and moves the exit button to x = 0, keeping its y and
// z. Replays get this layout from the start.
void DuelArenaLosePopup::CentreExit() {
    parts::SetShown(btn_protect, false);
    parts::SetShown(lb_tip, false);
    if (platform::engine::SceneObject* exit = btn_exit.Get()) {
        auto& transform = exit->GetTransform();
        const auto at = transform.LocalPosition();
        transform.SetLocalPosition({0.0f, at.y, at.z});
    }
}

// ---- the win popup ----

void DuelArenaWinPopup::MakeEffects() {
    rankUpFx = MakeEffect(static_cast<int32_t>(EffectPathIndex::ArenaWinRankupFx));
    bgFx = MakeEffect(static_cast<int32_t>(EffectPathIndex::ArenaWinBgFx));
}

void DuelArenaWinPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    dungeon::PlayArenaEffect(bgFx);
    PlayResultSound(sounds, av::UISfx::ARENA_WIN);
    // Keeps sounding after the one-shot above, until OnPopupDisable stops the same effect.
    if (sounds.sounds != nullptr) sounds.sounds->PlaySfx(av::UISfx::ARENA_WIN_LOOP, true, true);
}

void DuelArenaWinPopup::OnPopupDisable() {
    if (sounds.sounds != nullptr) sounds.sounds->StopSfx(av::UISfx::ARENA_WIN_LOOP);
}

void DuelArenaWinPopup::ShowNotices(bool) {
    parts::SetShown(wgWinStreak, data.ShowsWinStreak());
}

// Old stars light up in turn, then each new one lights up, loses its dark layer and appears, with
// at carrying the running start time. With 2 old stars, slot 0 starts at delayPlayFx, slot 1
// oldStartLightUpDuration later, and the first new star newStartLightUpDuration after that.
void DuelArenaWinPopup::PlayNormalEffect() {
    InitStar(data.starBefore);
    const int32_t slots = static_cast<int32_t>(DuelArenaWinStarViews.size());
    const auto star = [this](int32_t slot) { return DuelArenaWinStarViews[static_cast<std::size_t>(slot)]; };
    float at = delayPlayFx;
    const int32_t oldStars = std::min(data.starBefore, slots);
    for (int32_t slot = 0; slot < oldStars; ++slot) {
        At(at, [this, lit = star(slot)] {
            PlayResultSound(sounds, av::UISfx::ARENA_WIN_STAR_LIGHTUP);
            lit->LightUp();
        });
        at += slot + 1 == oldStars ? newStartLightUpDuration : oldStartLightUpDuration;
    }
    const int32_t last = data.starBefore + data.starChanged;
    for (int32_t slot = data.starBefore; slot < last; ++slot) {
        if (slot >= slots) {
            // The mask leaves until the next division shows.
            At(at, [this] { enableExit = true; });
            // With five slots, 4 old stars and 3 won, slot 4 fills the division and slot 5 lies
            // beyond it, so 7 - 5 = 2 stars go on to the next. Filling it exactly, 3 plus 2,
            // doesn't rank up.
            RankUpFx(at, last - slot);
            return;
        }
        dungeon::DuelArenaWinStarView* added = star(slot);
        At(at, [this, added] {
            PlayResultSound(sounds, av::UISfx::ARENA_WIN_STAR_LIGHTUP);
            added->LightUp();
        });
        At(at + delayDisappearStarAfterLightUp, [added] { added->ActiveStarDark(false); });
        At(at + delayAppearStarAfterLightUp, [this, added] {
            PlayResultSound(sounds, av::UISfx::ARENA_WIN_NEW_STAR_APPEAR);
            added->Appear();
        });
        at += delayAppearStarAfterLightUp + appearStarFxDuration;
    }
    At(at, [this] { enableExit = true; });
}

// The step changes data only when it runs. This method is called while Show is still at work, and
// Show passes data to ShowDivision afterwards, so an earlier change would put up the new division
// before the stars have moved.
void DuelArenaWinPopup::RankUpFx(float afterSeconds, int32_t starRemain) {
    At(afterSeconds + delayPlayRankupFx, [this, starRemain] {
        data.starBefore = 0;
        data.starChanged = starRemain;
        // Division ONE is the top of a tier, so the climb goes on at FIVE of the next tier, while
        // TWO simply becomes ONE.
        if (data.DivisionBefore == ArenaDivision::ONE) {
            data.DivisionBefore = ArenaDivision::FIVE;
            data.TierBefore = static_cast<ArenaTier>(static_cast<int32_t>(data.TierBefore) + 1);
        } else {
            data.DivisionBefore = static_cast<ArenaDivision>(static_cast<int32_t>(data.DivisionBefore) - 1);
        }
        dungeon::PlayArenaEffect(rankUpFx);
        PlayResultSound(sounds, av::UISfx::ARENA_WIN_RANKUP);
        At(Now() + rankUpFxDuration, [this] { Show(data, false); });
    });
}

// Only the exit button leaves a champion's win.
void DuelArenaWinPopup::PlayChampionEffect(bool isFirstTime) {
    HideStars();
    // When a later round arrives at champion, RankUpFx has already played this effect.
    if (isFirstTime) dungeon::PlayArenaEffect(rankUpFx);
}

// ---- templates ----

namespace {

// Holds the fields both popups share. Each delay passes its current value as the fallback, so the
// member's default holds when the template sets none.
void LinkResultPopupFields(DuelArenaResultPopup& popup, const platform::engine::ComponentFields& f) {
    dungeon::LinkAll(popup.links, f,
                     {{"sp_tier", &popup.sp_tier}, {"sp_division", &popup.sp_division},
                      {"lb_division", &popup.lb_division}, {"lb_tier", &popup.lb_tier},
                      {"lb_battleTime", &popup.lb_battleTime}, {"container_starAndIcon", &popup.container_starAndIcon},
                      {"tweenShow", &popup.tweenShow}, {"rankUpfxContainer", &popup.rankUpfxContainer},
                      {"mask", &popup.mask}, {"btn_exit", &popup.btn_exit}});
    dungeon::LinkList(popup.links, f, "starContainer", popup.starContainer);
    popup.delayPlayFx = f.Float("delayPlayFx", popup.delayPlayFx);
    popup.delayDisappearStarAfterLightUp = f.Float("delayDisappearStarAfterLightUp", popup.delayDisappearStarAfterLightUp);
}

}  // namespace

// Each maker links the shared fields and then its popup's own into the same links object, which
// OnPopupAwake resolves in one go. The quoted keys have to match the template data.
void RegisterDuelArenaResultComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DuelArenaLosePopup", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<DuelArenaLosePopup>();
        LinkResultPopupFields(popup, f);
        dungeon::LinkAll(popup.links, f,
                         {{"lb_tip", &popup.lb_tip}, {"btn_protect", &popup.btn_protect},
                          {"wgCantDropStar", &popup.wgCantDropStar}});
        popup.disappearStarFxDuration = f.Float("disappearStarFxDuration", popup.disappearStarFxDuration);
        popup.rankDownFxDuration = f.Float("rankDownFxDuration", popup.rankDownFxDuration);
        popup.delayPlayDownRankFxAfterDisappearStar =
            f.Float("delayPlayDownRankFxAfterDisappearStar", popup.delayPlayDownRankFxAfterDisappearStar);
    });
    registry.Register("DuelArenaWinPopup", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<DuelArenaWinPopup>();
        LinkResultPopupFields(popup, f);
        dungeon::LinkAll(popup.links, f, {{"wgWinStreak", &popup.wgWinStreak}});
        popup.oldStartLightUpDuration = f.Float("oldStartLightUpDuration", popup.oldStartLightUpDuration);
        popup.newStartLightUpDuration = f.Float("newStartLightUpDuration", popup.newStartLightUpDuration);
        popup.delayAppearStarAfterLightUp = f.Float("delayAppearStarAfterLightUp", popup.delayAppearStarAfterLightUp);
        popup.appearStarFxDuration = f.Float("appearStarFxDuration", popup.appearStarFxDuration);
        popup.delayPlayRankupFx = f.Float("delayPlayRankupFx", popup.delayPlayRankupFx);
        popup.rankUpFxDuration = f.Float("rankUpFxDuration", popup.rankUpFxDuration);
    });
}

}  // namespace features
