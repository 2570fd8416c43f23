#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/CampaignConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/iteminfo/AbsQuestRowView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/MainSceneNotify.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace campaign {

class CampaignMasterQuestPreview;
struct UpdateCampaignPopupSignal;

// A day tab's badge: some quest of its day claimable and not claimed.
class CampaignPopupTabNotify final : public ui::AbsButtonNofity {
public:
    int32_t day = 0;
    void Init(int32_t tabDay);
    bool IsNotify() override;
};

// The hub's campaign badge: some quest claimable and not claimed.
class MainSceneCampaignNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

// One day's tab: selectable from its day on; a locked tab tells how long
// until it opens.
class CampaignPopupTabView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Campaign/CampaignPopupTabView";

    platform::engine::ObjectHandle button, wg_active, wg_deactive, wg_lock, lb_tab, badge;
    dungeon::ControlLinks links;
    int32_t tabDay = 0;
    int32_t currentDay = 0;
    bool unlocked = false;
    bool selected = false;
    // Where the tooltip of a locked tab goes; set by the popup.
    const platform::inject::InjectionBinder* signals = nullptr;

    void Init(int32_t day, int32_t current, bool isUnlocked, std::function<void(int32_t)> onSelect);
    // Selected exactly when `day` is this tab's; a selected tab runs its
    // selection callback.
    void OnChangeTab(int32_t day);
    void Tap();
    // "CAMPAIGN_TAB_TIME_UNLOCK_SHORT" (hours, minutes, seconds) under a
    // day, else "..._LONG" with the days first.
    std::string UnlockTimeText() const;

private:
    void Awake() override;
    void DrawState();

    std::function<void(int32_t)> onSelect = [](int32_t) {};
};

// One reward of a quest row: its icon and amount (a card's name for random
// rune and equipment cards).
class CampaignRowRewardView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle sp_icon, lb_quantity;
    dungeon::ControlLinks links;

    void Show(const userdata::ItemInfo& item);
    void Hide() { Owner().SetActive(false); }

    // The amount's text: the value with thousands separators; a crafting
    // material's quantity; a random rune or equipment card's name, with
    // "(x" quantity ")" above one.
    static std::string QuantityText(const userdata::ItemInfo& item, const std::string& cardName);

private:
    void Awake() override { links.Resolve(Owner()); }
};

class CampaignRowView final : public ui::AbsQuestRowView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Campaign/CampaignRowView";

    platform::engine::ObjectHandle grid;
    const config::CampaignQuestItem* quest = nullptr;
    const platform::inject::InjectionBinder* signals = nullptr;

protected:
    void OnShow(const std::any& datum, int32_t at) override;
    void ClickClaim(platform::engine::SceneObject* clicked) override;
    bool HasClaimed() override;
    bool CanClaim() override;
    int32_t QuestRequire() override;
    int32_t CurProgress() override;
    userdata::ItemInfo RewardItemInfo() override;
    std::string AchivementIcon() override;
    std::string QuestName() override;
    std::string QuestDesc() override { return {}; }
};

// The quests of one day: claimable first, then the others, claimed last.
class CampaignQuestContainer final : public platform::engine::Component {
public:
    static constexpr int32_t kRowCount = 6;

    platform::engine::ObjectHandle scrollView, table;
    dungeon::ControlLinks links;
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show(int32_t day);
    // The listed quests of the day in their drawing order.
    static std::vector<const config::CampaignQuestItem*> SortedQuestsOfDay(int32_t day);

private:
    void Awake() override { links.Resolve(Owner()); }
};

// The seven-day campaign: a tab per day, the selected day's quests, the
// master quests' preview and the time left. Closing while the master reward
// choice is open only goes back to the preview.
class CampaignPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Campaign/SevenDayCampaignPopup";

    platform::engine::ObjectHandle lb_endTime, btn_close, tabContainer, questContainer, masterPreview;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CampaignPopup"; }

    void Show(ui::ShowCampaignParameters parameters);
    void ShowQuestTab(int32_t day);
    void Refresh();
    void HidePopup();
    void ExecuteBack() override { HidePopup(); }

    // The first day shown: the lowest day with a quest to claim, else the
    // current day within 1 and the number of days.
    static int32_t FirstTabToShow();
    // "CAMPAIGN_TIME_REMAIN_END", "..._SHORT" (under a day) or "..._LONG".
    static std::string RemainText(int64_t secondsLeft);

    int32_t CurrentTab() const { return currentTab; }
    const std::vector<CampaignPopupTabView*>& Tabs() const { return tabViews; }
    CampaignMasterQuestPreview* Preview() const;

protected:
    void OnPopupAwake() override;
    void Update(float deltaTime) override;

private:
    void DrawCountdown();

    std::vector<CampaignPopupTabView*> tabViews;
    int32_t currentTab = 1;
    int64_t endTime = 0;
    float interval = 1.0f;
    ui::ShowCampaignParameters parameters;
};

// Redraws the screen whenever the campaign record changes.
class CampaignPopupMediator final : public dungeon::ListeningMediator<CampaignPopup> {
public:
    void OnRegister() override;
};

// Opens the campaign: the day's check-in first, then the screen
// (analytics: "event_7day" shown and timed).
class ShowCampaignPopupCmd final : public ui::ShellShowPopupCmd<ui::ShowCampaignParameters> {
public:
    explicit ShowCampaignPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CampaignPopup::kTemplatePath; }
    void Execute(ui::ShowCampaignParameters parameters) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The campaign opens by itself once a UTC day on the main scene while it
// runs; the notices go on when it closes.
class CampaignAutoNotify final : public ui::MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    void OnShow() override;
};

void RegisterCampaignComponents(platform::engine::ComponentRegistry& registry);

}  // namespace campaign
