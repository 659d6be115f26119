/*
 * Gives the telemetry client its common helpers for JSON, text encoding, name checks, the store's
 * path, logging and time. The debug sink, clock, upload function and transport options can be
 * replaced at run time and sit in one shared object behind one lock. Callers take a copy or a
 * shared pointer under that lock and use it after release, so a replacement may arrive while the
 * old function is still running. With no replacement set, logging is silent, time comes from the
 * system clock and uploads go through sendPostRequest.
 */
#include "TelemetryUtils.h"

#include "ClientState.h"

#include <KeyedMachineId.h>
#include <PrivateFolder.h>
#include <Utf8.h>

#include <json/reader.h>
#include <json/writer.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace TelemetryUtils {

namespace {

// The replaceable parts. Never destroyed: worker threads may use them while the process exits.
struct Hooks
{
    std::mutex lock;
    std::shared_ptr<const DebugSink> sink;
    std::shared_ptr<const SystemClock> clock;
    std::shared_ptr<const UploadFunction> upload;
    TransportOptions transport;
};

Hooks &hooks()
{
    // Initialisation of a local static is thread-safe, so the first callers may race here.
    static Hooks *h = new Hooks;
    return *h;
}

// The slot must be passed by reference and copied only under the lock, because another thread may
// be swapping it. The returned pointer keeps the function alive for the caller even if it is
// replaced meanwhile.
template <typename T>
std::shared_ptr<const T> current(const std::shared_ptr<const T> &slot)
{
    std::lock_guard<std::mutex> guard(hooks().lock);
    return slot;
}

// An empty function clears the slot, which brings back the default behaviour.
template <typename T>
void replace(std::shared_ptr<const T> &slot, T function)
{
    std::shared_ptr<const T> next;
    if (function)
        next = std::make_shared<const T>(std::move(function));
    std::lock_guard<std::mutex> guard(hooks().lock);
    // After the swap, next holds the old function. It was declared before the guard, so it is
    // destroyed after the unlock, and the old function's destructor never runs under the lock.
    slot.swap(next);
}

} // namespace

// Kept between calls so that repeated parsing and writing need not rebuild the reader and writer.
// The stream is shared by successive writes, so one codec must not write from two threads at once.
struct JsonCodec::Parts
{
    std::unique_ptr<Json::CharReader> reader;
    std::unique_ptr<Json::StreamWriter> writer;
    std::ostringstream out;
};

JsonCodec::JsonCodec()
    : m_parts(std::make_unique<Parts>())
{
    // The reader's default settings.
    Json::CharReaderBuilder reader;
    m_parts->reader.reset(reader.newCharReader());
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    // Significant digits: 0.1 is written as 0.1, where 17 digits would give 0.10000000000000001.
    writer["precision"] = 15;
    m_parts->writer.reset(writer.newStreamWriter());
}

JsonCodec::~JsonCodec() = default;

// The reader throws past its nesting limit (1000 levels, which also bounds its recursion);
// that text is one that does not parse.
static bool readJson(Json::CharReader &reader, const std::string &text, Json::Value &value)
{
    std::string errors;
    try {
        return reader.parse(text.data(), text.data() + text.size(), &value, &errors);
    } catch (const std::exception &) {
        return false;
    }
}

// Text that does not parse gives a null value, just as the text "null" does; isValidJson tells the
// two apart.
Json::Value JsonCodec::parse(const std::string &text)
{
    Json::Value value;
    if (!readJson(*m_parts->reader, text, value))
        return Json::Value();
    return value;
}

std::string JsonCodec::write(const Json::Value &value)
{
    // Drops the previous result, which the new text would otherwise follow; clear() then resets
    // the stream's error flags.
    m_parts->out.str(std::string());
    m_parts->out.clear();
    m_parts->writer->write(value, &m_parts->out);
    return m_parts->out.str();
}

std::string toJsonString(const Json::Value &value)
{
    // Builds a whole codec for one call; a caller with many values does better to keep a
    // JsonCodec.
    return JsonCodec().write(value);
}

Json::Value parseJson(const std::string &text)
{
    return JsonCodec().parse(text);
}

bool isValidJson(const std::string &text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return readJson(*reader, text, value);
}

// For " ab " begin stops at 1 and end at 3, giving "ab". Text of spaces alone leaves begin equal
// to end and gives an empty string.
std::string trim(const std::string &text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string toUtf8(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc);
        // Each wchar_t is taken as a whole code point, so surrogates and values past the Unicode
        // range become U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        Nolva::Platform::appendUtf8(out, c);
    }
    return out;
}

