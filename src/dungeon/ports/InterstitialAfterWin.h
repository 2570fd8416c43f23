#pragma once

namespace dungeon {

// Whether leaving a won adventure node for the next node or a retry may
// show an interstitial on the way: long enough since the game started and
// the interstitial gate open now (its requirements looked at afresh).
class InterstitialAfterWin {
public:
    virtual ~InterstitialAfterWin() = default;
    virtual bool MayShowInterstitial() = 0;
};

}  // namespace dungeon
