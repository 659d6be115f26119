/*
 * Runs DownloadManager against a scripted HTTPS server on localhost and checks what a caller can
 * observe. Most tests follow one path: a Fixture is built, the answers to HEAD and GET are
 * scripted before the download starts, the test waits for downloadComplete, then compares the
 * results, the error, the folder content or the requests the server saw. Tests with a case table
 * build a new Fixture for each case, which keeps files and signals of one case out of the next.
 * Two tests, on name generation and on the download folder function, need no server.
 */
#include "DownloadManager.h"

#include "HttpsServer.h"
#include "MailTestSupport.h"
#include "TestCertificates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using MailTest::certificates;
using MailTest::waitUntil;
using Nolva::Test::HttpsServer;
using Nolva::Test::PemIdentity;
using Nolva::Test::ScriptedAnswer;

namespace {

const std::string Body = "firmware image body\n";

// Status and mode keep their defaults, so a test that needs a 404 or a stall changes the returned
// object.
ScriptedAnswer answer(const std::string &body,
                      std::vector<std::pair<std::string, std::string>> headers = {})
{
    ScriptedAnswer scripted;
    scripted.body = body;
    scripted.headers = std::move(headers);
    return scripted;
}

// A loopback server, a manager, a downloader on it and a fresh download folder.
struct Fixture
{
    explicit Fixture(const PemIdentity &identity = certificates().trusted())
        : server(identity, 60s, 10s)
    {
        MailTest::startApplicationTrustingTestCa();
        // gtest's ASSERT macros cannot be used in a constructor, so the outcome goes into ok,
        // which each test asserts before anything else. The chain stops at the first failure: the
        // server is started only with valid certificates, and dl is made only in a valid root.
        ok = certificates().isValid() && server.start() && root.isValid() &&
             QDir(root.path()).mkdir(QStringLiteral("dl"));
        // Without this, a proxy configured for the application or the machine could take the
        // requests meant for localhost.
        manager.setProxy(QNetworkProxy::NoProxy);
        downloader = new DownloadManager(&manager, nullptr);
        // Completions are appended rather than overwritten, so comparing the whole list also
        // reveals a second, unwanted one.
        QObject::connect(downloader, &DownloadManager::downloadComplete,
                         [this](bool result) { results.push_back(result); });
    }
    // Runs before the members are destroyed, so the downloader goes while the manager it was given
    // and the results list its signal writes to still exist.
    ~Fixture() { delete downloader; }

    QUrl url(const QString &path) const
    {
        // The path is substituted last because arg looks for place markers in the whole string:
        // put in earlier, the "%2F" of an encoded path could be taken for marker 2.
        return QUrl(QStringLiteral("https://localhost:%1%2").arg(server.port()).arg(path));
    }
    QString folder() const { return root.filePath(QStringLiteral("dl")); }

    // Serves body at path for HEAD and GET (the HEAD answer gets the same headers).
    void serve(const std::string &path, const ScriptedAnswer &scripted)
    {
        server.setAnswer("HEAD", path, scripted);
        server.setAnswer("GET", path, scripted);
    }

    // True once at least n completions have come, which does not rule out more; tests that need
    // the exact number compare results afterwards.
    bool finished(std::size_t n = 1) const
    {
        return waitUntil([&] { return results.size() >= n; });
    }

    std::vector<std::string> methods() const
    {
        std::vector<std::string> seen;
        for (const auto &request : server.requests())
            seen.push_back(request.method);
        return seen;
    }

    // The "<missing>" text keeps an unreadable file apart from an empty one, which reads as an
    // empty array. The test with an empty body depends on that difference.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Declared first and so destroyed last: the folder is removed after the downloader, the
    // manager and the server have gone.
    QTemporaryDir root;
    HttpsServer server;
    QNetworkAccessManager manager;
    DownloadManager *downloader = nullptr;
    std::vector<bool> results;
    bool ok = false;
};

// Every entry of a folder, hidden ones (a download's temporary file) included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Bytes in the files this process holds open in folder: a download's temporary file, which may
// have no name there until it is renamed into place.
qint64 openFileBytes(const QString &folder)
{
    // The links under /proc/self/fd hold resolved paths, so the folder must be canonical too, or a
    // temporary directory reached through a symbolic link would never match. The closing slash
    // keeps a sibling such as "dl2" out.
    const std::string prefix = QFileInfo(folder).canonicalFilePath().toStdString() + "/";
    qint64 total = 0;
    const QStringList descriptors =
            QDir(QStringLiteral("/proc/self/fd"))
                    .entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &descriptor : descriptors) {
        const std::string link = "/proc/self/fd/" + descriptor.toStdString();
        char target[4096];
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        struct stat status = {};
        // readlink gives -1 on failure, for instance for the descriptor that listed the directory
        // and is closed by now, and it writes no terminating zero, hence the string built from
        // length. An unnamed temporary file still has a link text that starts with its folder, and
        // stat through the link reaches the open file without needing a name.
        if (length > 0 &&
            std::string(target, static_cast<std::size_t>(length)).rfind(prefix, 0) == 0 &&
            stat(link.c_str(), &status) == 0)
            total += status.st_size;
    }
    return total;
}

