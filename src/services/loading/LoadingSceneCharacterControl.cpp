/*
 * Writes the title of the pictured hero group and picks a random set of looks for a hero model.
 * Active starts a routine that waits for the end of the frame and then fills the label; titleStep
 * tracks it so that it can be replaced or stopped. The two static functions use none of that
 * state.
 */
#include "services/loading/LoadingSceneCharacterControl.h"

#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "services/loading/LoadingSceneCharacterConfigAsset.h"

namespace app {

LoadingSceneCharacterControl::~LoadingSceneCharacterControl() {
    // The pending routine works on this object, so it must not outlive it. The host may already be
    // gone when the game shuts down, hence the check.
    if (titleStep && core::KRELCoroutiner::HostExists()) core::KRELCoroutiner::StopCoroutine(titleStep);
}

void LoadingSceneCharacterControl::Active(int32_t groupId) {
    // Of several calls in one frame, only the last group's title gets written.
    if (titleStep) core::KRELCoroutiner::StopCoroutine(titleStep);
    titleStep = core::KRELCoroutiner::StartCoroutine(WriteTitleAtEndOfFrame(groupId), true);
}

core::Routine LoadingSceneCharacterControl::WriteTitleAtEndOfFrame(int32_t groupId) {
    co_await core::WaitEndOfFrame{};
    // The handle is dropped as soon as the wait is over, so that nobody later stops a finished
    // routine.
    titleStep = {};
    platform::engine::SceneObject* object = titleLabel.Get();
    if (auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr) label->text = GetTitle(groupId);
}

std::string LoadingSceneCharacterControl::GetTitle(int32_t groupId) {
    switch (groupId) {
        case 1: return "MAX\nKING GUARDIAN";
        case 2: return "RUZOZ\nHIGH BATTLE SORCERESS";
        case 3: return "DORAV\nDAUGHTER OF RAVEN";
        case 4: return "MOUNT\nCURSED ARMOR";
        default: return "";
    }
}

DisplayCharacterInfo LoadingSceneCharacterControl::GetDisplayCharacterInfo(
    const LoadingSceneCharacterConfigAsset* asset, const config::EquipmentVisualConfig* visuals,
    platform::engine::Random& random) {
    DisplayCharacterInfo info;
    if (asset == nullptr || asset->sets.empty() || visuals == nullptr) return info;
    // The upper bound is exclusive: three sets give an index from 0 to 2.
    const auto& set = asset->sets[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(asset->sets.size())))];
    for (const LoadingSceneChacterEquipment& equipment : set.list) {
        config::EquipmentVisualAvailableInfo visual;
        // A piece unknown to the table is left out, and the rest of the set still shows.
        if (!visuals->GetEquipmentVisualInfo(equipment.EquipmentType, equipment.visualId, visual)) continue;
        info.UpdateInfo(equipment.EquipmentType,
                        dungeon::CharacterVisualInfo{equipment.visualId, static_cast<int32_t>(visual.MaxRarity()), true});
    }
    return info;
}

}  // namespace app
