#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

// For the cloud functions' own .cpp files.
namespace platform::cloud::functions {

// The statuses the functions answer with.
enum class Status : int32_t {
    Success = 1,
    InvalidParam = 101,
    AlreadyJoined = 102,
    Internal = 103,
    TierTooLowForMmr = 104,
    NotJoined = 105,
    NoPreviousSeason = 106,
    NotEligible = 109,
    NoSnapshot = 110,
    SeasonUnderTransition = 111,
    InvalidGameVersion = 112,
    UnsupportedGameVersion = 113,
};

// A refusal: the call answers the status and message and changes nothing.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}
    Status status;
};

// One request's parameters (the query's, or a form body's) and its answer.
class FunctionCall {
public:
    // Throws 101 for a malformed query or body.
    FunctionCall(std::string_view query);

    // A value that must be there; 101 when missing.
    const std::string& Text(const char* key) const;
    // A decimal whole number in [min, max]; 101 otherwise.
    int64_t Integer(const char* key, int64_t min, int64_t max) const;
    // "True" or "False".
    bool Flag(const char* key) const;
    // A character id: "{device}_{name}_{time}" with a 32-bit time, usable as a
    // database key; 101 otherwise.
    const std::string& CharacterId(const char* key) const;

    void Succeed(json::Json value, std::string message = "Success") {
        result = std::move(value);
        this->message = std::move(message);
    }

    json::Json result;
    std::string message = "Success";

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Whether the text is a character id the functions accept.
bool IsCharacterIdKey(std::string_view id);

}  // namespace platform::cloud::functions
