#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/RoutingHttpClient.h"
#include "platform/http/Url.h"
#include "platform/http/curl/CurlHttpClient.h"
#include "support/http/LoopbackHttpServer.h"

namespace platform::http {
namespace GAME_FILE_LOCAL {

using test_support::LoopbackHttpServer;

// Polls until the transfer is done; gives up after a long while so that a
// broken client fails the test instead of hanging it.
void PollUntilDone(HttpClient& client, const HttpTransfer& transfer) {
    // The steady clock is not moved by changes of the system time, so the limit stays 30 seconds.
    // Running out of time is not reported here; the caller's own expectations on the transfer have
    // to catch it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!transfer.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::unique_ptr<RoutingHttpClient> AllowingLoopback(CurlOptions options = {}) {
    return std::make_unique<RoutingHttpClient>(HttpSettings{{"127.0.0.1"}}, std::make_unique<CurlHttpClient>(options));
}

TEST(CurlHttpClient, GetsTheTextAndTheStatus) {
    LoopbackHttpServer server;
    server.SetRoute("/probe", {200, "pong"});
    auto client = AllowingLoopback();
    const auto transfer = client->Send({server.Url("/probe")});
    EXPECT_FALSE(transfer->IsDone());  // never inside Send
    PollUntilDone(*client, *transfer);
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->Status(), 200);
    EXPECT_EQ(transfer->Text(), "pong");
}

TEST(CurlHttpClient, PostsTheBodyWithItsHeaders) {
    LoopbackHttpServer server;
    server.SetRoute("/duel", {200, "noted"});
    auto client = AllowingLoopback();
    HttpRequest request{server.Url("/duel")};
    request.method = HttpMethod::Post;
    // %5F is an escaped underscore: the body has to arrive byte for byte, neither decoded nor
    // escaped a second time.
    request.body = "userId=a%5Fb&result=1";
    request.headers = {{"Content-Type", "text/plain"}};
    // The request is moved away here, so the checks below spell out the expected body again
    // instead of reading it from request.
    const auto transfer = client->Send(std::move(request));
    PollUntilDone(*client, *transfer);
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->Text(), "noted");
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/duel");
    EXPECT_EQ(received[0].body, "userId=a%5Fb&result=1");
    // The line breaks on both sides make the search match one whole header line, not a part of a
    // longer one. The received head is printed if it is missing.
    EXPECT_NE(received[0].head.find("\r\nContent-Type: text/plain\r\n"), std::string::npos) << received[0].head;
}

TEST(CurlHttpClient, FailuresEndWithTheirReason) {
    LoopbackHttpServer server;
    server.SetRoute("/missing", {404, "nothing here"});
    server.SetRoute("/broken", {503, ""});
    server.SetRoute("/hang", {200, "", true});
    server.SetRoute("/big", {200, std::string(64, 'x')});
    // Each limit is small enough to be hit quickly: /hang runs into the one second for a transfer,
    // far below the 30 seconds of PollUntilDone, and the 64 characters of /big exceed the 16 bytes
    // allowed.
    auto client = AllowingLoopback(CurlOptions{.connectTimeoutSeconds = 2, .transferTimeoutSeconds = 1, .maxTextBytes = 16});

    struct Case {
        std::string path;
        std::string error;
        int status;
    };
    // The status tells how far a transfer got: 0 when no answer came, as for /hang, and the
    // server's own number otherwise. /big ends with status 200 and still has an error, so a caller
    // must look at Error() and not at the status alone.
    for (const Case& c : {Case{"/missing", "HTTP error 404", 404}, Case{"/broken", "HTTP error 503", 503},
                          Case{"/hang", "Transfer timed out", 0},
                          Case{"/big", "Response text exceeds the limit of 16 bytes", 200}}) {
        const auto transfer = client->Send({server.Url(c.path)});
        PollUntilDone(*client, *transfer);
        ASSERT_TRUE(transfer->IsDone()) << c.path;
        EXPECT_EQ(transfer->Error(), c.error) << c.path;
        EXPECT_EQ(transfer->Status(), c.status) << c.path;
    }
}