// The server makes up the body itself, so a case just above MaxFileBytes needs no string of that
// size in the test.
ScriptedAnswer generated(std::uint64_t bytes)
{
    ScriptedAnswer scripted;
    scripted.generatedBodyBytes = bytes;
    return scripted;
}

// toHex gives lower case, while the tests expect MD5Hash in upper case, so comparisons with it add
// toUpper.
QString md5(const std::string &body)
{
    return QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::fromStdString(body), QCryptographicHash::Md5)
                    .toHex());
}

} // namespace

// How the saved file is named: server offer, URL, generated fallback, caller's name; a name the
// server chooses never leaves the download folder.
TEST(DownloadManagerTest, NamesTheSavedFileAndKeepsItInTheFolder)
{
    struct Case
    {
        const char *what;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        QString givenName;
        QString expected;
    };
    // The name goes between the quotes unescaped. The backslash case thus sends two backslashes,
    // which a quoted header string reads as one, giving "..\y"; with the backslash taken as a
    // separator, y is left.
    const auto disposition = [](const std::string &name) {
        return std::vector<std::pair<std::string, std::string>>{
                {"Content-Disposition", "attachment; filename=\"" + name + "\""}};
    };
    // temp.bin is the fallback made from the suffix set below. An offer of ".." leaves no usable
    // name, so the URL's a.bin is expected instead. In the last case the URL part decodes to
    // "../../z", of which only the piece after the last slash may remain.
    const std::vector<Case> cases = {
            {"no offer, no URL name", "/files/", {}, {}, "temp.bin"},
            {"offered name", "/files/", disposition("fw.bin"), {}, "fw.bin"},
            {"URL name", "/files/image.bin", {}, {}, "image.bin"},
            {"given name wins", "/files/", disposition("fw.bin"), "mine.bin", "mine.bin"},
            {"offer climbing out", "/files/", disposition("../x"), {}, "x"},
            {"absolute offer", "/files/", disposition("/etc/nolva-x"), {}, "nolva-x"},
            {"backslash offer", "/files/", disposition("..\\\\y"), {}, "y"},
            {"offer of ..", "/files/a.bin", disposition(".."), {}, "a.bin"},
            {"encoded URL name climbing out", "/files/..%2F..%2Fz", {}, {}, "z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        f.serve(c.path, answer(Body, c.headers));
        // Matters only for the case with neither an offered name nor one in the URL; the other
        // cases show that the suffix is not added to a name that was found.
        f.downloader->setUniqueFileNameSuffix(QStringLiteral("bin"));
        if (c.givenName.isEmpty())
            f.downloader->downloadNewFile(f.url(QString::fromStdString(c.path)), f.folder());
        else
            f.downloader->downloadNewFile(f.url(QString::fromStdString(c.path)), f.folder(),
                                          c.givenName);
        ASSERT_TRUE(f.finished());
        EXPECT_TRUE(f.results.front());
        EXPECT_EQ(f.downloader->fileName(), c.expected);
        EXPECT_EQ(QDir(f.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{c.expected});
        EXPECT_EQ(Fixture::contents(QDir(f.folder()).filePath(c.expected)),
                  QByteArray::fromStdString(Body));
        // A name that climbed one level, such as "../x", would show up here beside dl.
        EXPECT_EQ(QDir(f.root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("dl")});
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/etc/nolva-x")));
        EXPECT_EQ(f.methods(), (std::vector<std::string>{"HEAD", "GET"}));
    }
}

// The URL ends in a slash and the answer offers no name, so the name has to be generated; with the
// unique-name switch on it is a GUID instead of "temp".
TEST(DownloadManagerTest, GeneratedNameIsAGuidWithTheSuffix)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    f.serve("/files/", answer(Body));
    f.downloader->setGenerateUniqueFileName(true);
    f.downloader->setUniqueFileNameSuffix(QStringLiteral("exe"));
    f.downloader->downloadNewFile(f.url(QStringLiteral("/files/")), f.folder());
    ASSERT_TRUE(f.finished());
    const QString name = f.downloader->fileName();
    EXPECT_TRUE(name.endsWith(QLatin1String(".exe")));
    // chopped(4) takes off ".exe", and fromString gives a null QUuid for text that is not a GUID.
    EXPECT_FALSE(QUuid::fromString(name.chopped(4)).isNull()) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(f.downloader->absoluteFilePath()));
}

