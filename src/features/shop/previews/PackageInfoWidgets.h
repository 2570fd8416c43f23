#pragma once

#include "platform/engine/scene/ObjectHandle.h"

namespace features {

class AbsShowPackageInfoParameter;
struct WorldMapScreenServices;

// The product lines of the plus and relic package popups: the price with
// the struck base price, the title, the availability, the sale badge and
// the title picture.
struct PackageInfoWidgets {
    platform::engine::ObjectHandle lb_title, lb_price, lb_priceBase, lb_available, lb_sale, wg_sale, icon_name_text,
        buttonText;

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
