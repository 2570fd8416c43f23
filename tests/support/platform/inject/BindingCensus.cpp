/*
 * Checks what a binder reports in its census against expected rows, index by index, so the order
 * of binding counts as well as the content. Each function asserts the size first: a failed ASSERT
 * returns at once, which keeps the loop from indexing past the end of the census.
 */
#include "support/platform/inject/BindingCensus.h"

#include <gtest/gtest.h>

#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace test_support {

void ExpectSharedSingletonsFirst(const platform::inject::InjectionBinder& binder,
                                 const std::vector<std::type_index>& types) {
    const auto census = binder.Census();
    // More bindings may follow the expected ones: with 3 types and 5 census rows, rows 0 to 2 are
    // compared and the rest ignored.
    ASSERT_GE(census.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Adds the type's name to any failure in this round of the loop, as the bare index would
        // not show which type was meant.
        SCOPED_TRACE(types[i].name());
        EXPECT_EQ(census[i].type, types[i]);
        EXPECT_EQ(census[i].kind, platform::inject::BindingKind::Singleton);
        EXPECT_TRUE(census[i].crossContext);
    }
}

void ExpectPlainCommandRows(const platform::inject::CommandBinder& binder,
                            const std::vector<std::pair<std::type_index, std::type_index>>& rows) {
    const auto census = binder.Census();
    // Equality, unlike the check for singletons, makes an extra binding fail too.
    ASSERT_EQ(census.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].first.name());
        EXPECT_EQ(census[i].signal, rows[i].first);
        // Comparing with a list of one fails for a signal with no command as well as for one with
        // several.
        EXPECT_EQ(census[i].commands, std::vector<std::type_index>{rows[i].second});
        EXPECT_FALSE(census[i].inSequence);
        EXPECT_FALSE(census[i].once);
    }
}

void ExpectMediationRows(const platform::inject::MediationBinder& binder,
                         const std::vector<std::pair<std::type_index, std::type_index>>& rows) {
    const auto& census = binder.Census();
    ASSERT_EQ(census.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The sum binds tighter than the stream operator, so index 0 prints as "row 1".
        EXPECT_EQ(census[i].view, rows[i].first) << "row " << i + 1;
        EXPECT_EQ(census[i].mediator, rows[i].second) << "row " << i + 1;
    }
}

}  // namespace test_support
