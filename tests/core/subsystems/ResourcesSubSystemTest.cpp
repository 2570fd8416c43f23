/*
 * Drives the resources sub-system over a queued store whose answers the test releases by hand. The
 * fixture hands over a factory that notes the address of the store it makes, so the store pointer
 * stays null until StartUp has run. Pending loads are picked by index, and callbacks append to the
 * answers vector, which therefore records the order of the answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneTemplate;
using platform::engine::TextAsset;

class ResourcesSubSystemTest : public ::testing::Test {
protected:
    // The store pointer is declared before resources, so its null initialiser has already run by
    // the time the factory can set it.
    ResourcesSubSystemTest()
        : resources([this] {
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              // Only borrowed: ownership leaves with the return value, so the pointer is good for
              // no longer than the store itself lives.
              store = made.get();
              return made;
          }) {}

    std::shared_ptr<const SceneTemplate> Template(const char* path) {
        return SceneTemplate::Parse(path, "{}").Value();
    }

    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    std::vector<std::string> answers;
};

TEST_F(ResourcesSubSystemTest, LoadsNeedAStartedSubSystem) {
    EXPECT_THROW(resources.Load<SceneTemplate>("A"), core::InvalidOperationError);
    resources.StartUp();
    ASSERT_NE(store, nullptr);
    store->Add(Template("A"));
    store->Add(std::make_shared<TextAsset>("config/T", "rows"));
    EXPECT_EQ(resources.Load<SceneTemplate>("A")->Path(), "A");
    EXPECT_EQ(resources.Load<TextAsset>("config/T")->Text(), "rows");
    // Once started, a missing asset gives a null pointer; the exception is kept for loads outside
    // the time between StartUp and ShutDown.
    EXPECT_EQ(resources.Load<SceneTemplate>("B"), nullptr) << "none when missing";
    resources.ShutDown();
    EXPECT_THROW(resources.Load<SceneTemplate>("A"), core::InvalidOperationError);
}

TEST_F(ResourcesSubSystemTest, AsynchronousAnswersFollowTheStoreInWhateverOrderItGivesThem) {
    resources.StartUp();
    store->Add(Template("A"));
    store->Add(Template("B"));
    for (const char* path : {"A", "B", "C"}) {
        resources.Load(core::LoadAssetRequest(
            path, [this](std::shared_ptr<const platform::engine::Asset> asset) { answers.push_back("got " + asset->Path()); },
            [this, path](const std::string& error) { answers.push_back(std::string("failed ") + path + ": " + error); }));
    }
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(store->PendingCount(), 3u);
    // Answered loads leave the queue and later ones move up. From A, B, C, index 1 is B; that
    // leaves A, C, where index 1 is C; then A is alone at index 0.
    store->Deliver(1);              // B first
    store->Fail(1, "disk on fire");  // then C
    store->Deliver(0);              // A last
    EXPECT_EQ(answers, (std::vector<std::string>{"got B", "failed C: disk on fire", "got A"}));
}

TEST_F(ResourcesSubSystemTest, ALoadAskedForFromAnAnswerGetsItsOwnAnswer) {
    resources.StartUp();
    store->Add(Template("A"));
    store->Add(Template("B"));
    auto report = [this](std::shared_ptr<const platform::engine::Asset> asset) { answers.push_back("got " + asset->Path()); };
    // Captures locals by reference, which works because the answer is delivered while the test
    // body is still running.
    resources.Load(core::LoadAssetRequest("A", [&](std::shared_ptr<const platform::engine::Asset> asset) {
        report(asset);
        resources.Load(core::LoadAssetRequest("B", report));  // takes the record A's answer gave back
        resources.Load(core::LoadAssetRequest("A", report));
    }));
    store->Deliver(0);
    ASSERT_EQ(store->PendingCount(), 2u);
    // The queue now holds B at 0 and A at 1, in the order they were asked for. Taking 1 first
    // gives the second "got A", and "got B" comes last.
    store->Deliver(1);
    store->Deliver(0);
    EXPECT_EQ(answers, (std::vector<std::string>{"got A", "got A", "got B"}));
}

TEST_F(ResourcesSubSystemTest, ARequestWithoutAFailureCallbackLogsTheError) {
    resources.StartUp();
    bool succeeded = false;
    // Nothing was added to the store under this path, so delivery must fail, and the request has
    // only a success callback.
    resources.Load(core::LoadAssetRequest("Gone/Fx", [&](auto) { succeeded = true; }));
    // Capture begins just before delivery, so the text checked comes from the answer and not from
    // the request.
    testing::internal::CaptureStderr();
    store->DeliverAll();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(succeeded);
    EXPECT_NE(log.find("Failed to load asset 'Gone/Fx': No template at 'Gone/Fx'"), std::string::npos) << log;
}

}  // namespace
