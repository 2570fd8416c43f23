/*
 * Decides when the hub's offer buttons light up, adds their attention effects and writes the time
 * left on timed offers. The badges answer IsNotify from stored preferences, the hero's purchase
 * data and the config tables. The level-up and subscription badges prepare state in MakeConditions
 * that IsNotify then reads, so MakeConditions has to run first. The countdowns share one update
 * loop and differ in their end time and long text. The registration function at the end ties the
 * component names to these types and fills the countdowns' fields.
 */
#include "features/shop/badges/ShopOfferBadges.h"

#include <algorithm>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/packages/SubscribeBoughtInfos.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using skills::EffectPathIndex;
using platform::engine::SceneObject;

// The effects of the offer buttons are drawn below the button's own panel.
constexpr int kButtonFxDepthOffset = -3;

// A null binder skips the effect silently, so callers need no check of their own.
void AddButtonEffect(const platform::inject::InjectionBinder* binder, SceneObject& button, EffectPathIndex effect) {
    if (binder != nullptr) ui::InstantiateUIFx(*binder, static_cast<int>(effect), button, kButtonFxDepthOffset, false);
}

bool Listed(const std::vector<int32_t>& levels, int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

// ---- seen once ----

bool OfferSeenBadge::IsNotify() {
    // Without a preference store the badge stays dark, as nothing could remember that the offer
    // was opened. With a store, a key that was never written reads as false and so lights the
    // badge.
    return helpers::PlayerPrefsX::HasStore() && !helpers::PlayerPrefsX::GetBool(seenKey, false);
}

void OfferSeenBadge::OnViewAwake() {
    // Start tests the same flag the other way round, so the effect is added in one of the two
    // methods and not in both.
    if (effectBeforeFirstCheck) AddButtonEffect(Binder(), Owner(), static_cast<EffectPathIndex>(effect));
    ui::MainSceneBadge::OnViewAwake();
}

void OfferSeenBadge::Start() {
    if (!effectBeforeFirstCheck) AddButtonEffect(Binder(), Owner(), static_cast<EffectPathIndex>(effect));
}

// Adds the hot-deal effect already in OnViewAwake, while the offers below pass false and wait for
// Start with the first top-up effect. The key is kept as a string_view, so the text behind it has
// to outlive the badge.
ButtonDoubleExpPackageNotify::ButtonDoubleExpPackageNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::SHOW_DOUBLE_EXP_PACKAGE, static_cast<int>(EffectPathIndex::ButtonHotDeal), true) {}
MainSceneBtnAccessoryPackNotify::MainSceneBtnAccessoryPackNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::CLICK_ACCESSORY_PACK, static_cast<int>(EffectPathIndex::ButtonFirstTopUp), false) {}
MainSceneBtnAncientPackNotify::MainSceneBtnAncientPackNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::CLICK_ANCIENT_PACK, static_cast<int>(EffectPathIndex::ButtonFirstTopUp), false) {}
MainSceneBtnFlashSaleOreRuneBundleNotify::MainSceneBtnFlashSaleOreRuneBundleNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::HAS_VIEW_FLASH_SALE_ORE_RUNE_BUNDLE,
                     static_cast<int>(EffectPathIndex::ButtonFirstTopUp), false) {}
MainSceneBtnPetPackPackNotify::MainSceneBtnPetPackPackNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::CLICK_PET_PACK, static_cast<int>(EffectPathIndex::ButtonFirstTopUp), false) {}
MainSceneBtnRunePackNotify::MainSceneBtnRunePackNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::CLICK_RUNE_PACK, static_cast<int>(EffectPathIndex::ButtonFirstTopUp), false) {}
MainSceneBtnUnlockAllCharactersPackNotify::MainSceneBtnUnlockAllCharactersPackNotify()
    : OfferSeenBadge(helpers::PlayerPrefsX::UNLOCK_ALL_CHARACTERS_PACKAGE,
                     static_cast<int>(EffectPathIndex::ButtonFirstTopUp), false) {}

