/*
 * Keeps the open requests in a list, oldest first, and dispatches the scale of the last one after
 * a change. The list lives in a State that the owner holds by shared_ptr and the scopes by
 * weak_ptr, so a scope that outlives the owner finds nothing to end. The signal is held by
 * reference and must outlive the owner, whose destructor may still dispatch normal speed.
 */
#include "dungeon/context/TimeScaleRequests.h"

#include <algorithm>
#include <utility>

#include "core/loop/ScaleGameTimeSignal.h"

namespace dungeon {

struct TimeScaleRequests::Scope::State {
    struct Open {
        uint64_t id;
        float scale;
    };

    explicit State(core::ScaleGameTimeSignal& scaleGameTime) : scaleGameTime(scaleGameTime) {}

    float Current() const { return open.empty() ? NORMAL_SPEED : open.back().scale; }
    void Apply() { scaleGameTime.Dispatch(Current()); }
    void Remove(uint64_t id) {
        const auto found = std::find_if(open.begin(), open.end(), [id](const Open& entry) { return entry.id == id; });
        if (found == open.end()) return;
        // Ending an older request sends the unchanged scale again: with 0.5 and then 0.2 open,
        // ending 0.5 sends 0.2, and ending 0.2 after that sends 1.
        open.erase(found);
        Apply();
    }

    core::ScaleGameTimeSignal& scaleGameTime;
    std::vector<Open> open;
    uint64_t nextId = 1;
};

TimeScaleRequests::Scope::Scope(Scope&& other) noexcept
    : state(std::exchange(other.state, {})), id(std::exchange(other.id, 0)) {}

TimeScaleRequests::Scope& TimeScaleRequests::Scope::operator=(Scope&& other) noexcept {
    if (this != &other) {
        End();
        state = std::exchange(other.state, {});
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void TimeScaleRequests::Scope::End() {
    if (const auto alive = state.lock()) alive->Remove(id);
    state.reset();
    id = 0;
}

TimeScaleRequests::TimeScaleRequests(core::ScaleGameTimeSignal& scaleGameTime)
    : state(std::make_shared<Scope::State>(scaleGameTime)) {}

TimeScaleRequests::~TimeScaleRequests() { EndAll(); }

TimeScaleRequests::Scope TimeScaleRequests::Request(float scale) {
    // Ids are not reused, so a scope left over from EndAll matches no entry and cannot end a later
    // request.
    const uint64_t id = state->nextId++;
    state->open.push_back({id, scale});
    state->Apply();
    return Scope(state, id);
}

void TimeScaleRequests::EndAll() {
    if (state->open.empty()) return;
    state->open.clear();
    state->Apply();
}

std::size_t TimeScaleRequests::OpenCount() const { return state->open.size(); }

float TimeScaleRequests::CurrentScale() const { return state->Current(); }

}  // namespace dungeon