// A target that cannot be removed (a directory) is saved beside it under a counted name; when
// that name is taken too, or the file cannot be written at all, the download fails with 201 and
// leaves nothing behind.
TEST(DownloadManagerTest, TargetInTheWay)
{
    struct Case
    {
        const char *what;
        QStringList directories; // made in the folder beforehand
        QStringList files;
        bool folderMissing;
        QString savedAs; // empty: nothing saved, error 201
    };
    // The number expected is one more than the count of matching entries. In the first two cases
    // two entries match, which gives 3, and "fw.bin.part" is one of them. In the third, fw.bin and
    // "fw (3).bin" again give 3, which is taken; "other" must not count, since three matches would
    // give the free "fw (4).bin" and the download would succeed.
    const std::vector<Case> cases = {
            {"clash renamed", {"fw.bin"}, {"fw (1).bin"}, false, "fw (3).bin"},
            {"every matching name counts", {"fw.bin"}, {"fw.bin.part"}, false, "fw (3).bin"},
            {"renamed target taken", {"fw.bin", "fw (3).bin", "other"}, {}, false, {}},
            {"folder missing", {}, {}, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        QDir folder(f.folder());
        for (const QString &directory : c.directories) {
            ASSERT_TRUE(folder.mkdir(directory));
        }
        for (const QString &name : c.files) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Taking away the dl folder that the Fixture made leaves no place for the temporary file.
        // Both listings are then empty, so the comparison with before also shows that the folder's
        // content was not recreated.
        if (c.folderMissing) {
            ASSERT_TRUE(folder.removeRecursively());
        }
        // Hidden entries are listed as well, so a temporary file left behind would make the later
        // listing differ.
        const QStringList before =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QSignalSpy errors(f.downloader, &DownloadManager::errorChanged);
        QSignalSpy renamed(f.downloader, &DownloadManager::fileNameChanged);
        f.serve("/files/fw", answer(Body));
        f.downloader->downloadNewFile(f.url(QStringLiteral("/files/fw")), f.folder(),
                                      QStringLiteral("fw.bin"));
        // Drops the signals sent while the call itself set the given name. What is left to check
        // is that switching to the counted name sends no fileNameChanged, although fileName()
        // returns the new name afterwards; a listener has to read it on completion.
        renamed.clear();
        ASSERT_TRUE(f.finished());
        EXPECT_TRUE(renamed.isEmpty());
        QStringList after =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (c.savedAs.isEmpty()) {
            EXPECT_FALSE(f.results.front());
            // ContentAccessDenied is the 201 named above; the spy shows that it is announced
            // exactly once.
            EXPECT_EQ(f.downloader->error(), QNetworkReply::ContentAccessDenied);
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.front().front().value<QNetworkReply::NetworkError>(),
                      QNetworkReply::ContentAccessDenied);
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(f.results.front());
            EXPECT_EQ(f.downloader->fileName(), c.savedAs);
            EXPECT_EQ(Fixture::contents(folder.filePath(c.savedAs)),
                      QByteArray::fromStdString(Body));
            // With the one new entry taken out, equality means that the old entries are all still
            // there and nothing else was added.
            after.removeOne(c.savedAs);
            EXPECT_EQ(after, before);
        }
    }
}

