#pragma once

#include <functional>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

class AbsShowPackageInfoParameter;
struct WorldMapScreenServices;

// The product lines and buttons of the plus and relic package popups: the
// price with the struck base price, the title, the availability, the sale
// badge, the title picture and the double-value mark; the buy, close and
// browse buttons.
struct PackageInfoWidgets {
    platform::engine::ObjectHandle lb_title, lb_price, lb_priceBase, lb_available, lb_sale, wg_sale, icon_name_text,
        buttonText, btn_purchase, btn_close, btn_previous, btn_next, wg_x2;

    // Ties each widget to the path its field of the same name gives.
    void Link(dungeon::ControlLinks& links, const platform::engine::ComponentFields& fields);
    // The close and buy buttons run their actions; the browse buttons go to
    // the next and previous package of the parameter shown, if any.
    void OnButtons(std::function<void()> close, std::function<void()> buy,
                   std::function<AbsShowPackageInfoParameter*()> shown) const;

    // The buy button's text and the availability line: "BTN_PURCHASE" in
    // upper case with the line shown, or "PACKAGE_NOT_AVAIALBLE" without it.
    void ShowBuyable(const AbsShowPackageInfoParameter& parameter) const;
    // The prices, the parameter's title, the availability, the sale ("-",
    // percentage, "%"; the badge only above 0) and the title picture when
    // the parameter shows one, at its height and vertical place.
    void ShowInfo(const AbsShowPackageInfoParameter& parameter) const;
};

// The buy button of a package popup: the parameter buys when it can,
// otherwise the player is told the package cannot be bought.
void BuyPackageOrTell(AbsShowPackageInfoParameter& parameter, const WorldMapScreenServices& services);

// Whether the double-package-value event is on now.
bool IsDoublePackageValueOn(const WorldMapScreenServices& services);

}  // namespace features
