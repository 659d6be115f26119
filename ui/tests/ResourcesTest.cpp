// The interface's resources as the programs carry them: every address the QML names, every
// picture the pages name, drawings Qt SVG can read and that stay plain shapes, enclosure maps
// whose bay outlines lie under the map control's bay markers, the fonts, the licences and the
// thirteen pairs of catalogues.

#include "InterfaceFonts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Kept in the order a directory listing sorted by name gives, because ThirteenPairsOfCatalogues
// compares this list with QDir::entryList element by element. A new locale goes in at its sorted
// place: "sv_SE", for example, between "ru_RU" and "zh_CN".
const QStringList locales = {
        QStringLiteral("cs_CZ"), QStringLiteral("de_DE"), QStringLiteral("en_US"),
        QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
        QStringLiteral("ja_JP"), QStringLiteral("nl_NL"), QStringLiteral("pl_PL"),
        QStringLiteral("pt_BR"), QStringLiteral("ru_RU"), QStringLiteral("zh_CN"),
        QStringLiteral("zh_TW")};

// GoogleTest builds a new fixture for each TEST_F, so every test runs under its own
// QGuiApplication, which is gone again before the next one starts. The image, QML and translation
// classes used below run under that application object.
class ResourcesTest : public ::testing::Test
{
protected:
    // Has to run before the QGuiApplication constructor, which reads the variable to choose its
    // platform plugin; the minimal one needs no display. Setting the variable while computing the
    // argument count ties the two together, and the returned 1 matches the single entry of argv.
    static int minimalPlatform()
    {
        qputenv("QT_QPA_PLATFORM", "minimal");
        return 1;
    }

    // Takes disk paths and ":/" resource paths alike, since QFile opens both. A file that cannot
    // be opened gives an empty array, the same as an empty file, so callers for whom the
    // difference matters check for emptiness or content.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are initialised in the order they are declared: this line sets the platform, then
    // name and argv get their storage, and app comes last. QGuiApplication keeps referring to argc
    // and argv, so they must be declared before it and outlive it.
    int argc = minimalPlatform();
    // A writable array and not a literal, because argv holds plain char pointers.
    char name[32] = "ui_resources_tests";
    char *argv[1] = {name};
    QGuiApplication app{argc, argv};
};

// Every "qrc:///resources/…" text in the QML sources names a file (or, for a text that a
// file name is appended to, a folder) of the resources.
TEST_F(ResourcesTest, EveryAddressInTheQmlExists)
{
    const QRegularExpression address(QStringLiteral("qrc:/*(resources/[^\"'`\\s)]*)"));
    // Walks the source folder on disk, whose path is a string literal set at build time, so the
    // texts are checked as written and not as compiled in.
    QDirIterator it(QStringLiteral(NOLVA_QML_SOURCE_DIR),
                    {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Counts the addresses, so that a wrong folder or a pattern that matches nothing fails at the
    // end instead of passing with no check made.
    int found = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString text = QString::fromUtf8(read(file));
        auto matches = address.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = QStringLiteral(":/") + matches.next().captured(1);
            ++found;
            // A trailing slash means the file name is joined on at run time, so the folder is as
            // much as can be checked from the text alone.
            if (path.endsWith(QLatin1Char('/')))
                EXPECT_TRUE(QDir(path).exists()) << qPrintable(file) << ": " << qPrintable(path);
            else
                EXPECT_TRUE(QFile::exists(path)) << qPrintable(file) << ": " << qPrintable(path);
        }
    }
    EXPECT_GT(found, 0) << "no resource address found under " << NOLVA_QML_SOURCE_DIR;
}

