// MIME rendering of e-mail messages: MailMessage::toMimeText() on a body of 1 MiB and 4 MiB (the
// UTF-8 bytes of the body) in each of its three forms, and on a message with a 10 MiB attachment.
//
// - Body/Latin1: ASCII prose in CR LF lines of 88 characters, which the 78-character limit wraps.
// - Body/QuotedPrintable: ASCII prose with a "€" every 36 characters (lines of 72): not Latin-1,
//   and far fewer than 21 unusual characters in the first 100.
// - Body/Base64: Greek prose (lines of 66 characters), nearly every character unusual.
// - Attachment: a short body and a 10 MiB attachment of pseudo-random bytes, held in memory.
//
// The counter `ratio` is the rendering's time over the time QByteArray::toBase64() takes over the
// same bytes (the body's UTF-8 bytes, or the attachment's), both measured as CPU time of the
// thread, alternately in the same loop. Bytes per second count those same bytes; the counter
// `baseline_MBps` is the baseline's rate over them. The renderings grow their buffers as they
// go, so the figures depend on the heap the earlier cases leave: a case run alone (through
// --benchmark_filter) meets more fresh pages than in the whole run.

#include "MailAttachment.h"
#include "MailMessage.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <ctime>

namespace {

constexpr int MiB = 1024 * 1024;

// CPU time of the calling thread, in seconds: the machine may be shared, and time spent
// waiting for a CPU is no cost of the rendering.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Lines of `words` separated by CR LF, repeated until the body's UTF-8 form holds `bytes`.
QString prose(const QString &words, int bytes)
{
    QString line;
    while (line.size() < 60)
        line += words;
    line += QLatin1String("\r\n");
    const int lineBytes = line.toUtf8().size();
    QString body;
    body.reserve(bytes);
    for (int size = 0; size + lineBytes <= bytes; size += lineBytes)
        body += line;
    return body;
}

enum class Form { Latin1, QuotedPrintable, Base64 };

QString bodyOf(Form form, int bytes)
{
    switch (form) {
    case Form::Latin1:
        return prose(QStringLiteral("the quick brown fox jumps over the lazy dog "), bytes);
    case Form::QuotedPrintable:
        return prose(QString::fromUtf8("the quick brown fox costs 5 \u20ac a day "), bytes);
    case Form::Base64:
        break;
    }
    return prose(
            QString::fromUtf8("\u03b7 \u03b3\u03c1\u03ae\u03b3\u03bf\u03c1\u03b7 "
                              "\u03ba\u03b1\u03c6\u03ad \u03b1\u03bb\u03b5\u03c0\u03bf\u03cd "),
            bytes);
}

const char *formHeader(Form form)
{
    switch (form) {
    case Form::Latin1:
        return nullptr;
    case Form::QuotedPrintable:
        return "Content-Transfer-Encoding: quoted-printable\r\n";
    case Form::Base64:
        break;
    }
    return "Content-Transfer-Encoding: base64\r\n";
}

MailMessage baseMessage()
{
    MailMessage message;
    message.setSender(QStringLiteral("Array Monitor <monitor@example.com>"));
    message.addRecipient(QStringLiteral("admin@example.com"));
    message.setSubject(QStringLiteral("Disk 3 of array 1 failed"));
    return message;
}

// Renders `message` and encodes `baseline` alternately; the iteration time is the rendering's.
void measure(benchmark::State &state, const MailMessage &message, const QByteArray &baseline)
{
    double renderTime = 0;
    double baselineTime = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        const QByteArray text = message.toMimeText();
        benchmark::DoNotOptimize(text.constData());
        const double rendered = threadSeconds();
        const QByteArray encoded = baseline.toBase64();
        benchmark::DoNotOptimize(encoded.constData());
        const double encodedAt = threadSeconds();
        renderTime += rendered - start;
        baselineTime += encodedAt - rendered;
        state.SetIterationTime(rendered - start);
    }
    const auto bytes = static_cast<int64_t>(baseline.size()) * state.iterations();
    state.SetBytesProcessed(bytes);
    state.counters["ratio"] = baselineTime > 0 ? renderTime / baselineTime : 0;
    state.counters["baseline_MBps"] = baselineTime > 0 ? double(bytes) / baselineTime / 1e6 : 0;
}

void Body(benchmark::State &state, Form form)
{
    MailMessage message = baseMessage();
    message.setBody(bodyOf(form, static_cast<int>(state.range(0)) * MiB));
    const QByteArray text = message.toMimeText();
    const char *header = formHeader(form);
    if (header ? !text.contains(header) : text.contains("Content-Transfer-Encoding")) {
        state.SkipWithError("the body does not select the form the case measures");
        return;
    }
    measure(state, message, message.body().toUtf8());
}

void Attachment(benchmark::State &state)
{
    QByteArray data(static_cast<int>(state.range(0)) * MiB, Qt::Uninitialized);
    quint32 seed = 0x9e3779b9u;
    for (char &byte : data) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    auto *device = new QBuffer;
    device->setData(data);
    MailMessage message = baseMessage();
    message.setBody(QStringLiteral("The event log of the last week is attached.\r\n"));
    message.setAttachment(QStringLiteral("events.log"),
                          MailAttachment(device, true, QStringLiteral("application/octet-stream")));
    if (message.toMimeText().size() < data.size() / 3 * 4) {
        state.SkipWithError("the attachment is not rendered");
        return;
    }
    measure(state, message, data);
}

} // namespace

BENCHMARK_CAPTURE(Body, Latin1, Form::Latin1)
        ->ArgName("MiB")
        ->Arg(1)
        ->Arg(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Body, QuotedPrintable, Form::QuotedPrintable)
        ->ArgName("MiB")
        ->Arg(1)
        ->Arg(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Body, Base64, Form::Base64)
        ->ArgName("MiB")
        ->Arg(1)
        ->Arg(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(Attachment)->ArgName("MiB")->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
