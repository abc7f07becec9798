// Listening pages of Rossini, Saint-Saëns and Satie.
#include "pages/pages.h"

namespace pages {

namespace {

// This is the page's only heading. It sets its own fourth r value (375) and centring, as the four
// work rows below it do.
constexpr HeadingRow kRossiniHeadings[] = {{.name = "Label1", .caption = "OPERAS", .r = {1680, 1650, 2055, 375}, .align = Align::Center}};
// Two or three lines each, centred, in the heading size.
constexpr WorkRow kRossiniWorks[] = {
    {.name = "Label_tancrede", .caption = "Ouverture de Tancrède", .piece = "rossini_tancrede", .r = {1680, 2123, 2175, 675}, .heading = "Label1", .size = 12, .align = Align::Center},
    {.name = "Label_alger", .caption = "Ouverture de L'Italienne à Alger", .piece = "rossini_alger", .r = {1680, 2970, 2175, 675}, .heading = "Label1", .size = 12, .align = Align::Center},
    {.name = "Label_barbier", .caption = "Ouverture de Le Barbier de Séville", .piece = "rossini_barbier", .r = {2040, 3930, 1575, 975}, .heading = "Label1", .size = 12, .align = Align::Center},
    {.name = "Label_tell", .caption = "Ouverture de Guillaume Tell", .piece = "rossini_tell", .r = {1680, 5123, 2295, 735}, .heading = "Label1", .size = 12, .align = Align::Center},
};

}  // namespace

// counterAt is set here to {13080, 480}. Tables that omit it take the default. All four rows point
// to the single heading Label1.
constexpr PageTable kRossini = {
    .name = "Form_rossini",
    .kind = PageKind::SeveralWorks,
    .description = "Gioacchino Rossini",
    .nationalite = "Compositeur italien",
    .trait = "1792 - 1868",
    .stem = "rossini",
    .portraits = 8,
    .counterAt = {13080, 480},
    .headings = kRossiniHeadings,
    .works = kRossiniWorks,
};

// The text positions match Satie's page exactly. Their first values are 660, which is 60 less than
// on Puccini's page, and the trait still sits 600 further (1260). Only counterAt sets this page
// apart from Satie's layout.
constexpr PageTable kSaintsaens = {
    .name = "Form_saintsaens",
    .kind = PageKind::NoWorks,
    .description = "Camille Saint-Saëns",
    .nationalite = "Compositeur français",
    .trait = "1835 - 1921",
    .stem = "saintsaens",
    .portraits = 9,
    .portraitAt = {6480, 1373},
    .descriptionAt = {660, 3203},
    .nationaliteAt = {660, 3563},
    .traitAt = {1260, 3923},
    .counterAt = {13680, 1080},
};

// This NoWorks page leaves counterAt at its default. Its nationalite string keeps a trailing space
// as part of the stored text.
constexpr PageTable kSatie = {
    .name = "Form_satie",
    .kind = PageKind::NoWorks,
    .description = "Erik Satie",
    .nationalite = "Compositeur français ",
    .trait = "1866 - 1925",
    .stem = "satie",
    .portraits = 1,
    .portraitAt = {6480, 1373},
    .descriptionAt = {660, 3203},
    .nationaliteAt = {660, 3563},
    .traitAt = {1260, 3923},
};

}  // namespace pages
