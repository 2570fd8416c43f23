/*
 * Fills the arena's leaderboard rows and the player's own card. The container builds a fixed set
 * of rows on waking and reuses them: Show hands each row its entry or hides it, and clicks come
 * back from the row through callbacks to the container, which opens a player's details or a
 * replay. Rows and card both turn a raw star count into a Standing and draw the tier, division and
 * rank from it through the same helpers. Opening details or a replay stores the scroll offset,
 * which the next Show uses once.
 */
#include "features/arena/ui/ArenaLeaderboardViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/arena/DuelArenaWinStarView.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/ui/ArenaTexts.h"
#include "features/equipment/UserDataUtils.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::ArenaDivision;
using userdata::ArenaTier;

// The formatter takes 32 bits, so the power is clamped first. A power of 3,000,000,000 is
// formatted as 2,147,483,647 instead of wrapping to a negative number.
std::string Power(int64_t power) {
    return helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(std::clamp<int64_t>(power, INT32_MIN, INT32_MAX)));
}

// The tier, division and lit stars of a star count, as the arena's ladder
// reads them.
struct Standing {
    ArenaTier tier = ArenaTier::BRONZE;
    ArenaDivision division = ArenaDivision::ONE;
    int32_t stars = 0;

    // The parser fills plain integers, which are then cast to the enums without a range check. The
    // start values, tier 0, division 1 and no stars, stand for whatever it leaves unset.
    static Standing Of(int64_t rawStars) {
        int64_t tier = 0;
        int32_t division = 1;
        int32_t star = 0;
        ArenaUtilities::ParseFromRawStars(rawStars, tier, division, star);
        return {static_cast<ArenaTier>(tier), static_cast<ArenaDivision>(division), star};
    }
};

void ShowAvatar(const platform::engine::ObjectHandle& part, int32_t groupId, float height) {
    // The sprite is set before the resize, so the height is applied to the picture now shown.
    parts::SetSprite(part, dungeon::CharacterAvatarSprite(groupId));
    if (auto* avatar = parts::ComponentOf<platform::ui::Sprite>(part)) avatar->ResizeToHeight(height);
}

}  // namespace

// Falls back to "icon_global" when the code is empty, the sprite has no atlas or the atlas lacks
// the flag. A code of "us" looks for "icon_us", so the code's letter case has to match the atlas's
// names.
void ShowFlag(const platform::engine::ObjectHandle& part, const std::string& countryCode) {
    auto* flag = parts::ComponentOf<platform::ui::Sprite>(part);
    if (flag == nullptr) return;
    const std::string name = "icon_" + countryCode;
    const bool known = !countryCode.empty() && flag->atlas != nullptr && flag->atlas->Find(name) != nullptr;
    flag->spriteName = known ? name : "icon_global";
}

// Label and badge are updated together or not at all: if either component is missing, both stay as
// they were.
void ShowDivision(const platform::engine::ObjectHandle& label, const platform::engine::ObjectHandle& sprite,
                  ArenaTier tier, ArenaDivision division, int32_t rank) {
    auto* text = parts::ComponentOf<platform::ui::Label>(label);
    auto* badge = parts::ComponentOf<platform::ui::Sprite>(sprite);
    if (text == nullptr || badge == nullptr) return;
    ArenaUtilities::UpdateDivision(*text, tier, division, rank, *badge);
    // The champion's rank stands in the badge's place.
    parts::SetShown(sprite, tier != ArenaTier::CHAMPION);
}

void ArenaLeaderboardRowView::OnViewAwake() {
    links.Resolve(Owner());
    // The callbacks and data are read at the time of the click. The container can therefore set
    // the callbacks after the row has woken, and a reused row reports the entry it shows now. An
    // unset callback makes the click do nothing.
    parts::OnClick(Owner().Handle(), [this] {
        if (OnClick) OnClick(Owner(), data);
    });
    parts::OnClick(btn_replay, [this] {
        if (ClickButtonReplay) ClickButtonReplay(Owner(), data);
    });
}

