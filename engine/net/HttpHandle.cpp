// Weak request handles.
#include "engine/net/HttpHandle.h"

#include "engine/net/HttpTransfer.h"

namespace engine {

void HttpHandle::Abort() {
    // The lock fails once the transfer is gone, so an old or empty handle does nothing here.
    if (auto transfer = transfer_.lock()) transfer->Abort();
}

bool HttpHandle::Active() const {
    auto transfer = transfer_.lock();
    return transfer && !transfer->Aborted() && !transfer->Delivered();
}

}  // namespace engine
