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

// Checks the hub's offer buttons again when one of their purchases is
// granted: the first top-up, a piggy bank, the unlock-all-heroes package
// and the ore-and-rune bundle. The deal order and pack limit stay as the
// last showing left them.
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
    core::ListenerHandle firstTopUp{};
    core::ListenerHandle piggyBank{};
    core::ListenerHandle allCharacters{};
    core::ListenerHandle oreRuneBundle{};
};

}  // namespace ui
