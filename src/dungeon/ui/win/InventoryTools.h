#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// The named parts of the generic item template ("GUIPrefabs/Equipment/
// BaseInventoryItem"): each part's name and its path below the item. A view
// made from the item takes the parts it binds and the others are removed.
class InventoryItemWidgets final : public platform::engine::Component {
public:
    std::vector<std::pair<std::string, std::string>> parts;
};

// One row of a view's widget-binding table: the part's name in the item
// template and the view's handle it fills.
template <class T>
struct WidgetBinding {
    std::string_view part;
    platform::engine::ObjectHandle& (*handle)(T& view);
};

class InventoryTools {
public:
    // Turns an instance of the generic item template into a view of class T:
    // adds T, ties every part T's binding table (T::WidgetBindings()) names to
    // its handle, destroys the parts T has no row for, and empties the
    // template's part list. An item without the part list gets T with empty
    // handles.
    template <class T>
    static T& MapClassValue(platform::engine::SceneObject& item) {
        T& view = item.AddComponent<T>();
        auto* widgets = item.GetComponent<InventoryItemWidgets>();
        if (widgets == nullptr) return view;
        ControlLinks links;
        for (const auto& [part, path] : widgets->parts) {
            if (const WidgetBinding<T>* binding = Find(T::WidgetBindings(), part)) {
                links.Add(binding->handle(view), path);
            } else if (platform::engine::SceneObject* unused = FindControlBelow(item, path)) {
                platform::engine::SceneObject::Destroy(*unused);
            }
        }
        links.Resolve(item);
        widgets->parts.clear();
        return view;
    }

private:
    template <class Table>
    static auto Find(const Table& table, std::string_view part) -> decltype(&*std::begin(table)) {
        for (const auto& binding : table)
            if (binding.part == part) return &binding;
        return nullptr;
    }
};

}  // namespace dungeon
