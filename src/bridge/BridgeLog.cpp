/*
 * Builds each log line in memory, in a map slot keyed by thread id, and writes it out only when
 * the line ends. The constructor reads the switches and then opens the log; if either step leaves
 * logging off, entry() opens no line, so fragment(), dump() and endLine() find none to work on.
 * The registry mutex guards the logger's creation and destruction, the logger's own mutex its open
 * lines and file descriptor.
 */
#include "BridgeLog.h"

#include "BridgeText.h"
#include "PrivateFolder.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Indexed by Category, as are categoryLabels and m_switches, so the order must follow the enum.
const char *const categoryKeys[BridgeLog::CategoryCount] = {"api_data", "interface_log", "util",
                                                            "version"};
const char *const categoryLabels[BridgeLog::CategoryCount] = {"[api_data] ", "[interface_log] ",
                                                              "[util] ", "[version] "};

// Longest switch line that counts; longer lines are ignored whole.
constexpr std::size_t MaxSwitchLine = 29;

// The logger and its holder count. Function-local, so that holders built during the
// library's load-time construction find them initialised.
struct Registry
{
    std::mutex mutex;
    BridgeLog *log = nullptr;
    long holders = 0;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// Opens a file of the private folder: never through a symbolic link, never blocking on a
// FIFO, created 0600; anything but a regular file is refused.
int openPrivateFile(const std::string &path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    // Checks the open descriptor, not the path, so the file checked is the file used.
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Repeats write() until all bytes are out, since one call may take only part of them or be
// interrupted by a signal.
bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

BridgeLog::Holder::Holder()
    : m_log(&BridgeLog::acquire())
{}

// A copy counts as a holder of its own, because its destructor releases once too.
BridgeLog::Holder::Holder(const Holder &)
    : m_log(&BridgeLog::acquire())
{}

BridgeLog::Holder::~Holder()
{
    BridgeLog::release();
}

BridgeLog &BridgeLog::acquire()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.log)
        r.log = new BridgeLog;
    ++r.holders;
    return *r.log;
}

void BridgeLog::release()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.log || --r.holders > 0)
        return;
    // Still under the registry lock, so an acquire() at the same moment waits and then builds a
    // new logger, which reads the switches afresh.
    r.log->close();
    delete r.log;
    r.log = nullptr;
}

const char *BridgeLog::categoryKey(Category category)
{
    return categoryKeys[category];
}

BridgeLog::BridgeLog()
    : m_folder(Nolva::Platform::privateFolder())
{
    if (m_folder.empty())
        return;
    readSwitches();
    if (!m_loggingOn)
        return;
    m_fd = openPrivateFile(m_folder + "bridge.log", O_WRONLY | O_CREAT | O_APPEND);
    m_good = m_fd >= 0;
}

BridgeLog::~BridgeLog()
{
    close();
}

void BridgeLog::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd >= 0)
        ::close(m_fd);
    // Marks the descriptor as closed, since release() calls close() and the destructor then calls
    // it again.
    m_fd = -1;
    m_good = false;
}

// Keeps up to 29 characters of a line; a 30th sets tooLong and the line is skipped. End of file
// ends a line too, so a last line without a newline counts. "util=1" gives the name "util" and the
// value 1, while "util =1" matches no key, as the blank stays in the name.
void BridgeLog::readSwitches()
{
    const int fd = openPrivateFile(m_folder + "bridge.ini", O_RDONLY);
    if (fd < 0)
        return;
    FILE *file = fdopen(fd, "r");
    if (!file) {
        ::close(fd);
        return;
    }
    std::string text;
    bool tooLong = false;
    for (;;) {
        const int c = std::getc(file);
        if (c != EOF && c != '\n') {
            if (text.size() < MaxSwitchLine)
                text.push_back(static_cast<char>(c));
            else
                tooLong = true;
            continue;
        }
        const std::size_t equals = text.find('=');
        if (!tooLong && equals != std::string::npos)
            enableCategory(text.substr(0, equals), readDecimal32(text.c_str() + equals + 1));
        text.clear();
        tooLong = false;
        if (c == EOF)
            break;
    }
    std::fclose(file);
}

void BridgeLog::enableCategory(const std::string &name, int value)
{
    // Switches only turn on: a later "util=0" does not undo an earlier "util=1".
    if (value != 1)
        return;
    for (int i = 0; i < CategoryCount; ++i) {
        if (name == categoryKeys[i]) {
            m_switches[i] = 1;
            m_loggingOn = true;
        }
    }
}

bool BridgeLog::enabled(Category category) const
{
    const int i = static_cast<int>(category);
    return i >= 0 && i < CategoryCount && m_switches[i];
}

bool BridgeLog::appendToLine(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto line = m_openLines.find(std::this_thread::get_id());
    if (line == m_openLines.end())
        return false;
    line->second.append(text);
    return true;
}

void BridgeLog::entry(Category category, const char *name)
{
    if (!enabled(category))
        return;
    {
        // This lock must be gone before endLine(), which takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_good)
            return;
    }
    endLine();

    // asctime_r ends its text with a newline, so the name follows the label and time on a second,
    // indented line; the fallback keeps that shape without a time.
    char timeText[64] = "\n";
    const std::time_t now = std::time(nullptr);
    struct tm local;
    if (!localtime_r(&now, &local) || !asctime_r(&local, timeText))
        std::strcpy(timeText, "\n");

    std::string text = categoryLabels[category];
    text.append(timeText);
    text.append("  ");
    text.append(name ? name : "");
    text.push_back(':');
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openLines[std::this_thread::get_id()] = std::move(text);
}

void BridgeLog::fragment(const char *format, ...)
{
    if (!m_loggingOn || !format)
        return;
    char buffer[MaxFragment + 1];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return;
    appendToLine(std::string("(") + buffer + ")");
}

void BridgeLog::endLine()
{
    if (!m_loggingOn)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto line = m_openLines.find(std::this_thread::get_id());
    if (line == m_openLines.end())
        return;
    std::string text = std::move(line->second);
    // The slot goes before the write, so a line whose write fails is lost; the cleared m_good then
    // keeps entry() from opening another.
    m_openLines.erase(line);
    text.push_back('\n');
    if (m_good && !writeAll(m_fd, text.data(), text.size()))
        m_good = false;
}

void BridgeLog::dump(const void *addr, std::size_t len)
{
    if (!m_loggingOn)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_openLines.count(std::this_thread::get_id()) == 0)
            return;
    }
    // Numbers start at 1 in each new logger, so its dumps overwrite those an earlier one left
    // under the same numbers.
    const int32_t number = m_dumpCounter.fetch_add(1);
    const std::string path = m_folder + std::to_string(number) + "_bin.bridge";
    const int fd = openPrivateFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return;
    // A null addr with a nonzero len leaves an empty file that the line does not name; with a len
    // of 0 the empty file is named.
    const bool written = len == 0 || (addr && writeAll(fd, static_cast<const char *>(addr), len));
    ::close(fd);
    if (written)
        appendToLine("(file " + path + ")");
}
