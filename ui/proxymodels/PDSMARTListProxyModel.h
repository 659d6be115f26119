#pragma once

#include <QAbstractListModel>

#include <memory>

namespace Models {
class PDItem;
}

namespace ProxyModels {

class PDSMARTListProxyModelPrivate;

// The SMART attributes of one disk row as a table, one row per attribute. The lists are copied
// when smartSource is set; later changes of the row show only when it is set again. Lists of
// unequal length (a partial answer) give no rows. The disk row is not owned.
class PDSMARTListProxyModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Models::PDItem *smartSource READ smartSource WRITE setSmartSource NOTIFY
                       smartSourceChanged)

public:
    explicit PDSMARTListProxyModel(QObject *parent = nullptr);
    ~PDSMARTListProxyModel() override;

    Models::PDItem *smartSource() const;
    void setSmartSource(Models::PDItem *source);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void smartSourceChanged();

private:
    std::unique_ptr<PDSMARTListProxyModelPrivate> d;
};

} // namespace ProxyModels
