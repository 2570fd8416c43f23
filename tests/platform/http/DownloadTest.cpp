/*
 * Streams response bodies into a handler, first from a local folder and then over HTTP from a
 * loopback server. Sending only starts a transfer; polling the client moves it on and calls the
 * handler with the length, the data blocks and the completion. The folder tests count polls
 * exactly because each delivers at most one block, while the curl test polls until done or out of
 * time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/http/DownloadHandler.h"
#include "platform/http/LocalFolderService.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/http/curl/CurlHttpClient.h"
#include "support/http/LoopbackHttpServer.h"
#include "support/platform/TempFolder.h"

namespace platform::http {
namespace GAME_FILE_LOCAL {

// Keeps what it is handed, and can refuse past a number of bytes.
class MemoryHandler final : public DownloadHandler {
public:
    // Until a length is announced the field stays at -1, which tells "not told" from a length of
    // 0.
    void ReceiveContentLength(uint64_t length) override { announced = static_cast<int64_t>(length); }
    bool ReceiveData(const uint8_t* data, std::size_t length) override {
        ++blocks;
        // A block that would pass the limit is refused whole: none of it is kept, though it is
        // still counted in blocks.
        if (body.size() + length > refuseAbove) return false;
        body.append(reinterpret_cast<const char*>(data), length);
        return true;
    }
    float GetProgress() const override {
        // An unknown or zero length gives 0 and avoids a division by zero.
        return announced <= 0 ? 0.0f : static_cast<float>(body.size()) / static_cast<float>(announced);
    }
    void CompleteContent() override { completed = true; }
    void Cancel() override { canceled = true; }

    int64_t announced = -1;
    std::string body;
    int blocks = 0;
    bool completed = false;
    bool canceled = false;
    std::size_t refuseAbove = SIZE_MAX;
};

class FolderDownload : public testing::Test {
protected:
    void SetUp() override {
        // At 65536 bytes a block, 150000 bytes take three: 65536, 65536 and 18928.
        folder.Write("cdn/v3/ui", std::string(150000, 'u'));
        client.HandleFiles(std::string(kBundleService), ServeFolder(folder.Path()));
    }
    test_support::TempFolder folder;
    RoutingHttpClient client{HttpSettings{}, nullptr};
};

TEST_F(FolderDownload, StreamsTheFileOneBlockAPollWithProgress) {
    MemoryHandler handler;
    // The request carries a plain pointer, so the handler is declared first and outlives the
    // transfer.
    auto transfer = client.Send({"local://bundles/cdn/v3/ui", &handler});
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_EQ(transfer->DownloadProgress(), 0.0f);
    client.Poll();
    EXPECT_EQ(handler.announced, 150000);
    EXPECT_EQ(handler.body.size(), 65536u);
    EXPECT_NEAR(transfer->DownloadProgress(), 65536.0f / 150000.0f, 1e-6);
    client.Poll();
    // Two blocks make 131072 of 150000 bytes, so one more poll is needed.
    EXPECT_FALSE(transfer->IsDone());
    client.Poll();
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(handler.blocks, 3);
    EXPECT_EQ(handler.body, std::string(150000, 'u'));
    EXPECT_TRUE(handler.completed);
    EXPECT_EQ(transfer->Text(), "");  // the body went to the handler only
}

TEST_F(FolderDownload, RefusesPathsThatAreNotPlainAndAnswersMissingFilesWith404) {
    struct Case {
        const char* url;
        const char* error;
    };
    // The path with ".." would lead to a file that exists, yet it gets 400 for its form. Only the
    // well-formed path to a missing file gets 404.
    for (const Case& c : {Case{"local://bundles/cdn/v3/missing", "HTTP error 404"}, Case{"local://bundles/cdn/../cdn/v3/ui", "HTTP error 400"},
                          Case{"local://bundles/cdn/v3/ui?x=1", "HTTP error 400"}, Case{"local://bundles/", "HTTP error 400"},
                          Case{"local://bundles/cdn//v3/ui", "HTTP error 400"}}) {
        MemoryHandler handler;
        auto transfer = client.Send({c.url, &handler});
        client.Poll();
        ASSERT_TRUE(transfer->IsDone()) << c.url;
        EXPECT_EQ(transfer->Error(), c.error) << c.url;
        // On an error the handler gets neither data nor completion; the outcome is read from the
        // transfer.
        EXPECT_TRUE(handler.body.empty());
        EXPECT_FALSE(handler.completed);
    }
}

TEST_F(FolderDownload, AnAbortCancelsTheHandlerAndARefusingHandlerStopsTheTransfer) {
    MemoryHandler aborted;
    auto first = client.Send({"local://bundles/cdn/v3/ui", &aborted});
    // Lets one block through, so the abort hits a transfer that is already under way.
    client.Poll();
    first->Abort();
    client.Poll();
    EXPECT_EQ(first->Error(), "Aborted");
    EXPECT_TRUE(aborted.canceled);
    EXPECT_FALSE(aborted.completed);

    MemoryHandler refusing;
    // The first block of 65536 fits under the limit. The second would make 131072, so it is
    // refused and the body stays at one block.
    refusing.refuseAbove = 100000;
    auto second = client.Send({"local://bundles/cdn/v3/ui", &refusing});
    // Three polls would be enough for the whole file, so the bound ends the loop even if the
    // refusal were ignored.
    for (int i = 0; i < 3 && !second->IsDone(); ++i) client.Poll();
    ASSERT_TRUE(second->IsDone());
    EXPECT_EQ(second->Error(), "Download stopped by its handler");
    EXPECT_EQ(refusing.body.size(), 65536u);
    EXPECT_FALSE(refusing.completed);
}

TEST(CurlDownload, StreamsTheBodyToTheHandler) {
    test_support::LoopbackHttpServer server;
    server.SetRoute("/bundle", {200, std::string(200000, 'b')});
    RoutingHttpClient client(HttpSettings{{"127.0.0.1"}}, std::make_unique<CurlHttpClient>());
    MemoryHandler handler;
    auto transfer = client.Send({server.Url("/bundle"), &handler});
    // The network decides how many polls are needed, so a deadline on the steady clock, rather
    // than a poll count, keeps a stuck transfer from hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!transfer->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Error(), "");
    // The number of blocks is not checked, as curl chooses how the body is split.
    EXPECT_EQ(handler.announced, 200000);
    EXPECT_EQ(handler.body, std::string(200000, 'b'));
    EXPECT_TRUE(handler.completed);
    EXPECT_FLOAT_EQ(transfer->DownloadProgress(), 1.0f);
}

}  // namespace
}  // namespace platform::http
