#pragma once

#include <string>
#include <string_view>

namespace platform::memory {

// A name for an object made by the hundred (a scene object, a clip, a pooled
// copy: head followed by tail): held in the string itself when it fits
// there, else in the room of a handed-back text (see TakeSpareText). Short
// names, which most are, so leave the kept rooms to the long texts that need
// them.
std::string TakeNameText(std::string_view head, std::string_view tail = {});

// The text, kept once per distinct text until the process ends: for the
// texts every copy of a template holds (resource paths), which then share
// one copy instead of each taking its own, and for names an interface sets
// again and again (sprite names), which then hand a std::string on without
// building one. Any thread may ask. An empty text keeps nothing.
const std::string& LastingText(std::string_view text);

}  // namespace platform::memory
