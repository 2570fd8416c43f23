#include "app/hub/MainScenePopup.h"

#include <string>
#include <vector>

#include "app/hub/MainSceneConditions.h"
#include "app/hub/MainScenePiggyBank.h"
#include "app/hub/MainSceneServices.h"
#include "app/hub/MainSceneSubPopup.h"
#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/companions/CompanionsSignals.h"
#include "features/companions/MemoryShardSignals.h"
#include "features/companions/PetUtilities.h"
#include "features/crafting/CraftingSignals.h"
#include "features/heroroster/CharacterSelectionEntry.h"
#include "features/shop/BundleCardViewParamater.h"
#include "features/shop/NewLevelUpPackageCardViewParameter.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/SubscribePackageLogic.h"
#include "helpers/SplitText.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/effects/UIFx.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/resources/UserResourcesView.h"
#include "ui/rewards/RewardReceivePopup.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/screens/OpenScreen.h"
#include "userdata/MainCharacterData.h"

namespace ui {

namespace {

using platform::engine::ObjectHandle;
using platform::engine::SceneObject;
using userdata::PiggyBankType;

constexpr const char* kDealOrderKey = "main_scene_deal_order";
constexpr const char* kLimitPackKey = "main_scene_limit_pack";
// The remote windows of the request and spending events.
constexpr const char* kEventWindowKeys[] = {"event_dorav_request_time", "event_more_than_crystal_time",
                                            "event_more_than_soul_time"};
constexpr const char* kMainSceneName = "Main";

bool IsShown(const ObjectHandle& part) {
    const SceneObject* object = part.Get();
    return object != nullptr && object->ActiveSelf();
}

}  // namespace

const std::vector<std::pair<std::string_view, MainScenePopup::ButtonField>>& MainScenePopup::Buttons() {
    static const std::vector<std::pair<std::string_view, ButtonField>> buttons = {
        {"btn_skill", &MainScenePopup::btn_skill},
        {"btn_equipment", &MainScenePopup::btn_equipment},
        {"btn_adventure", &MainScenePopup::btn_adventure},
        {"btn_challenge", &MainScenePopup::btn_challenge},
        {"btn_shopResources", &MainScenePopup::btn_shopResources},
        {"btn_shopTreasure", &MainScenePopup::btn_shopTreasure},
        {"btn_shopVendor", &MainScenePopup::btn_shopVendor},
        {"btn_rune", &MainScenePopup::btn_rune},
        {"btn_firstTime", &MainScenePopup::btn_firstTime},
        {"btn_hotdeal", &MainScenePopup::btn_hotdeal},
        {"btn_levelUpPackage", &MainScenePopup::btn_levelUpPackage},
        {"btn_subscribePackage", &MainScenePopup::btn_subscribePackage},
        {"btn_cosmeticGallery", &MainScenePopup::btn_cosmeticGallery},
        {"btn_switch", &MainScenePopup::btn_switch},
        {"btn_crossPromotion", &MainScenePopup::btn_crossPromotion},
        {"btn_mastery", &MainScenePopup::btn_mastery},
        {"btn_piggyBank", &MainScenePopup::btn_piggyBank},
        {"btn_petList", &MainScenePopup::btn_petList},
        {"btn_memoryShard", &MainScenePopup::btn_memoryShard},
        {"btn_craft", &MainScenePopup::btn_craft},
        {"btn_questGroup", &MainScenePopup::btn_questGroup},
        {"btn_runePack", &MainScenePopup::btn_runePack},
        {"btn_petPack", &MainScenePopup::btn_petPack},
        {"btn_event", &MainScenePopup::btn_event},
        {"btn_xmasOnline", &MainScenePopup::btn_xmasOnline},
        {"btn_crystalPiggyBank", &MainScenePopup::btn_crystalPiggyBank},
        {"btn_doubleExp", &MainScenePopup::btn_doubleExp},
        {"btn_flashSale", &MainScenePopup::btn_flashSale},
        {"btn_ancientPack", &MainScenePopup::btn_ancientPack},
        {"btn_accessoryPack", &MainScenePopup::btn_accessoryPack},
        {"btn_7dayCampaign", &MainScenePopup::btn_7dayCampaign},
        {"btn_demonLogin", &MainScenePopup::btn_demonLogin},
        {"btn_demonInvasion", &MainScenePopup::btn_demonInvasion},
        {"btn_dailyReward", &MainScenePopup::btn_dailyReward},
        {"btn_community", &MainScenePopup::btn_community},
        {"btn_unlockAllCharactersPackage", &MainScenePopup::btn_unlockAllCharactersPackage},
        {"btn_flashSaleOreRuneBundle", &MainScenePopup::btn_flashSaleOreRuneBundle},
        {"btn_blackFridaySale", &MainScenePopup::btn_blackFridaySale},
        {"btn_eventPopup", &MainScenePopup::btn_eventPopup},
    };
    return buttons;
}

void MainScenePopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    if (context != nullptr) {
        const platform::inject::InjectionBinder& binder = context->Injection();
        if (!services.HasPorts())
            if (const auto bound = binder.TryGet<MainSceneServices>()) static_cast<MainSceneServices&>(services) = *bound;
        if (services.signals == nullptr) services.signals = &binder;
        popupManager = binder.TryGet<PopupManager>();
        notices = binder.TryGet<PopupNotifyManager>();
        sounds = binder.TryGet<av::SoundManager>();
        tutorial = binder.TryGet<dungeon::TutorialManager>();
        resources = binder.TryGet<core::ResourcesLoader>();
        dressing = ModelDressing::Of(binder);
    }
    if (services.signals != nullptr)
        InstantiateUserResourcesView(*services.signals, InstantiateUserResourcesParameter(
                                                            UserResourcesLeftCornerType::User, resources_container,
                                                            nullptr, ""));
    AttachClickHandlers();
    if (services.signals != nullptr) {
        if (SceneObject* adventure = btn_adventure.Get())
            InstantiateUIFx(*services.signals, ButtonAdventure, *adventure, kButtonFxDepthOffset, true);
        if (SceneObject* challenge = btn_challenge.Get())
            InstantiateUIFx(*services.signals, ButtonChallenge, *challenge, kButtonFxDepthOffset, true);
    }
    if (popupManager)
        hideListener = popupManager->ListenOnHidePopup(
            [this](dungeon::BasePopup& popup, bool showAnotherPopup) { OnHidePopup(popup, showAnotherPopup); });
}

