// Listening pages of Schubert, Schumann and Smetana.
#include "pages/pages.h"

namespace pages {

namespace {

// Two headings on one page. Each .name is the key that the rows in kSchubertWorks give as
// .heading.
constexpr HeadingRow kSchubertHeadings[] = {
    {.name = "Label3", .caption = "Symphonie n°9 en ut majeur", .r = {840, 2063, 3975}},
    {.name = "Label4", .caption = "Six Moments Musicaux (D 780, op. 94)", .r = {840, 3623, 3975}},
};
// Rows step by 240, and each group starts 360 past its heading. Label3 at 2063 gives 2423, and
// Label4 at 3623 gives 3983. The last symphony row (3143) leaves 480 before the second heading.
constexpr WorkRow kSchubertWorks[] = {
    {.name = "Label_sy91", .caption = "1. Allegretto ma non troppo", .piece = "schubert_sy91", .r = {840, 2423, 2415}, .heading = "Label3"},
    {.name = "Label_sy92", .caption = "2. Andante con moto", .piece = "schubert_sy92", .r = {840, 2663, 1815}, .heading = "Label3"},
    {.name = "Label_sy93", .caption = "3. Scherzo Allegro vivace", .piece = "schubert_sy93", .r = {840, 2903, 2295}, .heading = "Label3"},
    {.name = "Label_sy94", .caption = "4. Allegro vivace", .piece = "schubert_sy94", .r = {840, 3143, 1455}, .heading = "Label3"},
    {.name = "Label_mm1", .caption = "1. Moderato", .piece = "schubert_mm1", .r = {840, 3983, 1095}, .heading = "Label4"},
    {.name = "Label_mm2", .caption = "2. Andantino", .piece = "schubert_mm2", .r = {840, 4223, 1215}, .heading = "Label4"},
    {.name = "Label_mm3", .caption = "3. Allegro moderato", .piece = "schubert_mm3", .r = {840, 4463, 1815}, .heading = "Label4"},
    {.name = "Label_mm4", .caption = "4. Moderato", .piece = "schubert_mm4", .r = {840, 4703, 1095}, .heading = "Label4"},
    {.name = "Label_mm5", .caption = "5. Allegro vivace", .piece = "schubert_mm5", .r = {840, 4943, 1455}, .heading = "Label4"},
    {.name = "Label_mm6", .caption = "6. Allegretto", .piece = "schubert_mm6", .r = {840, 5183, 1215}, .heading = "Label4"},
};

// The second heading has a smaller third r value (3735 against 3975). Its second value, 5640, is
// well beyond the last Scènes d'enfants row at 4560.
constexpr HeadingRow kSchumannHeadings[] = {
    {.name = "Label3", .caption = "Scènes d'enfants (op. 15)", .r = {960, 1320, 3975}},
    {.name = "Label29", .caption = "Symphonie n°2 en ut majeur (op. 61)", .r = {960, 5640, 3735}},
};
// Thirteen rows under Label3 step by 240 from 1680 to 4560. Only one movement, numbered 3, is
// listed under Label29, 360 past its heading. Piece keys repeat the row-name suffix, including the
// two-digit numbering se01 to se13.
constexpr WorkRow kSchumannWorks[] = {
    {.name = "Label_se01", .caption = "1. Gens et pays étrangers", .piece = "schumann_se01", .r = {960, 1680, 2295}, .heading = "Label3"},
    {.name = "Label_se02", .caption = "2. Drôle d'histoire", .piece = "schumann_se02", .r = {960, 1920, 1575}, .heading = "Label3"},
    {.name = "Label_se03", .caption = "3. Colin-Maillard", .piece = "schumann_se03", .r = {960, 2160, 1575}, .heading = "Label3"},
    {.name = "Label_se04", .caption = "4. Enfant supplie", .piece = "schumann_se04", .r = {960, 2400, 1935}, .heading = "Label3"},
    {.name = "Label_se05", .caption = "5. Bonheur parfait", .piece = "schumann_se05", .r = {960, 2640, 1095}, .heading = "Label3"},
    {.name = "Label_se06", .caption = "6. Un évènement important", .piece = "schumann_se06", .r = {960, 2880, 2295}, .heading = "Label3"},
    {.name = "Label_se07", .caption = "7. Rêverie", .piece = "schumann_se07", .r = {960, 3120, 975}, .heading = "Label3"},
    {.name = "Label_se08", .caption = "8. Au coin du feu", .piece = "schumann_se08", .r = {960, 3360, 1575}, .heading = "Label3"},
    {.name = "Label_se09", .caption = "9. Chevalier sur le cheval de bois", .piece = "schumann_se09", .r = {960, 3600, 2895}, .heading = "Label3"},
    {.name = "Label_se10", .caption = "10. Presque trop sérieux", .piece = "schumann_se10", .r = {960, 3840, 2175}, .heading = "Label3"},
    {.name = "Label_se11", .caption = "11. Croquemitaine", .piece = "schumann_se11", .r = {960, 4080, 1695}, .heading = "Label3"},
    {.name = "Label_se12", .caption = "12. L'enfant s'endort", .piece = "schumann_se12", .r = {960, 4320, 1935}, .heading = "Label3"},
    {.name = "Label_se13", .caption = "13. Le Poète parle", .piece = "schumann_se13", .r = {960, 4560, 1575}, .heading = "Label3"},
    {.name = "Label_sy23", .caption = "3. Adagio", .piece = "schumann_sy23", .r = {960, 6000, 855}, .heading = "Label29"},
};

// This heading sets both a fourth r value of 615 and centring.
constexpr HeadingRow kSmetanaHeadings[] = {{.name = "Label3", .caption = "Ma patrie, cycle symphonique", .r = {1200, 3300, 3135, 615}, .align = Align::Center}};
// This single row points to Label3, the only heading on the page. Its second r value is 420 past
// the heading's (3300 to 3720).
constexpr WorkRow kSmetanaWorks[] = {{.name = "Label_moldau", .caption = "La Moldau (\"Vltava\")", .piece = "smetana_moldau", .r = {1800, 3720, 2055}, .heading = "Label3"}};

}  // namespace

// Both portraitAt and counterAt are set here. Because designated initializers must keep
// declaration order, counterAt stays after portraitAt and before headings.
constexpr PageTable kSchubert = {
    .name = "Form_schubert",
    .kind = PageKind::SeveralWorks,
    .description = "Franz Schubert",
    .nationalite = "Compositeur autrichien",
    .trait = "1797 - 1828",
    .stem = "schubert",
    .portraits = 2,
    .portraitAt = {6480, 840},
    .counterAt = {13440, 480},
    .headings = kSchubertHeadings,
    .works = kSchubertWorks,
};

// portraitAt is left at its default here, while counterAt is set to {13320, 360}, the same value
// Wagner's page uses.
constexpr PageTable kSchumann = {
    .name = "Form_schumann",
    .kind = PageKind::SeveralWorks,
    .description = "Robert Schumann",
    .nationalite = "Compositeur allemand",
    .trait = "1810 - 1856",
    .stem = "schumann",
    .portraits = 2,
    .counterAt = {13320, 360},
    .headings = kSchumannHeadings,
    .works = kSchumannWorks,
};

// A OneWork page with one heading and one row under it.
constexpr PageTable kSmetana = {
    .name = "Form_smetana",
    .kind = PageKind::OneWork,
    .description = "Bedrich Smetana",
    .nationalite = "Compositeur tchèque",
    .trait = "1824 - 1884",
    .stem = "smetana",
    .portraits = 1,
    .headings = kSmetanaHeadings,
    .works = kSmetanaWorks,
};

}  // namespace pages
