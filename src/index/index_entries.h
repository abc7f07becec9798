// Index entries and heading letters of the three index pages, as data rows read by one
// routine. An entry is a label named Label_<key> that opens its target by its kind: a page
// entry shows a composer's listening page, a card entry fills and shows the composer card.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "platform/forms/controls.h"

enum class IndexEntryKind { Page, Card };

struct IndexEntryRow {
    const char* key;      // composer key: the entry is the label Label_<key>
    const char* caption;  // name and years, as designed
    Rect r;               // twips
    IndexEntryKind kind;
    const char* target;   // Page: the listening page's window name; Card: the portrait name of its card row
};

struct IndexHeadingRow {
    char letter;
    Rect r;  // twips
};

// The rows of index page 1, 2 or 3.
std::span<const IndexEntryRow> IndexEntries(int page);
std::span<const IndexHeadingRow> IndexHeadings(int page);

// What opens an entry of each kind; the program's start-up sets both (the listening pages'
// lookup and the composer card). An entry whose kind has no opener does nothing.
using IndexOpener = std::function<void(const IndexEntryRow&)>;
void SetIndexOpener(IndexEntryKind kind, IndexOpener open);
void OpenIndexEntry(const IndexEntryRow& row);

// The entries and heading letters of one page, created on a window from rows.
class IndexLabels {
public:
    IndexLabels(Container* page, std::span<const IndexEntryRow> entries, std::span<const IndexHeadingRow> headings);
    // The entry Label_<key>; nullptr when the page has none.
    Label* entry(const QString& key) const;
    int entryCount() const { return int(entries_.size()); }
    int headingCount() const { return int(headings_.size()); }

private:
    std::map<QString, std::unique_ptr<Label>> entries_;
    std::vector<std::unique_ptr<Label>> headings_;
};
