#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class EventConfig;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The event table of the play state; null without one.
std::shared_ptr<const config::EventConfig> EventTable(const platform::inject::InjectionBinder& binder);

// Lays out the object's table or grid and puts its scroll view, if any, back
// to its start.
void LayOut(const platform::engine::ObjectHandle& table);

// `count` rows of the template made under the table, named Row1, Row2...
template <class T>
std::vector<T*> MakeRows(const platform::inject::InjectionBinder& binder, const char* path,
                         const platform::engine::ObjectHandle& table, size_t count) {
    std::vector<T*> rows;
    platform::engine::SceneObject* parent = table.Get();
    if (parent == nullptr) return rows;
    for (size_t i = 0; i < count; ++i) {
        T& row = InstantiateViewUnder<T>(binder, path, *parent);
        row.Owner().SetName("Row" + std::to_string(i + 1));
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace features
