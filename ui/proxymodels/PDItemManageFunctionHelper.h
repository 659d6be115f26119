#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Helpers {

class PDItemManageFunctionHelperPrivate;

// Which actions the disk page offers for the disk pdID, and why a disk check cannot run,
// recomputed from the disk and array lists whenever they change. When the disk is not listed
// the previous values stay. GUI thread only.
class PDItemManageFunctionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pdID READ pdID WRITE setPdID NOTIFY pdIDChanged)
    Q_PROPERTY(bool canRunMigration READ canRunMigration NOTIFY statusChanged)
    Q_PROPERTY(bool canRunMediaPatrol READ canRunMediaPatrol NOTIFY statusChanged)
    Q_PROPERTY(bool canRunFreePD READ canRunFreePD NOTIFY statusChanged)
    Q_PROPERTY(bool canRunSparePD READ canRunSparePD NOTIFY statusChanged)
    Q_PROPERTY(QString mediaPatrolGeneralProhibitionString READ mediaPatrolGeneralProhibitionString
                       NOTIFY statusChanged)
    Q_PROPERTY(QString mediaPatrolExtendedProhibitionString READ
                       mediaPatrolExtendedProhibitionString NOTIFY statusChanged)

public:
    explicit PDItemManageFunctionHelper(QObject *parent = nullptr);
    ~PDItemManageFunctionHelper() override;

    int pdID() const;
    void setPdID(int pdID);
    bool canRunMigration() const;
    bool canRunMediaPatrol() const;
    bool canRunFreePD() const;
    bool canRunSparePD() const;
    // The main sentence and the detail of why a disk check cannot run.
    QString mediaPatrolGeneralProhibitionString() const;
    QString mediaPatrolExtendedProhibitionString() const;

public slots:
    void updateStatus();

signals:
    void pdIDChanged();
    void statusChanged();

private:
    std::unique_ptr<PDItemManageFunctionHelperPrivate> d;
};

} // namespace Helpers
