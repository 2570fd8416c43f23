/*
 * Connects the raid test's controls to one shared record and turns what they show into a battle
 * entry. Start checks the services, sizes the companion slots and hooks up the handlers; then
 * GenerateSave fills the lab, difficulty and toggles, and ShowStoredHeroes puts the stored heroes
 * into the editors. From then on an edited hero goes to this scene and, as JSON, to the record,
 * while a toggle change goes to the record's flags. Enter and EnterDungeon read the text fields
 * and the difficulty label only when tapped. A null services_ marks a scene that could not start.
 */
#include "features/devtools/scenes/TestRaidScene2.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/TestRaidTool.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/StoredHero.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/RaidTestRooms.h"
#include "features/devtools/scenes/TestRaidScene.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/Toggle.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {
namespace {

using platform::engine::ObjectHandle;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetText;
using platform::ui::parts::TextOf;

constexpr const char* kPanel = "raid test";

// The hero of a stored text; null (logged) for an empty or unreadable one.
std::string CompanionName(std::size_t slot) { return fmt::format("companion {0}", slot); }

// A companion toggle's check mark (its child "Check") shows its value.
void ShowToggle(const ObjectHandle& handle) {
    platform::engine::SceneObject* object = handle.Get();
    const auto* toggle = object ? object->GetComponent<platform::ui::Toggle>() : nullptr;
    platform::engine::SceneObject* check = object ? dungeon::FindControlBelow(*object, "Check") : nullptr;
    if (toggle != nullptr && check != nullptr) check->SetActive(toggle->Value());
}

}  // namespace

// Gives null both for a handle without an object and for an object without the editor component,
// so callers need one test to skip that hero's editor.
PvpTestCharacterContainer* TestRaidScene2::Editor(const ObjectHandle& object) {
    platform::engine::SceneObject* found = object.Get();
    return found ? found->GetComponent<PvpTestCharacterContainer>() : nullptr;
}

void TestRaidScene2::Start() {
    links.Resolve(Owner());
    services_ = core::Service::Get<TestSceneServices>().get();
    // Later code uses the record and the tables without testing them again, so both are required
    // here; the function members are optional and tested at each use. On failure services_ goes
    // back to null and started_ stays false, which turns GenerateSave, OnEnable and both entries
    // into no-ops.
    if (services_ == nullptr || services_->testRaidTool == nullptr || !services_->configs) {
        core::DLog::LogError("The raid test scene was loaded without its services or its record");
        services_ = nullptr;
        return;
    }
    TestRaidTool& record = *services_->testRaidTool;
    // A failure while the test account is built or registered is logged and does not stop the
    // controls from being hooked up; EnterDungeon checks for the account itself.
    RunLogged([this] {
        if (services_->useTestAccount) services_->useTestAccount(app::UserDataUtils::InitDataTest(1, 1, *services_->configs));
    });
    // Must come before the handlers and ShowStoredHeroes, which index this list by slot. It has
    // one entry per editor handle, even where the handle has no editor.
    companionCharacterData.assign(companionCharacters.size(), CompanionData{});
    for (std::size_t slot = 0; slot < companionCharacterData.size(); ++slot) companionCharacterData[slot].index = static_cast<int32_t>(slot);
    platform::ui::parts::OnClick(btn_start, [this] { Enter(); });
    platform::ui::parts::OnClick(btn_startDungeon, [this] { EnterDungeon(); });
    platform::ui::parts::OnClick(btn_back, [this] {
        if (services_->loadDevScene) services_->loadDevScene();
    });
    platform::ui::parts::OnClick(btn_panel, [this] {
        if (services_->loadTestScene) services_->loadTestScene(TestRaidScene::kSceneName);
    });
    // Difficulty parses the label, not the list, so each pick has to be copied into the label.
    if (auto* list = ComponentOf<platform::ui::PopupList>(PopupList))
        list->onChange.Add([this, list] { SetText(lb_difficulty, list->Value()); });
    if (PvpTestCharacterContainer* editor = Editor(mainCharacter)) {
        // The record can be captured by reference because it lives as long as the process. The
        // hero is kept twice: as an object for the next entry and as text for the next time the
        // scene is loaded.
        editor->OnEditData.Add([this, &record](const std::shared_ptr<userdata::MainCharacterData>& hero) {
            mainCharacterData = hero;
            record.mainCharacterData = platform::json::Write(*hero);
        });
    }
    for (std::size_t slot = 0; slot < companionCharacters.size(); ++slot) {
        PvpTestCharacterContainer* editor = Editor(companionCharacters[slot]);
        if (editor == nullptr) continue;
        editor->OnEditData.Add([this, &record, slot](const std::shared_ptr<userdata::MainCharacterData>& hero) {
            companionCharacterData[slot].CharacterData = hero;
            // A slot past the end of the record's texts keeps its edited hero in the scene but
            // stores nothing.
            if (slot < record.companionData.size()) record.companionData[slot] = platform::json::Write(*hero);
        });
    }
    for (std::size_t slot = 0; slot < Toggles.size(); ++slot) {
        platform::engine::SceneObject* object = Toggles[slot].Get();
        auto* toggle = object ? object->GetComponent<platform::ui::Toggle>() : nullptr;
        if (toggle == nullptr) continue;
        // EnableCompanion parses this name back into the slot: the toggle at position 2 is named
        // "2" and sets flag 2. Renaming the object afterwards would break that link.
        object->SetName(std::to_string(slot));
        toggle->onChange.Add([this, handle = Toggles[slot]] {
            ShowToggle(handle);
            EnableCompanion(handle);
        });
    }
    // A mismatch is only reported, because each loop checks its own bounds: 4 toggles for 3
    // companion heroes are logged and the scene goes on.
    if (companionCharacters.size() > record.companionData.size() || Toggles.size() > record.companionData.size())
        core::DLog::LogError(fmt::format("The raid test has {0} companion slots and {1} toggles for {2} companion heroes",
                                         companionCharacters.size(), Toggles.size(), record.companionData.size()));
    started_ = true;
    // The order matters: GenerateSave runs the record's Init, and the hero texts are read only
    // after it.
    GenerateSave();
    ShowStoredHeroes();
}

