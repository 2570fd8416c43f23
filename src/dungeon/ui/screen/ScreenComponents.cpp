/*
 * Teaches the component registry how to build the battle screen's components from template data.
 * Each factory adds its component to the given object and records which template field feeds which
 * handle; shown views such as ModifierStatusView resolve those links when they wake. Battle data
 * such as blackboards, configs and hero texts is not filled in here and has to come from each
 * view's owner or mediator.
 */
#include "dungeon/ui/screen/ScreenComponents.h"

#include "dungeon/ui/HpPotionView.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/DungeonControlComponents.h"
#include "dungeon/ui/screen/BattlePetView.h"
#include "dungeon/ui/screen/BossHealthBarView.h"
#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/screen/DungeonObjectiveItemView.h"
#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"
#include "dungeon/ui/screen/DungeonStartWarningContainer.h"
#include "dungeon/ui/screen/MainCharacterAvatarView.h"
#include "dungeon/ui/screen/MainCharacterHealthBarView.h"
#include "dungeon/ui/screen/ModifierStatusView.h"
#include "dungeon/ui/screen/PetButtonSkillView.h"
#include "dungeon/ui/screen/PickupItemView.h"
#include "dungeon/ui/screen/WarningMaskView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/KeyframeCurve.h"

namespace dungeon {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

}  // namespace

