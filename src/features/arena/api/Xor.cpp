/*
 * Holds one process-wide key, read anew by each Apply, so scrambled text comes back only while the
 * same key is set.
 */
#include "features/arena/api/Xor.h"

#include <atomic>
#include <charconv>

#include "platform/TextScramble.h"

namespace features {
namespace {

std::atomic<uint8_t> gKey{0};

}  // namespace

void Xor::SetKey(uint8_t key) { gKey = key; }

uint8_t Xor::Key() { return gKey; }

bool Xor::ParseKey(std::string_view text, uint8_t& key) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12a"; 127 passes, 128 fails, and a refused text leaves key untouched.
    if (error != std::errc() || end != text.data() + text.size() || value > 127) return false;
    key = static_cast<uint8_t>(value);
    return true;
}

std::string Xor::Apply(std::string_view text) {
    return platform::ScrambleUtf16Units(text, gKey);
}

}  // namespace features
