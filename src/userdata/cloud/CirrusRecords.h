#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/json/JsonFwd.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace userdata::cloud {

// A snapshot of the cloud read as plain values: an object of text keys.
// Every getter fails with core::ArgumentError when the key is missing.
class CirrusDictionary {
public:
    // `data` must be a JSON object.
    explicit CirrusDictionary(const platform::json::Json& data);
    ~CirrusDictionary();
    CirrusDictionary(const CirrusDictionary& other);
    CirrusDictionary& operator=(const CirrusDictionary&) = delete;

    // The value as a 32-bit integer; one that is no such integer fails too.
    int32_t GetInt(const std::string& key) const;
    // The value when it is an object, respectively a list; else null.
    const platform::json::Json* GetDict(const std::string& key) const;
    const platform::json::Json* GetList(const std::string& key) const;

    const platform::json::Json& Data() const { return *data_; }

private:
    const platform::json::Json& At(const std::string& key) const;

    std::unique_ptr<platform::json::Json> data_;
};

// A new account with the selected hero and the purchased skill points of a
// snapshot.
class CirrusUserData {
public:
    explicit CirrusUserData(const CirrusDictionary& dictionary);
    std::unique_ptr<UserData> ud;
};

// A new hero with the group, sub-id and id of a snapshot.
class CirrusMainCharacterData {
public:
    explicit CirrusMainCharacterData(const CirrusDictionary& dictionary);
    std::unique_ptr<MainCharacterData> mcd;
};

}  // namespace userdata::cloud
