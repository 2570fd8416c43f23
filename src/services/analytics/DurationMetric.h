#pragma once

#include <string_view>

namespace services {

// The base of the timed analytics events: started and ended at seconds of
// the engine's game clock, then sent with the time between. A new one counts
// as tracking; a start begins a new measurement from any state; an end
// before the start is refused and changes nothing; an end after an end moves
// the end. Sending does not change the state, so a second send repeats the
// event. Its log lines read "{class}: {text}".
class DurationMetric {
public:
    virtual ~DurationMetric() = default;

    void StartTrack(double currentTime);
    // Throws when currentTime is before the start.
    void EndTrack(double currentTime);
    bool IsTracking() const { return !finished_; }
    // Seconds from the start to the end; throws before a successful end.
    double Duration() const;
    // Throws before a successful end, without sending.
    void Send();

protected:
    // The event's own class name, for the log and the errors.
    virtual std::string_view ClassName() const = 0;
    // Sends the event with the duration.
    virtual void OnSend(double duration) = 0;
    void Log(std::string_view text) const;

private:
    double start_ = 0.0;
    double end_ = 0.0;
    bool finished_ = false;
};

}  // namespace services
