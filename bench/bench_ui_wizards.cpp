// The wizards in process, in the program's own window ("qrc:/qml/main.qml" with the program's QML
// surface, over the simulated enclosures of the default scenario and a private copy of
// libzrbridge.so), in a private X server:
// - the create-array wizard's time from showWizard to its first frame swapped on screen against
//   a blank one-page wizard's, measured alternately (medians of the warm opens);
// - resident memory after 100 open-close rounds of every wizard under qrc:/qml/Wizards/ against
//   after 10 rounds. Each wizard opens in the slot the program opens it in (wizard, popup or top
//   popup), with the properties its opener gives: arrays and disks by their rows on the current
//   adapter, callbacks that do nothing, the download wizards without a download link. Documents
//   that only serve as the root of other wizards are not opened by themselves. A wizard that is
//   not shown after its frame is counted (not_shown) and named on stderr: the alarm notice, for
//   one, is closed by the main screen when its refresh finds the alarm silent.
// Prints "wizard-open <r>x cycle-memory <r>x" at the end. With NOLVA_BENCH_SHOTS naming a folder,
// the first round saves the window with each wizard there.

#include "Bridge.h"
#include "BridgeLibrary.h"
#include "under_xvfb.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJSValue>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString createWizardUrl = QStringLiteral("qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml");
const QString blankWizardUrl = QStringLiteral("qrc:/bench/BlankWizard.qml");
const QString wizardFrameFile = QStringLiteral(":/qml/Controls/Wizard.qml");
const int frameTimeoutMs = 10000;

// Each distinct message once, on stderr; the rest are counted.
QHash<QString, int> &messageCounts()
{
    static QHash<QString, int> counts;
    return counts;
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (messageCounts()[message]++ == 0)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// The first frame whose synchronisation starts after arm(): the scene it shows holds every
// change the GUI thread made before arm(). The render thread (or the GUI thread under the basic
// render loop) records its swap time.
class FrameProbe
{
public:
    explicit FrameProbe(QQuickWindow *window)
    {
        QObject::connect(
                window, &QQuickWindow::beforeSynchronizing, window,
                [this] {
                    if (m_armed.load())
                        m_synced.store(true);
                },
                Qt::DirectConnection);
        QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [this] {
                    if (m_synced.load() && !m_swapped.load()) {
                        m_swapTime.store(Clock::now().time_since_epoch().count());
                        m_swapped.store(true);
                    }
                },
                Qt::DirectConnection);
        m_window = window;
    }

    void arm()
    {
        m_synced.store(false);
        m_swapped.store(false);
        m_armed.store(true);
        m_window->update();
    }

    // The swap time of the frame after arm(), or none after the time-out.
    bool wait(Clock::time_point &swapTime)
    {
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer elapsed;
        elapsed.start();
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (m_swapped.load() || elapsed.elapsed() > frameTimeoutMs)
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        m_armed.store(false);
        if (!m_swapped.load())
            return false;
        swapTime = Clock::time_point(Clock::duration(m_swapTime.load()));
        return true;
    }

private:
    QQuickWindow *m_window = nullptr;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_synced{false};
    std::atomic<bool> m_swapped{false};
    std::atomic<Clock::rep> m_swapTime{0};
};

// The slots of the root window a wizard can be opened in.
enum class Slot { Wizard, Popup, TopPopup };

// How the program opens a wizard: the slot, the properties (a script evaluated in the window's
// context) and what its opener does next with the shown item (a script on `item`, or empty).
struct Opening
{
    Slot slot = Slot::Wizard;
    QString properties = QStringLiteral("({})");
    QString then;
};

// One wizard of the cycle: its URL and the function, made once in the window's context, that
// opens it as its opener does.
struct WizardCase
{
    QString url;
    Slot slot = Slot::Wizard;
    QJSValue open;
};

// The program's window in this process.
struct Session
{
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<FrameProbe> probe;
    std::vector<WizardCase> wizards;
    QJSValue closeAll;
    QTemporaryDir scratch;
    QString error;
};

Session *session = nullptr;

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QVariant evaluate(const QString &script, bool *ok = nullptr)
{
    QQmlExpression expression(qmlContext(session->window), session->window, script);
    const QVariant value = expression.evaluate();
    if (ok)
        *ok = !expression.hasError();
    if (expression.hasError()) {
        std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
        return {};
    }
    return value;
}

