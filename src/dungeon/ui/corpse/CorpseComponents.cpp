/*
 * Teaches the component registry to build a PlayerCorpsePopup from a template's fields. The
 * registered function adds the component and records in popup.links which object path belongs to
 * which handle; the popup resolves those links when it awakes. List fields go through
 * LinkCorpseLabels, which rejects malformed lists with an error.
 */
#include "dungeon/ui/corpse/CorpseComponents.h"

#include <string>

#include <fmt/format.h>

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/corpse/PlayerCorpsePopup.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Label.h"

namespace dungeon {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// The paths of a list field, each a label.
template <class Handles>
void LinkCorpseLabels(ControlLinks& links, const ComponentFields& fields, std::string_view key, Handles& handles) {
    const platform::json::Json* paths = fields.Value(key);
    // A list the template does not mention is allowed and leaves its handles unlinked.
    if (paths == nullptr) return;
    // The size check keeps handles[i] below in bounds: a "slot" list of seven paths is refused
    // because the popup has six slots.
    if (!paths->is_array() || paths->size() > handles.size())
        throw platform::Error(fmt::format("PlayerCorpsePopup: '{0}' must list at most {1} label paths", key, handles.size()));
    for (std::size_t i = 0; i < paths->size(); ++i) {
        if (!(*paths)[i].is_string())
            throw platform::Error(fmt::format("PlayerCorpsePopup: '{0}' must list label paths", key));
        // The entry's position in the list decides its slot, so the template must list the paths
        // in the popup's slot order.
        links.AddWith<platform::ui::Label>(handles[i], (*paths)[i].get<std::string>(), "Label");
    }
}

}  // namespace

void RegisterCorpseComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("PlayerCorpsePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<PlayerCorpsePopup>();
        LinkAll(popup.links, fields,
                {{"lb_name", &popup.lb_name},
                 {"lb_level", &popup.lb_level},
                 {"btn_pray_desc", &popup.btn_pray_desc},
                 {"btn_corpse_desc", &popup.btn_corpse_desc},
                 {"lb_title", &popup.lb_title},
                 {"lb_masteryLv", &popup.lb_masteryLv},
                 {"btn_pray", &popup.btn_pray},
                 {"btn_curse", &popup.btn_curse},
                 {"btn_close", &popup.btn_close},
                 {"wgEquipmentEquipped", &popup.wgEquipmentEquipped},
                 {"wgCosmeticEquipped", &popup.wgCosmeticEquipped}});
        LinkCorpseLabels(popup.links, fields, "slot", popup.slot);
        LinkCorpseLabels(popup.links, fields, "cosmeticSlot", popup.cosmeticSlot);
        // The number of skill rows is the template's choice, so the vector is sized to the list
        // before linking. Left empty, it would make the size check refuse even a single path. A
        // value that is no array skips the resize and is refused by the call below.
        if (const platform::json::Json* skills = fields.Value("SkillViews"); skills && skills->is_array())
            popup.SkillViews.resize(skills->size());
        LinkCorpseLabels(popup.links, fields, "SkillViews", popup.SkillViews);
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
}

}  // namespace dungeon
