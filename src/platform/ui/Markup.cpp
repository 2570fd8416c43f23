#include "platform/ui/Markup.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/render/HexColor.h"

namespace platform::ui {
namespace {

enum class MarkupTag { Bold, Italic, Strike, Colour };

struct MarkupState {
    std::vector<MarkupTag> open;  // what "[-]" closes, latest last
    std::vector<engine::Color> colours;
    int bold = 0;
    int italic = 0;
    int strike = 0;
};

// Tags open at once in the texts labels show: a colour in a bold stretch
// in an italic one, and room to spare.
constexpr std::size_t kNestedTagsRoom = 8;

MarkupState MarkupStateWithRoom() {
    MarkupState state;
    state.open.reserve(kNestedTagsRoom);
    state.colours.reserve(kNestedTagsRoom);
    return state;
}

// The state for one walk over a text, empty; kept per thread, so that its
// stacks keep their memory from parse to parse, and given their room with
// the thread's first parse rather than at the first text that nests tags.
MarkupState& FreshMarkupState() {
    thread_local MarkupState state = MarkupStateWithRoom();
    state.open.clear();
    state.colours.clear();
    state.bold = 0;
    state.italic = 0;
    state.strike = 0;
    return state;
}

void CloseMarkupTag(MarkupState& state, MarkupTag tag) {
    switch (tag) {
        case MarkupTag::Bold: --state.bold; break;
        case MarkupTag::Italic: --state.italic; break;
        case MarkupTag::Strike: --state.strike; break;
        case MarkupTag::Colour: state.colours.pop_back(); break;
    }
}

// Applies the tag between brackets; false when it is no tag.
bool ApplyMarkupTag(MarkupState& state, std::string_view tag) {
    const auto open = [&](MarkupTag kind, int& count) {
        ++count;
        state.open.push_back(kind);
        return true;
    };
    const auto close = [&](MarkupTag kind) {
        for (auto it = state.open.rbegin(); it != state.open.rend(); ++it) {
            if (*it == kind) {
                CloseMarkupTag(state, kind);
                state.open.erase(std::next(it).base());
                return true;
            }
        }
        return true;  // closing what is not open is still a tag: it shows nothing
    };
    if (tag == "b") return open(MarkupTag::Bold, state.bold);
    if (tag == "i") return open(MarkupTag::Italic, state.italic);
    if (tag == "s") return open(MarkupTag::Strike, state.strike);
    if (tag == "/b") return close(MarkupTag::Bold);
    if (tag == "/i") return close(MarkupTag::Italic);
    if (tag == "/s") return close(MarkupTag::Strike);
    if (tag == "-") {
        if (!state.open.empty()) {
            CloseMarkupTag(state, state.open.back());
            state.open.pop_back();
        }
        return true;
    }
    if ((tag.size() == 6 || tag.size() == 8) && tag.front() != '#') {
        if (const auto colour = render::ParseHexColor(tag)) {
            state.colours.push_back(*colour);
            state.open.push_back(MarkupTag::Colour);
            return true;
        }
    }
    return false;
}

template <class OnText, class OnTag>
void WalkMarkup(std::string_view text, OnText onText, OnTag onTag) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t bracket = text.find('[', at);
        if (bracket == std::string_view::npos) {
            onText(text.substr(at));
            return;
        }
        if (bracket > at) onText(text.substr(at, bracket - at));
        const std::size_t end = text.find(']', bracket + 1);
        if (end == std::string_view::npos || !onTag(text.substr(bracket + 1, end - bracket - 1))) {
            onText(text.substr(bracket, 1));
            at = bracket + 1;
            continue;
        }
        at = end + 1;
    }
}

}  // namespace

void ParseMarkup(std::string_view text, engine::Color baseColor, memory::ObjectList<render::TextRun>& runs) {
    std::size_t count = 0;  // the runs of this text; the ones after are the last text's
    MarkupState& state = FreshMarkupState();
    WalkMarkup(
        text,
        [&](std::string_view piece) {
            const engine::Color color = state.colours.empty() ? baseColor : state.colours.back();
            const bool bold = state.bold > 0;
            const bool italic = state.italic > 0;
            const bool strike = state.strike > 0;
            if (count > 0) {
                render::TextRun& last = runs[count - 1];
                if (last.color == color && last.bold == bold && last.italic == italic && last.strike == strike) {
                    last.text += piece;
                    return;
                }
            }
            if (count == runs.size()) runs.emplace_back();
            render::TextRun& run = runs[count++];
            run.text.assign(piece);
            run.color = color;
            run.bold = bold;
            run.italic = italic;
            run.strike = strike;
        },
        [&](std::string_view tag) { return ApplyMarkupTag(state, tag); });
    runs.resize(count);
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    MarkupState& state = FreshMarkupState();
    WalkMarkup(
        text, [&](std::string_view piece) { plain += piece; },
        [&](std::string_view tag) { return ApplyMarkupTag(state, tag); });
    return plain;
}

}  // namespace platform::ui