// A mismatch fails the result but not the transfer: the data, the hash, the full progress and both
// completion flags are expected to be the same in all four cases. With no expected hash there is
// nothing to compare, and the download counts as good.
TEST(DownloadManagerTest, ComparesTheMd5IgnoringCase)
{
    struct Case
    {
        const char *what;
        QString expected;
        bool result;
    };
    const std::vector<Case> cases = {
            {"lower case", md5(Body), true},
            {"upper case", md5(Body).toUpper(), true},
            {"other body", md5("other"), false},
            {"none expected", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        f.serve("/m", answer(Body));
        f.downloader->setComparableMD5Hash(c.expected);
        // Attached after the expected hash is set, so a signal from that setter would not be
        // counted, only those from the download.
        QSignalSpy compared(f.downloader, &DownloadManager::md5HashEqualChanged);
        f.downloader->downloadNewData(f.url(QStringLiteral("/m")));
        ASSERT_TRUE(f.finished());
        EXPECT_EQ(f.results.front(), c.result);
        EXPECT_EQ(f.downloader->MD5Hash(), md5(Body).toUpper());
        EXPECT_EQ(f.downloader->data(), QByteArray::fromStdString(Body));
        // The comparison is announced once whenever a hash was expected, also when it does not
        // match, and not at all without one.
        EXPECT_EQ(compared.size(), c.expected.isEmpty() ? 0 : 1);
        EXPECT_EQ(f.downloader->progress(), 100);
        EXPECT_TRUE(f.downloader->fullyDownloaded());
        EXPECT_TRUE(f.downloader->complete());
    }
}

// A reader of MD5Hash on every progress step (a QML binding) sees the hash of the body so far.
TEST(DownloadManagerTest, HashReadOnEveryStepMatchesTheWholeBody)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    // The largest body kept in memory; the server's filler is 'x'.
    ScriptedAnswer large = generated(DownloadManager::MaxDataBytes);
    // In parts, so that the body is read in several steps on any machine.
    large.pauseBetweenParts = std::chrono::milliseconds(1);
    f.serve("/large", large);
    const std::string body(large.generatedBodyBytes, 'x');
    f.downloader->setComparableMD5Hash(md5(body));
    int steps = 0;
    // Stays false after the first mismatch, and the && below then skips further hashing. Hashing
    // all the data again on each step is costly, but it gives a value that does not depend on the
    // manager's running hash.
    bool eachMatched = true;
    QObject::connect(f.downloader, &DownloadManager::MD5HashChanged, [&] {
        ++steps;
        // The signal has to come when data and hash both include the newest piece; sent between
        // the two updates, it would make this comparison fail.
        const QByteArray sofar = f.downloader->data();
        eachMatched =
                eachMatched &&
                f.downloader->MD5Hash() ==
                        QString::fromLatin1(QCryptographicHash::hash(sofar, QCryptographicHash::Md5)
                                                    .toHex()
                                                    .toUpper());
    });
    f.downloader->downloadNewData(f.url(QStringLiteral("/large")));
    ASSERT_TRUE(f.finished());
    EXPECT_TRUE(f.results.front());
    EXPECT_EQ(f.downloader->data().size(), DownloadManager::MaxDataBytes);
    // With a single step the check would say no more than a comparison of the finished body.
    EXPECT_GT(steps, 1);
    EXPECT_TRUE(eachMatched);
}

// The GET at this path would succeed, so a download that went on after the HEAD timed out would
// show up as a good result, a saved file and a second request.
TEST(DownloadManagerTest, StalledHeadTimesOutWithoutAGet)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    ScriptedAnswer stall;
    stall.mode = ScriptedAnswer::Mode::NeverAnswer;
    f.server.setAnswer("HEAD", "/slow", stall);
    f.server.setAnswer("GET", "/slow", answer(Body));
    QSignalSpy canceled(f.downloader, &DownloadManager::downloadCanceled);
    f.downloader->downloadNewFile(f.url(QStringLiteral("/slow")), f.folder());
    EXPECT_TRUE(f.downloader->started());
    // The HEAD reached the server and stands unanswered; a shortened time-out then ends it.
    ASSERT_TRUE(waitUntil([&] { return !f.server.requests().empty(); }));
    EXPECT_TRUE(f.results.empty());
    f.downloader->setHeadTimeoutMs(50);
    ASSERT_TRUE(f.finished());
    // Gives a late GET or a second completion the chance to appear before the exact comparisons.
    MailTest::spin(100);
    EXPECT_EQ(f.results, std::vector<bool>{false});
    EXPECT_EQ(f.downloader->error(), QNetworkReply::TimeoutError);
    // A time-out is also announced as a cancel, once, while error() still tells the two apart by
    // TimeoutError.
    EXPECT_EQ(canceled.size(), 1);
    EXPECT_TRUE(f.downloader->complete());
    EXPECT_EQ(f.methods(), std::vector<std::string>{"HEAD"});
    EXPECT_TRUE(QDir(f.folder()).isEmpty());
}

