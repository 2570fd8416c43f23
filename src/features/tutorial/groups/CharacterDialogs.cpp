/*
 * Describes tutorial dialogs as small tables and turns each table into dialog parameters. Each
 * dialog method hands its rows to Script1, which adds the character id and calls BuildDialog; that
 * makes one DialogTutParameter per row, in row order. A row gives a step number, the characters it
 * places or names, and sometimes a delay. Nothing is cached, so each call builds a new list.
 */
#include "features/tutorial/groups/CharacterDialogs.h"



namespace features {

namespace {

constexpr int32_t kCharacter1 = 1;

NpcRequest FromLeft(TutorialNpc npc) { return NpcRequest(npc).LeftScreen(); }
NpcRequest FromRight(TutorialNpc npc) { return NpcRequest(npc).RightScreen(); }
// A character an earlier line of the same list placed.
NpcRequest Placed(TutorialNpc npc) { return NpcRequest(npc); }

using Npc = TutorialNpc;

// Views the braced rows as a span without copying them. Their storage lasts only until the
// caller's full expression ends, which is long enough for BuildDialog to read them; the span must
// not be kept.
std::vector<DialogTutParameter> Script1(const ITutorialGroup& group, std::initializer_list<DialogScriptLine> lines) {
    return BuildDialog(group, kCharacter1, std::span<const DialogScriptLine>(lines.begin(), lines.size()));
}

}  // namespace

// The first request of a row goes into the line's constructor and the others follow as sub
// characters, in order: step 79 with its three requests gives one line and two AddSubNpc calls.
std::vector<DialogTutParameter> BuildDialog(const ITutorialGroup& group, int32_t characterId,
                                            std::span<const DialogScriptLine> script) {
    std::vector<DialogTutParameter> lines;
    lines.reserve(script.size());
    for (const DialogScriptLine& row : script) {
        // front() needs at least one request in the row; an empty list would be undefined
        // behaviour.
        DialogTutParameter line(group, characterId, row.step, row.npcs.front(), TutDisableWhenComplete::ENABLE);
        for (std::size_t i = 1; i < row.npcs.size(); ++i) line.AddSubNpc(row.npcs[i]);
        // A delay of zero or less leaves the line as it was constructed.
        if (row.delay > 0.0f) line.SetDelay(row.delay);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<DialogTutParameter> NewCharacter1DialogTutorialGroup0::DialogBeforeMove() const {
    return Script1(tutorialGroup, {{74, {FromLeft(Npc::Daz)}}, {75, {Placed(Npc::Daz)}}});
}

std::vector<DialogTutParameter> NewCharacter1DialogTutorialGroup0::DialogBeforeAttack() const {
    return Script1(tutorialGroup, {{76, {FromLeft(Npc::Daz)}}, {77, {FromRight(Npc::Mina_Unk)}}, {78, {Placed(Npc::Daz)}}});
}

// Step 79 places all three characters in one row, so the later rows can name Daz and Hellmag
// through Placed. Hellmag is the only one given an initial position.
std::vector<DialogTutParameter> NewCharacter1DialogTutorialGroup0::DialogAfterBossAppear() const {
    return Script1(tutorialGroup, {{79,
                                    {NpcRequest(Npc::Hellmag)
                                         .SetInitPosition(Position::RightOutOfScreen)
                                         .SetStartPosition(Position::FourFifth5),
                                     NpcRequest(Npc::Daz).SetStartPosition(Position::OneFifth),
                                     NpcRequest(Npc::Mina_Unk).SetStartPosition(Position::TwoFifth)}},
                                   {80, {Placed(Npc::Daz)}},
                                   {81, {Placed(Npc::Hellmag)}},
                                   {82, {Placed(Npc::Daz)}},
                                   {83, {Placed(Npc::Hellmag)}},
                                   {84, {Placed(Npc::Hellmag)}},
                                   {85, {Placed(Npc::Daz)}}});
}

// Step numbers do not follow the order of these methods: group 2 uses 5 here and 1 to 4 in its
// next two. They are not unique across groups either, as groups 3 and 5 start from 1 again.
std::vector<DialogTutParameter> Character1DialogTutorialGroup2::DialogOnShowMain() const {
    return Script1(tutorialGroup, {{5, {FromLeft(Npc::Daz)}}});
}

std::vector<DialogTutParameter> Character1DialogTutorialGroup2::DialogOnShowInventory() const {
    return Script1(tutorialGroup, {{1, {FromLeft(Npc::Daz)}}, {2, {Placed(Npc::Daz)}}});
}

std::vector<DialogTutParameter> Character1DialogTutorialGroup2::DialogAfterEnhanceEquipment() const {
    return Script1(tutorialGroup, {{3, {FromLeft(Npc::Daz)}}, {4, {Placed(Npc::Daz)}}});
}

std::vector<DialogTutParameter> Character1DialogTutorialGroup3::DialogOnShowSkillPopup() const {
    return Script1(tutorialGroup, {{1, {FromRight(Npc::Mina)}},
                                   {2, {FromLeft(Npc::Daz)}},
                                   {3, {Placed(Npc::Mina)}},
                                   {4, {Placed(Npc::Mina)}},
                                   {5, {Placed(Npc::Mina)}},
                                   {6, {Placed(Npc::Mina)}}});
}

// Steps go on from 6, but this is a separate list, so Daz and Mina enter again before Placed is
// used.
std::vector<DialogTutParameter> Character1DialogTutorialGroup3::DialogAfterUpgradeSkill() const {
    return Script1(tutorialGroup, {{7, {FromLeft(Npc::Daz)}}, {8, {FromRight(Npc::Mina)}}, {9, {Placed(Npc::Mina)}}});
}

std::vector<DialogTutParameter> Character1DialogTutorialGroup4::DialogOnShowInventory() const {
    return Script1(tutorialGroup, {{14, {FromLeft(Npc::Daz)}}, {15, {FromRight(Npc::Mina)}}, {16, {Placed(Npc::Mina)}}});
}

// Mina enters at step 20, so her Placed rows start at 21; Daz is placed from step 17 and needs no
// new entry at 23.
std::vector<DialogTutParameter> Character1DialogTutorialGroup4::DialogAfterTrainMastery() const {
    // The first line waits, input blocked, while the training's own popup
    // settles.
    return Script1(tutorialGroup, {{17, {FromLeft(Npc::Daz)}, 0.3f},
                                   {18, {Placed(Npc::Daz)}},
                                   {19, {Placed(Npc::Daz)}},
                                   {20, {FromRight(Npc::Mina)}},
                                   {21, {Placed(Npc::Mina)}},
                                   {22, {Placed(Npc::Mina)}},
                                   {23, {Placed(Npc::Daz)}},
                                   {24, {Placed(Npc::Daz)}}});
}

std::vector<DialogTutParameter> Character1DialogTutorialGroup5::DialogOnShowMain() const {
    return Script1(tutorialGroup, {{1, {FromRight(Npc::Mina)}},
                                   {2, {FromLeft(Npc::Daz)}},
                                   {3, {Placed(Npc::Mina)}},
                                   {4, {Placed(Npc::Daz)}},
                                   {5, {Placed(Npc::Mina)}},
                                   {6, {Placed(Npc::Mina)}},
                                   {7, {Placed(Npc::Mina)}},
                                   {8, {Placed(Npc::Daz)}},
                                   {9, {Placed(Npc::Mina)}},
                                   {10, {Placed(Npc::Mina)}}});
}

// The sides are swapped against DialogOnShowMain: Mina starts beyond the right edge, goes to
// OneFifth and turns right, while Daz has the same initial and start position and faces left.
std::vector<DialogTutParameter> Character1DialogTutorialGroup5::DialogOnShowChallengeMap() const {
    return Script1(tutorialGroup,
                   {{11,
                     {NpcRequest(Npc::Mina)
                          .SetInitPosition(Position::RightOutOfScreen)
                          .SetStartPosition(Position::OneFifth)
                          .SetFaceAfterMoveWhenStart(NpcFace::Right),
                      NpcRequest(Npc::Daz)
                          .SetInitPosition(Position::FourFifth)
                          .SetStartPosition(Position::FourFifth)
                          .SetStartFace(NpcFace::Left)}},
                    {12, {Placed(Npc::Daz)}},
                    {13, {Placed(Npc::Daz)}}});
}

}  // namespace features
