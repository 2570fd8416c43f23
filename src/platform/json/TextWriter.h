#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::json {

// Appends a JSON text in the game's text form (see Dump in Json.h) straight
// to one growing buffer: no whitespace, commas and colons placed by the
// writer. Callers give values, keys and the brackets in document order; the
// writer does not check that the document is well formed.
class TextWriter {
public:
    // `capacity` is reserved up front: the size of the text expected.
    explicit TextWriter(bool ascii, std::size_t capacity = 0);

    void Null();
    void Boolean(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    // Throws platform::Error for a non-finite number.
    void Real(double value);
    void String(std::string_view text);

    void BeginObject();
    // The key of the next member of the open object.
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    // The text written so far; the writer is empty afterwards.
    std::string Take();

private:
    void BeforeValue() {
        if (needsComma_) out_ += ',';
    }

    bool ascii_;
    bool needsComma_ = false;
    std::string out_;
};

// Appends `text` as a quoted JSON string: the usual escapes, malformed UTF-8
// as U+FFFD, and with `ascii` every code unit outside printable ASCII as
// \uXXXX (surrogate pairs beyond the first plane).
void AppendQuoted(std::string& out, std::string_view text, bool ascii);

}  // namespace platform::json