// Index 0 has a colour of its own, and the rest alternate: 1 is odd, 2 even, 3 odd.
platform::engine::Color ArenaLeaderboardRowView::BgColor(int32_t index) {
    if (index == 0) return kFirstBg;
    return index % 2 == 0 ? kEvenBg : kOddBg;
}

void ArenaLeaderboardRowView::Show(int32_t index, const ArenaLeaderboardRowData& shown, bool isRecord) {
    Owner().SetActive(true);
    data = shown;
    parts::SetText(lb_index, fmt::format("{0}.", index + 1));
    UpdateData(shown);
    UpdateBg(index);
    // For a record the colour tells the result instead of the position, and it overrides the one
    // set just before. A win borrows index 0, giving kFirstBg, and a loss borrows index 2, giving
    // kEvenBg.
    if (isRecord) UpdateBg(shown.isWin ? 0 : 2);
    // The button is hidden for records too, so their replay is reached by clicking the row, where
    // the container's Click offers it.
    parts::SetShown(btn_replay, false);
}

void ArenaLeaderboardRowView::UpdateBg(int32_t index) {
    if (auto* bg = parts::WidgetOf(sp_bg)) bg->color = BgColor(index);
}

void ArenaLeaderboardRowView::UpdateData(const ArenaLeaderboardRowData& shown) {
    parts::SetText(lb_lv, std::to_string(shown.level));
    parts::SetText(lb_textLv, av::LocalizationText::LV() + ".");
    parts::SetText(lb_userName, shown.displayName);
    parts::SetText(lb_attack, Power(shown.power));
    ShowAvatar(sp_avatar, shown.characterId, kAvatarHeight);
    // One parse of the star count feeds the tier icon, the division and the league name, so the
    // three cannot disagree.
    const Standing standing = Standing::Of(shown.stars);
    parts::SetSprite(sp_tier, ArenaUtilities::ArenaTierIconName(standing.tier));
    ShowDivision(lb_divisionPoint, sp_division, standing.tier, standing.division, shown.rank);
    if (auto* league = parts::ComponentOf<platform::ui::Label>(lb_league)) {
        ArenaUtilities::GetTierName(standing.tier, *league, nullptr);
        // Size and outline are set after GetTierName has worked on the label, so the row's own
        // values are the ones that stay.
        league->fontSize = kLeagueFontSize;
        league->outlineWidth = 0;
    }
    ShowFlag(sp_country, shown.countryCode);
}

void ArenaLeaderboardContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::engine::SceneObject* rows = table.Get();
    if (services.binder != nullptr && rows != nullptr) {
        // The try surrounds the whole loop: a failure at row 3 leaves rows 0 to 2 built and usable
        // and makes no more. RowViews may thus hold fewer than kRowCount entries, and code that
        // walks it must use its size.
        try {
            for (int32_t i = 0; i < kRowCount; ++i) {
                auto& row = InstantiateViewUnder<ArenaLeaderboardRowView>(*services.binder,
                                                                          ArenaLeaderboardRowView::kTemplatePath, *rows);
                row.Owner().SetName(fmt::format("Row{0}", i));
                // The callbacks hold this container, and RowViews holds plain pointers to rows
                // that live under its table. Neither side may be used once the other is gone.
                row.OnClick = [this](platform::engine::SceneObject& o, const ArenaLeaderboardRowData& d) { Click(o, d); };
                row.ClickButtonReplay = [this](platform::engine::SceneObject& o, const ArenaLeaderboardRowData& d) {
                    ClickReplay(o, d);
                };
                RowViews.push_back(&row);
            }
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The arena's leaderboard lacks its rows: {0}", failure.what()));
        }
        parts::Relayout(table);
    }
    // The effect is an extra: without it the holder is still shown and hidden by SetLoading, and
    // IsLoading reads the holder, not the effect.
    if (platform::engine::SceneObject* holder = loadingFx.Get(); holder != nullptr && services.binder != nullptr)
        if ((loadingEffect = ui::InstantiateUIFx(*services.binder, kLoadingFxIndex, *holder, 3, true))) {
            ui::KeepWithHolder(*loadingEffect);
            parts::PlayForward(loadingEffect->Handle());
        }
    // Runs last and unconditionally, so the list starts in its loading state even when the rows or
    // the effect could not be made.
    Init();
}

