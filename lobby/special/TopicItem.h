// One photo of the lobby's my-topics list: its preview, a play button while
// it is drawn and not yet won, a flag once it is won. A tap on the photo
// hands it to the lobby's preview; play opens it as a special level.
#pragma once

#include <functional>

#include "core/data/Photo.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class TopicItem : public engine::Cloneable<TopicItem> {
public:
    using Callback = std::function<void(const PhotoPtr&)>;

    engine::Handle<engine::Image> photoImage;
    engine::Handle<engine::Button> btnPhotoItem;
    engine::Handle<engine::Button> btnPlay;
    engine::NodeRef flag;
    PhotoPtr _photo;
    Callback _callback;

    void Init(const PhotoPtr& photo, Callback callback);
    void OnClickedBtnPlay();
    void OnClickedBtnPhotoItem();

    TopicItem() = default;
    // A copy is an item not yet bound.
    TopicItem(const TopicItem& other) : engine::Cloneable<TopicItem>(other) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindButtons();
};
