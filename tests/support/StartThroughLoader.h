// Starts the game as the binary does, at its loader scene, and steps frames
// until the lobby scene "Hall" has replaced it. Unless the test's options say
// otherwise, the network counts as a local one, so the machine's own network
// never decides a test.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Settings.h"
#include "platform/network/NetworkReachability.h"

namespace test {

// A minute of the loader at the slowest services, in the shortest frames the tests use.
inline constexpr int kLoaderFrameCap = 60 * 100;

inline bool InLobbyScene(game::GameApp& app) { return app.Engine().Scenes().ActiveScene().Name() == "Hall"; }

// False when the game did not start or the loader never reached the lobby scene.
inline bool StartThroughLoader(game::GameApp& app, int frameCap = kLoaderFrameCap) {
    if (!app.Start()) return false;
    bool forced = false;
    for (const auto& [key, value] : app.Options().settings) forced |= key == platform::Network::kReachabilitySetting;
    if (!forced) engine::Settings::Set(platform::Network::kReachabilitySetting, "lan");
    for (int k = 0; k < frameCap && !InLobbyScene(app); ++k) {
        app.Frame();
        // The virtual clock must not outrun a loopback server on a busy machine:
        // while an answer is on its way, a frame also takes some real time.
        if (engine::HttpClient::Shared().ActiveCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return InLobbyScene(app);
}

}  // namespace test
