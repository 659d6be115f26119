#include "Bridge.h"
#include "DefaultScenarioHub.h"
#include "SimController.h"
#include "XmlAnswerReader.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDomElement>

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

} // namespace
