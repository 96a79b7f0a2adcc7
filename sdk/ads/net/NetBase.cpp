#include "sdk/ads/net/NetBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Gzip.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/store/DevInfo.h"
#include "sdk/ads/store/dbLocal.h"

namespace tavik::ads::sdk {

namespace {

bool IsConfigured(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("file://", 0) == 0;
}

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

bool NetBase::IsGzipCommand(Commands::E command) {
    return command == Commands::E::_QURATOR_INIT || command == Commands::E::_QURATOR_SCENARIO_GET ||
           command == Commands::E::_QURATOR_RESERVE;
}

void NetBase::Send(std::shared_ptr<NetInfo> request) {
    const Commands::E command = request->_eNetCommand();
    if (IsImmediate(command)) {
        StartRoutine(std::move(request), false);
        return;
    }
    if (command == Commands::E::_SESSION_TIME) {
        m_sessionRunning = true;
        StartRoutine(std::move(request), false);
        return;
    }
    if (ml_netOthers.size() <= QUEUE_LIMIT) ml_netOthers.push_back(std::move(request));
    if (!m_sessionRunning) StartQueueHead(false);
}

void NetBase::StartQueueHead(bool withDelay) {
    if (ml_netOthers.empty() || m_othersRunning) return;
    m_othersRunning = true;
    StartRoutine(ml_netOthers.front(), withDelay);
}

void NetBase::StartRoutine(std::shared_ptr<NetInfo> request, bool withDelay) {
    if (auto* component = m_component.get()) component->StartRoutine(ROUTINE_NAME, SendRoutine(std::move(request), withDelay));
}

void NetBase::StepHttpOncePerFrame() {
    if (m_lastStepFrame == engine::Time::frameCount()) return;
    m_lastStepFrame = engine::Time::frameCount();
    m_http.Step();
}

engine::HttpRequest NetBase::HttpRequestOf(const NetInfo& request) const {
    const bool gzip = IsGzipCommand(request._eNetCommand());
    engine::HttpRequest http = request._eNetCommand() == Commands::E::_QURATOR_RESERVE
                                   ? engine::HttpRequest::Get(request._urlRequest())
                                   : engine::HttpRequest::Post(request._urlRequest(), request._postParams());
    http.headers = {{"Accept-Encoding", gzip ? "gzip" : ""}};
    return http;
}

engine::Routine NetBase::SendRoutine(std::shared_ptr<NetInfo> request, bool withDelay) {
    if (withDelay) co_await engine::WaitForSeconds{RETRY_DELAY_SECONDS};
    bool result = false;
    std::string text;
    if (IsConfigured(request->_urlRequest())) {
        const auto transfer = m_http.Send(HttpRequestOf(*request));
        while (!transfer->isDone()) {
            StepHttpOncePerFrame();
            if (!transfer->isDone()) co_await engine::WaitForFrames{1};
        }
        result = ReadAnswer(*request, *transfer, text);
    } else {
        engine::Log::Debug("NetRequest: {}: no server configured", request->_netCommand());
    }
    Finish(request, result, text);
}

bool NetBase::ReadAnswer(const NetInfo& request, const engine::HttpTransfer& transfer, std::string& text) const {
    const std::string what = request._eNetCommand() == Commands::E::_QURATOR_RESERVE ? "mirror" : request._netCommand();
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
    text.clear();
    return false;
}

void NetBase::Finish(const std::shared_ptr<NetInfo>& request, bool result, const std::string& text) {
    switch (request->_eNetCommand()) {
        case Commands::E::_QURATOR_INIT:
            if (result && !text.empty()) {
                if (request->_onReceive()) request->_onReceive()(text, request->_objectExtra());
            } else {
                const std::string osCode = DevInfo::_get() != nullptr ? DevInfo::_get()->_OPERATING_SYSTEM() : "0";
                request->SetReserve(BuildConfig::_URL_QURATOR_STATIC + "/stat/init/" + StoreLetter(osCode) + "/" +
                                    NetInfo::_TAVIK_ADS_ACCOUNT_ID);
                StartRoutine(request, false);
            }
            return;
        case Commands::E::_QURATOR_SCENARIO_GET:
        case Commands::E::_QURATOR_RESERVE:
        case Commands::E::_EVENT_RATE_APP:
        case Commands::E::_EVENT_REWARD:
            if (request->_onReceive()) request->_onReceive()(result ? text : "", request->_objectExtra());
            return;
        case Commands::E::_SESSION_TIME:
            m_sessionRunning = false;
            if (result) StartQueueHead(false);
            return;
        case Commands::E::_EVENT_INSTALL:
            if (result && dbLocal::_get() != nullptr) dbLocal::_get()->Set_installRefferer("");
            return;
        default: FinishQueued(result);
    }
}

void NetBase::FinishQueued(bool result) {
    m_othersRunning = false;
    if (result) {
        if (!ml_netOthers.empty()) ml_netOthers.pop_front();
        StartQueueHead(false);
    } else {
        StartQueueHead(true);
    }
}

}  // namespace tavik::ads::sdk
