#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Models {

// An enclosure's serial number as people read it ("Device details"). The adapter list names each
// enclosure by its listed key and gives the serial it reports as its exact key
// (platform/SerialKey.h), whose marks are no text for people: U+FFFD for each value the key
// cannot show, with the codes in brackets, and U+FFFD " (#n)" for a twin. The text is the serial
// as the enclosure reports it, without the values it cannot show and those that do not show as
// themselves: control and format characters (direction controls, zero-width characters...),
// spaces other than U+0020, default-ignorable values (variation selectors, fillers...), values of
// no character or of private use, combining marks but those on a letter outside the Latin
// script, and the values that stand where Unicode's composed form (NFC) has others (the breve
// of "и" and a combining breve, which would read as "й"); and in brackets, in words: the spaces
// at its ends, each other value left out with its code and position (a run of one value once,
// with its count), so that serials that differ only by such values never read the same, the
// values beyond a length that the dialog shows in a few lines counted, and, where several
// enclosures listed now report exactly the same serial (or none), which of them this one is,
// counted in the order of their twin places (the one without a mark first). An enclosure whose
// record gives no reported serial is read from its listed key. GUI thread only.
class AdapterSerialText : public QObject
{
    Q_OBJECT
    // The listed key of the enclosure.
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    // describe(serial, the keys the adapter list lists now); follows the list's changes.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit AdapterSerialText(QObject *parent = nullptr);

    QString serial() const;
    void setSerial(const QString &serial);
    QString text() const;

    // One enclosure listed now: its listed key and the serial it reports (its exact key; empty
    // where unknown or none).
    struct Listed
    {
        QString key;
        QString exactSerial;
    };

    // The text of the enclosure listed by key among the enclosures listed now. Empty for an
    // empty key; a serial whose marks do not read as the key rule writes them is shown as it
    // is, but for the values that do not show as themselves.
    static QString describe(const QString &key, const QVector<Listed> &listed);

signals:
    void serialChanged();
    void textChanged();

private:
    void update();

    QString m_serial;
    QString m_text;
};

} // namespace Models
