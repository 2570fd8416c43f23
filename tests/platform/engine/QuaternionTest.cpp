#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

// The from-to rotation turns the first direction onto the second, whatever
// their lengths, opposite directions in the plane included (half a turn
// about z); a zero direction gives no turn.
TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        std::string name;
        Vector3 from, to;
    };
    const std::vector<Case> cases = {
        {"up onto right", {0, 1, 0}, {1, 0, 0}},
        {"up onto a long down-left", {0, 1, 0}, {-3, -4, 0}},
        {"up onto straight down", {0, 1, 0}, {0, -2, 0}},
        {"onto itself", {1, 1, 0}, {2, 2, 0}},
        {"out of the plane", {0, 0, 1}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        const Vector3 turned = Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized();
        const Vector3 wanted = c.to.Normalized();
        EXPECT_NEAR(turned.x, wanted.x, 1e-5f) << c.name;
        EXPECT_NEAR(turned.y, wanted.y, 1e-5f) << c.name;
        EXPECT_NEAR(turned.z, wanted.z, 1e-5f) << c.name;
    }
    const Quaternion halfTurn = Quaternion::FromToRotation({0, 1, 0}, {0, -1, 0});
    EXPECT_NEAR(halfTurn.z * halfTurn.z, 1.0f, 1e-6f) << "about z";
    EXPECT_EQ(Quaternion::FromToRotation({0, 0, 0}, {1, 0, 0}), Quaternion::Identity());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::engine
