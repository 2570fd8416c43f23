/*
 * Checks that keys no reader took come back from UnreadKeyRecorder with the place of the object
 * that held them. The recorder is not passed to FromJson: it collects from reads made while it is
 * alive, so it has to be constructed before them. Slot, Bag and Label are small records whose
 * field tables decide which keys are taken.
 */
#include "platform/json/UnreadKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Mapper.h"
#include "platform/json/OrderedMap.h"

namespace platform::json {
namespace GAME_FILE_LOCAL {

struct Slot {
    int size = 0;

    static const FieldTable<Slot>& JsonFields() {
        static const auto table = FieldTable<Slot>("Slot").Field("size", &Slot::size);
        return table;
    }
};

// Holds Slot both in a list and in a map, so an unread key can turn up under either form of path.
struct Bag {
    std::string name;
    std::vector<Slot> slots;
    OrderedMap<Slot> named;

    static const FieldTable<Bag>& JsonFields() {
        static const auto table = FieldTable<Bag>("Bag")
                                      .Field("name", &Bag::name)
                                      .Field("slots", &Bag::slots)
                                      .Field("named", &Bag::named);
        return table;
    }
};

// A smaller view of the same text: it takes "size" of the top level.
struct Label {
    int size = 0;

    static const FieldTable<Label>& JsonFields() {
        static const auto table = FieldTable<Label>("Label").Field("size", &Label::size);
        return table;
    }
};

// The path of the top level is empty, so a key there reads "/nmae", while one in a list element
// reads "slots[1]/sise".
std::vector<std::string> Described(const std::vector<UnreadKey>& unread) {
    std::vector<std::string> described;
    for (const auto& [path, key] : unread) described.push_back(path + "/" + key);
    return described;
}

TEST(UnreadKeysTest, KeysNoMemberTookAreNamedWithTheirPlace) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> unread;
    };
    const Case cases[] = {
        {"every key read", R"({"name": "a", "slots": [{"size": 1}], "named": {"x": {"size": 2}}})", {}},
        {"a misspelt top-level key", R"({"nmae": "a"})", {"/nmae"}},
        {"a key of a list element", R"({"slots": [{"size": 1}, {"sise": 2}]})", {"slots[1]/sise"}},
        {"a key of a map entry, twice in the text order",
         R"({"named": {"x": {"colour": 1, "size": 2}, "y": {"colour": 3}}})", {"named.x/colour", "named.y/colour"}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps one text's keys out of the next result.
        UnreadKeyRecorder recorder;
        FromJson<Bag>(Parse(c.text));
        EXPECT_EQ(Described(recorder.TakeUnread()), c.unread) << c.what;
    }
}

TEST(UnreadKeysTest, AKeyAnyReaderTakesIsRead) {
    const Json tree = Parse(R"({"name": "a", "size": 3, "extra": true})");
    UnreadKeyRecorder recorder;
    FromJson<Bag>(tree);    // skips "size" and "extra"
    FromJson<Label>(tree);  // takes "size", skips "name" and "extra"
    // Bag has already taken "name"; marking it again by hand, outside a read, must not change the
    // result.
    UnreadKeyRecorder::Taken("name");
    EXPECT_EQ(Described(recorder.TakeUnread()), std::vector<std::string>{"/extra"});
    // The first call handed the keys over, so a second finds none.
    EXPECT_TRUE(recorder.TakeUnread().empty());
}

TEST(UnreadKeysTest, ARecordReadOnItsOwnIsPlacedWithinItsText) {
    UnreadKeyRecorder recorder;
    {
        // Each Within adds a step to the path until its scope ends, here "monsters.1_1". They need
        // names, since a temporary would be gone before the read, and the block closes so that
        // "/siz" gets no prefix.
        const UnreadKeyRecorder::Within sheet("monsters");
        const UnreadKeyRecorder::Within row("1_1");
        FromJson<Slot>(Parse(R"({"size": 1, "hpp": 2})"));
    }
    FromJson<Slot>(Parse(R"({"siz": 1})"));
    EXPECT_EQ(Described(recorder.TakeUnread()), (std::vector<std::string>{"monsters.1_1/hpp", "/siz"}));
}

TEST(UnreadKeysTest, NothingIsRecordedWithoutARecorderAndTheOuterOneComesBack) {
    FromJson<Slot>(Parse(R"({"before": 1})"));
    UnreadKeyRecorder outer;
    {
        // While this recorder lives it receives the keys in place of the outer one, whose final
        // list must hold neither "before" nor "inner".
        UnreadKeyRecorder inner;
        FromJson<Slot>(Parse(R"({"inner": 1})"));
        EXPECT_EQ(Described(inner.TakeUnread()), std::vector<std::string>{"/inner"});
    }
    FromJson<Slot>(Parse(R"({"outer": 1})"));
    EXPECT_EQ(Described(outer.TakeUnread()), std::vector<std::string>{"/outer"});
}

}  // namespace
}  // namespace platform::json
