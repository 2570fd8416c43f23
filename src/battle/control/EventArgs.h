#pragma once

namespace battle {

// The arguments of a fighter's event; events without any pass Empty().
struct EventArgs {
    virtual ~EventArgs() = default;
    static const EventArgs& Empty() {
        static const EventArgs empty;
        return empty;
    }
};

}  // namespace battle
