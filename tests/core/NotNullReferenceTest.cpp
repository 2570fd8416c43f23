/*
 * Runs NotNullReference::Check on empty and set pointers, shared pointers, functions and delegates
 * from one table. ThrownBy turns each outcome into an error type and message, so passing and
 * failing checks are compared in the same way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Delegate.h"
#include "core/NotNullReference.h"
#include "support/core/Thrown.h"

namespace GAME_FILE_LOCAL {

using core::NotNullReference;
using test_support::Thrown;
using test_support::ThrownBy;

// Gives the set delegate something to point to; it is never called.
void Nothing() {}

TEST(NotNullReference, ThrowsNamingTheMissingReference) {
    // Lives outside the table because the pointer case needs the address of a real object, hence
    // the capture by reference there.
    const int value = 1;
    struct Case {
        const char* what;
        std::function<void()> check;
        Thrown result;
    };
    // The name passed in begins the message. The pair "none" and an empty text stands for a check
    // that threw nothing.
    const Case cases[] = {
        {"null pointer", [] { NotNullReference::Check(static_cast<int*>(nullptr), "startState"); },
         {"NullReferenceError", "startState is null"}},
        {"null shared pointer", [] { NotNullReference::Check(std::shared_ptr<int>(), "itemFactory"); },
         {"NullReferenceError", "itemFactory is null"}},
        {"empty function", [] { NotNullReference::Check(std::function<void()>(), "onFinish"); },
         {"NullReferenceError", "onFinish is null"}},
        {"empty delegate", [] { NotNullReference::Check(core::Delegate<void()>(), "action"); },
         {"NullReferenceError", "action is null"}},
        {"pointer", [&] { NotNullReference::Check(&value, "value"); }, {"none", ""}},
        {"shared pointer", [] { NotNullReference::Check(std::make_shared<int>(), "value"); }, {"none", ""}},
        {"delegate", [] { NotNullReference::Check(core::Delegate<void()>(&Nothing), "action"); }, {"none", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(ThrownBy(c.check), c.result) << c.what;
}

}  // namespace
