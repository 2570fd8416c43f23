#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::engine {

class SceneObject;

// The fields of one component entry of a template, read by type. Reading a
// field that is there with the wrong type throws platform::Error naming it;
// a field that is not there gives the fallback.
class ComponentFields {
public:
    explicit ComponentFields(const json::Json& fields) : fields_(fields) {}
    ComponentFields(const ComponentFields&) = delete;
    ComponentFields& operator=(const ComponentFields&) = delete;

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    // The text as a memory::LastingText, for a text every copy of a template
    // holds: the copies share it rather than each taking a copy. The
    // fallback is answered as it is.
    std::string_view LastingString(std::string_view key, std::string_view fallback) const;
    // The field's JSON as it stands, for a member table to read; null when
    // the field is not there.
    const json::Json* Value(std::string_view key) const { return Read(key); }

    // Throws platform::Error naming the first field no getter asked for, so
    // a misspelt field is a content error rather than a silent default.
    void CheckAllRead() const;

private:
    const json::Json* Read(std::string_view key) const;
    // The field's text; null when the field is not there. Throws when it is
    // not a text.
    const std::string* Text(std::string_view key) const;

    const json::Json& fields_;
    // The values asked for: every template component is read through one,
    // so the list is one an ended reading left.
    mutable memory::SpareList<const json::Json*> read_;
};

// Makes a component on an object from its template fields.
using ComponentFactory = std::function<void(SceneObject& object, const ComponentFields& fields)>;

// The component kinds templates may name, by type name. Each folder that
// defines such components registers them in one function called at start-up.
class ComponentRegistry {
public:
    // Throws platform::Error for an empty name, an empty factory or a name
    // registered already.
    void Register(std::string typeName, ComponentFactory factory);
    // Null for a name never registered.
    const ComponentFactory* Find(std::string_view typeName) const;
    // Every registered type name, in name order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, ComponentFactory, std::less<>> factories_;
};

}  // namespace platform::engine
