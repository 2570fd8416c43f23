/*
 * Tracks how deep a write has nested and where in the tree a read stands, through scope guards
 * that enter on construction and leave on destruction. Guards must end in reverse order of
 * creation, since each undoes only the latest change. The read path stays a list of parts, joined
 * into text on request.
 */
#include "platform/json/MapperContext.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadKeys.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::json {

WriteContext::Level::Level(WriteContext& context, std::string_view typeName)
    : context_(context), previousType_(context.currentType_) {
    // A level without a name keeps the enclosing record's name for the error.
    if (!typeName.empty()) context_.currentType_ = typeName;
    // With kMaxDepth at 64, the 65th open level throws. A throwing constructor never runs its
    // destructor, so depth and type are restored by hand here, after the name is saved for the
    // message.
    if (++context_.depth_ > kMaxDepth) {
        const std::string_view type = context_.currentType_;
        --context_.depth_;
        context_.currentType_ = previousType_;
        throw Error(fmt::format("Daz allowed object depth reached while trying to export from type {0}", type));
    }
}

WriteContext::Level::~Level() {
    --context_.depth_;
    context_.currentType_ = previousType_;
}

ReadContext::ReadContext() : path_(memory::TakeSpareList<std::variant<std::string_view, std::size_t>>()) {}

ReadContext::~ReadContext() { memory::GiveBackList(path_); }

ReadContext::Step::Step(ReadContext& context, std::string_view member) : context_(context) {
    // Only a view is stored, so the member's text must outlive this step.
    context_.path_.emplace_back(member);
}

ReadContext::Step::Step(ReadContext& context, std::size_t index) : context_(context) {
    context_.path_.emplace_back(index);
}

ReadContext::Step::~Step() { context_.path_.pop_back(); }

std::string ReadContext::Path() const {
    std::string path;
    for (const auto& step : path_) {
        if (const auto* member = std::get_if<std::string_view>(&step)) {
            // Indexes take no dot: member "a", index 2, member "b" gives "a[2].b".
            if (!path.empty()) path += '.';
            path += *member;
        } else {
            path += fmt::format("[{0}]", std::get<std::size_t>(step));
        }
    }
    return path;
}

void ReadContext::NoteKey(std::string_view key, bool taken) const {
    // The path text is built only while recording, sparing ordinary reads a string per key.
    if (UnreadKeyRecorder::Recording()) UnreadKeyRecorder::Note(Path(), key, taken);
}

void ReadContext::Fail(std::string_view message) const {
    if (path_.empty()) throw Error(std::string(message));
    throw Error(fmt::format("{0} (at {1})", message, Path()));
}

}  // namespace platform::json
