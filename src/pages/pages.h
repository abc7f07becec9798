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

extern const PageTable kAlbeniz, kBach, kBeethoven, kBeethovenSonates, kBeethovenSymphonies, kBerlioz, kBizet,
    kBoccherini, kBorodine, kBrahms, kBruckner, kChabrier, kChopin, kDebussy, kDelibes, kDvorak, kFaure,
    kGounod, kGrieg, kHaendel, kHaydn, kJanacek, kJoplin, kLalo, kLiszt, kMahler, kMendelssohn, kMoussorgski,
    kMozart, kMozartSymphonies, kOffenbach, kPuccini, kRossini, kSaintsaens, kSatie, kSchubert, kSchumann,
    kSmetana, kStraussjf, kStraussjp, kTchaikovski, kTchaikovskiBallet, kTchaikovskiPiano, kVerdi, kWagner;

}  // namespace pages

inline auto& Form_albeniz = pages::PageWindow<pages::kAlbeniz>::Ref;
inline auto& Form_bach = pages::PageWindow<pages::kBach>::Ref;
inline auto& Form_beethoven = pages::PageWindow<pages::kBeethoven>::Ref;
inline auto& Form_beethoven_sonates = pages::PageWindow<pages::kBeethovenSonates>::Ref;
inline auto& Form_beethoven_symphonies = pages::PageWindow<pages::kBeethovenSymphonies>::Ref;
inline auto& Form_berlioz = pages::PageWindow<pages::kBerlioz>::Ref;
inline auto& Form_bizet = pages::PageWindow<pages::kBizet>::Ref;
inline auto& Form_boccherini = pages::PageWindow<pages::kBoccherini>::Ref;
inline auto& Form_borodine = pages::PageWindow<pages::kBorodine>::Ref;
inline auto& Form_brahms = pages::PageWindow<pages::kBrahms>::Ref;
inline auto& Form_bruckner = pages::PageWindow<pages::kBruckner>::Ref;
inline auto& Form_chabrier = pages::PageWindow<pages::kChabrier>::Ref;
inline auto& Form_chopin = pages::PageWindow<pages::kChopin>::Ref;
inline auto& Form_debussy = pages::PageWindow<pages::kDebussy>::Ref;
inline auto& Form_delibes = pages::PageWindow<pages::kDelibes>::Ref;
inline auto& Form_dvorak = pages::PageWindow<pages::kDvorak>::Ref;
inline auto& Form_faure = pages::PageWindow<pages::kFaure>::Ref;
inline auto& Form_gounod = pages::PageWindow<pages::kGounod>::Ref;
inline auto& Form_grieg = pages::PageWindow<pages::kGrieg>::Ref;
inline auto& Form_haendel = pages::PageWindow<pages::kHaendel>::Ref;
inline auto& Form_haydn = pages::PageWindow<pages::kHaydn>::Ref;
inline auto& Form_janacek = pages::PageWindow<pages::kJanacek>::Ref;
inline auto& Form_joplin = pages::PageWindow<pages::kJoplin>::Ref;
inline auto& Form_lalo = pages::PageWindow<pages::kLalo>::Ref;
inline auto& Form_liszt = pages::PageWindow<pages::kLiszt>::Ref;
inline auto& Form_mahler = pages::PageWindow<pages::kMahler>::Ref;
inline auto& Form_mendelssohn = pages::PageWindow<pages::kMendelssohn>::Ref;
inline auto& Form_moussorgski = pages::PageWindow<pages::kMoussorgski>::Ref;
inline auto& Form_mozart = pages::PageWindow<pages::kMozart>::Ref;
inline auto& Form_mozart_symphonies = pages::PageWindow<pages::kMozartSymphonies>::Ref;
inline auto& Form_offenbach = pages::PageWindow<pages::kOffenbach>::Ref;
inline auto& Form_puccini = pages::PageWindow<pages::kPuccini>::Ref;
inline auto& Form_rossini = pages::PageWindow<pages::kRossini>::Ref;
inline auto& Form_saintsaens = pages::PageWindow<pages::kSaintsaens>::Ref;
inline auto& Form_satie = pages::PageWindow<pages::kSatie>::Ref;
inline auto& Form_schubert = pages::PageWindow<pages::kSchubert>::Ref;
inline auto& Form_schumann = pages::PageWindow<pages::kSchumann>::Ref;
inline auto& Form_smetana = pages::PageWindow<pages::kSmetana>::Ref;
inline auto& Form_straussjf = pages::PageWindow<pages::kStraussjf>::Ref;
inline auto& Form_straussjp = pages::PageWindow<pages::kStraussjp>::Ref;
inline auto& Form_tchaikovski = pages::PageWindow<pages::kTchaikovski>::Ref;
inline auto& Form_tchaikovski_ballet = pages::PageWindow<pages::kTchaikovskiBallet>::Ref;
inline auto& Form_tchaikovski_piano = pages::PageWindow<pages::kTchaikovskiPiano>::Ref;
inline auto& Form_verdi = pages::PageWindow<pages::kVerdi>::Ref;
inline auto& Form_wagner = pages::PageWindow<pages::kWagner>::Ref;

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
