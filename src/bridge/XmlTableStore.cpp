#include "XmlTableStore.h"

#include "Utf8Text.h"

#include "BridgeLog.h"
#include "DataKey.h"
#include "DataRow.h"
#include "DataTable.h"
#include "FileLock.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

namespace {

// The first element, in document order, at the path `parts[i..]` below `parent`.
XMLElement *findPath(XMLNode *parent, const std::vector<std::string> &parts, std::size_t i)
{
    for (XMLElement *child = parent->FirstChildElement(parts[i].c_str()); child;
         child = child->NextSiblingElement(parts[i].c_str())) {
        if (i + 1 == parts.size())
            return child;
        if (XMLElement *found = findPath(child, parts, i + 1))
            return found;
    }
    return nullptr;
}

XMLElement *findPath(XMLDocument &document, const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = path.find('/', begin);
        parts.push_back(path.substr(begin, end - begin));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return findPath(&document, parts, 0);
}

// Replaces the element's content by `value`; an empty value leaves it empty.
void setText(XMLElement *element, const std::string &value)
{
    element->DeleteChildren();
    if (!value.empty())
        element->InsertEndChild(element->GetDocument()->NewText(value.c_str()));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The compact printer, except for two kinds of text that a reader would not return as they
// went in: a carriage return (a reader turns it into a line feed) and a text of blanks only
// (a reader drops it as space between elements). Those texts are printed with the carriage
// returns, and the first character of a blank-only text, as character references.
class CellPrinter : public tinyxml2::XMLPrinter
{
public:
    CellPrinter()
        : XMLPrinter(nullptr, true)
    {}

    bool Visit(const tinyxml2::XMLText &text) override
    {
        const char *value = text.Value();
        const bool blankOnly = *value && std::all_of(value, value + std::strlen(value), isBlank);
        if (text.CData() || (!blankOnly && !std::strchr(value, '\r')))
            return XMLPrinter::Visit(text);
        PushText("", false); // ends the open start tag
        for (const char *p = value; *p; ++p) {
            if (*p == '\r' || (blankOnly && p == value)) {
                char reference[8];
                std::snprintf(reference, sizeof reference, "&#%d;", *p);
                Write(reference);
            } else if (*p == '&') {
                Write("&amp;");
            } else if (*p == '<') {
                Write("&lt;");
            } else if (*p == '>') {
                Write("&gt;");
            } else {
                Putc(*p);
            }
        }
        return true;
    }
};

// The length of the document type declaration at the start of `text`, up to and with its
// closing ">"; npos when it is cut short. A ">" inside a quoted literal, a comment, a processing
// instruction or the internal subset does not close it.
std::size_t doctypeLength(std::string_view text)
{
    char quote = 0;
    bool subset = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (subset && text.substr(i, 4) == "<!--") {
            i = text.find("-->", i + 4);
            if (i == std::string_view::npos)
                return i;
            i += 2;
        } else if (subset && text.substr(i, 2) == "<?") {
            i = text.find("?>", i + 2);
            if (i == std::string_view::npos)
                return i;
            i += 1;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[' && !subset) {
            subset = true;
        } else if (c == ']' && subset) {
            subset = false;
        } else if (c == '>' && !subset) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Whether `text` holds no element: a byte-order mark at its start at most, then nothing but
// white space, zero bytes, and whole declarations, processing instructions, comments and
// document type declarations. Anything else, or one of those cut short, is content.
bool holdsNoElement(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const auto lengthUpTo = [&text](std::size_t from, std::string_view close) {
        const std::size_t at = text.find(close, from);
        return at == std::string_view::npos ? at : at + close.size();
    };
    for (;;) {
        while (!text.empty() && (text.front() == '\0' || isBlank(text.front())))
            text.remove_prefix(1);
        if (text.empty())
            return true;
        std::size_t length = std::string_view::npos;
        if (text.substr(0, 2) == "<?")
            length = lengthUpTo(2, "?>");
        else if (text.substr(0, 4) == "<!--")
            length = lengthUpTo(4, "-->");
        else if (text.substr(0, 9) == "<!DOCTYPE")
            length = doctypeLength(text);
        if (length == std::string_view::npos)
            return false;
        text.remove_prefix(length);
    }
}

std::string cellText(const XMLElement *cell)
{
    const XMLNode *first = cell->FirstChild();
    return first && first->ToText() ? std::string(first->Value()) : std::string();
}

// A row's cells: its child elements by name, the last of several of one name.
std::map<std::string, std::string> cellsOf(const XMLElement *rowElement)
{
    std::map<std::string, std::string> cells;
    for (const XMLElement *cell = rowElement->FirstChildElement(); cell;
         cell = cell->NextSiblingElement())
        cells[cell->Name()] = cellText(cell);
    return cells;
}

// The first row of `list` whose cell `column` (read as cellsOf reads it) holds `value`, which is
// not empty; `rows` counts the rows that hold it.
XMLElement *findRow(XMLElement *list, const std::string &column, const std::string &value,
                    std::size_t *rows = nullptr)
{
    XMLElement *found = nullptr;
    if (rows)
        *rows = 0;
    if (value.empty())
        return nullptr;
    for (XMLElement *row = list->FirstChildElement(); row; row = row->NextSiblingElement()) {
        const std::map<std::string, std::string> cells = cellsOf(row);
        const auto cell = cells.find(column);
        if (cell == cells.end() || cell->second != value)
            continue;
        if (!found)
            found = row;
        if (!rows)
            break;
        ++*rows;
    }
    return found;
}

// The one row of `list` that `match` names: the one whose cell `match.column` holds
// `match.value`, holding each of `match.cells` (a cell the row lacks reads as empty). None where
// no row holds the value (`absent` true), several do, or the one that does lacks a cell.
XMLElement *findMatch(XMLElement *list, const XmlTableStore::RowMatch &match, bool &absent)
{
    std::size_t rows = 0;
    XMLElement *found = findRow(list, match.column, match.value, &rows);
    absent = !found;
    if (!found || rows > 1)
        return nullptr;
    const std::map<std::string, std::string> cells = cellsOf(found);
    for (const auto &[name, text] : match.cells) {
        const auto cell = cells.find(name);
        if ((cell == cells.end() ? std::string() : cell->second) != text)
            return nullptr;
    }
    return found;
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The declaration, "root" and an empty "BGASchedules".
void buildEmptyDocument(XMLDocument &document)
{
    document.InsertEndChild(document.NewDeclaration("xml version=\"1.0\""));
    XMLElement *root = document.NewElement("root");
    document.InsertEndChild(root);
    root->InsertEndChild(document.NewElement("BGASchedules"));
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool XmlTableStore::canHold(const std::string &text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const long code = decodeUtf8(bytes + i, text.size() - i, length);
        if (code < 0 || !isXmlCharacter(code))
            return false;
        i += length;
    }
    return true;
}

bool XmlTableStore::canHoldChangedCells(const DataRow &row)
{
    for (const std::string &name : row.changedNames()) {
        if (!canHold(row.get(name)))
            return false;
    }
    return true;
}

// One store operation: the lock, then the document when the lock was taken and the file read.
class XmlTableStore::Operation
{
public:
    explicit Operation(const XmlTableStore &store)
        : m_lock(store.lockPath(), store.m_lockTimeout)
        , m_loaded(m_lock.locked() && store.load(m_document))
    {}

    bool loaded() const { return m_loaded; }
    XMLDocument &document() { return m_document; }

private:
    FileLock m_lock;
    XMLDocument m_document;
    bool m_loaded;
};

XmlTableStore::XmlTableStore(std::string path, std::chrono::milliseconds lockTimeout)
    : m_path(std::move(path))
    , m_lockTimeout(lockTimeout)
{
    createIfMissing();
}

XmlTableStore::~XmlTableStore() = default;

void XmlTableStore::createIfMissing()
{
    if (m_path.empty())
        return;
    struct stat status;
    if (::lstat(m_path.c_str(), &status) == 0 || errno != ENOENT)
        return;
    FileLock lock(lockPath(), m_lockTimeout);
    if (!lock.locked())
        return;
    // Another process may have created it while this one waited.
    if (::lstat(m_path.c_str(), &status) == 0 || errno != ENOENT)
        return;

    XMLDocument document;
    buildEmptyDocument(document);
    save(document);
}

bool XmlTableStore::load(XMLDocument &document) const
{
    if (m_path.empty())
        return false;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    std::vector<char> text;
    struct stat status;
    bool good =
            ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxFileSize;
    if (good) {
        // Read one byte past the size seen, so a file that grew meanwhile is refused too.
        text.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t size = 0;
        while (size < text.size()) {
            const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                good = got == 0;
                break;
            }
            size += static_cast<std::size_t>(got);
        }
        good = good && size == text.size() - 1;
        text.resize(size);
    }
    ::close(fd);
    // A file without an element (0 bytes or zero bytes from a save cut short, blanks, a bare
    // declaration, comments) holds nothing to keep: it reads as the empty document.
    if (good && holdsNoElement(std::string_view(text.data(), text.size()))) {
        buildEmptyDocument(document);
        return true;
    }
    if (good && document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS)
        return true;
    BridgeLog::Holder log;
    log->entry(BridgeLog::Util, "XmlTableStore");
    log->fragment("damaged, kept as it is: %s", m_path.c_str());
    log->endLine();
    return false;
}

bool XmlTableStore::save(const XMLDocument &document) const
{
    CellPrinter printer;
    document.Print(&printer);

    std::string temporary = m_path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool good = ::fchmod(fd, 0644) == 0 &&
                writeAll(fd, printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)) &&
                ::fsync(fd) == 0;
    good = ::close(fd) == 0 && good;
    if (good)
        good = ::rename(temporary.c_str(), m_path.c_str()) == 0;
    if (!good) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int folder = ::open(folderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::unique_ptr<DataTable> XmlTableStore::loadTable(const std::string &listPath,
                                                    const std::set<std::string> &keyNames,
                                                    bool *loaded)
{
    auto table = std::make_unique<DataTable>(this, listPath);
    if (loaded)
        *loaded = false;
    Operation operation(*this);
    if (!operation.loaded())
        return table;
    const XMLElement *list = findPath(operation.document(), listPath);
    if (!list)
        return table;

    for (const XMLElement *rowElement = list->FirstChildElement(); rowElement;
         rowElement = rowElement->NextSiblingElement()) {
        DataKey key;
        auto row = std::make_unique<DataRow>(*table);
        for (const auto &[name, value] : cellsOf(rowElement)) {
            if (keyNames.count(name))
                key.set(name, value);
            row->DataMap::set(name, value);
        }
        table->insertRow(key, std::move(row));
    }
    if (loaded)
        *loaded = true;
    return table;
}

XmlTableStore::AddResult XmlTableStore::addNode(const std::string &listPath,
                                                const std::string &rowTag, const DataRow &row,
                                                const DataKey *uniqueKey, const RowMatch *replaced)
{
    if (!canHoldChangedCells(row))
        return AddResult::Unwritable;
    Operation operation(*this);
    if (!operation.loaded())
        return AddResult::Failed;
    XMLDocument &document = operation.document();
    XMLElement *list = findPath(document, listPath);
    if (!list)
        return AddResult::Failed;

    if (uniqueKey && !uniqueKey->columns().empty()) {
        const std::string &column = *uniqueKey->columns().begin();
        if (findRow(list, column, uniqueKey->get(column)))
            return AddResult::KeyTaken;
    }

    if (replaced) {
        // The one row of the list with the value, and still the row that was read.
        bool absent = false;
        XMLElement *found = findMatch(list, *replaced, absent);
        if (!found)
            return AddResult::NothingToReplace;
        list->DeleteChild(found);
    }

    XMLElement *rowElement = document.NewElement(rowTag.c_str());
    for (const std::string &name : row.changedNames()) {
        XMLElement *cell = document.NewElement(name.c_str());
        setText(cell, row.get(name));
        rowElement->InsertEndChild(cell);
    }
    list->InsertEndChild(rowElement);
    return save(document) ? AddResult::Added : AddResult::Failed;
}

bool XmlTableStore::updateNode(const DataKey &key, const DataRow *row)
{
    if (!row || !row->changed())
        return true;
    if (!canHoldChangedCells(*row))
        return false;
    Operation operation(*this);
    if (!operation.loaded())
        return false;
    return !applyRow(operation.document(), key, *row) || save(operation.document());
}

bool XmlTableStore::updateNodes(const DataTable &table)
{
    bool anyChanged = false;
    for (const auto &entry : table.rows()) {
        if (!entry.second->changed())
            continue;
        if (!canHoldChangedCells(*entry.second))
            return false;
        anyChanged = true;
    }
    if (!anyChanged)
        return true;
    Operation operation(*this);
    if (!operation.loaded())
        return false;
    bool changed = false;
    for (const auto &[key, row] : table.rows()) {
        if (row->changed() && applyRow(operation.document(), key, *row))
            changed = true;
    }
    return !changed || save(operation.document());
}

bool XmlTableStore::applyRow(XMLDocument &document, const DataKey &key, const DataRow &row)
{
    if (key.columns().empty())
        return false;
    XMLElement *list = findPath(document, row.table().name());
    const std::string &column = *key.columns().begin();
    XMLElement *rowElement = list ? findRow(list, column, key.get(column)) : nullptr;
    if (!rowElement)
        return false;

    bool changed = false;
    for (XMLElement *cell = rowElement->FirstChildElement(); cell;
         cell = cell->NextSiblingElement()) {
        const std::string name = cell->Name();
        if (!row.changedNames().count(name))
            continue;
        const std::string text = row.get(name);
        if (cellText(cell) == text && (!text.empty() || cell->NoChildren()))
            continue;
        setText(cell, text);
        changed = true;
    }
    return changed;
}

bool XmlTableStore::removeNode(const std::string &listPath, const std::string &keyTag,
                               const DataKey &key)
{
    Operation operation(*this);
    if (!operation.loaded())
        return false;
    XMLElement *list = findPath(operation.document(), listPath);
    XMLElement *rowElement = list ? findRow(list, keyTag, key.get(keyTag)) : nullptr;
    if (!rowElement)
        return true;
    list->DeleteChild(rowElement);
    return save(operation.document());
}
