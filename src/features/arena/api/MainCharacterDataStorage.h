#pragma once

#include <functional>
#include <string>

namespace userdata {
class MainCharacterData;
}

namespace features {

// Where a hero's snapshot is uploaded for other players to meet: the
// arena's path of the default database, or the raid's own instance. The
// answer says whether the write completed and, when not, why.
class MainCharacterDataStorage {
public:
    using SaveCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~MainCharacterDataStorage() = default;
    virtual void Save(const userdata::MainCharacterData& mcd, SaveCallback callback) = 0;
};

}  // namespace features