void TestRaidScene2::OnEnable() {
    // The first enabling comes before Start, which fills the controls itself.
    if (started_) GenerateSave();
}

void TestRaidScene2::ShowStoredHeroes() {
    const TestRaidTool& record = *services_->testRaidTool;
    mainCharacterData = ReadStoredHero(record.mainCharacterData, "The raid test's hero");
    if (PvpTestCharacterContainer* editor = Editor(mainCharacter); editor && mainCharacterData) editor->Init(mainCharacterData, true);
    // Start gave companionCharacterData and companionCharacters the same length, so one slot
    // number indexes both; only the record's texts may be fewer.
    for (std::size_t slot = 0; slot < companionCharacterData.size(); ++slot) {
        if (slot >= record.companionData.size()) continue;
        CompanionData& companion = companionCharacterData[slot];
        companion.CharacterData = ReadStoredHero(record.companionData[slot], "The raid test's " + CompanionName(slot));
        if (PvpTestCharacterContainer* editor = Editor(companionCharacters[slot]); editor && companion.CharacterData)
            editor->Init(companion.CharacterData, true);
    }
}

void TestRaidScene2::GenerateSave() {
    if (services_ == nullptr) return;
    const auto table = services_->configs->GetConfig<config::RaidBossConfig>();
    // The -1 is what lastRaidRoom itself reports for no room, so a missing function and a run
    // without a raid end in the same default choice.
    const RaidTestChoice choice = LastRaidTestChoice(table.get(), services_->lastRaidRoom ? services_->lastRaidRoom() : -1);
    SetFieldText(lab, choice.lab);
    if (auto* list = ComponentOf<platform::ui::PopupList>(PopupList)) list->SetValue(choice.difficulty);
    // Written directly as well, so that Difficulty finds the right name even if there is no list
    // or its onChange does not fire.
    SetText(lb_difficulty, choice.difficulty);
    TestRaidTool& record = *services_->testRaidTool;
    // Init comes before the flags are read, so the toggles show the record as Init leaves it.
    record.Init();
    for (std::size_t slot = 0; slot < Toggles.size() && slot < record.enableCompanion.size(); ++slot) {
        if (auto* toggle = ComponentOf<platform::ui::Toggle>(Toggles[slot])) toggle->SetValue(record.enableCompanion[slot]);
        // Refreshes the check mark without relying on SetValue to raise onChange.
        ShowToggle(Toggles[slot]);
    }
}

