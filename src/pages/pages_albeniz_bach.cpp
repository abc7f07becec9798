// Listening pages of Albéniz and Bach.
#include "pages/pages.h"

namespace pages {

namespace {

// Neither heading gives a height, so WithHeight sets 375; size 12 and left alignment come from the
// defaults. The names Label3 and Label29 also appear on the Bach page, which does no harm: each
// page keeps its own name map, so label("Label3") finds that page's own heading.
constexpr HeadingRow kAlbenizHeadings[] = {
    {.name = "Label3", .caption = "Suite espagnole n°1 (op. 47)", .r = {960, 1320, 3975}},
    {.name = "Label29", .caption = "España (op. 165)", .r = {960, 3840, 3735}},
};

// Fourteen rows, in groups of eight and six stepping 240 twips down from 1680 and 4200. Each takes
// the defaults of a page with several works: 255 high, 9.75 point, left aligned, one repaint after
// the mark. A click on Label_se1 presses Command_3d0, whose click clears every work's border and
// stops the music. The label is then marked, "albeniz_se1" goes into the player's Label_titre, and
// play is pressed. A click on an already marked label stops at the clearing step.
constexpr WorkRow kAlbenizWorks[] = {
    {.name = "Label_se1", .caption = "1. Granada", .piece = "albeniz_se1", .r = {960, 1680, 975}, .heading = "Label3"},
    {.name = "Label_se2", .caption = "2. Cataluña", .piece = "albeniz_se2", .r = {960, 1920, 1095}, .heading = "Label3"},
    {.name = "Label_se3", .caption = "3. Sevilla", .piece = "albeniz_se3", .r = {960, 2160, 855}, .heading = "Label3"},
    {.name = "Label_se4", .caption = "4. Cádiz", .piece = "albeniz_se4", .r = {960, 2400, 855}, .heading = "Label3"},
    {.name = "Label_se5", .caption = "5. Asturias", .piece = "albeniz_se5", .r = {960, 2640, 1095}, .heading = "Label3"},
    {.name = "Label_se6", .caption = "6. Aragón", .piece = "albeniz_se6", .r = {960, 2880, 975}, .heading = "Label3"},
    {.name = "Label_se7", .caption = "7. Castilla", .piece = "albeniz_se7", .r = {960, 3120, 975}, .heading = "Label3"},
    {.name = "Label_se8", .caption = "8. Cuba", .piece = "albeniz_se8", .r = {960, 3360, 735}, .heading = "Label3"},
    {.name = "Label_esp1", .caption = "1. Prélude", .piece = "albeniz_esp1", .r = {960, 4200, 975}, .heading = "Label29"},
    {.name = "Label_esp2", .caption = "2. Tango", .piece = "albeniz_esp2", .r = {960, 4440, 855}, .heading = "Label29"},
    {.name = "Label_esp3", .caption = "3. Malagueña", .piece = "albeniz_esp3", .r = {960, 4680, 1215}, .heading = "Label29"},
    {.name = "Label_esp4", .caption = "4. Serenata", .piece = "albeniz_esp4", .r = {960, 4920, 1095}, .heading = "Label29"},
    {.name = "Label_esp5", .caption = "5. Capricho Catalan", .piece = "albeniz_esp5", .r = {960, 5160, 1095}, .heading = "Label29"},
    {.name = "Label_esp6", .caption = "6. Zortzico", .piece = "albeniz_esp6", .r = {960, 5400, 975}, .heading = "Label29"},
};

// Label3 gives no height and takes 375. Label29 and Label24 give 255 explicitly, and they keep it
// because WithHeight only replaces a height of 0. Label24 stands at left 6480, in the portrait's
// column, above the lone Label_jesus.
constexpr HeadingRow kBachHeadings[] = {
    {.name = "Label3", .caption = "Le Clavier Bien Tempéré (Livre I)", .r = {840, 120, 3975}},
    {.name = "Label29", .caption = "Invention à 2 voix", .r = {840, 6480, 3735, 255}},
    {.name = "Label24", .caption = "Cantate BWV 147", .r = {6480, 6480, 3735, 255}},
};

// There are 27 rows: BWV 846 to 869 under Label3, two inventions under Label29 and Label_jesus
// under Label24. Label_862 alone has Repaint::BeforeMark. Its click repaints the page right after
// Command_3d0 has cleared the marks and before its own border is set, so that repaint does not
// show the new mark. Every other row repaints once after marking.
constexpr WorkRow kBachWorks[] = {
    {.name = "Label_846", .caption = "Prélude et fugue en ut majeur (BWV 846)", .piece = "bach_BWV846", .r = {840, 480, 3615}, .heading = "Label3"},
    {.name = "Label_847", .caption = "Prélude et fugue en ut mineur (BWV 847)", .piece = "bach_BWV847", .r = {840, 720, 3615}, .heading = "Label3"},
    {.name = "Label_848", .caption = "Prélude et fugue en ut dièse majeur (BWV 848)", .piece = "bach_BWV848", .r = {840, 960, 4095}, .heading = "Label3"},
    {.name = "Label_849", .caption = "Prélude et fugue en ut dièse mineur (BWV 849)", .piece = "bach_BWV849", .r = {840, 1200, 4095}, .heading = "Label3"},
    {.name = "Label_850", .caption = "Prélude et fugue en ré majeur (BWV 850)", .piece = "bach_BWV850", .r = {840, 1440, 3615}, .heading = "Label3"},
    {.name = "Label_851", .caption = "Prélude et fugue en ré mineur (BWV 851)", .piece = "bach_BWV851", .r = {840, 1680, 3615}, .heading = "Label3"},
    {.name = "Label_852", .caption = "Prélude et fugue en mi bémol majeur (BWV 852)", .piece = "bach_BWV852", .r = {840, 1920, 4095}, .heading = "Label3"},
    {.name = "Label_853", .caption = "Prélude et fugue en mi bémol mineur (BWV 853) ", .piece = "bach_BWV853", .r = {840, 2160, 4215}, .heading = "Label3"},
    {.name = "Label_854", .caption = "Prélude et fugue en mi majeur (BWV 854)", .piece = "bach_BWV854", .r = {840, 2400, 3615}, .heading = "Label3"},
    {.name = "Label_855", .caption = "Prélude et fugue en mi mineur (BWV 855)", .piece = "bach_BWV855", .r = {840, 2640, 3615}, .heading = "Label3"},
    {.name = "Label_856", .caption = "Prélude et fugue en fa majeur (BWV 856)", .piece = "bach_BWV856", .r = {840, 2880, 3615}, .heading = "Label3"},
    {.name = "Label_857", .caption = "Prélude et fugue en fa mineur (BWV 857) ", .piece = "bach_BWV857", .r = {840, 3120, 3615}, .heading = "Label3"},
    {.name = "Label_858", .caption = "Prélude et fugue en fa dièse majeur (BWV 858)", .piece = "bach_BWV858", .r = {840, 3360, 4095}, .heading = "Label3"},
    {.name = "Label_859", .caption = "Prélude et fugue en fa dièse mineur (BWV 859)", .piece = "bach_BWV859", .r = {840, 3600, 4095}, .heading = "Label3"},
    {.name = "Label_860", .caption = "Prélude et fugue en sol majeur (BWV 860)", .piece = "bach_BWV860", .r = {840, 3840, 3615}, .heading = "Label3"},
    {.name = "Label_861", .caption = "Prélude et fugue en sol mineur (BWV 861)", .piece = "bach_BWV861", .r = {840, 4080, 3615}, .heading = "Label3"},
    {.name = "Label_862", .caption = "Prélude et fugue en la bémol majeur (BWV 862) ", .piece = "bach_BWV862", .r = {840, 4320, 4095}, .heading = "Label3", .repaint = Repaint::BeforeMark},
    {.name = "Label_863", .caption = "Prélude et fugue en sol dièse mineur (BWV 863)", .piece = "bach_BWV863", .r = {840, 4560, 4095}, .heading = "Label3"},
    {.name = "Label_864", .caption = "Prélude et fugue en la majeur (BWV 864)", .piece = "bach_BWV864", .r = {840, 4800, 3495}, .heading = "Label3"},
    {.name = "Label_865", .caption = "Prélude et fugue en la mineur (BWV 865)", .piece = "bach_BWV865", .r = {840, 5040, 3495}, .heading = "Label3"},
    {.name = "Label_866", .caption = "Prélude et fugue en si bémol majeur (BWV 866) ", .piece = "bach_BWV866", .r = {840, 5280, 4095}, .heading = "Label3"},
    {.name = "Label_867", .caption = "Prélude et fugue en si bémol mineur (BWV 867)", .piece = "bach_BWV867", .r = {840, 5520, 4095}, .heading = "Label3"},
    {.name = "Label_868", .caption = "Prélude et fugue en si majeur (BWV 868)", .piece = "bach_BWV868", .r = {840, 5760, 3495}, .heading = "Label3"},
    {.name = "Label_869", .caption = "Prélude et fugue en si mineur (BWV 869)", .piece = "bach_BWV869", .r = {840, 6000, 3495}, .heading = "Label3"},
    {.name = "Label_775", .caption = "Invention à 2 voix n°4, en ré mineur (BWV 775)", .piece = "bach_BWV775", .r = {840, 6840, 3975}, .heading = "Label29"},
    {.name = "Label_784", .caption = "Invention à 2 voix n°13 en la mineur (BWV 784)", .piece = "bach_BWV784", .r = {840, 7080, 3975}, .heading = "Label29"},
    {.name = "Label_jesus", .caption = "Jésus que ma joie demeure", .piece = "bach_jesus", .r = {6480, 6840, 2295}, .heading = "Label24"},
};

}  // namespace

// SeveralWorks makes this a composer page with the reset command. Two portraits make it a gallery:
// "albeniz01" shows at load, and a click on the portrait cycles 1 → 2 → 1 through the counter. The
// texts have no places of their own, so they are placed from the default portraitAt {6480, 780}:
// description at (6120, 5580), nationalite at (6120, 5940) and trait at (6720, 6300).
// centreBeforeEffect makes Form_Load centre the window before the page-turn effect.
constexpr PageTable kAlbeniz = {
    .name = "Form_albeniz",
    .kind = PageKind::SeveralWorks,
    .description = "Isaac Albéniz",
    .nationalite = "Compositeur espagnol",
    .trait = "1860 - 1909",
    .stem = "albeniz",
    .portraits = 2,
    .centreBeforeEffect = true,
    .headings = kAlbenizHeadings,
    .works = kAlbenizWorks,
};

// Five portraits, "bach01" to "bach05"; a click with the counter at 5 goes back to 1. portraitAt
// {6480, 0} moves the texts up with it: description at (6120, 4800), nationalite at (6120, 5160)
// and trait at (6720, 5520). backTooltip replaces the default back-strip tooltip.
// centreBeforeEffect stays false, so the page-turn effect runs before centring.
constexpr PageTable kBach = {
    .name = "Form_bach",
    .kind = PageKind::SeveralWorks,
    .description = "Johann Sebastian Bach",
    .nationalite = "Compositeur allemand",
    .trait = "1685 - 1750",
    .stem = "bach",
    .portraits = 5,
    .portraitAt = {6480, 0},
    .backTooltip = "",
    .headings = kBachHeadings,
    .works = kBachWorks,
};

}  // namespace pages
