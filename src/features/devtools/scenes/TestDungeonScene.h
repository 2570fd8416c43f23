#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
struct CharacterActiveSkillStat;
class EntityAbilities;
}  // namespace config
namespace userdata {
struct EquipmentConfigId;
class MainCharacterData;
class SkillEquippedData;
}  // namespace userdata

namespace features {

class TestDungeonActiveSkill;
class TestDungeonSignatureSkillView;
struct TestSceneServices;

// The test dungeon scene's panel: a developer types a test hero (group,
// level, six equipment values, two relics, a pet and its skills' values);
// after every submitted value the account is thrown away and a fresh test
// account with that hero is made and described in `lb_stat`. Two buttons
// enter an adventure dungeon or a tower floor with it. The typed values
// live in the test dungeon's tool record for the rest of the run.
class TestDungeonScene final : public platform::engine::Component {
public:
    static constexpr const char* kSceneName = "TestDungeonScene";

    platform::engine::ObjectHandle groupId, subId, level;
    platform::engine::ObjectHandle helmet, armor, pant, weapon, amulet, ring;
    platform::engine::ObjectHandle ancientId1, ancientLv1, ancientId2, ancientLv2;
    platform::engine::ObjectHandle petGroupId, petSubId;
    platform::engine::ObjectHandle map, nodeOrder, PopupList, lb_difficulty, floor;
    platform::engine::ObjectHandle lb_stat, btn_dungeon, btn_tower, btn_back;
    platform::engine::ObjectHandle table_signature, table_passive;
    std::vector<TestDungeonActiveSkill*> activeSkills;
    std::vector<TestDungeonSignatureSkillView*> signatureSkillViews;
    std::vector<TestDungeonSignatureSkillView*> passiveSkills;
    dungeon::ControlLinks links;

    // The names of the 43 stats of the result block, in its order, with
    // their values in the hero's total stat block.
    static std::vector<std::pair<std::string, double>> StatLines(const config::EntityAbilities& stats);

    // Rebuilds the test account from the inputs; `isInit` first fills the
    // skill rows' inputs from the tool record. A failure stops the rebuild
    // where it stands (logged); the record keeps its previous values.
    void UpdateData(bool isInit);
    // Equips the hero's available active skills in the adventure preset by
    // their order numbers: the first three in slots 0 to 2, the first
    // ultimate in slot 3.
    void GenerateData();
    void EnterDungeon();
    void EnterTower();
    config::ScenarioDifficulty Difficulty();
    void GenerateSaveDungeon();
    void GenerateSaveTower();
    // The piece of the input's main-stat value; none below 1.
    std::optional<userdata::EquipmentConfigId> GenerateEquipmentData(config::EquipmentType equipmentType,
                                                                     config::StatType statType,
                                                                     const platform::engine::ObjectHandle& input);
    void UpdateAncient(userdata::MainCharacterData& mainCharacterData, int32_t id, int32_t level,
                       config::SlotType slotType);
    void UpdatePet(userdata::MainCharacterData& mainCharacterData, int32_t petGroupId, int32_t petSubId);
    void SaveSkill(int32_t groupId, int32_t subId, int32_t level);
    std::string GetSkillDesc(int32_t groupId, int32_t subId, int32_t level, userdata::SkillEquippedData& data);
    void UpdateSkill(int32_t groupId, int32_t subId, int32_t characterlevel, bool init);

private:
    void Start() override;
    void OnEnable() override;

    void Rebuild(bool isInit);
    userdata::MainCharacterData* CurrentHero() const;
    // The record's order number of the skill.
    int32_t OrderOf(const config::CharacterActiveSkillStat& stat) const;

    TestSceneServices* services_ = nullptr;
    bool started_ = false;
};

}  // namespace features
