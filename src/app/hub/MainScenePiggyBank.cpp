#include "app/hub/MainScenePiggyBank.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "av/localization/LocalizationText.h"
#include "platform/ui/Parts.h"
#include "ui/ports/ShopPort.h"

namespace ui {

std::string MainScenePiggyBank::ShortAmount(int64_t amount) {
    if (amount >= 1000000) return std::to_string(amount / 1000000) + "M";
    if (amount >= 1000) return std::to_string(amount / 1000) + "K";
    return std::to_string(amount);
}

void MainScenePiggyBank::Active(ui::ShopPort& shop, userdata::MainCharacterData& hero) {
    const std::optional<ui::PiggyBankOffer> bank = shop.NextPiggyBankItem(hero, PiggyBankType);
    if (!bank) return;
    platform::ui::parts::SetText(lb_quantity, ShortAmount(shop.PiggyBankSavedValue(hero, PiggyBankType)));
    std::string level = av::LocalizationText::LV();
    std::transform(level.begin(), level.end(), level.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const char* titleKey = PiggyBankType == userdata::PiggyBankType::CRYSTAL ? kCrystalTitleKey : kSoulTitleKey;
    platform::ui::parts::SetText(lb_title, av::LocalizationText::GetString(titleKey, true) + " " + level +
                                                std::to_string(bank->lv));
    if (!bank->icon.empty()) platform::ui::parts::SetSprite(sp_icon, bank->icon);
    platform::ui::parts::Relayout(table);
}

}  // namespace ui
