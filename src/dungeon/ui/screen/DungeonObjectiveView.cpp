/*
 * Keeps a pool of objective rows and lays a stage's goals out on them from the top. Waking fills
 * the pool, EnterStage reuses it for each stage and calls AddRow when it runs short, and rows are
 * not removed between stages. The pool holds plain pointers to components of row objects that live
 * in the scene.
 */
#include "dungeon/ui/screen/DungeonObjectiveView.h"

#include <fmt/format.h>

#include "av/sound/SoundManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/screen/DungeonObjectiveItemView.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonObjectiveView::OnViewAwake() {
    links.Resolve(Owner());
    // Made outside a battle (no mediator gave it resources), the list keeps
    // no rows until it is asked for one.
    if (services.resources == nullptr) return;
    for (int i = 0; i < kRowCount; ++i) {
        // Each row comes from the same template, so the first failure ends the loop instead of
        // logging the same error seven times.
        if (!AddRow()) break;
    }
}

bool DungeonObjectiveView::AddRow() {
    platform::engine::SceneObject* parent = table.Get() ? table.Get() : &Owner();
    if (services.resources == nullptr) {
        core::DLog::LogError("The objective list has no resources to make its rows from");
        return false;
    }
    auto made = platform::engine::InstantiateTemplate(services.resources->Assets(), Owner().OwnerScene(),
                                                      DungeonObjectiveItemView::kTemplatePath, parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return false;
    }
    platform::engine::SceneObject& row = *made.Value();
    auto* item = row.GetComponent<DungeonObjectiveItemView>();
    if (item == nullptr) {
        core::DLog::LogError(
            fmt::format("'{0}' has no DungeonObjectiveItemView", DungeonObjectiveItemView::kTemplatePath));
        // The object was already created under the table; without its row component it could not
        // be used, so it must not stay in the scene.
        platform::engine::SceneObject::Destroy(row);
        return false;
    }
    row.SetActive(false);
    objectiveItemViews.push_back(item);
    return true;
}

void DungeonObjectiveView::EnterStage(const std::vector<std::shared_ptr<StageGoal>>& goals) {
    if (services.sounds) services.sounds->PlaySfx(av::UISfx::DUNGEON_UPDATE_LIST_OBJECTIVE);
    // All rows are hidden first, so a stage with fewer goals than the last one leaves no old rows
    // showing.
    for (DungeonObjectiveItemView* row : objectiveItemViews) row->Hide();
    std::size_t shown = 0;
    for (const auto& goal : goals) {
        if (!goal) continue;
        // `shown` counts filled rows, not goals, so a null goal leaves no gap in the list.
        if (shown == objectiveItemViews.size() && !AddRow()) break;
        DungeonObjectiveItemView& row = *objectiveItemViews[shown];
        row.Show(*goal);
        // Rows run downwards from the table's origin: the first sits at y -16, the second at -32,
        // the third at -48.
        row.Owner().GetTransform().SetLocalPosition(
            {kRowX, -kRowSpacing * static_cast<float>(shown + 1), 0.0f});
        ++shown;
    }
}

void DungeonObjectiveView::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
