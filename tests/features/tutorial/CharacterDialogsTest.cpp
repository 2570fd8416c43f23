/*
 * Pins the tutorial's dialog scripts: which steps each one holds, who speaks them and where the
 * characters stand. A script object is bound to an owning group, and its methods build lists of
 * lines that carry that group's id. Small helpers reduce such a list to plain vectors, so one
 * table can compare whole scripts, while the later tests look into single lines for positions,
 * delays and faces. No screen or frames are needed, because the tests only inspect the built
 * lines.
 */
#include "features/tutorial/groups/CharacterDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/tutorial/BaseTutorialGroup.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::DialogTutParameter;
using features::NpcFace;
using features::Position;
using features::TutorialNpc;

// Bare group that lets a test choose the id its scripts' lines will carry; no stages are ever
// added to it.
class ScriptOwner final : public features::BaseTutorialGroup {
public:
    ScriptOwner(int32_t id, userdata::MainCharacterData& hero) : BaseTutorialGroup(id, "Owner", hero) {}
};

// Keeps the order of the lines, so one comparison checks their number and their sequence together.
std::vector<int32_t> Steps(const std::vector<DialogTutParameter>& lines) {
    std::vector<int32_t> steps;
    for (const DialogTutParameter& line : lines) steps.push_back(line.step);
    return steps;
}

// Takes the first request of a line as its speaker; further requests place other characters in the
// scene. Calling front() on an empty list is undefined, so each line must carry at least one
// request.
std::vector<TutorialNpc> Speakers(const std::vector<DialogTutParameter>& lines) {
    std::vector<TutorialNpc> speakers;
    for (const DialogTutParameter& line : lines) speakers.push_back(line.npcRequests.front().npc);
    return speakers;
}

// Every script's steps and speakers, as the group that owns it shows them.
TEST(CharacterDialogsTest, EveryScriptHasItsStepsAndSpeakers) {
    userdata::MainCharacterData hero;
    // The owners are declared before the scripts bound to them, so they are destroyed after them.
    const ScriptOwner group0(0, hero), group2(2, hero), group3(3, hero), group4(4, hero), group5(5, hero);
    const features::NewCharacter1DialogTutorialGroup0 firstBattle(group0);
    const features::Character1DialogTutorialGroup2 equipment(group2);
    const features::Character1DialogTutorialGroup3 skills(group3);
    const features::Character1DialogTutorialGroup4 mastery(group4);
    const features::Character1DialogTutorialGroup5 arena(group5);
    constexpr TutorialNpc D = TutorialNpc::Daz, M = TutorialNpc::Mina, U = TutorialNpc::Mina_Unk,
                          H = TutorialNpc::Hellmag;
    struct Case {
        const char* name;
        // A callable instead of a finished list, so each script is built inside the loop, under
        // its own trace name. The lambdas capture the scripts by reference, which is fine as both
        // end with the test.
        std::function<std::vector<DialogTutParameter>()> lines;
        int32_t groupId;
        std::vector<int32_t> steps;
        std::vector<TutorialNpc> speakers;
    };
    const std::vector<Case> cases = {
        {"before the move", [&] { return firstBattle.DialogBeforeMove(); }, 0, {74, 75}, {D, D}},
        {"before the attack", [&] { return firstBattle.DialogBeforeAttack(); }, 0, {76, 77, 78}, {D, U, D}},
        {"after the boss appears", [&] { return firstBattle.DialogAfterBossAppear(); }, 0, {79, 80, 81, 82, 83, 84, 85},
         {H, D, H, D, H, H, D}},
        {"equipment greeting", [&] { return equipment.DialogOnShowMain(); }, 2, {5}, {D}},
        {"equipment inventory", [&] { return equipment.DialogOnShowInventory(); }, 2, {1, 2}, {D, D}},
        {"after enhancing", [&] { return equipment.DialogAfterEnhanceEquipment(); }, 2, {3, 4}, {D, D}},
        {"skill popup", [&] { return skills.DialogOnShowSkillPopup(); }, 3, {1, 2, 3, 4, 5, 6}, {M, D, M, M, M, M}},
        {"after a skill point", [&] { return skills.DialogAfterUpgradeSkill(); }, 3, {7, 8, 9}, {D, M, M}},
        {"mastery popup", [&] { return mastery.DialogOnShowInventory(); }, 4, {14, 15, 16}, {D, M, M}},
        {"after training", [&] { return mastery.DialogAfterTrainMastery(); }, 4, {17, 18, 19, 20, 21, 22, 23, 24},
         {D, D, D, M, M, M, D, D}},
        {"arena greeting", [&] { return arena.DialogOnShowMain(); }, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {M, D, M, D, M, M, M, D, M, M}},
        {"challenge map", [&] { return arena.DialogOnShowChallengeMap(); }, 5, {11, 12, 13}, {M, D, D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DialogTutParameter> lines = c.lines();
        EXPECT_EQ(Steps(lines), c.steps);
        EXPECT_EQ(Speakers(lines), c.speakers);
        for (const DialogTutParameter& line : lines) {
            EXPECT_EQ(line.groupID, c.groupId);
            EXPECT_EQ(line.characterId, 1);
        }
    }
}

// The same family bound to another group gives that group's id: the hub's
// greeting of the first node's hints resolves to group 101's text.
TEST(CharacterDialogsTest, ALineCarriesTheIdOfTheGroupItsScriptIsBoundTo) {
    userdata::MainCharacterData hero;
    const ScriptOwner hints(101, hero);
    // The script is a temporary that is gone after this statement, so the lines have to hold their
    // id and step themselves.
    const auto lines = features::Character1DialogTutorialGroup2(hints).DialogOnShowMain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].groupID, 101);
    EXPECT_EQ(lines[0].step, 5);
}

