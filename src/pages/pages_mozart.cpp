// Listening pages of Mozart: the composer page with its link, and the sub-page of its works.
#include "pages/pages.h"

namespace pages {

namespace {

// target holds the .name of kMozartSymphonies, "Form_mozart_symphonies". The two strings must be
// kept equal if either is renamed. The row has no heading, since kMozart carries no headings
// array.
constexpr LinkRow kMozartLinks[] = {{.name = "Label_oeuvres", .caption = "LES ŒUVRES", .target = "Form_mozart_symphonies", .r = {1920, 3360, 1935}}};

// These headings are of two kinds. Four are centred column titles (SYMPHONIES, CONCERTOS, SONATES,
// MUSIQUE RELIGIEUSE), and of these only Label8 is named by a work row. The others title one work
// each and group the rows in kSymphoniesWorks. Titles with a fourth r value of 615 are the longer
// captions, while the single-line ones use 375.
constexpr HeadingRow kSymphoniesHeadings[] = {
    {.name = "Label5", .caption = "SYMPHONIES", .r = {1920, 120, 1695}, .align = Align::Center},
    {.name = "Label6", .caption = "CONCERTOS", .r = {7320, 120, 1815}, .align = Align::Center},
    {.name = "Label4", .caption = "SONATES", .r = {7680, 2280, 1215}, .align = Align::Center},
    {.name = "Label8", .caption = "MUSIQUE RELIGIEUSE", .r = {6960, 5520, 2775}, .align = Align::Center},
    {.name = "Label3", .caption = "Une Petite Musique de Nuit (K 525)", .r = {960, 600, 3975, 375}},
    {.name = "Label1", .caption = "Symphonie n°35 \" Haffner\" en ré majeur (K 385)", .r = {960, 2040, 3975, 615}},
    {.name = "Label9", .caption = "Symphonie n°38 \" Prague\" en ré majeur (K 504)", .r = {960, 3840, 3975, 615}},
    {.name = "Label13", .caption = "Symphonie n°41 \"Jupiter\" en ut majeur (K 551)", .r = {960, 5400, 3975, 615}},
    {.name = "Label18", .caption = "Concerto pour piano et orchestre n°14 en mi bémol majeur (K 449)", .r = {6240, 600, 3975, 615}},
    {.name = "Label2", .caption = "Sonate en ut majeur (K. 330)", .r = {6240, 2760, 3975, 375}},
    {.name = "Label7", .caption = "Sonate en si bémol majeur (K. 333)", .r = {6240, 4080, 3975, 375}},
};
constexpr WorkRow kSymphoniesWorks[] = {
    {.name = "Label_525_1", .caption = "1. Allegro", .piece = "mozart_525_1", .r = {960, 840, 975}, .heading = "Label3"},
    {.name = "Label_525_2", .caption = "2. Romance : Andante", .piece = "mozart_525_2", .r = {960, 1080, 1935}, .heading = "Label3"},
    {.name = "Label_525_3", .caption = "3. Minuetto : Allegretto", .piece = "mozart_525_3", .r = {960, 1320, 2055}, .heading = "Label3"},
    {.name = "Label_525_4", .caption = "4. Rondo : Allegretto", .piece = "mozart_525_4", .r = {960, 1560, 1815}, .heading = "Label3"},
    {.name = "Label_sy35_1", .caption = "1. Allegro con spirito", .piece = "mozart_sy35_1", .r = {960, 2640, 1815}, .heading = "Label1"},
    {.name = "Label_sy35_2", .caption = "2. Andante", .piece = "mozart_sy35_2", .r = {960, 2880, 975}, .heading = "Label1"},
    {.name = "Label_sy35_3", .caption = "3. Menuetto", .piece = "mozart_sy35_3", .r = {960, 3120, 1095}, .heading = "Label1"},
    {.name = "Label_sy35_4", .caption = "4. Finale : Presto", .piece = "mozart_sy35_4", .r = {960, 3360, 1575}, .heading = "Label1"},
    {.name = "Label_sy38_1", .caption = "1. Adagio, Allegro", .piece = "mozart_sy38_1", .r = {960, 4440, 1575}, .heading = "Label9"},
    {.name = "Label_sy38_2", .caption = "2. Andante", .piece = "mozart_sy38_2", .r = {960, 4680, 975}, .heading = "Label9"},
    {.name = "Label_sy38_3", .caption = "3. Presto", .piece = "mozart_sy38_3", .r = {960, 4920, 855}, .heading = "Label9"},
    {.name = "Label_sy41_1", .caption = "1. Allegro vivace", .piece = "mozart_sy41_1", .r = {960, 6000, 1455}, .heading = "Label13"},
    {.name = "Label_sy41_2", .caption = "2. Andante cantabile", .piece = "mozart_sy41_2", .r = {960, 6240, 1815}, .heading = "Label13"},
    {.name = "Label_sy41_3", .caption = "3. Menuetto : Allegretto", .piece = "mozart_sy41_3", .r = {960, 6480, 2055}, .heading = "Label13"},
    {.name = "Label_sy41_4", .caption = "4. Finale : Molto allegro", .piece = "mozart_sy41_4", .r = {960, 6720, 2055}, .heading = "Label13"},
    {.name = "Label_cp14_1", .caption = "1. Allegro vivace", .piece = "mozart_cp14_1", .r = {6240, 1200, 1455}, .heading = "Label18"},
    {.name = "Label_cp14_2", .caption = "2. Andantino", .piece = "mozart_cp14_2", .r = {6240, 1440, 1215}, .heading = "Label18"},
    {.name = "Label_cp14_3", .caption = "3. Allegro ma non troppo", .piece = "mozart_cp14_3", .r = {6240, 1680, 2175}, .heading = "Label18"},
    {.name = "Label_so330_1", .caption = "1. Allegro moderato", .piece = "mozart_so330_1", .r = {6240, 3120, 1815}, .heading = "Label2"},
    {.name = "Label_so330_2", .caption = "2. Andante cantabile", .piece = "mozart_so330_2", .r = {6240, 3360, 1815}, .heading = "Label2"},
    {.name = "Label_so330_3", .caption = "3. Allegretto", .piece = "mozart_so330_3", .r = {6240, 3600, 1215}, .heading = "Label2"},
    {.name = "Label_so333_1", .caption = "1. Allegro", .piece = "mozart_so333_1", .r = {6240, 4440, 975}, .heading = "Label7"},
    {.name = "Label_so333_2", .caption = "2. Andante cantabile", .piece = "mozart_so333_2", .r = {6240, 4680, 1815}, .heading = "Label7"},
    {.name = "Label_so333_3", .caption = "3. Allegretto grazioso", .piece = "mozart_so333_3", .r = {6240, 4920, 1935}, .heading = "Label7"},
    {.name = "Label_aveverum", .caption = "Ave Verum (K. 618)", .piece = "mozart_aveverum", .r = {6240, 6120, 2175, 375}, .heading = "Label8", .size = 12, .repaint = Repaint::Never},
};

}  // namespace

// A Links page carries kMozartLinks instead of headings and works. The pieces for this composer
// sit in kMozartSymphonies, which the link names. Its portraitAt second value, 803, matches
// Tchaikovski's Links page rather than the 840 used elsewhere.
constexpr PageTable kMozart = {
    .name = "Form_mozart",
    .kind = PageKind::Links,
    .description = "Wolfgang Amadeus Mozart",
    .nationalite = "Compositeur autrichien",
    .trait = "1756 - 1791",
    .stem = "mozart",
    .portraits = 6,
    .portraitAt = {6480, 803},
    .links = kMozartLinks,
};

// A SubPage table sets only name, kind, headings and works, with no composer text, stem or
// portraits. Its name must stay equal to the target in kMozartLinks.
constexpr PageTable kMozartSymphonies = {
    .name = "Form_mozart_symphonies",
    .kind = PageKind::SubPage,
    .headings = kSymphoniesHeadings,
    .works = kSymphoniesWorks,
};

}  // namespace pages
