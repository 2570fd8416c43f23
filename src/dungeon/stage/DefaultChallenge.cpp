/*
 * Chains two triggers into one challenge: updates go to the start trigger until it reports
 * finished, and from then on to the main trigger. No phase is stored here; finish, reason and
 * routing are asked of the triggers afresh on each call.
 */
#include "dungeon/stage/DefaultChallenge.h"

#include <fmt/format.h>

#include "core/NotNullReference.h"

namespace dungeon {

DefaultChallenge::DefaultChallenge(std::unique_ptr<Trigger> startTrigger, std::unique_ptr<Trigger> mainTrigger)
    : startTrigger_(std::move(startTrigger)), mainTrigger_(std::move(mainTrigger)) {
    core::NotNullReference::Check(startTrigger_, "startTrigger");
    core::NotNullReference::Check(mainTrigger_, "mainTrigger");
    // Looked up once, and after the null checks because the triggers are dereferenced. The
    // pointers stay good because the challenge owns both triggers and never replaces them.
    startProgress_ = HashedProgressOf(*startTrigger_);
    mainProgress_ = HashedProgressOf(*mainTrigger_);
}

bool DefaultChallenge::IsFinished() const { return startTrigger_->IsFinished() && mainTrigger_->IsFinished(); }

void DefaultChallenge::Update(float dt, int32_t waveOrder) {
    if (!startTrigger_->IsFinished()) {
        startTrigger_->Update(dt, waveOrder);
    } else {
        mainTrigger_->Update(dt, waveOrder);
    }
}

std::string DefaultChallenge::UnfinishedReason() const {
    if (!startTrigger_->IsFinished()) return startTrigger_->UnfinishedReason();
    if (!mainTrigger_->IsFinished()) return mainTrigger_->UnfinishedReason();
    return "Unknown";
}

void DefaultChallenge::AddProgress(StateHasher& hasher) const {
    AddFoundProgress(startProgress_, hasher);
    AddFoundProgress(mainProgress_, hasher);
}

std::string DefaultChallenge::ToString() const {
    return fmt::format("DefaultChallenge: \n\t\t\tstartTrigger: {0}\n\t\t\tmainTrigger: {1}",
                       DescriptionOf(*startTrigger_), DescriptionOf(*mainTrigger_));
}

}  // namespace dungeon
