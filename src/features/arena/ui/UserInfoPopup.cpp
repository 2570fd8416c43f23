/*
 * Shows another player's card with the season's figures. The command clones the hero, passes the
 * clone through the duel's guard and gives it to the popup, which writes its three own labels and
 * leaves the rest to the shared card. The background is requested last.
 */
#include "features/arena/ui/UserInfoPopup.h"

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/ui/ArenaTexts.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

}  // namespace

void UserInfoPopup::Show(std::shared_ptr<userdata::MainCharacterData> hero, const userdata::UserSeasonProgress& progress) {
    // Participations are wins plus losses: with w = 7 and l = 5 the labels get 12 and 7.
    parts::SetText(lb_participations, ArenaFormatted("ARENA_SEASON_PARTICIPATION_FORMAT", progress.w + progress.l));
    parts::SetText(lb_win, ArenaFormatted("ARENA_SEASON_WIN_FORMAT", progress.w));
    // Read before the hero is moved into ShowHero below. Without a hero the play time label keeps
    // its text.
    if (hero) parts::SetText(lb_playTime, helpers::TimeUtils::TimeToHoursFormat(hero->GetDuelArenaData().ReadPlayTimeOfCurrentSeason()));
    ShowHero(std::move(hero));
}

void ShowUserInfoPopupCmd::Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::UserSeasonProgress progress) {
    if (!hero) return;
    // What the card shows and hands on is a guarded copy: the snapshot came
    // from another player.
    auto shown = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(*hero));
    // The guard changes only the clone. The caller's hero, which may also sit in the cache of
    // viewed players, stays as it was read. When no duel services are bound, the clone is shown
    // unchanged.
    if (const auto duels = binder.TryGet<ArenaDuelServices>(); duels && duels->guardSnapshot) duels->guardSnapshot(*shown);
    GetInstance<UserInfoPopup>().Show(std::move(shown), progress);
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>()) background->Dispatch(UserInfoPopup::kBackground);
    // No device is a tester's, so no player's ids go to the clipboard.
}

void RegisterUserInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("UserInfoPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<UserInfoPopup>();
        // The shared card's fields are linked by the base class; only the three season labels are
        // added here.
        OtherHeroCardPopup::LinkCardFields(popup, f);
        dungeon::LinkAll(popup.links, f,
                         {{"lb_participations", &popup.lb_participations}, {"lb_win", &popup.lb_win}, {"lb_playTime", &popup.lb_playTime}});
    });
}

}  // namespace features