void MainScenePopup::OnPopupDestroy() {
    if (popupManager) popupManager->UnListenOnHidePopup(hideListener);
}

void MainScenePopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    platform::ui::parts::RelayoutTableAbove(btn_cosmeticGallery);
    if (sounds) sounds->playMusic(av::MusicScene::MAIN, 0.0f);
    if (notices)
        notices->Check(kMainSceneName, [this] { ShowMainTutorial(); });
    else
        ShowMainTutorial();
}

void MainScenePopup::OnPopupDisable() {
    app::PlayState()->SetIsFirstTimeLogin(false);
    ClearModelPreview();
}

void MainScenePopup::ShowMainTutorial() {
    if (tutorial) tutorial->Dispatch(dungeon::TutorialKey::SHOW_MAIN);
}

void MainScenePopup::Show() {
    Owner().SetActive(true);
    time = kRecheckSeconds;
    ApplyVisibilityRules();
    LoadModelPreview();
}

void MainScenePopup::LoadModelPreview() {
    // A showing while the hub is up replaces the preview instead of adding
    // a second one.
    ClearModelPreview();
    userdata::MainCharacterData* hero = Hero();
    if (hero == nullptr || !resources || !modelRoot.Get()) return;
    modelLogic = std::make_shared<DefaultLoadModelLogic>(modelRoot);
    const features::PetUtilities::Sources pets{resources, app::PlayState()->GetConfigManager()};
    Utils::LoadModelReview(
        *hero, dressing, *resources,
        [this, pets](SceneObject& model) {
            userdata::MainCharacterData* shown = Hero();
            if (shown == nullptr) return;
            const platform::engine::Transform& placed = model.GetTransform();
            features::PetUtilities::LoadPetPreview(pets, *shown, modelLogic, placed.LocalPosition(),
                                                   placed.LocalEulerAngles());
        },
        modelLogic);
}