config::ScenarioDifficulty TestRaidScene2::Difficulty() {
    // A label that names no difficulty does not stop an entry: both entries carry on with NORMAL.
    if (const auto parsed = helpers::EnumValueOf<config::ScenarioDifficulty>(TextOf(lb_difficulty))) return *parsed;
    core::DLog::LogError("Parse difficulty error");
    return config::ScenarioDifficulty::NORMAL;
}

void TestRaidScene2::EnableCompanion(const ObjectHandle& toggleObject) {
    if (services_ == nullptr) return;
    platform::engine::SceneObject* object = toggleObject.Get();
    const auto* toggle = object ? object->GetComponent<platform::ui::Toggle>() : nullptr;
    if (toggle == nullptr) return;
    RunLogged([&] {
        const int32_t slot = ParseWholeNumber(object->Name());
        std::vector<bool>& flags = services_->testRaidTool->enableCompanion;
        // With 3 flags, slots 0 to 2 pass, while -1 and 3 throw before any flag is changed.
        if (slot < 0 || static_cast<std::size_t>(slot) >= flags.size())
            throw std::out_of_range(fmt::format("The raid test has no companion flag {0}", slot));
        flags[static_cast<std::size_t>(slot)] = toggle->Value();
    });
}

// Needs services_ to be set, which Enter checks before it calls this. The team shares the hero
// objects with this scene instead of cloning them.
dungeon::RaidTeamData TestRaidScene2::GetTeam() const {
    dungeon::RaidTeamData team;
    team.MainCharacterData = mainCharacterData;
    const std::vector<bool>& flags = services_->testRaidTool->enableCompanion;
    for (std::size_t slot = 0; slot < companionCharacterData.size(); ++slot) {
        if (slot >= flags.size() || !flags[slot]) continue;
        const CompanionData& companion = companionCharacterData[slot];
        if (!companion.CharacterData) {
            core::DLog::LogError(fmt::format("The raid test's {0} has no hero: it stays out of the team", CompanionName(slot)));
            continue;
        }
        // The slot index travels with the hero because skipped slots close up: flags on, off, on
        // give two companions with indexes 0 and 2, so the position in the list does not tell the
        // slot.
        team.Companions.push_back({companion.CharacterData, companion.index});
    }
    return team;
}

void TestRaidScene2::Enter() {
    if (services_ == nullptr) return;
    RunLogged([this] {
        if (!mainCharacterData) throw std::logic_error("The raid test has no hero to enter with");
        const auto& table = RequiredDevTable<config::RaidBossConfig>(*services_->configs, kPanel, "raid");
        const config::RaidBossConfig::Room& room = RaidTestRoom(table, FieldText(lab), Difficulty());
        if (services_->enterRaid)
            services_->enterRaid(std::make_shared<const config::RaidBossConfig::Room>(room),
                                 std::make_shared<const dungeon::RaidTeamData>(GetTeam()));
    });
}

void TestRaidScene2::EnterDungeon() {
    if (services_ == nullptr) return;
    RunLogged([this] {
        if (!mainCharacterData) throw std::logic_error("The raid test has no hero to enter with");
        const auto account = core::Service::Get<userdata::UserData>();
        // An empty hero list is refused because the first hero's id is read and its place
        // overwritten below.
        if (!account || account->MainCharacterCollectDatas.empty()) throw std::logic_error("The raid test has no test account");
        const auto& dungeons = RequiredDevTable<config::DungeonConfig>(*services_->configs, kPanel, "dungeon");
        const int32_t mapId = ParseWholeNumber(FieldText(lab));
        const int32_t order = ParseWholeNumber(FieldText(node));
        const config::Dungeon* found = dungeons.GetDungeonInfo(mapId, order, Difficulty());
        // Returns before the account is touched, so a failed lookup leaves its heroes and
        // selection as they were.
        if (found == nullptr) return;
        // The account keeps its own copy, as its first and selected hero.
        auto first = std::make_unique<userdata::MainCharacterData>(platform::json::DeepClone(*mainCharacterData));
        // The clone takes over the id of the hero it replaces, so the id must be read before the
        // overwrite: if the first hero has id 7 and the edited one 12, the clone becomes 7 and 7
        // is selected. The selection comes before the move, which leaves `first` null.
        first->id = account->MainCharacterCollectDatas.front()->id;
        account->SetSelectCharacter(first->id);
        account->MainCharacterCollectDatas.front() = std::move(first);
        if (services_->enterDungeon) services_->enterDungeon(*found);
    });
}

}  // namespace features