TEST(CurlHttpClient, ARefusedConnectionIsAnError) {
    // The server lives only in the inner block. Its port number is kept, but nothing of this test
    // listens there any more when the request is sent.
    int closedPort = 0;
    {
        LoopbackHttpServer server;
        closedPort = server.Port();
    }
    auto client = AllowingLoopback();
    const auto transfer = client->Send({"http://127.0.0.1:" + std::to_string(closedPort) + "/"});
    PollUntilDone(*client, *transfer);
    ASSERT_TRUE(transfer->IsDone());
    // The reason only has to be there; its wording is left open. Status 0 means that no answer was
    // received.
    EXPECT_NE(transfer->Error(), "");
    EXPECT_EQ(transfer->Status(), 0);
}

TEST(CurlHttpClient, AbortedAndDroppedTransfersEndCleanly) {
    LoopbackHttpServer server;
    server.SetRoute("/hang", {200, "", true});
    auto client = AllowingLoopback();
    const auto aborted = client->Send({server.Url("/hang")});
    auto dropped = client->Send({server.Url("/hang")});
    // One Poll first, so that Abort and the dropped handle meet transfers the client has already
    // taken up.
    client->Poll();
    aborted->Abort();
    // The caller's only handle goes away while the request is still open; the next Poll has to
    // cope with that.
    dropped.reset();
    client->Poll();
    ASSERT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Aborted");

    // Closing the client ends what is still pending.
    const auto pending = client->Send({server.Url("/hang")});
    client->Poll();
    // The handle outlives the client. The client therefore has to finish its open transfers while
    // it is destroyed, or pending would never be done.
    client.reset();
    ASSERT_TRUE(pending->IsDone());
    EXPECT_EQ(pending->Error(), "HTTP client closed");
}

TEST(RoutingHttpClient, SendsOutOnlyWhatTheSettingsAllow) {
    LoopbackHttpServer server;
    server.SetRoute("/", {200, "ok"});
    RoutingHttpClient client(HttpSettings{{"127.0.0.1", "Allowed.Example"}}, std::make_unique<CurlHttpClient>());
    struct Case {
        std::string url;
        std::string error;
    };
    const std::string port = std::to_string(server.Port());
    for (const Case& c : {
             Case{"https://elsewhere.example/path?key=secret", "Address not allowed by settings: elsewhere.example"},
             Case{"http://127.0.0.1@elsewhere.example/", "Address not allowed by settings: elsewhere.example"},
             Case{"http://localhost:" + port + "/", "Address not allowed by settings: localhost"},
             Case{"http://allowed.example/", "Plain http is allowed only to this machine: allowed.example"},
             Case{"gopher://allowed.example/", "Unsupported address scheme: gopher"},
             Case{"file:///etc/passwd", "Not an address"},
             Case{"ftp://allowed.example/", "Unsupported address scheme: ftp"},
             Case{"not an address", "Not an address"},
             Case{"", "Not an address"},
         }) {
        const auto transfer = client.Send({c.url});
        // Even a refused address is not answered inside Send. The error comes with the next Poll,
        // so callers handle refusals the same way as other failures.
        EXPECT_FALSE(transfer->IsDone());
        client.Poll();
        ASSERT_TRUE(transfer->IsDone()) << c.url;
        EXPECT_EQ(transfer->Error(), c.error) << c.url;
    }
    EXPECT_TRUE(server.RequestedPaths().empty());  // none of them reached the network

    const auto allowed = client.Send({server.Url("/")});
    PollUntilDone(client, *allowed);
    EXPECT_EQ(allowed->Error(), "");
    EXPECT_EQ(allowed->Text(), "ok");
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/"});
}