void MainScenePopup::ClearModelPreview() {
    modelLogic.reset();
    if (SceneObject* root = modelRoot.Get()) Utils::ClearModel(*root);
}

void MainScenePopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    time -= deltaTime;
    if (time > 0.0f) return;
    CheckUnlockFlashSale();
    CheckUnlockVendor();
    time = kRecheckSeconds;
}

userdata::MainCharacterData* MainScenePopup::Hero() const {
    return services.currentHero ? services.currentHero() : nullptr;
}

void MainScenePopup::SetVisible(const ObjectHandle& button, bool visible) {
    SceneObject* object = button.Get();
    if (object == nullptr) return;
    object->SetActive(visible);
    platform::ui::parts::RelayoutTableAbove(button);
}

template <class C>
void MainScenePopup::CheckHeroRule(const ObjectHandle& button, helpers::FeatureName feature) {
    userdata::MainCharacterData* hero = Hero();
    if (!services.HasPorts() || hero == nullptr) return;
    C condition(services, *hero);
    CheckUnlockFeature(button, feature, condition);
}

void MainScenePopup::CheckUnlockFeature(const ObjectHandle& button, helpers::FeatureName feature,
                                        Condition& condition) {
    const bool unlocked = services.HasPorts() && services.unlocks->IsUnlockFeature(feature);
    SetVisible(button, unlocked && condition.IsSatisfyingConditions());
}

void MainScenePopup::ApplyVisibilityRules() {
    userdata::MainCharacterData* hero = Hero();
    if (!services.HasPorts() || hero == nullptr) {
        core::DLog::LogError("The main scene's hub has no hero or features to show its buttons for");
        return;
    }
    using helpers::FeatureName;
    DefaultCondition always;
    CheckEnableFirstTopUp();
    CheckUnlockFeature(btn_craft, FeatureName::Crafting, always);
    CheckHeroRule<HotDealCondition>(btn_hotdeal, FeatureName::HotDeal);
    CheckHeroRule<LevelUpCondition>(btn_levelUpPackage, FeatureName::LevelUpPackage);
    CheckHeroRule<SubscribeCondition>(btn_subscribePackage, FeatureName::SubscribePackage);
    // The promotion ships locked; a deployment that names its page's address
    // shows it.
    SetVisible(btn_crossPromotion, services.unlocks->IsUnlockFeature(FeatureName::CrossPromotion) ||
                                       !services.unlocks->CrossPromotionUrl().empty());
    CheckUnlockFeature(btn_mastery, FeatureName::Mastery, always);
    CheckHeroRule<PetCondition>(btn_petPack, FeatureName::PetPackages);
    CheckHeroRule<RuneCondition>(btn_runePack, FeatureName::RunePackages);
    CheckHeroRule<AncientCondition>(btn_ancientPack, FeatureName::AncientPackages);
    CheckHeroRule<AccessoryCondition>(btn_accessoryPack, FeatureName::AccessoryPackages);
    CheckHeroRule<DoubleExpCondition>(btn_doubleExp, FeatureName::DoubleExpPackage);
    CheckUnlockFeature(btn_shopTreasure, FeatureName::CardShop, always);
    CheckUnlockFeature(btn_cosmeticGallery, FeatureName::Gallery, always);
    CheckUnlockFeature(btn_petList, FeatureName::Pet, always);
    CheckUnlockFeature(btn_rune, FeatureName::Rune, always);
    CheckUnlockFeature(btn_shopResources, FeatureName::Store, always);
    CheckUnlockFeature(btn_community, FeatureName::Community, always);
    CheckUnlockShowFlashSaleOreRuneBundle();
    CheckUnlockAllCharactersPackage();
    CheckUnlockShopBlackFriday();
    CheckUnlockFlashSale();
    CheckUnlockVendor();
    CheckUnLockPiggy();
    CheckUnlockQuest();
    CheckUnlockEvent();
    CheckUnlockDemonInvasion();
    CheckUnlockXmasOnline();
    CheckUnlockCampaign();
    CheckUnlockEventPopup();
    SortPackages();
    LimitPackages();
}

