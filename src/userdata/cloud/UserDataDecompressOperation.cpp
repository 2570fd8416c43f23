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

// A holder keeps one section of each type under the type's name.
constexpr std::size_t kMaxSectionsPerHolder = static_cast<std::size_t>(CompressedDataType::TransactionIds) + 1;

// Expands every valid section in map order, then clears the holder; a section
// that fails is logged and skipped, and a null one (a document may hold
// null) is skipped too. A holder of more sections than there are types is
// no holder the game wrote: it is refused whole.
template <typename Target>
void DecompressEach(CompressedDataHolder& holder, Target& target) {
    if (holder.compressedDatas.Count() > kMaxSectionsPerHolder) {
        core::DLog::LogError(fmt::format("A cloud record holds {0} sections in one place, more than the {1} there are; none is read",
                                         holder.compressedDatas.Count(), kMaxSectionsPerHolder));
        holder.Clear();
        return;
    }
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
