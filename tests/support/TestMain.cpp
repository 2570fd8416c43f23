#include <gtest/gtest.h>

#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"

namespace test_support {
namespace {

// ctest runs each test program in a few processes, many tests one after
// another in each, and a test run alone starts a process of its own; both
// must see the same. So after every test this puts back what a fresh process
// holds of the game's process-wide state, whether the test tore it down or
// not: no routine host and no time for one, no services, the system's clocks
// without a time stamp, offset or server time source, and no preference
// store. Each of them may point into the ended test's objects.
class ProcessStateReset final : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override {
        core::KRELCoroutiner::DestroyHost();
        core::Service::ResetAll();
        helpers::TimeUtils::SetClocks(nullptr, nullptr);
        helpers::TimeUtils::SetOffset(0, 0, 0, 0);
        helpers::TimeUtils::SetServerTimeFetcher({});
        helpers::PlayerPrefsX::SetStore(nullptr);
    }
};

}  // namespace
}  // namespace test_support

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new test_support::ProcessStateReset);
    return RUN_ALL_TESTS();
}
