#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/Color.h"
#include "platform/memory/ObjectList.h"
#include "platform/render/TextStyle.h"

namespace platform::ui {

// Splits a label's text into runs: "[b]", "[i]" and "[s]" start bold,
// italic and struck text, "[/b]", "[/i]" and "[/s]" end it; "[RRGGBB]" and
// "[RRGGBBAA]" start a colour; "[-]" ends the latest style or colour still
// open ("[b]...[-]" ends the bold). A bracket that is no known tag is text.
// Runs with no text are left out; neighbours drawn alike are merged.
// The runs replace what `runs` held, in the memory of its texts: a label
// whose text changes every few frames parses without allocating.
void ParseMarkup(std::string_view text, engine::Color baseColor, memory::ObjectList<render::TextRun>& runs);

// The text without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace platform::ui
