#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

class PvpTestCharacterContainer;
struct TestSceneServices;

// The level-design test's screen: a level designer edits the hero that will
// fight in the developer hero editor, types the resource paths of the four
// level pieces (the stage layout, terrain, terrain collider and stage
// camera), the stage ids and the difficulty, then starts a level-design
// battle with that hero. The last inputs and the edited hero live in the
// level-design tool record for the rest of the run, so they show again when
// the designer comes back from a battle.
class TestLevelDesignScene final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle mainCharacter, lb_difficulty, PopupList;
    platform::engine::ObjectHandle spawnerInput, terrainInput, terrainColliderInput, stageCameraInput, stageIdsInput;
    platform::engine::ObjectHandle btn_start, btn_back, btn_loadSpawner, btn_loadTerrain, btn_loadTerrainCollider,
        btn_loadStageCamera;
    dungeon::ControlLinks links;

    // A typed or pasted path as a resource path: the part after the
    // content folder ("templates/") when it names one, without its file
    // ending, with forward slashes.
    static std::string ResourcePathOf(std::string_view typed);
    // "0," once per stage: the stage-id text of a layout with that many
    // stages.
    static std::string DefaultStageIds(std::size_t stageCount);

    // Writes the inputs into the tool record, puts the edited hero in the
    // place of the test account's first hero, then loads the level-design
    // battle with it over a copy of the level-design table's dungeon 0 (or
    // an empty row) with the record's pieces, stage ids and the chosen
    // difficulty. A stage id that is no integer is logged and loads nothing.
    void Enter();
    // The stage layout's picker: the typed path as a resource path; the
    // layout there fills the stage-id input with one 0 per stage. A path
    // that loads no layout is logged and changes nothing else.
    void LoadSpawner();
    // The other three pickers: the typed path as a resource path.
    void LoadTerrain();
    void LoadTerrainCollider();
    void LoadStageCamera();

private:
    void Start() override;
    // The tool record's values in the inputs; NORMAL without a difficulty.
    void ShowTool();
    // The hero editor on the tool record's hero, else the account's
    // selected one; a stored hero that does not read leaves the editor
    // empty (logged).
    void ShowHero();
    PvpTestCharacterContainer* Editor() const;
    // The input's text made a resource path, shown in it and answered.
    std::string TakeResourcePath(const platform::engine::ObjectHandle& input);

    TestSceneServices* services_ = nullptr;
    // The hero being edited, the one Enter fields.
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData_;
};

}  // namespace features
