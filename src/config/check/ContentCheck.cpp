/*
 * Loads a game's content through an asset store and gathers each logged line, unread key, failed
 * load and broken rule as a finding. One checker object owns the log recorder, the load queue, the
 * store and the config manager, and runs its parts in a fixed order: layers, tables, level
 * templates, camera shakes, templates, animation data, then the caller's checks. Lines are charged
 * to whichever source is collected next, so each part collects before another starts. Tables come
 * before level templates because both use the same config manager, which the table part fills. The
 * command wrapper picks the folder, prints the report and turns it into an exit status.
 */
#include "config/check/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>

#include "config/ConfigTables.h"
#include "config/check/AnimationDataCheck.h"
#include "config/check/ContentRules.h"
#include "config/check/LogRecorder.h"
#include "config/dungeon/check/LevelTemplateCheck.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/ContentFolder.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/Layers.h"
#include "platform/json/Mapper.h"
#include "platform/json/UnreadKeys.h"

namespace config {
namespace {

constexpr const char* kPathAsset = GameConfigPathScriptableObject::kResourcePath;
constexpr const char* kLevelTemplates = "level templates";
// The layer table, as a resource path and as the file it is.
constexpr const char* kLayerAsset = "engine/layers";
constexpr const char* kLayerTable = "engine/layers.json";
// What an error that ends a part of the check is prefixed with.
constexpr const char* kStopped = "the check stopped";

class Checker {
public:
    Checker(const ContentSource& content, const TableTypes& types, const std::vector<AssetCheck>& assetChecks)
        : store_(content(queue_)), assets_(*store_), configs_(types, BuiltInTextLoader(assets_), ""),
          assetChecks_(assetChecks) {
        // Whatever was logged while the store and the config manager were made is taken here,
        // before the first part can claim those lines as its own.
        Collect("content folder");
    }

    ContentReport Run() {
        Guard(kLayerTable, [this] { LoadLayers(); });
        CheckTables();
        Guard(kLevelTemplates, [this] {
            CheckLevelTemplates(
                configs_, assets_,
                {[this](const std::string& source, std::string message) { Add(source, std::move(message)); },
                 [this](const std::string& source) { Collect(source); }});
        });
        Guard(ShakeCameraConfig::kResourcePath, [this] { CheckShakePresets(); });
        Guard("templates", [this] { CheckTemplates(); });
        Guard("templates", [this] { CheckAnimationData(); });
        for (const AssetCheck& check : assetChecks_) {
            Guard(check.source, [this, &check] {
                std::vector<ContentFinding> findings;
                check.run(assets_, findings);
                for (auto& finding : findings) Add(finding.source, std::move(finding.message), finding.warning);
            });
        }
        // Work still queued by earlier loads runs now, so that lines it logs reach the report.
        // They can no longer be tied to one asset and go to the content folder.
        queue_.Drain();
        Collect("content folder");
        // The report is moved out, so a checker is good for one run.
        return std::move(report_);
    }

private:
    // A problem found twice (a lookup logging the same miss for each row
    // that asks, say) is reported once.
    void Add(const std::string& source, std::string message, bool warning = false) {
        // The key is source and text without the warning flag: if the same text comes as a warning
        // and later as an error, the first one stays. The message is copied into the set because
        // the finding still needs it on the next line.
        if (reported_.emplace(source, message).second) {
            report_.findings.push_back({source, std::move(message), warning});
        }
    }

    // Runs one part of the check; an error it throws becomes a finding of
    // `source`, and the check goes on with the next part.
    template <class Part>
    void Guard(const std::string& source, Part part) {
        Findings stopped;
        Expect(stopped, kStopped, part);
        // Logged lines go in ahead of the error that stopped the part, so the report shows what
        // led up to it.
        Collect(source);
        for (auto& finding : stopped) Add(source, std::move(finding));
    }

    // A warning for every key of `file` no member read.
    void AddUnread(const std::string& source, const std::string& file,
                   const std::vector<platform::json::UnreadKey>& unread) {
        // An empty path means the key sits outside any row. For file config/A.json, path "7" and
        // key "x" the text is: config/A.json, row '7': nothing reads the key 'x'.
        for (const auto& [path, key] : unread) {
            const std::string row = path.empty() ? std::string("the top level") : fmt::format("row '{0}'", path);
            Add(source, fmt::format("{0}, {1}: nothing reads the key '{2}'", file, row, key), true);
        }
    }

    // Every line logged since the last call, as findings of `source`.
    void Collect(const std::string& source) {
        // Taking the lines also empties the recorder. A step that logs must therefore be followed
        // by a collect under its own source, or its lines are charged to the next one. Lines below
        // error level become warnings.
        for (auto& line : recorder_.TakeLines()) Add(source, std::move(line.text), !line.error);
    }