void MainScenePopup::CheckEnableFirstTopUp() { CheckHeroRule<FirstTopUpCondition>(btn_firstTime, helpers::FeatureName::FirstTopUp); }

void MainScenePopup::CheckUnLockPiggy() {
    userdata::MainCharacterData* hero = Hero();
    if (!services.HasPorts() || hero == nullptr) return;
    for (const auto& [button, type] : {std::pair{&btn_piggyBank, PiggyBankType::SOUL},
                                       std::pair{&btn_crystalPiggyBank, PiggyBankType::CRYSTAL}}) {
        PiggyBankCondition condition(services, *hero, type);
        CheckUnlockFeature(*button, helpers::FeatureName::PiggyBank, condition);
        if (!IsShown(*button)) continue;
        if (auto* bank = button->Get()->GetComponent<MainScenePiggyBank>())
            bank->Active(*services.shop, *hero);
    }
}

void MainScenePopup::CheckUnlockQuest() {
    const bool unlocked = services.HasPorts() && (services.unlocks->IsUnlockFeature(helpers::FeatureName::DailyLogin) ||
                                            services.unlocks->IsUnlockFeature(helpers::FeatureName::Mission) ||
                                            services.unlocks->IsUnlockFeature(helpers::FeatureName::Achivement));
    SetVisible(btn_questGroup, unlocked);
}

void MainScenePopup::CheckUnlockEvent() {
    // The login event's calendar is reached only from the event list, so the
    // list's button shows while that event runs too.
    const bool on = services.HasPorts() && (services.events->IsAnniversaryLoginEventOn() ||
                                            services.events->IsAnniversaryQuestEventOn() ||
                                            services.events->IsDoublePackageValueEventOn() ||
                                            services.events->IsEventLoginAvailable());
    SetVisible(btn_event, on);
}

void MainScenePopup::CheckUnlockDemonInvasion() {
    const bool on = services.HasPorts() && services.events->IsDemonInvasionAvailable();
    SetVisible(btn_demonInvasion, on);
    SetVisible(btn_demonLogin, on);
}

void MainScenePopup::CheckUnlockXmasOnline() {
    SetVisible(btn_xmasOnline, services.HasPorts() && !services.events->IsXmasOnlineOver());
}

void MainScenePopup::CheckUnlockCampaign() {
    SetVisible(btn_7dayCampaign,
               services.HasPorts() && services.events->IsCampaignFeatureEnabled() && !services.events->IsCampaignEventEnd());
}

void MainScenePopup::CheckUnlockEventPopup() {
    bool open = false;
    for (const char* key : kEventWindowKeys) open = open || (services.HasPorts() && services.events->IsEventWindowOpen(key));
    SetVisible(btn_eventPopup, open || (services.HasPorts() && services.events->IsEventShopAvailable()));
}

void MainScenePopup::CheckUnlockShowFlashSaleOreRuneBundle() {
    SetVisible(btn_flashSaleOreRuneBundle, services.HasPorts() && services.shop->IsFlashSaleOreRuneBundleUnlocked());
}

void MainScenePopup::CheckUnlockAllCharactersPackage() {
    SetVisible(btn_unlockAllCharactersPackage, services.HasPorts() && services.shop->IsAllCharactersPackageUnlocked());
}

void MainScenePopup::CheckUnlockShopBlackFriday() {
    SetVisible(btn_blackFridaySale, services.HasPorts() && services.shop->IsShopBlackFridayUnlocked());
}

void MainScenePopup::CheckUnlockFlashSale() { CheckHeroRule<FlashSaleCondition>(btn_flashSale, helpers::FeatureName::FlashSaleEvent); }

