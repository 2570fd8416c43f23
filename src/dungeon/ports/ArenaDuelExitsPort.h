#pragma once

namespace battle {
struct ArenaModeParameter;
}

namespace dungeon {

// What a duel asks of the arena when the player leaves it: the arena check
// that ends on the arena's preparation screen, and the forfeit of a live
// duel (a loss sent to the arena service, the hero's arena record updated
// from its answer, then the arena check whatever the answer). The arena
// feature implements it; the duel's mode holds it for the visit.
class ArenaDuelExits {
public:
    virtual ~ArenaDuelExits() = default;
    virtual void ShowArenaCheck() = 0;
    virtual void Forfeit(const battle::ArenaModeParameter& duel) = 0;
};

}  // namespace dungeon
