#include "app/run/DecliningPlayer.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "core/DLog.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "features/companions/memoryshards/CollectNewShardPopup.h"
#include "features/raidboss/ui/RaidWinPopup.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/KeptLookUp.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/resources/UserResourcesView.h"
#include "ui/rewards/RewardReceivePopup.h"

namespace app {

namespace {

template <class Popup>
using KeptPopup = platform::inject::KeptLookUp<dungeon::PopupBinding<Popup>>;

// The popup of that kind the binder holds; null when it has none.
template <class Popup>
Popup* Shown(KeptPopup<Popup>& binding, const platform::inject::InjectionBinder& popups) {
    const auto* bound = binding.Find(popups);
    return bound ? bound->Get() : nullptr;
}

// The path the interface finds the object at; none when another object
// with the same names comes first.
std::optional<std::string> FindablePathOf(const platform::engine::Scene& scene, const platform::engine::SceneObject& object) {
    std::string path = platform::ui::PathOf(object);
    if (platform::ui::FindByPath(scene, path) != &object) return std::nullopt;
    return path;
}

}  // namespace

struct DecliningPlayer::KeptPopups {
    KeptPopup<features::NodeInfoPopup> node;
    KeptPopup<dungeon::DungeonResurrectionPopup> offer;
    KeptPopup<ui::ConfirmPopup> confirm;
    KeptPopup<dungeon::DungeonLosePopup> loss;
    KeptPopup<features::CollectNewShardPopup> shard;
    KeptPopup<features::RaidWinPopup> raidWon;
    KeptPopup<dungeon::DungeonWinPopup> won;
    KeptPopup<ui::RewardReceivePopup> notice;
    KeptPopup<features::WorldmapPopup> map;
};

DecliningPlayer::DecliningPlayer(platform::engine::Scene& scene, platform::ui::UiEventSystem& events)
    : scene(scene), events(events), kept(std::make_unique<KeptPopups>()) {}

DecliningPlayer::~DecliningPlayer() = default;

void DecliningPlayer::AfterFrame(platform::inject::InjectionBinder& popups, platform::inject::InjectionBinder& menus) {
    if (!error.empty()) return;
    // A node's popup over the battle (a refused next, or the one an exit
    // opens, which closes for the world map): the player closes it.
    auto* node = Shown(kept->node, menus);
    if (node != nullptr && node->Owner().ActiveInHierarchy()) {
        Answer(nodeInfo, &node->Owner(), node->btn_close.Get(), "the node popup's close", left);
        return;
    }
    nodeInfo = {};
    if (left) return;
    // One answer a frame: what a tap sets off may take the battle's popups
    // away with it.
    auto* offer = Shown(kept->offer, popups);
    if (Answer(resurrection, offer ? &offer->Owner() : nullptr, offer ? offer->btn_exit.Get() : nullptr,
               "the resurrection offer's give-up", false))
        return;
    // The question that follows a give-up or an exit: the player means it.
    auto* confirm = Shown(kept->confirm, menus);
    if (Answer(question, confirm ? &confirm->Owner() : nullptr, confirm ? confirm->btn_right.Get() : nullptr,
               "the confirmation's yes", false))
        return;
    auto* loss = Shown(kept->loss, popups);
    if (Answer(lose, loss ? &loss->Owner() : nullptr, loss ? loss->clickObject.Get() : nullptr,
               "the lose popup's exit", true))
        return;
    // A memory shard the win dropped: its popup holds the win until tapped.
    auto* shard = Shown(kept->shard, menus);
    if (Answer(newShard, shard ? &shard->Owner() : nullptr, shard ? shard->btn_mask.Get() : nullptr,
               "the new shard popup's backdrop", false))
        return;
    // The raid's win popup is one of the menus' popups, kept across scenes.
    auto* raidWon = Shown(kept->raidWon, menus);
    if (Answer(raidWin, raidWon ? &raidWon->Owner() : nullptr, raidWon ? raidWon->btn_lobby.Get() : nullptr,
               "the raid win popup's lobby", true))
        return;
    auto* won = Shown(kept->won, popups);
    if (won == nullptr) {
        Answer(win, nullptr, nullptr, "the win popup's lobby", true);
        return;
    }
    // A lesson's pointer over the popup leaves only the button it points at
    // open (the inventory, the skills, the mastery): the way out is through it.
    if (!TakesItsOwnPress(won->btn_lobby.Get())) {
        for (const auto& [button, what] : {std::pair{won->btn_inventory.Get(), "the win popup's inventory"},
                                           std::pair{won->btn_skill.Get(), "the win popup's skills"},
                                           std::pair{won->btn_mastery.Get(), "the win popup's mastery"}}) {
            if (TakesItsOwnPress(button)) {
                Answer(win, &won->Owner(), button, what, true);
                return;
            }
        }
    }
    Answer(win, &won->Owner(), won->btn_lobby.Get(), "the win popup's lobby", true);
}

void DecliningPlayer::AfterTheBattle(platform::inject::InjectionBinder& menus) {
    if (!left || !error.empty()) return;
    // A notice over the world map (a mode the account opened, a received
    // item) covers its back button until its backdrop is tapped.
    auto* notice = Shown(kept->notice, menus);
    if (Answer(this->notice, notice ? &notice->Owner() : nullptr, notice ? notice->btn_mask.Get() : nullptr,
               "the notice's backdrop", true))
        return;
    auto* map = Shown(kept->map, menus);
    const ui::UserResourcesView* bar = map != nullptr ? map->UserResources() : nullptr;
    Answer(worldMap, map ? &map->Owner() : nullptr, bar ? bar->btn_back.Get() : nullptr, "the world map's back button",
           true);
}

bool DecliningPlayer::TakesItsOwnPress(const platform::engine::SceneObject* button) const {
    if (button == nullptr || !button->ActiveInHierarchy()) return false;
    const auto point = platform::ui::ScreenPointOf(scene, *button);
    const platform::ui::TouchArea* under = point ? events.Raycast(*point) : nullptr;
    return under != nullptr && &under->Owner() == button;
}

bool DecliningPlayer::Answer(Sight& sight, const platform::engine::SceneObject* popup,
                             const platform::engine::SceneObject* button, std::string_view what, bool leaves) {
    if (popup == nullptr || !popup->ActiveInHierarchy()) {
        sight = {};
        return false;
    }
    ++sight.frames;
    if (sight.tapped) {
        // A popup answered once is not answered again: what keeps it open
        // (a confirmation, say) is no popup this player knows.
        if (sight.frames >= sight.tapped + kAnswerFrameLimit)
            error = fmt::format("The popup stayed open {0} frames after the player tapped {1}", kAnswerFrameLimit, what);
        return false;
    }
    if (sight.frames < kThinkingFrames) return false;
    if (TakesItsOwnPress(button)) {
        const auto path = FindablePathOf(scene, *button);
        // Only a press the button itself takes: nothing else is tapped by mistake.
        if (path) {
            // The tap is the whole answer: the frame's own tick has run.
            platform::ui::TestDriver player(scene, events, [] {});
            core::DLog::Log(fmt::format("The player taps {0}", what));
            // Leaving is known before the tap: what the exit opens is answered
            // as by a player on the way out.
            const bool leftBefore = left;
            left = leftBefore || leaves;
            if (player.Tap(*path)) {
                sight.tapped = sight.frames;
                return true;
            }
            left = leftBefore;
        }
    }
    if (sight.frames >= kThinkingFrames + kAnswerFrameLimit)
        error = fmt::format("The player could not tap {0} in {1} frames", what, kAnswerFrameLimit);
    return false;
}

}  // namespace app
