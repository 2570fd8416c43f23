#pragma once

namespace app {

// Whether the cloud's services can be used in this run, as the start-up
// found; the features that write to the cloud database ask it first.
class CirrusAvailability {
public:
    explicit CirrusAvailability(bool available) : available(available) {}
    bool IsAvailable() const { return available; }

private:
    bool available;
};

// Completes at once: the raid entry asks it before its popup.
struct CirrusDataManager {
    template <class Finish>
    static void Init(Finish&& finish) {
        finish();
    }
};
using FirebaseDataManager = CirrusDataManager;

}  // namespace app
