// Listening pages of Delibes, Dvorak, Fauré, Gounod, Grieg, Haendel, Haydn, Janacek and Joplin.
#include "pages/pages.h"

namespace pages {

namespace {

// Two centered section titles (OPERA, BALLET) have no work rows under them; the other three
// headings are the ones the works point to.
constexpr HeadingRow kDelibesHeadings[] = {
    {.name = "Label2", .caption = "OPERA", .r = {960, 480, 3975}, .align = Align::Center},
    {.name = "Label3", .caption = "Lakmé", .r = {960, 840, 3975}},
    {.name = "Label4", .caption = "BALLET", .r = {960, 2040, 3975}, .align = Align::Center},
    {.name = "Label1", .caption = "Coppélia", .r = {960, 2400, 3975}},
    {.name = "Label5", .caption = "Sylvia", .r = {960, 3360, 855}},
};
// Works name only Label3, Label1 and Label5. Each group starts 360 below its heading (840 to 1200,
// 2400 to 2760, 3360 to 3720) and then steps by 240.
constexpr WorkRow kDelibesWorks[] = {
    {.name = "Label_fduet", .caption = "Dôme épais le jasmin", .piece = "delibes_fduet", .r = {960, 1200, 1815}, .heading = "Label3"},
    {.name = "Label_maz", .caption = "Mazurka", .piece = "delibes_maz", .r = {960, 2760, 855}, .heading = "Label1"},
    {.name = "Label_syl1", .caption = "Prelude", .piece = "delibes_syl1", .r = {960, 3720, 735}, .heading = "Label5"},
    {.name = "Label_syl2", .caption = "Pizzicato intermezzo", .piece = "delibes_syl2", .r = {960, 3960, 855}, .heading = "Label5"},
    {.name = "Label_syl3", .caption = "Valse Lente", .piece = "delibes_syl3", .r = {960, 4200, 1095}, .heading = "Label5"},
    {.name = "Label_syl4", .caption = "Marche et Cortège de Bacchus", .piece = "delibes_syl4", .r = {960, 4440, 2655}, .heading = "Label5"},
};

// Label3 and Label5 give a fourth r value of 615; Label1 keeps the default.
constexpr HeadingRow kDvorakHeadings[] = {
    {.name = "Label3", .caption = "Symphonie n°9 en mi mineur \"Du nouveau monde\" (op. 95)", .r = {960, 1860, 3255, 615}},
    {.name = "Label5", .caption = "Sérénade pour cordes, en mi majeur (op. 22)", .r = {960, 2940, 3975, 615}},
    {.name = "Label1", .caption = "Danses slaves (op. 72)", .r = {960, 5100, 3975}},
};
// The gap from a heading to its first work differs by heading: 600 under Label3 (1860 to 2460),
// 720 under Label5 (2940 to 3660) and 360 under Label1 (5100 to 5460). Later rows in a group step
// by 240.
constexpr WorkRow kDvorakWorks[] = {
    {.name = "Label_sy92", .caption = "2. Largo", .piece = "dvorak_sy92", .r = {960, 2460, 855}, .heading = "Label3"},
    {.name = "Label_op22_1", .caption = "1. Moderato", .piece = "dvorak_op22_1", .r = {960, 3660, 1095}, .heading = "Label5"},
    {.name = "Label_op22_2", .caption = "2. Tempo di valse", .piece = "dvorak_op22_2", .r = {960, 3900, 1455}, .heading = "Label5"},
    {.name = "Label_op22_3", .caption = "3. Scherzo", .piece = "dvorak_op22_3", .r = {960, 4140, 975}, .heading = "Label5"},
    {.name = "Label_op22_4", .caption = "4. Larghetto", .piece = "dvorak_op22_4", .r = {960, 4380, 1095}, .heading = "Label5"},
    {.name = "Label_op22_5", .caption = "5. Finale", .piece = "dvorak_op22_5", .r = {960, 4620, 855}, .heading = "Label5"},
    {.name = "Label_op72_2", .caption = "2. Allegretto grazioso", .piece = "dvorak_op72_2", .r = {960, 5460, 1935}, .heading = "Label1"},
};

// Two headings at x 960; Label3 is narrower (3615) than Label1 (3975).
constexpr HeadingRow kGounodHeadings[] = {
    {.name = "Label3", .caption = "FAUST", .r = {960, 1200, 3615}},
    {.name = "Label1", .caption = "Musique de ballet de Faust", .r = {960, 3360, 3975}},
};
// Seven rows per heading; both groups step by 240, from 1560 under Label3 and from 3720 under
// Label1.
constexpr WorkRow kGounodWorks[] = {
    {.name = "Label_ouverture", .caption = "Ouverture", .piece = "gounod_ouverture", .r = {960, 1560, 975}, .heading = "Label3"},
    {.name = "Label_vin", .caption = "Vin ou bière", .piece = "gounod_vin", .r = {960, 1800, 1095}, .heading = "Label3"},
    {.name = "Label_veau", .caption = "Le veau d'or", .piece = "gounod_veau", .r = {960, 2040, 1095}, .heading = "Label3"},
    {.name = "Label_roi", .caption = "Il était un roi de Thulé", .piece = "gounod_roi", .r = {960, 2280, 1935}, .heading = "Label3"},
    {.name = "Label_endormie", .caption = "Vous qui faites l'endormie", .piece = "gounod_endormie", .r = {960, 2520, 2295}, .heading = "Label3"},
    {.name = "Label_amis", .caption = "Allons amis", .piece = "gounod_amis", .r = {960, 2760, 1095}, .heading = "Label3"},
    {.name = "Label_valse", .caption = "Valse et Chœur", .piece = "gounod_valse", .r = {960, 3000, 1455}, .heading = "Label3"},
    {.name = "Label_1", .caption = "1. Les nubiennes", .piece = "gounod_1", .r = {960, 3720, 1455}, .heading = "Label1"},
    {.name = "Label_2", .caption = "2. Adagio", .piece = "gounod_2", .r = {960, 3960, 855}, .heading = "Label1"},
    {.name = "Label_3", .caption = "3. Danse antique", .piece = "gounod_3", .r = {960, 4200, 1455}, .heading = "Label1"},
    {.name = "Label_4", .caption = "4. Variations de Cléopâtre", .piece = "gounod_4", .r = {960, 4440, 2295}, .heading = "Label1"},
    {.name = "Label_5", .caption = "5. Les Troyens", .piece = "gounod_5", .r = {960, 4680, 1335}, .heading = "Label1"},
    {.name = "Label_6", .caption = "6. Variations du miroir", .piece = "gounod_6", .r = {960, 4920, 2055}, .heading = "Label1"},
    {.name = "Label_7", .caption = "7. Danse de Phryné", .piece = "gounod_7", .r = {960, 5160, 1815}, .heading = "Label1"},
};

// Label3 is a centered title with no work rows. Label2 and Label1 group the two Peer Gynt suites,
// and the centered Label4 groups the Holberg suite.
constexpr HeadingRow kGriegHeadings[] = {
    {.name = "Label3", .caption = "PEER GYNT", .r = {1200, 720, 3255}, .align = Align::Center},
    {.name = "Label2", .caption = "Suite d'orchestre n°1 (op. 46)", .r = {960, 1200, 3975}},
    {.name = "Label1", .caption = "Suite d'orchestre n°2 (op. 55)", .r = {960, 2640, 3975}},
    {.name = "Label4", .caption = "Suite Holberg \"dans le style ancien\" (op. 40)", .r = {960, 3840, 3975, 615}, .align = Align::Center},
};
// Each group begins 360 below its heading, except Holberg, which begins 600 below Label4 (3840 to
// 4440); that heading also has a fourth r value of 615.
constexpr WorkRow kGriegWorks[] = {
    {.name = "Label_pg11", .caption = "1. Atmosphère matinale", .piece = "grieg_pg11", .r = {960, 1560, 2175}, .heading = "Label2"},
    {.name = "Label_pg12", .caption = "2. La mort d'Aase", .piece = "grieg_pg12", .r = {960, 1800, 1695}, .heading = "Label2"},
    {.name = "Label_pg13", .caption = "3. La danse d'Anitra", .piece = "grieg_pg13", .r = {960, 2040, 1815}, .heading = "Label2"},
    {.name = "Label_pg14", .caption = "4. Dans le hall du roi des montagnes", .piece = "grieg_pg14", .r = {960, 2280, 3135}, .heading = "Label2"},
    {.name = "Label_pg21", .caption = "1. Plainte d'Ingrid", .piece = "grieg_pg21", .r = {960, 3000, 1695}, .heading = "Label1"},
    {.name = "Label_pg24", .caption = "4. Chanson de Solveig", .piece = "grieg_pg24", .r = {960, 3240, 1935}, .heading = "Label1"},
    {.name = "Label_hol1", .caption = "1. Prélude", .piece = "grieg_hol1", .r = {960, 4440, 975}, .heading = "Label4"},
    {.name = "Label_hol2", .caption = "2. Sarabande", .piece = "grieg_hol2", .r = {960, 4680, 1215}, .heading = "Label4"},
    {.name = "Label_hol3", .caption = "3. Gavotte - Musette - Gavotte", .piece = "grieg_hol3", .r = {960, 4920, 2535}, .heading = "Label4"},
    {.name = "Label_hol4", .caption = "4. Air", .piece = "grieg_hol4", .r = {960, 5160, 615}, .heading = "Label4"},
    {.name = "Label_hol5", .caption = "5. Rigaudon", .piece = "grieg_hol5", .r = {960, 5400, 1095}, .heading = "Label4"},
};

// One heading; all six works below hang under it.
constexpr HeadingRow kHaendelHeadings[] = {{.name = "Label2", .caption = "Water Music (Musique sur l'eau)", .r = {960, 1200, 3495}}};
// Rows run from y 1560 to 2760 in steps of 240, at the heading's x of 960.
constexpr WorkRow kHaendelWorks[] = {
    {.name = "Label_wm_fa3", .caption = "3. Allegro de la suite en fa", .piece = "haendel_wm_fa3", .r = {960, 1560, 2295}, .heading = "Label2"},
    {.name = "Label_wm_fa4", .caption = "4. Andante de la suite en fa", .piece = "haendel_wm_fa4", .r = {960, 1800, 2295}, .heading = "Label2"},
    {.name = "Label_wm_fa6", .caption = "6. Air de la suite en fa", .piece = "haendel_wm_fa6", .r = {960, 2040, 1935}, .heading = "Label2"},
    {.name = "Label_wm_fa8", .caption = "8. Bourrée de la suite en fa", .piece = "haendel_wm_fa8", .r = {960, 2280, 2295}, .heading = "Label2"},
    {.name = "Label_wm_fa9", .caption = "9. Hornpipe de la suite en fa", .piece = "haendel_wm_fa9", .r = {960, 2520, 2415}, .heading = "Label2"},
    {.name = "Label_wm_re12", .caption = "12. Alla Hornpipe de la suite en ré", .piece = "haendel_wm_re12", .r = {960, 2760, 2895}, .heading = "Label2"},
};

// Heading width 4095, wider than the usual 3975.
constexpr HeadingRow kHaydnHeadings[] = {{.name = "Label3", .caption = "Sonate n°54, en sol majeur (Hob XVI.40)", .r = {840, 3000, 4095}}};
// Two movements, at 480 and 720 below the heading at 3000.
constexpr WorkRow kHaydnWorks[] = {
    {.name = "Label_so54_1", .caption = "1. Allegretto innocente", .piece = "haydn_so54_1", .r = {840, 3480, 2055}, .heading = "Label3"},
    {.name = "Label_so54_2", .caption = "2. Presto", .piece = "haydn_so54_2", .r = {840, 3720, 855}, .heading = "Label3"},
};

// Heading at x 1080 with width 4215, the widest in this file.
constexpr HeadingRow kJoplinHeadings[] = {{.name = "Label1", .caption = "Ragtimes", .r = {1080, 3203, 4215}}};
// Three rags under Label1, from y 3563 in steps of 240.
constexpr WorkRow kJoplinWorks[] = {
    {.name = "Label_ent", .caption = "The Entertainer", .piece = "joplin_ent", .r = {1080, 3563, 1455}, .heading = "Label1"},
    {.name = "Label_mlr", .caption = "Maple Leaf Rag", .piece = "joplin_mlr", .r = {1080, 3803, 1335}, .heading = "Label1"},
    {.name = "Label_or", .caption = "Original Rags", .piece = "joplin_or", .r = {1080, 4043, 1335}, .heading = "Label1"},
};

}  // namespace

// A SeveralWorks page with no position overrides.
constexpr PageTable kDelibes = {
    .name = "Form_delibes",
    .kind = PageKind::SeveralWorks,
    .description = "Léo Delibes",
    .nationalite = "Compositeur français",
    .trait = "1836 - 1891",
    .stem = "delibes",
    .portraits = 1,
    .headings = kDelibesHeadings,
    .works = kDelibesWorks,
};

// Same shape as kDelibes: identity fields, portraits and the two row tables only.
constexpr PageTable kDvorak = {
    .name = "Form_dvorak",
    .kind = PageKind::SeveralWorks,
    .description = "Antonin Dvorak",
    .nationalite = "Compositeur tchèque",
    .trait = "1841 - 1904",
    .stem = "dvorak",
    .portraits = 1,
    .headings = kDvorakHeadings,
    .works = kDvorakWorks,
};

// Sets no row tables but overrides five positions: portraitAt, descriptionAt, nationaliteAt,
// traitAt and counterAt. They appear in the member order that designated initializers require.
constexpr PageTable kFaure = {
    .name = "Form_faure",
    .kind = PageKind::NoWorks,
    .description = "Gabriel Fauré",
    .nationalite = "Compositeur français",
    .trait = "1845 - 1924",
    .stem = "faure",
    .portraits = 3,
    .portraitAt = {6480, 1373},
    .descriptionAt = {720, 3173},
    .nationaliteAt = {720, 3533},
    .traitAt = {1320, 3953},
    .counterAt = {14040, 960},
};

// Overrides only counterAt, at {13320, 960}.
constexpr PageTable kGounod = {
    .name = "Form_gounod",
    .kind = PageKind::SeveralWorks,
    .description = "Charles Gounod",
    .nationalite = "Compositeur français",
    .trait = "1818 - 1893",
    .stem = "gounod",
    .portraits = 4,
    .counterAt = {13320, 960},
    .headings = kGounodHeadings,
    .works = kGounodWorks,
};

// Same shape as kGounod, with counterAt at {13920, 720}.
constexpr PageTable kGrieg = {
    .name = "Form_grieg",
    .kind = PageKind::SeveralWorks,
    .description = "Edvard Grieg",
    .nationalite = "Compositeur norvégien",
    .trait = "1843 - 1907",
    .stem = "grieg",
    .portraits = 4,
    .counterAt = {13920, 720},
    .headings = kGriegHeadings,
    .works = kGriegWorks,
};

// counterAt {12600, 960}; the second value is the same as kGounod's and kFaure's.
constexpr PageTable kHaendel = {
    .name = "Form_haendel",
    .kind = PageKind::SeveralWorks,
    .description = "Georg Friedrich Haendel",
    .nationalite = "Compositeur allemand",
    .trait = "1685 - 1759",
    .stem = "haendel",
    .portraits = 3,
    .counterAt = {12600, 960},
    .headings = kHaendelHeadings,
    .works = kHaendelWorks,
};

// Same portraitAt as kBrahms, {6480, 840}, plus its own counterAt.
constexpr PageTable kHaydn = {
    .name = "Form_haydn",
    .kind = PageKind::SeveralWorks,
    .description = "Franz Joseph Haydn",
    .nationalite = "Compositeur autrichien",
    .trait = "1732 - 1809",
    .stem = "haydn",
    .portraits = 4,
    .portraitAt = {6480, 840},
    .counterAt = {13800, 600},
    .headings = kHaydnHeadings,
    .works = kHaydnWorks,
};

// A NoWorks page with nothing beyond the identity fields and portraits; unlike kFaure, every
// position keeps its default.
constexpr PageTable kJanacek = {
    .name = "Form_janacek",
    .kind = PageKind::NoWorks,
    .description = "Leos Janacek",
    .nationalite = "Compositeur tchèque",
    .trait = "1854 - 1928",
    .stem = "janacek",
    .portraits = 1,
};

// A SeveralWorks page that keeps every position at its default.
constexpr PageTable kJoplin = {
    .name = "Form_joplin",
    .kind = PageKind::SeveralWorks,
    .description = "Scott Joplin",
    .nationalite = "Compositeur américain",
    .trait = "1868 - 1917",
    .stem = "joplin",
    .portraits = 1,
    .headings = kJoplinHeadings,
    .works = kJoplinWorks,
};

}  // namespace pages
