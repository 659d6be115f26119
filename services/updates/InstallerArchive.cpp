/*
 * Turns a downloaded file into the path of a program to run and checks a file against an expected
 * MD5. A zip goes through extractArchive(), which lists the entries with QZipReader but reads and
 * inflates their data itself, so that output is written in chunks and bounded by the declared
 * sizes. The two views of the archive are matched by index, and every entry is checked before the
 * target folder is touched. An empty string means failure, and a failure during or after
 * extraction removes the target folder.
 */
#include "InstallerArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <QtGui/private/qzipreader_p.h>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace Helpers {

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

// Where an entry's data lies and how it is stored, as the archive's central directory says.
struct EntryData
{
    quint16 method = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localHeaderOffset = 0;
};

quint16 read16(const uchar *bytes)
{
    return static_cast<quint16>(bytes[0] | (bytes[1] << 8));
}

// Each byte is widened before the shift, because a byte of 0x80 or more shifted by 24 would not
// fit a signed int. Bytes 50 4b 03 04 give 0x04034b50.
quint32 read32(const uchar *bytes)
{
    return static_cast<quint32>(bytes[0]) | (static_cast<quint32>(bytes[1]) << 8) |
           (static_cast<quint32>(bytes[2]) << 16) | (static_cast<quint32>(bytes[3]) << 24);
}

// The central directory read as QZipReader reads it (the end record found from the end of the
// file, then its entries in order), so that entry i here is entry i of fileInfoList(). Empty
// when any part of it cannot be read.
std::optional<QVector<EntryData>> readCentralDirectory(QFile &archive)
{
    constexpr qint64 EndRecordBytes = 22;
    constexpr qint64 CentralHeaderBytes = 46;
    const qint64 size = archive.size();
    // The end record sits before a comment of at most 65535 bytes.
    const qint64 tailBytes = std::min<qint64>(size, EndRecordBytes + 65535);
    // A file shorter than the end record cannot be an archive. For one of 100 bytes the tail is
    // the whole file and the search starts at 78, the last place where 22 bytes still fit.
    if (tailBytes < EndRecordBytes || !archive.seek(size - tailBytes))
        return std::nullopt;
    const QByteArray tail = archive.read(tailBytes);
    if (tail.size() != tailBytes)
        return std::nullopt;
    const auto *tailBytesData = reinterpret_cast<const uchar *>(tail.constData());
    qint64 end = -1;
    for (qint64 at = tailBytes - EndRecordBytes; at >= 0; --at) {
        if (read32(tailBytesData + at) == 0x06054b50) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return std::nullopt;
    const quint16 count = read16(tailBytesData + end + 10);
    const quint32 directoryOffset = read32(tailBytesData + end + 16);
    if (!archive.seek(directoryOffset))
        return std::nullopt;
    QVector<EntryData> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QByteArray header = archive.read(CentralHeaderBytes);
        if (header.size() != CentralHeaderBytes)
            return std::nullopt;
        const auto *h = reinterpret_cast<const uchar *>(header.constData());
        if (read32(h) != 0x02014b50)
            return std::nullopt;
        EntryData entry;
        entry.method = read16(h + 10);
        entry.compressedSize = read32(h + 20);
        entry.size = read32(h + 24);
        entry.localHeaderOffset = read32(h + 42);
        // Name, extra field and comment follow the fixed 46 bytes, with their lengths at 28, 30
        // and 32. All three must be skipped to land on the next header; the signature check
        // catches a wrong landing.
        const qint64 skip = qint64(read16(h + 28)) + read16(h + 30) + read16(h + 32);
        if (!archive.seek(archive.pos() + skip))
            return std::nullopt;
        entries.append(entry);
    }
    return entries;
}

