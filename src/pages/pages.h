// The listening pages by window name: each page keeps its own window under its own name,
// since a composer page and its sub-page are loaded at the same time. The index's page
// entries and the pages' link labels open them through ShowListeningPage.
#pragma once

#include <QString>
#include <span>

#include "pages/listening_page.h"

namespace pages {

// The window class of one page: the page class bound to its table.
template <const PageTable& Table>
class PageWindow final : public ListeningPage {
public:
    PageWindow() : ListeningPage(Table) {}
    static inline FormRef<PageWindow> Ref;  // the page's one window

protected:
    void UnloadPage() override { Ref.Unload(); }
};

extern const PageTable kAlbeniz, kBach, kBeethoven, kBeethovenSonates, kBeethovenSymphonies;

}  // namespace pages

inline auto& Form_albeniz = pages::PageWindow<pages::kAlbeniz>::Ref;
inline auto& Form_bach = pages::PageWindow<pages::kBach>::Ref;
inline auto& Form_beethoven = pages::PageWindow<pages::kBeethoven>::Ref;
inline auto& Form_beethoven_sonates = pages::PageWindow<pages::kBeethovenSonates>::Ref;
inline auto& Form_beethoven_symphonies = pages::PageWindow<pages::kBeethovenSymphonies>::Ref;

namespace pages {

struct ListeningPageEntry {
    const PageTable* table;
    FormSlot* slot;
    ListeningPage& (*get)();  // the page, loaded (its load sequence run) when it was not
};

// Every listening page, in the order of their window names.
std::span<const ListeningPageEntry> ListeningPages();
// The page of that window name (exact); nullptr when there is none.
const ListeningPageEntry* FindListeningPage(const QString& windowName);

}  // namespace pages

// Shows the listening page of that window name, modeless, loading it first when it is not
// loaded. False (and nothing shown) when no listening page has that name.
bool ShowListeningPage(const QString& windowName);
// Makes the index's page entries open their listening pages (called once at start-up).
void ConnectListeningPages();
