#pragma once

#include <memory>

namespace features {

class TutorialManager;

// The tutorial manager of the process, created disabled and empty, with the
// group classes a hero's groups are made from.
std::shared_ptr<TutorialManager> MakeTutorialManager();

}  // namespace features
