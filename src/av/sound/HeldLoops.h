#pragma once

#include <map>
#include <string>
#include <string_view>

namespace av {

class SoundManager;

// Looping effects that several owners may hold at once, such as the sound of
// a status shown on any number of fighters: a loop starts with its first
// hold, plays once however many hold it, and fades out when the last lets
// go. Whatever is still held fades out when this goes.
class HeldLoops {
public:
    static constexpr float kFadeOutSeconds = 0.3f;

    explicit HeldLoops(SoundManager& sounds) : sounds_(sounds) {}
    ~HeldLoops();
    HeldLoops(const HeldLoops&) = delete;
    HeldLoops& operator=(const HeldLoops&) = delete;

    // Nothing for the empty path.
    void Hold(const std::string& path);
    // Nothing for a path nobody holds.
    void Release(std::string_view path);
    int Holds(std::string_view path) const;

private:
    SoundManager& sounds_;
    std::map<std::string, int, std::less<>> holds_;
};

}  // namespace av
