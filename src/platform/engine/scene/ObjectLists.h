#pragma once

#include <utility>
#include <vector>

#include "platform/memory/ThreadSpares.h"

namespace platform::engine {

// Appends to a list of a scene object (its children or components) or of the
// scene (its roots). A list takes the room an ended object handed back only
// when its first item comes, so the objects that never fill one (most parts
// of a model, which live on in the pools) hold none of the spares that the
// objects made and ended by the hundred reuse.
template <class T>
void AppendToObjectList(std::vector<T>& list, T item) {
    if (list.capacity() == 0) list = memory::TakeSpareList<T>();
    list.push_back(std::move(item));
}

}  // namespace platform::engine
