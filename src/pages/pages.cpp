/*
 * Lists every listening page as an entry that binds its table, its window slot and a getter, and
 * finds an entry by exact window name. ShowListeningPage looks the name up, gets the page (loading
 * it when needed) and shows it. ConnectListeningPages sends the index's page entries through
 * ShowListeningPage, so a target that names no entry opens nothing.
 */
#include "pages/pages.h"

#include <algorithm>

#include "index/index_entries.h"

namespace pages {

namespace {

// One instantiation per table, so each entry can hold a plain function pointer that reaches its
// own page's window.
template <const PageTable& Table>
ListeningPage& Get() {
    return PageWindow<Table>::Ref.get();
}

// Only addresses are taken (the table, the window's static Ref as its slot, the getter), which
// lets the entry array be a compile-time constant.
template <const PageTable& Table>
constexpr ListeningPageEntry Entry() {
    return {&Table, &PageWindow<Table>::Ref, &Get<Table>};
}

// 45 entries, kept in window-name order; the lookup below is a linear search, so the order matters
// only to callers of ListeningPages. A page left out of this array cannot be found or shown by
// name.
constexpr ListeningPageEntry kPages[] = {
    Entry<kAlbeniz>(),
    Entry<kBach>(),
    Entry<kBeethoven>(),
    Entry<kBeethovenSonates>(),
    Entry<kBeethovenSymphonies>(),
    Entry<kBerlioz>(),
    Entry<kBizet>(),
    Entry<kBoccherini>(),
    Entry<kBorodine>(),
    Entry<kBrahms>(),
    Entry<kBruckner>(),
    Entry<kChabrier>(),
    Entry<kChopin>(),
    Entry<kDebussy>(),
    Entry<kDelibes>(),
    Entry<kDvorak>(),
    Entry<kFaure>(),
    Entry<kGounod>(),
    Entry<kGrieg>(),
    Entry<kHaendel>(),
    Entry<kHaydn>(),
    Entry<kJanacek>(),
    Entry<kJoplin>(),
    Entry<kLalo>(),
    Entry<kLiszt>(),
    Entry<kMahler>(),
    Entry<kMendelssohn>(),
    Entry<kMoussorgski>(),
    Entry<kMozart>(),
    Entry<kMozartSymphonies>(),
    Entry<kOffenbach>(),
    Entry<kPuccini>(),
    Entry<kRossini>(),
    Entry<kSaintsaens>(),
    Entry<kSatie>(),
    Entry<kSchubert>(),
    Entry<kSchumann>(),
    Entry<kSmetana>(),
    Entry<kStraussjf>(),
    Entry<kStraussjp>(),
    Entry<kTchaikovski>(),
    Entry<kTchaikovskiBallet>(),
    Entry<kTchaikovskiPiano>(),
    Entry<kVerdi>(),
    Entry<kWagner>(),
};

}  // namespace

std::span<const ListeningPageEntry> ListeningPages() { return kPages; }

// Exact, case-sensitive comparison with each table's name; the first match wins.
const ListeningPageEntry* FindListeningPage(const QString& windowName) {
    const auto it = std::find_if(std::begin(kPages), std::end(kPages), [&](const ListeningPageEntry& e) { return windowName == QLatin1String(e.table->name); });
    return it == std::end(kPages) ? nullptr : &*it;
}

}  // namespace pages

bool ShowListeningPage(const QString& windowName) {
    const pages::ListeningPageEntry* e = pages::FindListeningPage(windowName);
    if (!e) return false;
    e->get().Show();
    return true;
}

// The opener ignores ShowListeningPage's result, so an index row whose target names no page does
// nothing.
void ConnectListeningPages() {
    SetIndexOpener(IndexEntryKind::Page, [](const IndexEntryRow& row) { ShowListeningPage(QString::fromUtf8(row.target)); });
}
