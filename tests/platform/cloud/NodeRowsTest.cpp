/*
 * Checks how flat path rows become a json tree and which rows are refused. Most tests make rows
 * with Row and send them through Built, which calls BuildNodeTree and turns a tree, an absent tree
 * or a thrown Error into one text that a plain comparison can check. The last test instead gives
 * rows one by one to a NodeFileCheck, whose answer to a row depends on the rows it was given
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/cloud/NodeRows.h"
#include "platform/json/Json.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

constexpr auto kObject = static_cast<int64_t>(NodeKind::Object);
constexpr auto kInteger = static_cast<int64_t>(NodeKind::Integer);
constexpr auto kText = static_cast<int64_t>(NodeKind::Text);

// The parent is derived from the path, so a test that needs the two to disagree overwrites the
// parent afterwards.
NodeRow Row(std::string path, int64_t kind = kObject, std::string value = "") {
    NodeRow row{std::move(path), "", kind, std::move(value)};
    // Reads row.path, because path itself was moved from on the line before.
    row.parent = NodeParentPath(row.path);
    return row;
}

// The tree's text, or "fault: " and why.
std::string Built(std::string_view top, const std::vector<NodeRow>& rows) {
    try {
        const auto tree = BuildNodeTree(top, rows);
        // No json value dumps to an empty text, so an empty answer can only mean that there was no
        // tree.
        return tree ? json::Dump(*tree) : "";
    } catch (const Error& error) {
        return std::string("fault: ") + error.what();
    }
}

TEST(NodeRowsTest, RowsBuildTheTreeTheyHold) {
    // Index 1 comes before index 0 here, yet the list reads x, then 20: the order is taken from
    // the keys and not from the rows.
    const std::vector<NodeRow> rows = {Row("a"), Row("a/l"), Row("a/l/1", kInteger, "20"), Row("a/l/0", kText, "x"),
                                       Row("a/o"), Row("a/o/k", kInteger, "-3")};
    EXPECT_EQ(Built("a", rows), R"({"l":["x",20],"o":{"k":-3}})") << "keys 0..n-1 are a list in index order";
    // With an empty top the read starts above a, so a becomes a member of the answer instead of
    // its root.
    EXPECT_EQ(Built("", rows), R"({"a":{"l":["x",20],"o":{"k":-3}}})");
    EXPECT_EQ(Built("b", rows), "") << "nothing at the path";
    EXPECT_EQ(Built("", {}), "");
}

// What a file edited after the start-up's check hands a read: each is refused
// with the same words, never followed.
TEST(NodeRowsTest, RowsTheCloudNeverWritesAreRefusedWhenRead) {
    // A row that names itself as parent closes a loop, which a walk from a/b/c towards the top
    // would never leave.
    NodeRow ownAncestor = Row("a/b");
    ownAncestor.parent = "a/b";
    // The path lies under a/x while the parent says a/l, so following parents alone would put the
    // 2 into that list.
    NodeRow elsewhere = Row("a/x/0", kInteger, "2");
    elsewhere.parent = "a/l";
    struct Case {
        const char* name;
        std::vector<NodeRow> rows;
        std::string fault;
    };
    const std::string untrusted = "fault: The cloud file cannot be trusted: ";
    const std::vector<Case> cases = {
        {"its own ancestor", {Row("a"), ownAncestor, Row("a/b/c", kInteger, "1")}, untrusted + "a row has itself as its own ancestor"},
        {"a parent it does not lie under", {Row("a"), Row("a/l"), Row("a/l/0", kInteger, "1"), elsewhere},
         untrusted + "a row has a parent its path does not lie under"},
        {"two rows at one list index", {Row("a"), Row("a/l"), Row("a/l/0", kInteger, "1"), Row("a/l/0", kInteger, "2"), Row("a/l/1")},
         untrusted + "two rows are at one path"},
        {"two rows at one key", {Row("a"), Row("a/k", kText, "1"), Row("a/k", kText, "2")}, untrusted + "two rows are at one path"},
        {"two rows at the top", {Row("a", kText, "1"), Row("a", kText, "2")}, untrusted + "two rows are at one path"},
        {"an unknown kind", {Row("a"), Row("a/k", 7, "")}, untrusted + "a row has a node of unknown kind 7"},
        {"a number that does not read", {Row("a"), Row("a/k", kInteger, "1.5")}, untrusted + "a row has an integer value that does not read"},
        {"a real that is no number", {Row("a"), Row("a/k", static_cast<int64_t>(NodeKind::Real), "nan")},
         untrusted + "a row has a real value that does not read"},
        {"a true-or-false of another text", {Row("a"), Row("a/k", static_cast<int64_t>(NodeKind::Boolean), "yes")},
         untrusted + "a row has a true-or-false value that does not read"},
        {"an empty key", {Row("a"), Row("a//k", kText, "1")}, untrusted + "a row has a path that is no database path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Built("a", c.rows), c.fault);
    }
}

TEST(NodeRowsTest, DepthAndSizeAreBounded) {
    std::string path = "k";
    std::vector<NodeRow> chain = {Row(path)};
    while (PathDepth(path) < kMaxNodeDepth) chain.push_back(Row(path += "/k"));
    EXPECT_TRUE(BuildNodeTree("k", chain).has_value()) << "the deepest row the cloud writes reads";
    // One key deeper than kMaxNodeDepth. The fault spells out 128, so a changed limit has to
    // change this text too.
    chain.push_back(Row(path + "/k"));
    EXPECT_EQ(Built("k", chain), "fault: The cloud file cannot be trusted: a row has a path of more than 128 keys");

    // Together with w itself the rows number kMaxNodesPerRead + 1, one past the limit.
    std::vector<NodeRow> wide = {Row("w")};
    for (std::size_t i = 0; i < kMaxNodesPerRead; ++i) wide.push_back(Row("w/" + std::to_string(i), kInteger, "0"));
    EXPECT_EQ(Built("w", wide), "fault: A cloud read holds more than 250000 nodes");
}

TEST(NodeRowsTest, TheFileCheckNamesTheFirstRowItCannotTrust) {
    NodeFileCheck check;
    EXPECT_EQ(check.Add("default", Row("a"), 1), std::nullopt);
    EXPECT_EQ(check.Add("default", Row("a/x", kText, "1"), 2), std::nullopt);
    // The paths a/x and b/x differ, but with the parent set to a both rows hold key x under a,
    // which is what the check compares.
    NodeRow twin = Row("b/x", kText, "2");
    twin.parent = "a";
    EXPECT_EQ(check.Add("default", twin, 3), "rows 2 and 3 hold the same key under one parent");
    EXPECT_EQ(check.Add("raid", Row("a/x", kText, "1"), 4), std::nullopt) << "another instance has keys of its own";
    EXPECT_EQ(check.Add("raid", Row("a/y", 5, ""), 5), "row 5 has a node of unknown kind 5");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
