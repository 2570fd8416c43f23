#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {
class DuelArenaWinStarView;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// What both duel result popups share: the rank before the duel (tier icon,
// name, division), the division's star slots, the duel time, and a star
// animation played on a timeline of the popup's own (unscaled frame time).
// While it plays only the exit button leaves; once it ends the mask does
// too. Both leave for the arena screen. A promotion or demotion changes the
// kept record and shows the popup again with the new rank.
class DuelArenaResultPopup : public dungeon::BasePopup {
public:
    static constexpr int32_t kStarSlots = 5;

    platform::engine::ObjectHandle sp_tier, sp_division, lb_division, lb_tier, lb_battleTime;
    platform::engine::ObjectHandle container_starAndIcon, tweenShow, rankUpfxContainer, mask, btn_exit;
    std::vector<platform::engine::ObjectHandle> starContainer;
    dungeon::ControlLinks links;
    float delayPlayFx = 0.5f;
    float delayDisappearStarAfterLightUp = 0.15f;
    std::vector<dungeon::DuelArenaWinStarView*> DuelArenaWinStarViews;
    bool enableExit = false;

    bool EnableBack() const override { return false; }
    void Show(const dungeon::ArenaResultData& shown, bool isFirstTime);
    // The record as the popup shows it (after a demotion or promotion, the
    // new rank).
    const dungeon::ArenaResultData& Data() const { return data; }
    bool IsAnimating() const { return !timeline.empty(); }
    // Lights the first `starBefore` slots and darkens the others.
    void InitStar(int32_t starBefore);
    void ClickMask();
    void ClickExit();

protected:
    void OnPopupAwake() override;
    void Update(float deltaTime) override;
    // What each popup adds: its effects, its notices, its star animations.
    virtual void MakeEffects() = 0;
    virtual void ShowNotices(bool isFirstTime) = 0;
    virtual void PlayNormalEffect() = 0;
    virtual void PlayChampionEffect(bool isFirstTime) = 0;

    // Runs the step that many seconds after the current Show; a Show drops
    // the steps of the one before.
    void At(float seconds, std::function<void()> step);
    // Seconds into the current Show: the due time of the step running.
    float Now() const { return now; }
    // The effect of the effect table made hidden under the effects' holder.
    platform::engine::ObjectHandle MakeEffect(int32_t pathIndex);
    void HideStars();

    dungeon::WinScreenServices sounds;
    dungeon::ArenaResultData data;

private:
    void MakeStars();

    std::multimap<float, std::function<void()>> timeline;
    float elapsed = 0.0f;
    float now = 0.0f;
};

// After a lost duel: the stars lost drop one by one; running out of stars
// demotes to the next lower division (never below FIVE), whose five stars
// show and keep dropping. The protect button buys the duel's stamina back
// with a rewarded video.
class DuelArenaLosePopup final : public DuelArenaResultPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DuelArenaLosePopup";

    platform::engine::ObjectHandle lb_tip, btn_protect, wgCantDropStar;
    platform::engine::ObjectHandle rankdownFx, rankUpFx, bgFx;
    float disappearStarFxDuration = 0.5f;
    float rankDownFxDuration = 0.5f;
    float delayPlayDownRankFxAfterDisappearStar = 0.5f;

    std::string_view TypeName() const override { return "DuelArenaLosePopup"; }
    void ClickProtect();

protected:
    void OnPopupEnable() override;
    void MakeEffects() override;
    void ShowNotices(bool isFirstTime) override;
    void PlayNormalEffect() override;
    void PlayChampionEffect(bool isFirstTime) override;

private:
    void Demote(int32_t starsStillToLose);
    // The protect button and tip gone, the exit button in the middle.
    void CentreExit();
};

// After a won duel: the lit stars flash in turn, then each new star lights
// and appears; overflowing the five slots promotes (from division ONE to
// FIVE of the next tier) and lights the rest in the new division. A
// champion's win shows no stars, and only its exit button leaves.
class DuelArenaWinPopup final : public DuelArenaResultPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DuelArenaWinPopup";

    platform::engine::ObjectHandle wgWinStreak, rankUpFx, bgFx;
    float oldStartLightUpDuration = 0.5f;
    float newStartLightUpDuration = 1.0f;
    float delayAppearStarAfterLightUp = 0.15f;
    float appearStarFxDuration = 0.5f;
    float delayPlayRankupFx = 0.1f;
    float rankUpFxDuration = 0.5f;

    std::string_view TypeName() const override { return "DuelArenaWinPopup"; }
    // Schedules the promotion `afterSeconds` into the current Show, with the
    // stars still to add in the next division.
    void RankUpFx(float afterSeconds, int32_t starRemain);

protected:
    void OnPopupEnable() override;
    void OnPopupDisable() override;
    void MakeEffects() override;
    void ShowNotices(bool isFirstTime) override;
    void PlayNormalEffect() override;
    void PlayChampionEffect(bool isFirstTime) override;
};

void RegisterDuelArenaResultComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
