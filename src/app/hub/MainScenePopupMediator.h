#pragma once

#include <memory>

#include "app/hub/MainScenePopup.h"
#include "core/ListenerHandle.h"
#include "platform/inject/Mediator.h"

namespace ui {

struct OnBuyFirstTopUpPackageSuccessSignal;
struct OnBuyPiggyBankSuccessSignal;
struct BuyUnlockAllCharactersPackageSuccessSignal;
struct BuyFlashSaleOreRuneBundleSuccessSignal;

}  // namespace ui
namespace app {
struct CharacterLevelUpSignal;
}
namespace ui {

// Checks the hub's offer buttons again when one of their purchases is
// granted: the first top-up, a piggy bank, the unlock-all-heroes package
// and the ore-and-rune bundle. The deal order and pack limit stay as the
// last showing left them. A new level of the hero (a gift code redeemed
// over the hub) applies every rule again, as a showing does, so the
// features it opens stand at once.
class MainScenePopupMediator final : public platform::inject::Mediator<MainScenePopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnBuyFirstTopUpPackageSuccessSignal> onBuyFirstTopUpPackageSuccessSignal;
    std::shared_ptr<OnBuyPiggyBankSuccessSignal> onBuyPiggyBankSuccessSignal;
    std::shared_ptr<BuyUnlockAllCharactersPackageSuccessSignal> buyUnlockAllCharactersPackageSuccessSignal;
    std::shared_ptr<BuyFlashSaleOreRuneBundleSuccessSignal> buyFlashSaleOreRuneBundleSuccessSignal;
    std::shared_ptr<app::CharacterLevelUpSignal> characterLevelUpSignal;
    core::ListenerHandle firstTopUp{};
    core::ListenerHandle piggyBank{};
    core::ListenerHandle allCharacters{};
    core::ListenerHandle oreRuneBundle{};
    core::ListenerHandle levelUp{};
};

}  // namespace ui
