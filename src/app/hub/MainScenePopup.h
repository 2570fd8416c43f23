#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/hub/MainSceneServices.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/AbsCardViewParameter.h"
#include "helpers/FeatureName.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/models/ModelReview.h"

namespace userdata {
class MainCharacterData;
}
namespace av {
class SoundManager;
}
namespace dungeon {
class TutorialManager;
}

namespace ui {

class LoadModelLogic;
class PopupManager;
class PopupNotifyManager;

// The hub of the main scene: the full-screen screen every feature opens
// from. Each showing decides by the visibility rules which buttons stand,
// orders the package column by the remote deal order and cuts it to the
// remote pack limit; while it stays open the flash-sale and vendor buttons
// are checked again every 15 seconds. Each showing loads the hero's preview
// model, dressed, into the model root, and its pet beside it; hiding the hub
// clears them.
class MainScenePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Main/MainScenePopup";
    static constexpr float kRecheckSeconds = 15.0f;
    // The effects the two battle buttons carry, by effect number.
    static constexpr int ButtonAdventure = 32;
    static constexpr int ButtonChallenge = 63;
    static constexpr int kButtonFxDepthOffset = 3;
    static constexpr const char* kCloseAppConfirmText = "CLOSE_APP_CONFIRM_TEXT";

    // The extra condition a button meets besides its feature unlock; a new
    // one is made for each check.
    class Condition {
    public:
        virtual ~Condition() = default;
        virtual bool IsSatisfyingConditions() = 0;
    };
    class DefaultCondition;
    class PiggyBankCondition;
    class HotDealCondition;
    class LevelUpCondition;
    class FirstTopUpCondition;
    class SubscribeCondition;
    class AncientCondition;
    class AccessoryCondition;
    class PetCondition;
    class RuneCondition;
    class DoubleExpCondition;
    class VendorCondition;
    class FlashSaleCondition;

    // What the hub reads and dispatches through; set before the popup
    // awakes (the show command binds it), else taken from the context.
    struct Services : MainSceneServices {
        const platform::inject::InjectionBinder* signals = nullptr;
    };

    platform::engine::ObjectHandle modelRoot;
    platform::engine::ObjectHandle btn_skill;
    platform::engine::ObjectHandle btn_equipment;
    platform::engine::ObjectHandle btn_adventure;
    platform::engine::ObjectHandle btn_challenge;
    platform::engine::ObjectHandle btn_shopResources;
    platform::engine::ObjectHandle btn_shopTreasure;
    platform::engine::ObjectHandle btn_shopVendor;
    platform::engine::ObjectHandle resources_container;
    platform::engine::ObjectHandle btn_rune;
    platform::engine::ObjectHandle btn_firstTime;
    platform::engine::ObjectHandle btn_hotdeal;
    platform::engine::ObjectHandle btn_levelUpPackage;
    platform::engine::ObjectHandle btn_subscribePackage;
    platform::engine::ObjectHandle btn_cosmeticGallery;
    platform::engine::ObjectHandle btn_switch;
    platform::engine::ObjectHandle btn_crossPromotion;
    platform::engine::ObjectHandle btn_mastery;
    platform::engine::ObjectHandle btn_piggyBank;
    platform::engine::ObjectHandle btn_petList;
    platform::engine::ObjectHandle btn_memoryShard;
    platform::engine::ObjectHandle btn_craft;
    platform::engine::ObjectHandle btn_questGroup;
    platform::engine::ObjectHandle btn_runePack;
    platform::engine::ObjectHandle btn_petPack;
    platform::engine::ObjectHandle btn_event;
    platform::engine::ObjectHandle btn_xmasOnline;
    platform::engine::ObjectHandle btn_crystalPiggyBank;
    platform::engine::ObjectHandle btn_doubleExp;
    platform::engine::ObjectHandle btn_flashSale;
    platform::engine::ObjectHandle btn_ancientPack;
    platform::engine::ObjectHandle btn_accessoryPack;
    platform::engine::ObjectHandle btn_7dayCampaign;
    platform::engine::ObjectHandle btn_demonLogin;
    platform::engine::ObjectHandle btn_demonInvasion;
    platform::engine::ObjectHandle btn_dailyReward;
    platform::engine::ObjectHandle btn_community;
    platform::engine::ObjectHandle btn_unlockAllCharactersPackage;
    platform::engine::ObjectHandle btn_flashSaleOreRuneBundle;
    platform::engine::ObjectHandle btn_blackFridaySale;
    platform::engine::ObjectHandle btn_eventPopup;
    platform::engine::ObjectHandle packContainer;
    float time = 0.0f;
    dungeon::ControlLinks links;

