/*
 * Keeps a key counter current without a timer. A read turns the time since the stored stamp into
 * whole keys, moves the stamp past the periods it used, and reports the rest as a fraction of the
 * next key. The two countdowns are worked out from that same reading, so asking for them also
 * updates the counter. The setters change only their own fields and leave the stamp alone.
 */
#include "userdata/BaseKeyData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

namespace {

// A whole float as a 32-bit int, saturating instead of overflowing.
int32_t ToInt32(float whole) {
    // The limit is 2 to the power 31, which a float holds exactly, unlike the largest int. Casting
    // anything outside the range would be undefined.
    if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

}  // namespace

void BaseKeyData::SetupConfig(int32_t maxKeyValue, int32_t intervalInSeconds) {
    maxKey = maxKeyValue;
    interval = intervalInSeconds;
}

void BaseKeyData::SetCurrentKey(float value) { curKey = std::max(value, 0.0f); }

// The sign is dropped, so adding -2 also adds 2.
void BaseKeyData::AddKey(float value) { curKey += std::abs(value); }

void BaseKeyData::ConsumeKey(float value) { curKey = std::max(curKey - std::abs(value), 0.0f); }

void BaseKeyData::SetKeyToMax() { curKey = static_cast<float>(maxKey); }

float BaseKeyData::CurrentKeyNow() { return CurrentKey(helpers::TimeUtils::CurrentTimeInSecond(), maxKey, interval); }

int64_t BaseKeyData::LastTimeRecovery(int64_t fallback) const {
    int64_t seconds = 0;
    const char* begin = lastTimeRecovery.data();
    const char* end = begin + lastTimeRecovery.size();
    const auto [at, error] = std::from_chars(begin, end, seconds);
    // The whole text must be a number: "12x" stops early and gives the fallback, as does an empty
    // text.
    return error == std::errc() && at == end ? seconds : fallback;
}

void BaseKeyData::SetLastTimeRecovery(int64_t seconds) { lastTimeRecovery = std::to_string(seconds); }

void BaseKeyData::AutoRecoverKey(int64_t curTime, int64_t keyCapacity, int64_t intervalInSeconds) {
    int64_t recovery = LastTimeRecovery(curTime);
    // The clock went back, or no time passed.
    if (recovery >= curTime) recovery = curTime;
    // A full counter banks no time, and a counter without a positive interval
    // does not recover.
    if (curKey >= static_cast<float>(keyCapacity) || intervalInSeconds <= 0) {
        // Moving the stamp to now means that time spent full earns nothing: after a key is used,
        // the next one takes a whole interval.
        SetLastTimeRecovery(curTime);
        return;
    }
    // Only whole periods are paid out and the remainder stays in the stamp. With an interval of
    // 300, a stamp of 1000 and a time of 1700, two keys are added and the stamp becomes 1600,
    // leaving 100 seconds towards the next.
    const int64_t periods = (curTime - recovery) / intervalInSeconds;
    const int32_t recovered = static_cast<int32_t>(std::min<int64_t>(periods, std::numeric_limits<int32_t>::max()));
    SetLastTimeRecovery(recovery + int64_t{recovered} * intervalInSeconds);
    curKey = std::min(static_cast<float>(keyCapacity), curKey + static_cast<float>(recovered));
}

float BaseKeyData::CurrentKey(int64_t utcNow, int64_t keyCapacity, int64_t intervalInSeconds) {
    AutoRecoverKey(utcNow, keyCapacity, intervalInSeconds);
    if (curKey < static_cast<float>(keyCapacity) && intervalInSeconds > 0) {
        // Continuing with those numbers, 100 of 300 seconds adds about 0.33 to the keys.
        const float progress = static_cast<float>(utcNow - LastTimeRecovery(utcNow)) / static_cast<float>(intervalInSeconds);
        return std::max(curKey + progress, 0.0f);
    }
    return curKey;
}

int32_t BaseKeyData::GetTimeToRecoveryFull() {
    const float keys = CurrentKeyNow();
    if (keys >= static_cast<float>(maxKey)) return 0;
    // With a capacity of 5, 2.5 keys and an interval of 300, this gives 750 seconds.
    return ToInt32(std::trunc((static_cast<float>(maxKey) - keys) * static_cast<float>(interval)));
}

int32_t BaseKeyData::GetTimeToRecoveryNewKey() {
    // At an interval of 10, 2.25 keys leave 7.5 seconds, answered as 8, and 2.75 keys leave 2.5,
    // answered as 2.
    const float keys = CurrentKeyNow();
    if (keys >= static_cast<float>(maxKey)) return 0;
    // Halves go to the even neighbour.
    return ToInt32(std::nearbyint((std::trunc(keys) + 1.0f - keys) * static_cast<float>(interval)));
}

const platform::json::FieldTable<BaseKeyData>& BaseKeyData::JsonFields() {
    static const auto table = platform::json::FieldTable<BaseKeyData>("BaseKeyData")
                                  .Field("interval", &BaseKeyData::interval)
                                  .Field("maxKey", &BaseKeyData::maxKey)
                                  .Field("curKey", &BaseKeyData::curKey)
                                  .Field("lastTimeRecovery", &BaseKeyData::lastTimeRecovery);
    return table;
}

}  // namespace userdata