    void CheckPathAsset(const GameConfigPathScriptableObject& setup) {
        // The three lists are parallel, one entry per table. With 3 names, 2 run modes and 3
        // classes there is one finding that gives all three lengths.
        const std::size_t names = setup.configNames.size();
        if (setup.configRunModes.size() != names || setup.dataClass.size() != names) {
            Add(kPathAsset, fmt::format("its lists differ in length: {0} names, {1} run modes, {2} classes", names,
                                        setup.configRunModes.size(), setup.dataClass.size()));
        }
        std::set<std::string> seen;
        for (const auto& name : setup.configNames) {
            // A name listed three times fails to insert twice, but both findings have the same
            // text, so one is reported.
            if (!seen.insert(name).second) Add(kPathAsset, fmt::format("the table '{0}' is listed twice", name));
        }
    }

    std::shared_ptr<GameConfigPathScriptableObject> ReadPathAsset() {
        // The recorder has to exist before the setup is read, since it notes the keys passed over
        // during its own lifetime.
        platform::json::UnreadKeyRecorder unread;
        auto setup = configs_.GetSetup();
        Collect(kPathAsset);
        AddUnread(kPathAsset, "tools/GameConfigPath.json", unread.TakeUnread());
        return setup;
    }

    // One table as its text read: the lines logged and the keys left unread
    // meanwhile.
    struct ReadTable {
        std::string name;
        const TableType* type;
        std::shared_ptr<const IConfig> table;
        std::vector<LoggedLine> loading;
        std::vector<platform::json::UnreadKey> unread;
    };

    // Every table is read before any rule runs, so a table a rule fetches
    // from another is read, and its keys are counted, on its own turn.
    void CheckTables() {
        auto setup = ReadPathAsset();
        CheckPathAsset(*setup);
        configs_.Init();
        Collect(kPathAsset);
        // Names outside this list get their text loaded and mapped by hand in the loop, so that
        // the later fetch of the table has something to read.
        const auto startUp = setup->GetListConfigInitWhenRun(false);
        std::vector<ReadTable> tables;
        for (const auto& name : setup->configNames) {
            if (std::find(startUp.begin(), startUp.end(), name) == startUp.end()) {
                const std::string path = ConfigManager::FOLDER + name;
                if (const auto text = BuiltInTextLoader(assets_)(path)) {
                    configs_.Map(name, *text);
                } else {
                    Add(name, fmt::format("Missing built-in table text '{0}'", path));
                }
            }
            // Lines about finding the text are reported at once. Those logged from here on by the
            // parse are kept with the table instead, because they must be compared with the rule's
            // findings first.
            Collect(name);
            const TableType* type = configs_.Types().Find(setup->GetDataClass(name));
            // A name with no known class is neither counted nor given to a rule.
            if (!type) continue;
            ++report_.tables;
            platform::json::UnreadKeyRecorder unread;
            auto table = configs_.GetConfig(*type);
            // The table is fetched in its own statement first, so the lines and unread keys taken
            // here cover the whole of its loading.
            tables.push_back({name, type, std::move(table), recorder_.TakeLines(), unread.TakeUnread()});
        }
        for (auto& table : tables) CheckTable(table);
    }

    // Reports how one table read and runs its content rule. An error of the
    // table's post-load step that the rule finds again at its row is
    // reported once, by the row.
    void CheckTable(ReadTable& read) {
        const std::string& name = read.name;
        std::vector<std::string> findings;
        // The rule runs before the loading lines are reported, because its findings decide which
        // of those lines are repeats. A table that did not load has no object to pass, so its rule
        // is skipped.
        if (const TableRule rule = configs_.Types().RuleOf(*read.type); rule && read.table) {
            Expect(findings, kStopped, [&] { rule(*read.table, configs_, findings); });
        }
        // For a class A, the logged line "Config: A bad rate" leaves "bad rate" once this prefix
        // is cut. A finding "row '3': bad rate" ends with ": bad rate", so the logged line is
        // dropped and the one naming the row stays.
        const std::string loadFailure = fmt::format("Config: {0} ", read.type->FullName());
        for (auto& line : read.loading) {
            const std::string_view text = line.text;
            const bool foundAtRow = text.starts_with(loadFailure) &&
                                    std::any_of(findings.begin(), findings.end(), [&](const std::string& finding) {
                                        return finding.ends_with(fmt::format(": {0}", text.substr(loadFailure.size())));
                                    });
            if (!foundAtRow) Add(name, std::move(line.text), !line.error);
        }
        // The text of "Config/<name>" is the file config/<name>.json of the data folder.
        AddUnread(name, fmt::format("config/{0}.json", name), read.unread);
        Collect(name);
        for (auto& finding : findings) Add(name, std::move(finding));
    }

