#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/memory/ThreadSpares.h"

namespace platform::engine {

// Appends to a list of a scene object (its children or components) or of the
// scene (its roots). A list takes the room ended objects handed back only as
// it needs it: an empty one when its first item comes, so the objects that
// never fill one (most parts of a model, which live on in the pools) hold
// none of the spares; a full one moves into the handed-back list that fits
// best among the last ones kept (else into one of twice its room) and hands
// its own back, so a list grown past what its template gave (a pooled copy's
// own component) allocates only when no ended object left one.
template <class T>
void AppendToObjectList(std::vector<T>& list, T item) {
    if (list.size() == list.capacity()) {
        auto* spares = memory::ThreadSpares<std::vector<T>>::OfThisThread();
        std::vector<T> grown = spares ? spares->TakeFitting(list.size() + 1) : std::vector<T>{};
        if (grown.capacity() <= list.size()) grown.reserve(std::max<std::size_t>(1, 2 * list.size()));
        std::move(list.begin(), list.end(), std::back_inserter(grown));
        memory::GiveBackList(list);
        list = std::move(grown);
    }
    list.push_back(std::move(item));
}

}  // namespace platform::engine
