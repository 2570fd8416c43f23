/*
 * Runs FacebookSocial against a LocalSocialSdk whose outcome each test picks, and checks the
 * answers, stored token and recorded posts that follow. Calls go into the service, the local
 * network answers through the main-thread queue, and the fixture drains that queue before it looks
 * at a result. Addresses are not really opened: the surroundings append them to a list, and the
 * installed flag and the hero's name are fixture fields the tests change between calls. Most
 * checks therefore come in two halves, what the caller was told and what the local network
 * recorded.
 */
#include "userdata/cloud/FacebookSocial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/Auth.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/platform/MemorySecureStore.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::LocalSocialSdk;
using userdata::cloud::FacebookSocial;
using Outcome = LocalSocialSdk::Outcome;

// The service over the machine's social network, with the addresses it
// opened and whether the network's own app is installed.
class Social : public testing::Test {
protected:
    void SetUp() override {
        // The texts are positional: the page for the app and for the web, the group for the app
        // and for the web, the invite message, then the shared link. Swapping two of them would
        // still compile but send a call to the wrong address.
        social.UseTexts({"fb://page", "https://social.example/page", "fb://group", "https://social.example/group",
                         "Come and play", "https://game.example/share"});
        FacebookSocial::Surroundings surroundings;
        surroundings.openUrl = [this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        // The lambda reads appInstalled when it is called, so a test can change the flag after
        // SetUp. It answers true only for kAppPackage, so a query for another package counts as
        // not installed.
        surroundings.isAppInstalled = [this](std::string_view package) {
            return appInstalled && package == FacebookSocial::kAppPackage;
        };
        surroundings.displayName = [this] { return displayName; };
        surroundings.reservedDisplayName = "Pemrix";
        social.UseSurroundings(std::move(surroundings));
    }

    void Settle() {
        // Work that runs in one drain may post more, so draining repeats until a pass finds
        // nothing to run.
        while (queue.Drain() > 0) {}
    }

    // What one call answered: "ok", the ids joined by "," for an invite, or
    // the error's text.
    std::string Run(void (*call)(FacebookSocial&, std::string&)) {
        // The starting value shows a callback that never ran: a lost answer compares as "none"
        // rather than as an empty string.
        std::string answer = "none";
        call(social, answer);
        // The callbacks hold a reference to the local answer, so the queue has to be emptied
        // before this function returns; a later callback would write to a dead string.
        Settle();
        return answer;
    }

    // Declaration order matters here: sdk takes references to the queue, the tokens and the store,
    // and social takes sdk, so each must be declared after what it uses.
    platform::engine::MainThreadQueue queue;
    platform::cloud::TokenRegistry tokens;
    test_support::MemorySecureStore credentials;
    LocalSocialSdk sdk{queue, tokens, credentials};
    FacebookSocial social{sdk, credentials};
    std::vector<std::string> opened;
    bool appInstalled = false;
    std::optional<std::string> displayName = "Hero";
};

void LoginCall(FacebookSocial& social, std::string& answer) {
    social.Login([&] { answer = "ok"; }, [&](std::string error) { answer = error; });
}
void ShareCall(FacebookSocial& social, std::string& answer) {
    social.Share([&] { answer = "ok"; }, [&](std::string error) { answer = error; });
}
// Writes "ids:" and then every id followed by ";", so a, b and c give "ids:a;b;c;". An invite that
// succeeded with no ids would read "ids:", which differs from both "none" and an error text.
void InviteCall(FacebookSocial& social, std::string& answer) {
    social.Invite(
        [&](std::vector<std::string> ids) {
            answer = "ids:";
            for (const auto& id : ids) answer += id + ";";
        },
        [&](std::string error) { answer = error; });
}

// Login, share and invite must map the same outcome to the same text. Note that a failed share or
// invite reports kLoginError too, not an error of its own.
TEST_F(Social, EachAnswerOfTheNetworkIsJudgedTheSameForLoginShareAndInvite) {
    sdk.SetInvitedFriends({"a", "b", "c"});
    struct Case {
        Outcome outcome;
        std::string login, share, invite;
    };
    const Case cases[] = {
        {Outcome::Success, "ok", "ok", "ids:a;b;c;"},
        {Outcome::Error, FacebookSocial::kLoginError, FacebookSocial::kLoginError, FacebookSocial::kLoginError},
        {Outcome::Cancelled, "Cancel", "Cancel", "Cancel"},
        {Outcome::EmptyResult, FacebookSocial::kEmptyResponse, FacebookSocial::kEmptyResponse, FacebookSocial::kEmptyResponse},
    };
    for (const Case& c : cases) {
        sdk.SetOutcome(c.outcome);
        EXPECT_EQ(Run(LoginCall), c.login) << static_cast<int>(c.outcome);
        EXPECT_EQ(Run(ShareCall), c.share) << static_cast<int>(c.outcome);
        EXPECT_EQ(Run(InviteCall), c.invite) << static_cast<int>(c.outcome);
    }
    // The lists are read after all four rounds, so a single entry proves that the failed,
    // cancelled and empty rounds recorded nothing.
    EXPECT_EQ(sdk.SharedLinks(), std::vector<std::string>{"https://game.example/share"}) << "only the successful share posted";
    // This one is an ASSERT because the next lines index element 0, which must exist.
    ASSERT_EQ(sdk.AppRequests().size(), 1u);
    EXPECT_EQ(sdk.AppRequests()[0].message, "Come and play");
    EXPECT_EQ(sdk.AppRequests()[0].filters, std::vector<std::string>{"app_non_users"});
    EXPECT_EQ(sdk.AppRequests()[0].maxRecipients, 0);
}

// Covers the token's life: empty before the first login, then held by the service and written to
// the store under kTokenKey, and unchanged when a later login is cancelled.
TEST_F(Social, ALoginKeepsItsTokenAndAFailedOneLeavesTheLastToken) {
    EXPECT_EQ(social.facebookToken(), "");
    EXPECT_EQ(Run(LoginCall), "ok");
    const std::string first = social.facebookToken();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(credentials.Get(FacebookSocial::kTokenKey), first);
    EXPECT_EQ(sdk.AskedPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(sdk.Activations(), 1) << "the first initialisation activates the app";
    EXPECT_EQ(sdk.DeferredLinkFetches(), 1);

    EXPECT_TRUE(sdk.IsLoggedIn());
    // The session and the token part ways here. The cancelled login leaves the network logged out,
    // yet facebookToken() still returns the first token, so a non-empty token does not mean that
    // somebody is logged in.
    sdk.SetOutcome(Outcome::Cancelled);
    EXPECT_EQ(Run(LoginCall), "Cancel");
    EXPECT_FALSE(sdk.IsLoggedIn()) << "a login while logged in logs out first";
    EXPECT_EQ(social.facebookToken(), first);
    EXPECT_EQ(sdk.Activations(), 1) << "an initialised network is not initialised again";
}

// A share needs the network started as well, so it meets the same kInitFailed as a login, and no
// link is posted.
TEST_F(Social, ANetworkThatCannotStartRefusesEveryLogin) {
    sdk.SetOutcome(Outcome::InitFails);
    EXPECT_EQ(Run(LoginCall), FacebookSocial::kInitFailed);
    EXPECT_EQ(Run(ShareCall), FacebookSocial::kInitFailed);
    EXPECT_TRUE(sdk.SharedLinks().empty());
}

TEST_F(Social, ThePageAndGroupOpenInTheNetworksAppWhenItIsInstalled) {
    for (const bool installed : {false, true}) {
        appInstalled = installed;
        opened.clear();
        int successes = 0;
        // There is no Settle between these calls and the check, so the success callbacks must run
        // inside Like and JoinGroup themselves. The error callback is null, which is accepted on
        // this path.
        social.Like([&] { ++successes; }, nullptr);
        social.JoinGroup([&] { ++successes; }, nullptr);
        EXPECT_EQ(successes, 2) << "both succeed at once";
        const std::vector<std::string> expected =
            installed ? std::vector<std::string>{"fb://page", "fb://group"}
                      : std::vector<std::string>{"https://social.example/page", "https://social.example/group"};
        EXPECT_EQ(opened, expected);
    }
}

// An answer without usable ids gives an empty list and does not throw. That covers a missing "to",
// a number in its place, an array at the top level and text that is not JSON.
TEST(SocialInvitation, TheInvitedIdsAreTheAnswersToSplitAtCommas) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"request":"r","to":"1,2,3"})", {"1", "2", "3"}},
        {R"({"request":"r","to":"7"})", {"7"}},
        {R"({"request":"r"})", {}},
        {R"({"request":"r","to":5})", {}},
        {"[1,2]", {}},
        {"not json", {}},
    };
    for (const auto& [raw, ids] : cases) EXPECT_EQ(FacebookSocial::InvitedIds(raw), ids) << raw;
}

// The name must match the reserved one exactly: another case or a trailing space makes it an
// ordinary name, and having no name at all does not stop the logging.
TEST_F(Social, PurchasesOfTheTestAccountAreNotLogged) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"Pemrix", false}, {"pemrix", true}, {"Pemrix ", true}, {"Hero", true}, {std::nullopt, true}};
    // The expected count accumulates because the network keeps its purchases across the loop: it
    // is 0 after the first name, then 1, 2, 3 and 4.
    std::size_t logged = 0;
    for (const auto& [name, logs] : cases) {
        displayName = name;
        social.SendEventIap(1.99f, "USD", {});
        Settle();
        if (logs) ++logged;
        EXPECT_EQ(sdk.Purchases().size(), logged) << name.value_or("(no hero)");
    }
    EXPECT_EQ(sdk.Purchases().back().currency, "USD");
}

}  // namespace GAME_FILE_LOCAL