// A failed HEAD does not stop the GET; a failed GET saves nothing (no error page as the file).
TEST(DownloadManagerTest, FailedRequests)
{
    {
        Fixture f;
        ASSERT_TRUE(f.ok);
        ScriptedAnswer drop;
        drop.mode = ScriptedAnswer::Mode::Drop;
        f.server.setAnswer("HEAD", "/h", drop);
        f.server.setAnswer("GET", "/h", answer(Body));
        f.downloader->downloadNewData(f.url(QStringLiteral("/h")));
        ASSERT_TRUE(f.finished());
        // Only the last request is checked, so the test does not depend on how often the HEAD is
        // sent before it counts as failed.
        EXPECT_EQ(f.methods().back(), "GET");
        EXPECT_EQ(f.downloader->data(), QByteArray::fromStdString(Body));
        // The body arrives whole, yet the error of the HEAD stays and makes the result false. A
        // caller must not take filled data for a good download.
        EXPECT_TRUE(f.downloader->hasError());
        EXPECT_FALSE(f.results.front());
    }
    {
        Fixture f;
        ASSERT_TRUE(f.ok);
        ScriptedAnswer missing = answer("<html>not here</html>");
        missing.status = 404;
        f.serve("/gone.bin", missing);
        QFile old(QDir(f.folder()).filePath(QStringLiteral("gone.bin")));
        // write returns the number of bytes taken, 8 for "previous". This file has the name the
        // download would get, so an error page saved in its place would change the content checked
        // at the end.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("previous") == 8);
        old.close();
        f.downloader->downloadNewFile(f.url(QStringLiteral("/gone.bin")), f.folder());
        ASSERT_TRUE(f.finished());
        EXPECT_FALSE(f.results.front());
        EXPECT_EQ(f.downloader->error(), QNetworkReply::ContentNotFoundError);
        EXPECT_EQ(Fixture::contents(old.fileName()), QByteArray("previous"));
    }
}

// Certificates are verified: an untrusted or wrong-name server fails and nothing is written.
TEST(DownloadManagerTest, RefusesUnverifiedServers)
{
    // The first identity fails on its issuer, the second on the host name, as the URL says
    // localhost; both must end in the same handshake error.
    for (const PemIdentity *identity : {&certificates().untrusted(), &certificates().wrongName()}) {
        Fixture f(*identity);
        ASSERT_TRUE(f.ok);
        f.serve("/fw.bin", answer(Body));
        f.downloader->downloadNewFile(f.url(QStringLiteral("/fw.bin")), f.folder());
        ASSERT_TRUE(f.finished());
        EXPECT_FALSE(f.results.front());
        EXPECT_EQ(f.downloader->error(), QNetworkReply::SslHandshakeFailedError);
        EXPECT_TRUE(f.downloader->data().isEmpty());
        EXPECT_TRUE(QDir(f.folder()).isEmpty());
    }
}

// Progress stays 0 while the total is unknown (-1) or zero; an empty body is still a complete
// download.
TEST(DownloadManagerTest, ProgressWithoutATotal)
{
    {
        Fixture f;
        ASSERT_TRUE(f.ok);
        f.serve("/empty", answer(""));
        QSignalSpy progress(f.downloader, &DownloadManager::progressChanged);
        f.downloader->downloadNewFile(f.url(QStringLiteral("/empty")), f.folder(),
                                      QStringLiteral("e.bin"));
        ASSERT_TRUE(f.finished());
        EXPECT_TRUE(f.results.front());
        for (const auto &step : progress)
            EXPECT_EQ(step.front().toInt(), 0);
        // An empty array, not "<missing>", proves that the file was created although no byte
        // arrived.
        EXPECT_EQ(Fixture::contents(f.downloader->absoluteFilePath()), QByteArray());
    }
    {
        Fixture f;
        ASSERT_TRUE(f.ok);
        ScriptedAnswer endless;
        endless.endlessBody = true;
        f.serve("/stream", endless);
        QSignalSpy progress(f.downloader, &DownloadManager::progressChanged);
        f.downloader->downloadNewFile(f.url(QStringLiteral("/stream")), f.folder(),
                                      QStringLiteral("s.bin"));
        // Both conditions are needed: the byte count shows that the body is flowing into the
        // temporary file, and a recorded progress step keeps the loop below from passing on an
        // empty list.
        ASSERT_TRUE(waitUntil(
                [&] { return openFileBytes(f.folder()) > 100000 && !progress.isEmpty(); }));
        EXPECT_TRUE(f.downloader->data().isEmpty());
        f.downloader->cancel();
        // Compared without waiting, because cancel must report the completion before it returns.
        EXPECT_EQ(f.results, std::vector<bool>{false});
        ASSERT_FALSE(progress.isEmpty());
        for (const auto &step : progress)
            EXPECT_EQ(step.front().toInt(), 0);
        EXPECT_FALSE(f.downloader->fullyDownloaded());
        EXPECT_TRUE(entries(f.folder()).isEmpty());
        f.server.stop();
    }
}

