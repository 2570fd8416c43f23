#pragma once

#include <memory>
#include <vector>

#include "dungeon/run/DungeonObjectiveManager.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace av {
class SoundManager;
}
namespace core {
class ResourcesLoader;
}

namespace dungeon {

class DungeonObjectiveItemView;

// The current stage's goals, one row each, under the template's `table`
// object: seven rows are made with the view, hidden, and a stage's list
// shows one per goal, 16 units apart from 16 below the table's origin. A
// stage with more goals gets more rows, so every goal shows.
class DungeonObjectiveView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonObjectiveView";
    static constexpr int kRowCount = 7;
    static constexpr float kRowX = 1.5f;
    static constexpr float kRowSpacing = 16.0f;

    // Set by the mediator before the view wakes: the rows' template comes
    // from the resources; the sounds may be missing.
    struct Services {
        core::ResourcesLoader* resources = nullptr;
        av::SoundManager* sounds = nullptr;
    };

    platform::engine::ObjectHandle table;
    Services services;
    ControlLinks links;

    void EnterStage(const std::vector<std::shared_ptr<StageGoal>>& goals);
    void Hide();

    const std::vector<DungeonObjectiveItemView*>& ObjectiveItemViews() const { return objectiveItemViews; }

private:
    void OnViewAwake() override;
    // Adds a hidden row; false when the row's template cannot be made.
    bool AddRow();

    std::vector<DungeonObjectiveItemView*> objectiveItemViews;
};

}  // namespace dungeon
