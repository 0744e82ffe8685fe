// Shared helpers of the core suite: a log capture, a folder of test tables
// that becomes the only resource root, and a reset of the player-data state.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace coretest {

class LogCapture {
public:
    LogCapture();
    bool Has(engine::LogLevel level, const std::string& text) const;
    bool Has(const std::string& text) const;
    // A line of the level that contains `part`.
    bool Contains(engine::LogLevel level, const std::string& part) const;
    int Count(const std::string& text) const;
    bool Empty() const { return lines_.empty(); }
    void Clear() { lines_.clear(); }
    const std::vector<std::pair<engine::LogLevel, std::string>>& Lines() const { return lines_; }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::ScopedLogSink sink_;
};

// Table name -> JSON text of a small, consistent table set.
std::map<std::string, std::string> SmallTables();

// A temporary resource root holding Config/<name>.json for each table and the
// index naming them; restores the packed resources when it goes.
class TableFolder {
public:
    explicit TableFolder(const std::map<std::string, std::string>& tables, bool writeIndex = true);
    ~TableFolder();
    void Write(const std::string& resourcePath, const std::string& text);
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Forgets every cache and the record; empties the preferences store.
void ResetPlayerData();
// Points the resources at the packed folder of the game.
void UsePackedResources();

}  // namespace coretest