// A new download, or a cancel, ends the running one with exactly one completion.
TEST(DownloadManagerTest, NewDownloadEndsTheRunningOne)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    QSignalSpy canceled(f.downloader, &DownloadManager::downloadCanceled);
    // With nothing running, cancel still reports one false completion and leaves the manager
    // complete. Both lists are cleared afterwards so that the counts below start from zero.
    f.downloader->cancel();
    EXPECT_EQ(f.results, std::vector<bool>{false});
    EXPECT_TRUE(f.downloader->complete());
    f.results.clear();
    canceled.clear();

    ScriptedAnswer stall;
    stall.mode = ScriptedAnswer::Mode::NeverAnswer;
    f.server.setAnswer("HEAD", "/slow", stall);
    f.serve("/fast", answer(Body));
    f.downloader->downloadNewData(f.url(QStringLiteral("/slow")));
    // Makes sure that the first download is really under way, with its HEAD unanswered, when the
    // second one is started.
    ASSERT_TRUE(waitUntil([&] { return !f.server.requests().empty(); }));
    f.downloader->downloadNewData(f.url(QStringLiteral("/fast")));
    // There is no wait before this check: starting the second download must finish the first one
    // within the call, so the completions arrive in the order false, true.
    EXPECT_EQ(f.results, std::vector<bool>{false});
    EXPECT_EQ(canceled.size(), 1);
    ASSERT_TRUE(f.finished(2));
    MailTest::spin(100);
    EXPECT_EQ(f.results, (std::vector<bool>{false, true}));
    EXPECT_EQ(f.downloader->data(), QByteArray::fromStdString(Body));
    // The error left by the ended download must not carry over into the next one.
    EXPECT_FALSE(f.downloader->hasError());
    f.server.stop();
}

// Once a name is set, generateFileName leaves it alone, even when it is handed another name, and
// sends no further signal. The first call gives "temp.bin" because unique names are not switched
// on.
TEST(DownloadManagerTest, ASetNameIsNotRegenerated)
{
    MailTest::startApplicationTrustingTestCa();
    DownloadManager downloader;
    downloader.setUniqueFileNameSuffix(QStringLiteral("bin"));
    QSignalSpy named(&downloader, &DownloadManager::fileNameChanged);
    downloader.generateFileName();
    EXPECT_EQ(downloader.fileName(), QStringLiteral("temp.bin"));
    downloader.generateFileName(QStringLiteral("other.bin"));
    EXPECT_EQ(downloader.fileName(), QStringLiteral("temp.bin"));
    EXPECT_EQ(named.size(), 1);
}

// The function is static and so shared by all managers in the process. Passing an empty function
// brings the default back, which also keeps "/srv/in" from reaching tests that run later.
TEST(DownloadManagerTest, DownloadFolderIsReplaceable)
{
    DownloadManager::setDownloadFolderFunction([] { return QStringLiteral("/srv/in"); });
    EXPECT_EQ(DownloadManager::downloadFolder(), QStringLiteral("/srv/in"));
    DownloadManager::setDownloadFolderFunction({});
    EXPECT_NE(DownloadManager::downloadFolder(), QStringLiteral("/srv/in"));
}