// Every file of the QML folder is in the resources under "qrc:/qml/" with its own path.
TEST_F(ResourcesTest, EveryQmlFileIsCompiledIn)
{
    const QDir folder(QStringLiteral(NOLVA_QML_SOURCE_DIR));
    // Takes in "qmldir" files as well, unlike the address searches: they hold no addresses to look
    // for, but importing a folder of the resources as a module depends on them.
    QDirIterator it(folder.path(),
                    {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("qmldir")},
                    QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        // The path below the source folder is kept under ":/qml/": Wizards/AlarmMute/AlarmMute.qml
        // is expected at ":/qml/Wizards/AlarmMute/AlarmMute.qml".
        const QString compiled = QStringLiteral(":/qml/") + folder.relativeFilePath(path);
        // Compares the contents and not just the presence, so a resource built from an older copy
        // of the source fails too. QFile hands out a compressed resource already expanded, so the
        // bytes can be compared directly.
        EXPECT_EQ(read(compiled), read(path)) << qPrintable(compiled);
    }
    // Asked for by name because the loop only follows what the source folder holds: were main.qml
    // gone from there, the loop would not miss it.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/qml/main.qml")));
    EXPECT_GT(files, 0);
}

// Every "qrc:///qml/…" address the QML names is compiled in: a file, or, for a text that a file
// name is appended to, a folder. The two-bay create wizard is not part of the program: no QML
// names it, by address or by file name.
TEST_F(ResourcesTest, EveryQmlAddressIsCompiledIn)
{
    // Named as a folder and a file name apart (the array banner's warnings, the start-up
    // notices), so the address search does not see them whole.
    const QStringList composed = {
            QStringLiteral("qml/Wizards/DataUsePolicies/DataUsePolicies.qml"),
            QStringLiteral("qml/Wizards/Telemetry/TelemetryNotification.qml"),
            QStringLiteral("qml/Wizards/Warnings/MailServerUnreachable.qml"),
            QStringLiteral("qml/Wizards/Warnings/NeedPermissions.qml"),
            QStringLiteral("qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"),
            QStringLiteral("qml/Wizards/AlarmMute/AlarmMute.qml"),
            QStringLiteral("qml/Wizards/LicenseDetails/LicenseDetails.qml"),
            QStringLiteral("qml/Wizards/FormattingStorage/FormattingStoragePopup.qml"),
            QStringLiteral("qml/Wizards/Warnings/ClearAllNotificationsWarning.qml"),
            QStringLiteral("qml/Wizards/Warnings/SleepModeWarning.qml"),
            QStringLiteral("qml/Wizards/Warnings/RAIDBrokenWarning.qml"),
            QStringLiteral("qml/Wizards/Warnings/NoProtectionRAID0Warning.qml"),
            QStringLiteral("qml/Wizards/Warnings/NoProtectionOneDiskFailsWarning.qml"),
            QStringLiteral("qml/Wizards/Warnings/UnableToPerformConsistencyCheckWarning.qml"),
            QStringLiteral("qml/Wizards/Warnings/UnableToRenameToExistingName.qml")};
    // Both words are needed, as neither contains the other. They are searched for as plain text,
    // so a mention in a QML comment fails the test as well. The modify wizard's
    // "ModifyArrayWizard2tarn" contains neither word and stays allowed.
    const QStringList twoBayCreate = {QStringLiteral("CreateArray2tarn"),
                                      QStringLiteral("CreateArrayWizard2tarn")};
    const QDir sources(QStringLiteral(NOLVA_QML_SOURCE_DIR));
    // The same pattern as for the pictures, but for addresses below "qml/"; the captured text
    // carries no leading slash, so ":/" is put in front for the lookup.
    const QRegularExpression address(QStringLiteral("qrc:/*(qml/[^\"'`\\s)]*)"));
    QDirIterator it(sources.path(), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int found = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString text = QString::fromUtf8(read(file));
        // Kept relative to the source folder to make the failure messages short; reading the file
        // needs the full path.
        const QString name = sources.relativeFilePath(file);
        for (const QString &word : twoBayCreate)
            EXPECT_FALSE(text.contains(word)) << qPrintable(name) << " names " << qPrintable(word);
        auto matches = address.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = matches.next().captured(1);
            const QString compiled = QStringLiteral(":/") + path;
            ++found;
            if (path.endsWith(QLatin1Char('/')))
                EXPECT_TRUE(QDir(compiled).exists())
                        << qPrintable(name) << " names the folder " << qPrintable(path)
                        << ", which is not compiled in";
            else
                EXPECT_TRUE(QFile::exists(compiled))
                        << qPrintable(name) << " names " << qPrintable(path)
                        << ", which is not compiled in";
        }
    }
    EXPECT_GT(found, 0) << "no QML address found under " << NOLVA_QML_SOURCE_DIR;
    // These paths have to be kept in step with the QML by hand: a notice whose folder and file
    // name are joined at run time is covered here only if it is listed above.
    for (const QString &path : composed)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/") + path)) << qPrintable(path);
    // The word search covers the sources only; this makes sure the folder is not carried in the
    // resources unnamed.
    EXPECT_FALSE(QDir(QStringLiteral(":/qml/Wizards/CreateArray2tarn")).exists());
}