// A function of the window's context made from its source; undefined after an error.
QJSValue function(const QString &source)
{
    bool ok = false;
    const QVariant value = evaluate(source, &ok);
    const QJSValue function = ok ? value.value<QJSValue>() : QJSValue();
    if (ok && !function.isCallable())
        std::fprintf(stderr, "not a function: %s\n", qPrintable(source));
    return function;
}

bool call(QJSValue &function)
{
    const QJSValue result = function.call();
    if (result.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.toString()));
        return false;
    }
    return true;
}

// Empties every slot a wizard or notice can be in, the pending popups with them, and lets the
// deleted items go.
void closeAll()
{
    call(session->closeAll);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void settle()
{
    Clock::time_point ignored;
    session->probe->arm();
    session->probe->wait(ignored);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Seconds from start to the first frame on screen that holds what the GUI thread changed before
// the call; negative when no frame came.
double frameSeconds(Clock::time_point start)
{
    session->probe->arm();
    Clock::time_point swapped;
    if (!session->probe->wait(swapped))
        return -1;
    return std::chrono::duration<double>(swapped - start).count();
}

// The time spent in the last openSeconds() call itself (loading and creating the items).
double lastCallSeconds = 0;

// Seconds from showWizard to the first frame on screen that shows the wizard; negative when no
// frame came.
double openSeconds(const QString &url)
{
    const auto start = Clock::now();
    QMetaObject::invokeMethod(session->window, "showWizard", Q_ARG(QVariant, url),
                              Q_ARG(QVariant, QVariantMap()));
    lastCallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return frameSeconds(start);
}

QObject *slotLoader(Slot slot)
{
    const char *name = slot == Slot::Popup      ? "popupLoader"
            : slot == Slot::TopPopup ? "topPopupLoader"
                                     : "wizardLoader";
    return session->window->findChild<QObject *>(QString::fromLatin1(name));
}

QQuickItem *shownWizard()
{
    QObject *loader = slotLoader(Slot::Wizard);
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

bool holds(const WizardCase &wizard)
{
    QObject *loader = slotLoader(wizard.slot);
    return loader && loader->property("item").value<QQuickItem *>()
            && loader->property("source").toUrl() == QUrl(wizard.url);
}

// Opens a wizard of the cycle as its opener does and waits for the next frame; false when the
// call failed, no frame came or the slot does not hold an item of that document before and
// after the frame (a wizard that closed itself at once).
bool openCase(WizardCase &wizard)
{
    const auto start = Clock::now();
    if (!call(wizard.open) || !holds(wizard))
        return false;
    return frameSeconds(start) >= 0 && holds(wizard);
}

bool isWizardItem(const QObject *item)
{
    for (const QMetaObject *type = item ? item->metaObject() : nullptr; type;
         type = type->superClass()) {
        if (QByteArray(type->className()).startsWith("Wizard_QMLTYPE_"))
            return true;
    }
    return false;
}

// The file that names a type in a document: its own folder first, then its quoted imports.
QString typeFile(const QString &file, const QString &type, const QStringList &imports)
{
    const QString folder = QFileInfo(file).path();
    QStringList folders{folder};
    for (const QString &import : imports) {
        if (import.startsWith(QLatin1String("qrc:")))
            folders << QLatin1Char(':') + QUrl(import).path();
        else
            folders << QDir::cleanPath(folder + QLatin1Char('/') + import);
    }
    for (const QString &candidate : folders) {
        const QString path = candidate + QLatin1Char('/') + type + QStringLiteral(".qml");
        if (QFile::exists(path))
            return path;
    }
    return {};
}

// The file of a document's root type, or empty when it is no document of this tree.
QString rootFile(const QString &file)
{
    QFile document(file);
    if (!document.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(document.readAll());
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
    QStringList imports;
    QRegularExpression importLine(QStringLiteral("^\\s*import\\s+\"([^\"]+)\""),
                                  QRegularExpression::MultilineOption);
    for (auto match = importLine.globalMatch(text); match.hasNext();)
        imports << match.next().captured(1);
    const auto root = QRegularExpression(QStringLiteral("^\\s*([A-Z]\\w*)\\s*\\{"),
                                         QRegularExpression::MultilineOption)
                              .match(text);
    return root.hasMatch() ? typeFile(file, root.captured(1), imports) : QString();
}

// Whether a document's root item is the wizard frame, directly or through other documents.
bool rootIsWizard(const QString &file, int depth = 0)
{
    if (file == wizardFrameFile)
        return true;
    if (depth > 8)
        return false;
    const QString next = rootFile(file);
    return !next.isEmpty() && rootIsWizard(next, depth + 1);
}

// The wizard documents under qrc:/qml/Wizards/ that the program opens: those whose root is the
// wizard frame, less those that only serve as the root of other wizards.
QStringList wizardUrls()
{
    QStringList files;
    QDirIterator found(QStringLiteral(":/qml/Wizards"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = found.next();
        if (rootIsWizard(file))
            files << file;
    }
    QStringList bases;
    for (const QString &file : files)
        bases << rootFile(file);
    QStringList urls;
    for (const QString &file : files) {
        if (!bases.contains(file))
            urls << QStringLiteral("qrc://") + file.mid(1);
    }
    urls.sort();
    return urls;
}

// The openers' slots and properties, by path below qrc:/qml/Wizards/; the rest open in the wizard
// slot with no properties. %ARRAY% is the current adapter's first array row, %ASSIGNED%,
// %DEDICATED_SPARE% and %GLOBAL_SPARE% the first disk row of that kind, %ADAPTER% the current
// adapter, %FILE% the URL of a file that is no firmware image.
const QHash<QString, Opening> &openings()
{
    static const QString nothing = QStringLiteral("function () {}");
    static const QHash<QString, Opening> table = {
        {QStringLiteral("AdapterSettings/NotOptimalSlidersSetting.qml"),
         {Slot::Wizard, QStringLiteral("({ applyChangesCallback: %1 })").arg(nothing), {}}},
        {QStringLiteral("AdapterSettings/SMARTPollingReducePerformanceWarning.qml"),
         {Slot::Wizard,
          QStringLiteral("({ applyChangesCallback: %1, discardChangesCallback: %1 })").arg(nothing),
          {}}},
        {QStringLiteral("AdapterSettings/WrongAdapterSettingsFile.qml"),
         {Slot::Wizard, QStringLiteral("({ adapter: %ADAPTER%.subDeviceDescription })"), {}}},
        {QStringLiteral("AddGlobalSpareToArray/AddGlobalSpareToArrayWizard.qml"),
         {Slot::Wizard,
          QStringLiteral("({ modelIndex: %GLOBAL_SPARE%, callback: %1 })").arg(nothing), {}}},
        {QStringLiteral("AlarmMute/AlarmMute.qml"),
         {Slot::Popup, QStringLiteral("({ muteCallback: %1, cancelCallback: %1 })").arg(nothing),
          {}}},
        {QStringLiteral("ArrayInfo/ArrayInfoWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ modelIndex: %ARRAY% })"), {}}},
        {QStringLiteral("ArrayMaintenance/InitializeArraySingleWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ modelIndex: %ARRAY% })"), {}}},
        {QStringLiteral("DataUsePolicies/DataUsePolicies.qml"), {Slot::Popup, {}, {}}},
        {QStringLiteral("FormattingStorage/FormattingStoragePopup.qml"), {Slot::TopPopup, {}, {}}},
        {QStringLiteral("LicenseDetails/LicenseDetails.qml"), {Slot::Popup, {}, {}}},
        {QStringLiteral("ManageArray/ManageArrayWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ modelIndex: %ARRAY% })"), {}}},
        {QStringLiteral("MediaPatrolPD/MediaPatrolPDWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ modelIndex: %ASSIGNED% })"), {}}},
        // As the main screen's dispatcher opens it for a two-bay device's time-out event.
        {QStringLiteral("ModifyRAIDRequest/ModifyRAIDRequest.qml"),
         {Slot::Wizard,
          QStringLiteral("({ inputEventCode: EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_TIMEOUT,"
                         " acknowledgedRAID: EnumTypes.RAID_1, previousRAID: EnumTypes.RAID_JBOD,"
                         " driveQuantity: 2 })"),
          {}}},
        {QStringLiteral("NewDeviceDetected/NewDeviceDetected.qml"),
         {Slot::Popup,
          QStringLiteral("({ newDeviceSerial: %ADAPTER%.serial,"
                         " newDeviceDescription: %ADAPTER%.subDeviceDescription,"
                         " newDeviceAlias: %ADAPTER%.alias })"),
          {}}},
        {QStringLiteral("RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml"),
         {Slot::Wizard,
          QStringLiteral("({ modelIndex: %DEDICATED_SPARE%, callback: %1 })").arg(nothing), {}}},
        {QStringLiteral("RenameArray/RenameArrayWizard.qml"),
         {Slot::Wizard,
          QStringLiteral("({ arrayName: PackageVDListModel.currentItem"
                         " ? PackageVDListModel.currentItem.name : \"\","
                         " callback: function (name) { return true; } })"),
          {}}},
        {QStringLiteral("Schedule/ScheduleWizard.qml"),
         {Slot::Wizard,
          QStringLiteral("({ modelIndex: %ARRAY%, vdBGAType: EnumTypes.VDBGA_CheckOnly,"
                         " scheduleType: EnumTypes.Schedule_Weekly })"),
          {}}},
        {QStringLiteral("SinglePDInfo/SinglePDInfoWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ modelIndex: %ASSIGNED% })"), {}}},
        {QStringLiteral("Telemetry/TelemetryNotification.qml"), {Slot::Popup, {}, {}}},
        {QStringLiteral("Update/UpdateAvailableWizard.qml"),
         {Slot::Popup, QStringLiteral("({ itemName: \"Nolva RAID Manager\" })"), {}}},
        {QStringLiteral("Update/UpdateInProgressWizard.qml"), {Slot::Popup, {}, {}}},
        // The file dialog is a window of its own: the bench answers it with a chosen file.
        {QStringLiteral("Update/UpdateRAIDFirmwareManualWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ fileDialogInteractive: false })"),
          QStringLiteral("item.fileChosen(%FILE%)")}},
        // No download link: nothing is fetched from outside.
        {QStringLiteral("Update/UpdateRAIDFirmwareWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ emptyLink: true })"), {}}},
        {QStringLiteral("Update/UpdateRAIDManagerWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ emptyLink: true })"), {}}},
        {QStringLiteral("Update/UpdateSystemFirmwareWizard.qml"),
         {Slot::Wizard, QStringLiteral("({ emptyLink: true })"), {}}},
        {QStringLiteral("Warnings/ClearAllNotificationsWarning.qml"),
         {Slot::Wizard, QStringLiteral("({ deleteCallback: %1 })").arg(nothing), {}}},
        {QStringLiteral("Warnings/MailServerUnreachable.qml"), {Slot::Popup, {}, {}}},
        {QStringLiteral("Warnings/MediaPatrolPdIsRunningWarning.qml"),
         {Slot::Popup,
          QStringLiteral("({ activityName: \"Check only\", callback: %1 })").arg(nothing), {}}},
        {QStringLiteral("Warnings/NeedPermissions.qml"), {Slot::Popup, {}, {}}},
        {QStringLiteral("Warnings/SleepModeWarning.qml"),
         {Slot::Wizard,
          QStringLiteral("({ adapterDescription: %ADAPTER%.subDeviceDescription, callback: %1 })")
                  .arg(nothing),
          {}}},
    };
    return table;
}

