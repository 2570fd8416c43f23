#pragma once

// The record mapper: records to JSON text and back, by their member tables.
//
// A record class declares `static const FieldTable<Record>& JsonFields();`
// and defines it in its .cpp file (see FieldTable.h). Members may be
// booleans, integers, reals, enumerations (written as their numbers),
// strings, std::optional (null when empty), std::vector, OrderedMap (keyed by
// text), Vector2 and Vector3, records held by value, and records held through
// std::unique_ptr (null when absent; type-hinted when polymorphic, see
// TypeRegistry.h).

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Error.h"
#include "platform/engine/Result.h"
#include "platform/json/FieldTable.h"
#include "platform/json/Json.h"
#include "platform/json/TextWriter.h"
#include "platform/json/TypeRegistry.h"
#include "platform/json/ValueCodec.h"

namespace platform::json {

// The text of a value (see Dump for the text form), written straight from
// the member tables. The top-level value is written without a type hint.
// Throws platform::Error when the value nests deeper than kMaxDepth ("Daz
// allowed object depth reached while trying to export from type {0}"), holds
// a non-finite number, or holds an unregistered derived class. The text is
// written in the memory of `buffer` (see TextWriter).
template <typename T>
std::string Write(const T& value, WriteOptions options = {}, std::string buffer = {}) {
    // The texts of one type are about as long each time (an account's save):
    // a little more than the last one's length is reserved for the next.
    static std::atomic<std::size_t> lastLength{0};
    const std::size_t expected = lastLength.load(std::memory_order_relaxed);
    TextWriter out(options.ascii, expected + expected / 16, std::move(buffer), options.stringLead);
    WriteContext context(out, options);
    ValueCodec<T>::Write(value, context);
    std::string text = out.Take();
    lastLength.store(text.size(), std::memory_order_relaxed);
    return text;
}

// The tree of a value: its text, read back. Throws as Write does.
template <typename T>
Json ToJson(const T& value, WriteOptions options = {}) {
    return Parse(Write(value, options));
}

// A new value read from a tree. Throws platform::Error naming the offending
// member when a value does not convert or a type hint is refused.
template <typename T>
T FromJson(const Json& tree) {
    ReadContext context;
    T value{};
    ValueCodec<T>::Read(tree, value, context);
    return value;
}

// A new value read from a text, or the reason it could not be read. Nothing
// is half-read: on failure no value exists.
template <typename T>
engine::Result<T> Read(std::string_view text) {
    try {
        return FromJson<T>(Parse(text));
    } catch (const Error& error) {
        return engine::Failure{error.what()};
    }
}

// A copy of the whole graph that shares nothing with the source: what
// writing it with type hints and reading it back gives, copied member by
// member (see MemberCopy.h).
template <typename T>
T DeepClone(const T& value) {
    T copy{};
    CopyCodec<T>::Copy(value, copy);
    return copy;
}

}  // namespace platform::json
