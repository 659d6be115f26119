// nolva-legal-notices: makes the program's "Software Legal Notices" document at build time.
//
//   nolva-legal-notices <out.pdf> <heading> <text file> [<heading> <text file> ...]
//
// Every pair becomes one section of the document, in the given order: the heading, then the
// file's text as it is (UTF-8, line breaks kept). The first section is the overview.
//
// Exits non-zero with a message on a missing or empty text file, an odd argument list or a
// document that cannot be written; an incomplete document is never left behind.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "nolva-legal-notices: %s\n", qPrintable(message));
    return 1;
}

struct Section
{
    QString heading;
    QString text;
};

bool readSection(const QString &heading, const QString &path, Section &section, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    section.heading = heading;
    section.text = QString::fromUtf8(file.readAll());
    if (section.text.trimmed().isEmpty()) {
        error = QStringLiteral("%1 is empty").arg(path);
        return false;
    }
    return true;
}

QString documentHtml(const QList<Section> &sections)
{
    QString html = QStringLiteral("<html><body><h1>Software Legal Notices</h1>");
    for (const Section &section : sections) {
        // Line breaks and indents kept, but long lines wrap at the margin (a <pre> block would
        // run off the page), in the document's own font.
        html += QStringLiteral("<h2>%1</h2><p style=\"white-space: pre-wrap\">%2</p>")
                        .arg(section.heading.toHtmlEscaped(), section.text.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace

int main(int argc, char *argv[])
{
    // No window and no display: the offscreen platform gives the font database. It wants a
    // private runtime folder; a build has none, so it gets a temporary one of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || args.size() % 2 == 0)
        return fail(QStringLiteral("usage: nolva-legal-notices <out.pdf> <heading> <file> ..."));

    QList<Section> sections;
    for (int i = 1; i < args.size(); i += 2) {
        Section section;
        QString error;
        if (!readSection(args.at(i), args.at(i + 1), section, error))
            return fail(error);
        sections.append(section);
    }

    const QString output = args.at(0);
    const QString partial = output + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("Software Legal Notices"));
        writer.setCreator(QStringLiteral("Nolva RAID Manager"));
        writer.setResolution(300);
        // The text document adds margins of 2 cm around each page when it prints.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));

        QTextDocument document;
        QFont font(QStringLiteral("Lato"));
        font.setPointSize(10);
        document.setDefaultFont(font);
        document.setHtml(documentHtml(sections));
        document.print(&writer);
    }

    QFile written(partial);
    if (!written.exists() || written.size() == 0) {
        written.remove();
        return fail(QStringLiteral("cannot write %1").arg(output));
    }
    QFile::remove(output);
    if (!written.rename(output)) {
        written.remove();
        return fail(QStringLiteral("cannot write %1").arg(output));
    }
    return 0;
}
