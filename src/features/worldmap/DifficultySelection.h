#pragma once

#include <functional>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace features {

// One difficulty's button of the world map. A touch is refused with a
// tooltip while the difficulty is not offered, lacks the stars it requires
// or its first node is still locked; the death-penalty difficulties ask for
// a confirmation once per process while the penalty is on.
class DifficultySelectionView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_text;
    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle btn_click;
    platform::engine::ObjectHandle btn_mask;
    dungeon::ControlLinks links;
    config::ScenarioDifficulty Difficulty = config::ScenarioDifficulty::NORMAL;
    bool disable = false;
    std::function<void(config::ScenarioDifficulty)> onSelect = [](config::ScenarioDifficulty) {};

    // The touch.
    void Select();
    void Select(config::ScenarioDifficulty difficulty) { onSelect(difficulty); }
    void UpdateCurSelect(config::ScenarioDifficulty curSelect);
    bool IsMarked() const;

private:
    void OnViewAwake() override;
    // Whether the death penalty is on for the difficulty (on without the
    // remote configuration).
    bool IsDeathPenaltyEnabled() const;

    WorldMapScreenServices services;
};

// The world map's difficulty selector: the buttons above the highest
// playable difficulty are not offered, and the whole selector is hidden
// while only NORMAL is.
class CurrentDifficultyView final : public platform::inject::View {
public:
    config::ScenarioDifficulty Difficulty = config::ScenarioDifficulty::NORMAL;
    std::vector<DifficultySelectionView*> difficultySelectionViews;
    bool isShow = false;

    // Marks a difficulty without announcing it.
    void Init(config::ScenarioDifficulty difficulty) { Select(difficulty, true); }
    // A player's choice: marks it and announces a change.
    void Select(config::ScenarioDifficulty difficulty) { Select(difficulty, false); }
    void Select(config::ScenarioDifficulty difficulty, bool isInit);
    void InitDifficulty();
    void Hide() { isShow = false; }

private:
    void OnViewAwake() override;
};

}  // namespace features
