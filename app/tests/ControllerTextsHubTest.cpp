#include "Bridge.h"
#include "DefaultScenarioHub.h"
#include "SimController.h"
#include "XmlAnswerReader.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zr_api.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

// The texts of `child` of every `element` in `answer` as the program's answer reader reads it;
// empty when the reader refuses the answer.
QStringList textsOf(const QString &answer, const QString &element, const QString &child)
{
    QStringList texts;
    const XmlAnswerReader reader(answer);
    for (QDomElement e = reader.documentElement().firstChildElement(element); !e.isNull();
         e = e.nextSiblingElement(element))
        texts << e.firstChildElement(child).text();
    return texts;
}

std::vector<uint8_t> field(const std::string &text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The default scenario through the hub: one controller-based enclosure whose alias, disk model
// and array name hold characters XML cannot carry stays listed beside every other enclosure of
// every family, and its disks and arrays are read, each such character shown as U+FFFD.
TEST(ControllerTextsHub, HostileControllerTextsCostNoEnclosure)
{
    const DefaultScenarioHub hub;
    ASSERT_EQ("sim", hub.backends);

    const QString clean = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    const QStringList serials = textsOf(clean, "Adapter", "Serial");
    for (const char *serial : {"NV8T23A00117", "ZADURIVUZIDEF001", "DUNMARROWDEF001",
                               "WENDRELDEF0001", "KORVELDEF0001", "ESKVINDEF0001"})
        ASSERT_TRUE(serials.contains(QLatin1String(serial)))
                << serial << " in " << serials.join(',').toStdString();

    SimController &sim = SimController::instance();
    using Record = SimController::Record;
    ASSERT_TRUE(sim.patchBytes(0, Record::AdapterConfig, 0, ZrApi::AdapterConfig::Alias,
                               field("Stu\002dio&#x1;")));
    ASSERT_TRUE(sim.patchBytes(0, Record::HdInfo, 1, ZrApi::HdInfo::Model, field("NVD\x01-4000")));
    ASSERT_TRUE(sim.patchBytes(0, Record::DgInfo, 0, ZrApi::DgInfo::Name, field("Proj\007ects")));

    const QString hostile = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    EXPECT_EQ(textsOf(hostile, "Adapter", "Serial"), serials) << hostile.toStdString();
    EXPECT_TRUE(textsOf(hostile, "Adapter", "Alias").contains(QStringLiteral("Stu\uFFFDdio\uFFFD")))
            << hostile.toStdString();

    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("NV8T23A00117")));
    const QString disks = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    EXPECT_EQ(textsOf(disks, "PD", "ID"), QStringList({"1", "2", "3", "4", "5"}))
            << disks.toStdString();
    const QString disk = Bridge::getSingleInfo(Bridge::SingleInfo_PD, QStringLiteral("1"));
    EXPECT_EQ(XmlAnswerReader(disk).documentElement().firstChildElement("Model").text(),
              QStringLiteral("NVD\uFFFD-4000"))
            << disk.toStdString();
    const QString arrays = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
    EXPECT_EQ(textsOf(arrays, "PackageVD", "Name"), QStringList{QStringLiteral("Proj\uFFFDects")})
            << arrays.toStdString();
}

// What the program reads of the enclosure it selects by this listed serial: its disks' models
// and its arrays' names; "(not selected)" when the selection fails.
QStringList contentOf(const QString &serial)
{
    if (!Bridge::selectAdapter(serial))
        return {QStringLiteral("(not selected)")};
    QStringList content;
    for (const QString &id : textsOf(Bridge::getArrayInfo(Bridge::ArrayInfo_PD),
                                     QStringLiteral("PD"), QStringLiteral("ID"))) {
        const QString disk = Bridge::getSingleInfo(Bridge::SingleInfo_PD, id);
        content << XmlAnswerReader(disk).documentElement().firstChildElement("Model").text();
    }
    content << textsOf(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD),
                       QStringLiteral("PackageVD"), QStringLiteral("Name"));
    return content;
}

// The listed serial of the adapter with this alias; empty when none is listed.
QString serialOf(const QString &adapters, const QString &alias)
{
    const QStringList aliases =
            textsOf(adapters, QStringLiteral("Adapter"), QStringLiteral("Alias"));
    const QStringList serials =
            textsOf(adapters, QStringLiteral("Adapter"), QStringLiteral("Serial"));
    const int at = aliases.indexOf(alias);
    return at < 0 ? QString() : serials.value(at);
}

