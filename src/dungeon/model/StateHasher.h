#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace dungeon {

// A running 64-bit hash of values fed one by one, the same on every machine.
// Floats are fed by their bit pattern, so 0 and -0, or two NaNs of different
// bits, differ; a text is fed with its length, so "ab" + "c" and "a" + "bc"
// differ.
class StateHasher {
public:
    void Add(uint64_t value) {
        state_ ^= value + 0x9E3779B97F4A7C15ull + (state_ << 6) + (state_ >> 2);
        state_ = Mix(state_);
    }
    void Add(int64_t value) { Add(static_cast<uint64_t>(value)); }
    void Add(int32_t value) { Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
    void Add(uint32_t value) { Add(static_cast<uint64_t>(value)); }
    void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 0)); }
    void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    void Add(double value) { Add(std::bit_cast<uint64_t>(value)); }
    void Add(std::string_view text) {
        Add(static_cast<uint64_t>(text.size()));
        uint64_t word = 0;
        int filled = 0;
        for (const char c : text) {
            word |= static_cast<uint64_t>(static_cast<unsigned char>(c)) << (8 * filled);
            if (++filled == 8) {
                Add(word);
                word = 0;
                filled = 0;
            }
        }
        if (filled > 0) Add(word);
    }
    // A literal is text, not the bool it would convert to.
    void Add(const char* text) { Add(std::string_view(text)); }
    // Keeps enums from picking an overload by accident.
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Add(Enum value) {
        Add(static_cast<int64_t>(value));
    }

    // Each in turn.
    template <class... Values>
        requires(sizeof...(Values) > 1)
    void Add(const Values&... values) {
        (Add(values), ...);
    }

    uint64_t Value() const { return state_; }

private:
    // The SplitMix64 finaliser.
    static uint64_t Mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_ = 0x6A09E667F3BCC908ull;
};

}  // namespace dungeon
