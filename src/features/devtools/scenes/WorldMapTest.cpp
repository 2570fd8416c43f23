/*
 * Changes node statuses in the current hero's world-map record from three buttons. Start fills the
 * controls from the `star` and `nodeId` defaults; the two star buttons read them back through
 * ReadControls before they act. Each operation fetches the dungeon table and then the hero's map
 * afresh, so it works on whichever account is current at the tap. Missing tables, a missing hero
 * or unreadable input throw, and the button handlers run inside RunLogged.
 */
#include "features/devtools/scenes/WorldMapTest.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "helpers/EnumNames.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {
namespace {

const config::DungeonConfig& Dungeons() {
    const auto services = core::Service::Get<TestSceneServices>();
    if (!services || !services->configs) throw std::logic_error("The world-map test was opened without the tables");
    return RequiredDevTable<config::DungeonConfig>(*services->configs, "world-map test", "dungeon");
}

// The world-map record of the current account's hero, with a record for
// every world-map node (a new one locked).
userdata::WorldMapData& CurrentWorldMap(const config::DungeonConfig& dungeons) {
    // Account, hero and map are looked up in turn, and a gap at any step ends in the same throw,
    // so callers get a usable map or none.
    const auto account = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    userdata::WorldMapData* map = hero ? hero->GetWorldMapData() : nullptr;
    if (map == nullptr) throw std::logic_error("The world-map test needs a hero with a world map");
    std::vector<int32_t> ids;
    // Takes the id from the dungeon itself, not the table's key, because the operations look
    // progress up by dungeon.id.
    for (const auto& [key, dungeon] : dungeons.dungeons) ids.push_back(dungeon.id);
    map->ValidateWithConfig(ids);
    return *map;
}


}  // namespace

void WorldMapTest::Start() {
    links.Resolve(Owner());
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList)) {
        std::vector<std::string> statuses;
        for (const auto& member : helpers::EnumMembers<userdata::NodeStatus>()) statuses.emplace_back(member.name);
        list->SetItems(std::move(statuses));
        // The items go in before the value so that the value can match one of them. onChange is
        // added only afterwards, so the label gets its first text from the direct SetText below,
        // which also covers a missing list.
        list->SetValue(helpers::EnumToString(star));
        list->onChange.Add([this, list] { platform::ui::parts::SetText(lb_star, list->Value()); });
    }
    platform::ui::parts::SetText(lb_star, helpers::EnumToString(star));
    SetFieldText(input_nodeId, std::to_string(nodeId));
    // Does not read the controls: unlocking uses neither `star` nor `nodeId`, so a bad node id
    // cannot block it.
    platform::ui::parts::OnClick(btn_unlockAll, [this] { RunLogged([this] { UnlockAllNode(); }); });
    platform::ui::parts::OnClick(btn_starAll, [this] {
        RunLogged([this] {
            ReadControls();
            SetStarToAllNode();
        });
    });
    platform::ui::parts::OnClick(btn_starNode, [this] {
        RunLogged([this] {
            ReadControls();
            SetStarToNode();
        });
    });
}

void WorldMapTest::ReadControls() {
    const std::string name = platform::ui::parts::TextOf(lb_star);
    const auto status = helpers::EnumValueOf<userdata::NodeStatus>(name);
    if (!status) throw core::FormatError(fmt::format("'{0}' is no node status", name));
    // Set before the node id is parsed: with a valid status and the id text "abc", `star` takes
    // the new value, the parse throws and `nodeId` keeps its old one.
    star = *status;
    nodeId = ParseWholeNumber(FieldText(input_nodeId));
}

void WorldMapTest::UnlockAllNode() {
    const config::DungeonConfig& dungeons = Dungeons();
    userdata::WorldMapData& map = CurrentWorldMap(dungeons);
    // CurrentWorldMap has already given these nodes a record, so a node new to the hero arrives
    // here as LOCKED and is unlocked in the same pass.
    for (const auto& [key, dungeon] : dungeons.dungeons)
        if (map.GetNodeProgress(dungeon.id).status == userdata::NodeStatus::LOCKED)
            map.UpdateNodeProgress(dungeon.id, userdata::NodeStatus::UNLOCKED);
}

void WorldMapTest::SetStarToAllNode() {
    const config::DungeonConfig& dungeons = Dungeons();
    userdata::WorldMapData& map = CurrentWorldMap(dungeons);
    // Passes `star` for each node whatever its present status. The list offers all the enum's
    // members, so LOCKED can be chosen too.
    for (const auto& [key, dungeon] : dungeons.dungeons) map.UpdateNodeProgress(dungeon.id, star);
}

void WorldMapTest::SetStarToNode() {
    const config::DungeonConfig& dungeons = Dungeons();
    // Checked before the hero is fetched, so an unknown id is logged even when there is no
    // account.
    if (dungeons.GetDungeonInfo(nodeId) == nullptr) {
        core::DLog::LogError("Node ID doesn't exist!");
        return;
    }
    userdata::WorldMapData& map = CurrentWorldMap(dungeons);
    // CurrentWorldMap only covers the ids in dungeons.dungeons, while GetDungeonInfo can also know
    // a tutorial dungeon; such a node may need its record made before the update.
    if (map.FindNodeProgress(nodeId) == nullptr) map.ValidateWithConfig({nodeId});
    map.UpdateNodeProgress(nodeId, star);
}

}  // namespace features
