/*
 * Packs small bundles into a byte string, writes them to a temporary folder, then opens and reads
 * them back, once stored as they are and once LZMA coded. Damage is made by changing bytes of a
 * packed archive or by building the file layout by hand, which allows entries that Pack would
 * refuse. A bad header or index is refused when the file is opened, with a null archive and one
 * logged error, while changed blob bytes show up only when their entry is read.
 */
#include "platform/engine/resources/BundleArchive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

const std::string kPopup = R"({"name": "ShopPopup", "layer": "UI"})";

// The three cover a name with capitals, a long run that codes well, and an entry without bytes.
std::vector<BundleEntrySource> Sources(BundleCompression compression) {
    return {BundleEntrySource{"Assets/Resources/GUIPrefabs/Shop/ShopPopup.json", kPopup, compression},
            BundleEntrySource{"assets/resources/guiprefabs/notes.txt", std::string(5000, 'n'), compression},
            BundleEntrySource{"assets/resources/guiprefabs/empty.txt", "", compression}};
}

class PackedArchive : public testing::TestWithParam<BundleCompression> {
protected:
    std::filesystem::path WriteArchive(const std::string& bytes) {
        folder.Write("ui", bytes);
        return folder.Path() / "ui";
    }
    std::string Packed() {
        // ASSERT_TRUE cannot be used in a method that returns a value, so a failed Pack is noted
        // and an empty string handed on, which Open refuses as shorter than its header.
        auto packed = BundleArchive::Pack(Sources(GetParam()));
        EXPECT_TRUE(packed.Ok()) << packed.ErrorMessage();
        return packed.Ok() ? packed.Value() : std::string();
    }

    test_support::TempFolder folder;
};

TEST_P(PackedArchive, ReadsBackEveryEntryByItsLowerCaseName) {
    auto archive = BundleArchive::Open(WriteArchive(Packed()));
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->AssetNames(), (std::vector<std::string>{"assets/resources/guiprefabs/shop/shoppopup.json",
                                                               "assets/resources/guiprefabs/notes.txt",
                                                               "assets/resources/guiprefabs/empty.txt"}));
    // The name is asked for with capitals although the archive lists it in lower case: lookups
    // ignore case.
    const auto popup = archive->Load("assets/resources/guiprefabs/shop/ShopPopup.json", AssetKind::Template);
    ASSERT_TRUE(popup.Ok()) << popup.ErrorMessage();
    ASSERT_NE(popup.Value(), nullptr);
    EXPECT_EQ(popup.Value()->Kind(), AssetKind::Template);
    EXPECT_EQ(std::static_pointer_cast<const SceneTemplate>(popup.Value())->Root().name, "ShopPopup");
    for (const auto& source : Sources(GetParam())) {
        auto bytes = archive->ReadEntry(source.name);
        ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
        ASSERT_NE(bytes.Value(), nullptr);
        EXPECT_EQ(*bytes.Value(), source.bytes);
    }
    // An unknown name is not an error: the result is Ok and holds null, so a caller has to check
    // both.
    const auto missing = archive->Load("assets/resources/guiprefabs/none.json", AssetKind::Template);
    ASSERT_TRUE(missing.Ok());
    EXPECT_EQ(missing.Value(), nullptr);
}

TEST_P(PackedArchive, RefusesAnEntryWhoseBytesWereChanged) {
    std::string bytes = Packed();
    bytes.back() = static_cast<char>(bytes.back() ^ 0x01);  // the last entry's blob ends the file
    // Open does not check the hashes of the blobs, so the archive opens and the damage is found by
    // ReadEntry; the other entries stay readable.
    auto archive = BundleArchive::Open(WriteArchive(bytes));
    ASSERT_NE(archive, nullptr);
    // The changed byte belongs to the last stored blob: the notes when stored
    // as they are (the empty entry stores nothing), the empty entry when coded.
    int refused = 0;
    for (const auto& source : Sources(GetParam())) {
        const auto entry = archive->ReadEntry(source.name);
        if (entry.Ok()) continue;
        ++refused;
        EXPECT_NE(entry.ErrorMessage().find("do not match their hash"), std::string::npos) << entry.ErrorMessage();
    }
    EXPECT_EQ(refused, 1);
    const auto popup = archive->Load("assets/resources/guiprefabs/shop/shoppopup.json", AssetKind::Template);
    EXPECT_TRUE(popup.Ok()) << popup.ErrorMessage();
}

INSTANTIATE_TEST_SUITE_P(BundleArchive, PackedArchive,
                         testing::Values(BundleCompression::None, BundleCompression::LzmaAlone),
                         [](const auto& info) { return info.param == BundleCompression::None ? "Stored" : "Lzma"; });

