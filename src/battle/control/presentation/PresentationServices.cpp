/*
 * Stores and fetches the battle's services on its blackboard as a weak hold, so the entry never
 * keeps them alive.
 */
#include "battle/control/presentation/PresentationServices.h"

#include "core/BlackBoard.h"

namespace battle {

std::weak_ptr<const PresentationServices> PresentationServices::Of(const core::BlackBoard& board) {
    return board.GetEntry<std::weak_ptr<const PresentationServices>>(BLACKBOARD_KEY);
}

void PresentationServices::Put(core::BlackBoard& board, const std::shared_ptr<const PresentationServices>& services) {
    // The entry type must stay the same as in Of.
    board.SetEntry<std::weak_ptr<const PresentationServices>>(BLACKBOARD_KEY, services);
}

}  // namespace battle
