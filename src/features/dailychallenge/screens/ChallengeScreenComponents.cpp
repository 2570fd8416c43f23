/*
 * Ties the component names written in the screen templates to the C++ components behind them. Each
 * registered function adds its component to the scene object, then hands the component's handle
 * members to its links under the template's field names and reads plain settings directly. The
 * handles are usable only after the component resolves its links, as the buff popup and its cards
 * do when they awake. Field names are matched as text, so a key renamed here has to be renamed in
 * the template too.
 */
#include "features/dailychallenge/DailyChallengeApplication.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/ChallengeWinPopup.h"
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// Links what the two win popups have in common. It takes the base type, so
// ChallengeWinWithDemonInvasionPopup passes through here as well, and a control added here has to
// be considered for both templates.
void LinkResultPopup(ChallengeWinPopup& p, const ComponentFields& fields) {
    dungeon::LinkAll(p.links, fields,
                     {{"DungeonWinRewardContainer", &p.DungeonWinRewardContainer}, {"btn_lobby", &p.btn_lobby},
                      {"btn_skill", &p.btn_skill}, {"btn_inventory", &p.btn_inventory},
                      {"btn_mastery", &p.btn_mastery}, {"rightBottomButtonContainer", &p.rightBottomButtonContainer},
                      {"lb_battleTime", &p.lb_battleTime}, {"lb_rounds", &p.lb_rounds},
                      {"lb_stageName", &p.lb_stageName}, {"lb_title", &p.lb_title}});
    // A template that leaves the setting out gets false, whatever the member was initialised to.
    p.smoothTween = fields.Bool("smoothTween", false);
}

// Registers the lobby popup together with the views placed in it. They are separate components
// with links of their own, so the popup's entries for personalInfoView, eventInfoView and
// rewardContainer lead to objects that fill their own labels and tables.
void RegisterLobby(platform::engine::ComponentRegistry& registry) {
    registry.Register("DailyChallengePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DailyChallengePopup>();
        // The links take the addresses of the members, so they are filled on the component already
        // added to the object and not on a temporary that would be copied afterwards.
        dungeon::LinkAll(p.links, fields,
                         {{"personalInfoView", &p.personalInfoView}, {"eventInfoView", &p.eventInfoView},
                          {"rewardContainer", &p.rewardContainer}, {"resources_container", &p.resources_container},
                          {"btnStart", &p.btnStart}, {"btnDisable", &p.btnDisable}, {"btnOpenEvent", &p.btnOpenEvent},
                          {"objEntries", &p.objEntries}, {"objCrystalRequire", &p.objCrystalRequire},
                          {"lb_entries", &p.lb_entries}, {"lb_crystalRequire", &p.lb_crystalRequire}});
        // The tabs are one template field holding a list, so they go through LinkList into a
        // vector instead of taking one key per handle.
        dungeon::LinkList(p.links, fields, "tabViews", p.tabViews);
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("DailyChallengeTabView", [](SceneObject& object, const ComponentFields& fields) {
        auto& tab = object.AddComponent<DailyChallengeTabView>();
        // The tab knows its own fields and links them itself; a new control of the tab belongs in
        // DailyChallengeTabView::Link.
        DailyChallengeTabView::Link(tab, fields);
    });
    registry.Register("DailyChallengeEventInfoView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<DailyChallengeEventInfoView>();
        dungeon::LinkAll(v.links, fields,
                         {{"lbToken", &v.lbToken}, {"lbTimeRemain", &v.lbTimeRemain},
                          {"lbTimeResetEntry", &v.lbTimeResetEntry}, {"lbEntryPerDay", &v.lbEntryPerDay}});
    });
    registry.Register("DailyChallengePersonalInfoView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<DailyChallengePersonalInfoView>();
        dungeon::LinkAll(v.links, fields,
                         {{"lb_lvText", &v.lb_lvText}, {"lb_lv", &v.lb_lv}, {"lb_name", &v.lb_name},
                          {"lb_attackpower", &v.lb_attackpower}, {"lb_difficulty", &v.lb_difficulty},
                          {"lb_battleCount", &v.lb_battleCount}, {"lb_roundDefeated", &v.lb_roundDefeated},
                          {"lb_highestRound", &v.lb_highestRound}, {"lb_enemiesKilled", &v.lb_enemiesKilled},
                          {"lb_playedTime", &v.lb_playedTime}, {"lb_powerRecommend", &v.lb_powerRecommend},
                          {"lb_divisionPoint", &v.lb_divisionPoint}, {"sp_avatar", &v.sp_avatar},
                          {"sp_division", &v.sp_division}, {"table", &v.table}});
    });
    registry.Register("DailyChallengeRewardContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<DailyChallengeRewardContainer>();
        // The member's present value serves as the default, so a template without maxSize keeps
        // the one the class starts with.
        v.maxSize = fields.Int("maxSize", v.maxSize);
        dungeon::LinkAll(v.links, fields, {{"table", &v.table}});
    });
    registry.Register("DailyChallengeRewardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<DailyChallengeRewardView>();
        dungeon::LinkAll(v.links, fields, {{"container", &v.container}, {"lbRound", &v.lbRound}});
    });
}

