/*
 * Registers the world-map screens' components so that templates can create them by name. Each
 * registration pairs a name with a link function; when the registry runs the stored function, the
 * component is added to its scene object and the link function then ties the template's fields to
 * the component's members. Most link functions just list field names with member addresses, while
 * two also link a list of parts and one reads a difficulty. Component and field names are plain
 * strings shared with the templates, so renaming a C++ member does not rename its field, and a
 * changed string has to be changed in the templates too.
 */
#include "features/worldmap/WorldMapApplication.h"

#include <fmt/format.h>

#include "dungeon/ui/TemplateFields.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/DifficultySelection.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldmapNodeView.h"
#include "features/worldmap/WorldmapPopup.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// A component whose fields are only paths of its parts.
template <class T>
void RegisterLinked(platform::engine::ComponentRegistry& registry, const char* name,
                    void (*link)(T&, const ComponentFields&)) {
    // link is a plain function pointer, so the lambdas passed below must not capture anything. It
    // is copied into the stored function, which therefore keeps no reference to this call. Callers
    // name T explicitly because it can't be deduced from a lambda.
    registry.Register(name, [link](SceneObject& object, const ComponentFields& fields) {
        auto& component = object.AddComponent<T>();
        // The link function takes addresses of the component's members, so the component has to be
        // added first.
        link(component, fields);
        // Popups have one more field that is a value and not a part. For types not derived from
        // dungeon::BasePopup this statement is discarded at compile time, so views need no
        // smoothTween member. A template without the field gets false.
        if constexpr (std::is_base_of_v<dungeon::BasePopup, T>) component.smoothTween = fields.Bool("smoothTween", false);
    });
}

// A template without the field gets NORMAL, looked up like any other name. A name the enum lacks,
// say a misspelt "NORMLA", throws with that name in the message, so the mistake shows when the
// component is created and not as a button for the wrong difficulty.
config::ScenarioDifficulty DifficultyField(const ComponentFields& fields) {
    const std::string name = fields.String("Difficulty", "NORMAL");
    const auto difficulty = helpers::EnumValueOf<config::ScenarioDifficulty>(name);
    if (!difficulty) throw platform::Error(fmt::format("'{0}' names no difficulty", name));
    return *difficulty;
}

}  // namespace

