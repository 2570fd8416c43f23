/*
 * Reads and spends the hero's video points for callers that know only the dungeon port, handing
 * both jobs to the shop's purchase command. The gate keeps no balance of its own: it goes back to
 * the binder at each call.
 */
#include "features/shop/VideoPointPurchaseGate.h"

#include <memory>

#include "dungeon/ports/HeroInventoryPort.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

int32_t VideoPointPurchaseGate::GetCurrentVideoPoint() {
    const auto inventory = binder.TryGet<dungeon::HeroInventory>();
    // Without an inventory or a hero the balance reads as 0, not as an error.
    userdata::MainCharacterData* hero = inventory ? inventory->GetMainCharacterData() : nullptr;
    return hero == nullptr ? 0 : CheckAndConsumeResourcesToPurchaseCmd::GetCurrentVideoPoint(*hero);
}

void VideoPointPurchaseGate::PurchaseWithVideoPoints(int32_t price, helpers::Reason reason,
                                                     std::function<void()> onPurchase) {
    CheckAndConsumeResourcesToPurchaseCmd(CheckAndConsumeResourcesToPurchaseCmd::ServicesOf(binder))
        .Execute(config::Currency::VideoPoint, price, std::move(onPurchase), reason);
}

void BindInGamePayments(platform::inject::InjectionBinder& binder) {
    // A binding made earlier is kept, so a second call changes nothing.
    if (!binder.HasBinding<dungeon::VideoPointPurchases>())
        binder.Bind<dungeon::VideoPointPurchases>().ToValue(std::make_shared<VideoPointPurchaseGate>(binder));
}

}  // namespace features
