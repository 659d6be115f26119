#include "zrbridge.h"

#include <SimController.h>
#include <zr_api.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

// Each element's name with its own text, in the order the elements end, as Qt's strict reader
// reads `answer`; an "error" entry when it refuses the answer.
std::multimap<std::string, std::string> strictRead(const char *answer)
{
    std::multimap<std::string, std::string> texts;
    if (!answer) {
        texts.emplace("error", "no answer");
        return texts;
    }
    QXmlStreamReader reader{QByteArray(answer)};
    std::vector<QString> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open.emplace_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back() += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            texts.emplace(reader.name().toString().toStdString(), open.back().toStdString());
            open.pop_back();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        texts.emplace("error", reader.errorString().toStdString());
    return texts;
}

std::vector<uint8_t> field(const std::string &text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The first text of `name` in the strict reading of `answer`, or "(refused: ...)".
std::string textOf(const char *answer, const std::string &name)
{
    const auto texts = strictRead(answer);
    if (const auto error = texts.find("error"); error != texts.end())
        return "(refused: " + error->second + ")";
    const auto found = texts.find(name);
    return found == texts.end() ? "(none)" : found->second;
}

// Device texts that XML 1.0 cannot carry, as the controller hands them out: every answer of the
// loaded library still reads with a strict parser, each such character read as U+FFFD; the
// adapter's serial reads as its key, in the records and in the events alike.
TEST(DeviceTextsTest, EveryAnswerIsWellFormedWhateverTheControllerSays)
{
    const std::string r = "\xEF\xBF\xBD";
    const struct
    {
        std::string text;  // as the controller's record holds it
        std::string shown; // as a strict reader reads it from every answer
        std::string event; // an event's array name: the printable bytes up to the first other
        std::string serial; // the adapter's key, as every answer reads
    } cases[] = {
            {"A\002B", "A" + r + "B", "A", "A" + r + "B (U+0002)"},
            {"x\x01", "x" + r, "x", "x" + r + " (U+0001)"},
            {"&#x1;z", r + "z", r + "z", "&#x1;z"},
            {"&#x7;&#xFFFE;", r + r, r + r, "&#x7;&#xFFFE;"},
            {"S\xEF\xBF\xBET", "S" + r + "T", "S", "S" + r + "T (U+FFFE)"},
            {"U\xEF\xBF\xBF", "U" + r, "U", "U" + r + " (U+FFFF)"},
            {"caf\xE9", "caf" + r, "caf", "caf" + r + " (U+DCE9)"},
            {"\xED\xA0\x80!", r + r + r + "!", "", r + r + r + "! (U+DCED U+DCA0 U+DC80)"},
            {"a<&>\"'b", "a<&>\"'b", "a<&>\"'b", "a<&>\"'b"},
            {"t\tx&#x41;", "t\txA", "t", "t\tx&#x41;"},
            {"Caf\xC3\xA9", "Caf\xC3\xA9", "Caf", "Caf\xC3\xA9"},
    };

    SimController &sim = SimController::instance();
    using Record = SimController::Record;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        sim.reset();
        // A fresh load for each text: the library remembers the events of six serials at most.
        void *library = dlopen(ZRBRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        const auto selectAdapter =
                reinterpret_cast<SelectAdapterFn>(dlsym(library, "selectAdapter"));
        const auto getSingleInfo =
                reinterpret_cast<GetSingleInfoFn>(dlsym(library, "getSingleInfo"));
        const auto getArrayInfo = reinterpret_cast<GetArrayInfoFn>(dlsym(library, "getArrayInfo"));
        const auto getEvent = reinterpret_cast<GetEventFn>(dlsym(library, "getEvent"));
        ASSERT_TRUE(selectAdapter && getSingleInfo && getArrayInfo && getEvent);
        selectAdapter("0");
        const char *answer = nullptr;
        getEvent(&answer); // the scenario's own events
        ASSERT_TRUE(sim.patchBytes(0, Record::AdapterConfig, 0, ZrApi::AdapterConfig::Alias,
                                   field(c.text)));
        ASSERT_TRUE(sim.patchBytes(0, Record::AdapterInfo, 0, ZrApi::AdapterInfo::Serial,
                                   field(c.text)));
        ASSERT_TRUE(sim.patchBytes(0, Record::HdInfo, 1, ZrApi::HdInfo::Model, field(c.text)));
        ASSERT_TRUE(sim.patchBytes(0, Record::HdInfo, 1, ZrApi::HdInfo::Serial, field(c.text)));
        ASSERT_TRUE(sim.patchBytes(0, Record::DgInfo, 0, ZrApi::DgInfo::Name, field(c.text)));
        ASSERT_TRUE(sim.patchBytes(0, Record::LdInfo, 0, ZrApi::LdInfo::Name, field(c.text)));
        SimController::Event created;
        created.eventClass = 1;
        created.code = 2;
        ASSERT_NE(sim.pushEvent(0, created), 0u);
        SimController::Event deleted;
        deleted.eventClass = 1;
        deleted.code = 3;
        deleted.params = SimController::paramsFromBytes(std::vector<uint8_t>(
                c.text.begin(), c.text.begin() + std::min<std::size_t>(c.text.size(), 16)));
        ASSERT_NE(sim.pushEvent(0, deleted), 0u);

        getArrayInfo("Adapter", &answer);
        EXPECT_EQ(textOf(answer, "Alias"), c.shown) << answer;
        getSingleInfo("Adapter", "0", &answer);
        EXPECT_EQ(textOf(answer, "Alias"), c.shown) << answer;
        EXPECT_EQ(textOf(answer, "Serial"), c.serial) << answer;
        getArrayInfo("PD", &answer);
        EXPECT_EQ(strictRead(answer).count("PD"), 5u) << answer;
        getSingleInfo("PD", "1", &answer);
        EXPECT_EQ(textOf(answer, "Model"), c.shown) << answer;
        EXPECT_EQ(textOf(answer, "Serial"), c.shown) << answer;
        getArrayInfo("PackageVD", &answer);
        EXPECT_EQ(textOf(answer, "Name"), c.shown) << answer;
        getSingleInfo("PackageVD", "0", &answer);
        EXPECT_EQ(textOf(answer, "Name"), c.shown) << answer;

        answer = nullptr;
        getEvent(&answer);
        const auto events = strictRead(answer);
        EXPECT_EQ(events.count("error"), 0u) << answer;
        EXPECT_EQ(events.count("Event"), 2u) << answer;
        EXPECT_EQ(textOf(answer, "Serial"), c.serial) << answer;
        std::vector<std::string> names;
        for (auto [it, end] = events.equal_range("Name"); it != end; ++it)
            names.push_back(it->second);
        const std::vector<std::string> expected =
                c.event.empty() ? std::vector<std::string>{""}
                                : std::vector<std::string>{c.event, c.event};
        EXPECT_EQ(names, expected) << answer;

        // Every other answer the GUI asks for reads too.
        for (const char *info : {"Buzzer", "VDDistribution"}) {
            answer = nullptr;
            getArrayInfo(info, &answer);
            EXPECT_EQ(strictRead(answer).count("error"), 0u) << info << ": " << answer;
        }
        dlclose(library);
    }
}

} // namespace
