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
namespace platform::engine {
class ComponentFields;
}
namespace userdata {
struct EquipmentConfigId;
class MainCharacterData;
class SkillEquippedData;
}  // namespace userdata

namespace features {

class TestDungeonActiveSkill;
class TestDungeonSignatureSkillView;
struct TestDungeonTools;
struct TestSceneServices;

// The numeric test hero panel the test dungeon and the raid panel share: a
// developer types a test hero (group, level, six equipment values, a pet and
// its skills' values); after every submitted value the account is thrown
// away and a fresh test account with that hero is made and described in
// `lb_stat`. The typed values live in the test dungeon's tool record for
// the rest of the run. A panel adds its own inputs and entries through the
// hooks below.
class TestHeroPanel : public platform::engine::Component {
public:
    platform::engine::ObjectHandle groupId, subId, level;
    platform::engine::ObjectHandle helmet, armor, pant, weapon, amulet, ring;
    platform::engine::ObjectHandle petGroupId, petSubId;
    platform::engine::ObjectHandle PopupList, lb_difficulty;
    platform::engine::ObjectHandle lb_stat, btn_back;
    platform::engine::ObjectHandle table_signature, table_passive;
    std::vector<TestDungeonActiveSkill*> activeSkills;
    std::vector<TestDungeonSignatureSkillView*> signatureSkillViews;
    std::vector<TestDungeonSignatureSkillView*> passiveSkills;
    dungeon::ControlLinks links;

    // Links the shared fields of a panel's component entry.
    static void LinkHeroFields(TestHeroPanel& panel, const platform::engine::ComponentFields& fields);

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
    config::ScenarioDifficulty Difficulty();
    // The piece of the input's main-stat value; none below 1.
    std::optional<userdata::EquipmentConfigId> GenerateEquipmentData(config::EquipmentType equipmentType,
                                                                     config::StatType statType,
                                                                     const platform::engine::ObjectHandle& input);
    void UpdatePet(userdata::MainCharacterData& mainCharacterData, int32_t petGroupId, int32_t petSubId);
    void SaveSkill(int32_t groupId, int32_t subId, int32_t level);
    std::string GetSkillDesc(int32_t groupId, int32_t subId, int32_t level, userdata::SkillEquippedData& data);
    void UpdateSkill(int32_t groupId, int32_t subId, int32_t characterlevel, bool init);

protected:
    // The panel's own inputs and buttons: filled from the record and wired
    // before the first rebuild.
    virtual void StartOwnControls(TestDungeonTools& tools) = 0;
    // Between the equipment and the skills of a rebuild.
    virtual void EquipAncients(userdata::MainCharacterData& hero) { static_cast<void>(hero); }
    // At the end of a rebuild, beside the shared values.
    virtual void StoreAncients(TestDungeonTools& tools) { static_cast<void>(tools); }
    // The entry inputs from what this run entered last: at the end of the
    // start and at every later enabling.
    virtual void GenerateSave() = 0;
    // The back button: the developer scene.
    virtual void Back();
    // The input's whole number; throws for a text that is none.
    static int32_t FieldNumber(const platform::engine::ObjectHandle& input);
    static void SetField(const platform::engine::ObjectHandle& input, int32_t value);
    // Wires the input so that submitting it rebuilds the hero.
    void RebuildOnSubmit(const platform::engine::ObjectHandle& input);
    // The panel's services; null when the scene was loaded without them.
    TestSceneServices* Services() const { return services_; }
    userdata::MainCharacterData* CurrentHero() const;

private:
    void Start() override;
    void OnEnable() override;

    void Rebuild(bool isInit);
    // The record's order number of the skill.
    int32_t OrderOf(const config::CharacterActiveSkillStat& stat) const;

    TestSceneServices* services_ = nullptr;
    bool started_ = false;
};

}  // namespace features
