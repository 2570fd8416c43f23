#pragma once

#include <map>
#include <string>

namespace ui {

// The shop offers' per-login triggers: a key fires once until its answer
// came, and the cache starts afresh at every tap to play.
class LoginTriggerEventManager {
public:
    // A new key is added, set; answers the key's value.
    bool IsTrigger(const std::string& key);
    // The key (added when new) no longer fires.
    void SetReceivedResponse(const std::string& key);
    void ClearCache() { dic.clear(); }

private:
    std::map<std::string, bool> dic;
};

}  // namespace ui