// Registers the buff choice and its card. The two meet at run time: the popup creates a card from
// the card's own template under each place in runeContainer, so the popup's fields do not mention
// the cards.
void RegisterBuffChoice(platform::engine::ComponentRegistry& registry) {
    registry.Register("ChallengeSelectBuffPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<ChallengeSelectBuffPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"blackMask", &p.blackMask}, {"tweenText", &p.tweenText}, {"lb_time", &p.lb_time},
                          {"grid", &p.grid}});
        // The length of this list limits the choice: the popup makes at most one card per entry
        // and shows no more offers than it has cards.
        dungeon::LinkList(p.links, fields, "runeContainer", p.runeContainer);
        // These settings count frames, which the popup divides by 30 to get seconds. A field left
        // out keeps the class's value: tweenRune2AtFrame then stays 60, which starts the second
        // card 2 seconds in.
        p.playAtFrame = fields.Int("playAtFrame", p.playAtFrame);
        p.tweenBlackMaskDuration = fields.Int("tweenBlackMaskDuration", p.tweenBlackMaskDuration);
        p.tweenTextDuration = fields.Int("tweenTextDuration", p.tweenTextDuration);
        p.tweenRuneDuration = fields.Int("tweenRuneDuration", p.tweenRuneDuration);
        p.tweenRune1AtFrame = fields.Int("tweenRune1AtFrame", p.tweenRune1AtFrame);
        p.tweenRune2AtFrame = fields.Int("tweenRune2AtFrame", p.tweenRune2AtFrame);
        p.tweenRune3AtFrame = fields.Int("tweenRune3AtFrame", p.tweenRune3AtFrame);
        p.delayHide = fields.Int("delayHide", p.delayHide);
    });
    registry.Register("ChallengeBuffView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<ChallengeBuffView>();
        // The card's fx handle has no field here, because the card creates its selection effect
        // itself when it awakes.
        dungeon::LinkAll(v.links, fields, {{"sp_icon", &v.sp_icon}, {"lb_name", &v.lb_name}, {"lb_desc", &v.lb_desc}});
    });
}

// Registers the two result popups and the row of buttons, which is a template of its own and not
// part of either popup's fields.
void RegisterResults(platform::engine::ComponentRegistry& registry) {
    registry.Register("ChallengeWinPopup", [](SceneObject& object, const ComponentFields& fields) {
        LinkResultPopup(object.AddComponent<ChallengeWinPopup>(), fields);
    });
    registry.Register("ChallengeWinWithDemonInvasionPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<ChallengeWinWithDemonInvasionPopup>();
        LinkResultPopup(p, fields);
        // The same links receive a second set: the shared controls first, then the two that this
        // popup has beyond its base. One resolve can then cover both sets.
        dungeon::LinkAll(p.links, fields,
                         {{"lb_rankName", &p.lb_rankName},
                          {"DungeonWinRewardBounsContainer", &p.DungeonWinRewardBounsContainer}});
    });
    registry.Register("ChallengeWinButtonContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<ChallengeWinButtonContainer>();
        dungeon::LinkAll(row.links, fields, {{"btnChallenge", &row.btnChallenge}, {"table", &row.table}});
    });
}

}  // namespace

// The three groups share no component name, so their order does not matter. What does matter is
// that this runs before a template naming one of the components is built, since the registered
// name is all that leads from the template to the type.
void RegisterDailyChallengeComponents(platform::engine::ComponentRegistry& registry) {
    RegisterLobby(registry);
    RegisterBuffChoice(registry);
    RegisterResults(registry);
}

}  // namespace features
