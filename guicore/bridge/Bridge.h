#pragma once

#include "UniversalAdapterWrapper.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Nolva::Platform {
class SteadyClock;
}

namespace Commands {
class AbstractCommand;
}
namespace Conditions {
class AbstractCondition;
}

// The one door through which the program talks to devices. Each function logs its request and
// answer, converts Qt text to the device layer's UTF-8 and back, and hands the request to the
// process-wide hub. While a firmware upload runs, every device call is refused except the
// upload-progress read. GUI thread only; the functions keep no state but the upload flag, the
// hub, the notices of its families joining and the hub's factory list.
namespace Bridge {

enum ArrayInfoType {
    ArrayInfo_Adapter = 0,
    ArrayInfo_PackageVD = 1,
    ArrayInfo_PD = 2,
    ArrayInfo_Schedule = 3,
    ArrayInfo_Buzzer = 4,
    ArrayInfo_VDDistribution = 5,
};

enum SingleInfoType {
    SingleInfo_Adapter = 0,
    SingleInfo_PackageVD = 1,
    SingleInfo_PD = 2,
    SingleInfo_UpdateProcess = 3,
    SingleInfo_Buzzer = 4,
    SingleInfo_VDDistribution = 5,
};

// The document type word of a kind; empty outside 0 to 5.
const char *arrayInfoTypeName(int kind);
const char *singleInfoTypeName(int kind);

// The result code (0 to 255); 1 when refused during an upload; -1 for a null command, which
// emits nothing. The command emits started, success or error(code), answerChanged when the
// code changed, finished; then a code of 13 is announced by refusals().
int sendCommand(Commands::AbstractCommand *command);

// Announces each command that the device layer answered with "invalid adapter id" (13): sent to
// no enclosure it can act on, an enclosure that left, or one of twins that nothing tells apart,
// on which the library carries out nothing but a new alias. Emitted on the GUI thread from
// within sendCommand, after the command has finished: a receiver that reaches the bridge again
// should be queued.
class Refusals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // adapterKey: the key of the enclosure that was selected, that the command was meant for;
    // empty when none was.
    void invalidAdapterId(const QString &adapterKey);
};

// The process-wide announcer, made on first use; never deleted.
Refusals *refusals();

// The answer document, or an empty text. The condition emits started, success or error,
// finished.
QString getCondition(Conditions::AbstractCondition *condition);
QString getArrayInfo(int kind);
QString getSingleInfo(int kind, const QString &id);
QString getSingleInfoById(int kind, int id);
QString getEvent();
bool selectAdapter(const QString &serial);
QString currentAdapterSerial();

// The program's text of UTF-8 from the device layer (an answer, a key), with every value it
// holds: QString::fromUtf8 and fromStdString drop a leading U+FEFF as a byte-order mark, which
// would turn a key that begins with it into another enclosure's. Each sequence that is not UTF-8
// reads as U+FFFD. QString::toUtf8 gives back the bytes of every UTF-8 text read here. Any
// thread.
QString deviceText(std::string_view utf8);

bool isFirmwareUploading();
void setFirmwareUploading(bool uploading);

// Opens one listing of the adapters in the hub (UniversalAdapterWrapper::beginListing): the
// adapter reads and selections until it ends share one read of the adapter lists. No device
// call. Returns the listing's key for endAdapterListing; 0 while a firmware upload runs, which
// opens nothing (and creates no hub). Held through Bridge::AdapterListing.
std::uint64_t beginAdapterListing();
// Ends the listing of key; nothing when key is 0 or the hub it was opened in has since been
// replaced or released.
void endAdapterListing(std::uint64_t key);

// The process-wide hub, created on first use (also after releaseAdapterWrapper). Never waits
// for a family still being prepared.
UniversalAdapterWrapper *adapterWrapper();
// Replaces the hub with a new one; the old one is deleted first (after the families it still
// prepares). With building in the background switched on, returns at once while each family
// prepares its enclosures on its own thread and joins the hub when it is ready: its enclosures
// are listed from then on, without waiting for the other families.
void createAdapterWrapper();
void releaseAdapterWrapper();
// Whether createAdapterWrapper lets the families join as they are prepared; off unless switched
// on (the hub is then made with every family ready). The program switches it on before its
// application object exists, so its window can show while the enclosures are prepared.
void setBuildInBackground(bool background);
// False while a family of a hub built in the background is still being prepared.
bool isAdapterWrapperReady();
// Calls ready once every family of the hub being built in the background has joined (or failed):
// on the last family's thread, or at once on the calling thread when no build is under way.
// Each listener (any address that names the caller, usually the object to post to) has at most
// one call pending: a new one replaces the listener's call not yet made; an empty function
// withdraws it, and no call is made once that has returned. ready runs under the notice's
// lock: it must not reach the bridge, it is meant to post to the thread that waits.
void whenAdapterWrapperReady(const void *listener, std::function<void()> ready);
// Calls joined each time a family of a hub built in the background joins it (the last one
// too), on that family's thread and under the same lock, until the listener withdraws it with
// an empty function.
void whenFamilyJoins(const void *listener, std::function<void()> joined);

// The back-end factories, in family order, that the next hub is built from. Replace them only
// before the application object exists (tests install fakes this way).
std::vector<UniversalAdapterWrapper::Factory> defaultBackendFactories();
// The same back ends with their waits, ticks and device pacing on clock, which must outlive
// every back end built from the list. The form above passes the system clock.
std::vector<UniversalAdapterWrapper::Factory>
defaultBackendFactories(const Nolva::Platform::SteadyClock &clock);
void setBackendFactories(std::vector<UniversalAdapterWrapper::Factory> factories);

} // namespace Bridge