void ArenaLeaderboardContainer::Init() {
    SetLoading(true);
    SetNotAvailable(false);
}

void ArenaLeaderboardContainer::SetLoading(bool loading) { parts::SetShown(loadingFx, loading); }

void ArenaLeaderboardContainer::SetNotAvailable(bool notAvailable) { parts::SetShown(text_notAvailable, notAvailable); }

bool ArenaLeaderboardContainer::IsLoading() const {
    const platform::engine::SceneObject* holder = loadingFx.Get();
    return holder != nullptr && holder->ActiveSelf();
}

bool ArenaLeaderboardContainer::IsNotAvailable() const {
    const platform::engine::SceneObject* text = text_notAvailable.Get();
    return text != nullptr && text->ActiveSelf();
}

// Fills the built rows from the front and hides the rest. With 10 rows, 4 entries hide rows 4 to
// 9, while 12 entries leave the last two unshown. The loading and not-available marks are not
// touched here; the caller switches them with their own setters.
void ArenaLeaderboardContainer::Show(const std::vector<ArenaLeaderboardRowData>& datas, bool isRecord) {
    Owner().SetActive(true);
    auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView);
    if (scroll != nullptr) scroll->ResetPosition();
    for (std::size_t i = 0; i < RowViews.size(); ++i) {
        if (i < datas.size())
            RowViews[i]->Show(static_cast<int32_t>(i), datas[i], isRecord);
        else
            RowViews[i]->Hide();
    }
    // The table is laid out again after the rows were shown or hidden, and the scroll follows
    // that, since the offset refers to the finished layout.
    parts::Relayout(table);
    if (scroll != nullptr && rememberedOffset != 0.0f) scroll->Scroll(rememberedOffset);
    // Clearing the offset makes the return a one-time matter: the next Show goes back to the
    // remembered place, and the one after it starts from the reset position.
    rememberedOffset = 0.0f;
}

// Counts by each row's own active flag, so the result does not depend on whether the container
// itself is active.
int32_t ArenaLeaderboardContainer::ShownRows() const {
    return static_cast<int32_t>(std::count_if(RowViews.begin(), RowViews.end(),
                                              [](const ArenaLeaderboardRowView* row) { return row->Owner().ActiveSelf(); }));
}

// True means the click was refused and the tooltip has been shown, so the caller must stop there.
bool ArenaLeaderboardContainer::RefuseWithoutUser(const ArenaLeaderboardRowData& rowData) const {
    if (!rowData.userId.empty()) return false;
    services.TooltipText(ArenaUtilities::GetArenaErrorMessage(static_cast<StatusCode>(110), ""));
    return true;
}

void ArenaLeaderboardContainer::RememberOffset() {
    if (const auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) rememberedOffset = scroll->Offset();
}

void ArenaLeaderboardContainer::ViewUserInfo(const ArenaLeaderboardRowData& rowData) {
    if (RefuseWithoutUser(rowData)) return;
    // The offset is stored before the signal goes out, so it is already there if a listener has
    // the list shown again at once.
    RememberOffset();
    services.Dispatch<ViewArenaUserInfoSignal>(rowData.userId);
}

// An entry without a replay goes straight to the player's details. One with a replay asks first:
// the left button opens the details, the right one plays the replay.
void ArenaLeaderboardContainer::Click(platform::engine::SceneObject&, const ArenaLeaderboardRowData& rowData) {
    if (!rowData.ArenaReplayData) {
        ViewUserInfo(rowData);
        return;
    }
    dungeon::ShowConfirmPopupParameter confirm;
    confirm.content = ArenaText("VIEW_REPLAY_NOTI");
    confirm.btnLefttext = ArenaText("VIEW_USER_INFO");
    confirm.btnRightText = ArenaText("VIEW_REPLAY");
    // The actions run after Click has returned, when the row may already show another entry, so
    // each keeps its own copy of rowData.
    confirm.btnLeftAction = [this, rowData] { ViewUserInfo(rowData); };
    confirm.btnRightAction = [this, rowData] { ClickReplay(Owner(), rowData); };
    confirm.enableClose = true;
    confirm.enableBack = false;
    services.Dispatch<dungeon::ShowConfirmPopupSignal>(confirm);
}

