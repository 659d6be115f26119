#pragma once

#include "AbstractCondition.h"

namespace Conditions {

class GetScheduleSupportPrivate;

// Asks whether the selected enclosure may hold schedules; answer is the code an AddSchedule for
// it would meet for that reason, by the same checks (0 it may; 13 not readable, held, one of
// twins that nothing tells apart, or none selected; 19 its serial shared with another attached
// enclosure), -1 until an answer of this question came. AdapterID is sent as AddSchedule's is:
// the controller binding puts the number it finds for the selection's key in its place. A
// device layer that does not know the question answers nothing, and answer stays -1.
class GetScheduleSupport : public AbstractCondition
{
    Q_OBJECT
    Q_PROPERTY(int AdapterID READ AdapterID WRITE setAdapterID)
    Q_PROPERTY(int answer READ answer NOTIFY answerChanged)

public:
    explicit GetScheduleSupport(QObject *parent = nullptr);

    int AdapterID() const;
    void setAdapterID(int value);
    int answer() const;

signals:
    void answerChanged(int value);

private:
    Q_DECLARE_PRIVATE(GetScheduleSupport)
};

} // namespace Conditions
