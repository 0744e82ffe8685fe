// The calm background music: a stereo loop that joins end to start without a click.
#pragma once

#include "tools/sounds/Synth.h"

namespace synth {

Sound MakeBackgroundLoop();

}  // namespace synth
