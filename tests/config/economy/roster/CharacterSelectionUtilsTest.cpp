/*
 * Checks the helpers that translate between a character code, its group number, its avatar, its
 * localized names and the hero held in an account. Groups run from 1 to 5, and a code can belong
 * to the roster and still be unavailable. The lookups differ in how they refuse: some return false
 * or null, some throw, and the names are empty with a logged error. Only the name tests need the
 * localization service, so they have a fixture that registers it and removes it again.
 */
#include "config/economy/roster/CharacterSelectionUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "av/localization/Localization.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "support/core/LogCapture.h"
#include "userdata/UserData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using C = CharacterCode;

// A code outside the five, as a bad save or table could hand over.
constexpr C kStray = static_cast<C>(7);

TEST(CharacterSelectionUtilsTest, CodesGroupsAvailabilityAndAvatars) {
    struct Case {
        C code;
        int32_t group;
        bool available;
        const char* avatar;
    };
    // Char5 has a group but is not available, so it shows the random avatar just like the stray
    // code. Group 0 marks the stray code as having no group at all.
    const Case cases[] = {
        {C::Daz, 1, true, "icon_avatar_max"},       {C::Ruzoz, 2, true, "icon_avatar_ruzoz"},
        {C::Dorav, 3, true, "icon_avatar_dorav"},   {C::Mount, 4, true, "icon_avatar_mount"},
        {C::Char5, 5, false, "icon_avatar_random"}, {kStray, 0, false, "icon_avatar_random"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int32_t>(each.code));
        EXPECT_EQ(CharacterSelectionUtils::IsCharacterAvailable(each.code), each.available);
        EXPECT_EQ(CharacterSelectionUtils::GetAvatar(each.code), each.avatar);
        // -1 is no valid id, so a call that refuses but still writes to its outputs would show up
        // below.
        int32_t group = -1;
        int32_t subId = -1;
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterId(each.code, group, subId), each.available);
        EXPECT_EQ(group, each.available ? each.group : -1) << "an unavailable code leaves the ids alone";
        EXPECT_EQ(subId, each.available ? 1 : -1);
        // The stray code has no group, and the one-argument lookup would throw for it.
        if (each.group == 0) continue;
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterId(each.code), each.group) << "availability plays no part";
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterCode(each.group), each.code);
    }
}

// The two directions throw different texts, and the messages are compared letter for letter,
// spelling included.
TEST(CharacterSelectionUtilsTest, ValuesOutsideTheRosterThrowTheirMessages) {
    struct Case {
        int32_t value;
        bool isGroup;
        const char* message;
    };
    // 5 is a valid group but not a valid code, so it fails only when it is converted from a code.
    const Case cases[] = {
        {0, true, "Undinfined 0"},   {6, true, "Undinfined 6"}, {-1, true, "Undinfined -1"},
        {5, false, "Undifined group id: 5"}, {-1, false, "Undifined group id: -1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        try {
            if (each.isGroup)
                CharacterSelectionUtils::GetCharacterCode(each.value);
            else
                CharacterSelectionUtils::GetCharacterId(static_cast<C>(each.value));
            // Reached only if the call above returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const core::ArgumentError& error) {
            EXPECT_STREQ(error.what(), each.message);
        }
    }
}

TEST(CharacterSelectionUtilsTest, FindsOnlyTheRosterSubIdOfAnAvailableCode) {
    userdata::UserData account;
    // The account takes ownership of the hero, so the address returned is that of the stored hero
    // and is good only while the account lives.
    auto add = [&](int32_t group, int32_t subId) {
        auto hero = std::make_unique<userdata::MainCharacterData>();
        hero->groupId = group;
        hero->subId = subId;
        return &account.AddCharacter(std::move(hero));
    };
    userdata::MainCharacterData* ruzoz = add(2, 1);
    // Dorav is available, but the lookup asks for sub-id 1, so another form of the same group must
    // not be found.
    add(3, 2);
    // This hero has the right sub-id, so only the availability check can keep it from being found.
    add(5, 1);
    EXPECT_EQ(CharacterSelectionUtils::FindCharacter(account, C::Ruzoz), ruzoz);
    EXPECT_EQ(CharacterSelectionUtils::FindCharacter(account, C::Daz), nullptr) << "not held";
    EXPECT_EQ(CharacterSelectionUtils::FindCharacter(account, C::Dorav), nullptr) << "only sub-id 2 held";
    EXPECT_EQ(CharacterSelectionUtils::FindCharacter(account, C::Char5), nullptr) << "held but unavailable";
}

// Names come from the global localization service, which has to be in place before the first
// lookup and must not stay behind for other tests.
class CharacterNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        av::TermTable terms;
        // The number in each key is the character's group, so Daz reads CHARACTER_1_FULLNAME.
        terms.AddLanguage({"English", "en"},
                          "CHARACTER_1_FULLNAME = Daz Max\n"
                          "CHARACTER_2_FULLNAME = Ruzoz\n"
                          "CHARACTER_3_FULLNAME = Dorav the Wanderer\n",
                          "English.txt");
        core::Service::Set(std::make_shared<av::Localization>(std::move(terms)));
    }
    void TearDown() override { core::Service::Unset<av::Localization>(); }
};

TEST_F(CharacterNamesTest, FullFirstAndLastNames) {
    struct Case {
        C code;
        const char* full;
        const char* first;
        const char* last;
    };
    // The full name is split at the first space only, so "Dorav the Wanderer" keeps "the Wanderer"
    // as its last name. Without a space the whole name is the first name and the last name is
    // empty.
    const Case cases[] = {
        {C::Daz, "Daz Max", "Daz", "Max"},
        {C::Ruzoz, "Ruzoz", "Ruzoz", ""},
        {C::Dorav, "Dorav the Wanderer", "Dorav", "the Wanderer"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.full);
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterFullName(each.code), each.full);
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterFirstName(each.code), each.first);
        EXPECT_EQ(CharacterSelectionUtils::GetCharacterLastName(each.code), each.last);
    }
}

TEST_F(CharacterNamesTest, AStrayCodeHasNoNameAndIsLogged) {
    // Has to exist before the lookups, since it is what receives the error they log.
    test_support::LogCapture log;
    EXPECT_EQ(CharacterSelectionUtils::GetCharacterFullName(kStray), "");
    EXPECT_EQ(CharacterSelectionUtils::GetCharacterLastName(kStray), "");
    EXPECT_TRUE(log.HasError("Character Undifined: 7"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
