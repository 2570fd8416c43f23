#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::json {

class TextWriter;

// How records are written.
struct WriteOptions {
    // Values held through a base-class pointer whose class differs from the
    // declared one are wrapped as {"__type__": <hint>, "__value__": {...}}.
    bool typeHinting = true;
    // Every code unit outside printable ASCII is escaped (see Dump).
    bool ascii = false;
    // Appended to every key of a map keyed by text, as the cloud's copies
    // of a hero are written (its store reads a map keyed "0".."n-1" back as
    // a list).
    std::string_view mapKeyPostfix{};
    // When set, the text is written as one JSON string that holds it, after
    // these bytes as they stand (see TextWriter): a save file's form.
    std::optional<std::string_view> stringLead{};
};

// State of one record write: the text being written, the options and the
// nesting depth.
class WriteContext {
public:
    WriteContext(TextWriter& out, WriteOptions options) : out_(out), options_(options) {}

    TextWriter& Out() { return out_; }
    const WriteOptions& Options() const { return options_; }

    // Marks one more level of JSON nesting (an object or an array) while the
    // guard lives; `typeName` names the record being written for the depth
    // error.
    class Level {
    public:
        Level(WriteContext& context, std::string_view typeName);
        ~Level();
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        WriteContext& context_;
        std::string_view previousType_;
    };

private:
    TextWriter& out_;
    WriteOptions options_;
    int depth_ = 0;
    std::string_view currentType_;
};

// State of one record read: where in the tree the reader is, so that every
// failure names the member it happened at.
class ReadContext {
public:
    // The path keeps the room an ended read handed back: the components of
    // every object a battle instances are read one record at a time.
    ReadContext();
    ~ReadContext();
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    // Enters a member, list element or map entry while the guard lives.
    class Step {
    public:
        Step(ReadContext& context, std::string_view member);
        Step(ReadContext& context, std::size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& context_;
    };

    // Notes for the thread's UnreadKeyRecorder, if one records, a key of the
    // object being read: taken by a member or skipped.
    void NoteKey(std::string_view key, bool taken) const;

    // Throws platform::Error with the message followed by the current path.
    [[noreturn]] void Fail(std::string_view message) const;

    // The path of the value being read, such as "heroes[2].stamina.curKey";
    // empty at the top level.
    std::string Path() const;

private:
    std::vector<std::variant<std::string_view, std::size_t>> path_;
};

}  // namespace platform::json
