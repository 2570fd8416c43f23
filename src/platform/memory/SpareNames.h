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
// one copy instead of each taking its own. Any thread may ask. An empty text
// keeps nothing.
std::string_view LastingText(std::string_view text);
// The same kept copy as a string, for an owner that hands out its names as
// strings; an empty text is kept too.
const std::string& LastingString(std::string_view text);

}  // namespace platform::memory
