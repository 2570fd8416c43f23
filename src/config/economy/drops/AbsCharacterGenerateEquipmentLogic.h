#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/drops/DefaultEquipmentDropLogic.h"
#include "config/economy/drops/DropPercentageAdapters.h"
#include "config/economy/drops/DropPercentages.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/runes/ReforgeEquipmentDropLogic.h"

namespace platform::engine {
class Random;
}
namespace userdata {
class MainCharacterData;
}

namespace config {

class AncientEquipmentConfig;
class ConfigManager;
class EquipmentVisualConfig;
class JsonCosmeticEquipmentDropConfig;
class JsonEquipmentDropConfig;
class EquipmentGenerationConfigChar2;
class EquipmentGenerationConfigChar3;
class EquipmentGenerationConfigChar4;
class EquipmentGenerationConfigChar5;
struct VisualId;

// The equipment generator of one hero group: its tables, the roll over them
// and the completion of every piece. Rolls draw from the `generator` they
// are given and choose looks with `lookGenerator`; neither is seeded here.
// Every table must have loaded (the constructor throws ConfigDataError
// otherwise).
class AbsCharacterGenerateEquipmentLogic {
public:
    using GradeDropPercentageToGradeDropConfigAdapter = GradeDropPercentageAdapter<GradeDropPercentage>;
    using RarityDropPercentageToRarityDropConfigAdapter = RarityDropPercentageAdapter<RarityDropPercentage>;
    using TypeDropPercentageToTypeDropConfigAdapter = TypeDropPercentageAdapter<TypeDropPercentage>;

    // The random-equipment definition whose grade and rarity lists reforges
    // use.
    static constexpr int32_t REFORGE_RANDOM_ID = 7777771;

    virtual ~AbsCharacterGenerateEquipmentLogic() = default;

    virtual int32_t CharacterGroupId() const = 0;
    virtual int32_t CharacterSubId() const = 0;
    const JsonRandomEquipmentConfig& RandomEquipmentConfig() const { return *randomEquipmentConfig; }
    const std::shared_ptr<const JsonEquipmentDropConfig>& EquipmentDropConfig() const { return equipmentDropConfig; }
    const std::shared_ptr<const JsonCosmeticEquipmentDropConfig>& CosmeticDropConfig() const {
        return cosmeticDropConfig;
    }
    const std::shared_ptr<const config::AncientEquipmentConfig>& AncientEquipmentConfig() const {
        return ancientEquipmentConfig;
    }
    const config::EquipmentVisualConfig& EquipmentVisualConfig() const { return *equipmentVisualConfig; }

    // A piece of the random-equipment definition, completed with the
    // preferred looks (consumed) and without the ignored relic skills. An
    // unknown definition throws ConfigDataError "Cannot find random equipment
    // of id {0}".
    userdata::EquipmentConfigId Generate(int32_t randomEquipmentId, std::vector<VisualId>* visualIdPrefer,
                                         const std::vector<int32_t>* visualIdIgnore,
                                         platform::engine::Random& generator,
                                         platform::engine::Random& lookGenerator);
    // A piece of the given rate rows, completed without preferences.
    userdata::EquipmentConfigId Generate(const TypeDropConfigs& types, const RarityDropConfigs& rarities,
                                         const GradeDropConfigs& grades, const std::string& visualCategory,
                                         platform::engine::Random& generator,
                                         platform::engine::Random& lookGenerator);
    // A crafted piece: grades of the definition, rarities and types as
    // given; the stats merged and the look set to `visualID`.
    userdata::EquipmentConfigId CraftingRegerate(int32_t craftRandomId,
                                                 const std::vector<TypeDropPercentage>& typeDropPercentages,
                                                 const std::vector<RarityDropPercentage>& rarityDropPercentages,
                                                 int32_t visualID, const std::string& visualCategory,
                                                 platform::engine::Random& generator);

    // A reforged copy of the identity: the one aspect of the kind drawn again
    // over this hero's tables (tiers by the grade list of REFORGE_RANDOM_ID),
    // its bonus stats merged by type. The roll is built on first use.
    userdata::EquipmentConfigId ReforgeGenerate(ReforgeType reforgeType,
                                                const userdata::EquipmentConfigId& baseEquipmentConfigId,
                                                platform::engine::Random& generator);