// Backslashes become slashes so that the confinement check and the extraction work on the same
// path; both must go through this function.
QString entryPath(const QZipReader::FileInfo &entry)
{
    QString path = entry.filePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// An entry whose extracted path stays inside the target folder.
bool isConfined(const QZipReader::FileInfo &entry)
{
    if (entry.isSymLink)
        return false;
    // Refuses absolute paths, drive prefixes such as "C:x" and any ".." part. "a\..\b" is
    // normalised to "a/../b" first and so is refused too, while a name like "a..b" passes because
    // whole parts are compared.
    const QString path = entryPath(entry);
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(path) ||
        (path.size() >= 2 && path.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

// Copies a stored entry's data to out.
bool copyStored(QFile &archive, const EntryData &data, QFile &out)
{
    if (data.compressedSize != data.size)
        return false;
    char buffer[ChunkBytes];
    // Data of 150000 bytes is copied as 65536, 65536 and 18928. A read that returns nothing before
    // that total is a failure, not an end.
    qint64 left = data.size;
    while (left > 0) {
        const qint64 read = archive.read(buffer, std::min(left, ChunkBytes));
        if (read <= 0 || out.write(buffer, read) != read)
            return false;
        left -= read;
    }
    return true;
}

// Inflates a deflated entry's data to out, never writing more than the size the entry declares.
bool inflateDeflated(QFile &archive, const EntryData &data, QFile &out)
{
    z_stream stream{};
    // Negative window bits select raw deflate: zip entries carry no zlib header or checksum
    // trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    char input[ChunkBytes];
    char output[ChunkBytes];
    qint64 inputLeft = data.compressedSize;
    qint64 written = 0;
    bool ended = false;
    for (;;) {
        // Input is refilled only once zlib has used it all, since next_in still points into the
        // buffer. A full output buffer just leads to another round with the same input.
        if (stream.avail_in == 0 && inputLeft > 0) {
            const qint64 read = archive.read(input, std::min(inputLeft, ChunkBytes));
            if (read <= 0)
                break;
            inputLeft -= read;
            stream.next_in = reinterpret_cast<Bytef *>(input);
            stream.avail_in = static_cast<uInt>(read);
        }
        stream.next_out = reinterpret_cast<Bytef *>(output);
        stream.avail_out = static_cast<uInt>(ChunkBytes);
        // Z_BUF_ERROR: no progress is possible, the data ends before the stream does.
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const qint64 produced = ChunkBytes - stream.avail_out;
        written += produced;
        // The total is checked before the write. With 100000 declared, a first chunk of 65536 is
        // written, but a second of 40000 would make 105536 and stops the loop with nothing more
        // written.
        if (written > data.size || out.write(output, produced) != produced)
            break;
        if (result == Z_STREAM_END) {
            ended = true;
            break;
        }
    }
    inflateEnd(&stream);
    // A stream that ends early, or ends properly with fewer bytes than declared, fails as well.
    return ended && written == data.size;
}

// Writes one entry below target, creating parent folders as needed. The caller must have passed
// the entry through isConfined(), as the path is not checked again here.
bool extractEntry(QFile &archive, const QZipReader::FileInfo &entry, const EntryData &data,
                  const QDir &target)
{
    constexpr qint64 LocalHeaderBytes = 30;
    const QString absolute = target.filePath(entryPath(entry));
    if (entry.isDir)
        return QDir().mkpath(absolute);
    if (!QDir().mkpath(QFileInfo(absolute).absolutePath()))
        return false;
    if (!archive.seek(data.localHeaderOffset))
        return false;
    const QByteArray header = archive.read(LocalHeaderBytes);
    if (header.size() != LocalHeaderBytes)
        return false;
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    if (read32(h) != 0x04034b50)
        return false;
    // Uses the local header's own name and extra lengths, which may differ from those in the
    // central directory. Offset 1000 with a 9-byte name and 28 extra bytes gives 1000 + 30 + 9 +
    // 28 = 1067.
    const qint64 start =
            data.localHeaderOffset + LocalHeaderBytes + read16(h + 26) + read16(h + 28);
    if (start + data.compressedSize > archive.size() || !archive.seek(start))
        return false;

    QFile file(absolute);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Stays false for a compression method other than stored or deflated, so such an entry fails.
    bool extracted = false;
    if (data.method == 0)
        extracted = copyStored(archive, data, file);
    else if (data.method == 8)
        extracted = inflateDeflated(archive, data, file);
    // Buffered bytes may reach the disk only here, so a failed flush, for example on a full disk,
    // also fails the entry.
    extracted = file.flush() && extracted;
    file.close();
    if (!extracted) {
        file.remove();
        return false;
    }
    // Restores the recorded mode, on which the later search for an executable can depend; 0 means
    // none was recorded and the defaults stay.
    if (entry.permissions != 0 && !file.setPermissions(entry.permissions))
        return false;
    return true;
}

QString extractArchive(const QString &path, const QString &folder)
{
    QZipReader reader(path, QIODevice::ReadOnly);
    if (!reader.isReadable() || reader.status() != QZipReader::NoError)
        return {};
    const QVector<QZipReader::FileInfo> entries = reader.fileInfoList();
    QFile archive(path);
    if (!archive.open(QIODevice::ReadOnly))
        return {};
    const std::optional<QVector<EntryData>> data = readCentralDirectory(archive);
    // Differing counts mean the two readings of the directory disagree, and pairing entries by
    // index would be meaningless.
    if (!data || data->size() != entries.size())
        return {};
    bool hasFile = false;
    qint64 declared = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QZipReader::FileInfo &entry = entries.at(i);
        // One unconfined entry or one size mismatch refuses the whole archive, not just that
        // entry.
        if (!isConfined(entry) || entry.size != (*data)[i].size)
            return {};
        hasFile = hasFile || entry.isFile;
        if (entry.isFile)
            declared += (*data)[i].size;
    }
    if (!hasFile || folder.isEmpty() || declared > MaxExtractedBytes)
        return {};

    // Old content is deleted only after all the checks above, so a refused archive leaves the
    // folder as it was. Hidden and system files count as content too.
    QDir target(folder);
    if (target.exists() &&
        !target.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!target.removeRecursively())
            return {};
    }
    if (!QDir().mkpath(folder))
        return {};
    for (int i = 0; i < entries.size(); ++i) {
        if (!extractEntry(archive, entries.at(i), (*data)[i], target)) {
            target.removeRecursively();
            return {};
        }
    }
    // Picks the first executable file in archive order, so that order decides when there are
    // several.
    for (const auto &entry : entries) {
        if (!entry.isFile)
            continue;
        const QString extracted = target.filePath(entryPath(entry));
        if (QFileInfo(extracted).isExecutable())
            return extracted;
    }
    target.removeRecursively();
    return {};
}

} // namespace

// An empty expected value never matches, so a missing checksum is not taken as a pass. Letter case
// is ignored because toHex() gives lower case while DownloadManager reports upper case.
bool fileMD5Matches(const QString &path, const QString &expectedHex)
{
    if (expectedHex.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()).compare(expectedHex, Qt::CaseInsensitive) ==
           0;
}

// A zip is unpacked into folder, replacing what was there; any other file is returned in place,
// and only if it is executable. A missing path or a directory gives an empty string.
QString findInstallerExecutable(const QString &path, const QString &folder)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    if (file.suffix() == QStringLiteral("zip"))
        return extractArchive(file.absoluteFilePath(), folder);
    return file.isExecutable() ? file.absoluteFilePath() : QString();
}

} // namespace Helpers
