// The drawn special photos still to be won; see NextGame.h.
#include "play/win/NextGame.h"

#include "core/data/SaveModel.h"

namespace play {

std::vector<PhotoPtr> SpecialPhotosToWin(const Save& save) { return save.SpecialPhotosToWin(); }

}  // namespace play
