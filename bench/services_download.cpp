// Download throughput from a loopback HTTPS server. The baseline is a plain QNetworkReply GET of
// the same body read whole at its end; against it, measured alternately in the same run:
// DownloadManager::downloadNewData (the largest body kept in memory, MaxDataBytes) and
// downloadNewFile with the MD5 compared (a 64 MiB body saved to a file). The counter `ratio` is
// the case's time over the baseline's (targets: 1.5 in memory, 2.5 saved). The last case reads
// MD5Hash on every progress step, as a QML binding does, and its `ratio` is against the saved
// case measured alternately with it (target 1.2).
#include "DownloadManager.h"
#include "HttpsServer.h"
#include "MailTestSupport.h"
#include "TestCertificates.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr qint64 FileBytes = 64LL * 1024 * 1024;
constexpr qint64 DataBytes = DownloadManager::MaxDataBytes;

enum class Case { InMemory, SavedWithMd5, SavedWithMd5Reader };

qint64 bytesOf(Case kind)
{
    return kind == Case::InMemory ? DataBytes : FileBytes;
}

// The server's filler is 'x' throughout.
QString md5OfFiller(qint64 bytes)
{
    return QString::fromLatin1(
            QCryptographicHash::hash(QByteArray(int(bytes), 'x'), QCryptographicHash::Md5).toHex());
}

struct Setup
{
    Setup()
        : server(MailTest::certificates().trusted(), std::chrono::minutes(30),
                 std::chrono::seconds(30))
    {
        MailTest::startApplicationTrustingTestCa();
        for (const auto kind : {Case::InMemory, Case::SavedWithMd5}) {
            Nolva::Test::ScriptedAnswer body;
            body.generatedBodyBytes = static_cast<std::uint64_t>(bytesOf(kind));
            server.setAnswer("HEAD", path(kind), body);
            server.setAnswer("GET", path(kind), body);
        }
        ok = MailTest::certificates().isValid() && server.start() && folder.isValid();
        manager.setProxy(QNetworkProxy::NoProxy);
        expectedMd5 = md5OfFiller(FileBytes);
    }

    static std::string path(Case kind)
    {
        return kind == Case::InMemory ? "/data.bin" : "/body.bin";
    }
    QUrl url(Case kind) const
    {
        return QUrl(QStringLiteral("https://localhost:%1%2")
                            .arg(server.port())
                            .arg(QString::fromStdString(path(kind))));
    }

    Nolva::Test::HttpsServer server;
    QNetworkAccessManager manager;
    QTemporaryDir folder;
    QString expectedMd5;
    bool ok = false;
};

Setup &setup()
{
    static auto *made = new Setup;
    return *made;
}

// Seconds for one plain GET of the body of kind read whole; negative on failure.
double baselineGet(Case kind)
{
    Setup &s = setup();
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = s.manager.get(QNetworkRequest(s.url(kind)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    const bool good = reply->error() == QNetworkReply::NoError && body.size() == bytesOf(kind);
    reply->deleteLater();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return good ? seconds : -1;
}

// Seconds for one download through DownloadManager; negative on failure.
double download(Case kind)
{
    Setup &s = setup();
    DownloadManager downloader(&s.manager, nullptr);
    bool result = false;
    QEventLoop loop;
    QObject::connect(&downloader, &DownloadManager::downloadComplete, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    if (kind == Case::SavedWithMd5Reader) {
        QObject::connect(&downloader, &DownloadManager::MD5HashChanged, &loop,
                         [&] { benchmark::DoNotOptimize(downloader.MD5Hash()); });
    }
    QElapsedTimer timer;
    timer.start();
    if (kind == Case::InMemory) {
        downloader.downloadNewData(s.url(kind));
    } else {
        downloader.setComparableMD5Hash(s.expectedMd5);
        downloader.downloadNewFile(s.url(kind), s.folder.path(), QStringLiteral("body.bin"));
    }
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 size = kind == Case::InMemory ? downloader.data().size()
                                               : QFileInfo(downloader.absoluteFilePath()).size();
    // A download never replaces a file: the next one needs the name free.
    if (kind != Case::InMemory)
        QFile::remove(downloader.absoluteFilePath());
    return result && size == bytesOf(kind) ? seconds : -1;
}

void measure(benchmark::State &state, Case kind, Case against, bool againstBaseline)
{
    if (!setup().ok) {
        state.SkipWithError("loopback server did not start");
        return;
    }
    double caseTime = 0;
    double referenceTime = 0;
    for (auto _ : state) {
        const double reference = againstBaseline ? baselineGet(kind) : download(against);
        const double measured = download(kind);
        if (reference < 0 || measured < 0) {
            state.SkipWithError("download failed");
            return;
        }
        referenceTime += reference;
        caseTime += measured;
        state.SetIterationTime(measured);
    }
    const double bytes = double(bytesOf(kind)) * double(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["MBps"] = caseTime > 0 ? bytes / caseTime / 1e6 : 0;
    state.counters["reference_MBps"] = referenceTime > 0 ? bytes / referenceTime / 1e6 : 0;
    state.counters["ratio"] = referenceTime > 0 ? caseTime / referenceTime : 0;
}

void PlainGet(benchmark::State &state)
{
    if (!setup().ok) {
        state.SkipWithError("loopback server did not start");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const double seconds = baselineGet(Case::SavedWithMd5);
        if (seconds < 0) {
            state.SkipWithError("download failed");
            return;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    const double bytes = double(FileBytes) * double(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["MBps"] = total > 0 ? bytes / total / 1e6 : 0;
}

void DownloadNewData(benchmark::State &state)
{
    measure(state, Case::InMemory, Case::InMemory, true);
}

void DownloadNewFileWithMd5(benchmark::State &state)
{
    measure(state, Case::SavedWithMd5, Case::SavedWithMd5, true);
}

void DownloadNewFileWithMd5Reader(benchmark::State &state)
{
    measure(state, Case::SavedWithMd5Reader, Case::SavedWithMd5, false);
}

BENCHMARK(PlainGet)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DownloadNewData)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DownloadNewFileWithMd5)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DownloadNewFileWithMd5Reader)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