// The "Software Legal Notices" document lies beside the programs, where the licence notice
// opens it from.
TEST_F(ResourcesTest, LegalNoticesLieBesideThePrograms)
{
    // Read from disk next to the running test program, not from the resources, so the build has to
    // place the folder there before the test runs. applicationDirPath needs the application object
    // the fixture holds.
    const QByteArray pdf = read(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/3rdPartyLicenses/Software_Legal_Notices.pdf"));
    // Ends the test here when the document is missing, since the checks below would only repeat
    // that failure.
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Trimmed first because a PDF may have line ends after its end marker.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // Counts page objects by their type entry with the line end right after it, so that the page
    // tree's "/Type /Pages" is not counted. This relies on the document storing its page objects
    // uncompressed and with this exact spacing.
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 10);
}

// Every address the style singleton gives (its url properties and the sidebar icon list), as
// the QML engine evaluates them.
TEST_F(ResourcesTest, EveryStyleAddressExists)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The wrapper object's property is how the C++ side gets hold of the singleton. The component
    // is compiled from this text, so the address given with it need not exist; it is the base for
    // relative addresses and the name shown in errors.
    component.setData("import QtQuick 2.9\n"
                      "import \"qrc:/qml/Styles\"\n"
                      "QtObject { property QtObject style: AppStyle }\n",
                      QUrl(QStringLiteral("qrc:/resources-test.qml")));
    // Owns the wrapper only; the style singleton belongs to the engine and must not be deleted
    // here. With the engine declared first, the wrapper goes before it. A null result means the
    // text or the import failed to load, and errorString tells why.
    std::unique_ptr<QObject> holder(component.create());
    ASSERT_TRUE(holder) << qPrintable(component.errorString());
    const QObject *style = holder->property("style").value<QObject *>();
    ASSERT_TRUE(style);
    int addresses = 0;
    const auto check = [&](const char *name, const QVariant &value) {
        const QUrl url = value.toUrl();
        if (url.scheme() != QLatin1String("qrc"))
            return;
        ++addresses;
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path()))
                << name << ": " << qPrintable(url.toString());
    };
    const QMetaObject *meta = style->metaObject();
    // Starts at the properties the style's own type declares and leaves out the inherited ones.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(style);
        // Lists are opened and each item is tested by itself. Strings are kept out of this branch,
        // and the other branch takes URL values only, so a property of type string is never
        // counted as an address.
        if (value.canConvert<QVariantList>() && value.userType() != QMetaType::QString) {
            for (const QVariant &item : value.toList())
                check(property.name(), item);
        } else if (value.userType() == QMetaType::QUrl) {
            check(property.name(), value);
        }
    }
    // A lower bound of 51: new addresses need no change here, while properties that vanish or stop
    // being URLs bring the count down and fail.
    EXPECT_GE(addresses, 47 + 4);
}

