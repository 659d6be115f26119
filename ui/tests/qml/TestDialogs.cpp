/*
 * Drives the visible QFileDialog by reaching into its child widgets, so a QML test can operate it
 * as a user would. Each method looks the dialog up afresh among the application's top-level
 * widgets and keeps no pointer between calls. Answering and cancelling go through a click on the
 * dialog's real button, so its own accept and reject handling runs.
 */
#include "TestDialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

QFileDialog *shownFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        // A closed dialog object can stay alive as a top-level widget, so only a visible one
        // counts.
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

bool press(QFileDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *button = buttons ? buttons->button(which) : nullptr;
    // Clicking a disabled button does nothing; this check reports that as false instead of a
    // press.
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

bool TestDialogs::fileDialogShown() const
{
    return shownFileDialog() != nullptr;
}

bool TestDialogs::activateFileDialog() const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog)
        return false;
    dialog->activateWindow();
    return true;
}

bool TestDialogs::fileDialogActive() const
{
    QFileDialog *dialog = shownFileDialog();
    return dialog && dialog->isActiveWindow();
}

bool TestDialogs::showFolder(const QString &folder) const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog)
        return false;
    dialog->setDirectory(folder);
    return true;
}

QStringList TestDialogs::listedFiles() const
{
    QFileDialog *dialog = shownFileDialog();
    auto *list = dialog ? dialog->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
    if (!list || !list->model())
        return {};
    QStringList names;
    // Rows are counted under the view's root index, which is the displayed folder, not under the
    // model's own top level.
    const QModelIndex folder = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(folder); ++row)
        names.append(list->model()->index(row, 0, folder).data().toString());
    return names;
}

bool TestDialogs::answerFileDialog(const QString &folder, const QString &name) const
{
    QFileDialog *dialog = shownFileDialog();
    auto *field = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!field)
        return false;
    // Folder and name are both in place before the click, since the dialog resolves a bare name
    // against its current folder.
    dialog->setDirectory(folder);
    field->setText(name);
    return press(dialog, dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                         : QDialogButtonBox::Open);
}

bool TestDialogs::cancelFileDialog() const
{
    QFileDialog *dialog = shownFileDialog();
    return dialog && press(dialog, QDialogButtonBox::Cancel);
}

bool TestDialogs::keyInFileDialog(int key) const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog || !dialog->isActiveWindow())
        return false;
    // The focus widget belongs to the active window, so the check above keeps the key out of the
    // page's window.
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : dialog, static_cast<Qt::Key>(key));
    return true;
}

bool TestDialogs::grabFileDialog(const QString &path) const
{
    QFileDialog *dialog = shownFileDialog();
    return dialog && dialog->grab().save(path, "PNG");
}
