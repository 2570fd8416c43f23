#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"

namespace userdata {

// A regenerating counter: keys that refill by one every `interval` seconds up
// to `maxKey`, consumed and topped up by the game. It does not tick; it is
// brought up to date each time its value is asked for, from the game clock
// (seconds of helpers::TimeUtils). A new counter holds -1 keys recovering
// from 1970, so its first read fills it to capacity.
class BaseKeyData {
public:
    // Seconds needed to recover one key.
    int32_t interval = 99999;
    // Capacity up to which keys recover; top-ups may go beyond it.
    int32_t maxKey = 0;
    float curKey = -1;
    // Seconds (decimal text of a 64-bit number) from which the next key is
    // counted.
    std::string lastTimeRecovery = "0";

    // Sets capacity and interval; the keys held stay as they are.
    void SetupConfig(int32_t maxKeyValue, int32_t intervalInSeconds);
    // keys = max(value, 0).
    void SetCurrentKey(float value);
    // keys += |value|, without a cap.
    void AddKey(float value);
    // keys = max(keys - |value|, 0); it does not recover first.
    void ConsumeKey(float value);
    void SetKeyToMax();

    // The keys now, the fraction being the progress towards the next key.
    float CurrentKeyNow();
    // Recovery with an explicit time, capacity and interval.
    float CurrentKey(int64_t utcNow, int64_t keyCapacity, int64_t intervalInSeconds);
    // Whole seconds until the capacity is reached; 0 when full.
    int32_t GetTimeToRecoveryFull();
    // Whole seconds until the next key; 0 when full.
    int32_t GetTimeToRecoveryNewKey();

    static const platform::json::FieldTable<BaseKeyData>& JsonFields();

private:
    // The recovery time as a number; a text that is no number reads as
    // `fallback`.
    int64_t LastTimeRecovery(int64_t fallback) const;
    void SetLastTimeRecovery(int64_t seconds);
    void AutoRecoverKey(int64_t curTime, int64_t keyCapacity, int64_t intervalInSeconds);
};

}  // namespace userdata
