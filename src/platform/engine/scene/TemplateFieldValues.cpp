#include "platform/engine/scene/TemplateFieldValues.h"

#include <algorithm>

#include "platform/json/Json.h"

namespace platform::engine {
namespace {

// The fields of the template entry being built on this thread, if any.
thread_local const std::shared_ptr<const json::Json>* building = nullptr;

// The entry being built, when the field is one of its members; else null.
const std::shared_ptr<const json::Json>* EntryHolding(const json::Json& field) {
    if (!building || !(*building)->is_object()) return nullptr;
    for (const auto& member : **building) {
        if (&member == &field) return building;
    }
    return nullptr;
}

}  // namespace

BuildingFields::BuildingFields(const std::shared_ptr<const json::Json>& fields) : outer_(building) {
    building = &fields;
}

BuildingFields::~BuildingFields() { building = outer_; }

std::shared_ptr<const void> KeptFieldValues::Find(const json::Json& field) const {
    if (!EntryHolding(field)) return nullptr;
    const std::lock_guard lock(mutex_);
    const auto found = std::lower_bound(kept_.begin(), kept_.end(), &field,
                                        [](const Kept& kept, const json::Json* address) { return kept.field < address; });
    // An entry that is gone may have left its address to another field.
    if (found == kept_.end() || found->field != &field || found->entry.expired()) return nullptr;
    return found->value;
}

void KeptFieldValues::Keep(const json::Json& field, std::shared_ptr<const void> value) {
    const std::shared_ptr<const json::Json>* entry = EntryHolding(field);
    if (!entry) return;
    const std::lock_guard lock(mutex_);
    // What gone templates' entries left is dropped, so the list holds the
    // values of live templates only.
    std::erase_if(kept_, [](const Kept& kept) { return kept.entry.expired(); });
    const auto place = std::lower_bound(kept_.begin(), kept_.end(), &field,
                                        [](const Kept& kept, const json::Json* address) { return kept.field < address; });
    if (place != kept_.end() && place->field == &field) return;  // kept by another thread meanwhile
    kept_.insert(place, Kept{&field, *entry, std::move(value)});
}

}  // namespace platform::engine
