#pragma once

#include <functional>

namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}

namespace features {

struct TutorialConfig;

// Where the first battle's script finds the running battle, the designer
// values and the analytics; each answers null when there is none, and an
// empty function counts as one that does.
struct FirstBattleSources {
    // The battle scene's injection binder, with its blackboard bound.
    std::function<platform::inject::InjectionBinder*()> battle;
    std::function<const TutorialConfig*()> config;
    std::function<services::Metric*()> metric;
};

}  // namespace features
