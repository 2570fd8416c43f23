/*
 * Runs the cross-promotion library end to end: Show fetches a page and its configuration, opens a
 * web view with the player's state in the address, and messages from that page claim rewards or
 * open store links. The fixture replaces network, installed apps, link opener and time with local
 * versions and records what the listeners hear. Two routine runners are stepped together by
 * Frames, so the effects of a call are checked after some frames have passed. Separate tests cover
 * the state file's encoding and the reading of link queries.
 */
#include "services/online/crosspromotion/CrossPromotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/webview/WebView.h"
#include "services/online/crosspromotion/Coroutiner.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using crosspromotion::CrossPromotion;
using crosspromotion::CrossPromotionData;
using platform::webview::WebViewMessage;

TEST(CrossPromotionState, TheFileHoldsTheTextAsOneSerializedString) {
    CrossPromotionData data;
    data.GetItem(3).SetComplete();
    const std::string text = data.ToText();
    EXPECT_EQ(text, R"({"items":[{"id":3,"isClaimed":false,"isComplete":true,"isValid":true}]})");
    const std::string bytes = crosspromotion::EncodeStateFile(text);
    // The explicit length is needed because the literal begins with a zero byte; without it the
    // string would end there and be empty.
    const std::string head("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22);
    EXPECT_EQ(bytes.substr(0, 22), head);
    // The length follows the fixed head of 22 bytes. It takes one byte while the text is shorter
    // than 128, as this one of about 70 characters is.
    EXPECT_EQ(static_cast<uint8_t>(bytes[22]), text.size()) << "a short text's length is one byte";
    EXPECT_EQ(bytes.back(), '\x0B');
    EXPECT_EQ(crosspromotion::DecodeStateFile(bytes), text);

    const std::string longText(200, 'a');
    const std::string longBytes = crosspromotion::EncodeStateFile(longText);
    // Seven bits are stored at a time, lowest first: 200 leaves 72 (0x48) and carries 1, and the
    // high bit that marks a further byte turns 0x48 into 0xC8.
    EXPECT_EQ(static_cast<uint8_t>(longBytes[22]), 0xC8) << "200 = 0x48 with the high bit, then 1";
    EXPECT_EQ(static_cast<uint8_t>(longBytes[23]), 0x01);
    EXPECT_EQ(crosspromotion::DecodeStateFile(longBytes), longText);

    // Empty, cut inside the head, missing its last byte, one byte too long, and starting with a
    // wrong byte: the decoder must match the whole content and answers nullopt instead of a
    // partial text.
    for (const std::string& broken : {std::string(), bytes.substr(0, 10), bytes.substr(0, bytes.size() - 1), bytes + "x",
                                      std::string("\x01") + bytes.substr(1)})
        EXPECT_EQ(crosspromotion::DecodeStateFile(broken), std::nullopt);
}

// A piece counts when it splits at "=" into exactly a name and a value, so "id" and "id=a=b" are
// passed over and a later id is used. Names are case-sensitive, a second "?" separates like "&",
// and "%20" is returned undecoded. No match gives an empty string.
TEST(CrossPromotionLinks, AQueryValueIsTheFirstExactPairOfItsName) {
    const struct {
        const char* url;
        const char* value;
    } cases[] = {
        {"https://store.example/details?id=a.b&x=1", "a.b"},
        {"https://store.example/details?x=1&id=c", "c"},
        {"https://store.example/details?id&id=d", "d"},
        {"https://store.example/details?id=a=b&id=e", "e"},
        {"https://store.example/details?id=a=b", ""},
        {"https://store.example/details", ""},
        {"https://store.example/details?ID=f", ""},
        {"https://store.example/details?x=1?id=g%20h", "g%20h"},
    };
    for (const auto& c : cases) EXPECT_EQ(crosspromotion::GetValueFromUrl(c.url, "id"), c.value) << c.url;
}

// The package name that is compared with the installed apps is the id value in androidLink. One
// app is enabled and one is not, so the tests can tell which steps heed that switch.
constexpr const char* kConfig = R"({"items": {
  "puzzle": {"id": 1, "name": "Puzzle Isle", "reward": 200, "rewardType": "Soul",
             "androidLink": "https://store.example/details?id=com.example.puzzle", "enable": true},
  "racer": {"id": 2, "name": "Road Racer", "reward": 5, "rewardType": "Crystal",
            "androidLink": "https://store.example/details?id=com.example.racer", "enable": false}}})";

