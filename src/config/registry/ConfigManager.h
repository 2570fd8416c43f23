#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "config/registry/GameConfigPathScriptableObject.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableType.h"

namespace config {

class TableTypes;

// Reads the built-in text asset at a resource path ("Config/HeroConfig");
// none when there is no such asset.
using TextAssetLoader = std::function<std::optional<std::string>(const std::string& resourcePath)>;

// The configuration registry. It keeps the raw text of every table by table
// class, reads a text into a table object on the first fetch after it was
// given, and hands the same object to every caller until the text is
// replaced. Objects are shared: a holder keeps the object it got after the
// table or the whole registry is replaced. Main thread only.
class ConfigManager {
public:
    // The resource folder of the built-in tables.
    static constexpr const char* FOLDER = "Config/";

    // `types` names the classes the path asset may use and must outlive the
    // registry; `applicationVersion` is the application's version text.
    ConfigManager(const TableTypes& types, TextAssetLoader loadText, std::string applicationVersion);
    virtual ~ConfigManager();

    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // Registers every table of the start-up list from its built-in text.
    virtual void Init();
    bool HasInit() const { return hasInit; }

    // Registers or replaces the text of the table called `name`; its class
    // comes from the path asset. Failures are logged; nothing changes then.
    void Map(const std::string& name, const std::string& text);

    // Registers or replaces the text of table class T.
    template <class T>
    void MapConfig(std::string text) {
        MapConfig(T::Type(), std::move(text));
    }
    void MapConfig(const TableType& type, std::string text);

    // Reads a text as the table called `name` would be read at its first
    // fetch, without keeping it; throws what that read would fail with.
    void CheckTableText(const std::string& name, const std::string& text);

    // The table object of class T, read from its text first when the text is
    // new; null when the class has no text or no read of it ever succeeded.
    // Tables are served read-only: the post-load step is the last change a
    // table sees, and a caller that needs another row changes its own copy.
    template <class T>
    std::shared_ptr<const T> GetConfig() {
        return std::static_pointer_cast<const T>(GetConfig(T::Type()));
    }
    std::shared_ptr<const IConfig> GetConfig(const TableType& type);

    // Reads every table of the start-up list that has not been read since
    // its text came. The game cannot play without any of them: throws
    // ConfigDataError naming the first that is missing or cannot be read,
    // with the reason.
    void ReadStartUpTables();

    // The table path asset, loaded from its resource path when none is held.
    std::shared_ptr<GameConfigPathScriptableObject> GetSetup();
    void SetFileSetup(std::shared_ptr<GameConfigPathScriptableObject> data);

    // The path asset's start-up list for a device run.
    std::vector<std::string> GetListConfigInitWhenRun();

    // The application's version text followed by ".0".
    std::string Version() const;
    const std::string& ApplicationVersion() const { return applicationVersion_; }

    const TableTypes& Types() const { return types_; }

protected:
    // Says every start-up table has its text; an Init of a subclass ends with it.
    void MarkInit() { hasInit = true; }
    // The built-in text asset at a resource path, or none.
    std::optional<std::string> LoadText(const std::string& resourcePath) const;

private:
    // The class the path asset gives the table called `name`; throws when it
    // names none.
    const TableType& TypeOfTable(const std::string& name);
    // The table object read from its text, its post-load step run.
    static std::shared_ptr<IConfig> ReadTable(const TableType& type, const std::string& text);

    // The state of one table class.
    struct ConfigData {
        const TableType* type = nullptr;
        std::string text;
        std::shared_ptr<IConfig> config;
        bool isNew = true;
    };
    // Reads the table's new text into its object; the reason when it cannot.
    static std::optional<std::string> ReadNewText(ConfigData& data);

    const TableTypes& types_;
    TextAssetLoader loadText_;
    std::string applicationVersion_;
    std::unordered_map<std::type_index, ConfigData> dic;
    std::shared_ptr<GameConfigPathScriptableObject> setup;
    bool hasInit = false;
};

}  // namespace config
