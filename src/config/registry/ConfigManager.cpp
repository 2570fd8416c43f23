/*
 * Keeps the text of each configuration table and turns it into an object when it is first fetched.
 * Init, or a direct Map, resolves a table name to its class through the path asset and stores the
 * text as new; GetConfig parses new text and hands out the shared object. ReadStartUpTables does
 * that reading early for the start-up tables and throws where GetConfig would only log. The
 * entries in dic, keyed by type id, are the state these steps share.
 */
#include "config/registry/ConfigManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "config/registry/ConfigDataError.h"
#include "config/registry/TableTypes.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"

namespace config {

ConfigManager::ConfigManager(const TableTypes& types, TextAssetLoader loadText, std::string applicationVersion)
    : types_(types), loadText_(std::move(loadText)), applicationVersion_(std::move(applicationVersion)) {}

ConfigManager::~ConfigManager() = default;

std::optional<std::string> ConfigManager::LoadText(const std::string& resourcePath) const {
    if (!loadText_) return std::nullopt;
    return loadText_(resourcePath);
}

void ConfigManager::Init() {
    for (const auto& name : GetListConfigInitWhenRun()) {
        const std::string path = FOLDER + name;
        auto text = LoadText(path);
        if (!text) {
            core::DLog::LogError(fmt::format("Missing built-in table text '{0}'", path));
            continue;
        }
        Map(name, *text);
    }
    // Set even when some texts were missing; it only selects which error GetConfig logs for an
    // absent table.
    hasInit = true;
}

// An unknown name or class is logged here and not thrown, so one bad table does not stop Init from
// mapping the rest.
void ConfigManager::Map(const std::string& name, const std::string& text) {
    try {
        MapConfig(TypeOfTable(name), text);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Map file error: {0} {1}", name, error.what()));
    }
}

const TableType& ConfigManager::TypeOfTable(const std::string& name) {
    const auto asset = GetSetup();
    const std::string className = asset->GetDataClass(name);
    if (className.empty()) {
        const auto& names = asset->configNames;
        const bool listed = std::find(names.begin(), names.end(), name) != names.end();
        throw core::ArgumentError(listed ? "the table path asset gives it no class" : "the table path asset does not list it");
    }
    const TableType* type = types_.Find(className);
    if (!type) throw core::ArgumentError(fmt::format("there is no table class '{0}{1}'", kTableNamespace, className));
    return *type;
}

std::shared_ptr<IConfig> ConfigManager::ReadTable(const TableType& type, const std::string& text) {
    auto config = type.create(platform::json::Parse(text));
    config->OnMapValue(text);
    return config;
}

// Parses and maps a throwaway object: the stored tables stay untouched, and errors reach the
// caller.
void ConfigManager::CheckTableText(const std::string& name, const std::string& text) { ReadTable(TypeOfTable(name), text); }

// Nothing is parsed yet. An object read earlier stays in the entry until the next read replaces
// it, and holders of its shared pointer keep the old table.
void ConfigManager::MapConfig(const TableType& type, std::string text) {
    ConfigData& data = dic[type.id];
    data.type = &type;
    data.text = std::move(text);
    data.isNew = true;
}

std::shared_ptr<const IConfig> ConfigManager::GetConfig(const TableType& type) {
    auto found = dic.find(type.id);
    if (found == dic.end()) {
        if (hasInit) {
            core::DLog::LogError(
                fmt::format("The given key '{0}' was not present in the dictionary.", type.FullName()));
        } else {
            core::DLog::LogError("Need call Init !!!!! ");
        }
        return nullptr;
    }
    ConfigData& data = found->second;
    if (data.isNew) {
        if (const auto problem = ReadNewText(data)) core::DLog::LogError(fmt::format("Config: {0} {1}", data.type->FullName(), *problem));
    }
    // Null when no read has ever produced an object. If new text fails to parse, the object from
    // the previous text is still returned.
    return data.config;
}

std::optional<std::string> ConfigManager::ReadNewText(ConfigData& data) {
    try {
        // A post-load step that throws leaves the object read so far handed
        // out, and the text new, so the next fetch reads it again.
        data.config = data.type->create(platform::json::Parse(data.text));
        data.config->OnMapValue(data.text);
        data.isNew = false;
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Needs the texts stored first, by Init or Map, or it throws that a table is missing. Tables
// already read are skipped, and the first failure ends the loop as a ConfigDataError naming the
// table.
void ConfigManager::ReadStartUpTables() {
    for (const auto& name : GetListConfigInitWhenRun()) {
        const auto cannotRead = [&name](std::string_view why) {
            return ConfigDataError(fmt::format("The table {0} cannot be read: {1}", name, why));
        };
        const TableType* type = nullptr;
        try {
            type = &TypeOfTable(name);
        } catch (const std::exception& error) {
            throw cannotRead(error.what());
        }
        const auto found = dic.find(type->id);
        if (found == dic.end()) throw ConfigDataError(fmt::format("The table {0} is missing", name));
        if (!found->second.isNew) continue;
        if (const auto problem = ReadNewText(found->second)) throw cannotRead(*problem);
    }
}

// Only a successful load is cached. After a failure the caller gets an empty asset instead of
// null, and the next call tries to load again.
std::shared_ptr<GameConfigPathScriptableObject> ConfigManager::GetSetup() {
    if (setup) return setup;
    auto loaded = std::make_shared<GameConfigPathScriptableObject>();
    const auto text = LoadText(GameConfigPathScriptableObject::kResourcePath);
    if (!text) {
        core::DLog::LogError(
            fmt::format("Missing the table path asset '{0}'", GameConfigPathScriptableObject::kResourcePath));
        return loaded;
    }
    try {
        platform::json::ReadContext context;
        platform::json::ValueCodec<GameConfigPathScriptableObject>::Read(platform::json::Parse(*text), *loaded, context);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Cannot read the table path asset '{0}': {1}",
                                         GameConfigPathScriptableObject::kResourcePath, error.what()));
        // A fresh object is returned because loaded may be half filled when the read throws.
        return std::make_shared<GameConfigPathScriptableObject>();
    }
    setup = std::move(loaded);
    return setup;
}

// Replaces the cached asset; passing null makes the next GetSetup load it again.
void ConfigManager::SetFileSetup(std::shared_ptr<GameConfigPathScriptableObject> data) { setup = std::move(data); }

std::vector<std::string> ConfigManager::GetListConfigInitWhenRun() { return GetSetup()->GetListConfigInitWhenRun(false); }

std::string ConfigManager::Version() const { return applicationVersion_ + ".0"; }

}  // namespace config