// The first row of a list model (a QML singleton) whose role holds true, or -1; with an empty
// role the first row.
int firstRow(const QString &model, const QByteArray &role)
{
    auto *list = qobject_cast<QAbstractItemModel *>(evaluate(model).value<QObject *>());
    if (!list || list->rowCount() == 0)
        return -1;
    if (role.isEmpty())
        return 0;
    const int key = list->roleNames().key(role, -1);
    for (int row = 0; key >= 0 && row < list->rowCount(); ++row) {
        if (list->data(list->index(row, 0), key).toBool())
            return row;
    }
    return -1;
}

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The cycle's wizards, each with the function that opens it.
bool prepareWizards(Session &s)
{
    const QString notFirmware = s.scratch.filePath(QStringLiteral("notes.bin"));
    QFile file(notFirmware);
    if (!file.open(QIODevice::WriteOnly) || file.write("not a firmware image\n") < 0) {
        s.error = QStringLiteral("cannot write ") + notFirmware;
        return false;
    }
    file.close();
    const QList<QPair<QString, QString>> values = {
            {QStringLiteral("%ARRAY%"),
             QString::number(firstRow(QStringLiteral("PackageVDListModel"), {}))},
            {QStringLiteral("%ASSIGNED%"),
             QString::number(firstRow(QStringLiteral("PDListModel"), "isAssigned"))},
            {QStringLiteral("%DEDICATED_SPARE%"),
             QString::number(firstRow(QStringLiteral("PDListModel"), "isDedicatedSpare"))},
            {QStringLiteral("%GLOBAL_SPARE%"),
             QString::number(firstRow(QStringLiteral("PDListModel"), "isGlobalSpare"))},
            {QStringLiteral("%ADAPTER%"), QStringLiteral("AdapterListModel.currentItem")},
            {QStringLiteral("%FILE%"), quoted(QUrl::fromLocalFile(notFirmware).toString())},
    };
    for (const auto &value : values) {
        if (value.second == QLatin1String("-1"))
            std::fprintf(stderr, "no row for %s on the current adapter\n", qPrintable(value.first));
    }
    const QString prefix = QStringLiteral("qrc:///qml/Wizards/");
    for (const QString &url : wizardUrls()) {
        const Opening opening = openings().value(url.mid(prefix.size()));
        QString properties = opening.properties.isEmpty() ? QStringLiteral("({})")
                                                          : opening.properties;
        QString then = opening.then;
        for (const auto &value : values) {
            properties.replace(value.first, value.second);
            then.replace(value.first, value.second);
        }
        const char *call = opening.slot == Slot::Popup    ? "popupLoader.showPopup"
                : opening.slot == Slot::TopPopup ? "showTopLevelPopup"
                                                 : "showWizard";
        const char *loader = opening.slot == Slot::Popup    ? "popupLoader"
                : opening.slot == Slot::TopPopup ? "topPopupLoader"
                                                 : "wizardLoader";
        QString source = QStringLiteral("(function () { %1(%2, %3);").arg(
                QString::fromLatin1(call), quoted(url), properties);
        if (!then.isEmpty())
            source += QStringLiteral(" var item = %1.item; if (item) { %2; }")
                              .arg(QString::fromLatin1(loader), then);
        source += QStringLiteral(" })");
        WizardCase wizard{url, opening.slot, function(source)};
        if (!wizard.open.isCallable()) {
            s.error = QStringLiteral("cannot open ") + url;
            return false;
        }
        s.wizards.push_back(std::move(wizard));
    }
    return true;
}

