// Listening pages of Lalo, Liszt, Mahler, Mendelssohn, Moussorgski, Offenbach and Puccini.
#include "pages/pages.h"

namespace pages {

namespace {

// kLalo gives no headings array, so this row sets no .heading. It also sets a fourth r value (375)
// and .size = 12, which most other rows leave at their defaults.
constexpr WorkRow kLaloWorks[] = {{.name = "Label_rn", .caption = "Rhapsodie norvégienne", .piece = "lalo_rn", .r = {1560, 3600, 2655, 375}, .size = 12}};

// Each .name here is the key that rows in kLisztWorks give as .heading. The same names recur on
// other pages (Mahler's heading is also Label3), so a name only has to be unique within one page's
// own arrays.
constexpr HeadingRow kLisztHeadings[] = {
    {.name = "Label3", .caption = "Consolations", .r = {960, 1763, 3975}},
    {.name = "Label2", .caption = "Trois nocturnes", .r = {960, 2723, 3975}},
    {.name = "Label1", .caption = "Rhapsodies hongroises", .r = {960, 3676, 3975}},
    {.name = "Label5", .caption = "Six Etudes d'après Paganini", .r = {960, 4643, 3975}},
};
// Every .heading must equal a .name in kLisztHeadings. Each heading's first row has a second r
// value about 360 above the heading's own. For example, Label3 at 1763 gives 2123, and Label1 at
// 3676 gives 4036. Rows under the same heading then step by roughly 240, as in 5003, 5243 and 5490
// under Label5.
constexpr WorkRow kLisztWorks[] = {
    {.name = "Label_cons5", .caption = "5. Andante con grazia", .piece = "liszt_cons5", .r = {960, 2123, 1935}, .heading = "Label3"},
    {.name = "Label_ra", .caption = "3. Rêve d'amour", .piece = "liszt_ra", .r = {960, 3090, 1455}, .heading = "Label2"},
    {.name = "Label_rh2", .caption = "2. Ut dièse mineur", .piece = "liszt_rh2", .r = {960, 4036, 1695}, .heading = "Label1"},
    {.name = "Label_ep2", .caption = "2. Andante - Andantino capriccioso", .piece = "liszt_ep2", .r = {960, 5003, 3015}, .heading = "Label5"},
    {.name = "Label_ep3", .caption = "3. \"La Campanella\" - Allegretto ", .piece = "liszt_ep3", .r = {960, 5243, 2775}, .heading = "Label5"},
    {.name = "Label_ep5", .caption = "5. Allegretto", .piece = "liszt_ep5", .r = {960, 5490, 1215}, .heading = "Label5"},
};

constexpr HeadingRow kMahlerHeadings[] = {{.name = "Label3", .caption = "Symphonie n°1 en ré majeur \"Titan\"", .r = {840, 3120, 3975}}};
// The four movements step by 240, from 3480 to 4200. The first sits 360 past the heading's second
// r value of 3120.
constexpr WorkRow kMahlerWorks[] = {
    {.name = "Label_sy11", .caption = "Premier mouvement", .piece = "mahler_sy11", .r = {840, 3480, 1815}, .heading = "Label3"},
    {.name = "Label_sy12", .caption = "Deuxième mouvement", .piece = "mahler_sy12", .r = {840, 3720, 1935}, .heading = "Label3"},
    {.name = "Label_sy13", .caption = "Troisième mouvement", .piece = "mahler_sy13", .r = {840, 3960, 1935}, .heading = "Label3"},
    {.name = "Label_sy14", .caption = "Quatrième mouvement", .piece = "mahler_sy14", .r = {840, 4200, 2055}, .heading = "Label3"},
};

// Only the heading is centred. Its single work row keeps the default alignment and has a larger
// first r value instead (1920 against 1200).
constexpr HeadingRow kMendelssohnHeadings[] = {{.name = "Label3", .caption = "Le Songe d'une nuit d'été", .r = {1200, 3300, 3015}, .align = Align::Center}};
constexpr WorkRow kMendelssohnWorks[] = {{.name = "Label_mn", .caption = "Marche nuptiale", .piece = "mendelssohn_mn", .r = {1920, 3600, 1575}, .heading = "Label3"}};

constexpr HeadingRow kMoussorgskiHeadings[] = {{.name = "Label3", .caption = "Tableaux d'une Exposition", .r = {840, 2483, 3975}}};
// The te5 caption is the longest and is the only row here with a fourth r value (495). The next
// row's second value is 480 beyond it (3803 to 4283), not the usual 240. Every row names the
// page's only heading.
constexpr WorkRow kMoussorgskiWorks[] = {
    {.name = "Label_te1", .caption = "1. Promenade - Gnomus", .piece = "moussorgski_te1", .r = {840, 2843, 2055}, .heading = "Label3"},
    {.name = "Label_te2", .caption = "2. Promenade - Il vecchio castello", .piece = "moussorgski_te2", .r = {840, 3083, 2895}, .heading = "Label3"},
    {.name = "Label_te3", .caption = "3. Promenade - Tuileries", .piece = "moussorgski_te3", .r = {840, 3323, 2175}, .heading = "Label3"},
    {.name = "Label_te4", .caption = "4. Bydlo", .piece = "moussorgski_te4", .r = {840, 3563, 855}, .heading = "Label3"},
    {.name = "Label_te5", .caption = "5. Promenade - Ballet des poussins dans leurs coques", .piece = "moussorgski_te5", .r = {840, 3803, 3375, 495}, .heading = "Label3"},
    {.name = "Label_te6", .caption = "6. Samuel Goldenberg et Schmuyle", .piece = "moussorgski_te6", .r = {840, 4283, 3015}, .heading = "Label3"},
    {.name = "Label_te7", .caption = "7. Promenade - Limoges. Le marché", .piece = "moussorgski_te7", .r = {840, 4523, 3135}, .heading = "Label3"},
    {.name = "Label_te8", .caption = "8. La cabane sur des pattes de poule", .piece = "moussorgski_te8", .r = {840, 4763, 3015}, .heading = "Label3"},
};

constexpr HeadingRow kOffenbachHeadings[] = {{.name = "Label3", .caption = "Orphée aux Enfers", .r = {1200, 3413, 3135}, .align = Align::Center}};
constexpr WorkRow kOffenbachWorks[] = {{.name = "Label_cancan", .caption = "Le Cancan des Enfers", .piece = "offenbach_cancan", .r = {1800, 3833, 1935}, .heading = "Label3"}};

}  // namespace

// C++20 designated initializers must follow the members' declaration order, so these fields keep
// one order across all tables. Fields left out, here headings and portraitAt, take their defaults.
// This OneWork table's works array holds exactly one row.
constexpr PageTable kLalo = {
    .name = "Form_lalo",
    .kind = PageKind::OneWork,
    .description = "Edouard Lalo",
    .nationalite = "Compositeur français",
    .trait = "1823 - 1892",
    .stem = "lalo",
    .portraits = 1,
    .works = kLaloWorks,
};

// This page has four headings and six works, and leaves portraitAt at its default.
constexpr PageTable kLiszt = {
    .name = "Form_liszt",
    .kind = PageKind::SeveralWorks,
    .description = "Franz Liszt",
    .nationalite = "Compositeur hongrois",
    .trait = "1811 - 1886",
    .stem = "liszt",
    .portraits = 3,
    .headings = kLisztHeadings,
    .works = kLisztWorks,
};

// portraitAt is given as {6480, 840}, the same value Moussorgski's, Schubert's and the elder
// Strauss son's pages use.
constexpr PageTable kMahler = {
    .name = "Form_mahler",
    .kind = PageKind::SeveralWorks,
    .description = "Gustav Mahler",
    .nationalite = "Compositeur autrichien",
    .trait = "1860 - 1911",
    .stem = "mahler",
    .portraits = 1,
    .portraitAt = {6480, 840},
    .headings = kMahlerHeadings,
    .works = kMahlerWorks,
};

// A OneWork page can still carry a heading, as here, with its single work row pointing to it by
// name.
constexpr PageTable kMendelssohn = {
    .name = "Form_mendelssohn",
    .kind = PageKind::OneWork,
    .description = "Félix Mendelssohn-Bartoldy",
    .nationalite = "Compositeur allemand",
    .trait = "1809 - 1847",
    .stem = "mendelssohn",
    .portraits = 3,
    .headings = kMendelssohnHeadings,
    .works = kMendelssohnWorks,
};

constexpr PageTable kMoussorgski = {
    .name = "Form_moussorgski",
    .kind = PageKind::SeveralWorks,
    .description = "Modest Moussorgski",
    .nationalite = "Compositeur russe",
    .trait = "1839 - 1881",
    .stem = "moussorgski",
    .portraits = 2,
    .portraitAt = {6480, 840},
    .headings = kMoussorgskiHeadings,
    .works = kMoussorgskiWorks,
};

// OneWork again, with one centred heading and one row under it. The trait string here has no
// spaces around the dash, unlike the other tables.
constexpr PageTable kOffenbach = {
    .name = "Form_offenbach",
    .kind = PageKind::OneWork,
    .description = "Jacques Offenbach",
    .nationalite = "Compositeur français d'origine allemande",
    .trait = "1819-1880",
    .stem = "offenbach",
    .portraits = 5,
    .headings = kOffenbachHeadings,
    .works = kOffenbachWorks,
};

// A NoWorks table sets no headings or works but places its three text fields itself. Their second
// values step by 360 (3203, 3563, 3923), and the trait's first value is 600 more than the other
// two (720 against 1320). Only the NoWorks tables in these files set these three positions.
constexpr PageTable kPuccini = {
    .name = "Form_puccini",
    .kind = PageKind::NoWorks,
    .description = "Giacomo Puccini",
    .nationalite = "Compositeur italien",
    .trait = "1858 - 1924",
    .stem = "puccini",
    .portraits = 1,
    .portraitAt = {6480, 1373},
    .descriptionAt = {720, 3203},
    .nationaliteAt = {720, 3563},
    .traitAt = {1320, 3923},
};

}  // namespace pages
