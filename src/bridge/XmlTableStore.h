#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>

class DataKey;
class DataRow;
class DataTable;

namespace tinyxml2 {
class XMLDocument;
}

// A generic file store over one XML document: turns a list element into a DataTable and adds,
// updates or removes the element of one row. Nothing is cached: every operation takes the
// lock, loads the file, and saves it only when it changed the document.
//
// The lock is an flock on the file "<path>.lock" beside the document (a separate file, because
// a save replaces the document), polled for at most the lock timeout; an operation that does
// not get it reads and writes nothing and reports failure. A save writes a temporary file in
// the same folder, syncs it and renames it over the document, so a reader never sees a partial
// file. Files are read with a size bound; a file that is missing, too large or not well-formed
// yields no document, and the one that exists is kept as it is and named in the log. A file
// that holds no element (0 bytes, zero bytes, white space, a byte-order mark, an XML
// declaration) holds nothing to keep and reads as the empty document of a new file.
//
// Format: the declaration `version="1.0"` (no encoding, so UTF-8), then the elements, printed
// compact with no whitespace between elements. Every text an XML 1.0 file can hold survives a
// save and a load unchanged: carriage returns and texts of blanks only are printed with
// character references, since a reader would turn the one into a line feed and drop the other.
// Texts a strict reader would refuse (invalid UTF-8, control characters other than tab, line
// feed and carriage return) are never written: the operation fails and the file stays as it
// was.
class XmlTableStore
{
public:
    static constexpr std::chrono::milliseconds DefaultLockTimeout{1000};
    // Documents above this size are refused as unreadable.
    static constexpr long MaxFileSize = 4 * 1024 * 1024;

    enum class AddResult {
        Added,            // the row element was appended and the file saved
        Failed,           // nothing was written: lock, unreadable file or no list element
        KeyTaken,         // nothing was written: the document holds the unique key already
        Unwritable,       // nothing was written: a cell text that an XML 1.0 file cannot hold
        NothingToReplace, // nothing was written: no row element holds the replaced key
    };

    // Whether an XML 1.0 file can hold `text`: well-formed UTF-8 of characters other than the
    // control characters below U+0020 (tab, line feed and carriage return excepted), U+FFFE and
    // U+FFFF.
    static bool canHold(const std::string &text);

    // Keeps `path` and, when no file exists there, creates the empty document (the
    // declaration, "root" and an empty "BGASchedules") under the lock. An empty path makes a
    // store whose every operation fails.
    explicit XmlTableStore(std::string path,
                           std::chrono::milliseconds lockTimeout = DefaultLockTimeout);
    ~XmlTableStore();

    XmlTableStore(const XmlTableStore &) = delete;
    XmlTableStore &operator=(const XmlTableStore &) = delete;

    const std::string &path() const { return m_path; }
    // "<path>.lock"; empty for a store without a path, which touches no file at all.
    std::string lockPath() const { return m_path.empty() ? std::string() : m_path + ".lock"; }

    // Reads the children of the first element that `listPath` ("root/BGASchedules") names into
    // a new table whose store is this one. Each child is a row, each of its child elements a
    // cell; cells named in `keyNames` make the row's key, and a row whose key was read before
    // is dropped. Never writes. `loaded` (optional) tells whether the list element was read;
    // the table is empty when it was not.
    std::unique_ptr<DataTable> loadTable(const std::string &listPath,
                                         const std::set<std::string> &keyNames,
                                         bool *loaded = nullptr);

    // A row of a list: the one child of the list element whose cell `column` holds `value`,
    // read as loadTable reads it (the row's own child elements; of cells of one name the last).
    // It must also hold each text of `cells`, a cell the row lacks reading as empty.
    struct RowMatch
    {
        std::string column;
        std::string value;
        std::map<std::string, std::string> cells;
    };

    // Appends an element `rowTag` holding the row's changed cells, in name order, to the list
    // element that `listPath` names (as loadTable finds it). With `uniqueKey`, a list that
    // already holds a row whose cell named after the key's first column holds the key's value
    // for it is left alone (KeyTaken). With `replaced`, the row it names is removed in the same
    // save, so that the document never holds both rows nor neither; a list that holds no such row,
    // or several rows with its value, is left alone (NothingToReplace).
    AddResult addNode(const std::string &listPath, const std::string &rowTag, const DataRow &row,
                      const DataKey *uniqueKey = nullptr, const RowMatch *replaced = nullptr);

    // Writes the changed cells of `row` into the existing cell elements of the first row of its
    // table's list (DataTable::name, the path loadTable read) whose cell named after the key's
    // first column holds the key's value; cells without an element are not added.
    // A null or unchanged row does nothing and succeeds. Returns false when the lock or the
    // document failed, or a changed cell holds a text the file cannot hold.
    bool updateNode(const DataKey &key, const DataRow *row);
    // updateNode for every changed row of `table`, in key order, in one operation: the file is
    // loaded once and saved at most once. Fails as a whole, writing nothing, when one changed
    // cell holds a text the file cannot hold.
    bool updateNodes(const DataTable &table);

    // Removes the first row of the list that `listPath` names whose cell `keyTag` holds the
    // key's value for that name (not empty). Elements of that name elsewhere in the document,
    // inside a cell included, are no rows' cells. Returns false when the lock or the document
    // failed; a key that matches nothing succeeds without a write.
    bool removeNode(const std::string &listPath, const std::string &keyTag, const DataKey &key);

private:
    class Operation;

    static bool canHoldChangedCells(const DataRow &row);
    // Writes the changed cells of `row` into the row element of `key`; whether any text changed.
    static bool applyRow(tinyxml2::XMLDocument &document, const DataKey &key, const DataRow &row);

    void createIfMissing();
    bool load(tinyxml2::XMLDocument &document) const;
    bool save(const tinyxml2::XMLDocument &document) const;

    std::string m_path;
    std::chrono::milliseconds m_lockTimeout;
};