// The icons the style names, and the two no style property names.
TEST_F(ResourcesTest, EveryIconIsPresentAndReadable)
{
    // Resource names are case-sensitive, so the spelling here must match the file exactly, as with
    // "check.svg" and "Close.svg".
    const char *icons[] = {"Array_simple.svg",
                           "Array_w_spare.svg",
                           "Calendar.svg",
                           "check.svg",
                           "Close.svg",
                           "disable_sound.svg",
                           "down_black.svg",
                           "down_blue.svg",
                           "Drive.svg",
                           "Drive_spare.png",
                           "Edit.svg",
                           "EditDisabled.svg",
                           "Email.svg",
                           "Hamburger_menu.svg",
                           "Help.svg",
                           "Identify.svg",
                           "Info.svg",
                           "Info_White.svg",
                           "job_cancel.svg",
                           "job_done.svg",
                           "job_pause.svg",
                           "job_play.svg",
                           "job_retry.svg",
                           "preloader.gif",
                           "Log_off.svg",
                           "No_device.svg",
                           "LowPowerDevice.svg",
                           "DeviceEncrypted.svg",
                           "Notif_error.svg",
                           "Notif_error_White.svg",
                           "Notifications.svg",
                           "Notif_warning_black.svg",
                           "Notif_warning.svg",
                           "Notif_warning_White.svg",
                           "OK.svg",
                           "Rescan.svg",
                           "right_grey.svg",
                           "shutdown.svg",
                           "sidebar_arrow_15x15.png",
                           "SidebarOverview.svg",
                           "Settings.svg",
                           "SidebarApplicationSettings.svg",
                           "SidebarNotifications.svg",
                           "Updates.svg",
                           "Spare.svg",
                           "up_black.svg",
                           "Restart.svg",
                           "enable_sound.svg"};
    for (const char *icon : icons) {
        const QString path = QStringLiteral(":/resources/icons/") + QLatin1String(icon);
        // Decodes the whole icon, so a damaged file fails like a missing one. The SVG icons go
        // through Qt's SVG image plugin, which therefore has to be available to the test.
        EXPECT_FALSE(QImage(path).isNull()) << icon;
    }
    EXPECT_EQ(QImage(QStringLiteral(":/resources/icons/sidebar_arrow_15x15.png")).size(),
              QSize(15, 15));
    // A still picture would load without complaint, so the reader is asked for animation support
    // and for more than one frame.
    QImageReader loader(QStringLiteral(":/resources/icons/preloader.gif"));
    EXPECT_TRUE(loader.supportsAnimation());
    EXPECT_GT(loader.imageCount(), 1);
}

// The program's window icon holds its drawing at the small and the large sizes.
TEST_F(ResourcesTest, TheWindowIconHoldsEverySize)
{
    QImageReader reader(QStringLiteral(":/nolva-lite-blue.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    QList<int> sides;
    // The reader stands on the first image from the start, so it reads before it moves on;
    // jumpToNextImage returns false after the last one.
    do {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), image.height());
        sides.append(image.width());
    } while (reader.jumpToNextImage());
    // Sorted because the order of the images inside the icon file does not matter. The comparison
    // is exact: a missing, additional or repeated size fails.
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<int>{16, 24, 32, 48, 64, 128}));
}

