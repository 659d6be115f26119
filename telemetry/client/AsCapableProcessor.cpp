/*
 * Uploads events as they arrive and keeps each one until its upload has answered. process() only
 * queues work; dispatch() runs on the single dispatcher thread, collects finished uploads, puts
 * failed events ahead of the new one and hands their envelopes to the upload pool. Nothing but
 * process() starts a dispatch, so a failed event waits until another event arrives.
 */
#include "AsCapableProcessor.h"

#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryUtils.h"

#include <chrono>
#include <mutex>
#include <stdexcept>

namespace Telemetry {

AsCapableProcessor *AsCapableProcessor::instance(const Json::Value &configuration)
{
    // Also reached from a batched processor's dispatcher, when its store does not open.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static AsCapableProcessor *processor = nullptr;
    if (!processor)
        processor = new AsCapableProcessor(configuration);
    return processor;
}

AsCapableProcessor::AsCapableProcessor(const Json::Value &configuration)
    : Processor(configuration)
    , m_queueSize(static_cast<std::size_t>(intSetting(ConfigKeys::AsCapableQueueSize)))
{
    m_uploadPool.start(intSetting(ConfigKeys::NumThreads));
    // Exactly one thread: dispatches never overlap, and m_pendingUploads needs no lock.
    m_dispatcher.start(1);
}

int AsCapableProcessor::process(const std::string &requestType, const ClientEvent &event)
{
    m_dispatcher.enqueue(&AsCapableProcessor::dispatch, this, event, requestType);
    // 1 means queued; it says nothing about the upload.
    return 1;
}

void AsCapableProcessor::dispatch(const ClientEvent &event, const std::string &requestType)
{
    const std::string clientId = m_configuration[ConfigKeys::ClientId].asString();
    const std::string environment = m_configuration[ConfigKeys::Environment].asString();

    std::deque<ClientEvent> resend;
    for (auto it = m_pendingUploads.begin(); it != m_pendingUploads.end();) {
        // A zero wait only polls, so a slow upload stays in the list for a later dispatch and
        // holds nothing up.
        if (it->response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        int code = 0;
        try {
            // get() rethrows what the upload threw; that counts as no answer, so the event is sent
            // again.
            code = it->response.get();
        } catch (const std::exception &) {
            code = 0;
        }
        if (code == 0) {
            // Drops the oldest failure when full: with a queue size of 2 and failures A, B, C, A
            // goes and B, C stay. A size of 0 means no limit.
            if (m_queueSize > 0 && resend.size() >= m_queueSize)
                resend.pop_front();
            resend.push_back(std::move(it->event));
        }
        it = m_pendingUploads.erase(it);
    }
    // The new event is added after the limit was applied, so it never pushes a failed one out.
    resend.push_back(event);

    // Read once, so that envelope and upload agree even if the setting changes meanwhile.
    const bool stream = isKinesisEnabled();
    for (const ClientEvent &pending : resend) {
        std::string body;
        try {
            body = TelemetryUtils::buildEnvelope(pending, stream, clientId, requestType);
        } catch (const std::exception &e) {
            // Only this event is lost; the others of the list are still sent.
            TelemetryUtils::debugLog("Processor ('%s') | process | Error occured. Exception: %s",
                                     m_name.c_str(), e.what());
            continue;
        }
        m_pendingUploads.push_back({m_uploadPool.enqueue(&TelemetryUtils::upload, requestType, body,
                                                         environment, stream),
                                    pending});
    }
}

void AsCapableProcessor::flushDB()
{
    throw std::runtime_error("flushDB functionality is not supported for AsCapableProcessor. Set "
                             "the Processor mode to one of the Batched Processor");
}

} // namespace Telemetry