// ---- level-up packages ----

void ButtonLevelUpNotify::MakeConditions() {
    AddButtonEffect(Binder(), Owner(), EffectPathIndex::ButtonHotDeal);
    userdata::MainCharacterData* hero = reads->Hero();
    const auto heroes = reads->Configs() ? reads->Configs()->GetConfig<config::HeroConfig>() : nullptr;
    // The level is stored here and not read again in IsNotify, so both the claim test and the
    // choice of offered products work with this one value. Without a hero or a hero table it is 0.
    level = hero != nullptr && heroes ? config::SkillDataUtils::GetCharacterLevel(*hero, *heroes) : 0;
}

bool ButtonLevelUpNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    config::ConfigManager* configs = reads->Configs();
    if (hero == nullptr || configs == nullptr) return false;
    const auto shop = configs->GetConfig<config::ShopConfig>();
    const auto packages = configs->GetConfig<config::ShopNewLevelUpPackageConfig>();
    if (!shop || !packages) return false;
    // A hero on the old package is judged by that package alone: this branch returns, so the newer
    // packages and the seen check below are not consulted.
    if (ShopUtils::IsUseOldLevelUpPackage(*hero, *shop)) {
        const std::vector<int32_t>& claimed = hero->GetOldLevelUpPackageBoughtData().levelClaimed;
        return std::any_of(shop->GetListLevelUpPackageRewardInfos().begin(), shop->GetListLevelUpPackageRewardInfos().end(),
                           [&](const config::LevelUpPackageRewardInfo* row) {
                               // With level 20 and claimed levels {10}, the row for 10 is skipped
                               // as claimed, the row for 20 lights the badge, and a row for 30 is
                               // still out of reach.
                               return row->level <= level && !Listed(claimed, row->level);
                           });
    }
    // Rewards of the latest bought package come first. When no such package exists, or its
    // reachable rewards are all claimed, the test goes on to the packages on offer instead of
    // returning false.
    if (const userdata::NewLevelUpPackageBoughtData* bought = hero->GetLastestLevelUpPackageBought()) {
        const auto& rows = packages->GetRewardInfos(bought->GetProductId());
        if (std::any_of(rows.begin(), rows.end(), [&](const config::LevelUpPackageRewardInfo& row) {
                return row.level <= level && !Listed(bought->levelClaimed, row.level);
            }))
            return true;
    }
    // What was seen is known only from the store, so without one new offers do not light the
    // badge.
    if (!helpers::PlayerPrefsX::HasStore()) return false;
    const int seen = helpers::PlayerPrefsX::GetInt(helpers::PlayerPrefsX::LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW, 0);
    const auto offered = packages->GetProductInfosWithLevel(level);
    // One match with the stored id is enough to darken the badge. If products 11 and 12 are
    // offered, a stored 12 gives false, while a stored 9 from an earlier offer matches neither and
    // gives true.
    return std::none_of(offered.begin(), offered.end(),
                        [seen](const config::NewLevelUpPackageProductInfo* product) { return product->productId == seen; });
}

// ---- subscriptions ----

void SubscribeButtonNotify::MakeConditions() {
    AddButtonEffect(Binder(), Owner(), EffectPathIndex::ButtonHotDeal);
    userdata::MainCharacterData* hero = reads->Hero();
    // Leaving here keeps the logic unset, which IsNotify answers with false.
    if (hero == nullptr || Binder() == nullptr) return;
    const auto configs = Binder()->TryGet<config::ConfigManager>();
    // The hero callback captures this badge, so the logic must not call it once the badge is gone.
    // It asks for the hero at each call and does not hold on to the one found above.
    iSubscribePackageLogic = ShopUtils::GetSubscribePackageLogic(
        *hero, ShopCardServices{Binder(), configs, [this] { return reads->Hero(); },
                                [configs](const userdata::MainCharacterData& of) {
                                    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
                                    // The fallback level here is 1, unlike the 0 that the level-up
                                    // badge uses when the hero table is missing.
                                    return heroes ? config::SkillDataUtils::GetCharacterLevel(of, *heroes) : 1;
                                }});
}