// The window up with its main screen, the start-up notices cleared and the deferred checks off.
bool startSession(Session &s)
{
    if (!s.scratch.isValid()) {
        s.error = QStringLiteral("no temporary folder");
        return false;
    }
    s.engine = std::make_unique<QQmlApplicationEngine>();
    s.engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (s.engine->rootObjects().isEmpty()) {
        s.error = QStringLiteral("the main document made no window");
        return false;
    }
    s.window = qobject_cast<QQuickWindow *>(s.engine->rootObjects().first());
    if (!s.window) {
        s.error = QStringLiteral("the main document's root is no window");
        return false;
    }
    s.probe = std::make_unique<FrameProbe>(s.window);
    session = &s;
    s.closeAll = function(QStringLiteral(
            "(function () { popupLoader.queue = []; unload(popupLoader); unload(wizardLoader);"
            " unload(topPopupLoader); })"));
    if (!s.closeAll.isCallable()) {
        s.error = QStringLiteral("the window has no slots to empty");
        return false;
    }
    spin(2000);
    evaluate(QStringLiteral("postponePopupsTime = 2147483647; deferredChecks.running = false"));
    closeAll();
    settle();
    return prepareWizards(s);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double openRatio = 0;
double memoryRatio = 0;

void BM_CreateWizardFirstFrame(benchmark::State &state)
{
    // Compiles the frame and the page controls through the baseline first, so that the create
    // wizard's cold open pays only for its own documents.
    closeAll();
    const double blankCold = openSeconds(blankWizardUrl);
    closeAll();
    settle();
    const double createCold = openSeconds(createWizardUrl);
    const bool createIsWizard = isWizardItem(shownWizard());
    closeAll();
    settle();
    if (blankCold < 0 || createCold < 0 || !createIsWizard) {
        state.SkipWithError("a wizard did not open");
        return;
    }
    std::vector<double> create, blank, createCall, blankCall;
    for (auto _ : state) {
        const double createTime = openSeconds(createWizardUrl);
        createCall.push_back(lastCallSeconds);
        closeAll();
        settle();
        const double blankTime = openSeconds(blankWizardUrl);
        blankCall.push_back(lastCallSeconds);
        closeAll();
        settle();
        if (createTime < 0 || blankTime < 0) {
            state.SkipWithError("no frame after opening a wizard");
            return;
        }
        state.SetIterationTime(createTime);
        create.push_back(createTime);
        blank.push_back(blankTime);
    }
    openRatio = median(create) / median(blank);
    state.counters["ratio"] = openRatio;
    state.counters["create_ms"] = median(create) * 1000;
    state.counters["blank_ms"] = median(blank) * 1000;
    state.counters["create_cold_ms"] = createCold * 1000;
    // The part of each spent in showWizard itself (loading and creating the items).
    state.counters["create_call_ms"] = median(createCall) * 1000;
    state.counters["blank_call_ms"] = median(blankCall) * 1000;
}
BENCHMARK(BM_CreateWizardFirstFrame)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);

