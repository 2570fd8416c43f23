#include "app/hub/MainScenePopupMediator.h"

#include "platform/inject/InjectionBinder.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace ui {

void MainScenePopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onBuyFirstTopUpPackageSuccessSignal = binder.TryGet<OnBuyFirstTopUpPackageSuccessSignal>();
    onBuyPiggyBankSuccessSignal = binder.TryGet<OnBuyPiggyBankSuccessSignal>();
    buyUnlockAllCharactersPackageSuccessSignal = binder.TryGet<BuyUnlockAllCharactersPackageSuccessSignal>();
    buyFlashSaleOreRuneBundleSuccessSignal = binder.TryGet<BuyFlashSaleOreRuneBundleSuccessSignal>();
}

void MainScenePopupMediator::OnRegister() {
    MainScenePopup& view = GetView();
    if (onBuyFirstTopUpPackageSuccessSignal)
        firstTopUp = onBuyFirstTopUpPackageSuccessSignal->AddListener(
            [&view](const std::shared_ptr<const config::FirstTimePurchaseProductInfo>&) { view.CheckEnableFirstTopUp(); });
    if (onBuyPiggyBankSuccessSignal)
        piggyBank = onBuyPiggyBankSuccessSignal->AddListener([&view] { view.CheckUnLockPiggy(); });
    if (buyUnlockAllCharactersPackageSuccessSignal)
        allCharacters =
            buyUnlockAllCharactersPackageSuccessSignal->AddListener([&view] { view.CheckUnlockAllCharactersPackage(); });
    if (buyFlashSaleOreRuneBundleSuccessSignal)
        oreRuneBundle = buyFlashSaleOreRuneBundleSuccessSignal->AddListener(
            [&view] { view.CheckUnlockShowFlashSaleOreRuneBundle(); });
}

void MainScenePopupMediator::OnRemove() {
    if (onBuyFirstTopUpPackageSuccessSignal) onBuyFirstTopUpPackageSuccessSignal->RemoveListener(firstTopUp);
    if (onBuyPiggyBankSuccessSignal) onBuyPiggyBankSuccessSignal->RemoveListener(piggyBank);
    if (buyUnlockAllCharactersPackageSuccessSignal)
        buyUnlockAllCharactersPackageSuccessSignal->RemoveListener(allCharacters);
    if (buyFlashSaleOreRuneBundleSuccessSignal) buyFlashSaleOreRuneBundleSuccessSignal->RemoveListener(oreRuneBundle);
}

}  // namespace ui
