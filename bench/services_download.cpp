// Download throughput for a 64 MiB body from a loopback HTTPS server. The baseline is a plain
// QNetworkReply GET read whole at its end; against it, measured alternately in the same run:
// DownloadManager::downloadNewData (body in memory), downloadNewFile with the MD5 compared
// (saved to a file). The counter `ratio` is the case's time over the baseline's (targets: 1.5 in
// memory, 2.5 saved). The last case reads MD5Hash on every progress step, as a QML binding does,
// and its `ratio` is against the saved case measured alternately with it (target 1.2).
#include "DownloadManager.h"
#include "HttpsServer.h"
#include "MailTestSupport.h"
#include "TestCertificates.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr qint64 BodyBytes = 64LL * 1024 * 1024;

struct Setup
{
    Setup()
        : server(MailTest::certificates().trusted(), std::chrono::minutes(30),
                 std::chrono::seconds(30))
    {
        MailTest::startApplicationTrustingTestCa();
        Nolva::Test::ScriptedAnswer body;
        body.generatedBodyBytes = BodyBytes;
        server.setAnswer("HEAD", "/body.bin", body);
        server.setAnswer("GET", "/body.bin", body);
        ok = MailTest::certificates().isValid() && server.start() && folder.isValid();
        manager.setProxy(QNetworkProxy::NoProxy);
        url = QUrl(QStringLiteral("https://localhost:%1/body.bin").arg(server.port()));
        // The server's filler is 'x' throughout.
        expectedMd5 = QString::fromLatin1(
                QCryptographicHash::hash(QByteArray(int(BodyBytes), 'x'), QCryptographicHash::Md5)
                        .toHex());
    }

    Nolva::Test::HttpsServer server;
    QNetworkAccessManager manager;
    QTemporaryDir folder;
    QUrl url;
    QString expectedMd5;
    bool ok = false;
};

Setup &setup()
{
    static auto *made = new Setup;
    return *made;
}

// Seconds for one plain GET read whole; negative on failure.
double baselineGet()
{
    Setup &s = setup();
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = s.manager.get(QNetworkRequest(s.url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    const bool good = reply->error() == QNetworkReply::NoError && body.size() == BodyBytes;
    reply->deleteLater();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return good ? seconds : -1;
}

enum class Case { InMemory, SavedWithMd5, SavedWithMd5Reader };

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
        downloader.downloadNewData(s.url);
    } else {
        downloader.setComparableMD5Hash(s.expectedMd5);
        downloader.downloadNewFile(s.url, s.folder.path(), QStringLiteral("body.bin"));
    }
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return result && downloader.data().size() == BodyBytes ? seconds : -1;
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
        const double reference = againstBaseline ? baselineGet() : download(against);
        const double measured = download(kind);
        if (reference < 0 || measured < 0) {
            state.SkipWithError("download failed");
            return;
        }
        referenceTime += reference;
        caseTime += measured;
        state.SetIterationTime(measured);
    }
    const double bytes = double(BodyBytes) * double(state.iterations());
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
        const double seconds = baselineGet();
        if (seconds < 0) {
            state.SkipWithError("download failed");
            return;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    const double bytes = double(BodyBytes) * double(state.iterations());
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
