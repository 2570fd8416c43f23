#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/memory/RecycledBlocks.h"

namespace battle {

// Clip name -> multiplier of that clip's speed. Every fighter's animation
// keeps one for its life; its entries live in the memory of ended fighters'
// entries, so a battle that spawns monsters by the hundred stops allocating
// them once it has ended as many.
using ScaleTimes = std::map<std::string, float, std::less<>,
                            platform::memory::RecyclingAllocator<std::pair<const std::string, float>>>;

}  // namespace battle
