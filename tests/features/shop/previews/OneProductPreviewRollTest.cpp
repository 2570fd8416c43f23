/*
 * Checks how a one-product bundle's random rewards become the pieces and pets shown in its
 * preview, with scripted rolls in place of random ones. A test queues pieces and pets in
 * ScriptedRolls, hands its callbacks to RollOneProductPreview together with a reward list and a
 * try-out record, then compares the returned picks with the queue and with what the callbacks were
 * asked. The try-out record is shared state: a roll writes its picks there, and a later call may
 * read them back instead of rolling. The last tests follow a roll into the looks recorded for the
 * purchase and check the tier range title.
 */
#include "features/shop/previews/OneProductPreviewRoll.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "config/economy/drops/DropPercentages.h"
#include "config/economy/equipment/EquipmentTierTitle.h"
#include "features/shop/PackagePlayTestData.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using userdata::ItemInfo;
using userdata::ItemType;

// The type alone decides the slot a piece lands in, and visualId is the look the tests compare;
// other fields keep their defaults.
userdata::EquipmentConfigId Piece(EquipmentType type, int32_t visualId) {
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = type;
    piece.visualId = visualId;
    return piece;
}

userdata::PetConfigId Pet(int32_t visualId) {
    userdata::PetConfigId pet;
    pet.visualId = visualId;
    return pet;
}

// Rolls that hand out the scripted pieces and pets in order and remember
// what each equipment roll was asked to prefer and avoid.
struct ScriptedRolls {
    // Taken from the front, one per equipment callback. Once the queue is empty the callback
    // returns nullopt, so a test queues one piece for each random equipment reward.
    std::deque<userdata::EquipmentConfigId> pieces;
    std::deque<userdata::PetConfigId> pets;
    // Grows by one entry per equipment callback, so its size also tells how many equipment rolls
    // were made.
    std::vector<std::vector<config::VisualId>> preferredSeen;
    std::vector<std::vector<int32_t>> avoidedSeen;
    // Returned by the pick callback whatever count it is given, so a test must keep it below the
    // number of pets on offer.
    int32_t pickedIndex = 0;
    std::vector<int32_t> pickCounts;

    // The callbacks capture this, so the object has to stay alive and in place while the returned
    // rolls are in use. Calling it again gives new callbacks over the same queues and logs.
    features::OneProductPreviewRolls Rolls() {
        features::OneProductPreviewRolls rolls;
        rolls.equipment = [this](int32_t, std::vector<config::VisualId>& prefer, const std::vector<int32_t>& avoid)
            -> std::optional<userdata::EquipmentConfigId> {
            // Copied before the erase below, so the log keeps the list as the caller passed it in.
            preferredSeen.push_back(prefer);
            avoidedSeen.push_back(avoid);
            if (!prefer.empty()) prefer.erase(prefer.begin());  // the generator consumes the entry it uses
            if (pieces.empty()) return std::nullopt;
            auto piece = pieces.front();
            pieces.pop_front();
            return piece;
        };
        rolls.pet = [this](int32_t) -> std::optional<userdata::PetConfigId> {
            if (pets.empty()) return std::nullopt;
            auto pet = pets.front();
            pets.pop_front();
            return pet;
        };
        // Every id gets a rule with only the id set, so no lookup fails and the rule numbers in
        // these tests do not influence which piece comes out.
        rolls.equipmentRule = [](int32_t id) -> std::optional<config::JsonRandomEquipmentConfig::RandomEquipment> {
            config::JsonRandomEquipmentConfig::RandomEquipment rule;
            rule.id = id;
            return rule;
        };
        rolls.pick = [this](int32_t count) {
            pickCounts.push_back(count);
            return pickedIndex;
        };
        return rolls;
    }
};

ItemInfo RandomPiece(int32_t rule) { return ItemInfo(ItemType::RandomEquipment, rule, 1); }
ItemInfo RandomPet(int32_t rule) { return ItemInfo(ItemType::RandomPet, rule, 1); }

