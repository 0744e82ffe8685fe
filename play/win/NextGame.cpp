// The drawn special photos still to be won; see NextGame.h.
#include "play/win/NextGame.h"

#include "core/data/SaveModel.h"

namespace play {

std::vector<PhotoPtr> SpecialPhotosToWin(const Save& save) {
    std::vector<PhotoPtr> left;
    for (const PhotoPtr& photo : save.ownPhotoIds) {
        if (photo && photo->Category == PhotoCategory::SPECIAL && photo->Status == PhotoStatus::Unknown) {
            left.push_back(photo);
        }
    }
    return left;
}

}  // namespace play
