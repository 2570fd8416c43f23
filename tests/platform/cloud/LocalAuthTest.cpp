/*
 * Exercises the machine's own sign-in: email accounts, issued tokens, linking and forced failures.
 * The Auths fixture owns the folder, queue, faults, clock and token registry, and hands them to a
 * LocalAuth that it can rebuild over the same file. An operation goes through Run, which starts
 * it, drains the queue and returns the answer, so the tests read as plain steps. The signed-in
 * user carries over from step to step, so a test signs out before an attempt whose effect on
 * CurrentUser it wants to judge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/cloud/Auth.h"
#include "platform/cloud/CloudFaults.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/core/LogCapture.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

// The machine's sign-in over a kept file of users, its token clock in the
// test's hand.
class Auths {
public:
    // The clock reads nowMs through this, so moving nowMs on ages tokens already issued, and the
    // fixture must stay at one address.
    Auths() : tokens([this] { return nowMs; }) { Reopen(); }

    // Acts as a restart: users come back from the file alone, while the queue, the faults and the
    // issued tokens carry over. The new LocalAuth is built before the old one is destroyed.
    void Reopen() {
        auth = std::make_unique<LocalAuth>(
            LocalAuth::Options{&queue, faults, LocalAuth::Role::Player, folder.Path() / LocalAuth::kAccountsFileName, &tokens});
    }

    // Runs one operation to its answer.
    template <typename Call>
    AuthResult Run(Call call) {
        // The callback writes into this local by reference, so the queue has to be drained before
        // Run returns.
        std::optional<AuthResult> answer;
        call([&answer](AuthResult result) { answer = std::move(result); });
        EXPECT_FALSE(answer) << "the sign-in answers only through the queue";
        queue.Drain();
        // Throws because ASSERT cannot be used in a function that returns a value. A sign-in
        // forced to stay incomplete still passes here, since its callback does run, with the
        // status NotCompleted.
        if (!answer) throw std::runtime_error("the sign-in never answered");
        return *answer;
    }

    AuthResult Create(const std::string& email, const std::string& password) {
        return Run([&](Auth::Callback done) { auth->CreateUserWithEmailAndPassword(email, password, done); });
    }
    AuthResult SignIn(const std::string& email, const std::string& password) {
        return Run([&](Auth::Callback done) { auth->SignInWithEmailAndPassword(email, password, done); });
    }
    AuthResult SignIn(Credential credential) {
        return Run([&](Auth::Callback done) { auth->SignInWithCredential(credential, done); });
    }
    AuthResult Link(Credential credential) {
        return Run([&](Auth::Callback done) { auth->LinkWithCredential(credential, done); });
    }

    // The members from here to tokens come before auth, which is given pointers to the queue and
    // the registry, so auth is destroyed first. nowMs likewise precedes the registry whose clock
    // reads it.
    test_support::TempFolder folder;
    engine::MainThreadQueue queue;
    std::shared_ptr<CloudFaults> faults = std::make_shared<CloudFaults>();
    int64_t nowMs = 1000;
    TokenRegistry tokens;
    std::unique_ptr<LocalAuth> auth;
};

// Reads bytes unchanged, so a damaged file can be compared exactly. A file that cannot be opened
// gives "".
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first error decides. 0 means only that no error was listed: a cancelled or faulted result
// without errors gives 0 too, so success needs Completed() as well.
int CodeOf(const AuthResult& result) { return result.errors.empty() ? 0 : result.errors.front().code; }
constexpr int Code(AuthErrorCode code) { return static_cast<int>(code); }

TEST(LocalAuthTest, EmailAccountsAreKeptWithSaltedHashesAndSignInOnlyWithTheirPassword) {
    Auths auths;
    ASSERT_TRUE(auths.Create("Guest@example.invalid", "secret-one").Completed());
    // Copied before the sign-out, to compare with the user found by later sign-ins.
    const std::string userId = auths.auth->CurrentUser()->userId;
    EXPECT_EQ(auths.auth->CurrentUser()->providerId, "Cirrus");
    auths.auth->SignOut();

    struct Case {
        const char* what;
        std::string email;
        std::string password;
        int code;
    };
    // A code of 0 stands for success. The last row shows that the form of the address is checked
    // before the lookup: it ends in InvalidEmail, not UserNotFound.
    const Case cases[] = {
        {"the right password, the address in another case", "guest@EXAMPLE.invalid", "secret-one", 0},
        {"a wrong password", "Guest@example.invalid", "secret-two", Code(AuthErrorCode::WrongPassword)},
        {"an address nobody has", "other@example.invalid", "secret-one", Code(AuthErrorCode::UserNotFound)},
        {"no address at all", "not-an-address", "secret-one", Code(AuthErrorCode::InvalidEmail)},
    };
    for (const Case& c : cases) {
        // Without this, the user of an earlier row could still be signed in and pass for the
        // result of this one.
        auths.auth->SignOut();
        const AuthResult result = auths.SignIn(c.email, c.password);
        EXPECT_EQ(CodeOf(result), c.code) << c.what;
        EXPECT_EQ(result.Completed(), c.code == 0) << c.what;
        if (c.code != 0) {
            EXPECT_EQ(result.errors.front().kind, AuthErrorKindName(c.code)) << c.what;
        }
        if (c.code == 0) {
            EXPECT_EQ(auths.auth->CurrentUser()->userId, userId) << c.what;
        }
    }

    // The account was made as "Guest@", so "guest@" counts as the same address, whatever password
    // comes with it.
    EXPECT_EQ(CodeOf(auths.Create("guest@example.invalid", "anything")), Code(AuthErrorCode::EmailAlreadyInUse));

    // The kept file holds no password and outlives the process.
    const std::string kept = ReadWhole(auths.folder.Path() / LocalAuth::kAccountsFileName);
    // Finding nothing would also be true of an empty file. The sign-in after Reopen shows that the
    // user really was stored.
    EXPECT_EQ(kept.find("secret-one"), std::string::npos);
    auths.Reopen();
    EXPECT_TRUE(auths.SignIn("guest@example.invalid", "secret-one").Completed());
    EXPECT_EQ(auths.auth->CurrentUser()->userId, userId);
}

// The next sign-in writes the file anew: a file that did not read must be
// kept first, or the player's cloud user is gone.
TEST(LocalAuthTest, AFileOfUsersThatDoesNotReadIsKeptAsideBeforeANewOneIsWritten) {
    Auths auths;
    ASSERT_TRUE(auths.Create("guest@example.invalid", "secret-one").Completed());
    const std::filesystem::path file = auths.folder.Path() / LocalAuth::kAccountsFileName;
    // The first 40 characters leave the text cut off in the middle, so it no longer reads as a
    // whole file of users.
    const std::string damaged = ReadWhole(file).substr(0, 40);
    // The temporary stream closes at the end of this statement, so the damaged bytes are on disk
    // before Reopen reads them.
    std::ofstream(file, std::ios::trunc) << damaged;
    // Starts capturing just before Reopen, so the one error counted below comes from reading the
    // damaged file.
    test_support::LogCapture log;

    auths.Reopen();
    const auto kept = test_support::KeptAside(auths.folder.Path(), LocalAuth::kAccountsFileName, "unreadable");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadWhole(auths.folder.Path() / kept[0]), damaged);
    ASSERT_EQ(log.Errors().size(), 1u) << log.Text();
    EXPECT_NE(log.Errors()[0].find("the file was kept aside as " + kept[0]), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find(damaged.substr(10)), std::string::npos) << "the content is never logged";

    // The sign-in starts with no users instead of failing, so the old account is simply not found.
    EXPECT_EQ(CodeOf(auths.SignIn("guest@example.invalid", "secret-one")), Code(AuthErrorCode::UserNotFound));
    ASSERT_TRUE(auths.Create("other@example.invalid", "secret-two").Completed());
    EXPECT_EQ(ReadWhole(auths.folder.Path() / kept[0]), damaged) << "the new file is written beside it";
}

TEST(LocalAuthTest, OnlyIssuedUnexpiredTokensSignInAndEachNamesOneUser) {
    Auths auths;
    // Both tokens name the same player under different issuers and are issued at 1000 with a life
    // of 500, so they last until 1500.
    const std::string social = auths.tokens.Issue(TokenRegistry::Issuer::Social, "player-a", 500);
    const std::string games = auths.tokens.Issue(TokenRegistry::Issuer::Games, "player-a", 500);

    struct Case {
        const char* what;
        Credential credential;
        int code;
        const char* provider;
    };
    // The third row hands a valid games token over as a social one: being issued is not enough,
    // the issuer must match the kind of credential.
    const Case cases[] = {
        {"an issued social token", Credential::Social(social), 0, "Facebook"},
        {"an issued games token", Credential::Games(games), 0, "Cirrus"},
        {"a games token as a social one", Credential::Social(games), Code(AuthErrorCode::InvalidCredential), ""},
        {"a token nobody issued", Credential::Social("0123456789abcdef0123456789abcdef0123456789abcdef"),
         Code(AuthErrorCode::InvalidCredential), ""},
        {"an empty token", Credential::Games(""), Code(AuthErrorCode::InvalidCredential), ""},
    };
    for (const Case& c : cases) {
        auths.auth->SignOut();
        const AuthResult result = auths.SignIn(c.credential);
        EXPECT_EQ(CodeOf(result), c.code) << c.what;
        if (c.code == 0) {
            EXPECT_EQ(auths.auth->CurrentUser()->providerId, c.provider) << c.what;
        }
    }

    auths.auth->SignOut();
    // The loop has already used this token once. Signing in does not spend it.
    ASSERT_TRUE(auths.SignIn(Credential::Social(social)).Completed());
    const std::string first = auths.auth->CurrentUser()->userId;
    auths.auth->SignOut();
    const std::string again = auths.tokens.Issue(TokenRegistry::Issuer::Social, "player-a");
    ASSERT_TRUE(auths.SignIn(Credential::Social(again)).Completed());
    EXPECT_EQ(auths.auth->CurrentUser()->userId, first) << "the same social player is the same user";

    // The clock now stands at 1500, exactly 500 after the issue. The token is refused at that very
    // moment, not one tick later.
    auths.nowMs += 500;
    auths.auth->SignOut();
    EXPECT_EQ(CodeOf(auths.SignIn(Credential::Social(social))), Code(AuthErrorCode::InvalidCredential)) << "expired";
}

TEST(LocalAuthTest, LinkingTellsApartACredentialOfAnotherUserAndAnAccountWithAnotherOfThatKind) {
    Auths auths;
    // Issues a new token at each call, so what the links below compare is the player named by the
    // token, not its text.
    const auto social = [&](const char* player) { return Credential::Social(auths.tokens.Issue(TokenRegistry::Issuer::Social, player)); };
    EXPECT_EQ(CodeOf(auths.Link(social("a"))), Code(AuthErrorCode::NoSignedInUser));

    // This sign-in creates the user that "owner" belongs to, which makes the link below a clash.
    ASSERT_TRUE(auths.SignIn(social("owner")).Completed());
    auths.auth->SignOut();
    ASSERT_TRUE(auths.Create("linker@example.invalid", "pw").Completed());
    EXPECT_EQ(CodeOf(auths.Link(social("owner"))), Code(AuthErrorCode::CredentialAlreadyInUse));
    // The refused link left the account without a social credential, so this one is accepted. From
    // then on even a player nobody uses, "another", is refused.
    EXPECT_TRUE(auths.Link(social("fresh")).Completed());
    EXPECT_EQ(CodeOf(auths.Link(social("another"))), Code(AuthErrorCode::AccountExistsWithDifferentCredentials));
    const std::string linker = auths.auth->CurrentUser()->userId;
    auths.auth->SignOut();
    ASSERT_TRUE(auths.SignIn(social("fresh")).Completed());
    EXPECT_EQ(auths.auth->CurrentUser()->userId, linker);
}

TEST(LocalAuthTest, TheSwitchboardForcesEachOutcome) {
    Auths auths;
    struct Case {
        const char* what;
        // A pointer to member lets a row name the flag it raises, so one loop serves every fault.
        bool CloudFaults::*fault;
        TaskStatus status;
    };
    const Case cases[] = {
        {"cancelled", &CloudFaults::cancelSignIns, TaskStatus::Cancelled},
        {"faulted by no sign-in error", &CloudFaults::faultSignIns, TaskStatus::Faulted},
        {"left incomplete", &CloudFaults::leaveSignInsIncomplete, TaskStatus::NotCompleted},
        {"unavailable", &CloudFaults::unavailable, TaskStatus::Faulted},
    };
    // Each round first resets the whole switchboard, so one flag is up at a time. The object is
    // changed in place and shared with the sign-in, which therefore sees the change without a
    // Reopen.
    for (const Case& c : cases) {
        *auths.faults = CloudFaults{};
        (*auths.faults).*c.fault = true;
        const AuthResult result = auths.Create("forced@example.invalid", "pw");
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_TRUE(result.errors.empty()) << c.what;
        EXPECT_EQ(auths.auth->CurrentUser(), nullptr) << c.what;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