TEST(CharacterDialogsTest, EntrancesPlacementsAndTheTrainingDelay) {
    userdata::MainCharacterData hero;
    const ScriptOwner group4(4, hero), group5(5, hero);
    // The list holds steps 17 to 24, spoken by Daz, Daz, Daz, Mina and so on. Index 0 is therefore
    // Daz's entrance, index 1 his next line, and index 3 (step 20) Mina's first line, which brings
    // her in from the opposite edge.
    const auto training = features::Character1DialogTutorialGroup4(group4).DialogAfterTrainMastery();
    EXPECT_FLOAT_EQ(training[0].delayEnable(), 0.3f);
    EXPECT_FLOAT_EQ(training[1].delayEnable(), 0.0f);
    // Entering from the left edge, and a character already on screen.
    EXPECT_EQ(training[0].npcRequests[0].initPosition, Position::LeftOutOfScreen);
    EXPECT_EQ(training[0].npcRequests[0].startPosition, Position::OneFifth);
    EXPECT_EQ(training[1].npcRequests[0].initPosition, Position::None);
    EXPECT_EQ(training[1].npcRequests[0].startPosition, Position::None);
    // A request without positions still keeps enableInit, which DisableInitModel would clear.
    EXPECT_TRUE(training[1].npcRequests[0].enableInit);
    EXPECT_EQ(training[3].npcRequests[0].initPosition, Position::RightOutOfScreen);
    EXPECT_EQ(training[3].npcRequests[0].startPosition, Position::FourFifth);

    // The boss's scene opens with the boss entering from the right and the
    // two heroes placed beside each other.
    const ScriptOwner group0(0, hero);
    const auto boss = features::NewCharacter1DialogTutorialGroup0(group0).DialogAfterBossAppear();
    // Stops the test before indexes 1 and 2 are read. The boss has to be the first request,
    // because that one counts as the line's speaker.
    ASSERT_EQ(boss[0].npcRequests.size(), 3u);
    EXPECT_EQ(boss[0].npcRequests[0].initPosition, Position::RightOutOfScreen);
    EXPECT_EQ(boss[0].npcRequests[0].startPosition, Position::FourFifth5);
    EXPECT_EQ(boss[0].npcRequests[1].npc, TutorialNpc::Daz);
    EXPECT_EQ(boss[0].npcRequests[1].initPosition, Position::None);
    EXPECT_EQ(boss[0].npcRequests[1].startPosition, Position::OneFifth);
    EXPECT_EQ(boss[0].npcRequests[2].npc, TutorialNpc::Mina_Unk);
    EXPECT_EQ(boss[0].npcRequests[2].startPosition, Position::TwoFifth);

    const auto map = features::Character1DialogTutorialGroup5(group5).DialogOnShowChallengeMap();
    ASSERT_EQ(map[0].npcRequests.size(), 2u);
    // Mina enters from the right edge but walks on to OneFifth, past Daz at FourFifth. She
    // therefore turns right once her move ends and he starts facing left, which leaves the two
    // facing each other.
    const features::NpcRequest& mina = map[0].npcRequests[0];
    EXPECT_EQ(mina.initPosition, Position::RightOutOfScreen);
    EXPECT_EQ(mina.startPosition, Position::OneFifth);
    EXPECT_EQ(mina.faceAfterFinishMoveWhenStart, NpcFace::Right);
    const features::NpcRequest& daz = map[0].npcRequests[1];
    EXPECT_EQ(daz.npc, TutorialNpc::Daz);
    EXPECT_EQ(daz.startPosition, Position::FourFifth);
    EXPECT_EQ(daz.startFace, NpcFace::Left);
}

// Builders set only the fields they name; every call builds fresh lines,
// so changing one list does not change the next.
TEST(CharacterDialogsTest, BuildersAndFreshLines) {
    // The chain starts on a temporary, so the result is kept by value. No end position is named,
    // so that field must stay None.
    const features::NpcRequest entering = features::NpcRequest(TutorialNpc::Daz).LeftScreen().SetStartPosition(Position::TwoFifth);
    EXPECT_EQ(entering.initPosition, Position::LeftOutOfScreen);
    EXPECT_EQ(entering.startPosition, Position::TwoFifth);
    EXPECT_EQ(entering.endPosition, Position::None);
    EXPECT_FALSE(features::NpcRequest(TutorialNpc::Daz).DisableInitModel().enableInit);

    userdata::MainCharacterData hero;
    const ScriptOwner group3(3, hero);
    const features::Character1DialogTutorialGroup3 skills(group3);
    auto first = skills.DialogOnShowSkillPopup();
    // Changes the caller's own list to ThreeFifth. The next call must still give FourFifth, which
    // would fail if the script handed out one shared list.
    first[0].npcRequests[0].startPosition = Position::ThreeFifth;
    EXPECT_EQ(skills.DialogOnShowSkillPopup()[0].npcRequests[0].startPosition, Position::FourFifth);
}

}  // namespace GAME_FILE_LOCAL
