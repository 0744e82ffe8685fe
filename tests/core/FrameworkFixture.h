// Shared set-up of the framework tests: a fresh headless engine per test, a
// log capture, and templates served from memory.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/core/CoreTestSupport.h"
#include "tests/engine/EngineFixture.h"

namespace coretest {

class FrameworkTest : public engine::test::EngineTest {
protected:
    ~FrameworkTest() override { engine::TemplateLoader::SetSource(engine::FileTemplateSource(TEST_RESOURCE_DIR)); }

    // Serves the given documents (path -> JSON text) to the template loader.
    void UseTemplates(std::map<std::string, std::string> documents) {
        auto docs = std::make_shared<std::map<std::string, std::string>>(std::move(documents));
        engine::TemplateLoader::SetSource([docs](std::string_view path) {
            engine::TemplateDocument doc;
            doc.file = std::string(path) + ".json";
            auto it = docs->find(std::string(path));
            if (it == docs->end()) {
                doc.error = "missing";
                return doc;
            }
            doc.json = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(it->second));
            return doc;
        });
    }

    // Whether a line of that level contains `part`.
    bool Logged(engine::LogLevel level, const std::string& part) const {
        for (const auto& [l, line] : log.Lines())
            if (l == level && line.find(part) != std::string::npos) return true;
        return false;
    }

    LogCapture log;
};

}  // namespace coretest
