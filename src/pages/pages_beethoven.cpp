// Listening pages of Beethoven: the composer page with its three links, and its two sub-pages.
#include "pages/pages.h"

namespace pages {

namespace {

// Entries of the composer page. Each .target is the .name of a PageTable below: SYMPHONIES and
// CONCERTOS both lead to Form_beethoven_symphonies, whose heading table also holds the CONCERTOS
// section, and SONATES leads to Form_beethoven_sonates. Renaming a page means updating its target
// here. The rows share x 1800 and width 1935, and step down by 480: 3083, 3563, 4043.
constexpr LinkRow kBeethovenLinks[] = {
    {.name = "Label_symphonies", .caption = "SYMPHONIES", .target = "Form_beethoven_symphonies", .r = {1800, 3083, 1935}},
    {.name = "Label_concertos", .caption = "CONCERTOS", .target = "Form_beethoven_symphonies", .r = {1800, 3563, 1935}},
    {.name = "Label_sonates", .caption = "SONATES", .target = "Form_beethoven_sonates", .r = {1800, 4043, 1935}},
};

// Only the first row sets .align to Center; the others keep the HeadingRow default. Label11 and
// Label1 are the names the work rows below point to through .heading, while the title Label5 has
// no works. Names such as Label5 and Label1 recur on other pages, so a name picks out a heading
// only within one page's table.
constexpr HeadingRow kSonatesHeadings[] = {
    {.name = "Label5", .caption = "SONATES", .r = {908, 120, 3975, 495}, .align = Align::Center},
    {.name = "Label11", .caption = "Sonate n° 14, en ut dièse mineur, \"Clair de lune\" (op. 27, n°2)", .r = {795, 720, 3855, 615}},
    {.name = "Label1", .caption = "Sonate n° 23, en fa mineur, \"Appassionata\" (op. 57)", .r = {795, 2640, 3975, 735}},
};

// Rows are grouped by .heading, and within a group y steps by 240 (1440, 1680, 1920, then 3360,
// 3600, 3840), so an inserted row must shift the ones below it. Each r gives three numbers and
// leaves the fourth to its default. The second-to-last row sets Repaint::TwiceAfterMark and the
// last Repaint::Never, the same pair Borodine's table uses; every other row keeps the default.
constexpr WorkRow kSonatesWorks[] = {
    {.name = "Label_so14_1", .caption = "1. Adagio sostuneto", .piece = "beethoven_so14_1", .r = {795, 1440, 1695}, .heading = "Label11"},
    {.name = "Label_so14_2", .caption = "2. Allegretto", .piece = "beethoven_so14_2", .r = {795, 1680, 1200}, .heading = "Label11"},
    {.name = "Label_so14_3", .caption = "3. Presto agitato", .piece = "beethoven_so14_3", .r = {795, 1920, 1455}, .heading = "Label11"},
    {.name = "Label_so23_1", .caption = "1. Allegro assai", .piece = "beethoven_so23_1", .r = {795, 3360, 1455}, .heading = "Label1"},
    {.name = "Label_so23_2", .caption = "2. Andante con moto", .piece = "beethoven_so23_2", .r = {795, 3600, 1815}, .heading = "Label1", .repaint = Repaint::TwiceAfterMark},
    {.name = "Label_so23_3", .caption = "3. Allegro ma non troppo", .piece = "beethoven_so23_3", .r = {795, 3840, 2130}, .heading = "Label1", .repaint = Repaint::Never},
};

// Headings sit in two columns: x near 910 for symphonies 3 to 8, and x 6308 from Label3 (y 120)
// down for the ninth symphony and the concertos. Label7 is a centered section title like Label5,
// and no work row names it.
constexpr HeadingRow kSymphoniesHeadings[] = {
    {.name = "Label5", .caption = "SYMPHONIES", .r = {908, 120, 3975, 495}, .align = Align::Center},
    {.name = "Label6", .caption = "Symphonie n°3 en mi bémol majeur, \"Sinfonia Eroica\" (op. 55)", .r = {915, 600, 3975, 615}},
    {.name = "Label1", .caption = "Symphonie n°5 en ut mineur (op. 67)", .r = {915, 1680, 3975}},
    {.name = "Label2", .caption = "Symphonie n°6 en fa majeur, dite \"Pastorale\" (op. 68)", .r = {908, 3000, 4095, 615}},
    {.name = "Label11", .caption = "Symphonie n°7 en la majeur (op. 92)", .r = {908, 4560, 3975}},
    {.name = "Label4", .caption = "Symphonie n°8 en fa majeur (op. 93)", .r = {908, 6120, 3975}},
    {.name = "Label3", .caption = "Symphonie n°9 en ré mineur (op. 125) ", .r = {6308, 120, 3975}},
    {.name = "Label7", .caption = "CONCERTOS", .r = {6068, 2040, 3975, 495}, .align = Align::Center},
    {.name = "Label9", .caption = "Concerto pour piano et orchestre n°5 en mi b majeur, l'Empereur (op. 73)", .r = {6308, 2520, 3975, 735}},
    {.name = "Label8", .caption = "Concerto pour violon et orchestre en ré majeur, l'Empereur (op. 61)", .r = {6308, 4200, 3975, 735}},
};

// Every .heading here matches a name in kSymphoniesHeadings. Under a default-height heading the
// first work sits 360 lower, e.g. Label1 at 1680 and Label_sy51 at 2040, then 2280, 2520. One
// piece string can cover several movements, as beethoven_sy534 does. Label_CNPIA523 is the only
// row here with a fourth r value, 495.
constexpr WorkRow kSymphoniesWorks[] = {
    {.name = "Label_sy32", .caption = "2. Marcia funebre : Adagio assai", .piece = "beethoven_sy32", .r = {915, 1200, 2775}, .heading = "Label6"},
    {.name = "Label_sy51", .caption = "1. Allegro con brio", .piece = "beethoven_sy51", .r = {915, 2040, 1695}, .heading = "Label1"},
    {.name = "Label_sy52", .caption = "2. Andante con moto", .piece = "beethoven_sy52", .r = {915, 2280, 1815}, .heading = "Label1"},
    {.name = "Label_sy534", .caption = "3. Allegro - 4. Allegro", .piece = "beethoven_sy534", .r = {915, 2520, 1935}, .heading = "Label1"},
    {.name = "Label_sy61", .caption = "1. Allegro ma non troppo", .piece = "beethoven_sy61", .r = {908, 3600, 2175}, .heading = "Label2"},
    {.name = "Label_sy62", .caption = "2. Andante molto mosso", .piece = "beethoven_sy62", .r = {908, 3840, 2055}, .heading = "Label2"},
    {.name = "Label_sy63", .caption = "3. Allegro - 4. Allegro - 5. Allegretto", .piece = "beethoven_sy63", .r = {908, 4080, 3135}, .heading = "Label2"},
    {.name = "Label_sy71", .caption = "1. Poco sostuneto et Vivace ", .piece = "beethoven_sy71", .r = {908, 4920, 2295}, .heading = "Label11"},
    {.name = "Label_sy72", .caption = "2. Allegretto", .piece = "beethoven_sy72", .r = {908, 5160, 1215}, .heading = "Label11"},
    {.name = "Label_sy73", .caption = "3. Presto", .piece = "beethoven_sy73", .r = {908, 5400, 855}, .heading = "Label11"},
    {.name = "Label_sy74", .caption = "4. Allegro", .piece = "beethoven_sy74", .r = {908, 5640, 975}, .heading = "Label11"},
    {.name = "Label_sy81", .caption = "1. Allegro vivace e con brio", .piece = "beethoven_sy81", .r = {908, 6480, 2295}, .heading = "Label4"},
    {.name = "Label_sy82", .caption = "2. Allegretto scherzando", .piece = "beethoven_sy82", .r = {908, 6720, 2175}, .heading = "Label4"},
    {.name = "Label_sy83", .caption = "3. Tempo di minuetto", .piece = "beethoven_sy83", .r = {908, 6960, 1815}, .heading = "Label4"},
    {.name = "Label_sy84", .caption = "4. Finale : Allegro vivace", .piece = "beethoven_sy84", .r = {908, 7200, 2175}, .heading = "Label4"},
    {.name = "Label_sy91", .caption = "1. Allegro ma non troppo, un poco maestoso", .piece = "beethoven_sy91", .r = {6308, 480, 3615}, .heading = "Label3"},
    {.name = "Label_sy92", .caption = "2. Molto vivace", .piece = "beethoven_sy92", .r = {6308, 720, 1335}, .heading = "Label3"},
    {.name = "Label_sy93", .caption = "3. Adagio molto e cantabile", .piece = "beethoven_sy93", .r = {6308, 960, 2295}, .heading = "Label3"},
    {.name = "Label_sy94", .caption = "4. Finale : Presto", .piece = "beethoven_sy94", .r = {6308, 1200, 1575}, .heading = "Label3"},
    {.name = "Label_CNPIA51", .caption = "1. Allegro", .piece = "beethoven_cnpia51", .r = {6308, 3240, 975}, .heading = "Label9"},
    {.name = "Label_CNPIA523", .caption = "2. Adagio un poco mosso : 3. Allegro ma non troppo", .piece = "beethoven_cnpia523", .r = {6308, 3480, 3375, 495}, .heading = "Label9"},
    {.name = "Label_CONCVI1", .caption = "1. Allegro na non troppo", .piece = "beethoven_concvi1", .r = {6308, 4920, 2055}, .heading = "Label8"},
    {.name = "Label_CONCVI23", .caption = "2. Larghetto - 3. Rondo (Allegro)", .piece = "beethoven_concvi23", .r = {6308, 5160, 2775}, .heading = "Label8"},
};

}  // namespace

// A Links page fills the identity fields and .links but no headings or works, so its pieces live
// on the two sub-pages. Designated initializers must follow PageTable's member order, so an added
// field has to go where its declaration falls.
constexpr PageTable kBeethoven = {
    .name = "Form_beethoven",
    .kind = PageKind::Links,
    .description = "Ludwig van Beethoven",
    .nationalite = "Compositeur allemand",
    .trait = "1770 - 1827",
    .stem = "beethoven",
    .portraits = 7,
    .links = kBeethovenLinks,
};

// Sub-pages set only name, kind, resetAt and the two row tables; description, stem, portraits and
// the rest keep their defaults.
constexpr PageTable kBeethovenSonates = {
    .name = "Form_beethoven_sonates",
    .kind = PageKind::SubPage,
    .resetAt = {12360, 1200},
    .headings = kSonatesHeadings,
    .works = kSonatesWorks,
};

// Its name is the target of two of the three links in kBeethovenLinks, so changing it means
// changing both.
constexpr PageTable kBeethovenSymphonies = {
    .name = "Form_beethoven_symphonies",
    .kind = PageKind::SubPage,
    .resetAt = {12360, 1200},
    .headings = kSymphoniesHeadings,
    .works = kSymphoniesWorks,
};

}  // namespace pages