void ArenaLeaderboardContainer::ClickReplay(platform::engine::SceneObject&, const ArenaLeaderboardRowData& rowData) {
    if (RefuseWithoutUser(rowData)) return;
    // The offset is stored even if the entry turns out to have no replay, in which case the call
    // ends quietly. Missing duel services or a replay that does not start are logged, and the
    // player sees no message from here.
    RememberOffset();
    if (!rowData.ArenaReplayData) return;
    const auto duels = services.binder ? services.binder->TryGet<ArenaDuelServices>() : nullptr;
    if (!duels || !PlayArenaReplay(*duels, rowData))
        core::DLog::LogError(fmt::format("The replay against {0} cannot be played", rowData.userId));
}

void ArenaPersonalInfoView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    if (services.binder == nullptr) return;
    // Here the try is inside the loop, so a failure costs one star and the others are still made.
    // Empty holders are skipped as well, which means stars can be shorter than starContainer and
    // its indexes count the stars made, not the holders.
    for (const auto& holder : starContainer) {
        platform::engine::SceneObject* object = holder.Get();
        if (object == nullptr) continue;
        try {
            stars.push_back(&InstantiateViewUnder<dungeon::DuelArenaWinStarView>(
                *services.binder, dungeon::DuelArenaWinStarView::kTemplatePath, *object));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The arena card lacks its star: {0}", failure.what()));
        }
    }
}

// Without a hero the card keeps what it showed before. Without HeroProgress the level reads 1 and
// the attack power label is left alone, as its value cannot be worked out.
void ArenaPersonalInfoView::Show() {
    userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return;
    parts::SetText(lb_lvText, av::LocalizationText::LV() + ".");
    const auto progress = services.binder ? services.binder->TryGet<dungeon::HeroProgress>() : nullptr;
    parts::SetText(lb_lv, std::to_string(progress ? progress->Level(*hero) : 1));
    parts::SetText(lb_name, hero->GetDisplayName());
    ShowAvatar(sp_avatar, hero->groupId, kAvatarHeight);
    const userdata::UserSeasonProgress* season = hero->GetDuelArenaData().GetUserSeasonProgress();
    // A hero without season progress is shown with a default-made one, so the labels and stars are
    // still refreshed instead of keeping older values.
    const userdata::UserSeasonProgress shown = season != nullptr ? *season : userdata::UserSeasonProgress{};
    parts::SetText(lb_participations, ArenaFormatted("ARENA_SEASON_PARTICIPATION_FORMAT", shown.w + shown.l));
    parts::SetText(lb_winningStreaks, ArenaFormatted("ARENA_CURRENT_WINNING_STREAK_FORMAT", shown.ws));
    parts::SetText(lb_win, ArenaFormatted("ARENA_SEASON_WIN_FORMAT", shown.w));
    if (progress) parts::SetText(lb_attackpower, Power(app::UserDataUtils::GetCharacterTotalPower(*hero, *progress)));
    ShowStar(shown);
}

