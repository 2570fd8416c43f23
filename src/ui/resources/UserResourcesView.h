#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/resources/InstantiateUserResourcesParameter.h"
#include "ui/widgets/AutoSaveFxController.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class DoubleExpBuff;
class VideoPointPurchases;
struct ShowSettingPopupSignal;
struct ShowShopPopupSignal;
struct ShowTooltipPopupSignal;
enum class ShopTabType : int32_t;
}  // namespace dungeon
namespace userdata {
class MainCharacterData;
}

namespace ui {

class ArenaPort;
class HeroRosterPort;
struct ShowPurchaseSkillPointPopupSignal;
struct ShowBundlePackageThreeProductPopupSignal;

// What the resource bar reads and where its buttons lead, set by its
// mediator from the context; a missing one leaves its part unchanged.
struct UserResourcesServices {
    std::shared_ptr<HeroRosterPort> roster;
    std::shared_ptr<ArenaPort> arena;
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<dungeon::VideoPointPurchases> videoPoints;
    std::shared_ptr<dungeon::DoubleExpBuff> doubleExp;
    std::shared_ptr<dungeon::ShowShopPopupSignal> showShop;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> showTooltip;
    std::shared_ptr<dungeon::ShowSettingPopupSignal> showSetting;
    std::shared_ptr<ShowPurchaseSkillPointPopupSignal> showPurchaseSkillPoint;
    std::shared_ptr<ShowBundlePackageThreeProductPopupSignal> showBundleThreeProducts;
};

// The strip at the top of the hub and the full-screen screens: the player's
// data or a back button with a title on the left, the chosen currencies and
// counters with their recovery timers and shortcut buttons on the right,
// the settings button, the double-experience badge and the autosave
// indicator. It refreshes its numbers every frame while there is a hero.
class UserResourcesView : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/UserResourceBar";
    static constexpr int kVideoTicketFx = 143;

    platform::engine::ObjectHandle lb_title, lb_crystal, lb_soul, lb_stamina, lb_videoPoint, lb_staminaRecovery,
        lb_vodRecovery, lb_skillPoint, lb_arenaKey, lb_arenaKeyRecovery;
    platform::engine::ObjectHandle resourcesContainer;
    platform::engine::ObjectHandle UserDataView;
    platform::engine::ObjectHandle sp_border;
    platform::engine::ObjectHandle userDataContainer, titleContainer;
    platform::engine::ObjectHandle btn_back, btn_crystal, btn_soul, btn_stamina, btn_skillPoint, btn_setting, btn_vod,
        btn_arenaKey;
    platform::engine::ObjectHandle wg_fxSave, fxSave, tweenSave;
    platform::engine::ObjectHandle wg_staminaRecovery, wg_arenaKeyRecovery, wg_vodRecovery;
    platform::engine::ObjectHandle wg_stamina, wg_videoPoint, wg_crystal, wg_soul, wg_skillPoint, wg_arenaKey;
    platform::engine::ObjectHandle icon_videoPoint, icon_videoTicket;
    platform::engine::ObjectHandle table_resources;
    platform::engine::ObjectHandle MainSceneDoubleExpBuff;
    // The skill preset whose points are shown (0 PVE).
    int32_t preset = 0;
    dungeon::ControlLinks links;
    UserResourcesServices services;

    void Init(InstantiateUserResourcesParameter parameter);
    // Shows or hides the currencies and the settings button the bar was
    // made with (a screen showing another player's hero hides them).
    void ShowResourcesAndSetting(bool shown);
    void EnableDoubleExpbuff();
    // Reads the hero into every label (what each frame does).
    void Refresh();
    // Plays the autosave indicator (a save notice while the bar is active).
    void PlayAutoSave();
    const AutoSaveFxController* AutoSave() const { return autoSaveFxController ? &*autoSaveFxController : nullptr; }

    // The shop shortcut of a bundle category: the shop on the crystal tab
    // and the category's packs over it while one can still be bought, else
    // the shop on the default tab.
    void StartShortcut(std::string category, dungeon::ShopTabType defaultTab);

    // The video points' recovery time shown, or none when the timer hides:
    // in daily mode with points left it hides; in daily mode without, it
    // counts to the next day; otherwise to the next point.
    static std::optional<int64_t> VideoRecoveryTime(bool dailyMode, int32_t current, int64_t toNextDay,
                                                    int64_t toNextPoint);

private:
    void OnViewAwake() override;
    // The currencies' and the settings button's visibility from the parameter.
    void ShowChosenParts();
    void OnEnable() override;
    void Update(float deltaTime) override;
    void AttachButtons();
    void OnClickVod();
    void OnClickSkillPoint();
    void ShowTooltip(const std::string& text);
    void RefreshVideoPoints(userdata::MainCharacterData& hero);
    bool VideoDailyMode() const;

    std::optional<InstantiateUserResourcesParameter> parameter;
    bool resourcesAndSettingShown = true;
    std::optional<AutoSaveFxController> autoSaveFxController;
};

// Plays the autosave indicator on a save and shows the double-experience
// badge after its purchase.
class UserResourcesMediator final : public dungeon::ListeningMediator<UserResourcesView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

// Makes the bar from its template under the parameter's parent and sets it
// up; null (logged) when the parent is gone or the template cannot be made.
UserResourcesView* InstantiateUserResourcesView(const platform::inject::InjectionBinder& binder,
                                                InstantiateUserResourcesParameter parameter);

}  // namespace ui
