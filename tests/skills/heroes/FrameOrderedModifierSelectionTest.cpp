/*
 * These tests pin down which status effects stay on a hit when a damage frame's position selects
 * one of them. Each case builds a fresh SelectionHit, whose five records are attached in a fixed
 * order, lets a FrameOrderedModifierSelection strip it, and reads the rest back as short names.
 * Positions are given directly through KeepModifierAt, or through a frame that was passed to
 * Remember earlier and is then looked up by KeepModifierOfFrame. A position or frame that selects
 * nothing must leave the hit whole and log once for the selection.
 */
#include "skills/heroes/FrameOrderedModifierSelection.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/modifiers/ModifierRecords.h"
#include "support/core/LogCapture.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using battle::DamageInfo;
using testing::DefRecord;
using testing::KnockbackRecord;
using testing::ShockRecord;
using testing::StunRecord;
using WhiteList = FrameOrderedModifierSelection::WhiteList;

// A hit carrying, in attachment order: stun s1, knockback k1, def d1,
// knockback k2, shock h1; Describe names what is left on it.
class SelectionHit {
public:
    // The order of these calls is what the tests' positions count, from zero: 0 is s1, 1 is k1, 2
    // is d1, 3 is k2 and 4 is h1. Reordering them changes the expected text of nearly every case.
    SelectionHit() {
        Add(&DamageInfo::AddStunInfo, std::make_shared<StunRecord>(), "s1");
        Add(&DamageInfo::AddKnockbackInfo, std::make_shared<KnockbackRecord>(), "k1");
        Add(&DamageInfo::AddDefInfo, std::make_shared<DefRecord>(), "d1");
        Add(&DamageInfo::AddKnockbackInfo, std::make_shared<KnockbackRecord>(), "k2");
        Add(&DamageInfo::AddShockInfo, std::make_shared<ShockRecord>(), "h1");
    }

    // The names left, list by list: stun, knockback, def, shock.
    std::string Describe() const {
        std::string text;
        // Generic because each list holds pointers to a different record type. A record that did
        // not come from Add has no name, so at() throws instead of printing something misleading.
        const auto list = [&](const auto& records) {
            for (const auto& record : records) text += (text.empty() ? "" : " ") + names.at(record.get());
        };
        // The text goes by kind and not by attachment: an untouched hit reads "s1 k1 k2 d1 h1",
        // although d1 was attached before k2.
        list(hit.stunInfos);
        list(hit.knockbackInfos);
        list(hit.defInfos);
        list(hit.shockInfos);
        return text;
    }

    DamageInfo hit{DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, true, false};

private:
    // The adder is a pointer to a DamageInfo member function, so one helper serves all four kinds.
    // The name is stored first because the record is moved away on the next line, after which its
    // address could no longer be read from it.
    template <class Adder, class Record>
    void Add(Adder add, std::shared_ptr<Record> record, const std::string& name) {
        names[record.get()] = name;
        (hit.*add)(std::move(record));
    }

    // Keyed by address, which stays the same while the hit's lists share or drop the records.
    std::map<const void*, std::string> names;
};

// For position 3 the selected record is k2: k1 goes because it is an earlier knockback, while s1,
// d1 and h1 go as other kinds, which leaves "k2". With shock white-listed h1 stays too. That case
// lists shock with false and still expects it kept, so the entry counts there and not its flag.
TEST(FrameOrderedModifierSelection, EachPositionKeepsItsRecordTheLaterOnesOfItsKindAndTheWhiteListedKinds) {
    const struct {
        const char* name;
        std::size_t position;
        WhiteList whiteList;
        const char* left;
    } cases[] = {
        {"the first frame: its stun alone", 0, {}, "s1"},
        {"the second frame: its knockback and the later one", 1, {}, "k1 k2"},
        {"the fourth frame: the earlier knockback goes", 3, {}, "k2"},
        {"the third frame: its def", 2, {}, "d1"},
        {"the last frame: its shock", 4, {}, "h1"},
        {"def white-listed: kept beside the knockbacks", 1, {{ModifierType::Def, true}}, "k1 k2 d1"},
        {"def white-listed at def's own frame", 2, {{ModifierType::Def, true}}, "d1"},
        {"shock white-listed: kept beside the stun", 0, {{ModifierType::Shock, true}}, "s1 h1"},
        {"shock white-listed at the fourth frame", 3, {{ModifierType::Shock, false}}, "k2 h1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hit for each case, since the selection removes records from the one it is given.
        SelectionHit hit;
        FrameOrderedModifierSelection selection("1_1_1004", c.whiteList);
        selection.KeepModifierAt(c.position, hit.hit);
        EXPECT_EQ(hit.Describe(), c.left);
        // Only the lists shrink; the kinds reported by ModifierTypes still number five after the
        // selection.
        EXPECT_EQ(hit.hit.ModifierTypes().size(), 5u) << "what was attached stays recorded";
    }
}

TEST(FrameOrderedModifierSelection, FramesKeepThePositionOfTheirFirstLaunch) {
    EventFrame first(EventType::Damage, 0.1f);
    EventFrame second(EventType::Damage, 0.2f);
    FrameOrderedModifierSelection selection("1_1_1004");
    // The frames are remembered in launch order, not by their times: second takes position 0 and
    // first position 1, and the repeated second adds nothing. The list holds addresses, so the
    // frames are local objects that live as long as the selection.
    selection.Remember(second);
    selection.Remember(first);
    selection.Remember(second);
    EXPECT_EQ(selection.ProcessedEventFrames(), (std::vector<const EventFrame*>{&second, &first}));

    SelectionHit ofFirst;
    selection.KeepModifierOfFrame(first, ofFirst.hit);
    EXPECT_EQ(ofFirst.Describe(), "k1 k2") << "the frame launched second selects the second record";
    SelectionHit ofSecond;
    selection.KeepModifierOfFrame(second, ofSecond.hit);
    EXPECT_EQ(ofSecond.Describe(), "s1") << "launched again, it keeps its first position";
}

TEST(FrameOrderedModifierSelection, APositionPastTheRecordsOrAFrameNeverLaunchedLeavesTheHitAndIsLoggedOnce) {
    test_support::LogCapture capture;
    EventFrame stranger(EventType::Damage, 0.0f);
    FrameOrderedModifierSelection selection("1_1_1004");
    // Position 5 is one past the last record, h1 at 4. Three rounds with two failing calls each
    // make six failures, yet the selection may log only one error, whichever kind came first.
    for (int hitNumber = 0; hitNumber < 3; ++hitNumber) {
        SelectionHit past;
        selection.KeepModifierAt(5, past.hit);
        EXPECT_EQ(past.Describe(), "s1 k1 k2 d1 h1");
        SelectionHit unknown;
        selection.KeepModifierOfFrame(stranger, unknown.hit);
        EXPECT_EQ(unknown.Describe(), "s1 k1 k2 d1 h1");
    }
    EXPECT_EQ(capture.CountErrors("Skill '1_1_1004'"), 1) << "one report per cast";

    DamageInfo bare(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, true, false);
    // A different skill id keeps this count apart from the one above. The message counts frames
    // from one, so position 0 is reported as damage frame 1.
    FrameOrderedModifierSelection other("1_1_1005");
    other.KeepModifierAt(0, bare);
    EXPECT_EQ(capture.CountErrors("Skill '1_1_1005': damage frame 1 has no status effect of its own"), 1)
        << "a hit without records is no fault of the hit";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
