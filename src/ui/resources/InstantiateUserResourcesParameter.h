#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"

namespace ui {

enum class UserResourcesLeftCornerType : int32_t { Back = 0, User = 1 };

// The currencies and counters a resource bar can show (EventCoin is not
// shown by it).
enum class ResourceType : int32_t {
    Crystal = 0,
    Soul = 1,
    Stamina = 2,
    Vod = 3,
    SkillPoint = 4,
    ArenaKey = 5,
    EventCoin = 6
};

// How a screen wants its resource bar: the left corner (a back button with
// the title, or the player's data), the parent it goes under and what it
// shows. The builders return the record so they chain.
struct InstantiateUserResourcesParameter {
    UserResourcesLeftCornerType CornerType = UserResourcesLeftCornerType::User;
    platform::engine::ObjectHandle parent;
    std::function<void()> onBack;
    std::string title;
    bool enableBorder = false;
    bool enableSetting = true;
    bool enableResources = true;
    std::vector<ResourceType> ResourceTypes{ResourceType::Crystal, ResourceType::Soul, ResourceType::Stamina,
                                            ResourceType::Vod};

    InstantiateUserResourcesParameter(UserResourcesLeftCornerType cornerType, platform::engine::ObjectHandle parent,
                                      std::function<void()> onBack, std::string title)
        : CornerType(cornerType), parent(std::move(parent)), onBack(std::move(onBack)), title(std::move(title)) {}

    InstantiateUserResourcesParameter& SetEnableBorder() {
        enableBorder = true;
        return *this;
    }
    InstantiateUserResourcesParameter& DisableSetting() {
        enableSetting = false;
        return *this;
    }
    InstantiateUserResourcesParameter& DisableResources() {
        enableResources = false;
        return *this;
    }
    InstantiateUserResourcesParameter& SetResourcesType(std::vector<ResourceType> types) {
        ResourceTypes = std::move(types);
        return *this;
    }

    bool Shows(ResourceType type) const;
};

}  // namespace ui
