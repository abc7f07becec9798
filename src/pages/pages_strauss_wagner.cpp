// Listening pages of Johann Strauss son and father, Verdi and Wagner.
#include "pages/pages.h"

namespace pages {

namespace {

// kStraussjf has no headings array, so these rows set no .heading. Both use .size = 11.25 and
// centring. The longer caption takes a fourth r value of 615 against 375.
constexpr WorkRow kStraussjfWorks[] = {
    {.name = "Label_bdb", .caption = "Le Beau Danube Bleu", .piece = "straussjf_bdb", .r = {1560, 3150, 2415, 375}, .size = 11.25, .align = Align::Center},
    {.name = "Label_cs", .caption = "Ouverture de l'opérette La Chauve-Souris", .piece = "straussjf_cs", .r = {1440, 3743, 2655, 615}, .size = 11.25, .align = Align::Center},
};

// This single row has no heading and uses .size = 12, like Lalo's only row.
constexpr WorkRow kStraussjpWorks[] = {{.name = "Label_mr", .caption = "La Marche de Radetzky", .piece = "straussjp_mr", .r = {1440, 3563, 2775, 375}, .size = 12}};

constexpr HeadingRow kVerdiHeadings[] = {{.name = "Label3", .caption = "Aïda", .r = {1200, 3300, 3135, 615}, .align = Align::Center}};
constexpr WorkRow kVerdiWorks[] = {{.name = "Label_aida2", .caption = "Finale du deuxième acte", .piece = "verdi_aida2", .r = {1680, 3720, 2295}, .heading = "Label3"}};

constexpr HeadingRow kWagnerHeadings[] = {{.name = "Label3", .caption = "Lohengrin", .r = {1200, 3300, 3135}, .align = Align::Center}};
// Label_mn is also a row name on Mendelssohn's page, with a different piece. Row names therefore
// need only be distinct within one page.
constexpr WorkRow kWagnerWorks[] = {{.name = "Label_mn", .caption = "Marche nuptiale", .piece = "wagner_mn", .r = {1920, 3720, 1695}, .heading = "Label3"}};

}  // namespace

// A SeveralWorks page built from work rows alone, with no headings array. Its piece keys begin
// with straussjf_ while stem is "straussjfils", so the two fields are set independently.
constexpr PageTable kStraussjf = {
    .name = "Form_straussjf",
    .kind = PageKind::SeveralWorks,
    .description = "Johann Strauss (fils)",
    .nationalite = "Compositeur autrichien",
    .trait = "1825 - 1899",
    .stem = "straussjfils",
    .portraits = 3,
    .portraitAt = {6480, 840},
    .counterAt = {12960, 2160},
    .works = kStraussjfWorks,
};

// The stem "straussjpere" is set apart from the straussjp_ prefix of its single piece key.
constexpr PageTable kStraussjp = {
    .name = "Form_straussjp",
    .kind = PageKind::OneWork,
    .description = "Johann Strauss (Père)",
    .nationalite = "Compositeur autrichien",
    .trait = "1804 - 1849",
    .stem = "straussjpere",
    .portraits = 1,
    .works = kStraussjpWorks,
};

// Verdi's and Wagner's tables follow the same pattern: one heading named Label3, one row under it,
// and only counterAt and portraits differing.
constexpr PageTable kVerdi = {
    .name = "Form_verdi",
    .kind = PageKind::OneWork,
    .description = "Giuseppe Verdi",
    .nationalite = "Compositeur italien",
    .trait = "1813 - 1901",
    .stem = "verdi",
    .portraits = 7,
    .counterAt = {12360, 120},
    .headings = kVerdiHeadings,
    .works = kVerdiWorks,
};

constexpr PageTable kWagner = {
    .name = "Form_wagner",
    .kind = PageKind::OneWork,
    .description = "Richard Wagner",
    .nationalite = "Compositeur allemand",
    .trait = "1813 - 1883",
    .stem = "wagner",
    .portraits = 5,
    .counterAt = {13320, 360},
    .headings = kWagnerHeadings,
    .works = kWagnerWorks,
};

}  // namespace pages
