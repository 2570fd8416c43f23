#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/equipment/EquipmentInventoryPort.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/HeroVisuals.h"
#include "features/dailychallenge/ChallengeCharacterGenerator.h"
#include "features/dailychallenge/CharacterPresets.h"
#include "platform/Error.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/json/Json.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusUserDataSavingOperation.h"
#include "userdata/records/CompressedSections.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;

// A presets file of four heroes written as the cloud writes heroes: groups 1
// to 4 named "Preset <group>", each with the PVE skills 201, 202 and a sword
// worn, its look 5.
std::string PresetsFile() {
    userdata::RegisterCompressedSectionTypes();
    userdata::UserData account;
    for (int32_t group = 1; group <= 4; ++group) {
        auto hero = std::make_unique<userdata::MainCharacterData>();
        hero->groupId = group;
        hero->subId = 1;
        hero->SetDisplayName("Preset " + std::to_string(group));
        // Both containers are set first, because the sword below is written into one and the worn
        // slot into the other.
        hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero->SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
        userdata::SkillEquippedData& skills = hero->GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
        skills.EquipSkill(201, 0);
        skills.EquipSkill(202, 1);
        userdata::EquipmentCollectData sword;
        sword.collectID = 1;
        sword.configId.collectId = 1;
        sword.configId.EquipmentType = EquipmentType::WEAPON;
        sword.configId.visualId = 5;
        // The piece is stored under its collection id as text, and the worn slot refers to it by
        // that same id, 1. The key, collectID and configId.collectId must agree for the worn sword
        // to be found.
        hero->GetInventoryData()->equipmentCollectDatas.Set("1", sword);
        hero->GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", 1);
        account.AddCharacter(std::move(hero));
    }
    const platform::cloud::RemoteConfig remote;
    // The account is written out as a whole, and the four heroes are then lifted from its
    // character array.
    const platform::json::Json record =
        platform::json::Parse(userdata::cloud::CirrusUserDataSavingOperation::Document(account, remote));
    platform::json::Json file = platform::json::Json::object();
    // The array counts from 0 and the file's keys from 1, so hero 0 becomes "character1Source".
    for (std::size_t i = 0; i < 4; ++i)
        file["character" + std::to_string(i + 1) + "Source"] = record["MainCharacterCollectDatas"][i];
    return platform::json::Dump(file);
}

TEST(CharacterPresets, EachGroupHasItsPresetAndAnyOtherGroupTheFirst) {
    const auto presets = features::CharacterPresets::Read(PresetsFile());
    struct Case {
        int32_t groupId;
        const char* name;
    };
    // Groups 5, 0 and -3 lie outside 1 to 4 on both sides, and all of them get the first preset
    // instead of an error or a null hero.
    for (const Case& c : std::vector<Case>{{1, "Preset 1"}, {2, "Preset 2"}, {3, "Preset 3"}, {4, "Preset 4"},
                                           {5, "Preset 1"}, {0, "Preset 1"}, {-3, "Preset 1"}}) {
        const auto hero = presets.GetCharacterData(c.groupId);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->GetDisplayName(), c.name) << "group " << c.groupId;
    }
    // Group 2 is no fallback case, so the contents checked here come from the second hero's own
    // entry.
    const auto hero = presets.GetCharacterData(2);
    EXPECT_EQ(hero->groupId, 2);
    EXPECT_EQ(hero->GetPreset(userdata::Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped,
              (std::vector<int32_t>{201, 202}));
    // The lookup goes by the number 1, so it succeeds only if the stored key reads as plain "1"
    // again.
    const userdata::EquipmentCollectData* sword = hero->GetInventoryData()->GetEquipmentCollectData(1);
    ASSERT_NE(sword, nullptr) << "the map keys lose the cloud's postfix";
    EXPECT_EQ(sword->configId.visualId, 5);
}