// Two controller-based enclosures of the default scenario, Studio and Vault, with serials that a
// reader would change or that differ only in characters a document cannot carry: each is listed
// by a key of its own, no two rows share one, and each key selects that enclosure's own disks
// and arrays, never the other's.
TEST(ControllerTextsHub, EachControllerSerialIsOneKeyOfItsOwnEnclosure)
{
    const DefaultScenarioHub hub;
    ASSERT_EQ("sim", hub.backends);
    const QStringList studio = {"NVD-4000NS", "NVD-4000NS", "NVD-4000NM",
                                "NVD-4000NS", "NVD-6000NS", "Projects"};
    const QStringList vault = {"NVD-8000NE", "NVD-8000NE", "NVD-8000NE", "NVD-8000NE", "Archive"};
    ASSERT_EQ(contentOf(QStringLiteral("NV8T23A00117")), studio);
    ASSERT_EQ(contentOf(QStringLiteral("NV12T24C0021")), vault);

    const struct
    {
        std::string studio;
        std::string vault;
    } cases[] = {
            {"NV\rCR01", "NV\nCR01"},     {"NV\r\nCR01", "NV\nCR01"}, {"NV\x01TWIN", "NV\x02TWIN"},
            {"NV\xFFTWIN", "NV\xFETWIN"}, {"NV\x07", "NV?"},          {"NV&#x41;", "NVA"},
    };
    SimController &sim = SimController::instance();
    using Record = SimController::Record;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.studio) + " and " + testing::PrintToString(c.vault));
        ASSERT_TRUE(sim.patchBytes(0, Record::AdapterInfo, 0, ZrApi::AdapterInfo::Serial,
                                   field(c.studio)));
        ASSERT_TRUE(sim.patchBytes(2, Record::AdapterInfo, 0, ZrApi::AdapterInfo::Serial,
                                   field(c.vault)));
        const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
        const QStringList serials =
                textsOf(adapters, QStringLiteral("Adapter"), QStringLiteral("Serial"));
        EXPECT_EQ(QSet<QString>(serials.begin(), serials.end()).size(), serials.size())
                << adapters.toStdString();
        const QString studioSerial = serialOf(adapters, QStringLiteral("Studio"));
        const QString vaultSerial = serialOf(adapters, QStringLiteral("Vault"));
        EXPECT_NE(studioSerial, vaultSerial);
        EXPECT_FALSE(studioSerial.contains(QLatin1Char('\r'))) << adapters.toStdString();
        EXPECT_EQ(contentOf(studioSerial), studio) << studioSerial.toStdString();
        EXPECT_EQ(contentOf(vaultSerial), vault) << vaultSerial.toStdString();
        EXPECT_EQ(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, studioSerial)
                          .contains(QStringLiteral("<Alias>Studio</Alias>")),
                  true);
    }
}

// A controller serial that spells the key of a HID-legend enclosure beside it (whose serial is
// "H" and U+0001) is a key of its own: both enclosures stay listed, each with its own disks.
TEST(ControllerTextsHub, AControllerSerialSpellingAnotherFamilysKeyKeepsItsOwnKey)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("spelled.json"));
    QFile scenario(path);
    ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"json({
        "controller": {"adapters": [{
            "serial": "H\ufffd (U+0001)", "alias": "Spelled", "subDevice": 3,
            "disks": [{"id": 1, "port": 0, "model": "CTRL-DISK", "serial": "CD1",
                       "firmware": "F1", "sizeKiB": 1000000}]}]},
        "disks": [],
        "hid": [{
            "path": "/sim/hid/legend-h1", "vendorId": "0x2F4C", "productId": "0x10F5",
            "serialNumber": "H\u0001", "manufacturer": "Nolva", "product": "Dunmarrow DC2",
            "responder": "family",
            "enclosure": {
                "unitSerial": "HLUNIT0000000001", "alias": "Legend", "raidMode": 1,
                "autoPressMs": 200, "reattachDelayMs": 200, "rebuildSteps": 1,
                "bays": [{"serial": "HL-DISK-A", "model": "NOLVA SIM HDD 8TB",
                          "firmware": "ZU0107", "sectors": 15628053168},
                         {"serial": "HL-DISK-B", "model": "NOLVA SIM HDD 8TB",
                          "firmware": "ZU0107", "sectors": 15628053168}]}}]
    })json");
    scenario.close();
    const DefaultScenarioHub hub(false, path.toUtf8().constData());
    ASSERT_EQ("sim", hub.backends);

    const QString nativeKey = QStringLiteral("H\uFFFD (U+0001)");
    const QString controllerKey = QStringLiteral("H\uFFFD (U+0001) (U+FFFD)");
    const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    EXPECT_EQ(textsOf(adapters, QStringLiteral("Adapter"), QStringLiteral("Serial")),
              QStringList({controllerKey, nativeKey}))
            << adapters.toStdString();
    EXPECT_EQ(contentOf(controllerKey), QStringList{"CTRL-DISK"});
    EXPECT_EQ(contentOf(nativeKey),
              QStringList({"NOLVA SIM HDD 8TB", "NOLVA SIM HDD 8TB", "Array"}));
}

} // namespace