// Draws the standing on the card. A champion is the special case throughout: no division badge, no
// number after the tier's name, no stars either lit or dark, and another height for the tier icon.
// Without a hero the rank passed on is -1.
void ArenaPersonalInfoView::ShowStar(const userdata::UserSeasonProgress& seasonalData) {
    userdata::MainCharacterData* hero = services.Hero();
    const int32_t rank = hero != nullptr ? hero->GetDuelArenaData().GetMMrRank() : -1;
    const Standing standing = Standing::Of(seasonalData.s);
    const bool champion = standing.tier == ArenaTier::CHAMPION;
    auto* tier = parts::ComponentOf<platform::ui::Sprite>(sp_tier);
    if (tier != nullptr) {
        ArenaUtilities::GetArenaTierIcon(standing.tier, *tier);
        tier->MakePixelPerfect();
    }
    ShowDivision(lb_divisionPoint, sp_division, standing.tier, standing.division, rank);
    // The card's height is applied last, because MakePixelPerfect sets the icon's size anew.
    if (tier != nullptr) tier->ResizeToHeight(kTierHeight);
    if (auto* name = parts::ComponentOf<platform::ui::Label>(lb_tierDivision)) {
        std::string text = ArenaUtilities::GetTierName(standing.tier);
        const std::string league = ArenaText("ARENA_LEAGUE");
        // Takes every occurrence of the league word out of the tier's name. The check for an empty
        // word is needed: find would report a match at 0 each time, erase would remove nothing,
        // and the loop would not end.
        if (!league.empty())
            for (std::size_t at = text.find(league); at != std::string::npos; at = text.find(league)) text.erase(at, league.size());
        if (!champion) text += fmt::format(" {0}", static_cast<int32_t>(standing.division));
        name->text = text;
        ArenaUtilities::UpdateTierTextColor(*name, standing.tier, true, nullptr);
        name->fontSize = kTierFontSize;
    }
    // With three stars made and standing.stars at 2, stars 0 and 1 are lit and star 2 is dark.
    // Both calls are made for each star, so nothing from an earlier standing remains.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const bool lit = static_cast<int32_t>(i) < standing.stars;
        stars[i]->ActiveStarLight(!champion && lit);
        stars[i]->ActiveStarDark(!champion && !lit);
    }
    if (platform::engine::SceneObject* icon = sp_tier.Get()) {
        // The x position set by the template is kept; y depends on the champion case and z is put
        // back to 0.
        const platform::engine::Vector3 at = icon->GetTransform().LocalPosition();
        icon->GetTransform().SetLocalPosition({at.x, champion ? kChampionTierY : kTierY, 0.0f});
    }
}

// The strings are the names templates use for components and fields, so they must change together
// with the templates. Registering just records the links; each view resolves its own at the start
// of OnViewAwake.
void RegisterArenaLeaderboardComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ArenaLeaderboardRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<ArenaLeaderboardRowView>();
        dungeon::LinkAll(row.links, f,
                         {{"lb_index", &row.lb_index}, {"lb_textLv", &row.lb_textLv}, {"lb_lv", &row.lb_lv},
                          {"lb_userName", &row.lb_userName}, {"lb_attack", &row.lb_attack}, {"lb_league", &row.lb_league},
                          {"lb_divisionPoint", &row.lb_divisionPoint}, {"sp_bg", &row.sp_bg}, {"sp_tier", &row.sp_tier},
                          {"sp_division", &row.sp_division}, {"sp_avatar", &row.sp_avatar},
                          {"sp_country", &row.sp_country}, {"btn_replay", &row.btn_replay}});
    });
    registry.Register("ArenaLeaderboardContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& list = o.AddComponent<ArenaLeaderboardContainer>();
        dungeon::LinkAll(list.links, f,
                         {{"ScrollView", &list.ScrollView}, {"table", &list.table}, {"loadingFx", &list.loadingFx},
                          {"text_notAvailable", &list.text_notAvailable}});
    });
    registry.Register("ArenaPersonalInfoView", [](SceneObject& o, const ComponentFields& f) {
        auto& card = o.AddComponent<ArenaPersonalInfoView>();
        dungeon::LinkAll(card.links, f,
                         {{"lb_lvText", &card.lb_lvText}, {"lb_lv", &card.lb_lv}, {"lb_name", &card.lb_name},
                          {"lb_participations", &card.lb_participations}, {"lb_win", &card.lb_win},
                          {"lb_winningStreaks", &card.lb_winningStreaks}, {"lb_divisionPoint", &card.lb_divisionPoint},
                          {"lb_tierDivision", &card.lb_tierDivision}, {"lb_attackpower", &card.lb_attackpower},
                          {"sp_avatar", &card.sp_avatar}, {"sp_tier", &card.sp_tier}, {"sp_division", &card.sp_division}});
        // starContainer is a list of holders, so it is linked apart from the single fields above.
        dungeon::LinkList(card.links, f, "starContainer", card.starContainer);
    });
}

}  // namespace features
