#include "features/shop/ui/ShopScreenComponents.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "config/check/ScreenTemplateCheck.h"
#include "features/shop/ui/BasePackView.h"
#include "features/shop/ui/ShopConsumableCardViews.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace features {

namespace {

using platform::engine::TemplateNode;

constexpr std::array<const char*, 7> kPackCardFields{"lb_title",     "lb_price", "lb_priceBase", "lb_available",
                                                      "lb_sale",      "sp_icon",  "go_discount"};

constexpr std::array<const char*, 5> kConsumableCardFields{"lb_name", "lb_cost", "lb_bonus", "sp_icon", "btn_purchase"};

// A template and the widgets its root's view binds.
struct BoundTemplate {
    config::ScreenTemplate screen;
    std::span<const char* const> fields;
};

constexpr std::array<config::ScreenTemplate, 5> kShopScreens{{
    {BasePackView::kTemplatePath, "BasePackView"},
    {ShopPackCardView::kTemplatePath, "ShopPackCardView"},
    {ShopSoulCardView::kTemplatePath, "ShopSoulCardView"},
    {ShopStaminaCardView::kTemplatePath, "ShopStaminaCardView"},
    {ShopSpecialCardView::kTemplatePath, "ShopSpecialCardView"},
}};
const std::array<BoundTemplate, 5> kShopTemplates{{
    {kShopScreens[0], BasePackView::kFields},
    {kShopScreens[1], kPackCardFields},
    {kShopScreens[2], kConsumableCardFields},
    {kShopScreens[3], kConsumableCardFields},
    {kShopScreens[4], kConsumableCardFields},
}};
constexpr std::array<const char*, 25> kShopTexts{
    "PACKAGE_PURCHASE_FULL", "PACKAGE_PURCHASE_COUNT", "PACKAGE_PURCHASE_RESET", "SATURDAY", "PURCHASE_LIMITED",
    "ITEM_TYPE_CRYSTAL",     "ITEM_TYPE_STAMINA",      "ITEM_TYPE_SOUL",         "ITEM_TYPE_HP_POTION",
    "ITEM_TYPE_EXP_TICKET",  "ITEM_TYPE_SOUL_TICKET",  "ITEM_TYPE_AUTO_TICKET",  "ITEM_TYPE_VIDEO_TICKET",
    "ITEM_TYPE_WAR_TOKEN",   "ITEM_TYPE_ARENA_KEY",    "SHOP_PACK_CARD_TITLE_FORMAT", "DOUBLE_EXP_PACKAGE_TITLE", "SHOP_SOUL_CARD_TITLE_FORMAT",
    "SHOP_STAMINA_CARD_TITLE_FORMAT", "SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT", "SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT",
    "SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT", "SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT", "SHOP_PURCHASE_CONFIRM_DESC", "BTN_PURCHASE"};

void CheckBoundWidgets(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    for (const BoundTemplate& bound : kShopTemplates) {
        const auto made = assets.Load<platform::engine::SceneTemplate>(bound.screen.path);
        if (!made) continue;
        const TemplateNode& root = made->Root();
        for (const platform::engine::TemplateComponent& component : root.components) {
            if (component.type != bound.screen.rootComponent) continue;
            const platform::json::Json& fields = component.Fields();
            for (const char* field : bound.fields) {
                const auto named = fields.find(field);
                if (named == fields.end() || !named->is_string() || named->get<std::string>().empty()) {
                    add(fmt::format("'{0}': the {1} names no {2}", bound.screen.path, component.type, field));
                    continue;
                }
                const std::string path = named->get<std::string>();
                if (config::TemplateNodeBelow(root, path) == nullptr)
                    add(fmt::format("'{0}': the {1} names '{2}' for {3}, which is not there", bound.screen.path,
                                    component.type, path, field));
            }
        }
    }
}

}  // namespace

void RegisterShopScreenComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("BasePackView", [](SceneObject& o, const ComponentFields& f) {
        BasePackView::Link(o.AddComponent<BasePackView>(), f);
    });
    registry.Register("ShopPackCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopPackCardView::Link(o.AddComponent<ShopPackCardView>(), f);
    });
    registry.Register("ShopSoulCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopSoulCardView>(), f);
    });
    registry.Register("ShopStaminaCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopStaminaCardView>(), f);
    });
    registry.Register("ShopSpecialCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopSpecialCardView>(), f);
    });
}

void AddShopScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("shop screens", dataFolder, kShopScreens, kShopTexts, CheckBoundWidgets));
}

}  // namespace features
