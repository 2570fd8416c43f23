// The JSON reader and writer: a text the direct reader reads is one the
// library reads into the same tree; every text that parses is written in both
// text forms and parses again to the same tree; every account section holder that
// reads is written with its type hints and reads again to the same record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "platform/json/TreeReader.h"
#include "userdata/records/CompressedSections.h"

using namespace platform::json;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    userdata::RegisterCompressedSectionTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::AsText(data, size);
    Json tree;
    if (ReadTree(text, nullptr, tree)) {
        const Json library = Json::parse(text, nullptr, false);
        fuzz::Expect(!library.is_discarded() && library == tree && Dump(library) == Dump(tree),
                     "the direct reader reads what the library reads");
    }
    try {
        tree = Parse(text);
    } catch (const platform::Error&) {
        return 0;
    }
    for (const bool ascii : {false, true}) {
        fuzz::Expect(Parse(Dump(tree, ascii)) == tree, ascii ? "the ASCII text form parses to the same tree"
                                                             : "the text form parses to the same tree");
    }

    auto sections = Read<userdata::UserCompressedData>(text);
    if (!sections.Ok()) return 0;
    const std::string written = Write(sections.Value(), WriteOptions{.typeHinting = true});
    auto again = Read<userdata::UserCompressedData>(written);
    fuzz::Expect(again.Ok(), "written account sections read again");
    fuzz::Expect(Write(again.Value(), WriteOptions{.typeHinting = true}) == written,
                 "account sections read again are the sections written");
    return 0;
}
