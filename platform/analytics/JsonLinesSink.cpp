// Opened on the first record, in append mode; a file that cannot be opened is
// reported once and the records are dropped.
#include "platform/analytics/JsonLinesSink.h"

#include <system_error>

#include "engine/base/Log.h"

namespace platform {

JsonLinesSink::JsonLinesSink(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesSink::Write(nlohmann::ordered_json record) {
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            engine::LogError("Analytics: cannot open " + file_.string() + "; events are dropped");
            return;
        }
    }
    out_ << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        engine::LogError("Analytics: cannot write " + file_.string() + "; events are dropped");
    }
}

}  // namespace platform
