#pragma once

#include <string>
#include <string_view>

namespace platform::engine {

// The player's device preferences: keys holding an int, a float or a string.
// A get returns the default when the key is absent or holds another kind.
// Setting a key of another kind replaces it. Changes are kept by Flush,
// which the loop calls at the end of every tick and on pause and quit.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    // A value that is not finite is refused (logged as a warning): the file
    // could not hold it.
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Flush() = 0;
};

}  // namespace platform::engine
