#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// The greeting of a new season, one step per tap: for a hero ranked in the
// season that ended, that season's end and the rank reached in it first;
// then the new season and the rank the hero starts it with. After the last
// step it hides; the back key and both buttons move it on. The arena's and
// the raid's greetings say which season is running, name it, draw its art
// and show a rank.
class NewSeasonGreetingPopup : public dungeon::BasePopup {
public:
    static constexpr int kRankUpFxIndex = 86;

    enum class Step { OldSeason, OldRank, NewSeason, NewRank };

    platform::engine::ObjectHandle lb_title, lb_welcome, lb_end, sp_season, sp_seasonBg, sp_icon, lb_inIcon, wgSeason,
        wgTier, btn_close, btn_start, fxContainer;
    dungeon::ControlLinks links;
    // The colour of the plain texts of a season step.
    platform::engine::Color colorDefault{1.0f, 1.0f, 1.0f, 1.0f};

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { NextStep(); }
    void NextStep();

    const std::vector<Step>& Steps() const { return steps; }
    // How many times the rank-up effect played since the popup was made.
    int32_t RankUpPlays() const { return rankUpPlays; }

protected:
    // Links the parts, sends both buttons to the next step and makes the
    // rank-up effect under its holder.
    void AwakeGreeting();
    // Shows the popup from its first step.
    void StartSteps(bool rankedBefore);
    const platform::inject::InjectionBinder* Binder() const { return binder; }

    virtual int32_t SeasonCode() const = 0;
    virtual std::string PreviousSeasonName(int32_t seasonCode) const = 0;
    virtual std::string CurrentSeasonName(int32_t seasonCode) const = 0;
    // The season's icon and background.
    virtual void ShowSeasonArt(int32_t seasonCode) = 0;
    // The rank of the season that ended, or the one the hero starts with.
    virtual void ShowRank(bool previous) = 0;

private:
    void RunStep(Step step);
    void ShowSeason(int32_t seasonCode, const std::string& welcome);
    void PlainTextStyle();
    void PlayRankUp();
    void SetStartLabel(const char* key);

    const platform::inject::InjectionBinder* binder = nullptr;
    platform::engine::SceneObject* fxRankUp = nullptr;
    std::vector<Step> steps;
    std::size_t next = 0;
    bool rankedBefore = false;
    int32_t rankUpPlays = 0;
};

}  // namespace ui
