// One filled ad of the stand-in networks: who served it, what its impression
// pays, and how long its stand-in video runs. Both the embedded default and
// an ad server's answer end up as one of these.
#pragma once

#include <string>

namespace platform {

struct AdFill {
    // The ad source that served it, as the networks report it ("Simulated").
    std::string network = "Simulated";
    std::string networkPlacement;
    // What the impression pays, in `currency` (not in micros).
    double revenue = 0;
    std::string currency = "USD";
    double videoSeconds = 5;
};

}  // namespace platform
