#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/damage/LentModifierInfo.h"
#include "skills/kinds/ModifierInfos.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// A push that carries more than the usual one: of another size, so it is
// never made in a usual one's memory, nor gives its own to one.
class WidePush final : public DefaultDashInfo {
public:
    WidePush() : DefaultDashInfo(9.0f, 9.0f) {}
    double extra[4] = {};
};

struct MemoryCase {
    std::string name;
    // Makes an object, owned through its interface, and says where it is.
    std::function<std::shared_ptr<const void>(const void*& at)> make;
    // Whether an object made after the first ended takes its memory.
    bool reusesTheFirst;
};

std::shared_ptr<const void> Dash(float distance, const void*& at) {
    std::unique_ptr<KnockbackModifier::DashInfo> dash = std::make_unique<DefaultDashInfo>(distance, 0.5f);
    at = dash.get();
    EXPECT_EQ(dash->Distance(), distance);
    return std::shared_ptr<const void>(std::move(dash));
}

class RecycledObjectTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(RecycledObjectTest, AnObjectMadeAfterAnotherEndedTakesItsMemoryOnlyWhenOfItsSize) {
    const MemoryCase& c = GetParam();
    // On a thread of its own, whose spares start empty.
    std::thread([&] {
        const void* first = nullptr;
        c.make(first).reset();
        const void* second = nullptr;
        const std::shared_ptr<const void> kept = c.make(second);
        EXPECT_EQ(second == first, c.reusesTheFirst);
        // While the second lives, a third has memory of its own.
        const void* third = nullptr;
        const std::shared_ptr<const void> alongside = c.make(third);
        EXPECT_NE(third, second);
    }).join();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecycledObjectTest,
    ::testing::Values(
        MemoryCase{"KnockbackPush",
                   [](const void*& at) {
                       static float distance = 1.0f;
                       return Dash(distance += 1.0f, at);
                   },
                   true},
        MemoryCase{"LentStunRecord",
                   [](const void*& at) {
                       auto stun = std::make_shared<DefaultStunInfo>(1.0f, 2.0f, true, 0.1f);
                       std::unique_ptr<const StunModifier::StunInfo> lent =
                           battle::Lend<StunModifier::StunInfo>(std::move(stun));
                       at = lent.get();
                       EXPECT_EQ(lent->Duration(), 2.0f);
                       return std::shared_ptr<const void>(std::move(lent));
                   },
                   true},
        MemoryCase{"APushOfAnotherSizeAfterAUsualOne",
                   [](const void*& at) {
                       static bool wide = false;
                       wide = !wide;
                       if (!wide) return Dash(1.0f, at);
                       std::unique_ptr<KnockbackModifier::DashInfo> push = std::make_unique<WidePush>();
                       at = push.get();
                       return std::shared_ptr<const void>(std::move(push));
                   },
                   false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skills