// Never fails: a malformed byte becomes U+FFFD and decoding resumes at the next byte. For E2 82 AC
// the lead gives 2, then 0x82, then 0x20AC.
std::wstring fromUtf8(const std::string &text)
{
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t c = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        // A length of 0 means the byte cannot start a sequence. The bounds test comes before the
        // loop, so a sequence cut off at the end is never read past.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Refuses overlong forms: C0 80 decodes to 0, below the two-byte minimum of 0x80, and
        // yields two U+FFFD, one for each byte.
        if (valid && length > 1 && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out += static_cast<wchar_t>(0xFFFD);
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Accepts 1 to 64 ASCII letters, digits, '_' or '-'. databaseFilePath relies on this to keep '/'
// and '.' out of file names.
bool isValidRequestType(const std::string &requestType)
{
    if (requestType.empty() || requestType.size() > 64)
        return false;
    for (char ch : requestType) {
        const auto c = static_cast<unsigned char>(ch);
        // isalnum depends on the locale and may accept bytes from 0x80 up, so these are ruled out
        // separately.
        if (!std::isalnum(c) || c >= 0x80) {
            if (c != '_' && c != '-')
                return false;
        }
    }
    return true;
}

std::string machineGuid()
{
    return Nolva::Platform::keyedMachineId();
}

std::string databaseDirectory()
{
    return Telemetry::databaseDirectory();
}

std::string databaseFilePath(const std::string &name)
{
    const std::string folder = Telemetry::databaseDirectory() + "/Telemetry";
    // Checked before any folder is made, so a refused name leaves the disk untouched. An empty
    // name is let through.
    if (!name.empty() && !isValidRequestType(name)) {
        debugLog("TelemetryUtils | databaseFilePath | Invalid store name '%s'", name.c_str());
        throw std::runtime_error("Can not create the DB Directory");
    }
    // The store's folder follows the private-folder rule: the missing folders of the database
    // directory are created 0700, and "Telemetry" must be the user's own (tightened to 0700).
    if (Telemetry::databaseDirectory().empty() ||
        !Nolva::Platform::preparePrivateFolders(Telemetry::databaseDirectory(), "Telemetry")) {
        debugLog("Can't create the database file on path - '%s'. Error occured", folder.c_str());
        throw std::runtime_error("Can not create the DB Directory");
    }
    return folder + "/" + name + ".db";
}

// Formatting is skipped when no sink is set, though the arguments are still evaluated by the
// caller.
void debugLog(const char *format, ...)
{
    const std::shared_ptr<const DebugSink> sink = current(hooks().sink);
    if (!sink)
        return;
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return;
    // n is the full length, even if the text was cut. The newline needs room for itself and the
    // terminator, so 4094 is the longest text to get one; longer text reaches the sink without it,
    // cut at 4095 characters.
    if (n > 0 && n < 4095 && buffer[n - 1] != '\n') {
        buffer[n] = '\n';
        buffer[n + 1] = '\0';
    }
    (*sink)(buffer);
}

void trace(const char *, ...) {}

std::string productionDomainSuffix()
{
    return NOLVA_TELEMETRY_PROD_SUFFIX;
}

std::string testDomainSuffix()
{
    return NOLVA_TELEMETRY_TEST_SUFFIX;
}

std::uint64_t currentTimeMs()
{
    const std::shared_ptr<const SystemClock> clock = current(hooks().clock);
    if (clock)
        return (*clock)();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void setDebugSink(DebugSink sink)
{
    replace(hooks().sink, std::move(sink));
}

void setSystemClock(SystemClock clock)
{
    replace(hooks().clock, std::move(clock));
}

void setUploadFunction(UploadFunction upload)
{
    replace(hooks().upload, std::move(upload));
}

void setTransportOptions(const TransportOptions &options)
{
    std::lock_guard<std::mutex> guard(hooks().lock);
    hooks().transport = options;
}

// Returns a copy, so a send under way keeps its settings when others are set.
TransportOptions transportOptions()
{
    std::lock_guard<std::mutex> guard(hooks().lock);
    return hooks().transport;
}

// A replacement function receives the same arguments and its result is returned unchanged;
// sendPostRequest is then not called at all.
int upload(const std::string &requestType, const std::string &body, const std::string &environment,
           bool stream)
{
    const std::shared_ptr<const UploadFunction> function = current(hooks().upload);
    if (function)
        return (*function)(requestType, body, environment, stream);
    return sendPostRequest(requestType, body, environment, stream);
}

} // namespace TelemetryUtils