bool SubscribeButtonNotify::IsNotify() {
    if (!iSubscribePackageLogic) return false;
    // Without a purchase there is no bought time to count days from, so this case returns before
    // the claim test.
    if (!iSubscribePackageLogic->IsBought())
        return helpers::PlayerPrefsX::HasStore() &&
               !helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::HAS_VIEW_SUBSCRIBE_PACAKGE, false);
    const std::shared_ptr<ISubscribeBoughtInfo> info = iSubscribePackageLogic->BoughtInfo();
    if (!info) return false;
    // The day is worked out once and used for both questions below, so that "can claim" and "has
    // claimed" speak of the same day even if the day changes in between.
    const int32_t today = NewSubscribeDayNumber(info->BoughtTime(), helpers::TimeUtils::CurrentTimeInSecond());
    return info->CanClaimRewardSubscriptionPackage(today) && !info->HasClaimRewardSubscriptionPackage(today);
}

// ---- first top-up ----

bool MainSceneBtnFirstTopUpNotify::IsNotify() {
    userdata::MainCharacterData* hero = reads->Hero();
    // The answer comes from the hero's purchase data and not from a preference, so it needs no
    // store; without a hero the button stays dark.
    return hero != nullptr && hero->GetFirstTopUpBoughtData().HasNewItem();
}

void MainSceneBtnFirstTopUpNotify::Start() { AddButtonEffect(Binder(), Owner(), EffectPathIndex::ButtonFirstTopUp); }

void MainSceneBtnHotDeal::Start() {
    // This is a plain view and not a badge, so it takes its binder from RegisteredBinder.
    AddButtonEffect(RegisteredBinder(), Owner(), EffectPathIndex::ButtonHotDeal);
}

// ---- countdowns ----

