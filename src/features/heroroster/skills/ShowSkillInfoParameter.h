#pragma once

#include <string>
#include <utility>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// What the skill tooltip shows: the skill's name, its level line and its
// description, placed at the tapped object moved by the offset.
struct ShowSkillInfoParameter {
    std::string LbName;
    std::string LbLv;
    std::string Desc;
    platform::engine::ObjectHandle ObjectClicked;
    platform::engine::Vector2 Offset;

    ShowSkillInfoParameter(std::string name, std::string level, std::string description,
                           platform::engine::ObjectHandle clicked, platform::engine::Vector2 offset)
        : LbName(std::move(name)),
          LbLv(std::move(level)),
          Desc(std::move(description)),
          ObjectClicked(std::move(clicked)),
          Offset(offset) {}
};

}  // namespace features
