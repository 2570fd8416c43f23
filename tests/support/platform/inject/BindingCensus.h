#pragma once

#include <typeindex>
#include <utility>
#include <vector>

namespace platform::inject {
class CommandBinder;
class InjectionBinder;
class MediationBinder;
}  // namespace platform::inject

namespace test_support {

// The binder's first bindings are these types, in order, each a singleton
// shared with child contexts.
void ExpectSharedSingletonsFirst(const platform::inject::InjectionBinder& binder,
                                 const std::vector<std::type_index>& types);

// The binder binds exactly these signals, in order, each plainly (in no
// sequence, not once) to its one command.
void ExpectPlainCommandRows(const platform::inject::CommandBinder& binder,
                            const std::vector<std::pair<std::type_index, std::type_index>>& rows);

// The binder binds exactly these views to these mediators, in order.
void ExpectMediationRows(const platform::inject::MediationBinder& binder,
                         const std::vector<std::pair<std::type_index, std::type_index>>& rows);

}  // namespace test_support
