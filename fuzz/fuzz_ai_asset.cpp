// The AI asset a modder ships ("ScriptableObject/AITools"): the records of
// every monster type and the class-name tables. Whatever reads is written
// again, and the text written reads back to the same asset; the editor's
// look-ups answer for every type the asset holds. A refusal is a failed
// reading, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "platform/json/Mapper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = battle::AIEditorTools::Read(fuzz::AsText(data, size));
    if (!read.Ok()) return 0;
    const battle::AIEditorTools& asset = read.Value();
    for (const battle::ActionConfig& record : asset.dic) {
        std::vector<battle::ActionName> names;
        std::vector<int32_t> ids;
        asset.GetListActionAndId(record.mobType, names, ids);
        fuzz::Expect(asset.GetActionConfigById(record.mobType, record.id) != nullptr, "a record is found by its type and id");
        (void)asset.GetListActionCanAdd(record.mobType);
        (void)asset.GetActionNameToClassConfig(record.actionName);
    }

    const std::string written = platform::json::Write(asset);
    auto again = battle::AIEditorTools::Read(written);
    fuzz::Expect(again.Ok(), "an AI asset written reads again");
    fuzz::Expect(platform::json::Write(again.Value()) == written, "an AI asset written reads back to the same asset");
    return 0;
}
