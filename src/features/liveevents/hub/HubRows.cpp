/*
 * Shared helpers for the hub's panels: one finds the event table through the play state, the other
 * settles a table after its rows are made.
 */
#include "features/liveevents/hub/HubRows.h"

#include "config/liveops/EventConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace features {

// Each step may come up empty, and a null at one is passed on as a null result.
std::shared_ptr<const config::EventConfig> EventTable(const platform::inject::InjectionBinder& binder) {
    const auto playState = binder.TryGet<dungeon::GameStaticData>();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    return configs ? configs->GetConfig<config::EventConfig>() : nullptr;
}

void LayOut(const platform::engine::ObjectHandle& table) {
    platform::engine::SceneObject* object = table.Get();
    if (object == nullptr) return;
    if (auto* layout = object->GetComponent<platform::ui::Layout>()) layout->Reposition();
    // Starts at the parent and stops at the nearest scroll view, so outer ones keep their
    // position.
    for (platform::engine::SceneObject* at = object->Parent(); at != nullptr; at = at->Parent())
        if (auto* scroll = at->GetComponent<platform::ui::ScrollView>()) {
            scroll->ResetPosition();
            break;
        }
}

}  // namespace features
