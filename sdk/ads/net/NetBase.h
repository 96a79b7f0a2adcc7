#pragma once

#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Behaviour.h"
#include "sdk/ads/net/NetInfo.h"

#include <deque>
#include <memory>
#include <set>
#include <string>

namespace tavik::ads::sdk {

// Sends requests from routines on the SDK's entry component. Requests whose answer drives the SDK go at
// once; plain events and crash reports wait in the others queue, one in flight at a time, and the head is
// retried every 8.9 seconds until the server takes it.
class NetBase {
public:
    static inline std::string _AUTH_TOKEN;
    static constexpr std::size_t QUEUE_LIMIT = 232;
    static constexpr float RETRY_DELAY_SECONDS = 8.9f;
    static constexpr const char* ROUTINE_NAME = "NetBase_Send";

    void Send(std::shared_ptr<NetInfo> request);
    std::size_t othersCount() const { return ml_netOthers.size(); }
    // Transfers in flight (tests and benchmarks wait for the network with it).
    std::size_t transfersInFlight() const { return m_http.activeCount(); }

protected:
    NetBase(engine::Behaviour* component, engine::HttpSettings httpSettings);
    virtual ~NetBase();

private:
    engine::Routine SendRoutine(std::shared_ptr<NetInfo> request, bool withDelay);
    // False when no routine could start: the request is not sent.
    bool StartRoutine(std::shared_ptr<NetInfo> request, bool withDelay);
    // A request whose routine cannot start fails at once, as one without a server does.
    void StartOrFail(std::shared_ptr<NetInfo> request);
    void StartQueueHead(bool withDelay);
    void StepHttpOncePerFrame();
    engine::HttpRequest HttpRequestOf(const NetInfo& request) const;
    bool ReadAnswer(const NetInfo& request, const engine::HttpTransfer& transfer, std::string& text) const;
    void Finish(const std::shared_ptr<NetInfo>& request, bool result, const std::string& text);
    void FinishQueued(bool result);
    // Hands the answer to the request's handler; a throw in there becomes a crash report.
    static void Receive(const NetInfo& request, const std::string& text);
    // One line per kind of request whose server has no address.
    void SayNotConfigured(const NetInfo& request);
    static std::string WhatOf(const NetInfo& request);
    // The mark a request of this command keeps while its routine runs; none for the immediate ones.
    bool* RunningFlagOf(Commands::E command);
    static bool IsGzipCommand(Commands::E command);
    static bool IsImmediate(Commands::E command);

    engine::Ref<engine::Behaviour> m_component;
    bool m_sessionRunning = false;
    std::deque<std::shared_ptr<NetInfo>> ml_netOthers;
    bool m_othersRunning = false;
    engine::HttpClient m_http;
    long m_lastStepFrame = -1;
    std::set<Commands::E> m_notConfiguredSaid;
};

}  // namespace tavik::ads::sdk
