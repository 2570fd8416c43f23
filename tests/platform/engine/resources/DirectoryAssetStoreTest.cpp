/*
 * Runs an asset store over a real temporary folder: a test writes its files, then makes the store,
 * which indexes the folder as it is made, and then asks for assets by path. Loads at once answer
 * from the call itself; later loads answer through a main-thread queue, so nothing arrives until
 * the test drains it. Several tests count allocations, after warming up the storage that is
 * reused, to hold repeated loads to none. The rest cover path rules, files that are missing or
 * malformed, and how long a loaded asset is kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

class DirectoryAssetStoreTest : public ::testing::Test {
protected:
    // Makes the parent folders as needed and replaces a file already there. The stream is a
    // temporary, closed at the end of its statement, so a store made next reads the whole text.
    // Files must be written before the store is made, as it indexes the folder then.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The fixture's members outlive the store a test makes as a local, so the folder it reads and
    // the queue it posts to are still there whenever it is used.
    test_support::TempFolder folder;
    MainThreadQueue queue;
};

TEST_F(DirectoryAssetStoreTest, LoadsTemplatesAndTextsByPathWhateverTheCase) {
    Write("templates/Fx/Hit.json", R"({"name": "Hit"})");
    Write("config/Hero.txt", "hero table");
    Write("config/Shop.json", "{}");
    DirectoryAssetStore store(folder.Path(), queue);

    const auto hit = store.Load<SceneTemplate>("fx/HIT");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Name(), "Hit");
    // The template keeps the path as the first load spelt it, not the file's own Fx/Hit.
    EXPECT_EQ(hit->Path(), "fx/HIT");
    EXPECT_EQ(store.Load<SceneTemplate>("Fx/Hit"), hit) << "loaded once, then shared";
    EXPECT_EQ(store.Load<TextAsset>("config/Hero")->Text(), "hero table");
    EXPECT_EQ(store.Load<TextAsset>("config/Shop")->Text(), "{}") << ".json when there is no .txt";
    EXPECT_EQ(store.Load<SceneTemplate>("config/Hero"), nullptr) << "a template lives under templates/";
}

// Mat_corpse exists in both places and the data folder's answers, though it is a .json and the
// other a .txt. A .json under templates/ is a template, so Mat_enemy gives no text.
TEST_F(DirectoryAssetStoreTest, ATextBesideTheTemplatesIsFoundByItsResourcePathAfterTheDataFolders) {
    Write("templates/Materials/Mat_character.txt", "beside the templates");
    Write("templates/Materials/Mat_corpse.txt", "beside the templates");
    Write("Materials/Mat_corpse.json", "in the data folder");
    Write("templates/Materials/Mat_enemy.json", R"({"name": "Mat_enemy"})");
    DirectoryAssetStore store(folder.Path(), queue);

    EXPECT_EQ(store.Load<TextAsset>("Materials/Mat_character")->Text(), "beside the templates");
    EXPECT_EQ(store.Load<TextAsset>("Materials/Mat_corpse")->Text(), "in the data folder");
    EXPECT_EQ(store.Load<TextAsset>("Materials/Mat_enemy"), nullptr) << "a template is no text";
}

TEST_F(DirectoryAssetStoreTest, MissingIsNoneRefusedAndMalformedAreFailures) {
    Write("templates/Broken.json", R"({"position": 3})");
    DirectoryAssetStore store(folder.Path(), queue);
    test_support::LogCapture log;

    // Absence is an answer rather than a failure: the result is Ok and holds null, so a caller
    // must check both.
    auto missing = store.LoadAsset("Nothing/Here", AssetKind::Template);
    ASSERT_TRUE(missing.Ok());
    EXPECT_EQ(missing.Value(), nullptr);

    const char* rejected[] = {"", "/etc/passwd", "../secret", "a/../../b", "a/./b", "a//b", "a\\b", "C:/x", "trailing/"};
    for (const char* path : rejected) {
        auto result = store.LoadAsset(path, AssetKind::Text);
        ASSERT_FALSE(result.Ok()) << path;
        EXPECT_EQ(result.ErrorMessage(), std::string("Rejected asset path '") + path + "'");
    }
    // The length is given so that the null character stays inside the path; without it the string
    // would be just "a", which is a well-formed path.
    EXPECT_FALSE(store.LoadAsset(std::string("a\0b", 3), AssetKind::Text).Ok());

    auto broken = store.LoadAsset("Broken", AssetKind::Template);
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.ErrorMessage(), "Template 'Broken' is malformed at node 'Broken': 'position' must be a list of 3 numbers");

    EXPECT_EQ(store.Load<SceneTemplate>("Broken"), nullptr);
    EXPECT_NE(log.Text().find("Template 'Broken' is malformed"), std::string::npos) << "the plain load logs the failure";
}

TEST_F(DirectoryAssetStoreTest, ReadsAFileWholeAndFailsOnOneGoneSinceTheFolderWasIndexed) {
    std::string large;
    // Each line is 8 bytes, "line " with a digit, a null and a newline, so the file is 160,000
    // bytes. The null characters would show a reader that stops at one, and the size a reader that
    // takes only a first block.
    for (int i = 0; i < 20000; ++i) large += std::string("line ") + static_cast<char>('0' + i % 10) + '\0' + '\n';
    Write("config/Large.txt", large);
    Write("config/Empty.txt", "");
    Write("config/Gone.txt", "soon gone");
    DirectoryAssetStore store(folder.Path(), queue);
    // The store has already indexed the file, so it is known but cannot be opened: a failure
    // naming the full file path, not the Ok and null of a path that was never there.
    std::filesystem::remove(folder.Path() / "config/Gone.txt");

    EXPECT_EQ(store.Load<TextAsset>("config/Large")->Text(), large);
    EXPECT_EQ(store.Load<TextAsset>("config/Empty")->Text(), "");
    auto gone = store.LoadAsset("config/Gone", AssetKind::Text);
    ASSERT_FALSE(gone.Ok());
    EXPECT_EQ(gone.ErrorMessage(),
              "Cannot read text 'config/Gone' from '" + (folder.Path() / "config/Gone.txt").string() + "'");
}

TEST(AssetPathTest, IsLoweredWholeIntoReusedStorageAndRefusedByItsLastPartToo) {
    struct Case {
        std::string_view path;
        std::string_view normalised;  // empty: refused
    };
    // The colon counts by its place: ab:c/D is taken while x: is refused. The literal before B is
    // split because a hex escape takes in every hex digit after it, and \x84B would be read as one
    // number.
    const Case cases[] = {
        {"Templates/FX/Hit_A", "templates/fx/hit_a"},
        {"a", "a"},
        {".hidden/Z.json", ".hidden/z.json"},
        {"ab:c/D", "ab:c/d"},
        {"caf\xC3\x89/\xC3\x84" "B", "caf\xC3\x89/\xC3\x84" "b"},  // only A-Z are lowered
        {"a/..", ""},
        {"a/.", ""},
        {"..", ""},
        {"x:", ""},
    };
    // Starts out longer than the results, so that characters left over from the last use would
    // show in the comparison.
    std::string kept = "a much longer path left by an earlier look-up";
    for (const Case& c : cases) {
        if (c.normalised.empty()) {
            EXPECT_FALSE(platform::engine::NormaliseAssetPath(c.path, kept)) << c.path;
            continue;
        }
        ASSERT_TRUE(platform::engine::NormaliseAssetPath(c.path, kept)) << c.path;
        EXPECT_EQ(kept, c.normalised);
    }
}

TEST_F(DirectoryAssetStoreTest, AsynchronousAnswersComeLaterInRequestOrder) {
    Write("templates/A.json", "{}");
    Write("templates/B.json", "{}");
    Write("templates/Bad.json", "{");
    DirectoryAssetStore store(folder.Path(), queue);
    std::vector<std::string> answers;
    // Makes an answer that notes its label with the outcome. The label is copied, as record's
    // argument is gone by the time the queue runs the answer.
    auto record = [&](std::string label) {
        return [&answers, label](AssetResult result) {
            answers.push_back(label + (result.Ok() ? " ok " + result.Value()->Path() : " failed: " + result.ErrorMessage()));
        };
    };
    // Cached or not, no answer arrives inside the call.
    ASSERT_TRUE(store.Load<SceneTemplate>("B"));
    store.LoadAssetAsync("A", AssetKind::Template, record("first"));
    store.LoadAssetAsync("B", AssetKind::Template, record("second"));
    // A later load reports a missing file as a failure, where LoadAsset gives Ok and null.
    store.LoadAssetAsync("Missing", AssetKind::Template, record("third"));
    store.LoadAssetAsync("Bad", AssetKind::Template, record("fourth"));
    store.LoadAssetAsync("../up", AssetKind::Template, record("fifth"));
    EXPECT_TRUE(answers.empty());
    queue.Drain();
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0], "first ok A");
    EXPECT_EQ(answers[1], "second ok B");
    EXPECT_EQ(answers[2], "third failed: No template at 'Missing'");
    EXPECT_EQ(answers[3].rfind("fourth failed: Template 'Bad' is not valid JSON", 0), 0u) << answers[3];
    EXPECT_EQ(answers[4], "fifth failed: Rejected asset path '../up'");
}

TEST_F(DirectoryAssetStoreTest, AnAnswerPostedBeforeTheStoreWentIsDropped) {
    Write("templates/A.json", "{}");
    bool answered = false;
    {
        DirectoryAssetStore store(folder.Path(), queue);
        store.LoadAssetAsync("A", AssetKind::Template, [&](AssetResult) { answered = true; });
    }
    // The queue outlives the store and still holds what it posted; draining it must not call the
    // answer any more.
    queue.Drain();
    EXPECT_FALSE(answered);
}

// Loads asked for from inside answers wait for the next drain; the waiting
// loads' records are reused and grow while some wait (the oldest not first
// in its storage), and the answers still come in request order.
TEST_F(DirectoryAssetStoreTest, LoadsAskedForFromAnswersComeNextInRequestOrder) {
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) Write(std::string("templates/") + name + ".json", "{}");
    DirectoryAssetStore store(folder.Path(), queue);
    std::vector<std::string> answers;
    // A named std::function, so that the loads asked for from A's answer can share it. It asks for
    // nothing itself, which is why the second A in the list does not start the round again.
    std::function<void(AssetResult)> record = [&](AssetResult result) { answers.push_back(result.Value()->Path()); };
    for (const char* path : {"A", "B", "C", "D"}) {
        // path is copied because the loop variable is gone by the drain; the text it points to is
        // a literal and stays.
        store.LoadAssetAsync(path, AssetKind::Template, [&, path](AssetResult result) {
            record(std::move(result));
            if (std::string(path) != "A") return;
            for (const char* more : {"E", "F", "G", "H", "A"}) store.LoadAssetAsync(more, AssetKind::Template, record);
        });
    }
    // Four waiting loads are answered here, and five more are added during A's answer while B, C
    // and D still wait. Those five must stay out of this drain.
    queue.Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "B", "C", "D"}));
    queue.Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "A"}));
}

TEST_F(DirectoryAssetStoreTest, AnAsynchronousLoadAllocatesNothingOnceAsManyWaitedBefore) {
    Write("templates/Effects/Long/Path/To/A/Hit.json", R"({"name": "Hit"})");
    DirectoryAssetStore store(folder.Path(), queue);
    int answered = 0;
    auto loadThree = [&] {
        for (int i = 0; i < 3; ++i) {
            store.LoadAssetAsync("Effects/Long/Path/To/A/Hit", AssetKind::Template, [&answered](AssetResult result) {
                if (result.Ok()) ++answered;
            });
        }
        queue.Drain();
    };
    loadThree();  // the records, the template and the queue's storage
    loadThree();  // the queue's other storage
    const size_t before = testsupport::AllocationCount();
    loadThree();
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(answered, 9);
}

TEST_F(DirectoryAssetStoreTest, FilesDifferingOnlyByCaseAreReported) {
    // Needs a file system that tells Hero.json from hero.json. H sorts before h in byte order, so
    // the upper-case file is first in path order and is the one that stays.
    Write("templates/Hero.json", R"({"name": "Upper"})");
    Write("templates/hero.json", R"({"name": "Lower"})");
    test_support::LogCapture log;
    DirectoryAssetStore store(folder.Path(), queue);
    EXPECT_NE(log.Text().find("Content files 'templates/Hero.json' and 'templates/hero.json' differ only by case"),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(store.Load<SceneTemplate>("hero")->Name(), "Upper") << "the first in path order wins";
}

// The templates are listed by path as their files are spelt, folder by
// folder ("Map" before "Map-Old"), without the texts beside them or the
// files left out.
TEST_F(DirectoryAssetStoreTest, ListsItsTemplatesAndLeavesOutTheFilesItIsToldTo) {
    Write("templates/Map-Old/A.json", "{}");
    Write("templates/Map/B.json", "{}");
    Write("templates/Fx/Hit.json", "{}");
    Write("templates/Fx/Gone.json", "{}");
    Write("templates/Materials/Mat_corpse.txt", "beside the templates");
    Write("config/Hero.json", "hero table");
    Write("config/Shop.json", "shop table");
    // The files left out are given from the content root with their extension; the first is spelt
    // in another case than the file and still matches.
    DirectoryAssetStore store(folder.Path(), queue, {"TEMPLATES/fx/gone.json", "config/Hero.json"});
    // Comparing whole strings would put Map-Old/A first, since '-' is less than '/'; folder by
    // folder, Map is a prefix of Map-Old and comes before it.
    EXPECT_EQ(store.TemplatePaths(), (std::vector<std::string>{"Fx/Hit", "Map/B", "Map-Old/A"}));
    EXPECT_EQ(store.Load<SceneTemplate>("Fx/Gone"), nullptr);
    EXPECT_EQ(store.Load<TextAsset>("config/Hero"), nullptr);
    EXPECT_EQ(store.Load<TextAsset>("config/Shop")->Text(), "shop table");
}

TEST_F(DirectoryAssetStoreTest, ReleaseUnusedForgetsOnlyWhatNobodyHolds) {
    Write("templates/Kept.json", "{}");
    Write("templates/Dropped.json", "{}");
    DirectoryAssetStore store(folder.Path(), queue);
    const auto kept = store.Load<SceneTemplate>("Kept");
    // The shared pointer returned by Load dies at the end of this line, leaving the store as the
    // only owner; the weak pointer then tells whether the store let go.
    const std::weak_ptr<const SceneTemplate> dropped = store.Load<SceneTemplate>("Dropped");
    EXPECT_FALSE(dropped.expired()) << "the store holds what it loaded";
    store.ReleaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(store.Load<SceneTemplate>("Kept"), kept);
}

// Effects ask for paths of many lengths, in any order: the waiting loads'
// paths share one text whose room is reused, so loads of paths as long in
// all as waited before allocate nothing, whichever of them is the long one.
TEST_F(DirectoryAssetStoreTest, WaitingPathsOfAnyLengthsTakeTheRoomOfThoseBefore) {
    Write("templates/Effects/Long/Path/To/A/Hit.json", R"({"name": "Hit"})");
    Write("templates/Hit.json", R"({"name": "Hit"})");
    DirectoryAssetStore store(folder.Path(), queue);
    int answered = 0;
    auto loadFour = [&](int longAt) {
        for (int i = 0; i < 4; ++i) {
            store.LoadAssetAsync(i == longAt ? "Effects/Long/Path/To/A/Hit" : "Hit", AssetKind::Template,
                                 [&answered](AssetResult result) {
                                     if (result.Ok()) ++answered;
                                 });
        }
        queue.Drain();
    };
    loadFour(0);  // the records, the templates and the queue's storage
    loadFour(0);  // the queue's other storage
    const size_t before = testsupport::AllocationCount();
    // Rounds 1, 2 and 3 move the long path through the places not yet tried. With the two rounds
    // at 0 that makes five rounds of four, the 20 answers expected.
    for (int longAt = 1; longAt < 4; ++longAt) loadFour(longAt);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(answered, 20);
}

// Answers that each post the next load find a load waiting at every post,
// drain after drain: the answered paths' room is reused all the same, and
// every answer reads its own path.
TEST_F(DirectoryAssetStoreTest, LoadsPostedByAnswersReuseTheRoomOfTheAnsweredPaths) {
    Write("templates/Effects/Long/Path/To/A/Hit.json", R"({"name": "Hit"})");
    Write("templates/Effects/Long/Path/To/B/Hit.json", R"({"name": "Hit"})");
    DirectoryAssetStore store(folder.Path(), queue);
    // Keeps one load in flight: each answer counts itself and posts the next, which waits for the
    // following drain. The callback holds this, so a Chain must stay where it is and outlive the
    // last drain.
    struct Chain {
        DirectoryAssetStore* store;
        std::string path;
        int answers = 0;
        void Post() {
            store->LoadAssetAsync(path, AssetKind::Template, [this](AssetResult result) {
                if (result.Ok() && result.Value()->Path() == path) ++answers;
                Post();
            });
        }
    };
    Chain a{&store, "Effects/Long/Path/To/A/Hit"};
    Chain b{&store, "Effects/Long/Path/To/B/Hit"};
    a.Post();
    b.Post();
    // Four drains warm up and forty are counted, one answer per chain in each, which gives 44. One
    // load of each chain still waits at the end and is not drained.
    for (int drain = 0; drain < 4; ++drain) queue.Drain();
    const size_t before = testsupport::AllocationCount();
    for (int drain = 0; drain < 40; ++drain) queue.Drain();
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(a.answers, 44);
    EXPECT_EQ(b.answers, 44);
}

// Effects and monsters ask for the same few paths all battle long, and each
// new monster for materials that may not be there: a path loaded before, and
// a path with no file even the first time it is asked for, is answered
// without reading or allocating once a path as long was looked up; a found
// one is read again only once released.
TEST_F(DirectoryAssetStoreTest, LoadedAndAbsentPathsAreAnsweredWithoutAllocating) {
    Write("templates/Effects/Long/Path/To/A/Hit.json", R"({"name": "Hit"})");
    DirectoryAssetStore store(folder.Path(), queue);
    const std::string found = "Effects/Long/Path/To/A/Hit";
    // As long as the found path, so the room made for looking up that one is enough for this.
    const std::string missing = "Effects/Long/Path/To/A/Hot";
    const auto first = store.LoadAsset(found, AssetKind::Template);
    ASSERT_TRUE(first.Ok() && first.Value());

    const size_t before = testsupport::AllocationCount();
    const auto again = store.LoadAsset(found, AssetKind::Template);
    const auto missingTemplate = store.LoadAsset(missing, AssetKind::Template);
    const auto missingAgain = store.LoadAsset(missing, AssetKind::Template);
    const auto foundAsText = store.LoadAsset(found, AssetKind::Text);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    // Checked only after the count has been taken, so that what the checks themselves allocate is
    // not counted.
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Value(), first.Value());
    for (const auto* absent : {&missingTemplate, &missingAgain, &foundAsText}) {
        ASSERT_TRUE(absent->Ok());
        EXPECT_EQ(absent->Value(), nullptr);
    }

    store.ReleaseUnused();
    EXPECT_EQ(store.LoadAsset(missing, AssetKind::Template).Value(), nullptr);
    EXPECT_EQ(store.LoadAsset(found, AssetKind::Template).Value(), first.Value()) << "still held here";
}

TEST_F(DirectoryAssetStoreTest, InstantiatingByPathReportsMissingAndMalformedTemplatesAndGoesOn) {
    Write("templates/Good.json", R"({"children": [{"name": "Child"}]})");
    Write("templates/Broken.json", R"({"children": 4})");
    DirectoryAssetStore store(folder.Path(), queue);
    ComponentRegistry registry;
    Scene scene(registry);

    auto missing = InstantiateTemplate(store, scene, "Nowhere/Thing");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.ErrorMessage(), "Template 'Nowhere/Thing' not found");

    auto broken = InstantiateTemplate(store, scene, "Broken");
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.ErrorMessage(), "Template 'Broken' is malformed at node 'Broken': 'children' must be a list");
    // A refused template leaves no half-made object behind.
    EXPECT_EQ(scene.ObjectCount(), 0u);

    auto good = InstantiateTemplate(store, scene, "Good");
    ASSERT_TRUE(good.Ok()) << good.ErrorMessage();
    EXPECT_EQ(good.Value()->Name(), "Good");
    EXPECT_NE(good.Value()->FindChild("Child"), nullptr);
}

}  // namespace
