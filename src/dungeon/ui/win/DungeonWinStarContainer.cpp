/*
 * Plays the star sequence from a single clock that Show resets and Update advances. Each step's
 * due time is computed from that clock, so nextStar and nextRow only record how far the sequence
 * has come. Init must come first, since Show and LightRow use the rows it made, matching row i
 * with rule i.
 */
#include "dungeon/ui/win/DungeonWinStarContainer.h"

#include <algorithm>
#include <utility>

#include "av/sound/UISfx.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/ui/win/DungeonGetStarConditionView.h"
#include "dungeon/ui/win/WinTimeSlack.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace dungeon {

void DungeonWinStarContainer::Init(const WinScreenServices& given) {
    links.Resolve(Owner());
    services = given;
    platform::engine::SceneObject* parent = table_starCondition.Get() ? table_starCondition.Get() : &Owner();
    for (int i = 0; i < kRowCount; ++i) {
        platform::engine::SceneObject* made = services.Make(DungeonGetStarConditionView::kTemplatePath, *parent);
        if (made == nullptr) break;
        if (auto* row = made->GetComponent<DungeonGetStarConditionView>()) dungeonGetStarConditionViews.push_back(row);
    }
    platform::ui::parts::Relayout(table_starCondition);
}

void DungeonWinStarContainer::Show(std::shared_ptr<DungeonWinParameter> shown, std::function<void()> finish) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    onFinish = std::move(finish);
    const std::size_t rules = parameter ? parameter->StarRules.size() : 0;
    // Rows are reused between showings, so one without a rule is switched off explicitly.
    for (std::size_t i = 0; i < dungeonGetStarConditionViews.size(); ++i) {
        DungeonGetStarConditionView& row = *dungeonGetStarConditionViews[i];
        if (i < rules && parameter->StarRules[i])
            row.Show(*parameter->StarRules[i], false);
        else
            row.Owner().SetActive(false);
    }
    for (const auto& star : stars) platform::ui::parts::SetShown(star, false);
    platform::ui::parts::Relayout(table_starCondition);
    playing = true;
    elapsed = 0.0f;
    nextStar = 0;
    nextRow = 0;
}

void DungeonWinStarContainer::Update(float deltaTime) {
    if (!playing) return;
    elapsed += deltaTime;
    // A run counts at most as many stars as it has rules and star sprites.
    const int earned = parameter ? std::clamp<int>(parameter->star, 0, static_cast<int>(stars.size())) : 0;
    // With the default DELAY and two earned stars, star 0 is due at 1.0 s, row 0 and star 1 at 1.3
    // s, and row 1 and the finish at 1.6 s. With no stars the finish comes at 1.0 s.
    auto due = [this](int step) { return elapsed + kWinTimeSlack >= kStartDelay + DELAY * static_cast<float>(step); };
    while (nextStar < earned && due(nextStar)) ShowStar(nextStar++);
    while (nextRow < nextStar && due(nextRow + 1)) LightRow(nextRow++);
    if (nextRow < earned || !due(earned)) return;
    // Playing ends and the callback moves to a local before it runs, so a callback that calls Show
    // again starts a new sequence that nothing here overwrites.
    playing = false;
    if (auto finish = std::move(onFinish)) finish();
}

void DungeonWinStarContainer::ShowStar(int index) {
    const auto& star = stars[static_cast<std::size_t>(index)];
    platform::ui::parts::SetShown(star, true);
    platform::ui::parts::PlayForward(star);
    services.Play(static_cast<int32_t>(av::UISfx::DUNGEON_STAR));
}

void DungeonWinStarContainer::LightRow(int index) {
    const auto i = static_cast<std::size_t>(index);
    // A missing row or rule is skipped, but nextRow has still moved on, so the sequence can reach
    // its end.
    if (i < dungeonGetStarConditionViews.size() && i < parameter->StarRules.size() && parameter->StarRules[i])
        dungeonGetStarConditionViews[i]->Show(*parameter->StarRules[i], true);
}

}  // namespace dungeon
