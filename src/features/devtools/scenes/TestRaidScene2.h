#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {
struct RaidTeamData;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class PvpTestCharacterContainer;
struct TestSceneServices;

// The raid test scene: a hero editor for the test hero, one per companion
// slot with a toggle that lets the companion join, a raid lab and a
// difficulty, and two entries: the raid boss of that lab's room with the
// hero and the companions switched on, or an adventure dungeon (the lab as
// its world map, the node order typed) with the hero. The heroes and the
// switches live in the raid test's record for the rest of the run.
class TestRaidScene2 final : public platform::engine::Component {
public:
    static constexpr const char* kSceneName = "TestRaid";

    // A companion slot: its place in the party and the hero its editor
    // edits (null while the record holds no readable hero for the slot).
    struct CompanionData {
        int32_t index = 0;
        std::shared_ptr<userdata::MainCharacterData> CharacterData;
    };

    platform::engine::ObjectHandle mainCharacter, lab, node, lb_difficulty, PopupList;
    platform::engine::ObjectHandle btn_start, btn_startDungeon, btn_back, btn_panel;
    std::vector<platform::engine::ObjectHandle> companionCharacters;
    std::vector<platform::engine::ObjectHandle> Toggles;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    std::vector<CompanionData> companionCharacterData;
    dungeon::ControlLinks links;

    // The lab and difficulty of the raid room entered last in this run (lab
    // 1, NORMAL when the raid table has no such room), then the record's
    // companion flags into the toggles.
    void GenerateSave();
    // Enters the raid boss of the lab's room at the difficulty with the
    // team; a lab that is no whole number or names no lab, or no room of
    // that lab and difficulty, enters nothing (logged).
    void Enter();
    // Enters the adventure dungeon of the lab's world map, the node order
    // and the difficulty with the test hero as the account's first hero; no
    // such dungeon enters nothing.
    void EnterDungeon();
    // The test hero with every companion whose flag is on, in slot order,
    // each with its slot index; a slot without a hero is left out (logged).
    dungeon::RaidTeamData GetTeam() const;
    // The label's difficulty; NORMAL, logged, for a label that names none.
    config::ScenarioDifficulty Difficulty();
    // The toggle object's name is its slot index: its value becomes that
    // companion's flag in the record.
    void EnableCompanion(const platform::engine::ObjectHandle& toggle);

private:
    void Start() override;
    void OnEnable() override;
    static PvpTestCharacterContainer* Editor(const platform::engine::ObjectHandle& object);
    // The heroes of the record's texts into the editors.
    void ShowStoredHeroes();

    TestSceneServices* services_ = nullptr;
    bool started_ = false;
};

}  // namespace features
