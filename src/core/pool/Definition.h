#pragma once

#include "platform/memory/RecycledFamily.h"

namespace core::pool {

class Item;

// One kind of pooled item. Every battle's pools define their kinds again:
// each definition takes the memory an ended one of its size left.
class Definition : public platform::memory::RecycledFamily {
public:
    virtual ~Definition() = default;

    virtual int Id() const = 0;
    // How many items of this kind the pool may make when it is not expandable.
    virtual int Size() const = 0;
    // Whether the pool may make more than Size items.
    virtual bool Expandable() const = 0;
    // The template the factory copies, or null when none is set.
    virtual Item* Object() const = 0;
};

}  // namespace core::pool
