#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::json {

namespace detail {

// Writes bytes into a string from a given place on, over whatever the string
// held there, so that a buffer written again is not cleared and filled
// first. The string's size runs ahead of what is written, so that one check
// for room serves a whole token; it grows in steps within its memory and
// doubles its memory beyond. Finish cuts the string to what was written.
class ByteSink {
public:
    // Writes from `from` on (at most the string's size).
    ByteSink(std::string& bytes, std::size_t from) : bytes_(bytes), at_(bytes.data() + from), end_(bytes.data() + bytes.size()) {}
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    // Where to write at least `count` more bytes; Commit says how far.
    char* Room(std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count) Grow(count);
        return at_;
    }
    void Commit(char* to) { at_ = to; }

    // The string holds exactly the bytes written.
    void Finish() { bytes_.resize(static_cast<std::size_t>(at_ - bytes_.data())); }
    // Writes again from the start, over the string's bytes.
    void Restart() {
        at_ = bytes_.data();
        end_ = at_ + bytes_.size();
    }

private:
    void Grow(std::size_t count);

    std::string& bytes_;
    char* at_;
    char* end_;
};

// Writes `text` as a quoted JSON string (see AppendQuoted).
void Quote(ByteSink& sink, std::string_view text, bool ascii);
// Writes `text` as Quote does, without the quotes around it.
void QuoteInside(ByteSink& sink, std::string_view text, bool ascii);

}  // namespace detail

// Writes a JSON text in the game's text form (see Dump in Json.h) straight
// into one growing buffer: no whitespace, commas and colons placed by the
// writer. Callers give values, keys and the brackets in document order; the
// writer does not check that the document is well formed.
//
// Given a lead, it writes the text as one JSON string that holds it, after
// the lead as it stands: the bytes AppendQuoted would append to the lead for
// the text (in the usual form), in one pass rather than the text's and its
// quoting's. Only keys and strings hold quotes and backslashes, so only they
// are escaped again (a save file holds its record's text so).
class TextWriter {
public:
    // A key quoted once, in both forms, for keys written again and again
    // (the members of a record).
    class PreparedKey {
    public:
        explicit PreparedKey(std::string_view key);

    private:
        friend class TextWriter;
        std::string_view Usual() const { return std::string_view(forms_).substr(0, usualSize_); }
        std::string_view Ascii() const { return std::string_view(forms_).substr(usualSize_, asciiSize_); }
        std::string_view UsualInString() const { return std::string_view(forms_).substr(usualSize_ + asciiSize_); }

        // The usual form and its colon, the ASCII form and its colon, then
        // the usual form and its colon escaped again: one text, so that a
        // key takes one allocation.
        std::string forms_;
        std::size_t usualSize_ = 0;
        std::size_t asciiSize_ = 0;
    };

    // `capacity` is reserved up front: the size of the text expected. The
    // text is written over the bytes of `buffer` (none of them stays), so a
    // caller writing texts again and again can hand back the last one. With
    // a lead the text is written inside a JSON string (see the class
    // comment); the lead's bytes must outlive the writer.
    explicit TextWriter(bool ascii, std::size_t capacity = 0, std::string buffer = {},
                        std::optional<std::string_view> stringLead = std::nullopt)
        : ascii_(ascii), stringLead_(stringLead), out_(std::move(buffer)) {
        out_.reserve(capacity);
        Start();
    }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Null() { Value("null"); }
    void Boolean(bool value) { Value(value ? "true" : "false"); }
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    // Throws platform::Error for a non-finite number.
    void Real(double value);
    void String(std::string_view text);

    void BeginObject() { Opening("{"); }
    // The key of the next member of the open object.
    void Key(std::string_view key);
    void Key(const PreparedKey& key) {
        if (!stringLead_) {
            Opening(ascii_ ? key.Ascii() : key.Usual());
        } else if (!ascii_) {
            Opening(key.UsualInString());
        } else {
            OpeningInString(key.Ascii());
        }
    }
    void EndObject() { Closing('}'); }
    void BeginArray() { Opening("["); }
    void EndArray() { Closing(']'); }

    // The text written so far (closed, with a lead); the writer starts
    // again afterwards.
    std::string Take();

private:
    // Starts a text over the buffer's bytes: the lead and the opening quote
    // of the string that holds the text, with one.
    void Start();
    // Room for `count` bytes after the comma that separates a new value from
    // the one before, when one is due.
    char* Separated(std::size_t count) {
        char* at = sink_.Room(count + 1);
        if (needsComma_) *at++ = ',';
        return at;
    }
    void Put(std::string_view token) {
        char* at = Separated(token.size());
        std::memcpy(at, token.data(), token.size());
        sink_.Commit(at + token.size());
    }
    // A whole value.
    void Value(std::string_view token) {
        Put(token);
        needsComma_ = true;
    }
    // A token after which a value follows: a key, or an opening bracket.
    void Opening(std::string_view token) {
        Put(token);
        needsComma_ = false;
    }
    // A key or string's quoted form (holding its colon after a key),
    // escaped again inside the string that holds the text.
    void ValueInString(std::string_view quoted) {
        sink_.Commit(Separated(0));
        detail::QuoteInside(sink_, quoted, false);
        needsComma_ = true;
    }
    void OpeningInString(std::string_view quoted) {
        ValueInString(quoted);
        needsComma_ = false;
    }
    void Closing(char bracket) {
        char* at = sink_.Room(1);
        *at = bracket;
        sink_.Commit(at + 1);
        needsComma_ = true;
    }

    bool ascii_;
    bool needsComma_ = false;
    std::optional<std::string_view> stringLead_;
    std::string quoted_;  // with a lead, a key or string quoted before it is escaped again
    std::string out_;
    detail::ByteSink sink_{out_, 0};
};

// Appends `text` as a quoted JSON string: the usual escapes, malformed UTF-8
// as U+FFFD, and with `ascii` every code unit outside printable ASCII as
// \uXXXX (surrogate pairs beyond the first plane).
void AppendQuoted(std::string& out, std::string_view text, bool ascii);

}  // namespace platform::json