TEST(CharacterPresets, AFileThatIsNoPresetsIsRefusedNamingWhatIsMissing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Read asks only that each of the four entries is a JSON object. In the second case three
    // empty objects pass and the absent fourth is named; in the third a string stands where the
    // first object belongs.
    const std::vector<Case> cases{
        {"[1, 2]", "The character presets are no JSON object"},
        {R"({"character1Source": {}, "character2Source": {}, "character3Source": {}})",
         "The character presets have no hero object 'character4Source'"},
        {R"({"character1Source": "text", "character2Source": {}, "character3Source": {}, "character4Source": {}})",
         "The character presets have no hero object 'character1Source'"},
    };
    for (const Case& c : cases) {
        try {
            features::CharacterPresets::Read(c.text);
            ADD_FAILURE() << c.message;
        } catch (const platform::Error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Filled by hand and not through Read. The text is valid JSON with a groupId of the wrong
    // type, so the error has to come from GetCharacterData, which is where a hero's text is turned
    // into a hero.
    features::CharacterPresets broken;
    broken.character1Source = R"({"groupId": "one"})";
    EXPECT_THROW(broken.GetCharacterData(1), std::exception) << "no run starts with a preset that does not read";
}

// The looks the player shows, per type; a type without one shows nothing.
class PlayerLooks final : public dungeon::EquipmentVisualRules {
public:
    // Writes to info only when a look is listed, so for any other type the caller keeps what it
    // passed in. The generator must ask with checkEnableVisual set.
    void GetEquipmentVisualInfo(const userdata::MainCharacterData&, EquipmentType type, bool checkEnableVisual,
                                dungeon::CharacterVisualInfo& info) override {
        EXPECT_TRUE(checkEnableVisual);
        if (const auto found = looks.find(type); found != looks.end()) info = found->second;
    }
    void GetEquippedPet(const userdata::MainCharacterData&, dungeon::PetCollectVisualData&) override {}
    // Empty unless a test fills it, so by default the player shows no look of his own.
    std::map<EquipmentType, dungeon::CharacterVisualInfo> looks;
};

// Adds pieces under the next collection id.
class PresetInventory final : public features::EquipmentInventoryPort {
public:
    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t, const std::vector<int32_t>&) override {
        return std::nullopt;
    }
    // Stores a copy and returns a reference to the stored piece, not to the local one, so changes
    // the caller makes afterwards land in the hero's inventory.
    userdata::EquipmentCollectData& AddNewEquipment(userdata::MainCharacterData& hero,
                                                    const userdata::EquipmentConfigId& configId) override {
        userdata::EquipmentCollectData added;
        // The first piece gets id 101 and the next 102, well clear of the preset's sword with id
        // 1.
        added.collectID = 100 + ++added_;
        added.configId = configId;
        // The id is kept in two places; both are set so that they match the map key made from it.
        added.configId.collectId = added.collectID;
        const std::string key = std::to_string(added.collectID);
        hero.GetInventoryData()->equipmentCollectDatas.Set(key, added);
        return *hero.GetInventoryData()->equipmentCollectDatas.Find(key);
    }
    // Throws, so a test fails if the generator ever tries to add a pet.
    userdata::PetCollectData& AddNewPet(userdata::MainCharacterData&, const userdata::PetConfigId&) override {
        throw std::logic_error("no pets here");
    }
    bool AddRune(userdata::MainCharacterData&, userdata::RuneType, userdata::RuneRarity, int32_t,
                 userdata::RewardReason) override {
        return false;
    }
    bool AddMaterial(userdata::MainCharacterData&, userdata::CraftingMaterialType, config::Rarity, int32_t,
                     userdata::RewardReason) override {
        return false;
    }
    void AddQuantityOfBoostItem(userdata::MainCharacterData&, userdata::BoostItemType, int32_t) override {}
    void ValidateEquipmentStat(userdata::MainCharacterData&) override {}
    void ValidateAncients(userdata::MainCharacterData&) override {}

private:
    int32_t added_ = 0;
};

// Holds a player of group 1 with skills 301 to 303. They differ from the preset's 201 and 202 in
// values and number, so the skills of a generated hero tell whose they are.
class PresetHero : public testing::Test {
protected:
    PresetHero() : presets(features::CharacterPresets::Read(PresetsFile())) {
        player.groupId = 1;
        player.SetDisplayName("Player");
        userdata::SkillEquippedData& skills = player.GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
        skills.EquipSkill(301, 0);
        skills.EquipSkill(302, 1);
        skills.EquipSkill(303, 2);
    }

    // The generator learns the level only through the callback, so each call can choose one freely
    // without touching the player. Looks and inventory are passed as pointers to the fixture's own
    // members, so what a test puts into looks beforehand is what the generator sees.
    std::shared_ptr<userdata::MainCharacterData> Generate(int32_t level) {
        features::ChallengeCharacterGenerator::Services services{&looks, &inventory,
                                                                 [level](const userdata::MainCharacterData&) { return level; }};
        return features::ChallengeCharacterGenerator(player, services).Generate(presets.GetCharacterData(player.groupId));
    }

    // Returns a copy, so a list taken from one hero does not follow later changes to it.
    static std::vector<int32_t> Skills(userdata::MainCharacterData& hero) {
        return hero.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped;
    }

    features::CharacterPresets presets;
    userdata::MainCharacterData player;
    PlayerLooks looks;
    PresetInventory inventory;
};

TEST_F(PresetHero, ThePresetCarriesThePlayersNameAndHisSkillsOnlyFromLevel60OrAsTheHeroOfId4) {
    struct Case {
        const char* name;
        int32_t heroId;
        int32_t level;
        std::vector<int32_t> skills;
    };
    // Level 60 itself already counts: 59 keeps the preset's skills and 60 takes the player's. The
    // hero of id 4 gets them even at level 1.
    const std::vector<Case> cases{
        {"level 59", 1, 59, {201, 202}},
        {"level 60", 1, 60, {301, 302, 303}},
        {"the hero of id 4 at level 1", 4, 1, {301, 302, 303}},
    };
    for (const Case& c : cases) {
        // Only the id changes. The group stays 1, so all three cases start from the same preset
        // and differ in nothing but id and level.
        player.id = c.heroId;
        const auto hero = Generate(c.level);
        EXPECT_EQ(hero->GetDisplayName(), "Player") << c.name;
        EXPECT_EQ(Skills(*hero), c.skills) << c.name;
    }
    EXPECT_EQ(Skills(player), (std::vector<int32_t>{301, 302, 303})) << "the player's hero is only read";
}

TEST_F(PresetHero, ShownLooksReplaceThePresetsAndAnEmptySlotGetsAPlaceholderOfNoPower) {
    // Each look is a visual id, a rarity and whether it is shown. The three cover a slot the
    // preset fills, a hidden look, and a slot the preset leaves empty.
    looks.looks[EquipmentType::WEAPON] = {42, static_cast<int32_t>(config::Rarity::RARE), true};
    looks.looks[EquipmentType::HELMET] = {43, static_cast<int32_t>(config::Rarity::RARE), false};
    looks.looks[EquipmentType::COSMETIC_WING] = {44, static_cast<int32_t>(config::Rarity::LEGENDARY), true};
    const auto hero = Generate(1);
    userdata::InventoryData& items = *hero->GetInventoryData();
    userdata::CharacterEquippedEquipmentData& worn = *hero->GetCharacterEquippedEquipmentData();

    // Still the piece with id 1: the shown look is written onto the preset's own sword, and no
    // second weapon has to be found.
    const userdata::EquipmentCollectData* sword = items.GetEquipmentCollectData(1);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->configId.visualId, 42) << "the preset's own sword takes the look";
    EXPECT_EQ(sword->configId.Rarity, config::Rarity::RARE);
    // -1 means that nothing is worn in the slot; the preset wears only a sword.
    EXPECT_EQ(worn.GetEquipppedEquipmentCollectId(EquipmentType::HELMET, config::SlotType::DEFAULT), -1)
        << "a hidden helmet leaves the preset's helmet as it is";

    // Goes from the worn slot to an id and from the id to the piece, so the placeholder must be
    // both equipped and present in the inventory.
    const int32_t wingId = worn.GetEquipppedEquipmentCollectId(EquipmentType::COSMETIC_WING, config::SlotType::DEFAULT);
    const userdata::EquipmentCollectData* wing = items.GetEquipmentCollectData(wingId);
    ASSERT_NE(wing, nullptr) << "a placeholder wing is worn";
    EXPECT_EQ(wing->configId.EquipmentType, EquipmentType::COSMETIC_WING);
    EXPECT_EQ(wing->configId.Tier, config::EquipmentTier::ONE);
    EXPECT_EQ(wing->configId.Rarity, config::Rarity::LEGENDARY);
    EXPECT_EQ(wing->configId.visualId, 44);
    // The placeholder has a main stat, but its value is 0 and the list of further stats is empty,
    // so it adds a look and no strength.
    EXPECT_EQ(wing->configId.MainStat.type, config::StatType::BONUS_HP);
    EXPECT_EQ(wing->configId.MainStat.value, 0.0f);
    EXPECT_TRUE(wing->configId.Stats.empty());
}

TEST_F(PresetHero, EveryRunGetsItsOwnPresetObject) {
    // Level 60 puts the player's skills on the first hero, and 999 then replaces one of them. If
    // the second run shared that object, 301 to 303 or 999 would show up in its skills; at level 1
    // it must have the untouched 201 and 202.
    const auto first = Generate(60);
    first->SetDisplayName("changed in the first run");
    first->GetPreset(userdata::Preset::PVE).GetSkillEquippedData().EquipSkill(999, 0);
    const auto second = Generate(1);
    // Compares the two pointers. The first hero is still held here, so its address cannot have
    // been reused for the second.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetDisplayName(), "Player");
    EXPECT_EQ(Skills(*second), (std::vector<int32_t>{201, 202}));
}

}  // namespace GAME_FILE_LOCAL
