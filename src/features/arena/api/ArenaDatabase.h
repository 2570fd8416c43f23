#pragma once

#include <functional>

namespace platform::cloud {
class Database;
}

namespace features {

// Where the arena finds a realtime-database instance when it asks: null
// while the cloud database is not available.
using DatabaseSource = std::function<platform::cloud::Database*()>;

// The default instance, which holds the arena's snapshots and claim flags.
class ArenaDatabase {
public:
    static constexpr const char* kNotAvailable = "Database not available";

    // Set at start-up; an empty source makes the database unavailable.
    static void Use(DatabaseSource source);
    static const DatabaseSource& Default();
    // The instance of the source, or null.
    static platform::cloud::Database* Of(const DatabaseSource& source) { return source ? source() : nullptr; }
    // Runs the answer one frame later on the game thread (how an
    // unavailable database answers: never inside the call).
    static void AnswerNextFrame(std::function<void()> answer);
};

}  // namespace features
