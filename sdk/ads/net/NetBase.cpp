/*
 * Carries requests to the servers in coroutines on the SDK's component, which share one HTTP
 * client. Send picks the path by command: immediate requests start at once, a session time raises
 * its own mark, and the rest join a queue with one request in flight. SendRoutine waits for the
 * transfer, ReadAnswer turns it into text, and Finish chooses what follows: calling the handler,
 * switching to the mirror or moving the queue on. The session and queue marks decide whether a
 * queued request may start, so each way out of a routine has to clear the one it holds.
 */
#include "sdk/ads/net/NetBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Gzip.h"
#include "sdk/ads/common/CrashGuard.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/store/IDevInfo.h"
#include "sdk/ads/store/dbLocal.h"

namespace tavik::ads::sdk {

namespace {

// The sender's mark of a running session or queued request, taken off when the routine ends before its
// finish ran: stopped with the SDK's object. Left on, it would hold every later request back.
class RunningMark {
public:
    // Null stands for a command that keeps no mark; the destructor then writes nothing.
    explicit RunningMark(bool* running) : m_running(running) {}
    ~RunningMark() {
        if (m_running != nullptr) *m_running = false;
    }
    // A copy would clear the flag a second time, possibly while the next request holds it.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    void Finished() { m_running = nullptr; }

private:
    bool* m_running;
};

// Codes other than "0" and "1", the empty one included, give "i".
std::string StoreLetter(const std::string& osCode) {
    if (osCode == "0") return "a";
    if (osCode == "1") return "h";
    return "i";
}

}  // namespace

NetBase::NetBase(engine::Behaviour* component, engine::HttpSettings httpSettings)
    : m_component(component), m_http(httpSettings) {}

NetBase::~NetBase() {
    // The routines refer to this sender; none may outlive it.
    if (auto* component = m_component.get()) component->StopRoutine(ROUTINE_NAME);
}

// A command listed here needs its own case in Finish: in the default branch its success would pop
// a queue head that is not its own. The mirror fetch is absent because Finish starts it without
// going through Send.
bool NetBase::IsImmediate(Commands::E command) {
    switch (command) {
        case Commands::E::_QURATOR_INIT:
        case Commands::E::_QURATOR_SCENARIO_GET:
        case Commands::E::_EVENT_INSTALL:
        case Commands::E::_EVENT_RATE_APP:
        case Commands::E::_EVENT_REWARD: return true;
        default: return false;
    }
}

// Decides both the header HttpRequestOf sends and whether ReadAnswer decompresses, so the two
// cannot disagree.
bool NetBase::IsGzipCommand(Commands::E command) {
    return command == Commands::E::_QURATOR_INIT || command == Commands::E::_QURATOR_SCENARIO_GET ||
           command == Commands::E::_QURATOR_RESERVE;
}

void NetBase::Send(std::shared_ptr<NetInfo> request) {
    const Commands::E command = request->_eNetCommand();
    if (IsImmediate(command)) {
        StartOrFail(std::move(request));
        return;
    }
    if (command == Commands::E::_SESSION_TIME) {
        m_sessionRunning = true;  // the finish clears it, also a finish inside the start
        StartOrFail(std::move(request));
        return;
    }
    // No server could ever take it: queued, it would hold the head and everything behind it for ever.
    if (!BuildConfig::IsConfigured(request->_urlRequest())) {
        SayNotConfigured(*request);
        return;
    }
    // The test still passes at 232 entries, so the queue holds up to 233; beyond that the new
    // request is dropped and the older ones stay.
    if (ml_netOthers.size() <= QUEUE_LIMIT) ml_netOthers.push_back(std::move(request));
    if (!m_sessionRunning) StartQueueHead(false);
}

void NetBase::StartQueueHead(bool withDelay) {
    if (ml_netOthers.empty() || m_othersRunning) return;
    // Set before the start: a routine that finishes inside it clears the mark, and setting it
    // afterwards would leave the queue blocked.
    m_othersRunning = true;
    // Refused (the SDK's object is inactive): the head waits for the next request.
    if (!StartRoutine(ml_netOthers.front(), withDelay)) m_othersRunning = false;
}

bool NetBase::StartRoutine(std::shared_ptr<NetInfo> request, bool withDelay) {
    auto* component = m_component.get();
    if (component == nullptr) {
        engine::Log::Warning("NetRequest: {} not sent: the SDK's object is gone", WhatOf(*request));
        return false;
    }
    // Requests of all kinds run under this one name, which is also what the destructor stops.
    return component->StartRoutine(ROUTINE_NAME, SendRoutine(std::move(request), withDelay));
}

void NetBase::StartOrFail(std::shared_ptr<NetInfo> request) {
    // Passes a copy, because Finish still needs the request. A failed init comes back here as the
    // mirror fetch; if that cannot start either, its handler gets "" and the chain ends.
    if (!StartRoutine(request, false)) Finish(request, false, "");
}

std::string NetBase::WhatOf(const NetInfo& request) {
    return request._eNetCommand() == Commands::E::_QURATOR_RESERVE ? "mirror" : request._netCommand();
}

void NetBase::SayNotConfigured(const NetInfo& request) {
    // The insert reports true only for a command not yet in the set, which limits the log to one
    // line per command.
    if (m_notConfiguredSaid.insert(request._eNetCommand()).second)
        engine::Log::Info("NetRequest: no server is configured for {}; such requests are not sent", WhatOf(request));
}

void NetBase::StepHttpOncePerFrame() {
    // Several routines may wait in the same frame; the first one steps the shared client and the
    // others return here.
    if (m_lastStepFrame == engine::Time::frameCount()) return;
    m_lastStepFrame = engine::Time::frameCount();
    m_http.Step();
}

engine::HttpRequest NetBase::HttpRequestOf(const NetInfo& request) const {
    const bool gzip = IsGzipCommand(request._eNetCommand());
    engine::HttpRequest http = request._eNetCommand() == Commands::E::_QURATOR_RESERVE
                                   ? engine::HttpRequest::Get(request._urlRequest())
                                   : engine::HttpRequest::Post(request._urlRequest(), request._postParams());
    // The other commands send the header empty on purpose: their answers are plain text, never compressed.
    http.headers = {{"Accept-Encoding", gzip ? "gzip" : ""}};
    return http;
}

// Must agree with Finish: the flag returned here is the one that command's branch clears there.
bool* NetBase::RunningFlagOf(Commands::E command) {
    if (command == Commands::E::_SESSION_TIME) return &m_sessionRunning;
    if (IsImmediate(command) || command == Commands::E::_QURATOR_RESERVE) return nullptr;
    return &m_othersRunning;
}

// The request is taken by value so that the coroutine keeps it alive across its waits.
engine::Routine NetBase::SendRoutine(std::shared_ptr<NetInfo> request, bool withDelay) {
    RunningMark running(RunningFlagOf(request->_eNetCommand()));
    // The mark is already held during the delay, so events sent in those 8.9 seconds queue up
    // behind the head instead of starting.
    if (withDelay) co_await engine::WaitForSeconds{RETRY_DELAY_SECONDS};
    bool result = false;
    std::string text;
    if (BuildConfig::IsConfigured(request->_urlRequest())) {
        const auto transfer = m_http.Send(HttpRequestOf(*request));
        while (!transfer->isDone()) {
            StepHttpOncePerFrame();
            // Asked again because the step may have completed the transfer; its answer is then
            // read in this same frame.
            if (!transfer->isDone()) co_await engine::WaitForFrames{1};
        }
        result = ReadAnswer(*request, *transfer, text);
    } else {
        SayNotConfigured(*request);
    }
    // Must come before Finish, which may start the next queued request and raise the same flag. A
    // mark still armed would clear it when this routine ends, and a second request could start
    // beside the first.
    running.Finished();
    Finish(request, result, text);
}

bool NetBase::ReadAnswer(const NetInfo& request, const engine::HttpTransfer& transfer, std::string& text) const {
    const std::string what = WhatOf(request);
    if (!transfer.succeeded()) {
        engine::Log::Warning("NetRequest: {} failed: {}", what, transfer.error());
        return false;
    }
    if (!IsGzipCommand(request._eNetCommand())) {
        text = std::string(transfer.text());
        return true;
    }
    // An answer that should be gzip and is not counts as a failed request.
    std::string error;
    if (engine::Gzip::Decompress(transfer.text(), text, error)) return true;
    engine::Log::Warning("NetRequest: {} answer is not valid gzip data ({}); treated as failed", what, error);
    // Drops whatever the decompressor wrote before it failed.
    text.clear();
    return false;
}

void NetBase::Finish(const std::shared_ptr<NetInfo>& request, bool result, const std::string& text) {
    switch (request->_eNetCommand()) {
        case Commands::E::_QURATOR_INIT:
            // An empty answer counts as a failed init and also leads to the mirror.
            if (result && !text.empty()) {
                Receive(*request, text);
            } else {
                const std::string osCode = IDevInfo::_get() != nullptr ? IDevInfo::_get()->_OPERATING_SYSTEM() : "0";
                // With code "1" and account "42" the path is "/stat/init/h/42"; without device
                // info the letter is "a". If the mirror has no base, SendRoutine refuses the URL
                // and the handler gets "".
                request->SetReserve(BuildConfig::_URL_QURATOR_STATIC + "/stat/init/" + StoreLetter(osCode) + "/" +
                                    NetInfo::_TAVIK_ADS_ACCOUNT_ID);
                StartOrFail(request);
            }
            return;
        case Commands::E::_QURATOR_SCENARIO_GET:
        case Commands::E::_QURATOR_RESERVE:
        case Commands::E::_EVENT_RATE_APP:
        case Commands::E::_EVENT_REWARD:
            // A failure reaches the handler as "", so it has to accept an empty text.
            Receive(*request, result ? text : "");
            return;
        case Commands::E::_SESSION_TIME:
            m_sessionRunning = false;
            // Starts what was queued meanwhile; after a failure the queue waits for the next
            // queued request.
            if (result) StartQueueHead(false);
            return;
        case Commands::E::_EVENT_INSTALL:
            // Cleared only once the server has taken it, so a failed send leaves the stored value
            // in place.
            if (result && dbLocal::_get() != nullptr) dbLocal::_get()->Set_installRefferer("");
            return;
        default: FinishQueued(result);
    }
}

void NetBase::Receive(const NetInfo& request, const std::string& text) {
    if (!request._onReceive()) return;
    CrashGuard::Run("NetRequest", "OnReceive " + WhatOf(request),
                    [&] { request._onReceive()(text, request._objectExtra()); });
}

void NetBase::FinishQueued(bool result) {
    m_othersRunning = false;
    if (result) {
        // The head stays in the queue while it is in flight and leaves only on success, which
        // keeps the order over retries.
        if (!ml_netOthers.empty()) ml_netOthers.pop_front();
        StartQueueHead(false);
    } else {
        StartQueueHead(true);
    }
}

}  // namespace tavik::ads::sdk
