#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/arena/ui/RewardListRowData.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class RewardListItemView;

// A tier's tab of the reward lists, named by the tier ("ARENA_TIER_GOLD").
class RewardListTabView final : public ui::AbsTabView<userdata::ArenaTier> {
public:
    std::string GetTabName(userdata::ArenaTier tier) override;
};

// One row of a reward list: the rank in words, tinted for the first three
// places, its items and, on the promotion list, the mark of a rank whose
// reward the hero received.
class RewardListRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/RewardListRowView";
    static constexpr int32_t kItemCount = 7;

    platform::engine::ObjectHandle lb_rank, table, wg_received;
    dungeon::ControlLinks links;
    std::vector<RewardListItemView*> items;
    std::optional<RewardListRowData> rowData;
    std::optional<RewardPromotionListRowData> promotionRowData;
    int32_t seasonCode = 0;

    // Red-orange, gold and silver for the first three places, white after.
    static platform::engine::Color RankColor(int32_t index);

    void Show(int32_t index, RewardListRowData row, int32_t shownSeasonCode);
    // The mark shows when the hero's promotion record holds the row's rank
    // id, whatever it says of it.
    void Show(int32_t index, RewardPromotionListRowData row, const userdata::DuelArenaData* record);
    void Hide() { Owner().SetActive(false); }

private:
    void OnViewAwake() override;
    void ShowCommon(int32_t index, const std::string& text, const std::vector<userdata::ItemInfo>& rewards);
};

// What both reward lists share: a tab per tier from bronze to champion, ten
// rows (a tier's rows past the tenth are not shown), the close button back
// to the chooser between the two lists, and the back key that only hides.
class RewardListPopupBase : public dungeon::BasePopup {
public:
    static constexpr int32_t kRowCount = 10;

    platform::engine::ObjectHandle ScrollView, Grid, btn_close;
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;
    std::vector<RewardListRowView*> rowViews;

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void SelectTab(userdata::ArenaTier tier);
    void OnChangeTab(userdata::ArenaTier tier);
    // Hides the list and opens the chooser between the two lists again.
    void Close();

protected:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void OnPopupDisable() override;
    // Shows the tier's rows in the row views, hiding the rest.
    virtual void ShowRows(userdata::ArenaTier tier) = 0;
    const config::ArenaConfig* Table() const;

    WorldMapScreenServices services;

private:
    void FireTutorial(bool shown) const;
};

// The season-end rewards of a season by final rank.
class RewardListPopup final : public RewardListPopupBase {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/RewardListPopup";

    int32_t seasonCode = 0;

    std::string_view TypeName() const override { return "RewardListPopup"; }
    void Show(int32_t shownSeasonCode);

protected:
    void ShowRows(userdata::ArenaTier tier) override;
};

// The one-time rewards of reaching each rank.
class RewardArenaPromotionRankPopup final : public RewardListPopupBase {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/RewardArenaPromotionRankListPopup";

    std::string_view TypeName() const override { return "RewardArenaPromotionRankPopup"; }
    void Show();

protected:
    void ShowRows(userdata::ArenaTier tier) override;
};

class ShowArenaRewardListPopupCmd final : public ui::ShellShowPopupCmd<int32_t> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RewardListPopup::kTemplatePath; }
    void Execute(int32_t seasonCode) override { GetInstance<RewardListPopup>().Show(seasonCode); }
};

class ShowArenaPromotionRankRewardListPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RewardArenaPromotionRankPopup::kTemplatePath; }
    void Execute() override { GetInstance<RewardArenaPromotionRankPopup>().Show(); }
};

void RegisterRewardListComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
