/*
 * Keeps one flag per key, which stays true until a response is recorded.
 */
#include "ui/notices/LoginTriggerEventManager.h"

namespace ui {

// An existing value is left as it is, so asking again does not rearm an answered key.
bool LoginTriggerEventManager::IsTrigger(const std::string& key) { return dic.try_emplace(key, true).first->second; }

void LoginTriggerEventManager::SetReceivedResponse(const std::string& key) { dic[key] = false; }

}  // namespace ui
