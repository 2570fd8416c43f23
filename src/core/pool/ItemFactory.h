#pragma once

#include <memory>

namespace core::pool {

class Definition;
class Item;

// Makes the items of a pool.
class ItemFactory {
public:
    virtual ~ItemFactory() = default;

    // A new item of the definition; itemIndex counts the items of that
    // definition made before, from 0. Null when it cannot make one.
    virtual std::shared_ptr<Item> Produce(const Definition& definition, int itemIndex) = 0;
};

}  // namespace core::pool
