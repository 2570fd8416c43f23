#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/arena/RecordCacheData.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {
class DuelArenaWinStarView;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The flag of a country code ("icon_" and the code) from the flag atlas, or
// the globe when the atlas has no such flag; the raid's boards show it too.
void ShowFlag(const platform::engine::ObjectHandle& part, const std::string& countryCode);

// The division of a rank on its label and badge: a champion's label shows
// its ranking number and hides the badge.
void ShowDivision(const platform::engine::ObjectHandle& label, const platform::engine::ObjectHandle& sprite,
                  userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t rank);

// One leaderboard or duel-record row: place, level, name, power, tier with
// division or MMR rank, avatar and flag. A tap on the row and on its replay
// button each report the row.
class ArenaLeaderboardRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/ArenaLeaderboardRowView";
    static constexpr float kAvatarHeight = 88.0f;
    static constexpr int32_t kLeagueFontSize = 18;
    // Backgrounds by place: the first gold, the other even ones dark grey,
    // the odd ones none. A record shows the first's for a won duel and the
    // third's for a lost one.
    static constexpr platform::engine::Color kFirstBg{159.0f / 255.0f, 128.0f / 255.0f, 47.0f / 255.0f, 1.0f};
    static constexpr platform::engine::Color kEvenBg{51.0f / 255.0f, 51.0f / 255.0f, 51.0f / 255.0f, 1.0f};
    static constexpr platform::engine::Color kOddBg{0.0f, 0.0f, 0.0f, 0.0f};

    using RowCallback = std::function<void(platform::engine::SceneObject&, const ArenaLeaderboardRowData&)>;

    platform::engine::ObjectHandle lb_index, lb_textLv, lb_lv, lb_userName, lb_attack, lb_league, lb_divisionPoint;
    platform::engine::ObjectHandle sp_bg, sp_tier, sp_division, sp_avatar, sp_country;
    platform::engine::ObjectHandle btn_replay;
    dungeon::ControlLinks links;
    ArenaLeaderboardRowData data;
    RowCallback OnClick;
    RowCallback ClickButtonReplay;

    void Show(int32_t index, const ArenaLeaderboardRowData& shown, bool isRecord);
    void UpdateData(const ArenaLeaderboardRowData& shown);
    void UpdateBg(int32_t index);
    void Hide() { Owner().SetActive(false); }

    static platform::engine::Color BgColor(int32_t index);

private:
    void OnViewAwake() override;
};

// The list under the tabs: fifty rows made once, the loading effect while a
// board is coming and the not-available text for an empty one. The scroll
// offset the player left it at is kept across a visit to a player's card.
class ArenaLeaderboardContainer final : public platform::inject::View {
public:
    static constexpr int32_t kRowCount = 50;
    static constexpr int kLoadingFxIndex = 91;

    platform::engine::ObjectHandle ScrollView, table, loadingFx, text_notAvailable;
    dungeon::ControlLinks links;
    std::vector<ArenaLeaderboardRowView*> RowViews;
    float rememberedOffset = 0.0f;

    // Loading on, not-available off.
    void Init();
    void SetLoading(bool loading);
    void SetNotAvailable(bool notAvailable);
    bool IsLoading() const;
    bool IsNotAvailable() const;
    void Show(const std::vector<ArenaLeaderboardRowData>& datas, bool isRecord);
    void Hide() { Owner().SetActive(false); }
    void Click(platform::engine::SceneObject& o, const ArenaLeaderboardRowData& rowData);
    void ClickReplay(platform::engine::SceneObject& o, const ArenaLeaderboardRowData& rowData);
    // The rows shown now, in order.
    int32_t ShownRows() const;

private:
    void OnViewAwake() override;
    void ViewUserInfo(const ArenaLeaderboardRowData& rowData);
    // The tooltip of a row without a player; true when it was shown.
    bool RefuseWithoutUser(const ArenaLeaderboardRowData& rowData) const;
    void RememberOffset();

    WorldMapScreenServices services;
    platform::engine::SceneObject* loadingEffect = nullptr;
};

// The hero's own card: level, name, avatar, duels, wins, winning streak,
// power, tier with division or MMR rank and the division's stars.
class ArenaPersonalInfoView final : public platform::inject::View {
public:
    static constexpr float kAvatarHeight = 133.0f;
    static constexpr float kTierHeight = 324.0f;
    static constexpr int32_t kTierFontSize = 25;
    static constexpr float kTierY = 28.0f;
    static constexpr float kChampionTierY = 60.0f;

    platform::engine::ObjectHandle lb_lvText, lb_lv, lb_name, lb_participations, lb_win, lb_winningStreaks,
        lb_divisionPoint, lb_tierDivision, lb_attackpower;
    platform::engine::ObjectHandle sp_avatar, sp_tier, sp_division;
    std::vector<platform::engine::ObjectHandle> starContainer;
    std::vector<dungeon::DuelArenaWinStarView*> stars;
    dungeon::ControlLinks links;

    void Show();
    // The tier, division and stars of the season's progress.
    void ShowStar(const userdata::UserSeasonProgress& seasonalData);

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

void RegisterArenaLeaderboardComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