std::string OfferCountdown::Text(int64_t secondsLeft) const {
    // Covers an offer that is over and also an end time of 0, which the countdowns return without
    // a hero: the difference to the current time is then far below zero.
    if (secondsLeft <= 0) return {};
    // For 90061 seconds: 90061 / 3600 gives 25 hours, 90061 / 60 = 1501 and 1501 % 60 gives 1
    // minute, 90061 % 60 gives 1 second. The short form shows "25:1:1".
    const int64_t hours = secondsLeft / 3600, minutes = secondsLeft / 60 % 60, seconds = secondsLeft % 60;
    const std::string format = useLongTimeFormat ? LongFormat() : SHORT_TIME_FORMAT;
    // The long format can be a localized text, so fmt can check it only at run time. A malformed
    // one throws, and the raw text is then shown instead of letting the exception leave Update.
    try {
        return fmt::format(fmt::runtime(format), hours, minutes, seconds);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// The wait starts anew whenever the component is enabled, so the first refresh comes a full second
// later.
void OfferCountdown::OnEnable() { untilRefresh = 1.0f; }

void OfferCountdown::Update(float deltaTime) {
    untilRefresh -= deltaTime;
    if (untilRefresh > 0.0f) return;
    // The wait is set back to a full second, not increased by one, so overshoot is dropped: at
    // -0.02 the next refresh still comes 1.0 second later, and a long frame causes one refresh,
    // not several. The shown time does not drift, because it is taken from the clock and not from
    // the summed frames.
    untilRefresh = 1.0f;
    const std::string text = Text(EndTime() - helpers::TimeUtils::CurrentTimeInSecond());
    // Set only when it changes.
    if (platform::ui::parts::TextOf(lb_endTime) != text) platform::ui::parts::SetText(lb_endTime, text);
}

int64_t FlashSaleOreRuneBundleCountdown::EndTime() const {
    // The hero is looked up at each refresh, so the countdown follows a changed end time without
    // being told.
    const ui::BadgeReads reads(RegisteredBinder());
    userdata::MainCharacterData* hero = reads.Hero();
    return hero != nullptr ? hero->GetFlashSaleOreRuneBoughtData().endTime : 0;
}

int64_t MainSceneBtnUnlockAllCharactersPackCountdown::EndTime() const {
    const ui::BadgeReads reads(RegisteredBinder());
    userdata::MainCharacterData* hero = reads.Hero();
    return hero != nullptr ? hero->GetAllCharactersBoughtData().endTime : 0;
}

std::string MainSceneBtnUnlockAllCharactersPackCountdown::LongFormat() const {
    // The text receives hours, minutes and seconds as arguments 0, 1 and 2; a translation may
    // order them freely by number.
    return av::LocalizationText::GetString("UNLOCK_ALL_CHAR_TIME_REMAIN", true);
}

// The names are plain strings and do not follow a renamed class. Whatever refers to a component by
// its name has to change together with the string here.
void RegisterShopOfferBadgeComponents(platform::engine::ComponentRegistry& registry) {
    ui::RegisterBadge<ButtonDoubleExpPackageNotify>(registry, "ButtonDoubleExpPackageNotify");
    ui::RegisterBadge<ButtonLevelUpNotify>(registry, "ButtonLevelUpNotify");
    ui::RegisterBadge<MainSceneBtnAccessoryPackNotify>(registry, "MainSceneBtnAccessoryPackNotify");
    ui::RegisterBadge<MainSceneBtnAncientPackNotify>(registry, "MainSceneBtnAncientPackNotify");
    ui::RegisterBadge<MainSceneBtnFirstTopUpNotify>(registry, "MainSceneBtnFirstTopUpNotify");
    ui::RegisterBadge<MainSceneBtnFlashSaleOreRuneBundleNotify>(registry, "MainSceneBtnFlashSaleOreRuneBundleNotify");
    ui::RegisterBadge<MainSceneBtnPetPackPackNotify>(registry, "MainSceneBtnPetPackPackNotify");
    ui::RegisterBadge<MainSceneBtnRunePackNotify>(registry, "MainSceneBtnRunePackNotify");
    ui::RegisterBadge<MainSceneBtnUnlockAllCharactersPackNotify>(registry, "MainSceneBtnUnlockAllCharactersPackNotify");
    ui::RegisterBadge<SubscribeButtonNotify>(registry, "SubscribeButtonNotify");
    registry.Register("MainSceneBtnHotDeal", [](SceneObject& o, const platform::engine::ComponentFields&) {
        o.AddComponent<MainSceneBtnHotDeal>();
    });
    // Shared by both countdowns through their base class. The link holds the address of the
    // component's own lb_endTime and is resolved later, in OnViewAwake, so the component has to
    // stay where it is until then. Without the field, the short time format is used.
    const auto countdown = [](OfferCountdown& made, const platform::engine::ComponentFields& fields) {
        dungeon::LinkAll(made.links, fields, {{"lb_endTime", &made.lb_endTime}});
        made.useLongTimeFormat = fields.Bool("useLongTimeFormat", false);
    };
    // The helper is captured by copy, because the registry may run this function after the
    // registration has returned.
    registry.Register("FlashSaleOreRuneBundleCountdown", [countdown](SceneObject& o, const platform::engine::ComponentFields& f) {
        countdown(o.AddComponent<FlashSaleOreRuneBundleCountdown>(), f);
    });
    registry.Register("MainSceneBtnUnlockAllCharactersPackCountdown",
                      [countdown](SceneObject& o, const platform::engine::ComponentFields& f) {
                          countdown(o.AddComponent<MainSceneBtnUnlockAllCharactersPackCountdown>(), f);
                      });
}

}  // namespace features
