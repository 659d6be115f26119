/*
 * Builds a telemetry event's endpoint URL and JSON envelope, and sends a finished body over HTTPS
 * with libcurl. The stream flag decides the host label, path, envelope layout and HTTP verb, so
 * the envelope and its send must be given the same value. A send works out the URL itself, takes
 * one snapshot of the transport options, may probe a local proxy first, and returns the HTTP code.
 */
#include "TelemetryUtils.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace TelemetryUtils {

namespace {

const char *const ProxyProbeUrl = "http://127.0.0.1:5465";
const char *const ProxyUrl = "socks5://127.0.0.1:5465";

std::string toLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The client reads nothing of an answer but its code: the body is dropped as it arrives, so an
// answer of any length costs no memory and never reaches the program's standard output (libcurl's
// default destination).
std::size_t discardBody(char *, std::size_t size, std::size_t count, void *)
{
    // libcurl takes a smaller return value as a write error and aborts the transfer, so the full
    // size is reported as consumed.
    return size * count;
}

// Time-outs and the answer's destination, shared by the upload and the proxy probe.
void applyCommonOptions(CURL *curl, const TransportOptions &options)
{
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
}

// Whether the local test proxy answers on its port.
bool proxyAnswers(const TransportOptions &options)
{
    CURL *probe = curl_easy_init();
    if (!probe)
        return false;
    curl_easy_setopt(probe, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(probe, CURLOPT_URL, ProxyProbeUrl);
    // CURLOPT_FAILONERROR is not set, so an HTTP error status still counts as an answer; a refused
    // connection or a time-out does not.
    curl_easy_setopt(probe, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(probe, CURLOPT_PROXY, "");
    applyCommonOptions(probe, options);
    const CURLcode result = curl_easy_perform(probe);
    curl_easy_cleanup(probe);
    return result == CURLE_OK;
}

} // namespace

void initializeTransport()
{
    // call_once makes a second thread wait until the first has finished curl_global_init, so
    // neither goes on to create a handle too early.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string buildEndpointUrl(bool stream, const std::string &requestType,
                             const std::string &environment)
{
    const std::string env = toLower(environment);
    const std::string type = toLower(requestType);
    const std::string label = stream ? "telemetry" : "datacollection";
    const std::string host = env == "prod" ? label + productionDomainSuffix()
                                           : label + "." + env + testDomainSuffix();
    if (stream)
        return "https://" + host + "/rest/v1/" + type + "/records";
    // Types other than these two share "structured"; the envelope's request_type still tells them
    // apart.
    const std::string streamName = type == "boss"        ? "boss"
                                   : type == "test_data" ? "test_data"
                                                         : "structured";
    return "https://" + host + "/datacollection/rest/v1/noauth/" + streamName;
}

// In both modes a payload that is not an array is sent as an empty array. requestType is used only
// outside stream mode, since a stream URL already carries it.
std::string buildEnvelope(const Telemetry::ClientEvent &event, bool stream,
                          const std::string &clientId, const std::string &requestType)
{
    const std::string id = trim(clientId);
    Json::Value envelope(Json::objectValue);
    if (stream) {
        Json::Value payload = event.payload;
        if (!payload.isArray())
            payload = Json::Value(Json::arrayValue);
        for (Json::Value &element : payload) {
            if (!element.isObject())
                throw Json::LogicError("Stream payload element is not an object");
            // Replaces any client_id or request_ts the element already holds. The clock is read
            // for each element, so times within one body can differ.
            element["client_id"] = id;
            element["request_ts"] = Json::UInt64(currentTimeMs());
        }
        envelope["payload"] = payload;
    } else {
        Json::Value header(Json::objectValue);
        header["request_ts"] = Json::UInt64(currentTimeMs());
        header["request_type"] = requestType;
        header["client_id"] = id;
        // Runs after the fixed fields, so an optional header named "client_id" replaces the one
        // set above. asString throws on a nested array or object.
        if (event.optionalHeaders.isObject()) {
            for (const std::string &name : event.optionalHeaders.getMemberNames())
                header[name] = event.optionalHeaders[name].asString();
        }
        envelope["header"] = header;
        envelope["payload"] =
                event.payload.isArray() ? event.payload : Json::Value(Json::arrayValue);
    }
    const std::string body = toJsonString(envelope);
    trace("%s", body.c_str());
    return body;
}

// Returns 0 when no handle could be made or no response code arrived, and -1 when the code cannot
// be read.
int sendPostRequest(const std::string &requestType, const std::string &body,
                    const std::string &environment, bool stream)
{
    initializeTransport();
    const char *service = stream ? "Kinesis" : "Datacollection";
    const std::string url = buildEndpointUrl(stream, requestType, environment);
    const std::string env = toLower(environment);
    const TransportOptions options = transportOptions();

    CURL *curl = curl_easy_init();
    if (!curl) {
        debugLog("%s curl error: %s", service, curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        return 0;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    // libcurl writes into this buffer during the transfer, so it must outlive the handle.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // CURLOPT_POSTFIELDS below makes the request a POST; the custom request changes only the verb,
    // so both modes send the body alike.
    if (stream)
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    else
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so body must stay alive until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!options.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_slist *connectTo = nullptr;
    for (const std::string &entry : options.connectTo)
        connectTo = curl_slist_append(connectTo, entry.c_str());
    if (connectTo)
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
    applyCommonOptions(curl, options);

    // The probe runs again for each upload to these environments, and its wait adds to the send.
    // If it fails, the upload goes on without this proxy.
    if ((env == "dogfood" || env == "test") && proxyAnswers(options))
        curl_easy_setopt(curl, CURLOPT_PROXY, ProxyUrl);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        debugLog("%s curl error: %s", service,
                 errorText[0] ? errorText : curl_easy_strerror(result));

    // Read even after a transfer error, which is logged but does not end the function.
    long code = -1;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK)
        code = -1;
    if (code != 200 && code != 204)
        debugLog("TelemetryUtils| sendPostRequest | Telemetry not sent. Received '%ld' "
                 "responseCode for JSON - %s",
                 code, body.c_str());

    // The handle refers to both lists, so it goes first. Freeing a null list does nothing.
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    curl_slist_free_all(connectTo);
    return static_cast<int>(code);
}

} // namespace TelemetryUtils
