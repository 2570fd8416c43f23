/*
 * Fills the hero section's labels and plays the experience gain as two bars in turn. Show turns
 * experience totals into fractional levels and starts the base bar; Update drives the current
 * ExpBar and, once it finishes, runs the follow-up left in afterBar, which starts the bonus bar.
 * baseProgress carries the first bar's last fill into the second, so the colours join. Init must
 * precede Show, because the services supply the hero and its level curve. Bonus souls count up
 * separately in Update.
 */
#include "dungeon/ui/win/DungeonWinUserInfoContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/sound/UISfx.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "dungeon/ui/win/ProgressBarTwoColor.h"
#include "dungeon/ui/win/WinTimeSlack.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

int32_t WholeLevel(float progress) { return static_cast<int32_t>(std::floor(progress)); }

}  // namespace

using ExpBar = DungeonWinUserInfoContainer::ExpBar;

// A fractional level splits into a whole level and a fill: going from 2.5 to 4.25 starts at level
// 2 half full and ends at level 4 a quarter full.
ExpBar::ExpBar(float from, float to, float startDelay, int32_t maxLevel, Callbacks callbacks)
    : levelTo(WholeLevel(to)),
      fractionTo(to - std::floor(to)),
      maxLevel(maxLevel),
      callbacks(std::move(callbacks)),
      delay(startDelay),
      level(WholeLevel(from)),
      exp(from - std::floor(from)) {}

void ExpBar::Advance(float deltaTime) {
    if (finished) return;
    if (!started) {
        delay -= deltaTime;
        // The frame in which the delay runs out only starts the fill; steps are taken from the
        // next frame on.
        if (delay > kWinTimeSlack) return;
        started = true;
        NextSegment();
        return;
    }
    if (!filling) return;
    sinceStep += deltaTime;
    // A long frame takes several fixed steps: 0.05 s gives two and leaves 0.01 s for the next
    // frame. The slack keeps a rounding error from putting a due step off by a frame.
    while (filling && sinceStep + kWinTimeSlack >= TWEEN_DELTA_TIME) {
        sinceStep -= TWEEN_DELTA_TIME;
        value += step;
        if (callbacks.updateProgress) callbacks.updateProgress(value);
        if (value >= target) EndFill();
    }
}

void ExpBar::NextSegment() {
    if (level < levelTo) {
        StartFill(1.0f);
        return;
    }
    // The final fill's EndFill leads back here, so reachedEnd lets that fill run once and the
    // second pass finishes the bar.
    if (!reachedEnd) {
        reachedEnd = true;
        // The maximum level has no next level to fill towards, so the bar jumps to full without
        // onFill.
        if (level == maxLevel) {
            if (callbacks.updateProgress) callbacks.updateProgress(1.0f);
        } else if (fractionTo >= 0.0f) {
            StartFill(fractionTo);
            return;
        }
    }
    finished = true;
    if (callbacks.finishl) callbacks.finishl();
}

void ExpBar::StartFill(float to) {
    if (callbacks.onFill) callbacks.onFill();
    value = exp;
    target = to;
    // A duration of 1 s makes each step 0.02 of the bar. The upper bound shortens it when less
    // than that remains, and is 0 when the fill is already at its target.
    step = std::clamp(TWEEN_DELTA_TIME / duration, 0.0f, std::max(0.0f, target - value));
    sinceStep = 0.0f;
    filling = true;
    if (value >= target) EndFill();
}

void ExpBar::EndFill() {
    filling = false;
    // Steps can overshoot: thirteen of 0.02 reach 0.26 for a target of 0.25, so the value is set
    // back to the exact target.
    value = target;
    if (callbacks.updateProgress) callbacks.updateProgress(target);
    if (level < levelTo) {
        // The next level fills from empty, and level must rise before NextSegment compares it with
        // levelTo.
        exp = 0.0f;
        ++level;
        if (callbacks.onLevelUp) callbacks.onLevelUp(level);
    }
    NextSegment();
}

void DungeonWinUserInfoContainer::Init(const WinScreenServices& given) {
    links.Resolve(Owner());
    services = given;
}

