#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace core {
struct ScaleGameTimeSignal;
}

namespace dungeon {

// The battle's slow motions as scoped requests on the engine's time scale,
// set through the application's ScaleGameTimeSignal. The latest open request
// gives the scale; requests that overlap nest, and each one that ends gives
// back what the scale would be without it (a request of 0 included). With
// none open the game runs at normal speed (1). A request ends when its scope
// ends (a routine stopped by a scene clear drops its scope), when End is
// called, or with EndAll when the battle field is cleared.
class TimeScaleRequests {
public:
    static constexpr float NORMAL_SPEED = 1.0f;

    // Ends its request when it goes; move-only.
    class Scope {
    public:
        Scope() = default;
        Scope(Scope&& other) noexcept;
        Scope& operator=(Scope&& other) noexcept;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { End(); }

        // A second call does nothing.
        void End();

    private:
        friend class TimeScaleRequests;
        struct State;
        Scope(std::weak_ptr<State> state, uint64_t id) : state(std::move(state)), id(id) {}

        std::weak_ptr<State> state;
        uint64_t id = 0;
    };

    explicit TimeScaleRequests(core::ScaleGameTimeSignal& scaleGameTime);
    ~TimeScaleRequests();
    TimeScaleRequests(const TimeScaleRequests&) = delete;
    TimeScaleRequests& operator=(const TimeScaleRequests&) = delete;

    // Sets the scale now; it holds until the scope ends or a later request.
    [[nodiscard]] Scope Request(float scale);
    // Ends every open request: the game runs at normal speed again.
    void EndAll();

    std::size_t OpenCount() const;
    // The scale the requests ask for now.
    float CurrentScale() const;

private:
    std::shared_ptr<Scope::State> state;
};

}  // namespace dungeon
