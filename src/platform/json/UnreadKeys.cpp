/*
 * Keeps a per-thread chain of recorders in which the newest one receives the notes. Readers report
 * keys through the static Note, Within objects supply the path prefix, and TakeUnread subtracts
 * the taken keys from the skipped ones.
 */
#include "platform/json/UnreadKeys.h"

namespace platform::json {
namespace {

thread_local UnreadKeyRecorder* current = nullptr;

}  // namespace

UnreadKeyRecorder::UnreadKeyRecorder() : previous_(current) { current = this; }

// Restoring the outer recorder is right only when recorders end in the reverse order of their
// creation.
UnreadKeyRecorder::~UnreadKeyRecorder() { current = previous_; }

std::vector<UnreadKey> UnreadKeyRecorder::TakeUnread() {
    std::vector<UnreadKey> unread;
    for (auto& [path, key] : skipped_) {
        if (!taken_.contains({path, key})) unread.push_back({std::move(path), std::move(key)});
    }
    skipped_.clear();
    seen_.clear();
    taken_.clear();
    return unread;
}

bool UnreadKeyRecorder::Recording() { return current != nullptr; }

void UnreadKeyRecorder::Note(std::string_view path, std::string_view key, bool taken) {
    UnreadKeyRecorder* recorder = current;
    if (!recorder) return;
    std::pair<std::string, std::string> entry{recorder->FullPath(path), std::string(key)};
    if (taken) {
        recorder->taken_.insert(std::move(entry));
    } else if (recorder->seen_.insert(entry).second) {
        // `seen_` holds its own copy, so the entry can be moved here; a repeated skip adds
        // nothing.
        recorder->skipped_.push_back(std::move(entry));
    }
}

std::string UnreadKeyRecorder::FullPath(std::string_view path) const {
    std::string full;
    for (const auto& place : places_) {
        if (!full.empty()) full += '.';
        full += place;
    }
    // An index joins without a dot: "runes" with "[2]" gives "runes[2]", with "x" it gives
    // "runes.x".
    if (!full.empty() && !path.empty() && path.front() != '[') full += '.';
    full += path;
    return full;
}

UnreadKeyRecorder::Within::Within(std::string_view step) : recorder_(current) {
    if (recorder_) recorder_->places_.emplace_back(step);
}

UnreadKeyRecorder::Within::~Within() {
    if (recorder_) recorder_->places_.pop_back();
}

}  // namespace platform::json
