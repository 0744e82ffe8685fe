// The queue, the single batch in flight and its answer. The answer callback
// holds the queue weakly: a sink destroyed with a request in flight is simply
// gone when the answer comes.
#include "platform/analytics/HttpBatchSink.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"

namespace platform {

// Kept apart from the sink so that the answer callback can hold it weakly. The sink has the only
// lasting strong reference.
struct HttpBatchSink::Shared {
    std::deque<nlohmann::ordered_json> queue;
    std::vector<nlohmann::ordered_json> inFlight;
    engine::HttpHandle request;
    std::chrono::steady_clock::time_point oldest{};
    // A Flush asked for everything queued at the time.
    bool draining = false;

    void Requeue() {
        // Walking backwards restores the order: with A, B in flight and C queued, B goes to the
        // front, then A, giving A, B, C.
        for (auto it = inFlight.rbegin(); it != inFlight.rend(); ++it) queue.push_front(std::move(*it));
        inFlight.clear();
        Trim();
        // Restarting the clock makes the timed retry wait a full interval instead of firing on the
        // next frame.
        oldest = std::chrono::steady_clock::now();
    }
    void Trim() {
        if (queue.size() <= kMaxQueued) return;
        // Records in flight are not counted until they are requeued. With 5003 waiting, the first
        // 3 go.
        const std::size_t drop = queue.size() - kMaxQueued;
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(drop));
        engine::LogWarning("Analytics: collector unreachable; dropped " + std::to_string(drop) + " oldest events");
    }
};

HttpBatchSink::HttpBatchSink(std::string url, engine::HttpClient& client, std::size_t batchSize, double flushSeconds)
    : url_(std::move(url)),
      client_(client),
      batchSize_(std::max<std::size_t>(1, batchSize)),
      flushAfter_(std::max(0.0, flushSeconds)),
      shared_(std::make_shared<Shared>()) {
    // Without an engine there is no timed sending; only a full batch or a Flush posts anything.
    if (auto* engine = engine::Engine::TryGet())
        tick_ = engine->Loop().Add(engine::FramePhase::Update, "analytics batches", [this] { Tick(); });
}

HttpBatchSink::~HttpBatchSink() {
    // The tick goes first because its callback holds a bare pointer to this sink.
    tick_.Reset();
    shared_->request.Abort();
}

void HttpBatchSink::Write(nlohmann::ordered_json record) {
    if (shared_->queue.empty()) shared_->oldest = std::chrono::steady_clock::now();
    shared_->queue.push_back(std::move(record));
    shared_->Trim();
    if (shared_->queue.size() >= batchSize_) Send();
}

void HttpBatchSink::Flush() {
    // If a batch is already out, Send returns at once, and this flag makes the answer callback
    // carry on with the rest.
    shared_->draining = true;
    Send();
}

void HttpBatchSink::Tick() {
    if (shared_->queue.empty()) return;
    if (std::chrono::steady_clock::now() - shared_->oldest >= flushAfter_) Send();
}

std::size_t HttpBatchSink::Queued() const { return shared_->queue.size(); }
bool HttpBatchSink::InFlight() const { return shared_->request.Active(); }

void HttpBatchSink::Send() {
    auto& s = *shared_;
    if (s.request.Active()) return;
    // A request that ended without its answer (aborted, or its client went) counts as failed.
    if (!s.inFlight.empty()) s.Requeue();
    if (s.queue.empty()) {
        s.draining = false;
        return;
    }
    const std::size_t count = std::min(batchSize_, s.queue.size());
    nlohmann::ordered_json body;
    body["events"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < count; ++i) {
        body["events"].push_back(s.queue.front());
        // The record is copied into the body and then moved here, so a failed batch can be put
        // back.
        s.inFlight.push_back(std::move(s.queue.front()));
        s.queue.pop_front();
    }
    // Records left behind count their wait from this moment, not from when they were written.
    s.oldest = std::chrono::steady_clock::now();
    std::weak_ptr<Shared> weak = shared_;
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url_;
    request.headers.emplace_back("Content-Type", "application/json");
    // Invalid UTF-8 is replaced; the default handler would throw.
    request.body = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The collector answers with a status; nothing of its body is read.
    request.maxBodyBytes = kMaxAnswerBytes;
    s.request = client_.Send(
        std::move(request),
        [this, weak](const engine::HttpResponse& response) {
            // This check must precede any use of the captured sink pointer, which is valid only
            // while the state lives.
            auto state = weak.lock();
            if (!state) return;
            if (response.Ok()) {
                state->inFlight.clear();
            } else {
                engine::LogWarning("Analytics: collector answered " + std::to_string(response.status) + " " +
                                   response.error + "; " + std::to_string(state->inFlight.size()) +
                                   " events wait for the next batch");
                state->Requeue();
                // Ending the drain stops a failing collector from being asked again straight away.
                state->draining = false;
                return;
            }
            // With batches of 20 and 45 records queued, a drain posts 20, 20 and 5; otherwise the
            // last 5 stay for the timer or a fuller queue.
            const bool more = state->draining ? !state->queue.empty() : state->queue.size() >= batchSize_;
            if (more) Send();
            else state->draining = false;
        });
}

}  // namespace platform
