#pragma once

#include "app/hub/MainScenePopup.h"
#include "app/hub/MainSceneServices.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"

namespace userdata {
class MainCharacterData;
}

// The conditions of the hub's buttons beyond their feature unlocks. Each
// reads the account, the tables and the remote values afresh when asked.
namespace ui {

// A condition over the current hero.
class HeroCondition : public MainScenePopup::Condition {
public:
    // The ports must all be there.
    HeroCondition(const MainSceneServices& ports, userdata::MainCharacterData& hero) : ports(ports), hero(hero) {}

protected:
    const MainSceneServices& ports;
    userdata::MainCharacterData& hero;
};

class MainScenePopup::DefaultCondition final : public MainScenePopup::Condition {
public:
    bool IsSatisfyingConditions() override { return true; }
};

// The bank table has a next bank of that kind at the hero's purchase count.
class MainScenePopup::PiggyBankCondition final : public HeroCondition {
public:
    PiggyBankCondition(const MainSceneServices& ports, userdata::MainCharacterData& hero,
                       userdata::PiggyBankType type)
        : HeroCondition(ports, hero), piggyBankType(type) {}
    bool IsSatisfyingConditions() override;

    userdata::PiggyBankType piggyBankType;
};

// The remote hot-deal product not bought yet, or not in the shop table.
class MainScenePopup::HotDealCondition final : public HeroCondition {
public:
    static constexpr const char* kHotDealKey = "main_scene_hot_deal";
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override;
};

// A level-up package is on offer to the hero (an old one with rewards left,
// or a new one at the hero's level not yet outgrown).
class MainScenePopup::LevelUpCondition final : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override;
};

// No first top-up product bought.
class MainScenePopup::FirstTopUpCondition final : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override { return !ports.shop->HasBoughtFirstTopUp(hero); }
};

// The new subscription not bought.
class MainScenePopup::SubscribeCondition final : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override { return !ports.shop->HasBoughtNewSubscription(hero); }
};

// None of the family's package products bought.
template <ui::PackageFamily Family>
class PackageFamilyCondition : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override { return !ports.shop->HasBoughtAnyPackage(hero, Family); }
};

class MainScenePopup::AncientCondition final : public PackageFamilyCondition<ui::PackageFamily::Ancient> {
public:
    using PackageFamilyCondition::PackageFamilyCondition;
};
class MainScenePopup::AccessoryCondition final : public PackageFamilyCondition<ui::PackageFamily::Accessory> {
public:
    using PackageFamilyCondition::PackageFamilyCondition;
};
class MainScenePopup::PetCondition final : public PackageFamilyCondition<ui::PackageFamily::Pet> {
public:
    using PackageFamilyCondition::PackageFamilyCondition;
};
class MainScenePopup::RuneCondition final : public PackageFamilyCondition<ui::PackageFamily::Rune> {
public:
    using PackageFamilyCondition::PackageFamilyCondition;
};

// No double-experience buff running (less than a second left).
class MainScenePopup::DoubleExpCondition final : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override { return ports.shop->DoubleExpBuffTimeRemaining(hero) < 1.0; }
};

// The vendor stands while the flash sale is off, the flash sale while it is on.
class MainScenePopup::VendorCondition final : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override { return !ports.events->IsFlashSaleEventOn(hero); }
};
class MainScenePopup::FlashSaleCondition final : public HeroCondition {
public:
    using HeroCondition::HeroCondition;
    bool IsSatisfyingConditions() override { return ports.events->IsFlashSaleEventOn(hero); }
};

}  // namespace ui