// The library over a local page service, a data folder, a scene to open the
// page in and the installed apps the test names; the runners are pumped a
// frame at a time.
class CrossPromotionFlow : public testing::Test {
protected:
    void SetUp() override {
        // Both runners take the same time source, so one advance in Frames moves them together.
        core::KRELCoroutiner::UseTime(time);
        crosspromotion::Coroutiner::UseTime(time);
        client.Handle("promo", [this](const platform::http::HttpRequest& request) {
            asked.push_back(request.url);
            // The request is noted before this test, so asked also lists those that fail.
            if (!online) return platform::http::RoutingHttpClient::LocalReply{503, "", "No connection"};
            // Both addresses share the "promo" prefix, so the ending tells the configuration from
            // the page. The config member is read at the time of the request, which lets a test
            // change it between two openings.
            if (request.url.ends_with(CrossPromotion::kConfigPath)) return platform::http::RoutingHttpClient::LocalReply{200, config, ""};
            return platform::http::RoutingHttpClient::LocalReply{200, "page", ""};
        });
        auto made = platform::engine::PersistentFolder::Open(temp.Path());
        folder = std::move(made).Value();
        CrossPromotion::Use({&client, folder.get(), [this](std::string_view package) {
                                 for (const auto& app : installed)
                                     if (app == package) return true;
                                 return false;
                             },
                             [this](std::string_view url) {
                                 // The link is noted whatever the answer, so opened shows what was
                                 // attempted and allowLinks decides merely what the library is
                                 // told.
                                 opened.emplace_back(url);
                                 return allowLinks;
                             },
                             [this] { return &host; }});
        CrossPromotion::ListenError([this](crosspromotion::Error error, std::string message) {
            errors.push_back(std::to_string(static_cast<int>(error)) + ":" + message);
        });
        CrossPromotion::ListenClaimReward([this](std::string type, int32_t value) { rewards.push_back(type + " " + std::to_string(value)); });
        CrossPromotion::ListenOnOpenAction([this] { events.push_back("open"); });
        CrossPromotion::ListenOnCloseAction([this] { events.push_back("close"); });
        CrossPromotion::ListenInteractAction([this](crosspromotion::Interact interact, const crosspromotion::CrossPromotionItemConfig& item) {
            events.push_back((interact == crosspromotion::Interact::ClaimReward ? "claim " : "install ") + item.name);
        });
    }
    void TearDown() override {
        // The library's state is static and its callbacks capture this fixture. They are dropped
        // by the reset and the empty Use, and the runners that hold its time source are destroyed,
        // before the members go away.
        CrossPromotion::Reset();
        CrossPromotion::Use({});
        crosspromotion::Coroutiner::DestroyHost();
        core::KRELCoroutiner::DestroyHost();
    }

    void Frames(int count = 10) {
        for (int i = 0; i < count; ++i) {
            // Replies are delivered first and time moves on next, so that routines resumed in this
            // frame can already see both.
            client.Poll();
            time.Advance(0.02);
            core::KRELCoroutiner::Host().ResumeFrame();
            // The cross-promotion runner may have no host yet, in which case there is nothing to
            // step.
            if (auto* runner = crosspromotion::Coroutiner::cache()) runner->Scheduler().ResumeFrame();
        }
    }
    // Gives the page that is open now, or null when there is none; the call does not open one.
    platform::webview::WebView* Page() { return CrossPromotion::OpenWebView(); }
    void Send(WebViewMessage message) {
        // A fatal assertion leaves just this helper and not the test that called it, but it does
        // keep the next line from using a null page.
        ASSERT_NE(Page(), nullptr);
        Page()->InjectMessage(message);
        Frames();
    }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::http::RoutingHttpClient client{platform::http::HttpSettings{}, nullptr};
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // A reference into the scene above, which therefore has to be declared first, as the registry
    // has to come before the scene.
    platform::engine::SceneObject& host = scene.CreateObject("WebView");
    std::string config = kConfig;
    bool online = true;
    bool allowLinks = false;
    std::vector<std::string> installed;
    std::vector<std::string> asked, opened, errors, rewards, events;
};

// An app found installed at the first opening is recorded with isValid false, which bars it from
// completing later. That happens to the racer although the configuration disables it, while the
// puzzle, not yet installed, gets no record in the page's address.
TEST_F(CrossPromotionFlow, TheFirstOpeningMarksAppsAlreadyInstalledSoTheyNeverPay) {
    installed = {"com.example.racer"};
    CrossPromotion::Show("local://promo");
    Frames();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"local://promo", "local://promo/config/CrossPromotionConfig.txt"}));
    EXPECT_EQ(Page()->Url(), R"(local://promo/?data={"items":[{"id":2,"isClaimed":false,"isComplete":false,"isValid":false}]})");
    EXPECT_TRUE(Page()->IsShown());
    EXPECT_TRUE(CrossPromotion::HasUserData()) << "the first opening writes the state";
    EXPECT_EQ(events, std::vector<std::string>{"open"});

    // Installed later, an enabled app is complete at the next opening, but
    // only a claim writes the file.
    installed.push_back("com.example.puzzle");
    Send({"close", {}});
    EXPECT_EQ(Page(), nullptr);
    CrossPromotion::Show("local://promo");
    Frames();
    ASSERT_NE(CrossPromotion::Data(), nullptr);
    EXPECT_TRUE(CrossPromotion::Data()->GetItem(1).isComplete);
    EXPECT_FALSE(CrossPromotion::Data()->GetItem(2).isComplete) << "invalid from the first opening";
    // Data is the state in memory and LoadUserData reads the file again, so the two differ until a
    // claim is written.
    EXPECT_FALSE(CrossPromotion::LoadUserData()->GetItem(1).isComplete);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close", "open"}));
}

