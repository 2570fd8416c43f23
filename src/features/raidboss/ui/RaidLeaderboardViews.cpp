/*
 * Draws the raid leaderboard from plain row data. The container makes its rows once when it
 * awakes, and each later fill reuses them by showing or hiding, so a fill creates no objects. A
 * tap travels from the row's OnClick to the container's Click, which keeps the scroll offset that
 * the next Show uses up. Show leaves the loading and not-available marks as they are; whoever
 * fills the list sets them apart from the rows.
 */
#include "features/raidboss/ui/RaidLeaderboardViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ui/ArenaLeaderboardViews.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/RaidUtils.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/effects/UIFx.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// The status of a player whose hero data does not exist.
constexpr int32_t kNoCharacterData = 110;

}  // namespace

void RaidLeaderboardRowView::OnViewAwake() {
    links.Resolve(Owner());
    // Bound once, yet right for a reused row: the handler reads rowData at the moment of the tap,
    // so it reports the player last shown.
    parts::OnClick(Owner().Handle(), [this] {
        // The container sets OnClick after the row has been made, and calling an empty
        // std::function would throw, hence the test.
        if (OnClick) OnClick(Owner(), rowData);
    });
}

// The index counts from zero and the printed place from one, so index 0 reads "1.". The same
// zero-based index picks the background.
void RaidLeaderboardRowView::Show(int32_t index, const RaidLeaderboardRowData& data) {
    Owner().SetActive(true);
    rowData = data;
    parts::SetText(lb_index, fmt::format("{0}.", index + 1));
    UpdateData(data);
    UpdateBg(index);
}

// Draws from its argument and leaves rowData alone: called by itself it changes the texts and
// pictures, but a tap still reports the player given to Show.
void RaidLeaderboardRowView::UpdateData(const RaidLeaderboardRowData& data) {
    parts::SetText(lb_lv, std::to_string(data.level));
    parts::SetText(lb_textLv, av::LocalizationText::LV() + ".");
    parts::SetText(lb_userName, data.displayName);
    // The formatter is given 32 bits, so the power is clamped before the cast: 3,000,000,000 is
    // formatted as 2,147,483,647 instead of turning into another number.
    parts::SetText(lb_attack, helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(std::clamp<int64_t>(data.power, INT32_MIN, INT32_MAX))));
    // The pattern is known only at run time, so fmt::runtime is needed to skip the compile-time
    // check. A translation with a malformed placeholder throws here.
    parts::SetText(lb_kill, fmt::format(fmt::runtime(av::LocalizationText::GetString("RAID_LEADERBOARD_KILL", true)),
                                        helpers::Utils::NumberQuantityFormat(data.bossKill)));
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_divisionPoint)) RaidUtils::GetRaidRankName(data.rank, *label);
    platform::inject::Context* context = RegisteredContext();
    const auto raid = context ? context->Injection().TryGet<RaidServices>() : nullptr;
    const auto table = raid && raid->table ? raid->table() : nullptr;
    // A table implies that raid is set too, so SeasonalCode can be called without another test.
    // With no context, services or table the icon is left as it is.
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_division); icon && table)
        RaidUtils::GetRaidRankIcon(*table, raid->SeasonalCode(), data.rank, *icon);
    parts::SetSprite(sp_avatar, dungeon::CharacterAvatarSprite(data.groupId));
    // Comes after the sprite is set, so that the resize works on the new avatar and not on the
    // previous one.
    if (auto* avatar = parts::ComponentOf<platform::ui::Sprite>(sp_avatar)) avatar->ResizeToHeight(kAvatarHeight);
    ShowFlag(sp_country, data.countryCode);
}

// The colours come from the arena's leaderboard, so a change to its rule recolours the raid rows
// as well.
void RaidLeaderboardRowView::UpdateBg(int32_t index) {
    if (auto* bg = parts::WidgetOf(sp_bg)) bg->color = ArenaLeaderboardRowView::BgColor(index);
}

