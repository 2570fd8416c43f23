/*
 * Checks what the wrapper is given and latches the first hit for good.
 */
#include "battle/control/states/BeHitDecorator.h"

#include "core/DLog.h"
#include "core/NotNullReference.h"

namespace battle {

BeHitDecorator::BeHitDecorator(std::shared_ptr<core::State> origin, Event* event, bool) : origin(std::move(origin)) {
    // The parameter hides the member and is null once moved from, hence this->.
    core::NotNullReference::Check(this->origin, "origin");
    core::NotNullReference::Check(event, "event");
}

void BeHitDecorator::OnBeHit(const void*, const EventArgs&) {
    core::DLog::Log("BeHitDecorator OnBeHit");
    beHit = true;
}

}  // namespace battle
