#include "userdata/cloud/UserDataDecompressOperation.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/CompressedSections.h"

namespace userdata::cloud {

namespace {

// Expands every valid section in map order, then clears the holder; a section
// that fails is logged and skipped, and a null one (a document may hold
// null) is skipped too.
template <typename Target>
void DecompressEach(CompressedDataHolder& holder, Target& target) {
    for (BaseCompressedData* section : holder.GetAllCompressedDatas()) {
        if (section == nullptr || !section->IsValid()) continue;
        try {
            section->Decompress(target);
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("Decompress {0} Error: {1}", helpers::EnumToString(section->Type()), error.what()));
        }
    }
    holder.Clear();
}

}  // namespace

UserData& UserDataDecompressOperation::Decompress(UserData& source) const {
    if (!switches_.UnzipLoad())
        core::DLog::LogWarning(fmt::format("\"{0}\" is off; the account's sections are expanded all the same",
                                           CloudSaveSwitches::UNZIP_LOAD));
    for (const auto& hero : source.MainCharacterCollectDatas) {
        // A document may hold null for a hero; there is nothing to expand.
        if (hero) DecompressCharacter(*hero);
    }
    DecompressEach(source.GetCompressedData(), source);
    source.GetPurchaseCompactedData().Clear();
    return source;
}

void UserDataDecompressOperation::DecompressCharacter(MainCharacterData& hero) { DecompressEach(hero.GetCompressedData(), hero); }

}  // namespace userdata::cloud
