#include "features/arena/api/ArenaDatabase.h"

#include <utility>

#include "core/routines/KRELCoroutiner.h"

namespace features {
namespace {

DatabaseSource& Source() {
    static DatabaseSource source;
    return source;
}

core::Routine AfterOneFrame(std::function<void()> answer) {
    co_await core::WaitFrames{1};
    answer();
}

}  // namespace

void ArenaDatabase::Use(DatabaseSource source) { Source() = std::move(source); }

const DatabaseSource& ArenaDatabase::Default() { return Source(); }

void ArenaDatabase::AnswerNextFrame(std::function<void()> answer) {
    // Not stopped by a scene clear: the caller hears back whatever happens.
    core::KRELCoroutiner::StartCoroutine(AfterOneFrame(std::move(answer)), false);
}

}  // namespace features