    // The template's names of the 38 buttons with their fields, in the
    // fields' order.
    using ButtonField = platform::engine::ObjectHandle MainScenePopup::*;
    static const std::vector<std::pair<std::string_view, ButtonField>>& Buttons();

    void SetServices(Services given) { services = std::move(given); }

    std::string_view TypeName() const override { return "MainScenePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { ClickBack(); }

    // Shows the hub and applies the rules.
    void Show();
    // The back key's question: quit the game?
    void ClickBack();

    // The general rule: visible exactly when the feature is unlocked and the
    // condition holds; the button's table is laid out again.
    void CheckUnlockFeature(const platform::engine::ObjectHandle& button, helpers::FeatureName feature,
                            Condition& condition);
    // The rules of the hub in their order, then the deal order and the pack
    // limit.
    void ApplyVisibilityRules();
    void CheckEnableFirstTopUp();
    void CheckUnLockPiggy();
    void CheckUnlockQuest();
    void CheckUnlockEvent();
    void CheckUnlockDemonInvasion();
    void CheckUnlockXmasOnline();
    void CheckUnlockCampaign();
    void CheckUnlockEventPopup();
    void CheckUnlockShowFlashSaleOreRuneBundle();
    void CheckUnlockAllCharactersPackage();
    void CheckUnlockShopBlackFriday();
    void CheckUnlockFlashSale();
    void CheckUnlockVendor();
    // The remote deal order over the package column.
    void SortPackages();
    // The remote pack limit over the package column.
    void LimitPackages();

    // The package buttons' analytics: the hero's click count for the name,
    // this click included, sent with the name.
    void SendShopClickObject(const std::string& name);
    // The hide notice of the popup stack: the hub counts as shown again.
    void OnHidePopup(dungeon::BasePopup& popup, bool showAnotherPopup);

    const Services& GetServices() const { return services; }

protected:
    void Update(float deltaTime) override;
    void OnPopupEnable() override;

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void OnPopupDestroy() override;

    void AttachClickHandlers();
    void ClickHotDeal();
    void ClickLevelUpPackage();
    void ClickSubscribePackage();
    // What the shop's cards the hub taps read and open through.
    features::ShopCardServices ShopCards() const;
    void ClickSwitch();
    void ClickDemonInvasion();
    // The memory shard button: the collection's screen.
    void ShowMemoryShard();
    // The hero's preview, then its pet beside it once the hero stands.
    void LoadModelPreview();
    void ClearModelPreview();
    void SetVisible(const platform::engine::ObjectHandle& button, bool visible);
    // The general rule with a condition C over the current hero.
    template <class C>
    void CheckHeroRule(const platform::engine::ObjectHandle& button, helpers::FeatureName feature);
    userdata::MainCharacterData* Hero() const;
    void ShowMainTutorial();

    Services services;
    std::shared_ptr<PopupManager> popupManager;
    std::shared_ptr<PopupNotifyManager> notices;
    std::shared_ptr<av::SoundManager> sounds;
    std::shared_ptr<dungeon::TutorialManager> tutorial;
    std::shared_ptr<core::ResourcesLoader> resources;
    ModelDressing dressing;
    // The model root's logic of the latest showing; let go when the hub
    // hides, so a preview still loading then is never placed.
    std::shared_ptr<LoadModelLogic> modelLogic;
    core::ListenerHandle hideListener{};
};

}  // namespace ui
