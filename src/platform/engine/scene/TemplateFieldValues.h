#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace platform::engine {

// Marks, for as long as it lives, the fields of the template entry whose
// component Scene::Build is making on this thread: the JSON the template
// holds them in, by which TemplateFieldValues keeps its values.
class BuildingFields {
public:
    explicit BuildingFields(const std::shared_ptr<const json::Json>& fields);
    ~BuildingFields();
    BuildingFields(const BuildingFields&) = delete;
    BuildingFields& operator=(const BuildingFields&) = delete;

private:
    const std::shared_ptr<const json::Json>* outer_;
};

// The values of a TemplateFieldValues, whatever their type, by the address
// of the field each was decoded from.
class KeptFieldValues {
public:
    // Null when none is kept for the field.
    std::shared_ptr<const void> Find(const json::Json& field) const;
    // Kept only for a field of the template entry being built.
    void Keep(const json::Json& field, std::shared_ptr<const void> value);

private:
    struct Kept {
        const json::Json* field;
        // The fields of the entry, as the template holds them: while they
        // live, the field at that address is the one the value was decoded
        // from.
        std::weak_ptr<const json::Json> entry;
        std::shared_ptr<const void> value;
    };

    mutable std::mutex mutex_;
    std::vector<Kept> kept_;  // by field address
};

// The values a component factory decodes from one field of a template entry
// (a shape's art, a curve), each kept while its template is: every copy of
// the template shares the value decoded for the first rather than decoding
// and allocating it again. A value is never changed once decoded, and
// decoding the same JSON gives the same value, so a kept one serves exactly.
// A field read outside Scene::Build, or one that is not a member of the
// entry being built, is decoded each time. Safe to use from several threads.
template <class Value>
class TemplateFieldValues {
public:
    // The value kept for the field, else the Value `decode` makes of it.
    template <class Decode>
    std::shared_ptr<const Value> Get(const json::Json& field, const Decode& decode) {
        if (std::shared_ptr<const void> kept = kept_.Find(field)) return std::static_pointer_cast<const Value>(kept);
        auto decoded = std::make_shared<const Value>(decode(field));
        kept_.Keep(field, decoded);
        return decoded;
    }

private:
    KeptFieldValues kept_;
};

}  // namespace platform::engine
