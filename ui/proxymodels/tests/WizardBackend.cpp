/*
 * Scripts a fake back end with XML for an adapter, its arrays and its disks, and with answers to
 * target conditions. The constructor connects the fake to the Bridge; the set functions then
 * replace one list each and fetch the matching singleton model, so the models show the new text on
 * return. The answer functions fetch nothing: they store a reply under the text of the request it
 * belongs to. The free functions at the end build the element texts that tests pass in.
 */
#include "WizardBackend.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "GetCreateTarget.h"
#include "GetMigrateTarget.h"
#include "GetModifyTarget.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"

#include <QEvent>

namespace {

// An empty list still gives the enclosing pair of tags, so the element is present but has no
// children.
QString idList(const char *listName, const QList<int> &ids)
{
    QString xml = QStringLiteral("<%1>").arg(QLatin1String(listName));
    for (const int id : ids)
        xml += QStringLiteral("<ID>%1</ID>").arg(id);
    return xml + QStringLiteral("</%1>").arg(QLatin1String(listName));
}

QString valueList(const char *listName, const char *itemName, const QList<int> &values)
{
    QString xml = QStringLiteral("<%1>").arg(QLatin1String(listName));
    // The first arg() fills both %1 markers and the second the value: item "RAID" with value 5
    // gives <RAID>5</RAID>.
    for (const int value : values)
        xml += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(itemName)).arg(value);
    return xml + QStringLiteral("</%1>").arg(QLatin1String(listName));
}

std::vector<std::string> toStd(const QStringList &elements)
{
    std::vector<std::string> list;
    for (const QString &element : elements)
        list.push_back(element.toStdString());
    return list;
}

} // namespace

WizardFixture::WizardFixture()
{
    // The factories go in before the Bridge is first used here, and the fake is picked up after
    // that. The result of adapterWrapper() is dropped, as the call is made for its effect.
    Bridge::setBackendFactories(backends.factories());
    Bridge::adapterWrapper();
    fake = backends[0];
}

void WizardFixture::setAdapter(const QList<int> &levels, const QList<int> &stripeSizes,
                               const QString &extra)
{
    const QString adapter =
            QStringLiteral("<Adapter><ID>0</ID><Serial>SERIAL-A</Serial>"
                           "<SubDevice>4</SubDevice>%1%2%3</Adapter>")
                    .arg(valueList("SupportRAIDMode", "RAID", levels),
                         valueList("SupportStripeSize", "StripeSize", stripeSizes), extra);
    fake->adapters = fakeListXml("Adapters", {adapter.toStdString()});
    Models::AdapterListModel::instance(nullptr, nullptr)->fetchAll();
}

void WizardFixture::setArrays(const QStringList &arrays)
{
    // The key is the singular "PackageVD", while the enclosing element is the plural. Assigning
    // replaces the arrays scripted before.
    fake->arrays["PackageVD"] = fakeListXml("PackageVDs", toStd(arrays));
    Models::PackageVDListModel::instance(nullptr, nullptr)->fetchAll();
}

void WizardFixture::setDisks(const QStringList &disks)
{
    fake->arrays["PD"] = fakeListXml("PDs", toStd(disks));
    Models::PDListModel::instance(nullptr, nullptr)->fetchAll();
}

void WizardFixture::answerCreateTarget(int level, const QList<int> &disks,
                                       const std::string &answer)
{
    // The request class itself writes the key, so the test does not repeat the request's XML. The
    // text must equal the one the program sends, which means that level and disks have to be the
    // same; a second answer for the same text replaces the first.
    Conditions::GetCreateTarget request;
    request.setRAID(EnumTypes::RAIDType(level));
    request.setDisks(disks);
    fake->conditionsByRequest[request.requestXml().toStdString()] = answer;
}

void WizardFixture::answerMigrateTarget(int id, int level, const QList<int> &disks,
                                        const std::string &answer)
{
    // Here the array's number is part of the key too, so two arrays can have different answers for
    // the same level and disks.
    Conditions::GetMigrateTarget request;
    request.setID(id);
    request.setRAID(EnumTypes::RAIDType(level));
    request.setDisks(disks);
    fake->conditionsByRequest[request.requestXml().toStdString()] = answer;
}

void WizardFixture::answerModifyTarget(int id, int level, const std::string &answer)
{
    // This request is given no disks: array number and level alone tell the answers apart.
    Conditions::GetModifyTarget request;
    request.setID(id);
    request.setRAID(EnumTypes::RAIDType(level));
    fake->conditionsByRequest[request.requestXml().toStdString()] = answer;
}

// The number also makes the name, and PDCount is taken from the list, so it cannot disagree with
// the disks: id 3 with disks 1, 2 and 4 gives "Array 3" and a count of 3.
QString wizardArrayXml(int id, int raid, const QList<int> &disks, int vdBGA, const QString &extra)
{
    return QStringLiteral("<PackageVD><ID>%1</ID><Name>Array %1</Name><RAID>%2</RAID>"
                          "<VDStatus>0</VDStatus><PDCount>%3</PDCount><VDBGAType>%4</VDBGAType>%5%6"
                          "</PackageVD>")
            .arg(id)
            .arg(raid)
            .arg(disks.size())
            .arg(vdBGA)
            .arg(idList("Disks", disks), extra);
}

// The serial is derived from the number, so disks with different numbers have different serials.
QString wizardDiskXml(int id, int status, qulonglong sizeKiB, const QString &extra)
{
    return QStringLiteral("<PD><ID>%1</ID><Serial>DISK-%1</Serial><PDStatus>%2</PDStatus>"
                          "<Size>%3</Size>%4</PD>")
            .arg(id)
            .arg(status)
            .arg(sizeKiB)
            .arg(extra);
}

// The condition's name becomes both the opening and the closing tag. As extra is filled in last,
// no later arg() can replace a marker inside it.
std::string targetAnswer(const char *condition, qulonglong availableKiB, qulonglong backupKiB,
                         const QString &extra)
{
    return QStringLiteral("<%1><Available>%2</Available><Backup>%3</Backup><Unused>0</Unused>%4"
                          "</%1>")
            .arg(QLatin1String(condition))
            .arg(availableKiB)
            .arg(backupKiB)
            .arg(extra)
            .toStdString();
}

void processDeferredDeletes()
{
    // A null receiver means the events of all objects. Tests that run no event loop need this
    // call, because deleteLater only posts an event; naming the type leaves other posted events in
    // the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
