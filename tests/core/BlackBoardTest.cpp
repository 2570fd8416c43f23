/*
 * Stores values of several types by name in a core::BlackBoard and reads them back, directly, from
 * triggers and through a KeptEntry. Reads must name the stored type exactly, and a missing name
 * gives that type's empty value. The trigger tests depend on the value being stored before the
 * triggers run, and the KeptEntry test on a change of the board never leaving an old answer
 * behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BlackBoard.h"
#include "support/core/Thrown.h"

namespace blackboard_test {

using core::BlackBoard;
using test_support::Thrown;
using test_support::ThrownBy;

struct RoutineRunner {
    int id = 0;
};

TEST(BlackBoard, StoresEntriesByNameAndGivesNoneForAMissingOne) {
    BlackBoard board;
    const auto runner = std::make_shared<RoutineRunner>();
    board.SetEntry("routineRunner", runner);
    board.SetEntry("floor", 3);
    // A second set of the same name replaces the value, so 4 is read below and not 3.
    board.SetEntry("floor", 4);
    EXPECT_EQ(board.GetEntry<std::shared_ptr<RoutineRunner>>("routineRunner"), runner);
    EXPECT_EQ(board.GetEntry<int>("floor"), 4);
    EXPECT_EQ(board.GetEntry<std::shared_ptr<RoutineRunner>>("missing"), nullptr);
    EXPECT_EQ(board.GetEntry<std::string>("missing"), "");
}

TEST(BlackBoard, AnEntryOfAnotherTypeIsACastError) {
    BlackBoard board;
    board.SetEntry("floor", 3);
    // No conversion is tried, not even from int to double; the message names the entry and both
    // types.
    EXPECT_EQ(ThrownBy([&] { board.GetEntry<double>("floor"); }),
              (Thrown{"InvalidCastError", "Entry 'floor' of the blackboard holds a 'int', not a 'double'"}));
}

TEST(BlackBoard, TriggersFireOnEverySetOfTheirNameAndMayReadTheBoard) {
    BlackBoard board;
    std::vector<int> seen;
    // The trigger reads the entry it is attached to, so seeing 1 and then 2 proves that the new
    // value is in place when it runs.
    board.AddTrigger("floor", [&] { seen.push_back(board.GetEntry<int>("floor")); });
    board.SetEntry("floor", 1);
    board.SetEntry("other", 9);
    board.SetEntry("floor", 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(BlackBoard, ClearEntryEmptiesEntriesAndTriggersEvenFromATrigger) {
    BlackBoard board;
    int fired = 0;
    board.AddTrigger("floor", [&] {
        ++fired;
        // Clears the board while one of its triggers is running. The value just set goes too,
        // which is why the read below gives 0.
        board.ClearEntry();
    });
    board.SetEntry("floor", 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(board.GetEntry<int>("floor"), 0);
    // The trigger was cleared with the entries, so the count stays at 1 while the value is stored
    // as usual.
    board.SetEntry("floor", 2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(board.GetEntry<int>("floor"), 2);
}

// A kept entry answers what the board holds now: a set of any name, a
// clear, or another board (even one made where a freed board stood) makes
// it read again.
TEST(BlackBoard, AKeptEntryFollowsEveryChangeOfItsBoard) {
    RoutineRunner first{1};
    RoutineRunner second{2};
    const core::KeptEntry<RoutineRunner*> kept("routineRunner");
    auto board = std::make_unique<BlackBoard>();
    EXPECT_EQ(kept.Get(*board), nullptr);
    board->SetEntry<RoutineRunner*>("routineRunner", &first);
    EXPECT_EQ(kept.Get(*board), &first);
    board->SetEntry<RoutineRunner*>("routineRunner", &second);
    EXPECT_EQ(kept.Get(*board), &second);
    // Setting another name must not make the kept entry lose its own value.
    board->SetEntry<int>("floor", 3);
    EXPECT_EQ(kept.Get(*board), &second);
    board->ClearEntry();
    EXPECT_EQ(kept.Get(*board), nullptr);

    board->SetEntry<RoutineRunner*>("routineRunner", &first);
    EXPECT_EQ(kept.Get(*board), &first);
    board.reset();
    // The new board may get the address of the freed one, so recognising a board by its address
    // alone could still answer with the first runner.
    board = std::make_unique<BlackBoard>();
    EXPECT_EQ(kept.Get(*board), nullptr);
    BlackBoard other;
    other.SetEntry<RoutineRunner*>("routineRunner", &second);
    // One kept entry is asked about two boards in turn, and each answer must come from the board
    // passed in.
    EXPECT_EQ(kept.Get(other), &second);
    EXPECT_EQ(kept.Get(*board), nullptr);
}

}  // namespace blackboard_test
