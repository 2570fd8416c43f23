/*
 * Counts the holds of each sound path and calls the shared SoundManager only for the first hold
 * and the last release; the destructor calls it too, so it must outlive this object.
 */
#include "av/sound/HeldLoops.h"

#include "av/sound/SoundManager.h"

namespace av {

HeldLoops::~HeldLoops() {
    for (const auto& [path, count] : holds_) sounds_.fadeOutSfx(path, kFadeOutSeconds);
}

void HeldLoops::Hold(const std::string& path) {
    if (path.empty()) return;
    if (++holds_[path] == 1) sounds_.PlayGameSfx(SoundGroup::FX, path, true, 1.0f, false);
}

void HeldLoops::Release(std::string_view path) {
    const auto it = holds_.find(path);
    if (it == holds_.end()) return;
    if (--it->second > 0) return;
    sounds_.fadeOutSfx(it->first, kFadeOutSeconds);
    // Erased only after the fade has read the key; the next Hold counts from 1 again and restarts
    // the loop.
    holds_.erase(it);
}

int HeldLoops::Holds(std::string_view path) const {
    const auto it = holds_.find(path);
    return it == holds_.end() ? 0 : it->second;
}

}  // namespace av