// Returns -1 both for a slot missing from the map and for a slot listed with a null pick.
int32_t LookOf(const features::OneProductPicks& picks, EquipmentType type) {
    const auto found = picks.find(type);
    return found != picks.end() && found->second ? found->second->EquipmentConfigId.visualId : -1;
}

class OneProductPreviewRollTest : public testing::Test {
protected:
    // Clones through pointers, so one reward can be listed several times, as in Rewards({&relic,
    // &relic, &relic}).
    std::vector<ItemInfo> Rewards(std::initializer_list<const ItemInfo*> items) {
        std::vector<ItemInfo> list;
        for (const ItemInfo* item : items) list.push_back(item->Clone());
        return list;
    }

    ScriptedRolls scripted;
    features::PackagePlayTestData tried{false, false};
};

// Crystals need no roll, yet the maps still list their 8 and 4 slots, so code walking them meets
// null picks rather than missing keys.
TEST_F(OneProductPreviewRollTest, EverySlotIsListedAndEmptyWithoutRandomRewards) {
    const ItemInfo crystals(ItemType::Crystal, 300, 1);
    const auto roll = features::RollOneProductPreview(Rewards({&crystals}), scripted.Rolls(), &tried);
    EXPECT_EQ(roll.equipment.size(), 8u);
    EXPECT_EQ(roll.cosmetic.size(), 4u);
    for (const auto& [type, picked] : roll.equipment) EXPECT_EQ(picked, nullptr);
    EXPECT_EQ(roll.MyPetPick, nullptr);
    EXPECT_TRUE(scripted.pickCounts.empty());
}

// The avoid list grows with each relic: the rolls see {}, then {11}, then {11, 12}. All three
// looks stay in ancientVisualIds although only two slots exist.
TEST_F(OneProductPreviewRollTest, TwoRelicsFillBothRelicSlotsWithTheFirstLookAvoidedForTheSecond) {
    scripted.pieces = {Piece(EquipmentType::ANCIENT, 11), Piece(EquipmentType::ANCIENT, 12),
                       Piece(EquipmentType::ANCIENT, 13)};
    const ItemInfo relic = RandomPiece(16);
    const auto roll = features::RollOneProductPreview(Rewards({&relic, &relic, &relic}), scripted.Rolls(), &tried);
    EXPECT_EQ(LookOf(roll.equipment, EquipmentType::ANCIENT), 11);
    EXPECT_EQ(LookOf(roll.equipment, EquipmentType::ANCIENT_2), 12);  // a third relic is not shown
    ASSERT_EQ(scripted.avoidedSeen.size(), 3u);
    EXPECT_TRUE(scripted.avoidedSeen[0].empty());
    EXPECT_EQ(scripted.avoidedSeen[1], std::vector<int32_t>({11}));
    EXPECT_EQ(scripted.avoidedSeen[2], std::vector<int32_t>({11, 12}));
    EXPECT_EQ(roll.ancientVisualIds, std::vector<int32_t>({11, 12, 13}));
}

// Weapons have no second slot as relics do, so look 3 is placed first and look 4 then overwrites
// it.
TEST_F(OneProductPreviewRollTest, ALaterPieceOfASlotReplacesTheEarlierOne) {
    scripted.pieces = {Piece(EquipmentType::WEAPON, 3), Piece(EquipmentType::WEAPON, 4)};
    const ItemInfo weapon = RandomPiece(13);
    const auto roll = features::RollOneProductPreview(Rewards({&weapon, &weapon}), scripted.Rolls(), &tried);
    EXPECT_EQ(LookOf(roll.equipment, EquipmentType::WEAPON), 4);
}