// With NOLVA_BENCH_SHOTS naming a folder, the window as the first round shows each wizard, as
// <folder>/<file>.png.
void saveShot(const QString &url)
{
    const QString folder = qEnvironmentVariable("NOLVA_BENCH_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString name = QFileInfo(QUrl(url).path()).completeBaseName();
    session->window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Resident memory once the deleted items are gone and the script heap is collected.
long settledResidentKiB()
{
    closeAll();
    for (int i = 0; i < 3; ++i) {
        session->engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    settle();
    return residentKiB();
}

void BM_WizardCycleMemory(benchmark::State &state)
{
    std::vector<WizardCase> &wizards = session->wizards;
    long after10 = 0, after100 = 0;
    QMap<QString, int> notShown;
    for (auto _ : state) {
        for (int round = 1; round <= 100; ++round) {
            for (WizardCase &wizard : wizards) {
                if (!openCase(wizard))
                    ++notShown[wizard.url];
                else if (round == 1)
                    saveShot(wizard.url);
                closeAll();
            }
            if (round == 10)
                after10 = settledResidentKiB();
        }
        after100 = settledResidentKiB();
    }
    int failed = 0;
    for (auto it = notShown.cbegin(); it != notShown.cend(); ++it) {
        std::fprintf(stderr, "not shown %d times: %s\n", it.value(), qPrintable(it.key()));
        failed += it.value();
    }
    if (after10 <= 0) {
        state.SkipWithError("no resident memory figure");
        return;
    }
    memoryRatio = double(after100) / double(after10);
    state.counters["ratio"] = memoryRatio;
    state.counters["wizards"] = double(wizards.size());
    state.counters["rss10_kib"] = double(after10);
    state.counters["rss100_kib"] = double(after100);
    state.counters["not_shown"] = failed;
}
BENCHMARK(BM_WizardCycleMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::runUnderXvfb(NOLVA_TEST_ENV, true, argc, argv))
        return 1;
    // A private copy of the bridge library: its schedule store is this run's own.
    QTemporaryDir libraryFolder(QDir::tempPath() + QStringLiteral("/bench-bridge-XXXXXX"));
    const QString library = libraryFolder.filePath(QStringLiteral("libzrbridge.so"));
    if (!libraryFolder.isValid() || !QFile::copy(QStringLiteral(ZRBRIDGE_LIBRARY), library)) {
        std::fprintf(stderr, "cannot copy %s\n", ZRBRIDGE_LIBRARY);
        return 1;
    }
    Nolva::Quintor::BridgeLibrary::setPath(library.toStdString());
    ::setenv("NOLVA_PLATFORM", "sim", 1);
    Bridge::setBuildInBackground(true);
    qInstallMessageHandler(messageHandler);

    benchmark::Initialize(&argc, argv);
    int status = 0;
    {
        QApplication app(argc, argv);
        Bridge::createAdapterWrapper();
        Session s;
        if (!startSession(s)) {
            std::fprintf(stderr, "%s\n", qPrintable(s.error));
            return 1;
        }
        std::fprintf(stderr, "%d wizards under qrc:/qml/Wizards/\n", int(s.wizards.size()));
        for (const WizardCase &wizard : s.wizards)
            std::fprintf(stderr, "  %s\n", qPrintable(wizard.url));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        closeAll();
        session = nullptr;
    }
    int repeated = 0;
    for (auto it = messageCounts().cbegin(); it != messageCounts().cend(); ++it)
        repeated += it.value();
    if (repeated > 0)
        std::fprintf(stderr, "%d warnings (%d distinct)\n", repeated, int(messageCounts().size()));
    std::printf("wizard-open %.2fx cycle-memory %.2fx\n", openRatio, memoryRatio);
    return status;
}
