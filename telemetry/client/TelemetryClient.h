#pragma once

#include "ClientEvent.h"

#include <json/value.h>

#include <atomic>
#include <mutex>
#include <string>

namespace Telemetry {
class Processor;
}

// The process-wide telemetry client: its configuration and the current processor. Created by
// the first successful init and never destroyed. init, setup, processEvent and flushDB are
// called from the one thread that drives the client; configuration() from any thread.
class TelemetryClient
{
public:
    // The client, or null before the first successful init.
    static TelemetryClient *instance();

    // Creates the client when there is none, then runs setup. Throws std::runtime_error or
    // std::out_of_range with the failure's text.
    static void init(const Json::Value &configuration, const std::string &clientId,
                     const std::string &requestType);

    // Merges configuration (copy, then check, key by key in byte order of the names), sets the
    // store folder and stream mode, and chooses the processor. Throws on the first key without a
    // definition (the keys before it stay merged), on an empty store folder, and when a batched
    // processor's store folder cannot be made.
    void setup(const Json::Value &configuration);

    // 0 refused (disabled), -1 ignored (empty payload), otherwise the processor's result.
    int processEvent(const Telemetry::ClientEvent &event, const std::string &requestType);

    // Throws the processor's error when it stores nothing.
    void flushDB();

    Json::Value configuration() const;

    // See Telemetry::waitForStartUpPass.
    void waitForStartUpPass() const;

    // Makes fallback the current processor if failed still is (a batched processor whose store
    // did not open); any thread.
    void replaceProcessor(Telemetry::Processor *failed, Telemetry::Processor *fallback);

private:
    TelemetryClient(const std::string &clientId, const std::string &requestType);

    mutable std::mutex m_configurationLock;
    Json::Value m_configuration; // written under the lock
    std::atomic<Telemetry::Processor *> m_processor{nullptr};

    static std::atomic<TelemetryClient *> s_instance;
};
