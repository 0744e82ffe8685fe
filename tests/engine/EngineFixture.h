// Shared set-up of the engine suites: a fresh headless engine per test, test
// templates read from tests/resources, and a component that records its hooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"

namespace engine::test {

// Appends "<label>:<hook>" to a shared journal for every hook it receives.
class Recorder : public Cloneable<Recorder> {
public:
    Recorder() = default;
    Recorder(std::shared_ptr<std::vector<std::string>> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {}

    void ReadFields(const FieldReader& f) { label_ = f.String("label", label_); }
    void SetJournal(std::shared_ptr<std::vector<std::string>> journal) { journal_ = std::move(journal); }
    const std::string& Label() const { return label_; }
    int updates = 0;

protected:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        ++updates;
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) {
        auto& sink = journal_ ? journal_ : global;
        if (sink) sink->push_back(label_ + ":" + hook);
    }
    std::shared_ptr<std::vector<std::string>> journal_;
    std::string label_ = "r";

public:
    // Journal for recorders built from templates (they have no journal of their own).
    static inline std::shared_ptr<std::vector<std::string>> global;
};

// A plain component with nothing to record.
class Plain : public Cloneable<Plain> {
public:
    int value = 0;
    void ReadFields(const FieldReader& f) { value = f.Int("value", value); }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        ComponentRegistry::Register<Recorder>("Recorder");
        ComponentRegistry::Register<Plain>("Plain");
        TemplateLoader::SetSource(FileTemplateSource(TEST_RESOURCE_DIR));
        Recorder::global = journal;
        engine = std::make_unique<Engine>();
    }
    ~EngineTest() override {
        engine.reset();
        Recorder::global.reset();
    }

    Engine& E() { return *engine; }
    SceneManager& Scenes() { return engine->Scenes(); }
    void Step(int frames = 1, double seconds = 0.1) { engine->StepFrames(frames, seconds); }
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<Engine> engine;
};

// Collects error lines logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    ScopedLogSink sink{[this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) lines.emplace_back(text);
    }};
};

}  // namespace engine::test
