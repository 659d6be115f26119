#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The "TestDialogs" singleton (module "NolvaTest" 1.0): works the file dialog a page opens as a
// user would, in the dialog the program shows (Qt's widget file dialog under the test runner).
// Every function acts on the shown file dialog and fails (false, empty) when there is none.
class TestDialogs : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool fileDialogShown() const;
    // Gives the dialog the keyboard, as a window manager does with a dialog it maps (the tests'
    // X server runs none).
    Q_INVOKABLE bool activateFileDialog() const;
    // Whether the shown dialog has the keyboard.
    Q_INVOKABLE bool fileDialogActive() const;
    // Goes to folder.
    Q_INVOKABLE bool showFolder(const QString &folder) const;
    // The names the dialog lists in its folder under its current filter (filled in the
    // background: poll).
    Q_INVOKABLE QStringList listedFiles() const;
    // Goes to folder, types name into the file-name field and presses Save or Open.
    Q_INVOKABLE bool answerFileDialog(const QString &folder, const QString &name) const;
    // Presses Cancel.
    Q_INVOKABLE bool cancelFileDialog() const;
    // Presses and releases `key` in the dialog's widget that has the keyboard (Escape closes it,
    // as a keyboard user does); false where the dialog has not the keyboard.
    Q_INVOKABLE bool keyInFileDialog(int key) const;
    // Saves a picture of the dialog as a PNG file.
    Q_INVOKABLE bool grabFileDialog(const QString &path) const;
};
