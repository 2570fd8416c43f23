/*
 * Keeps the open hub's buttons in step with purchases and level changes by tying signals to the
 * hub's own check methods. Inject looks the signals up, OnRegister adds one listener to each
 * signal found and keeps its handle, and OnRemove gives each handle back to the signal that issued
 * it. Inject has to come first, because a signal still null at registration gets no listener.
 */
#include "app/hub/MainScenePopupMediator.h"

#include "platform/inject/InjectionBinder.h"
#include "services/levelup/LevelUpSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace ui {

void MainScenePopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onBuyFirstTopUpPackageSuccessSignal = binder.TryGet<OnBuyFirstTopUpPackageSuccessSignal>();
    onBuyPiggyBankSuccessSignal = binder.TryGet<OnBuyPiggyBankSuccessSignal>();
    buyUnlockAllCharactersPackageSuccessSignal = binder.TryGet<BuyUnlockAllCharactersPackageSuccessSignal>();
    buyFlashSaleOreRuneBundleSuccessSignal = binder.TryGet<BuyFlashSaleOreRuneBundleSuccessSignal>();
    characterLevelUpSignal = binder.TryGet<app::CharacterLevelUpSignal>();
}

// Each listener holds the view by reference, so none may outlive it; OnRemove must take off
// whatever is added here. The listeners pass no purchase data on: the view's checks work out
// visibility afresh.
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
    if (characterLevelUpSignal)
        levelUp = characterLevelUpSignal->AddListener([&view](const app::CharacterLevelUpParameter& parameter) {
            // A signal with equal levels changes nothing, so 7 to 7 is skipped while 7 to 8 runs
            // the whole rule pass.
            if (parameter.levelAfter != parameter.levelBefore) view.ApplyVisibilityRules();
        });
}

// The null tests mirror those in OnRegister, so a signal that was not bound is passed over in
// both.
void MainScenePopupMediator::OnRemove() {
    if (onBuyFirstTopUpPackageSuccessSignal) onBuyFirstTopUpPackageSuccessSignal->RemoveListener(firstTopUp);
    if (onBuyPiggyBankSuccessSignal) onBuyPiggyBankSuccessSignal->RemoveListener(piggyBank);
    if (buyUnlockAllCharactersPackageSuccessSignal)
        buyUnlockAllCharactersPackageSuccessSignal->RemoveListener(allCharacters);
    if (buyFlashSaleOreRuneBundleSuccessSignal) buyFlashSaleOreRuneBundleSuccessSignal->RemoveListener(oreRuneBundle);
    if (characterLevelUpSignal) characterLevelUpSignal->RemoveListener(levelUp);
}

}  // namespace ui
