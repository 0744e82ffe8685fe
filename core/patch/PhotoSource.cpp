// Photo loading: name check, packed copy, remote package.
#include "core/patch/PhotoSource.h"

#include <exception>

#include "core/log/LogUtils.h"
#include "core/patch/PatchSystem.h"
#include "engine/assets/AssetName.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/Resources.h"

namespace {

// Built outside the coroutine: a lambda written inside a co_await expression
// is destroyed twice by the compiler's coroutine support.
engine::WaitAwaiter Finished(engine::Task<PhotoSource::SpritePtr> task) {
    return engine::WaitUntil([task] { return task.IsDone(); });
}

PhotoSource::SpritePtr ResultOrRedLine(const engine::Task<PhotoSource::SpritePtr>& load) {
    try {
        return load.Result();
    } catch (const std::exception& e) {
        LogUtils::LogRed(e.what());
    }
    return nullptr;
}

}  // namespace

bool PhotoSource::IsPacked(std::string_view path) {
    return engine::Resources::Resolve(path, {".png", ".jpg", ".jpeg"}).has_value();
}

engine::Task<PhotoSource::SpritePtr> PhotoSource::Load(std::string path, std::string assetName) {
    if (!engine::IsSafeAssetName(assetName)) {
        LogUtils::LogRed("refused the photo name \"" + assetName + "\"");
        co_return nullptr;
    }
    const std::string packed = path + "/" + assetName;
    if (IsPacked(packed)) co_return engine::Sprites::Load(packed);
    const auto load = PavaneGameV2::PatchSystem::Instance().FetchAssetSprite(assetName);
    co_await Finished(load);
    co_return ResultOrRedLine(load);
}