// Only a 200 answer is a good download: a redirect is neither followed nor saved, and no other
// success status stands for the file.
TEST(DownloadManagerTest, OnlyStatus200IsAGoodDownload)
{
    struct Case
    {
        const char *what;
        int status;
        bool toFile;
    };
    const std::vector<Case> cases = {
            {"302 saved as a file", 302, true},
            {"302 kept in memory", 302, false},
            {"301", 301, true},
            {"303", 303, false},
            {"203", 203, true},
            {"206", 206, true},
            {"204", 204, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        // The 2xx cases carry the Location header too. The target answers 200 with the same body,
        // so following it would give a good download and extra requests, both of which the checks
        // below would catch.
        ScriptedAnswer moved = answer(
                Body, {{"Location", f.url(QStringLiteral("/elsewhere")).toString().toStdString()}});
        moved.status = c.status;
        f.serve("/fw.bin", moved);
        f.serve("/elsewhere", answer(Body));
        if (c.toFile)
            f.downloader->downloadNewFile(f.url(QStringLiteral("/fw.bin")), f.folder());
        else
            f.downloader->downloadNewData(f.url(QStringLiteral("/fw.bin")));
        ASSERT_TRUE(f.finished());
        MailTest::spin(50);
        EXPECT_EQ(f.results, std::vector<bool>{false});
        EXPECT_EQ(f.downloader->error(), QNetworkReply::ProtocolFailure);
        EXPECT_TRUE(entries(f.folder()).isEmpty());
        EXPECT_EQ(f.methods(), (std::vector<std::string>{"HEAD", "GET"}));
    }
}

// The body goes to a temporary file beside the target and only one whose MD5 matches is renamed
// into place; a file already there under the server's name (the user's own) is never deleted
// or replaced, the download takes the counted name beside it.
TEST(DownloadManagerTest, ADownloadNeverReplacesAFileItDidNotCreate)
{
    struct Case
    {
        const char *what;
        QString expectedMD5;
        bool result;
        QString savedAs; // empty: nothing saved
    };
    // The counted name is (2) because one entry, the user's own file, already matches: one plus
    // one.
    const std::vector<Case> cases = {
            {"wrong MD5", md5("other"), false, {}},
            {"right MD5", md5(Body), true, QStringLiteral("thesis (2).odt")},
            {"no MD5", {}, true, QStringLiteral("thesis (2).odt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        const QString own = QDir(f.folder()).filePath(QStringLiteral("thesis.odt"));
        {
            // The inner scope closes the file, so its content is on disk before the download
            // starts.
            QFile file(own);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("my thesis") == 9);
        }
        f.serve("/dl",
                answer(Body, {{"Content-Disposition", "attachment; filename=\"thesis.odt\""}}));
        f.downloader->setComparableMD5Hash(c.expectedMD5);
        f.downloader->downloadNewFile(f.url(QStringLiteral("/dl")), f.folder());
        ASSERT_TRUE(f.finished());
        EXPECT_EQ(f.results, std::vector<bool>{c.result});
        // True for the wrong MD5 as well: it says that the body arrived in full, not that it was
        // accepted. The result tells the two apart.
        EXPECT_TRUE(f.downloader->fullyDownloaded());
        EXPECT_EQ(Fixture::contents(own), QByteArray("my thesis"));
        QStringList expected{QStringLiteral("thesis.odt")};
        if (!c.savedAs.isEmpty()) {
            expected.append(c.savedAs);
            EXPECT_EQ(f.downloader->absoluteFilePath(), QDir(f.folder()).filePath(c.savedAs));
            EXPECT_EQ(Fixture::contents(f.downloader->absoluteFilePath()),
                      QByteArray::fromStdString(Body));
        }
        // Hidden entries are included, so a leftover temporary file would be seen. Both lists are
        // sorted the same way because QDir's order need not match that of QStringList::sort.
        QStringList found = entries(f.folder());
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected);
    }
}

// A body kept in memory is held to MaxDataBytes (decoded), one saved to a file to MaxFileBytes; a
// body declared or grown past its bound is refused at once, and one that ends short of its
// declared length fails. Nothing is saved.
TEST(DownloadManagerTest, BodiesAreBounded)
{
    ScriptedAnswer endless;
    endless.endlessBody = true;
    ScriptedAnswer shortBody = answer(std::string(50, 'b'));
    // Half of the declared 100 bytes arrive before the server closes, which must count as a broken
    // transfer and not as a short file.
    shortBody.declaredLength = 100;
    // 8 MiB in a few kilobytes, which Qt decodes as they arrive.
    QByteArray compressed = qCompress(QByteArray(8 * 1024 * 1024, 'z'), 9);
    compressed.remove(0, 4); // qCompress's own length prefix; the rest is the zlib stream
    // The HTTP "deflate" coding is the zlib format, so the stripped stream can be sent as it
    // stands. It decodes to 8388608 bytes, and the case works only while MaxDataBytes is smaller
    // than that.
    ScriptedAnswer encoded = answer(compressed.toStdString(), {{"Content-Encoding", "deflate"}});
    struct Case
    {
        const char *what;
        bool toFile;
        ScriptedAnswer answer;
        QNetworkReply::NetworkError error;
    };
    // One byte over is the smallest body to be refused; the test that reads the hash on each step
    // covers the other side, where exactly MaxDataBytes is accepted. The endless body declares no
    // length, so only counting what has arrived can stop it.
    const std::vector<Case> cases = {
            {"memory body declared past the bound", false,
             generated(DownloadManager::MaxDataBytes + 1), QNetworkReply::UnknownContentError},
            {"memory body without a length", false, endless, QNetworkReply::UnknownContentError},
            {"memory body decoded past the bound", false, encoded,
             QNetworkReply::UnknownContentError},
            {"file body declared past the bound", true,
             generated(DownloadManager::MaxFileBytes + 1), QNetworkReply::UnknownContentError},
            {"body shorter than declared", true, shortBody, QNetworkReply::RemoteHostClosedError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        f.serve("/big", c.answer);
        if (c.toFile)
            f.downloader->downloadNewFile(f.url(QStringLiteral("/big")), f.folder());
        else
            f.downloader->downloadNewData(f.url(QStringLiteral("/big")));
        ASSERT_TRUE(f.finished());
        MailTest::spin(50);
        EXPECT_EQ(f.results, std::vector<bool>{false});
        EXPECT_EQ(f.downloader->error(), c.error);
        // Also holds for the decoded body: the bound must be applied before the excess is kept,
        // not after.
        EXPECT_LE(f.downloader->data().size(), DownloadManager::MaxDataBytes);
        EXPECT_TRUE(entries(f.folder()).isEmpty());
        f.server.stop();
    }
}

// A transfer that stops sending (no byte for the stall time-out) ends with TimeoutError; what it
// had received is dropped. A file body arrives in a temporary file, never in memory.
TEST(DownloadManagerTest, StalledTransfersEnd)
{
    // Pins the default of 30 seconds; the cases below shorten it only once the transfer stands
    // still.
    EXPECT_EQ(DownloadManager::DefaultStallTimeoutMs, 30000);
    ScriptedAnswer silent;
    silent.mode = ScriptedAnswer::Mode::NeverAnswer;
    // Sends 4 MiB of a declared 8 MiB and then keeps the connection open. A close here would end
    // the download with another error instead of the time-out.
    ScriptedAnswer halfFile = generated(4 * 1024 * 1024);
    halfFile.declaredLength = 8 * 1024 * 1024;
    halfFile.stallAfterBody = true;
    ScriptedAnswer halfData = answer("partial");
    halfData.declaredLength = 100;
    halfData.stallAfterBody = true;
    struct Case
    {
        const char *what;
        bool toFile;
        ScriptedAnswer answer;
        // A value of -1 means that nothing arrives, so there is no amount to wait for.
        qint64 received; // before the stall: in the temporary file, or in data
    };
    const std::vector<Case> cases = {
            {"no answer to the GET", true, silent, -1},
            {"file body stops midway", true, halfFile, 4 * 1024 * 1024},
            {"memory body stops midway", false, halfData, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.ok);
        EXPECT_EQ(f.downloader->stallTimeoutMs(), DownloadManager::DefaultStallTimeoutMs);
        // The HEAD gets a normal answer, so the stall falls in the GET and is ended by the stall
        // time-out, not by the one for the HEAD.
        f.server.setAnswer("HEAD", "/s", answer(Body));
        f.server.setAnswer("GET", "/s", c.answer);
        QSignalSpy canceled(f.downloader, &DownloadManager::downloadCanceled);
        if (c.toFile)
            f.downloader->downloadNewFile(f.url(QStringLiteral("/s")), f.folder());
        else
            f.downloader->downloadNewData(f.url(QStringLiteral("/s")));
        ASSERT_TRUE(waitUntil([&] { return f.server.requests().size() >= 2; }));
        // Waiting for the exact amount proves that the sent part has arrived before the time-out
        // is shortened. For "partial" that is 7 bytes in data; for the file it is 4194304 bytes in
        // the open temporary file, with data still empty.
        if (c.toFile && c.received > 0) {
            ASSERT_TRUE(waitUntil([&] { return openFileBytes(f.folder()) == c.received; }));
            EXPECT_TRUE(f.downloader->data().isEmpty());
        } else if (!c.toFile) {
            ASSERT_TRUE(waitUntil([&] { return f.downloader->data().size() == c.received; }));
        }
        // The transfer stands still; a shortened time-out then ends it.
        EXPECT_TRUE(f.results.empty());
        // The new value must take effect on the transfer already running; if it applied only to
        // the next one, the wait below would last for the default time.
        f.downloader->setStallTimeoutMs(50);
        ASSERT_TRUE(f.finished());
        MailTest::spin(50);
        EXPECT_EQ(f.results, std::vector<bool>{false});
        EXPECT_EQ(f.downloader->error(), QNetworkReply::TimeoutError);
        EXPECT_EQ(canceled.size(), 1);
        EXPECT_TRUE(f.downloader->complete());
        // The part already written goes with the temporary file, so the folder ends up empty.
        EXPECT_TRUE(entries(f.folder()).isEmpty());
        f.server.stop();
    }
}