// Every picture the pages and the device controls name, at the size they are shown.
TEST_F(ResourcesTest, EveryPictureIsPresentAtItsSize)
{
    struct Picture
    {
        // File name below ":/resources/images/".
        const char *name;
        QSize size;
    };
    // The sizes that several pictures share; a picture with a size of its own has it written in
    // its row.
    const QSize front(340, 400);
    const QSize back(400, 250);
    const QSize tundro(200, 142);
    const Picture pictures[] = {
            {"device_8tarn_TBT2.jpg", front},
            {"device_5tarn_TBT2_3Qtr.jpg", front},
            {"device_Nolva_6tarn.jpg", front},
            {"device_Nolva_12tarn.jpg", front},
            {"device_Nolva_Wendrel.jpg", front},
            {"device_Nolva_2tarn_RAID.png", front},
            {"device_Nolva_TundroRaidPro.png", front},
            {"device_Nolva_TundroRaidShuttle.png", front},
            {"map_5tarn.png", QSize(134, 168)},
            {"map_8tarn.png", QSize(240, 172)},
            {"map_Cendra.png", QSize(124, 164)},
            {"map_Torvu.png", QSize(74, 200)},
            {"map_Wendrel.png", QSize(164, 109)},
            {"map_2tarn_RAID.png", QSize(164, 121)},
            {"map_TundroRaidProDisk1.svg", tundro},
            {"map_TundroRaidProDisk2.svg", tundro},
            {"map_TundroRaidProGeneral.svg", tundro},
            {"map_TundroRaidShuttleDisk1.svg", tundro},
            {"map_TundroRaidShuttleDisk2.svg", tundro},
            {"map_TundroRaidShuttleGeneral.svg", tundro},
            {"pict_TundroRaidPro.png", tundro},
            {"pict_TundroRaidShuttle.png", tundro},
            {"Korvel_with_marked_power.png", back},
            {"Wendrel_with_marked_power.png", back},
            {"reset_tundroRaidPro.png", back},
            {"reset_tundroRaidShuttle.svg", back},
            {"2tarn_Dock_Dunmarrow_with_marked_power.png", back},
            {"Korvel_back_side.png", back},
            {"2tarn_Dock_Dunmarrow.png", back},
            {"Wendrel_TBT3.png", back},
            {"reset_tundroRaidPro_accepted.png", back},
            {"reset_tundroRaidShuttle_accepted.svg", back},
            {"MacOSVenturaPermissionRequest.png", QSize(440, 300)},
    };
    for (const Picture &picture : pictures) {
        const QString path = QStringLiteral(":/resources/images/") + QLatin1String(picture.name);
        // The reader takes the size without decoding the picture, and a missing file gives an
        // invalid size that equals none of these. The next line decodes it fully, because a header
        // can be right while the data after it is not.
        EXPECT_EQ(QImageReader(path).size(), picture.size) << picture.name;
        EXPECT_FALSE(QImage(path).isNull()) << picture.name;
    }
}

