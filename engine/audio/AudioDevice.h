// Opens the sound device once. Without one (a server, a CI run with the dummy
// driver failing) the game goes on silent: sources keep their state, nothing sounds.
#pragma once

namespace engine {

class AudioDevice {
public:
    static bool Open();
    static bool IsOpen();
    static void Close();
};

}  // namespace engine
