#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dailyquest {

// The daily quests' screen components, by the names their templates use.
void RegisterDailyQuestComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dailyquest
