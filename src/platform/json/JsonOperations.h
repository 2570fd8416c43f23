#pragma once

#include <string>
#include <utility>

#include "platform/json/Mapper.h"

namespace platform::json {

// Writes one value as text, with or without type hints, fixed when made.
// The value must outlive the operation.
template <typename T>
class JsonSerializationOperation {
public:
    JsonSerializationOperation(const T& o, bool typeHinting) : o_(o), typeHinting_(typeHinting) {}

    // Throws platform::Error as Write does.
    std::string Act() const { return Write(o_, WriteOptions{.typeHinting = typeHinting_}); }

private:
    const T& o_;
    bool typeHinting_;
};

// Reads a value from a text, honouring type hints.
class JsonDeserializationOperation {
public:
    explicit JsonDeserializationOperation(std::string json) : json_(std::move(json)) {}

    // Throws platform::Error when the text is malformed or does not map to T.
    template <typename T>
    T Act() const {
        return FromJson<T>(Parse(json_));
    }

private:
    std::string json_;
};

}  // namespace platform::json
