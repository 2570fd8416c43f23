#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {
class PersistentFolder;
}

namespace config {

class VersionConstant;

// The table files of the persistent data folder: the version file and one
// file per table. Paths are relative to the folder, which must outlive this.
class FileFromDisk {
public:
    explicit FileFromDisk(platform::engine::PersistentFolder& folder);

    // The disk version record; false when it is absent, unreadable or not a
    // version record (the last two logged).
    bool TryLoadVersionConstant(VersionConstant& vc) const;
    // The disk text of a table; false (logged) when absent or unreadable.
    bool TryLoadConfigFile(std::string_view name, std::string& text) const;
    // Any text file; an absent one logs "File '{0}' not existed" as a warning.
    bool LoadTextFromFile(const std::string& path, std::string& text) const;
    // Creates the folder when missing and replaces the file atomically with
    // the text and a line end; false (logged) on failure.
    bool SaveTextToFile(std::string_view text, const std::string& path) const;
    bool IsFileExisted(const std::string& path) const;
    bool IsVersionConstantExisted() const;
    // The record as JSON in the disk version file.
    bool SaveVersionConstant(const VersionConstant& vc) const;
    // The disk path of a table's file.
    std::string PathOfConfigFile(std::string_view name) const;
    const std::string& PathOfVersionConstant() const { return pathToVersionConstant; }
    // Removes the whole disk set; false (logged) on failure.
    bool DeleteAllConfigFiles() const;
    // Keeps the whole disk set, a set the game refused, beside where it was
    // (see PersistentFolder::MoveAside, mark kRefusedMark) so that the next
    // start does not meet it again; the path it was kept as, or none (logged)
    // when it could not be moved.
    std::optional<std::string> KeepSetAside() const;

    static constexpr std::string_view kRefusedMark = "refused";

private:
    platform::engine::PersistentFolder& folder_;
    std::string pathToVersionConstant;
};

}  // namespace config