void RaidLeaderboardContainer::OnViewAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    binder = context ? &context->Injection() : nullptr;
    platform::engine::SceneObject* rows = table.Get();
    if (binder != nullptr && rows != nullptr) {
        // A failure ends the loop but keeps the rows already stored: if the row at index 20
        // throws, the list goes on working with 20 rows, since Show goes by the size of RowViews
        // and not by maxRow.
        try {
            for (int32_t i = 0; i < maxRow; ++i) {
                auto& row = InstantiateViewUnder<RaidLeaderboardRowView>(*binder, RaidLeaderboardRowView::kTemplatePath, *rows);
                row.Owner().SetName(fmt::format("Row{0}", i));
                // The callback holds a bare pointer to this container, so the container has to
                // outlive the taps on its rows.
                row.OnClick = [this](platform::engine::SceneObject& o, const RaidLeaderboardRowData& d) { Click(o, d); };
                RowViews.push_back(&row);
            }
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The raid's leaderboard lacks its rows: {0}", failure.what()));
        }
        parts::Relayout(table);
    }
    if (platform::engine::SceneObject* holder = loadingFx.Get(); holder != nullptr && binder != nullptr)
        if (platform::engine::SceneObject* effect = ui::InstantiateUIFx(*binder, kLoadingFxIndex, *holder, 3, true)) {
            ui::KeepWithHolder(*effect);
            parts::PlayForward(effect->Handle());
        }
    Init();
}

void RaidLeaderboardContainer::Init() {
    SetLoading(true);
    SetNotAvailable(false);
}

void RaidLeaderboardContainer::SetLoading(bool loading) const { parts::SetShown(loadingFx, loading); }

void RaidLeaderboardContainer::SetNotAvailable(bool notAvailable) const { parts::SetShown(text_notAvailable, notAvailable); }

// The order matters: back to the top, fill the rows, lay them out, then scroll. Three players on
// fifty rows show rows 0 to 2 and hide 3 to 49; players beyond the last row are dropped, and an
// empty list hides them all.
void RaidLeaderboardContainer::Show(const std::vector<RaidLeaderboardRowData>& rows) {
    Owner().SetActive(true);
    auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView);
    if (scroll != nullptr) scroll->ResetPosition();
    for (std::size_t i = 0; i < RowViews.size(); ++i) {
        if (i < rows.size())
            RowViews[i]->Show(static_cast<int32_t>(i), rows[i]);
        else
            RowViews[i]->Hide();
    }
    parts::Relayout(table);
    // Applied after the relayout, when the rows have their new places, and counted from the top
    // set above. Zero means that no tap has left an offset.
    if (scroll != nullptr && scrollViewOffset != 0.0f) scroll->Scroll(scrollViewOffset);
    // Cleared even when there is no scroll view, so one tap affects one fill and the next one
    // starts at the top.
    scrollViewOffset = 0.0f;
}

int32_t RaidLeaderboardContainer::ShownRows() const {
    return static_cast<int32_t>(
        std::count_if(RowViews.begin(), RowViews.end(), [](const RaidLeaderboardRowView* row) { return row->Owner().ActiveSelf(); }));
}

// A refused tap returns before the offset is stored, so the next fill is not moved by it.
void RaidLeaderboardContainer::Click(platform::engine::SceneObject&, const RaidLeaderboardRowData& data) {
    if (binder == nullptr) return;
    if (data.userId.empty()) {
        if (const auto tooltip = binder->TryGet<dungeon::ShowTooltipPopupSignal>())
            tooltip->Dispatch({ArenaUtilities::GetArenaErrorMessage(static_cast<StatusCode>(kNoCharacterData), "")});
        return;
    }
    // Stored before the profile signal goes out, so that a refill set off by the dispatch already
    // finds it.
    if (const auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scrollViewOffset = scroll->Offset();
    if (const auto profile = binder->TryGet<ShowRaidUserInfoSignal>())
        profile->Dispatch(ShowRaidUserInfoParameter{data.userId, data.battleCount, data.bossKill, data.totalPlayTime});
}

void RegisterRaidLeaderboardComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidLeaderboardContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& list = o.AddComponent<RaidLeaderboardContainer>();
        // The strings are the field names looked up in the template. Renaming a member is free,
        // but a string has to go on matching its template.
        dungeon::LinkAll(list.links, f,
                         {{"ScrollView", &list.ScrollView}, {"table", &list.table}, {"loadingFx", &list.loadingFx},
                          {"text_notAvailable", &list.text_notAvailable}});
    });
    registry.Register("RaidLeaderboardRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<RaidLeaderboardRowView>();
        dungeon::LinkAll(row.links, f,
                         {{"lb_index", &row.lb_index}, {"lb_lv", &row.lb_lv}, {"lb_textLv", &row.lb_textLv},
                          {"lb_userName", &row.lb_userName}, {"lb_attack", &row.lb_attack}, {"lb_kill", &row.lb_kill},
                          {"lb_divisionPoint", &row.lb_divisionPoint}, {"sp_division", &row.sp_division},
                          {"sp_avatar", &row.sp_avatar}, {"sp_country", &row.sp_country}, {"sp_bg", &row.sp_bg}});
    });
}

}  // namespace features
