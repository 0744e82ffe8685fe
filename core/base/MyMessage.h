// Message names carried on the bus's channels.
#pragma once

struct MyMessage {
    static constexpr int TIME_OUT = 10001;
    static constexpr int REFRESH_RES = 10002;
    static constexpr int CLOSE = 10003;
    static constexpr int REFRESH_STAR = 10004;
    static constexpr int MAIN_OPTIONS = 10005;
    static constexpr int SUB_OPTIONS = 10006;
    static constexpr int SHOW_SHOP = 10007;
};