TEST(RoutingHttpClient, LocalServicesAnswerAtTheNextPoll) {
    // No allowed hosts and no network client: local services have to work without either.
    RoutingHttpClient client(HttpSettings{}, nullptr);
    std::vector<std::string> asked;
    client.Handle("probe", [&](const HttpRequest& request) {
        asked.push_back(request.url);
        return RoutingHttpClient::LocalReply{200, "alive", ""};
    });
    client.Handle("down", [](const HttpRequest&) { return RoutingHttpClient::LocalReply{503, "", ""}; });
    // The exception must not escape from Poll. It becomes the error of this one transfer, and the
    // others polled with it still get their answers.
    client.Handle("failing", [](const HttpRequest&) -> RoutingHttpClient::LocalReply { throw std::runtime_error("boom"); });

    const auto alive = client.Send({"local://probe/ping"});
    const auto down = client.Send({"local://down/"});
    const auto failing = client.Send({"local://failing/"});
    const auto unknown = client.Send({"local://nobody/"});
    const auto aborted = client.Send({"local://probe/again"});
    // Aborted before the first Poll, so its handler is never called: asked holds only the first
    // address afterwards, although both went to "probe".
    aborted->Abort();
    // Send has not called a handler yet; they run inside Poll.
    EXPECT_TRUE(asked.empty());
    client.Poll();
    EXPECT_EQ(asked, std::vector<std::string>{"local://probe/ping"});
    EXPECT_EQ(alive->Error(), "");
    EXPECT_EQ(alive->Text(), "alive");
    EXPECT_EQ(down->Error(), "HTTP error 503");
    EXPECT_EQ(failing->Error(), "Local service 'failing' failed: boom");
    EXPECT_EQ(unknown->Error(), "No local service 'nobody'");
    EXPECT_EQ(aborted->Error(), "Aborted");
    // Without a network client nothing outside goes anywhere.
    const auto outside = client.Send({"https://allowed.example/"});
    client.Poll();
    EXPECT_EQ(outside->Error(), "Address not allowed by settings: allowed.example");
}

TEST(RoutingHttpClient, LocalServicesSeeTheMethodBodyAndHeaders) {
    RoutingHttpClient client(HttpSettings{}, nullptr);
    std::optional<HttpRequest> seen;
    client.Handle("cloud", [&](const HttpRequest& request) {
        // The handler gets the request by reference, so a copy is taken for the checks after Poll.
        seen = request;
        return RoutingHttpClient::LocalReply{200, "{}", ""};
    });
    HttpRequest request{"local://cloud/arenaUpdateDuelResult"};
    request.method = HttpMethod::Post;
    request.body = "scrambled";
    request.headers = {{"Content-Type", "text/plain"}};
    const auto transfer = client.Send(std::move(request));
    client.Poll();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->method, HttpMethod::Post);
    EXPECT_EQ(seen->body, "scrambled");
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(seen->headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "text/plain"}}));
    EXPECT_EQ(transfer->Text(), "{}");
}

TEST(Url, HostsAndLoopback) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
    };
    for (const Case& c : {Case{"https://Api.Example.com:8443/a?b=c", "https", "api.example.com"},
                          Case{"http://user:pw@host.example/", "http", "host.example"},
                          Case{"local://probe/ping", "local", "probe"}, Case{"http://[::1]:80/", "http", "[::1]"}}) {
        const auto parts = ParseUrl(c.url);
        ASSERT_TRUE(parts.has_value()) << c.url;
        EXPECT_EQ(parts->scheme, c.scheme);
        EXPECT_EQ(parts->host, c.host);
    }
    EXPECT_FALSE(ParseUrl("relative/path").has_value());
    for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "[::1]"}) EXPECT_TRUE(IsLoopbackHost(host)) << host;
    // Near misses: a name that merely starts like a loopback address, the first address past the
    // 127 range, and an address with only three parts.
    for (const char* host : {"127.0.0.1.example.com", "128.0.0.1", "example.com", "127.0.0"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

}  // namespace
}  // namespace platform::http
