#include "dungeon/ui/screen/ScreenComponents.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/screen/DungeonObjectiveItemView.h"
#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"
#include "dungeon/ui/screen/DungeonStartWarningContainer.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/HexColor.h"

namespace dungeon {

namespace {

using platform::engine::ComponentFields;
using platform::engine::ObjectHandle;
using platform::engine::SceneObject;

using NamedHandles = std::initializer_list<std::pair<std::string_view, ObjectHandle*>>;

void LinkAll(ControlLinks& links, const ComponentFields& fields, NamedHandles handles) {
    for (const auto& [key, handle] : handles) links.Add(*handle, fields.String(key, ""));
}

platform::engine::Color ColorField(const ComponentFields& fields, std::string_view key, platform::engine::Color fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key, "");
    const auto color = platform::render::ParseHexColor(text);
    if (!color) throw platform::Error(fmt::format("Field '{0}' is '{1}': colours are written RRGGBB or RRGGBBAA", key, text));
    return *color;
}

}  // namespace

void RegisterDungeonScreenComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonInterfaceView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<DungeonInterfaceView>();
        LinkAll(view.links, fields,
                {{"mainCharacterInfoContainer", &view.mainCharacterInfoContainer},
                 {"bossInfoContainer", &view.bossInfoContainer},
                 {"objectiveContainer", &view.objectiveContainer},
                 {"startContainer", &view.startContainer},
                 {"topRightContainer", &view.topRightContainer},
                 {"inputContainer", &view.inputContainer},
                 {"lb_time", &view.lb_time},
                 {"lb_node", &view.lb_node},
                 {"lb_stage", &view.lb_stage},
                 {"btn_pause", &view.btn_pause},
                 {"wg_info", &view.wg_info},
                 {"buttonAutoPlayView", &view.buttonAutoPlayView},
                 {"buttonAutoSkillView", &view.buttonAutoSkillView}});
    });
    registry.Register("DungeonObjectiveView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<DungeonObjectiveView>();
        LinkAll(view.links, fields, {{"table", &view.table}});
    });
    registry.Register("DungeonObjectiveItemView", [](SceneObject& object, const ComponentFields& fields) {
        const DungeonObjectiveItemView defaults;
        const auto colorUpdate = ColorField(fields, "colorUpdate", defaults.colorUpdate);
        const auto colorCompleted = ColorField(fields, "colorCompleted", defaults.colorCompleted);
        auto& row = object.AddComponent<DungeonObjectiveItemView>();
        row.colorUpdate = colorUpdate;
        row.colorCompleted = colorCompleted;
        LinkAll(row.links, fields,
                {{"lb_content", &row.lb_content},
                 {"tweenAlpha", &row.tweenAlpha},
                 {"tweenPosition", &row.tweenPosition},
                 {"text", &row.text},
                 {"wgCompleted", &row.wgCompleted}});
    });
    registry.Register("DungeonStageLosingConditionView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<DungeonStageLosingConditionView>();
        LinkAll(view.links, fields,
                {{"container", &view.container},
                 {"lb_time", &view.lb_time},
                 {"playTween", &view.playTween},
                 {"lb_timeInTween", &view.lb_timeInTween},
                 {"tweenPosition", &view.tweenPosition},
                 {"start", &view.start},
                 {"end", &view.end}});
    });
    registry.Register("DungeonStartWarningContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& banner = object.AddComponent<DungeonStartWarningContainer>();
        LinkAll(banner.links, fields,
                {{"lb_mainText", &banner.lb_mainText},
                 {"lb_subText", &banner.lb_subText},
                 {"tweenShow", &banner.tweenShow},
                 {"tweenHide", &banner.tweenHide}});
    });
    registry.Register("DungeonEffectGoNextStageView", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<DungeonEffectGoNextStageView>();
    });
}

}  // namespace dungeon
