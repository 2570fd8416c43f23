/*
 * Checks which characters HasRefusedCharacter accepts and which it refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "userdata/DisplayName.h"

namespace GAME_FILE_LOCAL {

TEST(DisplayNameRule, RefusesWhatARecordKeyCannotHold) {
    for (const char* accepted : {"Ann", "Ann Lee", "Zo\xC3\xAB-7", "O'Neil", "100%"}) {
        EXPECT_FALSE(userdata::DisplayName::HasRefusedCharacter(accepted)) << accepted;
    }
    // The literal with \x01 is split because the hex escape would take the b as another digit.
    for (const char* refused : {"Ann_Lee", "a/b", "a.b", "a#b", "a$b", "a[b", "a]b", "a\x01" "b", "a\x7F"}) {
        EXPECT_TRUE(userdata::DisplayName::HasRefusedCharacter(refused)) << refused;
    }
}

}  // namespace GAME_FILE_LOCAL