float DungeonWinUserInfoContainer::Progress(int32_t totalExp) const {
    const auto* hero = services.Hero();
    const auto configs = services.Configs();
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    // Without a hero or configs this reads as level 1 with an empty bar, which agrees with
    // MaxLevel's fallback of 1.
    if (hero == nullptr || !heroes) return 1.0f;
    return GetExpProgress(totalExp, hero->groupId, hero->subId, *heroes);
}

int32_t DungeonWinUserInfoContainer::MaxLevel() const {
    const auto* hero = services.Hero();
    const auto configs = services.Configs();
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    return hero != nullptr && heroes ? GetMaxLevel(hero->groupId, hero->subId, *heroes) : 1;
}

ProgressBarTwoColor* DungeonWinUserInfoContainer::Bar() const {
    platform::engine::SceneObject* object = expBar.Get();
    return object ? object->GetComponent<ProgressBarTwoColor>() : nullptr;
}

void DungeonWinUserInfoContainer::Show(std::shared_ptr<DungeonWinParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    // Animations from an earlier showing are dropped first, or they would keep writing over the
    // new labels.
    bar.reset();
    afterBar = nullptr;
    soulCountUp.reset();
    if (!parameter) return;
    const DungeonWinParameter& run = *parameter;
    platform::ui::parts::SetText(lb_damageTaken, std::to_string(run.damageTaken));
    platform::ui::parts::SetText(lb_name, run.name);
    platform::ui::parts::SetText(lb_battleTime, helpers::TimeUtils::TimeToString(run.battleTime, false));
    platform::ui::parts::SetText(lb_soul, std::to_string(run.soulCollected));
    platform::ui::parts::SetShown(soulBonusContainer, run.soulBonus > 0);
    platform::ui::parts::SetShown(wg_doubleExp, run.isDoubleExpBuff);
    ShowSoulBonus(run.soulBonus);

    const float start = Progress(run.expBefore);
    const float end = Progress(run.expBefore + run.expCollected + run.expBonus);
    // The level goes first, because ShowExp compares lv with the maximum level to choose its text.
    ShowLevel(WholeLevel(start));
    ShowExp(start - std::floor(start));
    baseProgress = 0.0f;
    if (auto* twoColor = Bar()) {
        twoColor->UpdateBaseBar(0.0f);
        twoColor->UpdateBonusBar(0.0f, 0.0f);
    }
    if (start != end) PlayBaseBar();
}

void DungeonWinUserInfoContainer::Hide() { Owner().SetActive(false); }

void DungeonWinUserInfoContainer::PlayBaseBar() {
    const DungeonWinParameter& run = *parameter;
    const float from = Progress(run.expBefore);
    const float to = Progress(run.expBefore + run.expCollected);
    const float total = Progress(run.expBefore + run.expCollected + run.expBonus);
    ExpBar::Callbacks callbacks;
    callbacks.updateProgress = [this](float value) {
        if (auto* twoColor = Bar()) twoColor->UpdateBaseBar(value);
        baseProgress = value;
        ShowExp(value);
    };
    callbacks.onLevelUp = [this](int32_t level) {
        ShowLevel(level);
        PlayEffectLevelUp();
    };
    callbacks.onFill = [this] { services.Play(static_cast<int32_t>(av::UISfx::DUNGEON_LEVEL_PROGRESS)); };
    // This runs inside the current bar's Advance, and starting another bar here would destroy the
    // object still executing. The next bar is therefore left in afterBar for Update to start.
    callbacks.finishl = [this, to, total] { afterBar = [this, to, total] { PlayTotalBar(to, total, nullptr); }; };
    bar.emplace(from, to, 0.0f, MaxLevel(), std::move(callbacks));
}

