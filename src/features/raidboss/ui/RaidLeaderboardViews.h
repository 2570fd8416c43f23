#pragma once

#include <functional>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// One player of a raid leaderboard: place, level, name, power, boss kills,
// rank, avatar and flag, on a background tinted by its place (the first
// gold, the other even places dark grey, odd places none). A tap on the
// row calls OnClick with the player.
class RaidLeaderboardRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidLeaderboardRowView";
    static constexpr float kAvatarHeight = 88.0f;

    platform::engine::ObjectHandle lb_index, lb_lv, lb_textLv, lb_userName, lb_attack, lb_kill, lb_divisionPoint, sp_division,
        sp_avatar, sp_country, sp_bg;
    dungeon::ControlLinks links;
    std::function<void(platform::engine::SceneObject&, const RaidLeaderboardRowData&)> OnClick;
    RaidLeaderboardRowData rowData;

    void Show(int32_t index, const RaidLeaderboardRowData& data);
    void Hide() { Owner().SetActive(false); }
    void UpdateData(const RaidLeaderboardRowData& data);
    void UpdateBg(int32_t index);

private:
    void OnViewAwake() override;
};

// The board of the chosen difficulty: fifty rows made once, the first
// fifty players shown, the loading and the not-available states. A tapped
// player's raid profile opens (a player without an id is refused with the
// tooltip of status 110), and the next fill of the list reopens it where
// the tap left it, once.
class RaidLeaderboardContainer final : public platform::inject::View {
public:
    static constexpr int32_t maxRow = 50;
    static constexpr int kLoadingFxIndex = 91;

    platform::engine::ObjectHandle ScrollView, table, loadingFx, text_notAvailable;
    dungeon::ControlLinks links;
    std::vector<RaidLeaderboardRowView*> RowViews;
    float scrollViewOffset = 0.0f;

    // Loading on, not-available off.
    void Init();
    void SetLoading(bool loading) const;
    void SetNotAvailable(bool notAvailable) const;
    void Show(const std::vector<RaidLeaderboardRowData>& rows);
    void Hide() { Owner().SetActive(false); }
    void Click(platform::engine::SceneObject& row, const RaidLeaderboardRowData& data);
    // The rows shown now.
    int32_t ShownRows() const;

private:
    void OnViewAwake() override;

    const platform::inject::InjectionBinder* binder = nullptr;
};

void RegisterRaidLeaderboardComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
