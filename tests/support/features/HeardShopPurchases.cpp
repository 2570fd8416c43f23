/*
 * Records a shop purchase as text by listening on signals bound in its own binder, then builds the
 * purchase services from that binder, so that whatever they dispatch ends up in one ordered list.
 */
#include "support/features/HeardShopPurchases.h"

#include <functional>
#include <memory>

#include <fmt/format.h>

#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "services/rewards/AddRewardParameter.h"

namespace test_support {

HeardShopPurchases::HeardShopPurchases() {
    Hear<features::CheckAndConsumeResourcesToPurchaseSignal>(
        [this](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
            heard.push_back(
                fmt::format("pay {0} {1} as {2}", static_cast<int>(currency), price, static_cast<int>(reason)));
            // The payment is written down before this runs, so anything the callback grants comes
            // after it. When cleared, the flag leaves just the "pay" line.
            if (paymentSucceeds) onPaid();
        });
    Hear<app::AddRewardFromItemInfoSignal>([this](const std::shared_ptr<app::AddRewardParameter>& p) {
        for (const auto& item : p->ItemInfos)
            heard.push_back(fmt::format("grant {0} {1} from {2} as {3}{4}", static_cast<int>(item->type), item->value,
                                        p->source, static_cast<int>(p->rewardReason),
                                        p->showPopup ? " with the popup" : ""));
    });
    // The listeners are bound before this; the save hook is replaced afterwards, since this
    // assignment overwrites the whole object.
    purchase = features::ShopPurchaseServices::From(binder);
    purchase.save = [this] { heard.push_back("saved"); };
}

}  // namespace test_support