// The helmet's look 7 becomes four preferences, each holding {7}. The wing's look 7 comes from the
// queue, so the last two checks prove the slot placement, not the effect of the preference.
TEST_F(OneProductPreviewRollTest, TheFirstCosmeticMakesTheLaterOnesPreferItsLook) {
    scripted.pieces = {Piece(EquipmentType::COSMETIC_HELMET, 7), Piece(EquipmentType::COSMETIC_WING, 7)};
    const ItemInfo cosmetic = RandomPiece(30);
    const auto roll = features::RollOneProductPreview(Rewards({&cosmetic, &cosmetic}), scripted.Rolls(), &tried);
    ASSERT_EQ(scripted.preferredSeen.size(), 2u);
    EXPECT_TRUE(scripted.preferredSeen[0].empty());
    ASSERT_EQ(scripted.preferredSeen[1].size(), 4u);
    for (const config::VisualId& preferred : scripted.preferredSeen[1])
        EXPECT_EQ(preferred.visualIds, std::vector<int32_t>({7}));
    EXPECT_EQ(LookOf(roll.cosmetic, EquipmentType::COSMETIC_HELMET), 7);
    EXPECT_EQ(LookOf(roll.cosmetic, EquipmentType::COSMETIC_WING), 7);
}

// Three pets get looks 100, 101 and 102, so index 2 shows 102. With four pets MyPetPick is null,
// which the check maps to -1.
TEST_F(OneProductPreviewRollTest, APetIsPickedBesideTheHeroUnlessThereAreFour) {
    struct Case {
        const char* name;
        int pets;
        int32_t pickedIndex;
        int32_t shownLook;  // -1: none beside the hero
    };
    const Case cases[] = {
        {"one pet is shown alone", 1, 0, 100},
        {"one of three is picked at random", 3, 2, 102},
        {"four are shown side by side", 4, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case so that leftover pets cannot reach the next one; the try-out record is
        // shared, but its click flags are not set here, so each case rolls.
        ScriptedRolls rolls;
        rolls.pickedIndex = c.pickedIndex;
        std::vector<ItemInfo> rewards;
        for (int i = 0; i < c.pets; ++i) {
            rolls.pets.push_back(Pet(100 + i));
            rewards.push_back(RandomPet(1));
        }
        const auto roll = features::RollOneProductPreview(rewards, rolls.Rolls(), &tried);
        EXPECT_EQ(roll.pets.size(), static_cast<std::size_t>(c.pets));
        EXPECT_EQ(roll.ShowsFourPets(), c.pets == 4);
        EXPECT_EQ(roll.MyPetPick ? roll.MyPetPick->PetConfigId.visualId : -1, c.shownLook);
    }
}

TEST_F(OneProductPreviewRollTest, TheRollIsRecordedForTheTryOutAndABundleWithoutPetsClearsThePet) {
    scripted.pieces = {Piece(EquipmentType::COSMETIC_WEAPON, 5), Piece(EquipmentType::RING, 9)};
    scripted.pets = {Pet(40)};
    const ItemInfo piece = RandomPiece(30);
    const ItemInfo pet = RandomPet(1);
    features::RollOneProductPreview(Rewards({&piece, &piece, &pet}), scripted.Rolls(), &tried);
    ASSERT_TRUE(tried.petConfigId);
    EXPECT_EQ(tried.petConfigId->PetConfigId.visualId, 40);
    // The record holds just the filled slots, one cosmetic and one ring, unlike the returned maps,
    // which list empty slots too.
    EXPECT_EQ(tried.Cosmetic.size(), 1u);
    EXPECT_EQ(tried.Equipment.size(), 1u);
    EXPECT_EQ(LookOf(tried.Equipment, EquipmentType::RING), 9);

    const ItemInfo crystals(ItemType::Crystal, 300, 1);
    // Passing the same record again shows that a roll replaces its contents rather than adding to
    // them.
    features::RollOneProductPreview(Rewards({&crystals}), scripted.Rolls(), &tried);
    EXPECT_EQ(tried.petConfigId, nullptr);
    EXPECT_TRUE(tried.Equipment.empty());
    EXPECT_TRUE(tried.Cosmetic.empty());
}

TEST_F(OneProductPreviewRollTest, ComingBackFromATryOutShowsTheRecordedPicksWithoutRolling) {
    scripted.pieces = {Piece(EquipmentType::ANCIENT, 21), Piece(EquipmentType::COSMETIC_WING, 6)};
    scripted.pets = {Pet(41)};
    const ItemInfo piece = RandomPiece(16);
    const ItemInfo pet = RandomPet(1);
    const auto rewards = Rewards({&piece, &piece, &pet});
    const auto first = features::RollOneProductPreview(rewards, scripted.Rolls(), &tried);
    tried.IsFirstTimeBtnClicked = true;
    tried.IsTestBtnClicked = true;
    // Both queues are empty by now, so a fresh roll would find nothing and the looks below would
    // be -1.
    const auto back = features::RollOneProductPreview(rewards, scripted.Rolls(), &tried);
    EXPECT_EQ(scripted.preferredSeen.size(), 2u);  // no roll on the way back
    EXPECT_EQ(LookOf(back.equipment, EquipmentType::ANCIENT), 21);
    EXPECT_EQ(LookOf(back.cosmetic, EquipmentType::COSMETIC_WING), 6);
    EXPECT_EQ(back.ancientVisualIds, first.ancientVisualIds);
    ASSERT_TRUE(back.MyPetPick);
    EXPECT_EQ(back.MyPetPick->PetConfigId.visualId, 41);
}

// Relics 11 and 12 fill two slots but are recorded as one ANCIENT entry. The helmet comes before
// them although it was rolled later, so the recorded order is not the roll order.
TEST_F(OneProductPreviewRollTest, TheShownLooksAreWhatThePurchaseGrants) {
    scripted.pieces = {Piece(EquipmentType::ANCIENT, 11), Piece(EquipmentType::ANCIENT, 12),
                       Piece(EquipmentType::HELMET, 3), Piece(EquipmentType::COSMETIC_WING, 8)};
    scripted.pets = {Pet(44)};
    const ItemInfo piece = RandomPiece(16);
    const ItemInfo pet = RandomPet(1);
    const auto roll =
        features::RollOneProductPreview(Rewards({&piece, &piece, &piece, &piece, &pet}), scripted.Rolls(), &tried);
    app::BundlePackageRewardVisualInfo looks;
    features::RecordPreviewedLooks(roll, looks);
    EXPECT_EQ(looks.GetPetVisualId(), 44);
    std::vector<std::pair<EquipmentType, std::vector<int32_t>>> recorded;
    for (const config::VisualId& entry : looks.GetListVisualIdPrefer()) recorded.emplace_back(entry.equipmentType, entry.visualIds);
    const std::vector<std::pair<EquipmentType, std::vector<int32_t>>> expected{
        {EquipmentType::HELMET, {3}},
        {EquipmentType::ANCIENT, {11, 12}},
        {EquipmentType::COSMETIC_WING, {8}}};
    EXPECT_EQ(recorded, expected);
}

// No grade or a single one gives no title. With ONE, TWO and THREE the titles of the first and
// last are joined by a tilde, and the middle grade is left out.
TEST(TierRangeTitleTest, NeedsTwoGrades) {
    using config::EquipmentTier;
    EXPECT_FALSE(features::TierRangeTitle({}));
    EXPECT_FALSE(features::TierRangeTitle({config::GradeDropPercentage(EquipmentTier::TWO, 100)}));
    const auto range = features::TierRangeTitle({config::GradeDropPercentage(EquipmentTier::ONE, 50),
                                                 config::GradeDropPercentage(EquipmentTier::TWO, 25),
                                                 config::GradeDropPercentage(EquipmentTier::THREE, 25)});
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, config::GetEquipmentTierTitle(EquipmentTier::ONE, true) + "~" +
                          config::GetEquipmentTierTitle(EquipmentTier::THREE, true));
}

}  // namespace GAME_FILE_LOCAL
