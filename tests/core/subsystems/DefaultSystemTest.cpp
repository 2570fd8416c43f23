/*
 * Checks how a system starts, shuts down, frees and finds the sub-systems it owns. A Part writes
 * to a shared trace when it is started, shut down and destroyed, so the order of the entries is
 * the order of the system's calls. The trace is declared before the system that uses it, because
 * parts still write to it while that system is being destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/subsystems/DefaultSystem.h"

namespace {

using Trace = std::vector<std::string>;

class Part : public core::SubSystem {
public:
    Part(std::string name, Trace& trace, bool failStart = false) : name_(std::move(name)), trace_(trace), failStart_(failStart) {}
    ~Part() override { trace_.push_back(name_ + " freed"); }
    void StartUp() override {
        // Written before the throw, so a failed start still leaves its "up" entry.
        trace_.push_back(name_ + " up");
        if (failStart_) throw core::InvalidOperationError(name_ + " cannot start");
    }
    void ShutDown() override { trace_.push_back(name_ + " down"); }

private:
    std::string name_;
    Trace& trace_;
    bool failStart_;
};

// Adds no behaviour; it only gives a part another exact type for the lookup to tell apart.
class OtherPart : public Part {
public:
    using Part::Part;
};

TEST(DefaultSystem, StartsAndShutsDownInInsertionOrderAndFreesInReverse) {
    Trace trace;
    {
        // The inner block ends the system's life before the check, so that the "freed" entries are
        // already in the trace.
        core::DefaultSystem system;
        system.AddSubSystem(std::make_unique<Part>("routines", trace));
        system.AddSubSystem(std::make_unique<OtherPart>("resources", trace));
        system.AddSubSystem(std::make_unique<Part>("loop", trace));
        system.StartUp();
        system.ShutDown();
    }
    EXPECT_EQ(trace, (Trace{"routines up", "resources up", "loop up", "routines down", "resources down", "loop down",
                            "loop freed", "resources freed", "routines freed"}));
}

TEST(DefaultSystem, AFailingStartStopsTheWalkAndReachesTheCaller) {
    Trace trace;
    core::DefaultSystem system;
    system.AddSubSystem(std::make_unique<Part>("a", trace));
    system.AddSubSystem(std::make_unique<Part>("b", trace, true));
    system.AddSubSystem(std::make_unique<Part>("c", trace));
    EXPECT_THROW(system.StartUp(), core::InvalidOperationError);
    // No "c up", since the walk ended at b, and no "a down" either: the failure does not shut down
    // what had already started.
    EXPECT_EQ(trace, (Trace{"a up", "b up"}));
}

TEST(DefaultSystem, FindsSubSystemsByExactTypeAndNamesTheMissingOne) {
    Trace trace;
    core::DefaultSystem system;
    // The derived part goes in first, so a lookup that also accepted derived types would answer
    // "other down".
    system.AddSubSystem(std::make_unique<OtherPart>("other", trace));
    system.AddSubSystem(std::make_unique<Part>("part", trace));
    system.AddSubSystem(std::make_unique<Part>("second part", trace));
    system.StartUp();
    trace.clear();
    system.GetSubSystem<Part>().ShutDown();
    EXPECT_EQ(trace, (Trace{"part down"})) << "the first of exactly that type, not a derived one";

    core::DefaultSystem empty;
    try {
        empty.GetSubSystem<Part>();
        FAIL() << "a missing sub-system must be refused";
    } catch (const core::InvalidOperationError& e) {
        // The text contains the type's full name, so moving Part to another namespace changes what
        // is expected here.
        EXPECT_STREQ(e.what(), "Sub system of type '(anonymous namespace)::Part' is not defined");
    }
    try {
        empty.AddSubSystem(nullptr);
        FAIL() << "a null sub-system must be refused";
    } catch (const core::NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "SubSystem is null");
    }
    EXPECT_EQ(empty.Count(), 0u);
}

}  // namespace
