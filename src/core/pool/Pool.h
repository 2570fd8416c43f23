#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/pool/Config.h"
#include "core/pool/Definition.h"
#include "core/pool/Item.h"
#include "core/pool/ItemFactory.h"
#include "platform/memory/ObjectList.h"

namespace core::pool {

// An object pool keyed by definition id. The pool keeps every item it made,
// per id in the order made, and reuses the first inactive one. Obtaining and
// returning allocate nothing once the pool holds the items it needs.
class Pool {
public:
    // Throws ArgumentError "Duplicated pool definition of id '{0}'" when two
    // definitions share an id.
    explicit Pool(Config config);

    // The first inactive item of the id, or with createNew (or when none is
    // inactive) a new one from the factory; its OnObtain runs before it is
    // returned. Throws:
    // - ArgumentError "Definition of id '{0}' not existed" for an unknown id;
    // - NullReferenceError "itemFactory is null" without a factory;
    // - InvalidOperationError "Pooled objects count for id '{0}' reach
    //   maximum of '{1}'" when a definition that is not expandable has made
    //   its Size items;
    // - NullReferenceError "Item produced by factory is null";
    // - InvalidCastError when the item is not a T (it stays in the pool, unobtained).
    template <class T = Item>
    T* Obtain(int id, ItemFactory* factory, bool createNew = false) {
        static_assert(std::is_base_of_v<Item, T>, "a pool hands out Items");
        Item& item = Find(id, factory, createNew);
        T* typed = dynamic_cast<T*>(&item);
        if (!typed) ThrowWrongType(id, typeid(T), typeid(item));
        item.OnObtain();
        return typed;
    }

    // Adds a kind to a pool that is in use. Throws ArgumentError "Definition
    // is null" for null, "Duplicated pool definition of id '{0}'" for an id
    // the pool has.
    void AddDefinition(std::unique_ptr<Definition> definition);

    // Forgets the items of the id that `gone` picks (their objects no longer
    // exist) and answers how many; they no longer count towards its size.
    // Throws ArgumentError "Definition of id '{0}' not existed" for an
    // unknown id.
    int Forget(int id, const std::function<bool(const Item&)>& gone);

    // Runs the item's OnReturn. Throws ArgumentError "Returning item is null".
    void Return(Item* item);

private:
    struct Slot {
        const Definition* definition = nullptr;
        // In blocks of their size's class, so that the lists of a battle's
        // pools grow into the room an ended battle's pools left.
        platform::memory::ObjectList<std::shared_ptr<Item>> items;
    };

    Item& Find(int id, ItemFactory* factory, bool createNew);
    [[noreturn]] static void ThrowWrongType(int id, const std::type_info& asked, const std::type_info& made);

    Config config_;
    // Looked up by id only, never iterated; on recycled nodes and buckets,
    // as the pools of every battle are made anew.
    std::unordered_map<int, Slot, std::hash<int>, std::equal_to<int>,
                       platform::memory::SizeClassAllocator<std::pair<const int, Slot>>>
        slots_;
};

}  // namespace core::pool
