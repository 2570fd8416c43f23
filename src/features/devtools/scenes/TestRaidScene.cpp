/*
 * Adds a raid entry to the shared test hero panel. The base class makes the hero and calls the
 * hooks here, which wire the raid button and show the last raid choice; the button then equips the
 * hero's skills, looks up the room and enters it with a team of that one hero.
 */
#include "features/devtools/scenes/TestRaidScene.h"

#include <memory>
#include <stdexcept>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/scenes/RaidTestRooms.h"
#include "features/devtools/scenes/TestRaidScene2.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"

namespace features {

void TestRaidScene::StartOwnControls(TestDungeonTools&) {
    platform::ui::parts::OnClick(btn_raid, [this] { EnterRaid(); });
}

void TestRaidScene::GenerateSave() {
    TestSceneServices* services = Services();
    if (services == nullptr) return;
    const auto table = services->configs->GetConfig<config::RaidBossConfig>();
    // Without a source for the last room, -1 is passed in place of a room number.
    const RaidTestChoice choice = LastRaidTestChoice(table.get(), services->lastRaidRoom ? services->lastRaidRoom() : -1);
    SetFieldText(lab, choice.lab);
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList)) list->SetValue(choice.difficulty);
    platform::ui::parts::SetText(lb_difficulty, choice.difficulty);
}

void TestRaidScene::Back() {
    if (Services()->loadTestScene) Services()->loadTestScene(TestRaidScene2::kSceneName);
}

dungeon::RaidTeamData TestRaidScene::GetCompanions() const {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) throw std::logic_error("The raid panel has no test hero to enter with");
    dungeon::RaidTeamData team;
    // The account holds the hero for as long as the battle runs.
    team.MainCharacterData = std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), hero);
    return team;
}

void TestRaidScene::EnterRaid() {
    TestSceneServices* services = Services();
    if (services == nullptr) return;
    RunLogged([this, services] {
        // Skills are equipped before the team is formed, so the hero that enters already carries
        // them.
        GenerateData();
        const auto& table = RequiredDevTable<config::RaidBossConfig>(*services->configs, "raid panel", "raid");
        const config::RaidBossConfig::Room& room = RaidTestRoom(table, FieldText(lab), Difficulty());
        if (services->enterRaid)
            services->enterRaid(std::make_shared<const config::RaidBossConfig::Room>(room),
                                std::make_shared<const dungeon::RaidTeamData>(GetCompanions()));
    });
}

}  // namespace features