void MainScenePopup::CheckUnlockVendor() { CheckHeroRule<VendorCondition>(btn_shopVendor, helpers::FeatureName::Vendor); }

void MainScenePopup::SortPackages() {
    SceneObject* column = packContainer.Get();
    if (column == nullptr || !services.HasPorts()) return;
    const std::string order = services.analytics->GetString(kDealOrderKey);
    if (order.empty()) return;
    const std::vector<std::string> names = helpers::SplitText(order, ',');
    for (std::size_t index = 0; index < names.size(); ++index) {
        SceneObject* child = column->FindChild(names[index]);
        if (child != nullptr) child->SetSiblingIndex(static_cast<int>(index));
    }
}

void MainScenePopup::LimitPackages() {
    SceneObject* column = packContainer.Get();
    if (column == nullptr || !services.HasPorts()) return;
    int32_t remaining = services.analytics->GetInt(kLimitPackKey);
    if (!IsShown(btn_piggyBank)) --remaining;
    if (!IsShown(btn_crystalPiggyBank)) --remaining;
    for (int i = 0; i < column->ChildCount(); ++i) {
        SceneObject* child = column->GetChild(i);
        if (remaining <= 0) child->SetActive(false);
        if (child->ActiveSelf()) --remaining;
    }
    platform::ui::parts::Relayout(packContainer);
}

void MainScenePopup::SendShopClickObject(const std::string& name) {
    userdata::MainCharacterData* hero = Hero();
    if (hero == nullptr || !services.HasPorts()) return;
    const int32_t count = hero->IncreaseClickObjectInMainScene(name);
    services.analytics->SendShopClickIconInMainScene(*hero, name, count);
}

void MainScenePopup::OnHidePopup(dungeon::BasePopup& popup, bool showAnotherPopup) {
    if (!Owner().ActiveInHierarchy() || &popup == this || showAnotherPopup) return;
    if (dynamic_cast<BlockInputPopup*>(&popup) != nullptr || dynamic_cast<RewardReceivePopup*>(&popup) != nullptr ||
        popup.TypeName() == "ChangeDisplayNamePopup")
        return;
    if (notices && notices->IsInSequence()) return;
    if (popupManager && !popupManager->IsLastestPopup(*this)) return;
    ShowMainTutorial();
}

void MainScenePopup::ClickBack() {
    dungeon::ShowConfirmPopupParameter question;
    question.content = av::LocalizationText::GetString(kCloseAppConfirmText, true);
    question.btnLefttext = av::LocalizationText::BTN_NO();
    question.btnRightText = av::LocalizationText::BTN_YES();
    question.btnRightAction = [] { platform::engine::Application::Quit(); };
    question.enableClose = false;
    question.enableBack = true;
    OpenScreen<dungeon::ShowConfirmPopupSignal>(services.signals, std::move(question));
}


void MainScenePopup::ShowMemoryShard() { OpenScreen<features::ShowMemoryShardPopupSignal>(services.signals); }

