#pragma once

#include <string>

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace ui {

// The look of a button locked behind a requirement: the art's sprites drawn
// grey and its labels in the lock colour while locked (normal, in the
// unlock colour, once unlocked); the lock block shown only while locked,
// its first label telling the requirement.
void ShowLockLook(const platform::engine::ObjectHandle& art, const platform::engine::ObjectHandle& lockBlock,
                  bool unlocked, platform::engine::Color colorUnlock, platform::engine::Color colorLock,
                  const std::string& requirement);

// What a locked button requires: the world-map node to clear (the short or
// the long text) or, for a level lock, the level in both forms.
std::string UnlockRequirementText(bool mapLock, bool shortForm, int level, const std::string& node);

}  // namespace ui