void RegisterWorldMapComponents(platform::engine::ComponentRegistry& registry) {
    RegisterLinked<NodeBonusRewardView>(registry, "NodeBonusRewardView", [](NodeBonusRewardView& v, const ComponentFields& f) {
        // Each pair holds the field name in the template and the address of the member that takes
        // the linked part. A new part needs both the member and its pair here.
        dungeon::LinkAll(v.links, f, {{"lb_title", &v.lb_title}});
    });
    RegisterLinked<NodeLostSoulView>(registry, "NodeLostSoulView", [](NodeLostSoulView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"lb_soul", &v.lb_soul}});
    });
    RegisterLinked<NodeDeathLocationView>(registry, "NodeDeathLocationView",
                                          [](NodeDeathLocationView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"icon", &v.icon}, {"lb_order", &v.lb_order}});
    });
    RegisterLinked<WorldmapNodeView>(registry, "WorldmapNodeView", [](WorldmapNodeView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f,
                         {{"lb_name", &v.lb_name}, {"sp_bg", &v.sp_bg}, {"sp_icon", &v.sp_icon},
                          {"objectClick", &v.objectClick}});
        // The stars share one field name and fill a container, so they go through LinkList instead
        // of one pair per star.
        dungeon::LinkList(v.links, f, "stars", v.stars);
    });
    RegisterLinked<WorldmapRegionView>(registry, "WorldmapRegionView", [](WorldmapRegionView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"lb_name", &v.lb_name}, {"bg", &v.bg}, {"hellModeReminder", &v.hellModeReminder}});
    });
    RegisterLinked<DifficultySelectionView>(registry, "DifficultySelectionView",
                                            [](DifficultySelectionView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f,
                         {{"lb_text", &v.lb_text}, {"sp_bg", &v.sp_bg}, {"btn_click", &v.btn_click},
                          {"btn_mask", &v.btn_mask}});
        // The difficulty is a value and not a path, so it is assigned directly instead of being
        // linked. If the name is unknown, the exception leaves this function after the component
        // has already been added to its object.
        v.Difficulty = DifficultyField(f);
    });
    // Has no fields to link, but still has to be registered: templates create it by this name, and
    // WorldmapPopup has a field that points to it.
    RegisterLinked<CurrentDifficultyView>(registry, "CurrentDifficultyView", [](CurrentDifficultyView&, const ComponentFields&) {});
    RegisterLinked<WorldmapPopup>(registry, "WorldmapPopup", [](WorldmapPopup& p, const ComponentFields& f) {
        // The last three keys begin with a capital while their members do not. The key is what is
        // looked up in the template, so its spelling counts and must not be adjusted to the
        // member's.
        dungeon::LinkAll(p.links, f,
                         {{"btn_left", &p.btn_left}, {"btn_right", &p.btn_right}, {"btn_quickplay", &p.btn_quickplay},
                          {"btn_equipment", &p.btn_equipment}, {"btn_skill", &p.btn_skill}, {"btn_rune", &p.btn_rune},
                          {"btn_mastery", &p.btn_mastery}, {"resourcesContainer", &p.resourcesContainer},
                          {"RegionView", &p.regionView}, {"CurrentDifficultyView", &p.currentDifficultyView},
                          {"StarChestProgress", &p.starChestProgress}});
    });
    RegisterLinked<NodeRewardContainer>(registry, "NodeRewardContainer", [](NodeRewardContainer& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"table", &v.table}});
    });
    RegisterLinked<BoostItemView>(registry, "BoostItemView", [](BoostItemView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f,
                         {{"sp_bg", &v.sp_bg}, {"sp_icon", &v.sp_icon}, {"lb_quantity", &v.lb_quantity},
                          {"btn_buy", &v.btn_buy}, {"btn_select", &v.btn_select}, {"btn_unselect", &v.btn_unselect},
                          {"wg_lock", &v.wg_lock}, {"wg_select", &v.wg_select}});
    });
    RegisterLinked<NodeBoostItemContainer>(registry, "NodeBoostItemContainer",
                                           [](NodeBoostItemContainer& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"table", &v.table}, {"lb_text", &v.lb_text}});
    });
    // The popup links the reward and boost containers as whole parts. The tables inside them are
    // linked by the containers' own registrations above, so a change to a container's fields
    // belongs there.
    RegisterLinked<NodeInfoPopup>(registry, "NodeInfoPopup", [](NodeInfoPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f,
                         {{"bg", &p.bg}, {"lb_nodeName", &p.lb_nodeName}, {"lb_nodeDescription", &p.lb_nodeDescription},
                          {"nodeRewardContainer", &p.nodeRewardContainer},
                          {"nodeBoostItemContainer", &p.nodeBoostItemContainer},
                          {"resourceContainer", &p.resourceContainer}, {"btn_close", &p.btn_close},
                          {"btn_enter", &p.btn_enter}, {"lb_keyRequire", &p.lb_keyRequire}});
    });
    RegisterLinked<StarChestProgressChestView>(registry, "StarChestProgressChestView",
                                               [](StarChestProgressChestView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f,
                         {{"sp_chest", &v.sp_chest}, {"lb_starRequire", &v.lb_starRequire}, {"btn_click", &v.btn_click}});
    });
    RegisterLinked<StarChestProgressContainer>(registry, "StarChestProgressContainer",
                                               [](StarChestProgressContainer& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"lb_star", &v.lb_star}, {"Progress", &v.Progress}});
        // Despite the singular name, this field is a list and fills the container v.chest, so it
        // is kept out of the pairs above.
        dungeon::LinkList(v.links, f, "chest", v.chest);
    });
    RegisterLinked<StarChestRewardPopupRow>(registry, "StarChestRewardPopupRow",
                                            [](StarChestRewardPopupRow& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f,
                         {{"lb_star", &v.lb_star}, {"lb_desc", &v.lb_desc}, {"rewardContainer", &v.rewardContainer},
                          {"wgReceived", &v.wgReceived}});
    });
    // Links only the popup's frame: title, table and close button. The labels and rewards of a row
    // are fields of StarChestRewardPopupRow, so each row object carries its own.
    RegisterLinked<StarChestRewardPopup>(registry, "StarChestRewardPopup", [](StarChestRewardPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"lb_title", &p.lb_title}, {"table", &p.table}, {"btn_close", &p.btn_close}});
    });
    // The key nodeView also appears in the two popups below. Each link function receives the
    // fields of its own component, so the equal names do not clash.
    RegisterLinked<DeathPenaltyNodeView>(registry, "DeathPenaltyNodeView", [](DeathPenaltyNodeView& v, const ComponentFields& f) {
        dungeon::LinkAll(v.links, f, {{"nodeView", &v.nodeView}});
    });
    RegisterLinked<DeathPenaltyWarningPopup>(registry, "DeathPenaltyWarningPopup",
                                             [](DeathPenaltyWarningPopup& p, const ComponentFields& f) {
        // The keys of the two death penalty popups have no underscore after the prefix, btnOk and
        // not btn_ok, unlike btn_close elsewhere. They have to stay that way to match their
        // fields.
        dungeon::LinkAll(p.links, f,
                         {{"lbHeadline", &p.lbHeadline}, {"lbContent", &p.lbContent}, {"nodeView", &p.nodeView},
                          {"btnOk", &p.btnOk}, {"btnConfirm", &p.btnConfirm}, {"btnCancel", &p.btnCancel}});
    });
    // Differs from the warning popup in having a title and just one button, so the two keep
    // separate lists of pairs; a field added to both popups has to be added in both places.
    RegisterLinked<DungeonDeathPenaltyPopup>(registry, "DungeonDeathPenaltyPopup",
                                             [](DungeonDeathPenaltyPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f,
                         {{"lbTitle", &p.lbTitle}, {"lbHeadline", &p.lbHeadline}, {"lbContent", &p.lbContent},
                          {"nodeView", &p.nodeView}, {"btnOk", &p.btnOk}});
    });
}

}  // namespace features