// The registered names and the field keys are the contract with the templates, so renaming one
// here means changing the template data too. The ModifierStatusView factory keeps a reference to
// `atlases`, so the library must outlive the registry's use of that factory.
void RegisterDungeonScreenComponents(platform::engine::ComponentRegistry& registry,
                                     const platform::ui::AtlasLibrary& atlases) {
    registry.Register("DungeonInterfaceView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<DungeonInterfaceView>();
        // The table pairs each template key with the address of a handle inside the view. The keys
        // match the member names here, but they are plain strings, so renaming a member does not
        // change its key.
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
        // A row that is never attached to an object supplies the fallback colours, which keeps the
        // defaults in the class alone.
        const DungeonObjectiveItemView defaults;
        const auto colorUpdate = ColorField(fields, "colorUpdate", defaults.colorUpdate);
        const auto colorCompleted = ColorField(fields, "colorCompleted", defaults.colorCompleted);
        // The row is added only after both colours are read, so an exception while reading them
        // would leave no half-configured row on the object.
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
    // Takes nothing from the template, so its fields are ignored.
    registry.Register("DungeonEffectGoNextStageView", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<DungeonEffectGoNextStageView>();
    });
    registry.Register("MainCharacterHealthBarView", [](SceneObject& object, const ComponentFields& fields) {
        // Only the widget links are set here. The board, assets, pet looks, name and level must be
        // set before the view wakes, because OnViewAwake copies the texts to the labels and makes
        // the status icons and pet badge once.
        auto& view = object.AddComponent<MainCharacterHealthBarView>();
        view.links.Add(view.lb_name, fields.String("lb_name", ""));
        view.links.Add(view.lb_lv, fields.String("lb_lv", ""));
        // The bar parts register through the view's own `links`, so the single Resolve in
        // OnViewAwake covers them together with the labels, background and pet holder.
        view.bar.Link(view.links, fields.String("slider", ""), fields.String("lb_hpPercent", ""),
                      fields.String("table_modifier", ""));
        view.links.Add(view.bg, fields.String("bg", ""));
        view.links.Add(view.wg_pet, fields.String("wg_pet", ""));
    });
    registry.Register("BossHealthBarView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<BossHealthBarView>();
        // The boss template calls its status table "Table" where the hero's uses "table_modifier";
        // the shared bar code takes the key's value as an argument, so the two names must not be
        // swapped.
        view.bar.Link(view.links, fields.String("slider", ""), fields.String("lb_hpPercent", ""),
                      fields.String("Table", ""));
        view.links.Add(view.lb_name, fields.String("lb_name", ""));
    });
    registry.Register("ModifierStatusView", [&atlases](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<ModifierStatusView>();
        // The atlas library is handed over here rather than by an owner. SetIcon searches it for
        // the atlas that holds a sprite name; with a null library it would change the name and
        // leave the atlas alone.
        view.atlases = &atlases;
        view.links.Add(view.sp_icon, fields.String("sp_icon", ""));
        view.links.Add(view.lb_duration, fields.String("lb_duration", ""));
    });
    registry.Register("BossNamePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<BossNamePopup>();
        popup.links.Add(popup.startPos, fields.String("startPos", ""));
        popup.links.Add(popup.endPos, fields.String("endPos", ""));
        popup.links.Add(popup.lb_name, fields.String("lb_name", ""));
        popup.links.Add(popup.bg, fields.String("bg", ""));
        // The one plain value among links; a template without it gets false.
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("WarningMaskView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<WarningMaskView>();
        view.links.Add(view.rend, fields.String("rend", ""));
        // The curve is replaced only when the template carries one; otherwise the view keeps the
        // curve it was constructed with.
        if (const auto* curve = fields.Value("curve"))
            view.curve = platform::tween::KeyframeCurve::FromJson(*curve, "WarningMaskView curve");
        // Passing the member's current value as the fallback keeps the class defaults for absent
        // fields, so a default is changed in the class and not here.
        view.duration = fields.Float("duration", view.duration);
        view.loopCircle = fields.Float("loopCircle", view.loopCircle);
        view.loopAlpha = fields.Float("loopAlpha", view.loopAlpha);
    });
    registry.Register("HpPotionView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<HpPotionView>();
        // Reads the fields shared by skill buttons; the pet's skill button uses the same helper,
        // so a change to it reaches both. The links below are the potion's own additions.
        ReadSkillButtonFields(view, fields);
        view.links.Add(view.sp_icon, fields.String("sp_icon", ""));
        view.links.Add(view.sp_icon_challenge, fields.String("sp_icon_challenge", ""));
        view.links.Add(view.lb_quantity, fields.String("lb_quantity", ""));
    });
    registry.Register("BattlePetView", [](SceneObject& object, const ComponentFields& fields) {
        auto& badge = object.AddComponent<BattlePetView>();
        // AddWith also names the component type wanted on the linked object, Sprite or Label,
        // where plain Add takes just the handle and the field value.
        badge.links.AddWith<platform::ui::Sprite>(badge.sp_rarity, fields.String("sp_rarity", ""), "Sprite");
        badge.links.AddWith<platform::ui::Sprite>(badge.sp_icon, fields.String("sp_icon", ""), "Sprite");
        badge.links.AddWith<platform::ui::Label>(badge.lb_name, fields.String("lb_name", ""), "Label");
    });
    registry.Register("MainCharacterAvatarView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<MainCharacterAvatarView>();
        view.links.AddWith<platform::ui::Sprite>(view.sp_avatar, fields.String("sp_avatar", ""), "Sprite");
    });
    registry.Register("PickupItemView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<PickupItemView>();
        // PickupItemView still looks up each Sprite and tests it for null when it shows an item.
        // Its equipment looks and hero ids come from its owner; without the looks the icon is left
        // unchanged.
        view.links.AddWith<platform::ui::Sprite>(view.sp_bg, fields.String("sp_bg", ""), "Sprite");
        view.links.AddWith<platform::ui::Sprite>(view.sp_icon, fields.String("sp_icon", ""), "Sprite");
    });
    registry.Register("PetButtonSkillView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<PetButtonSkillView>();
        ReadSkillButtonFields(view, fields);
        // The pet's icon handle is the only link beyond the shared button fields. The owner must
        // set petConfig and board before calling Init, which reads both: without the table no
        // skill stats are found and the button hides itself.
        view.links.AddWith<platform::ui::Sprite>(view.sp_icon, fields.String("sp_icon", ""), "Sprite");
    });
}

}  // namespace dungeon