// Each map's bays, where the enclosure-map control lays out its markers (margins, spacing and
// bay size of each layout): an outline pixel on every corner of the bay rectangle, the tray
// colour inside, and no outline just outside the rectangle.
TEST_F(ResourcesTest, MapBayOutlinesLieUnderTheMarkers)
{
    struct Map
    {
        const char *name;
        int bays;
        int perRow; // bays on one row before the layout wraps (1 for a column)
        // Top left pixel of the first bay's outline.
        QPoint first;
        // Width and height in pixels, with the outline included.
        QSize bay;
        // Distance from one bay's top left corner to the next one's, which is the bay size plus
        // the gap. A single row has no vertical step and a column no horizontal one.
        QPoint step;
    };
    // These numbers repeat the control's layout, so they change together with it. In map_5tarn.png
    // the fifth bay starts at x 8 + 4 * 24 = 104 and ends at 104 + 22 - 1 = 125, inside the
    // picture's width of 134.
    const Map maps[] = {
            {"map_5tarn.png", 5, 5, {8, 38}, {22, 90}, {22 + 2, 0}},
            {"map_8tarn.png", 8, 4, {9, 5}, {54, 78}, {54 + 2, 78 + 2}},
            {"map_Cendra.png", 6, 1, {33, 1}, {90, 24}, {0, 24 + 1}},
            {"map_Torvu.png", 12, 1, {23, 1}, {50, 15}, {0, 15 + 1}},
            {"map_Wendrel.png", 2, 1, {2, 2}, {160, 40}, {0, 40 + 1}},
            {"map_2tarn_RAID.png", 2, 1, {2, 2}, {160, 46}, {0, 46 + 1}},
    };
    for (const Map &map : maps) {
        const QImage image(QStringLiteral(":/resources/images/") + QLatin1String(map.name));
        ASSERT_FALSE(image.isNull()) << map.name;
        // Both colours are sampled from the picture itself, at the first bay's corner and near its
        // middle, so a redrawn map may change its colours as long as all its bays share them.
        const QRgb outline = image.pixel(map.first);
        const QRgb tray = image.pixel(map.first + QPoint(map.bay.width(), map.bay.height()) / 2);
        // If the two were equal, the comparisons below could not tell a bay's edge from its
        // inside.
        EXPECT_NE(outline, tray) << map.name;
        for (int i = 0; i < map.bays; ++i) {
            // Bays are counted along the row first. In map_8tarn.png the sixth bay, i = 5, is in
            // column 5 % 4 = 1 and row 5 / 4 = 1, so it starts at 9 + 56 = 65, 5 + 80 = 85.
            const int column = map.perRow == 1 ? 0 : i % map.perRow;
            const int row = map.perRow == 1 ? i : i / map.perRow;
            // QRect's right and bottom are the last pixels inside it, left + width - 1 and top +
            // height - 1, so the four corners below are outline pixels and not the ones after
            // them.
            const QRect r(map.first.x() + column * map.step.x(), map.first.y() + row * map.step.y(),
                          map.bay.width(), map.bay.height());
            SCOPED_TRACE(testing::Message() << map.name << " bay " << i + 1);
            for (const QPoint &corner :
                 {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                EXPECT_EQ(image.pixel(corner), outline) << corner.x() << "," << corner.y();
            EXPECT_EQ(image.pixel(r.center()), tray);
            // One pixel in from the corner the tray must already show, which holds the outline to
            // a thickness of one pixel there; the line below does the same at the opposite corner.
            EXPECT_EQ(image.pixel(r.topLeft() + QPoint(1, 1)), tray);
            EXPECT_EQ(image.pixel(r.bottomRight() - QPoint(1, 1)), tray);
            for (const QPoint &outside :
                 {r.topLeft() - QPoint(1, 1), r.bottomRight() + QPoint(1, 1)}) {
                // A bay flush with the picture's border has no pixel beyond it, and QImage::pixel
                // must not be asked for a position outside the image.
                if (image.rect().contains(outside)) {
                    EXPECT_NE(image.pixel(outside), outline) << outside.x() << "," << outside.y();
                }
            }
        }
    }
}

// Every drawing is valid for Qt SVG and holds shapes only: no filters, scripts, style sheets,
// embedded pictures or references to other files.
TEST_F(ResourcesTest, EveryDrawingIsPlainSvg)
{
    // Searched in the raw text and case-sensitive. "href=" also catches "xlink:href=", and "url("
    // also rejects references within the same drawing, so a gradient used as fill="url(#a)" is not
    // allowed either.
    const QRegularExpression forbidden(QStringLiteral(
            "<(filter|script|style|image|use|foreignObject)\\b|\\bstyle=|href=|url\\(|@import"));
    // Walks all of the resources and not a list of names, so a newly added drawing is held to the
    // same rules without a change here.
    QDirIterator it(QStringLiteral(":/resources"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int drawings = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++drawings;
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << qPrintable(path);
        const QRegularExpressionMatch match = forbidden.match(QString::fromUtf8(read(path)));
        EXPECT_FALSE(match.hasMatch()) << qPrintable(path) << ": " << qPrintable(match.captured());
    }
    // Fails when the walk finds too few drawings, which would otherwise let the loop pass with
    // little or nothing checked.
    EXPECT_GE(drawings, 50);
}

// Looks at the stored bytes only and registers no font: the faces by how their files begin, the
// licences by phrases that must be in their text. A file that is missing reads as empty and fails
// these checks. Registration is tested separately below, on a platform with fonts enabled.
TEST_F(ResourcesTest, TheTenLatoFacesAndTheLicences)
{
    for (const char *face : {"Black", "BlackItalic", "Bold", "BoldItalic", "Hairline",
                             "HairlineItalic", "Italic", "Light", "LightItalic", "Regular"}) {
        const QByteArray font =
                read(QStringLiteral(":/resources/fonts/Lato-%1.ttf").arg(QLatin1String(face)));
        // The length is given because the bytes include zeros: taken as a C string, the array
        // would end at the first zero and be empty, and every array starts with an empty one.
        EXPECT_TRUE(font.startsWith(QByteArray("\x00\x01\x00\x00", 4))) << face;
    }
    const QString qt = QString::fromUtf8(read(QStringLiteral(":/resources/licenses/qt_en.txt")));
    EXPECT_TRUE(qt.contains(QLatin1String("Qt toolkit, version 5.15")));
    EXPECT_TRUE(qt.contains(QLatin1String("GNU LESSER GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(qt.contains(QLatin1String("Version 3")));
    const QString ofl =
            QString::fromUtf8(read(QStringLiteral(":/resources/licenses/Lato_OFL.txt")));
    EXPECT_TRUE(ofl.contains(QLatin1String("OFL-1.1")));
}

// The program registers the ten faces over its own resource bytes: each is stored uncompressed,
// so Qt refers to the bytes and keeps no copy of any face, and each gives the family "Lato".
TEST(InterfaceFonts, TheTenFacesRegisterOverTheProgramsOwnBytes)
{
    // Set before this test's own application is made. The fixture is not used because its
    // application would start without this option, and only one application object may exist at a
    // time.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    int argc = 1;
    char name[] = "ui_resources_tests";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // No font may be registered yet: the loop below takes the ids to be 0, 1, 2 and so on, in step
    // with the list of faces, which holds only when registration starts from an empty table.
    const QStringList before = QFontDatabase::applicationFontFamilies(0);
    EXPECT_TRUE(before.isEmpty());
    // The list that registration returns must equal the full list of faces, order included.
    EXPECT_EQ(interfaceFontFaces(), registerInterfaceFonts());
    for (int id = 0; id < interfaceFontFaces().size(); ++id)
        EXPECT_EQ(QStringList{QStringLiteral("Lato")}, QFontDatabase::applicationFontFamilies(id))
                << id;
    for (const QString &face : interfaceFontFaces()) {
        // The resource compiler may compress files by default, so the fonts have to be exempted in
        // the build. Looking at the stored form shows that directly, where reading through QFile
        // would give the same bytes either way.
        const QResource resource(QStringLiteral(":/resources/fonts/Lato-%1.ttf").arg(face));
        EXPECT_EQ(QResource::NoCompression, resource.compressionAlgorithm()) << qPrintable(face);
    }
}

// Thirteen catalogues of each kind, named after the locales. Qt's English and Dutch ones hold
// fewer than 32 bytes (the language list then skips them); the others carry Qt's texts.
TEST_F(ResourcesTest, ThirteenPairsOfCatalogues)
{
    for (const QString &folder :
         {QStringLiteral(":/translations"), QStringLiteral(":/qt_translations")}) {
        QStringList names = QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files);
        // Cuts off ".qm", so "de_DE.qm" becomes "de_DE" and can be compared with the locale list.
        for (QString &name : names)
            name.chop(3);
        // Equality of the whole lists reports a missing catalogue as well as one too many.
        EXPECT_EQ(names, locales) << qPrintable(folder);
    }
    for (const QString &locale : locales) {
        const QString path = QStringLiteral(":/qt_translations/%1.qm").arg(locale);
        const qint64 size = QFileInfo(path).size();
        // A catalogue that is not there would also have a size of 0 and pass as small; the
        // comparison of names above is what catches that.
        if (locale == QLatin1String("en_US") || locale == QLatin1String("nl_NL")) {
            EXPECT_LT(size, 32) << qPrintable(locale);
            continue;
        }
        QTranslator qt;
        ASSERT_TRUE(qt.load(path)) << qPrintable(locale);
        EXPECT_FALSE(qt.isEmpty()) << qPrintable(locale);
        // translate gives an empty string when the catalogue has no entry for the text, so this
        // shows that the file carries Qt's dialog button texts and not merely that it loads.
        EXPECT_FALSE(qt.translate("QPlatformTheme", "Cancel").isEmpty()) << qPrintable(locale);
    }
    // The loop would not notice a catalogue stored under another language's name; one known German
    // text checks that name and content belong together.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/qt_translations/de_DE.qm")));
    EXPECT_EQ(german.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

} // namespace
