#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/enums/ShopEnums.h"
#include "core/signals/Signal.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// What the purchase confirmation shows: the title, the price in its
// currency, a copy of the picture object, the description and the confirm
// button's text (the shop's defaults when left empty).
struct ShowShopPurchaseConfirmPopupParameter {
    ShowShopPurchaseConfirmPopupParameter(std::string title, int32_t price, config::Currency currency,
                                          platform::engine::ObjectHandle source, std::string desc = {},
                                          std::string buttonConfirmDesc = {})
        : title(std::move(title)),
          price(price),
          currency(currency),
          source(source),
          desc(desc.empty() ? av::LocalizationText::GetString("SHOP_PURCHASE_CONFIRM_DESC", true) : std::move(desc)),
          buttonConfirmDesc(buttonConfirmDesc.empty() ? av::LocalizationText::GetString("BTN_PURCHASE", true)
                                                      : std::move(buttonConfirmDesc)) {}

    ShowShopPurchaseConfirmPopupParameter& SetTitleColor(platform::engine::Color colour) {
        titleColor = colour;
        return *this;
    }

    std::string title;
    int32_t price = 0;
    config::Currency currency = config::Currency::Crystal;
    platform::engine::ObjectHandle source;
    std::string desc;
    std::string buttonConfirmDesc;
    platform::engine::Color titleColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// Asks the player to confirm a purchase; the action runs once they do.
struct ShowShopPurchaseConfirmPopupSignal
    : core::Signal<ShowShopPurchaseConfirmPopupParameter, std::function<void()>> {};

}  // namespace features
