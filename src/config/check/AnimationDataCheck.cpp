#include "config/check/AnimationDataCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Error.h"
#include "platform/anim/ClipTable.h"
#include "platform/anim/SkeletonData.h"

namespace config {
namespace {

constexpr std::string_view kClips = "clips";
constexpr std::string_view kSkeletons = "skeletons";

// The JSON files of one folder, in name order.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

template <class Parsed>
void CheckFolder(const std::filesystem::path& templatesFolder, std::string_view kind,
                 std::vector<ContentFinding>& findings) {
    for (const auto& file : JsonFiles(templatesFolder / kind)) {
        const std::string path = std::string(kind) + "/" + file.stem().string();
        const std::string source = "templates/" + path;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            findings.push_back({source, "the file cannot be read"});
            continue;
        }
        try {
            Parsed::Parse(text.str(), path);
        } catch (const platform::Error& error) {
            findings.push_back({source, error.what()});
        }
    }
}

}  // namespace

bool IsAnimationDataPath(std::string_view templatePath) {
    const std::string_view top = templatePath.substr(0, templatePath.find('/'));
    return top.size() < templatePath.size() && (top == kClips || top == kSkeletons);
}

std::vector<ContentFinding> CheckAnimationData(const std::filesystem::path& templatesFolder) {
    std::vector<ContentFinding> findings;
    CheckFolder<platform::anim::ClipTable>(templatesFolder, kClips, findings);
    CheckFolder<platform::anim::SkeletonData>(templatesFolder, kSkeletons, findings);
    return findings;
}

}  // namespace config
