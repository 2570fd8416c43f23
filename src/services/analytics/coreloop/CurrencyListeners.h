#pragma once

#include <memory>

namespace userdata {
class MainCharacterData;
}

namespace services {

class Metric;

// The listeners that turn every change of one hero's souls and crystals into
// currency events: the difference of the two values a change hands them goes
// out as an in or an out event with its source; no change sends nothing.
// They follow one hero at a time: following the same hero again adds
// nothing, following another silences the first hero's. Their own failures
// are logged and never reach the change.
class CurrencyListeners {
public:
    explicit CurrencyListeners(Metric& metric) : metric(&metric) {}
    ~CurrencyListeners();
    CurrencyListeners(const CurrencyListeners&) = delete;
    CurrencyListeners& operator=(const CurrencyListeners&) = delete;

    void Follow(userdata::MainCharacterData& hero);
    // Whether the hero's changes are reported now.
    bool Follows(const userdata::MainCharacterData& hero) const;

private:
    // Shared by the listeners a hero holds, so it lives as long as they do.
    struct Watch {
        const userdata::MainCharacterData* hero = nullptr;
        bool active = true;
    };

    Metric* metric;
    std::weak_ptr<Watch> watch;
};

}  // namespace services
