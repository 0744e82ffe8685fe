// What the player is told about their saved data (it cannot be stored now;
// a damaged store was set aside): a toast once a screen is up, each notice at
// most once a run.
#pragma once

#include <deque>
#include <set>
#include <string>

namespace game {

class PlayerNotices {
public:
    static constexpr float kSeconds = 3.0f;

    // `key` is the localisation key; the English text is its default.
    void Tell(const std::string& key, const std::string& english);
    // Once a frame, with the game's unscaled time: shows the next notice when a
    // screen is there to show it over and the one before has had its time.
    void Frame(double now);

private:
    double nextAt_ = 0;
    std::deque<std::pair<std::string, std::string>> waiting_;
    std::set<std::string> told_;
};

}  // namespace game
