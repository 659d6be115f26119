#include "CloseProtocol.h"
#include "MessageBoxPrompter.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every refusal the main document can write (each value of the type it names them by) reaches
// the later copy as itself, and the later copy's notice for it is its own: none falls back to
// the notice of a close that failed for no named reason.
TEST(CloseProtocolTest, EveryRefusalReachesTheLaterCopyWithANoticeOfItsOwn)
{
    const QMetaEnum refusals = QMetaEnum::fromType<CloseProtocol::Refusal>();
    ASSERT_GE(refusals.keyCount(), 3);
    const std::string unnamed =
            MessageBoxPrompter::closeRefusedText(CloseProtocol::NoReason).toStdString();
    std::set<std::string> answers;
    std::set<std::string> notices = {unnamed};
    for (int index = 0; index < refusals.keyCount(); ++index) {
        SCOPED_TRACE(refusals.key(index));
        const auto reason = static_cast<CloseProtocol::Refusal>(refusals.value(index));
        const QString answer = CloseProtocol::refused(reason);
        auto read = static_cast<CloseProtocol::Refusal>(-1);
        EXPECT_TRUE(CloseProtocol::isRefusal(answer, &read)) << answer.toStdString();
        EXPECT_EQ(read, reason) << answer.toStdString();
        EXPECT_TRUE(answers.insert(answer.toStdString()).second) << answer.toStdString();
        if (reason != CloseProtocol::NoReason) {
            const std::string notice = MessageBoxPrompter::closeRefusedText(reason).toStdString();
            EXPECT_TRUE(notices.insert(notice).second) << notice;
        }
    }
}

// The answers as they travel: copies of other builds read them too. A refusal whose reason
// this copy does not know is still a refusal, told without a reason.
TEST(CloseProtocolTest, AnswersOnTheChannel)
{
    EXPECT_EQ(CloseProtocol::accepted().toStdString(), "Closing");
    const std::pair<CloseProtocol::Refusal, const char *> written[] = {
            {CloseProtocol::NoReason, "Refused "},
            {CloseProtocol::Upload, "Refused upload"},
            {CloseProtocol::Formatting, "Refused formatting"},
            {static_cast<CloseProtocol::Refusal>(7), "Refused "}};
    for (const auto &[reason, answer] : written)
        EXPECT_EQ(CloseProtocol::refused(reason).toStdString(), answer) << int(reason);

    struct Read
    {
        const char *answer;
        bool refusal;
        CloseProtocol::Refusal reason;
    };
    const Read read[] = {{"Refused upload", true, CloseProtocol::Upload},
                         {"Refused formatting", true, CloseProtocol::Formatting},
                         {"Refused ", true, CloseProtocol::NoReason},
                         {"Refused defragmenting", true, CloseProtocol::NoReason},
                         {"Refused Upload", true, CloseProtocol::NoReason},
                         {"Refused upload ", true, CloseProtocol::NoReason},
                         {"Closing", false, CloseProtocol::NoReason},
                         {"", false, CloseProtocol::NoReason},
                         {"Refusedupload", false, CloseProtocol::NoReason}};
    for (const Read &row : read) {
        SCOPED_TRACE(row.answer);
        auto reason = CloseProtocol::NoReason;
        EXPECT_EQ(CloseProtocol::isRefusal(QString::fromLatin1(row.answer), &reason), row.refusal);
        EXPECT_EQ(reason, row.reason);
        EXPECT_EQ(CloseProtocol::isRefusal(QString::fromLatin1(row.answer)), row.refusal);
    }
}

} // namespace