void MainScenePopup::AttachClickHandlers() {
    using platform::ui::parts::OnClick;
    OnClick(btn_skill, [this] { OpenScreen<dungeon::ShowSkillTreePopupSignal>(services.signals); });
    OnClick(btn_equipment, [this] { OpenScreen<dungeon::ShowEquipmentPopupSignal>(services.signals); });
    OnClick(btn_adventure, [this] {
        Hide();
        OpenScreen<dungeon::ShowWorldmapPopupSignal>(services.signals, dungeon::ShowWorldmapParameter{
            dungeon::ShowWorldmapType::CurrentNode, false, 0, false});
    });
    OnClick(btn_challenge, [this] {
        Hide();
        OpenScreen<ShowChallengeMapPopupSignal>(services.signals);
    });
    OnClick(btn_shopResources, [this] { OpenScreen<dungeon::ShowShopPopupSignal>(services.signals, dungeon::ShopTabType::Beginner); });
    OnClick(btn_shopTreasure, [this] { OpenScreen<ShowShopTreasurePopupSignal>(services.signals, ShopTreastureType::WEAPON); });
    OnClick(btn_shopVendor, [this] { OpenScreen<ShowShopVendorPopupSignal>(services.signals, ShopVendorTabType::Vendor); });
    OnClick(btn_questGroup, [this] { OpenScreen<ShowMainSceneSubPopupSigal>(services.signals, MainSceneSubPopup::Mode::Quest); });
    OnClick(btn_rune, [this] { OpenScreen<features::ShowChestPopupSignal>(services.signals); });
    OnClick(btn_firstTime, [this] {
        OpenScreen<dungeon::ShowFirstTimePurchasePopupSignal>(services.signals);
        if (userdata::MainCharacterData* hero = Hero(); hero && services.HasPorts())
            services.analytics->SendShopAndIapClickFirstTimePurchase(*hero);
        SendShopClickObject("FirstTimePurchase");
    });
    OnClick(btn_hotdeal, [this] { ClickHotDeal(); });
    OnClick(btn_levelUpPackage, [this] { ClickLevelUpPackage(); });
    OnClick(btn_subscribePackage, [this] { ClickSubscribePackage(); });
    OnClick(btn_cosmeticGallery, [this] { OpenScreen<dungeon::ShowCosmeticGalleryPopupSignal>(services.signals); });
    OnClick(btn_switch, [this] { ClickSwitch(); });
    OnClick(btn_crossPromotion, [this] {
        OpenScreen<ShowCrossPromotionSignal>(services.signals,
                                             services.HasPorts() ? services.unlocks->CrossPromotionUrl() : std::string());
    });
    OnClick(btn_mastery, [this] { OpenScreen<dungeon::ShowMasteryPopupSignal>(services.signals); });
    OnClick(btn_piggyBank, [this] {
        OpenScreen<ShowPiggyBankPopupSignal>(services.signals, PiggyBankType::SOUL);
        SendShopClickObject("PiggyBank");
    });
    OnClick(btn_petList, [this] { OpenScreen<features::ShowPetListPopupSignal>(services.signals); });
    OnClick(btn_memoryShard, [this] { ShowMemoryShard(); });
    OnClick(btn_craft, [this] { OpenScreen<ShowCraftingPopupSignal>(services.signals, CraftingTabType::CraftEquipment); });
    OnClick(btn_runePack, [this] {
        OpenScreen<ShowAllRunePackageSignal>(services.signals);
        SendShopClickObject("RunePack");
    });
    OnClick(btn_petPack, [this] {
        OpenScreen<ShowAllPetSignal>(services.signals);
        SendShopClickObject("PetPack");
    });
    OnClick(btn_event, [this] { OpenScreen<ShowMainSceneSubPopupSigal>(services.signals, MainSceneSubPopup::Mode::Event); });
    OnClick(btn_xmasOnline, [this] {
        OpenScreen<ShowXmasOnlinePopupSignal>(services.signals);
        SendShopClickObject("XMas");
    });
    OnClick(btn_crystalPiggyBank, [this] {
        OpenScreen<ShowPiggyBankPopupSignal>(services.signals, PiggyBankType::CRYSTAL);
        SendShopClickObject("CrystalPiggyBank");
    });
    OnClick(btn_doubleExp, [this] {
        OpenScreen<ShowDoubleExpPackagePopupSignal>(services.signals);
        SendShopClickObject("DoubleExp");
    });
    OnClick(btn_flashSale, [this] {
        OpenScreen<features::ShowFlashSaleEventPopupSignal>(services.signals);
        SendShopClickObject("FlashSale");
    });
    OnClick(btn_ancientPack, [this] {
        OpenScreen<ShowAllAncientPackageSignal>(services.signals);
        SendShopClickObject("AncientPack");
    });
    OnClick(btn_accessoryPack, [this] { OpenScreen<ShowAllAccessoryPackageSignal>(services.signals); });
    OnClick(btn_7dayCampaign, [this] { OpenScreen<ShowCampaignPopupSignal>(services.signals, ShowCampaignParameters{}); });
    OnClick(btn_demonLogin, [this] { OpenScreen<ShowDemonDailyLoginSignal>(services.signals); });
    OnClick(btn_demonInvasion, [this] { ClickDemonInvasion(); });
    OnClick(btn_dailyReward, [this] { OpenScreen<ShowDailyRewardPopupSignal>(services.signals); });
    OnClick(btn_community, [this] { OpenScreen<ui::ShowCommunityPopupSignal>(services.signals); });
    OnClick(btn_unlockAllCharactersPackage,
            [this] { OpenScreen<ShowUnlockAllCharactersPopupSignal>(services.signals, std::function<void()>([] {})); });
    OnClick(btn_flashSaleOreRuneBundle,
            [this] { OpenScreen<ShowFlashSaleOreRuneBundleSignal>(services.signals, std::function<void()>([] {})); });
    OnClick(btn_blackFridaySale, [this] {
        OpenScreen<ShowShopBlackFridaySalePopupSignal>(services.signals, ShopBlackFridaySaleTabType::Items, std::function<void()>([] {}));
    });
    OnClick(btn_eventPopup, [this] { OpenScreen<ShowEventPopupSignal>(services.signals); });
}