void DungeonWinUserInfoContainer::PlayTotalBar(float from, float to, std::function<void()> onDone) {
    ExpBar::Callbacks callbacks;
    callbacks.updateProgress = [this](float value) {
        if (auto* twoColor = Bar()) twoColor->UpdateBonusBar(baseProgress, value);
        ShowExp(value);
    };
    callbacks.onLevelUp = [this](int32_t level) {
        // The first colour belongs to the level just completed. Going from 3.4 to 4.2, the bonus
        // colour grows from 0.4 to full, then the base is cleared and it grows from 0 to 0.2.
        baseProgress = 0.0f;
        if (auto* twoColor = Bar()) twoColor->UpdateBaseBar(0.0f);
        ShowLevel(level);
        PlayEffectLevelUp();
    };
    callbacks.onFill = [this] { services.Play(static_cast<int32_t>(av::UISfx::DUNGEON_LEVEL_PROGRESS)); };
    callbacks.finishl = [this, onDone = std::move(onDone)] { afterBar = onDone; };
    bar.emplace(from, to, kTotalBarDelay, MaxLevel(), std::move(callbacks));
}

void DungeonWinUserInfoContainer::AddBonusExp(int32_t exp, std::function<void()> onDone) {
    // Before Show has supplied a run nothing plays, and onDone is not called.
    if (!parameter) return;
    const DungeonWinParameter& run = *parameter;
    const int32_t shownTotal = run.expBefore + run.expCollected + run.expBonus;
    PlayTotalBar(Progress(shownTotal), Progress(shownTotal + exp), std::move(onDone));
}

void DungeonWinUserInfoContainer::AddBonusSoul(int32_t soul) {
    soulCountUp = SoulCountUp{soul, 0.0f};
}

void DungeonWinUserInfoContainer::ShowSoulBonus(int32_t shown) {
    platform::ui::parts::SetText(lb_soulBonus, kSoulBonusPrefix + std::to_string(shown));
}

void DungeonWinUserInfoContainer::Update(float deltaTime) {
    if (bar) {
        bar->Advance(deltaTime);
        if (bar->Finished()) {
            // The finished bar is cleared before the follow-up runs, since that may put a new bar
            // in its place.
            bar.reset();
            if (auto next = std::move(afterBar)) {
                afterBar = nullptr;
                next();
            }
        }
    }
    if (!soulCountUp || !parameter) return;
    // One step a frame, as long as the frame the count-up starts in.
    SoulCountUp& count = *soulCountUp;
    if (count.step <= 0.0f) count.step = deltaTime;
    // With a first frame of 0.25 s, t takes 0, 0.25, 0.5, 0.75 and 1.0; the next frame passes the
    // length and writes the exact sum. A first frame of zero length goes straight to that sum.
    if (count.t > kSoulCountUpLength || count.step <= 0.0f) {
        ShowSoulBonus(count.soul + parameter->soulBonus);
        soulCountUp.reset();
        return;
    }
    const float eased = tweenBonusExpFromWatchVod.Evaluate(std::clamp(count.t / kSoulCountUpLength, 0.0f, 1.0f));
    ShowSoulBonus(parameter->soulBonus + static_cast<int32_t>(eased * static_cast<float>(count.soul)));
    count.t += count.step;
}

void DungeonWinUserInfoContainer::ShowLevel(int32_t level) {
    lv = level;
    platform::ui::parts::SetText(lb_level, fmt::format("{0} {1}.", av::LocalizationText::LV(), level));
}

void DungeonWinUserInfoContainer::ShowExp(float fraction) {
    if (lv == MaxLevel()) {
        platform::ui::parts::SetText(expPercent, av::LocalizationText::LEVEL_MAX());
        return;
    }
    // The cast drops the decimals, so 0.457 shows as 45%.
    platform::ui::parts::SetText(expPercent, fmt::format("{0}%", static_cast<int32_t>(fraction * 100.0f)));
}

void DungeonWinUserInfoContainer::PlayEffectLevelUp() {
    platform::ui::parts::PlayForward(tweenLevelUp);
    platform::ui::parts::PlayForward(TweenPosition);
    services.Play(static_cast<int32_t>(av::UISfx::DUNGEON_LEVELUP));
    if (services.effectPaths && services.spawnEffectAtHero)
        services.spawnEffectAtHero(services.effectPaths->GetEffectPath(skills::EffectPathIndex::LevelUpInDungeon));
}

}  // namespace dungeon
