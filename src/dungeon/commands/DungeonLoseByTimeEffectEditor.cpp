/*
 * Reads the time-out's slow-motion settings from a scene template. Load starts from the initial
 * values and lets ReadSetting overwrite those the template's component holds.
 */
#include "dungeon/commands/DungeonLoseByTimeEffectEditor.h"

#include <fmt/format.h>

#include <string>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/Error.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace dungeon {

namespace {

void ReadSetting(const platform::json::Json& fields, const char* name, float& value) {
    // An absent field leaves value untouched: a component with just SCALE_TIME 0.5 yields 0.5, 0.4
    // and 1.0.
    if (!fields.contains(name)) return;
    const platform::json::Json& field = fields.at(name);
    if (!field.is_number())
        throw platform::Error(fmt::format("'{0}': {1} is not a number", DungeonLoseByTimeEffectEditor::RESOURCE_PATH, name));
    value = field.get<float>();
}

}  // namespace

DungeonLoseByTimeEffectEditor DungeonLoseByTimeEffectEditor::Load(core::ResourcesLoader& resources) {
    DungeonLoseByTimeEffectEditor settings;
    const auto tool = resources.Load<platform::engine::SceneTemplate>(RESOURCE_PATH);
    if (tool) {
        for (const auto& component : tool->Root().components) {
            // The first component of this type on the root wins, and later ones are not read;
            // components on child objects are not searched.
            if (component.type != "DungeonLoseByTimeEffectEditor") continue;
            ReadSetting(component.Fields(), "SCALE_TIME", settings.SCALE_TIME);
            ReadSetting(component.Fields(), "SCALE_TIME_DURATION", settings.SCALE_TIME_DURATION);
            ReadSetting(component.Fields(), "DELAY_AFTER_RESUME_SCALE", settings.DELAY_AFTER_RESUME_SCALE);
            return settings;
        }
    }
    // Reached both when the template did not load and when no root component matched, so settings
    // still holds the initial values here.
    core::DLog::LogError(fmt::format("No DungeonLoseByTimeEffectEditor at '{0}': the time-out plays its initial values",
                                     RESOURCE_PATH));
    return settings;
}

}  // namespace dungeon
