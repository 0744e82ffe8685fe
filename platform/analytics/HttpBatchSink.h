// HTTP mode: records are queued and POSTed in batches to a collector as
//   {"events": [record, record, ...]}
// with "Content-Type: application/json". A batch goes when the queue holds
// `batchSize` records, when the oldest has waited `flushSeconds` (checked once
// per frame while an engine runs), or on Flush. One batch is in flight at a
// time, so the collector sees records in the order they were written; a batch
// that fails goes back to the head of the queue and is tried again with the
// next one.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpHandle.h"
#include "engine/runtime/FrameLoop.h"
#include "platform/analytics/AnalyticsSink.h"

namespace engine {
class HttpClient;
}

namespace platform {

class HttpBatchSink : public AnalyticsSink {
public:
    // Beyond this many waiting records the oldest are dropped, with a warning.
    static constexpr std::size_t kMaxQueued = 5000;
    static constexpr std::uint64_t kMaxAnswerBytes = 64u << 10;

    HttpBatchSink(std::string url, engine::HttpClient& client, std::size_t batchSize, double flushSeconds);
    ~HttpBatchSink() override;
    HttpBatchSink(const HttpBatchSink&) = delete;
    HttpBatchSink& operator=(const HttpBatchSink&) = delete;

    void Write(nlohmann::ordered_json record) override;
    void Flush() override;
    // Sends a batch when the oldest record has waited long enough.
    void Tick();

    std::size_t Queued() const;
    bool InFlight() const;

private:
    struct Shared;
    void Send();

    std::string url_;
    engine::HttpClient& client_;
    std::size_t batchSize_;
    std::chrono::duration<double> flushAfter_;
    std::shared_ptr<Shared> shared_;
    engine::FrameLoop::Registration tick_;
};

}  // namespace platform
