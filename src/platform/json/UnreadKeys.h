#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::json {

// A key of a JSON object that no member took: the path of the object (such
// as "runes.OFFENSE_DAMAGED"; empty for the top level) and the key.
struct UnreadKey {
    std::string path;
    std::string key;
};

// While it lives, records on this thread which keys of the objects member
// tables read no member took (misspelt or forgotten keys in content). A key
// one reader skips and another takes is read. Code that reads a key by hand
// outside member tables marks it with Taken; a record read on its own from
// inside a bigger text (a spreadsheet row) is read Within its place there.
// Reads on a thread without a recorder cost a check of one pointer.
class UnreadKeyRecorder {
public:
    UnreadKeyRecorder();
    ~UnreadKeyRecorder();
    UnreadKeyRecorder(const UnreadKeyRecorder&) = delete;
    UnreadKeyRecorder& operator=(const UnreadKeyRecorder&) = delete;

    // The keys skipped and never taken since the last call, in the order
    // they were first skipped.
    std::vector<UnreadKey> TakeUnread();

    // Whether a recorder is recording on this thread.
    static bool Recording();
    // Notes a key of the object at `path` (relative to the current Within
    // places): taken by a member or skipped.
    static void Note(std::string_view path, std::string_view key, bool taken);
    // Notes a key read by hand.
    static void Taken(std::string_view key) { Note({}, key, true); }

    // The reads meanwhile happen at `step` below the current place.
    class Within {
    public:
        explicit Within(std::string_view step);
        ~Within();
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;

    private:
        UnreadKeyRecorder* recorder_;
    };

private:
    std::string FullPath(std::string_view path) const;

    UnreadKeyRecorder* previous_;
    std::vector<std::string> places_;
    std::vector<std::pair<std::string, std::string>> skipped_;
    std::set<std::pair<std::string, std::string>> seen_;
    std::set<std::pair<std::string, std::string>> taken_;
};

}  // namespace platform::json
