// The first scene's loader: a progress bar while it loads the profile, starts
// the remote photo packages, loads the tables and the saved record, waits for
// a network, starts the outside services and gives them a short time to
// report, and then switches to the scene "Hall".
//
// With every service ready it waits 0.5 + 10 x 0.01 + 0.5 s plus the scene's
// load; a service that never reports makes each of the ten steps 1 s. It
// waits for the network as long as it takes, blinking "nowifitext". A table
// that does not read stops it where it is, with the reason on screen.
//
// Template fields name its nodes below its own: "progressbar" (whose child
// "bar" is a filled image), "progressText" and "noWifiText" (texts).
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UILoadingScene : public engine::Cloneable<UILoadingScene> {
public:
    enum class State { SURVEY = 0, PROGRESS = 1, ERROR = 2 };

    static constexpr const char* kNextScene = "Hall";
    static constexpr int kServiceSteps = 10;
    static constexpr float kStepSize = 0.7f / kServiceSteps;
    // A package host that neither answers nor fails does not hold the start
    // longer than this; the packages go on starting meanwhile.
    static constexpr double kPatchWaitSeconds = 10;

    // What the game around the loader does at its steps.
    struct Hooks {
        // The saved record has been read (the player can now be told of a damaged store).
        std::function<void()> recordLoaded;
    };
    static Hooks& GetHooks();

    engine::NodeRef progressbar;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> noWifiText;

    // Shows the bar for PROGRESS, hides it otherwise.
    void UpdateUI(State state);
    // The bar's fill, 0 to 1.
    float Progress() const;
    // A table error stopped the loading; its reason.
    const std::string& StopReason() const { return stopReason_; }

    void ReadFields(const engine::FieldReader& fields);

protected:
    void OnStart() override;

private:
    engine::Routine AfterPatches(engine::Task<bool> init);
    engine::Routine Loading();
    engine::Routine ServiceWait();
    void FindNodes();
    void SetProgress(float value);
    void Stop(const std::string& reason);

    std::string barPath_, progressTextPath_, noWifiTextPath_;
    engine::Handle<engine::Image> bar_;
    std::string stopReason_;
};
