/*
 * Registers a builder function for each component name a template can use. A builder adds its
 * component to the object, pairs the template's field names with the component's handles, and
 * copies plain values such as numbers, flags and curves. The handles are not filled here but
 * recorded in the component's links, which are resolved when it wakes, as ProgressBarTwoColor does
 * in Awake. The quoted names are the templates' side of the contract: renaming one here cuts off
 * the templates that still use it.
 */
#include "dungeon/ui/win/WinComponents.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/AdventureWinButtonContainer.h"
#include "dungeon/ui/win/BloodyTowerWinButtonContainer.h"
#include "dungeon/ui/win/DungeonGetStarConditionView.h"
#include "dungeon/ui/win/DungeonWinBonusRewardContainer.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"
#include "dungeon/ui/win/DungeonWinButtonX2.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/DungeonWinStarContainer.h"
#include "dungeon/ui/win/DungeonWinUserInfoContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "dungeon/ui/win/LocalizedLabel.h"
#include "dungeon/ui/win/ProgressBarTwoColor.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"

namespace dungeon {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

}  // namespace

// The builders capture nothing and work only from the object and fields they are handed, so they
// can run long after this call has returned.
void RegisterWinComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonWinPopup", [](SceneObject& object, const ComponentFields& fields) {
        // The component has to be added first: the links are given the addresses of its members,
        // so these must belong to the instance on the object and not to a copy.
        auto& popup = object.AddComponent<DungeonWinPopup>();
        LinkAll(popup.links, fields,
                {{"StarContainer", &popup.StarContainer},
                 {"UserInfoContainer", &popup.UserInfoContainer},
                 {"DungeonWinRewardContainer", &popup.DungeonWinRewardContainer},
                 {"DungeonWinBonusRewardContainer", &popup.DungeonWinBonusRewardContainer},
                 {"RatingPopUpView", &popup.RatingPopUpView},
                 {"btn_lobby", &popup.btn_lobby},
                 {"btn_skill", &popup.btn_skill},
                 {"btn_inventory", &popup.btn_inventory},
                 {"btn_mastery", &popup.btn_mastery},
                 {"rightBottomButtonContainer", &popup.rightBottomButtonContainer}});
        // The fallback is a literal, so a template without the field sets false whatever the
        // member held before.
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("DungeonWinStarContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& stars = object.AddComponent<DungeonWinStarContainer>();
        // The stars are one field holding several handles, so they go through LinkList and not
        // through a row of LinkAll.
        LinkList(stars.links, fields, "stars", stars.stars);
        // The member's own initial value is the fallback, so a template without DELAY keeps the
        // default set in the class, and that default is written in one place only.
        stars.DELAY = fields.Float("DELAY", stars.DELAY);
        LinkAll(stars.links, fields, {{"table_starCondition", &stars.table_starCondition}});
    });
    registry.Register("DungeonGetStarConditionView", [](SceneObject& object, const ComponentFields& fields) {
        // A local instance, put on no object, lends its two default colours as fallbacks. Both
        // colours are read before AddComponent, so a failure while reading one leaves the object
        // without this component.
        const DungeonGetStarConditionView defaults;
        const auto unComplete = ColorField(fields, "colorUnComplete", defaults.colorUnComplete);
        const auto complete = ColorField(fields, "colorComplete", defaults.colorComplete);
        auto& row = object.AddComponent<DungeonGetStarConditionView>();
        row.colorUnComplete = unComplete;
        row.colorComplete = complete;
        LinkAll(row.links, fields, {{"sp_star", &row.sp_star}, {"lb_desc", &row.lb_desc}});
    });
    registry.Register("DungeonWinUserInfoContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& info = object.AddComponent<DungeonWinUserInfoContainer>();
        LinkAll(info.links, fields,
                {{"lb_level", &info.lb_level},
                 {"lb_name", &info.lb_name},
                 {"expBar", &info.expBar},
                 {"expPercent", &info.expPercent},
                 {"lb_battleTime", &info.lb_battleTime},
                 {"lb_damageTaken", &info.lb_damageTaken},
                 {"lb_soul", &info.lb_soul},
                 {"lb_soulBonus", &info.lb_soulBonus},
                 {"soulBonusContainer", &info.soulBonusContainer},
                 {"tweenLevelUp", &info.tweenLevelUp},
                 {"wg_doubleExp", &info.wg_doubleExp},
                 {"TweenPosition", &info.TweenPosition}});
        // The curve is optional: when Value gives null, the member keeps the curve it was built
        // with. The text passed to FromJson names the component and the field the curve came from.
        if (const auto* curve = fields.Value("tweenBonusExpFromWatchVod"))
            info.tweenBonusExpFromWatchVod =
                platform::tween::KeyframeCurve::FromJson(*curve, "DungeonWinUserInfoContainer tweenBonusExpFromWatchVod");
    });
    registry.Register("ProgressBarTwoColor", [](SceneObject& object, const ComponentFields& fields) {
        auto& bar = object.AddComponent<ProgressBarTwoColor>();
        // UpdateBaseBar fills firstMg and UpdateBonusBar fills secondMg, so exchanging the two in
        // a template exchanges the base and total fills.
        LinkAll(bar.links, fields, {{"firstMg", &bar.firstMg}, {"secondMg", &bar.secondMg}});
    });
    registry.Register("DungeonWinRewardContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& rewards = object.AddComponent<DungeonWinRewardContainer>();
        // As with DELAY, a template that gives no limit keeps the one the class starts with.
        rewards.maxDisplay = fields.Int("maxDisplay", rewards.maxDisplay);
        LinkAll(rewards.links, fields, {{"table", &rewards.table}});
    });
    registry.Register("InventoryItemWidgets", [](SceneObject& object, const ComponentFields& fields) {
        // The parts are stored as pairs of name and path, not as handles, so this builder makes no
        // links and the paths are still to be looked up by whoever uses the list.
        auto& widgets = object.AddComponent<InventoryItemWidgets>();
        const platform::json::Json* parts = fields.Value("parts");
        // A missing list is allowed and leaves the component on the object with nothing added to
        // its parts. A list of the wrong shape is an error in the template and throws instead.
        if (parts == nullptr) return;
        if (!parts->is_object()) throw platform::Error("Field 'parts' names each part's path");
        for (const auto& [name, path] : parts->items()) {
            // An entry "lb_name": "Info/Name" adds the pair of those two strings. Entries are
            // stored as they are checked, so when the third one visited is no string, the throw
            // comes after two pairs are already in the component.
            if (!path.is_string()) throw platform::Error(fmt::format("Part '{0}' is given by its path", name));
            widgets.parts.emplace_back(name, path.get<std::string>());
        }
    });
    registry.Register("DungeonWinBonusRewardContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& bonus = object.AddComponent<DungeonWinBonusRewardContainer>();
        LinkAll(bonus.links, fields,
                {{"btn_exp", &bonus.btn_exp},
                 {"btn_soul", &bonus.btn_soul},
                 {"btn_equipment", &bonus.btn_equipment},
                 {"sp_icon", &bonus.sp_icon},
                 {"sp_quality", &bonus.sp_quality},
                 {"lb_name", &bonus.lb_name},
                 {"notify", &bonus.notify}});
    });
    registry.Register("DungeonWinButtonX2", [](SceneObject& object, const ComponentFields& fields) {
        auto& button = object.AddComponent<DungeonWinButtonX2>();
        LinkAll(button.links, fields, {{"lb_multiple", &button.lb_multiple}});
    });
    registry.Register("DungeonWinBonusRewardPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<DungeonWinBonusRewardPopup>();
        LinkAll(popup.links, fields,
                {{"btn_close", &popup.btn_close},
                 {"btn_skip", &popup.btn_skip},
                 {"wg_activeSkip", &popup.wg_activeSkip},
                 {"btn_x2", &popup.btn_x2},
                 {"tweenAlpha", &popup.tweenAlpha},
                 {"table", &popup.table}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("LocalizedLabel", [](SceneObject& object, const ComponentFields& fields) {
        // OnEnable reads the key, so the key has to be stored before the enable that is to show
        // it.
        object.AddComponent<LocalizedLabel>().key = fields.String("key", "");
    });
    registry.Register("AdventureWinButtonContainer", [](SceneObject& object, const ComponentFields& fields) {
        // The button rows have a builder for each mode because their buttons differ: this one
        // links retry, next and world map, while the tower's links next and tower. Both link the
        // table as well.
        auto& row = object.AddComponent<AdventureWinButtonContainer>();
        LinkAll(row.links, fields,
                {{"btn_retry", &row.btn_retry},
                 {"btn_next", &row.btn_next},
                 {"btn_worldMap", &row.btn_worldMap},
                 {"table", &row.table}});
    });
    registry.Register("BloodyTowerWinButtonContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<BloodyTowerWinButtonContainer>();
        LinkAll(row.links, fields, {{"btn_next", &row.btn_next}, {"btn_tower", &row.btn_tower}, {"table", &row.table}});
    });
}

}  // namespace dungeon
