// Progress of an asynchronous scene load. The load builds the scene and waits
// at progress 0.9 while scene activation is not allowed; once allowed, the
// next scene-load phase replaces the old scene and activates the new one:
// progress 1, done, completion callbacks run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // A failed load (missing or bad template) is done at once, with an error, and
    // leaves the current scene as it was.
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Runs when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Finish(float progress, std::string error);

    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace engine
