#pragma once

#include <memory>
#include <string>

#include "config/constants/GameConfigConstant.h"

namespace features {

// The value of one address key of the shipped constants; empty when the
// table has no constants.
std::string ConfiguredAddress(const std::shared_ptr<const config::GameConfigConstant>& constants,
                              std::string config::GameConfig::*key);

}  // namespace features
