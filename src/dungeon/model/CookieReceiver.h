#pragma once

#include <string>
#include <vector>

namespace dungeon {

// A dungeon part that reads its settings from the definition's ordered text
// cookies, each class its own positions. Bad cookies throw.
class CookieReceiver {
public:
    virtual ~CookieReceiver() = default;
    virtual void SetCookies(const std::vector<std::string>& cookies) = 0;
};

}  // namespace dungeon