// The index bytes of one uncompressed entry named `name` holding `bytes`.
std::string OneEntry(const std::string& name, const std::string& bytes, uint64_t rawSize) {
    // Lowest byte first: a name length of 6 in two bytes becomes 06 00.
    auto le = [](uint64_t value, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const auto digest = Sha256(bytes);
    // Where the blob starts: a 12-byte header of magic, version and entry count, then the name's
    // length and text, offset, size, raw size, one byte for the compression and the 32-byte hash.
    // For a.json that is 12 + 2 + 6 + 8 + 8 + 8 + 1 + 32 = 77, so with the two bytes of {} the
    // file is 79 long.
    const uint64_t offset = 12 + 2 + name.size() + 8 + 8 + 8 + 1 + 32;
    return std::string("KBND") + le(1, 4) + le(1, 4) + le(name.size(), 2) + name + le(offset, 8) + le(bytes.size(), 8) +
           le(rawSize, 8) + std::string(1, '\0') + std::string(reinterpret_cast<const char*>(digest.data()), 32) + bytes;
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    std::string reason;
};

class RefusedArchives : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArchives, OpenToNullAndSayWhy) {
    const RefusedCase& c = GetParam();
    test_support::TempFolder folder;
    folder.Write("bundle", c.bytes);
    test_support::LogCapture log;
    EXPECT_EQ(BundleArchive::Open(folder.Path() / "bundle"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << log.Errors()[0];
}

// Cutting to 30 bytes ends inside the size field, which spans bytes 28 to 35 counted from 0.
// Dropping one byte of 79 leaves a blob that should end at 79 in a file of 78. The version case
// gives its length, 12, because the text holds zero bytes that would otherwise end it. The case
// names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BundleArchive, RefusedArchives,
    testing::Values(RefusedCase{"WrongMagic", "PK\x03\x04" + OneEntry("a.json", "{}", 2).substr(4), "it is not a bundle archive"},
                    RefusedCase{"Empty", "", "shorter than its header"},
                    RefusedCase{"OtherVersion", std::string("KBND\x02\x00\x00\x00\x00\x00\x00\x00", 12), "format version 2 instead of 1"},
                    RefusedCase{"IndexCutShort", OneEntry("a.json", "{}", 2).substr(0, 30), "the index is cut short"},
                    RefusedCase{"BackslashSeparator", OneEntry("..\\evil.json", "{}", 2), "not plain"},
                    RefusedCase{"ParentPart", OneEntry("a/../../evil.json", "{}", 2), "not plain"},
                    RefusedCase{"UpperCaseName", OneEntry("A.json", "{}", 2), "not plain"},
                    RefusedCase{"BlobBeyondTheEnd", OneEntry("a.json", "{}", 2).substr(0, OneEntry("a.json", "{}", 2).size() - 1),
                                "beyond the end of the file"},
                    RefusedCase{"RawSizeUnlikeStored", OneEntry("a.json", "{}", 3), "raw size unlike its size"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BundleArchive, PackRefusesNamesThatAreNotPlainAndNamesPackedTwice) {
    for (const char* name : {"a\\b.json", "../b.json", "/abs.json", "a//b.json", "./a.json", ""}) {
        auto packed = BundleArchive::Pack({BundleEntrySource{name, "{}"}});
        EXPECT_FALSE(packed.Ok()) << name;
    }
    // Both names become a.json once put in lower case, so they clash.
    auto twice = BundleArchive::Pack({BundleEntrySource{"A.json", "{}"}, BundleEntrySource{"a.json", "{}"}});
    ASSERT_FALSE(twice.Ok());
    EXPECT_EQ(twice.ErrorMessage(), "Bundle entry 'a.json' is packed twice");
}

TEST(BundleArchive, AnLzmaEntryThatInflatesPastItsRawSizeIsRefused) {
    auto packed = BundleArchive::Pack({BundleEntrySource{"big.txt", std::string(4000, 'x'), BundleCompression::LzmaAlone}});
    ASSERT_TRUE(packed.Ok());
    std::string bytes = packed.Value();
    // Lower the stated raw size (after the name, offset and size) and keep the hash, which covers the stored bytes.
    const std::size_t rawSizeAt = 12 + 2 + std::string("big.txt").size() + 8 + 8;
    // 4000 is 0x0FA0, so only the two lowest of the eight bytes are not zero, and setting them to
    // 10 and 0 states a raw size of 10. The hash still matches, so it is the limit on inflating
    // that refuses the entry.
    bytes[rawSizeAt] = 10;
    bytes[rawSizeAt + 1] = 0;
    test_support::TempFolder folder;
    folder.Write("b", bytes);
    auto archive = BundleArchive::Open(folder.Path() / "b");
    ASSERT_NE(archive, nullptr);
    auto entry = archive->ReadEntry("big.txt");
    ASSERT_FALSE(entry.Ok());
    EXPECT_NE(entry.ErrorMessage().find("exceeds the limit 10"), std::string::npos) << entry.ErrorMessage();
}

}  // namespace
}  // namespace platform::engine
