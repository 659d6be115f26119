// The answers do not depend on how the controller's lists are paged: an adapter that reports a
// maximum transfer size of 1 KiB (pages of 1 to 32 records), 32 KiB or 65535 KiB answers the
// same documents, also when records are looked up across pages.

#include "AnswerTestSupport.h"

#include <string>
#include <vector>

namespace {

// 41 disks; nine four-disk RAID 5 arrays, one with a dedicated spare (disk 40); a RAID 1 array
// migrating to RAID 5 over disks 37 to 39; a disk group without an array on disk 41.
std::string scenario(unsigned maxTransferKiB)
{
    std::string json = "{\"controller\": {\"adapters\": [{\"serial\": \"PAGES\", \"maxPd\": 41, "
                       "\"maxTransferKiB\": " +
                       std::to_string(maxTransferKiB) + ", \"disks\": [";
    for (unsigned d = 1; d <= 41; ++d) {
        json += (d > 1 ? ", " : "") + std::string("{\"id\": ") + std::to_string(d) +
                ", \"sizeKiB\": " + std::to_string(1000000 + 1000 * d) + "}";
    }
    json += "], \"arrays\": [";
    for (unsigned g = 0; g < 9; ++g) {
        json += std::string("{\"dgId\": ") + std::to_string(g) + ", \"name\": \"A" +
                std::to_string(g) + "\", \"raid\": 5, \"members\": [";
        for (unsigned m = 0; m < 4; ++m)
            json += (m ? ", " : "") + std::to_string(4 * g + m + 1);
        json += std::string("]") + (g == 4 ? ", \"spares\": [40]" : "") + "}, ";
    }
    json += "{\"dgId\": 9, \"name\": \"Moving\", \"raid\": 1, \"members\": [37, 38],"
            " \"task\": {\"kind\": 32, \"progress\": 40, \"state\": 1},"
            " \"target\": {\"raid\": 5, \"members\": [37, 38, 39]}},"
            " {\"dgId\": 10, \"noArray\": true, \"raid\": 0, \"members\": [41]}";
    return json + "]}]}}";
}

class PageSizeAnswerTest : public AnswerTest
{
protected:
    std::vector<std::string> answers(unsigned maxTransferKiB)
    {
        loadScenario(scenario(maxTransferKiB));
        select(0);
        return {list("PD"),
                list("PackageVD"),
                list("VDDistribution"),
                single("PD", "40"),
                single("PackageVD", "9"),
                single("PackageVD", "4"),
                single("VDDistribution", "8")};
    }
};

TEST_F(PageSizeAnswerTest, AnswersDoNotDependOnTheTransferSize)
{
    const std::vector<std::string> reference = answers(32);
    ASSERT_EQ(reference.size(), 7u);
    // What the reference must hold for the comparison to mean something.
    EXPECT_NE(reference[0].find("<PD><ID>40</ID><PDStatus>65</PDStatus><PackageVDID>4</"),
              std::string::npos)
            << reference[0];
    EXPECT_NE(reference[1].find("<ID>10</ID>"), std::string::npos) << reference[1];
    EXPECT_NE(reference[2].find("<ID>9</ID>"), std::string::npos) << reference[2];
    EXPECT_NE(reference[4].find("<TargetDisks><ID>37</ID><ID>38</ID><ID>39</ID></TargetDisks>"),
              std::string::npos)
            << reference[4];

    for (const unsigned maxKiB : {1u, 65535u}) {
        SCOPED_TRACE("max transfer " + std::to_string(maxKiB) + " KiB");
        const std::vector<std::string> other = answers(maxKiB);
        ASSERT_EQ(other.size(), reference.size());
        for (std::size_t i = 0; i < reference.size(); ++i)
            EXPECT_EQ(other[i], reference[i]) << "answer " << i;
    }
}

} // namespace