features::ShopCardServices MainScenePopup::ShopCards() const {
    return features::ShopCardServices{services.signals, app::PlayState()->GetConfigManager(), services.currentHero,
                                      [unlocks = services.unlocks](const userdata::MainCharacterData& hero) {
                                          return unlocks ? unlocks->HeroLevel(hero) : 1;
                                      }};
}

void MainScenePopup::ClickHotDeal() {
    userdata::MainCharacterData* hero = Hero();
    OpenScreen<dungeon::ShowShopPopupSignal>(services.signals, dungeon::ShopTabType::LimitedTime);
    if (hero == nullptr || !services.HasPorts()) return;
    const features::ShopCardServices cards = ShopCards();
    const auto shop = cards.configs ? cards.configs->GetConfig<config::ShopConfig>() : nullptr;
    const int32_t productId = services.analytics->GetInt(HotDealCondition::kHotDealKey);
    if (const config::BundlePackageProductInfo* product = shop ? shop->GetBundlePackageProductInfo(productId) : nullptr)
        features::BundleCardViewParamater(*product, ItemLocationId::MainScene, dungeon::ShopTabType::None, cards)
            .OnClick(btn_hotdeal.Get());
    services.analytics->SendShopAndIapClickHotDeal(*hero);
    SendShopClickObject("HotDeal");
}

void MainScenePopup::ClickLevelUpPackage() {
    userdata::MainCharacterData* hero = Hero();
    if (hero != nullptr && services.HasPorts() && services.shop->IsUseOldLevelUpPackage(*hero)) {
        OpenScreen<features::ShowLevelUpPackageRewardPopupSignal>(
            services.signals, features::IShowLevelUpPackagePopupParameter{features::ShowOldLevelUpPackageParameter{}});
        SendShopClickObject("LevelUp");
        return;
    }
    features::NewLevelUpPackageCardViewParameter(ItemLocationId::MainScene, ShopCards()).OnClick(btn_levelUpPackage.Get());
}

void MainScenePopup::ClickSubscribePackage() {
    if (userdata::MainCharacterData* hero = Hero())
        features::ShopUtils::GetSubscribePackageLogic(*hero, ShopCards())->CardViewParameter()->OnClick(btn_subscribePackage.Get());
    SendShopClickObject("Subscribe");
}

void MainScenePopup::ClickSwitch() {
    features::CheckAndShowCharacterSelectionPopup(services.signals, services.unlocks.get());
}

void MainScenePopup::ClickDemonInvasion() {
    Hide();
    OpenScreen<dungeon::ShowMainDemonPopupSignal>(services.signals, dungeon::ShowPopupNotifyParameter{[] {}, [] {}});
}

}  // namespace ui