    std::shared_ptr<const config::EquipmentDropConfig> GetEquipmentDropConfig() const;
    // The weapon skill rates of the piece's type, tier and rarity for this
    // hero, or none.
    std::optional<WeaponActiveSkillConfig> GetWeaponActiveSkillConfig(
        const userdata::EquipmentCollectData& equipmentCollectData) const;
    std::optional<WeaponPassiveSkillConfig> GetWeaponPassiveSkillConfig(
        const userdata::EquipmentCollectData& equipmentCollectData) const;

    static GradeDropConfigs Convert(const std::vector<GradeDropPercentage>& list);
    static RarityDropConfigs Convert(const std::vector<RarityDropPercentage>& list);
    static TypeDropConfigs Convert(const std::vector<TypeDropPercentage>& list);

protected:
    // Fetches the shared tables and the group's generation table.
    AbsCharacterGenerateEquipmentLogic(ConfigManager& configs,
                                       std::shared_ptr<const JsonEquipmentDropConfig> equipmentDropConfig);

private:
    CharacterId Hero() const { return {CharacterGroupId(), CharacterSubId(), 0}; }
    const JsonRandomEquipmentConfig::RandomEquipment& FindDefinition(int32_t randomEquipmentId) const;
    DefaultEquipmentDropLogic& NewDropLogic();

    std::shared_ptr<const JsonRandomEquipmentConfig> randomEquipmentConfig;
    std::shared_ptr<const JsonEquipmentDropConfig> equipmentDropConfig;
    std::shared_ptr<const JsonCosmeticEquipmentDropConfig> cosmeticDropConfig;
    std::shared_ptr<const config::AncientEquipmentConfig> ancientEquipmentConfig;
    std::shared_ptr<const config::EquipmentVisualConfig> equipmentVisualConfig;
    // The last roll built.
    std::unique_ptr<DefaultEquipmentDropLogic> edl;
    std::unique_ptr<ReforgeEquipmentDropLogic> reforgeLogic;
};

// The generators of hero groups 1 to 5, over their own generation tables.
// Group 5 rolls as group 4: its weapons carry group 4's skill rows and ids.
template <int32_t GroupId, int32_t SubId, class GenerationTable>
class CharacterGenerateEquipmentLogic final : public AbsCharacterGenerateEquipmentLogic {
public:
    explicit CharacterGenerateEquipmentLogic(ConfigManager& configs);
    int32_t CharacterGroupId() const override { return GroupId; }
    int32_t CharacterSubId() const override { return SubId; }
};

using Character1GenerateEquipmentLogic = CharacterGenerateEquipmentLogic<1, 1, JsonEquipmentDropConfig>;
using Character2GenerateEquipmentLogic = CharacterGenerateEquipmentLogic<2, 1, EquipmentGenerationConfigChar2>;
using Character3GenerateEquipmentLogic = CharacterGenerateEquipmentLogic<3, 1, EquipmentGenerationConfigChar3>;
using Character4GenerateEquipmentLogic = CharacterGenerateEquipmentLogic<4, 1, EquipmentGenerationConfigChar4>;
using Character5GenerateEquipmentLogic = CharacterGenerateEquipmentLogic<4, 1, EquipmentGenerationConfigChar5>;

// The generator of a hero group 1 to 5; any other group throws
// ConfigDataError "Undifnied character generate equipment logic".
std::shared_ptr<AbsCharacterGenerateEquipmentLogic> GenerateEquipmentLogic(ConfigManager& configs, int32_t groupId);

// The stat rebalance: every bonus stat outside its row's current range moves
// to the same place in it that it had in the row's old range (a place
// outside the old range becomes a draw between 0.5 and 0.55 of `generator`)
// and remembers its value before. A stat whose old range has no width is
// left as it is, logged. An error ends the identity's rebalance, logged.
userdata::EquipmentConfigId& ValidateEquipmentStat(ConfigManager& configs, int32_t characterGroupId,
                                                  userdata::EquipmentConfigId& equipmentConfigId,
                                                  platform::engine::Random& generator);
// The rebalance of every piece the hero owns, with the hero's group.
void ValidateEquipmentStat(ConfigManager& configs, userdata::MainCharacterData& mainCharacterData,
                           platform::engine::Random& generator);

}  // namespace config