TEST_F(CrossPromotionFlow, ASecondShowWhileThePageIsOpenOpensNoSecondPage) {
    CrossPromotion::Show("local://promo");
    Frames();
    platform::webview::WebView* first = Page();
    CrossPromotion::Show("local://promo");
    Frames();
    EXPECT_EQ(Page(), first);
    // Each Show asks for the page and for the configuration, so two of them make four requests.
    EXPECT_EQ(asked.size(), 4u) << "the configuration is asked again";
    EXPECT_EQ(events, std::vector<std::string>{"open"});
}

// The messages come from the page and are not taken at their word: the first two name app 1 with
// different types and amounts, yet a single payment follows, as configured. App 7 is not in the
// configuration, "many" is not a number and the last message has no value, so none of those pays.
TEST_F(CrossPromotionFlow, APageRewardPaysAConfiguredAppOnceInItsConfiguredAmount) {
    const test_support::LogCapture log;
    CrossPromotion::Show("local://promo");
    Frames();
    Send({"reward", {{"type", "Crystal"}, {"value", "99999"}, {"id", "1"}}});
    Send({"reward", {{"type", "Soul"}, {"value", "200"}, {"id", "1"}}});
    Send({"reward", {{"type", "Soul"}, {"value", "200"}, {"id", "7"}}});
    Send({"reward", {{"type", "Soul"}, {"value", "many"}, {"id", "2"}}});
    Send({"reward", {{"type", "Soul"}, {"id", "2"}}});
    EXPECT_EQ(rewards, std::vector<std::string>{"Soul 200"}) << "the configuration's type and amount, once";
    EXPECT_EQ(events, (std::vector<std::string>{"open", "claim Puzzle Isle"}));
    EXPECT_TRUE(CrossPromotion::LoadUserData()->GetItem(1).isClaimed) << "the claim reaches the file";
    EXPECT_NE(Page(), nullptr) << "a reward leaves the page open";
}

TEST_F(CrossPromotionFlow, OpenAppClosesThePageAndOpensTheStoreLinkTwoFramesLater) {
    // Both answers of the link opener must give the same sequence: the page closes first, then the
    // link is handed over and the install is reported.
    for (const bool allowed : {false, true}) {
        allowLinks = allowed;
        opened.clear();
        events.clear();
        CrossPromotion::Show("local://promo");
        Frames();
        Send({"OpenApp", {{"id", "2"}}});
        EXPECT_EQ(Page(), nullptr);
        // The racer is disabled in the configuration, but its link can still be opened from the
        // page.
        EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=com.example.racer"})
            << "the opener decides whether it opens";
        EXPECT_EQ(events, (std::vector<std::string>{"open", "close", "install Road Racer"}));
    }
    CrossPromotion::Show("local://promo");
    Frames();
    // An id that is not a number is reported to the error listeners as error 1, whereas the
    // unknown but readable 9 below opens nothing.
    Send({"OpenApp", {{"id", "x"}}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].substr(0, 2), "1:");
    CrossPromotion::Show("local://promo");
    Frames();
    opened.clear();
    Send({"OpenApp", {{"id", "9"}}});
    EXPECT_TRUE(opened.empty()) << "an app it does not promote opens nothing";
}

TEST_F(CrossPromotionFlow, FailuresReachTheErrorListenersAndOpenNothing) {
    online = false;
    CrossPromotion::Show("local://promo");
    Frames();
    // The listener's text is the error's number, a colon and the message, so this is error 0 with
    // an empty message; the reply's "No connection" is not passed on.
    EXPECT_EQ(errors, std::vector<std::string>{"0:"});
    online = true;
    config = "{not json";
    CrossPromotion::Show("local://promo");
    Frames();
    // The count stays at the one error from the offline attempt.
    EXPECT_EQ(errors.size(), 1u) << "an unreadable configuration opens nothing and shows nothing";
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(CrossPromotionFlow, AnUnreadableStateFileIsKeptAsideAndTheStateStartsAfresh) {
    ASSERT_TRUE(folder->WriteTextAtomic(CrossPromotion::fileName, "garbage").Ok());
    const test_support::LogCapture log;
    EXPECT_EQ(CrossPromotion::LoadUserData(), std::nullopt);
    // The name is free again after the failed load, so a new state can be written under it.
    EXPECT_FALSE(folder->Exists(CrossPromotion::fileName));
    ASSERT_FALSE(log.Warnings().empty());
    // The warning must not quote the file's content.
    EXPECT_EQ(log.Warnings()[0].find("garbage"), std::string::npos);
}

}  // namespace GAME_FILE_LOCAL
