#include "config/check/ContentCheck.h"

#include <fmt/format.h>

#include <ostream>
#include <set>

#include "config/ConfigTables.h"
#include "config/check/AnimationDataCheck.h"
#include "config/check/ContentRules.h"
#include "config/check/LogRecorder.h"
#include "config/dungeon/check/LevelTemplateCheck.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/ContentFolder.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

constexpr const char* kPathAsset = GameConfigPathScriptableObject::kResourcePath;

class Checker {
public:
    Checker(const std::filesystem::path& dataFolder, const TableTypes& types,
            const std::vector<AssetCheck>& assetChecks)
        : dataFolder_(dataFolder), assets_(dataFolder, queue_), configs_(types, BuiltInTextLoader(assets_), ""),
          assetChecks_(assetChecks) {
        Collect("content folder");
    }

    ContentReport Run() {
        CheckTables();
        CheckLevelTemplates(configs_, assets_,
                            {[this](const std::string& source, std::string message) { Add(source, std::move(message)); },
                             [this](const std::string& source) { Collect(source); }});
        CheckShakePresets();
        CheckTemplates();
        CheckAnimationData();
        for (const AssetCheck& check : assetChecks_) {
            check.run(assets_, report_.findings);
            Collect(check.source);
        }
        queue_.Drain();
        Collect("content folder");
        return std::move(report_);
    }

private:
    void Add(const std::string& source, std::string message) { report_.findings.push_back({source, std::move(message)}); }

    // Every line logged since the last call, as findings of `source`.
    void Collect(const std::string& source) {
        for (auto& line : recorder_.TakeLines()) Add(source, std::move(line.text));
    }

    void CheckPathAsset(const GameConfigPathScriptableObject& setup) {
        const std::size_t names = setup.configNames.size();
        if (setup.configRunModes.size() != names || setup.dataClass.size() != names) {
            Add(kPathAsset, fmt::format("its lists differ in length: {0} names, {1} run modes, {2} classes", names,
                                        setup.configRunModes.size(), setup.dataClass.size()));
        }
        std::set<std::string> seen;
        for (const auto& name : setup.configNames) {
            if (!seen.insert(name).second) Add(kPathAsset, fmt::format("the table '{0}' is listed twice", name));
        }
    }

    void CheckTables() {
        auto setup = configs_.GetSetup();
        Collect(kPathAsset);
        CheckPathAsset(*setup);
        configs_.Init();
        Collect(kPathAsset);
        const auto startUp = setup->GetListConfigInitWhenRun(false);
        for (const auto& name : setup->configNames) {
            if (std::find(startUp.begin(), startUp.end(), name) == startUp.end()) {
                const std::string path = ConfigManager::FOLDER + name;
                if (const auto text = BuiltInTextLoader(assets_)(path)) {
                    configs_.Map(name, *text);
                } else {
                    Add(name, fmt::format("Missing built-in table text '{0}'", path));
                }
            }
            Collect(name);
            const TableType* type = configs_.Types().Find(setup->GetDataClass(name));
            if (!type) continue;
            ++report_.tables;
            auto table = configs_.GetConfig(*type);
            Collect(name);
            if (!table) continue;
            if (const TableRule rule = FindContentRule(*type)) {
                std::vector<std::string> findings;
                rule(*table, configs_, findings);
                Collect(name);
                for (auto& finding : findings) Add(name, std::move(finding));
            }
        }
    }

    void CheckShakePresets() {
        const char* source = ShakeCameraConfig::kResourcePath;
        const auto text = BuiltInTextLoader(assets_)(source);
        Collect(source);
        if (!text) {
            Add(source, "the camera-shake asset is missing");
            return;
        }
        auto read = platform::json::Read<ShakeCameraConfig>(*text);
        if (!read.Ok()) {
            Add(source, read.ErrorMessage());
            return;
        }
        const ShakeCameraConfig& presets = read.Value();
        if (presets.dict.size() != presets.names.size()) {
            Add(source, fmt::format("{0} presets for {1} ids", presets.dict.size(), presets.names.size()));
        }
        for (const auto& member : helpers::EnumMembers<ShakeCameraConfigId>()) {
            if (!presets.GetConfig(member.value)) Add(source, fmt::format("no preset for {0}", member.name));
        }
    }

    void CheckTemplates() {
        const std::filesystem::path root = dataFolder_ / "templates";
        std::error_code error;
        if (!std::filesystem::is_directory(root, error)) return;
        std::vector<std::filesystem::path> files;
        for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string path = file.lexically_relative(root).replace_extension().generic_string();
            if (IsAnimationDataPath(path)) continue;
            const std::string source = "templates/" + path;
            ++report_.templates;
            auto loaded = assets_.LoadAsset(path, platform::engine::AssetKind::Template);
            if (!loaded.Ok()) Add(source, loaded.ErrorMessage());
            Collect(source);
        }
        assets_.ReleaseUnused();
    }

    void CheckAnimationData() {
        for (auto& finding : config::CheckAnimationData(dataFolder_ / "templates")) {
            report_.findings.push_back(std::move(finding));
        }
        Collect("templates");
    }

    std::filesystem::path dataFolder_;
    LogRecorder recorder_;
    platform::engine::MainThreadQueue queue_;
    platform::engine::DirectoryAssetStore assets_;
    ConfigManager configs_;
    const std::vector<AssetCheck>& assetChecks_;
    ContentReport report_;
};

}  // namespace

ContentReport CheckContent(const std::filesystem::path& dataFolder, const TableTypes& types,
                           const std::vector<AssetCheck>& assetChecks) {
    return Checker(dataFolder, types, assetChecks).Run();
}

void PrintContentReport(const ContentReport& report, std::ostream& out) {
    for (const auto& finding : report.findings) out << finding.source << ": " << finding.message << '\n';
    out << fmt::format("Content check: {0} tables, {1} templates, {2} problems\n", report.tables, report.templates,
                       report.findings.size());
}

int RunContentCheck(const std::optional<std::string>& dataFolder, const std::filesystem::path& executable,
                    std::ostream& out, std::ostream& err, const std::vector<AssetCheck>& assetChecks) {
    std::filesystem::path folder;
    if (dataFolder) {
        std::error_code error;
        if (!std::filesystem::is_directory(*dataFolder, error)) {
            err << fmt::format("The content folder '{0}' does not exist\n", *dataFolder);
            return 2;
        }
        folder = *dataFolder;
    } else {
        auto found = platform::engine::FindContentFolder(executable);
        if (!found.Ok()) {
            err << found.ErrorMessage() << '\n';
            return 2;
        }
        folder = found.Value();
    }
    const ContentReport report = CheckContent(folder, GameTableTypes(), assetChecks);
    PrintContentReport(report, out);
    return report.Clean() ? 0 : 1;
}

}  // namespace config
