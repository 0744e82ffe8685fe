// Channels of the message bus; each belongs to one receiving screen.
#pragma once

struct MyMessageType {
    static constexpr int GAME_UI = 100001;       // the game screen
    static constexpr int HINT_UI = 100002;       // the toast
    static constexpr int ADLOADING_UI = 100003;  // the ad-loading overlay
    static constexpr int MAIN_UI = 100004;       // the lobby and the draw screen
};
