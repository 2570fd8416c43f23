/*
 * Keeps one slot per definition id and finds or makes items in it. Find chooses the item, then
 * Obtain checks its type before calling OnObtain. Items stay in their slot while they are out:
 * Return only runs OnReturn, and an item can be reused once its own IsActive answers false.
 */
#include "core/pool/Pool.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "platform/inject/TypeName.h"

namespace core::pool {

Pool::Pool(Config config) : config_(std::move(config)) {
    for (const auto& definition : config_.Definitions()) {
        const auto [slot, added] = slots_.try_emplace(definition->Id());
        if (!added) throw ArgumentError(fmt::format("Duplicated pool definition of id '{0}'", definition->Id()));
        // config_ owns each definition through a unique_ptr, so this pointer stays valid when the
        // list grows.
        slot->second.definition = definition.get();
    }
}

void Pool::AddDefinition(std::unique_ptr<Definition> definition) {
    if (definition && slots_.contains(definition->Id()))
        throw ArgumentError(fmt::format("Duplicated pool definition of id '{0}'", definition->Id()));
    // Taken before the move empties definition. A null one goes on to config_, which throws before
    // added is used.
    const Definition* added = definition.get();
    config_.AddDefinition(std::move(definition));
    slots_[added->Id()].definition = added;
}

Item& Pool::Find(int id, ItemFactory* factory, bool createNew) {
    const auto found = slots_.find(id);
    if (found == slots_.end()) throw ArgumentError(fmt::format("Definition of id '{0}' not existed", id));
    NotNullReference::Check(factory, "itemFactory");
    Slot& slot = found->second;
    // With createNew the inactive items are passed over, so a full slot that cannot expand throws
    // below even if one of them is free.
    if (!createNew)
        for (const auto& item : slot.items)
            if (!item->IsActive()) return *item;

    const Definition& definition = *slot.definition;
    // Serves as both the count held against Size and the new item's index. With Size 3 and three
    // items kept, a fixed-size kind refuses a fourth; after Forget drops one, made is 2 and one
    // more fits.
    const int made = static_cast<int>(slot.items.size());
    if (!definition.Expandable() && made >= definition.Size())
        throw InvalidOperationError(
            fmt::format("Pooled objects count for id '{0}' reach maximum of '{1}'", id, definition.Size()));
    auto produced = factory->Produce(definition, made);
    if (!produced) throw NullReferenceError("Item produced by factory is null");
    slot.items.push_back(std::move(produced));
    return *slot.items.back();
}

int Pool::Forget(int id, const std::function<bool(const Item&)>& gone) {
    const auto found = slots_.find(id);
    if (found == slots_.end()) throw ArgumentError(fmt::format("Definition of id '{0}' not existed", id));
    // Dropping the shared_ptr frees an item only if nothing else holds it.
    return static_cast<int>(std::erase_if(found->second.items, [&](const std::shared_ptr<Item>& item) { return gone(*item); }));
}

void Pool::Return(Item* item) {
    if (!item) throw ArgumentError("Returning item is null");
    item->OnReturn();
}

void Pool::ThrowWrongType(int id, const std::type_info& asked, const std::type_info& made) {
    throw InvalidCastError(fmt::format("Pooled item of id '{0}' is a '{1}', not a '{2}'", id,
                                       platform::inject::TypeName(made), platform::inject::TypeName(asked)));
}

}  // namespace core::pool