    void CheckShakePresets() {
        const char* source = ShakeCameraConfig::kResourcePath;
        const auto text = BuiltInTextLoader(assets_)(source);
        Collect(source);
        if (!text) {
            Add(source, "the camera-shake asset is missing");
            return;
        }
        platform::json::UnreadKeyRecorder unread;
        auto read = platform::json::Read<ShakeCameraConfig>(*text);
        // Unread keys are reported before the result is tested, so they show even when the text
        // fails to parse.
        AddUnread(source, "tools/ShakeCameraConfig.json", unread.TakeUnread());
        if (!read.Ok()) {
            Add(source, read.ErrorMessage());
            return;
        }
        const ShakeCameraConfig& presets = read.Value();
        // Equal counts do not prove that each id has its preset, so the loop below also asks for
        // every member of the enum.
        if (presets.dict.size() != presets.names.size()) {
            Add(source, fmt::format("{0} presets for {1} ids", presets.dict.size(), presets.names.size()));
        }
        for (const auto& member : helpers::EnumMembers<ShakeCameraConfigId>()) {
            if (!presets.GetConfig(member.value)) Add(source, fmt::format("no preset for {0}", member.name));
        }
    }

    void LoadLayers() {
        const auto table = assets_.LoadAsset(kLayerAsset, platform::engine::AssetKind::Text);
        if (!table.Ok() || !table.Value()) {
            // Thrown rather than added: the guard around this part turns it into a finding of the
            // layer table, and the remaining parts still run.
            throw platform::Error(fmt::format("Layer table {0} cannot be read", kLayerTable));
        }
        platform::engine::Layers::Load(
            std::static_pointer_cast<const platform::engine::TextAsset>(table.Value())->Text(), kLayerTable);
    }

    void CheckTemplates() {
        for (const std::string& path : assets_.TemplatePaths()) {
            if (IsAnimationDataPath(path) || !TemplateBuiltHere(path)) continue;
            const std::string source = "templates/" + path;
            // Counted before loading, so the summary includes templates that fail.
            ++report_.templates;
            auto loaded = assets_.LoadAsset(path, platform::engine::AssetKind::Template);
            if (!loaded.Ok()) Add(source, loaded.ErrorMessage());
            Collect(source);
        }
        // Each loaded template was let go at the end of its turn, so by now this loop holds none
        // of them.
        assets_.ReleaseUnused();
    }

    void CheckAnimationData() {
        // The qualifier is needed: without it the name would find this member function and not the
        // free one.
        for (auto& finding : config::CheckAnimationData(assets_)) {
            Add(finding.source, std::move(finding.message));
        }
    }

    // Declaration order matters here. The recorder comes first so that it hears the store being
    // made, and the queue precedes the store that is given a reference to it. Destruction runs the
    // other way, so both outlive the store and the config manager.
    LogRecorder recorder_;
    platform::engine::MainThreadQueue queue_;
    std::unique_ptr<platform::engine::AssetStore> store_;
    platform::engine::AssetStore& assets_;
    ConfigManager configs_;
    const std::vector<AssetCheck>& assetChecks_;
    ContentReport report_;
    std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace

ContentSource FolderContent(std::filesystem::path folder) {
    return [folder = std::move(folder)](platform::engine::MainThreadQueue& queue) {
        return std::make_unique<platform::engine::DirectoryAssetStore>(folder, queue);
    };
}

// Takes the path without the leading "templates/". Folders match by prefix but the last name must
// match in full, so in a release build "DevTools/A" is left out while
// "GUIPrefabs/Dungeon/TestAIInterface2" would be kept.
bool TemplateBuiltHere(std::string_view templatePath) {
#ifdef GAME_DEVELOPER_TOOLS
    (void)templatePath;
    return true;
#else
    return !templatePath.starts_with("DevTools/") && !templatePath.starts_with("GUIPrefabs/DevTools/") &&
           templatePath != "GUIPrefabs/Dungeon/TestAIInterface";
#endif
}

ContentReport CheckContent(const ContentSource& content, const TableTypes& types,
                           const std::vector<AssetCheck>& assetChecks) {
    return Checker(content, types, assetChecks).Run();
}

void PrintContentReport(const ContentReport& report, std::ostream& out) {
    for (const auto& finding : report.findings) {
        out << finding.source << (finding.warning ? ": warning: " : ": ") << finding.message << '\n';
    }
    // The problem count includes warnings.
    out << fmt::format("Content check: {0} tables, {1} templates, {2} problems\n", report.tables, report.templates,
                       report.findings.size());
}

int RunContentCheck(const std::optional<std::string>& dataFolder, const std::filesystem::path& executable,
                    std::ostream& out, std::ostream& err, const std::vector<AssetCheck>& assetChecks) {
    std::filesystem::path folder;
    if (dataFolder) {
        std::error_code error;
        // The overload with an error code does not throw; a path that cannot be examined, or that
        // is a plain file, ends here as well.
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
    const ContentReport report = CheckContent(FolderContent(folder), GameTableTypes(), assetChecks);
    PrintContentReport(report, out);
    // A report holding nothing but warnings still answers 1.
    return report.Clean() ? 0 : 1;
}

}  // namespace config
