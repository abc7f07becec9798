// Listening pages of Berlioz, Bizet, Boccherini, Borodine, Brahms, Bruckner, Chabrier, Chopin
// and Debussy.
#include "pages/pages.h"

namespace pages {

namespace {

// A single centered heading; the page's one work row hangs under it.
constexpr HeadingRow kBerliozHeadings[] = {{.name = "Label3", .caption = "La Damnation de Faust", .r = {1200, 3300, 3135}, .align = Align::Center}};
// Indented to x 1920 from the heading's 1200, with .heading naming Label3 above.
constexpr WorkRow kBerliozWorks[] = {{.name = "Label_mh", .caption = "Marche hongroise", .piece = "berlioz_mh", .r = {1920, 3720, 1695}, .heading = "Label3"}};

// Three headings in one column at x 960, starting at y 383, 3863 and 5543.
constexpr HeadingRow kBizetHeadings[] = {
    {.name = "Label3", .caption = "Jeux d'enfants", .r = {960, 383, 3975}},
    {.name = "Label29", .caption = "Symphonie en ut majeur", .r = {960, 3863, 3735}},
    {.name = "Label1", .caption = "L'Arlésienne", .r = {960, 5543, 3735}},
};
// Each group starts 360 below its heading (383 to 743, 3863 to 4223, 5543 to 5903) and steps by
// 240. The last row, Label_carmen, names no heading and sets .size to 12 with a four-value r, so
// it belongs to none of the three groups; Chabrier's only work is built the same way.
constexpr WorkRow kBizetWorks[] = {
    {.name = "Label_jde01", .caption = "1. L'escarpolette", .piece = "bizet_jde01", .r = {960, 743, 1455}, .heading = "Label3"},
    {.name = "Label_jde02", .caption = "2. La toupie", .piece = "bizet_jde02", .r = {960, 983, 1095}, .heading = "Label3"},
    {.name = "Label_jde03", .caption = "3. La poupée", .piece = "bizet_jde03", .r = {960, 1223, 1095}, .heading = "Label3"},
    {.name = "Label_jde04", .caption = "4. Les chevaux de bois", .piece = "bizet_jde04", .r = {960, 1463, 1935}, .heading = "Label3"},
    {.name = "Label_jde05", .caption = "5. Le volant", .piece = "bizet_jde05", .r = {960, 1703, 1095}, .heading = "Label3"},
    {.name = "Label_jde06", .caption = "6. Trompette et tambour", .piece = "bizet_jde06", .r = {960, 1943, 2055}, .heading = "Label3"},
    {.name = "Label_jde07", .caption = "7. Les bulles de savon", .piece = "bizet_jde07", .r = {960, 2183, 1935}, .heading = "Label3"},
    {.name = "Label_jde08", .caption = "8. Les quatre coins", .piece = "bizet_jde08", .r = {960, 2423, 1695}, .heading = "Label3"},
    {.name = "Label_jde09", .caption = "9. Colin-Maillard", .piece = "bizet_jde09", .r = {960, 2663, 1575}, .heading = "Label3"},
    {.name = "Label_jde10", .caption = "10. Saute-Mouton", .piece = "bizet_jde10", .r = {960, 2903, 1575}, .heading = "Label3"},
    {.name = "Label_jde11", .caption = "11. Petit mari, petite femme", .piece = "bizet_jde11", .r = {960, 3143, 2415}, .heading = "Label3"},
    {.name = "Label_jde12", .caption = "12. Le bal", .piece = "bizet_jde12", .r = {960, 3383, 975}, .heading = "Label3"},
    {.name = "Label_sy1", .caption = "1. Allegro vivo", .piece = "bizet_sy1", .r = {960, 4223, 1335}, .heading = "Label29"},
    {.name = "Label_sy2", .caption = "2. Adagio", .piece = "bizet_sy2", .r = {960, 4463, 855}, .heading = "Label29"},
    {.name = "Label_sy3", .caption = "3. allegro vivace", .piece = "bizet_sy3", .r = {960, 4703, 1455}, .heading = "Label29"},
    {.name = "Label_sy4", .caption = "4. Allegro vivace", .piece = "bizet_sy4", .r = {960, 4943, 1455}, .heading = "Label29"},
    {.name = "Label_arles12", .caption = "Minuetto (extrait de la suite n°1)", .piece = "bizet_arles12", .r = {960, 5903, 2775}, .heading = "Label1"},
    {.name = "Label_arles23", .caption = "Menuet (extrait de la suite n°2)", .piece = "bizet_arles23", .r = {960, 6143, 2775}, .heading = "Label1"},
    {.name = "Label_carmen", .caption = "Prélude de l'opéra Carmen ", .piece = "bizet_carmen", .r = {960, 6743, 2775, 375}, .size = 12},
};

// Uses an explicit fourth r value of 615, the same box {1200, 3300, 3135, 615} as Bruckner's
// heading.
constexpr HeadingRow kBoccheriniHeadings[] = {
    {.name = "Label3", .caption = "Quintette à cordes en mi majeur, op. 11 n° 5", .r = {1200, 3300, 3135, 615}, .align = Align::Center}};
// Indented to x 2280 under the centered heading.
constexpr WorkRow kBoccheriniWorks[] = {{.name = "Label_minuetto", .caption = "3. Minuetto", .piece = "boccherini_minuetto", .r = {2280, 3900, 1215}, .heading = "Label3"}};

// Both headings are centered at x 1080 and give an explicit fourth r value.
constexpr HeadingRow kBorodineHeadings[] = {
    {.name = "Label3", .caption = "Danses polovtsiennes de l'opéra \"Le prince Igor\"", .r = {1080, 2033, 3615, 675}, .align = Align::Center},
    {.name = "Label1", .caption = "Petite Suite", .r = {1080, 3413, 3615, 315}, .align = Align::Center},
};
// Every row gives 255 as its fourth r value. The Introduction row is centered and indented to x
// 2160, while the Petite Suite rows sit at x 1200 and step by 240 from 3780. As on Beethoven's
// sonatas page, the second-to-last row carries Repaint::TwiceAfterMark and the last
// Repaint::Never.
constexpr WorkRow kBorodineWorks[] = {
    {.name = "Label_dp", .caption = "Introduction", .piece = "borodine_dp", .r = {2160, 2693, 1335, 255}, .heading = "Label3", .align = Align::Center},
    {.name = "Label_ps1", .caption = "1. Dans le monastère", .piece = "borodine_ps1", .r = {1200, 3780, 1815, 255}, .heading = "Label1"},
    {.name = "Label_ps2", .caption = "2. Intermezzo", .piece = "borodine_ps2", .r = {1200, 4020, 1215, 255}, .heading = "Label1"},
    {.name = "Label_ps3", .caption = "3. Mazurka", .piece = "borodine_ps3", .r = {1200, 4260, 1095, 255}, .heading = "Label1"},
    {.name = "Label_ps4", .caption = "4. Mazurka", .piece = "borodine_ps4", .r = {1200, 4500, 1095, 255}, .heading = "Label1"},
    {.name = "Label_ps5", .caption = "5. Rêverie", .piece = "borodine_ps5", .r = {1200, 4740, 975, 255}, .heading = "Label1"},
    {.name = "Label_ps6", .caption = "6. Sérénade", .piece = "borodine_ps6", .r = {1200, 4980, 1095, 255}, .heading = "Label1", .repaint = Repaint::TwiceAfterMark},
    {.name = "Label_ps7", .caption = "7. Nocturne", .piece = "borodine_ps7", .r = {1200, 5220, 1095, 255}, .heading = "Label1", .repaint = Repaint::Never},
};

// One heading at x 840; the works below use the same x.
constexpr HeadingRow kBrahmsHeadings[] = {{.name = "Label3", .caption = "Symphonie n°2 en ré majeur (op.73)", .r = {840, 3120, 3975}}};
// Four movements under Label3, starting at 3480, 360 below the heading at 3120, and stepping by
// 240.
constexpr WorkRow kBrahmsWorks[] = {
    {.name = "Label_sy21", .caption = "1. Allegro non troppo", .piece = "brahms_sy21", .r = {840, 3480, 1815}, .heading = "Label3"},
    {.name = "Label_sy22", .caption = "2. Adagio non troppo", .piece = "brahms_sy22", .r = {840, 3720, 1815}, .heading = "Label3"},
    {.name = "Label_sy23", .caption = "3. Allegretto grazioso, quasi andantino", .piece = "brahms_sy23", .r = {840, 3960, 3255}, .heading = "Label3"},
    {.name = "Label_sy24", .caption = "4. Allegro con spirito", .piece = "brahms_sy24", .r = {840, 4200, 1815}, .heading = "Label3"},
};

constexpr HeadingRow kBrucknerHeadings[] = {{.name = "Label3", .caption = "Symphonie n°7 en mi majeur (A109)", .r = {1200, 3300, 3135, 615}, .align = Align::Center}};
// Only one work row, matching the page's OneWork kind.
constexpr WorkRow kBrucknerWorks[] = {{.name = "Label_sy71", .caption = "1. Allegro moderato", .piece = "bruckner_sy71", .r = {1920, 3900, 1935}, .heading = "Label3"}};

// Chabrier's only table: there are no headings, and the row sets no .heading, only .size 12, like
// the Carmen row in Bizet's works.
constexpr WorkRow kChabrierWorks[] = {{.name = "Label_espana", .caption = "España, rhapsodie pour orchestre", .piece = "chabrier_espana", .r = {1320, 3480, 3135, 615}, .size = 12}};

// Four headings at x 960; Label11 is narrower (855) and Label12 (1695) than the others' 3975.
constexpr HeadingRow kChopinHeadings[] = {
    {.name = "Label3", .caption = "Etudes op.10", .r = {960, 1043, 3975}},
    {.name = "Label10", .caption = "Etudes op.25", .r = {960, 2723, 3975}},
    {.name = "Label11", .caption = "Valses", .r = {960, 3683, 855}},
    {.name = "Label12", .caption = "Préludes (op. 28)", .r = {960, 4883, 1695}},
};
// Caption numbers skip because only some études and préludes are listed. The y values step by 240,
// except the first op. 10 gap from 1403 to 1650, which is 247. Label_op18 is the only row with a
// fourth r value, 495.
constexpr WorkRow kChopinWorks[] = {
    {.name = "Label_op10_01", .caption = "1. Ut majeur", .piece = "chopin_op10_01", .r = {960, 1403, 1455}, .heading = "Label3"},
    {.name = "Label_op10_03", .caption = "3. Mi majeur", .piece = "chopin_op10_03", .r = {960, 1650, 1215}, .heading = "Label3"},
    {.name = "Label_op10_05", .caption = "5. Sol bémol majeur", .piece = "chopin_op10_05", .r = {960, 1890, 1815}, .heading = "Label3"},
    {.name = "Label_op10_12", .caption = "12. Ut mineur", .piece = "chopin_op10_12", .r = {960, 2130, 1215}, .heading = "Label3"},
    {.name = "Label_op25_11", .caption = "11. La mineur", .piece = "chopin_op25_11", .r = {960, 3083, 1335}, .heading = "Label10"},
    {.name = "Label_op18", .caption = "Grande valse brillante, en mi bémol majeur (op. 18)", .piece = "chopin_op18", .r = {960, 4043, 3615, 495}, .heading = "Label11"},
    {.name = "Label_op28_07", .caption = "7. Andantino (la majeur)", .piece = "chopin_op28_07", .r = {960, 5243, 2175}, .heading = "Label12"},
    {.name = "Label_op28_08", .caption = "8. Molto agitato (fa dièse mineur)", .piece = "chopin_op28_08", .r = {960, 5483, 2775}, .heading = "Label12"},
    {.name = "Label_op28_09", .caption = "9. Largo (mi majeur)", .piece = "chopin_op28_09", .r = {960, 5723, 1815}, .heading = "Label12"},
    {.name = "Label_op28_10", .caption = "10. Molto allegro (ut dièse mineur)", .piece = "chopin_op28_10", .r = {960, 5963, 2895}, .heading = "Label12"},
    {.name = "Label_op28_11", .caption = "11. Vivace (si majeur)", .piece = "chopin_op28_11", .r = {960, 6203, 1935}, .heading = "Label12"},
};

// Two headings at x 960, 1200 apart.
constexpr HeadingRow kDebussyHeadings[] = {
    {.name = "Label3", .caption = "Children's corner", .r = {960, 1320, 3975}},
    {.name = "Label1", .caption = "Suite Bergamasque", .r = {960, 2520, 3975}},
};
// Two works under Label3 and one under Label1; each group starts 360 below its heading.
constexpr WorkRow kDebussyWorks[] = {
    {.name = "Label_cc1", .caption = "1. Doctor Gradus ad Parnassum", .piece = "debussy_cc1", .r = {960, 1680, 2775}, .heading = "Label3"},
    {.name = "Label_cc6", .caption = "6. Golliwogg's Cake-walk", .piece = "debussy_cc6", .r = {960, 1920, 2295}, .heading = "Label3"},
    {.name = "Label_sb3", .caption = "3. Clair de lune", .piece = "debussy_sb3", .r = {960, 2880, 1455}, .heading = "Label1"},
};

}  // namespace

// A OneWork page that also sets counterAt; fields not named here, such as portraitAt and resetAt,
// keep PageTable's defaults.
constexpr PageTable kBerlioz = {
    .name = "Form_berlioz",
    .kind = PageKind::OneWork,
    .description = "Hector Berlioz",
    .nationalite = "Compositeur français",
    .trait = "1803 - 1869",
    .stem = "berlioz",
    .portraits = 11,
    .counterAt = {13440, 1560},
    .headings = kBerliozHeadings,
    .works = kBerliozWorks,
};

// No position field is set, so every placement comes from PageTable's defaults.
constexpr PageTable kBizet = {
    .name = "Form_bizet",
    .kind = PageKind::SeveralWorks,
    .description = "Georges Bizet",
    .nationalite = "Compositeur français",
    .trait = "1838 - 1875",
    .stem = "bizet",
    .portraits = 1,
    .headings = kBizetHeadings,
    .works = kBizetWorks,
};

// Built like kBerlioz, but without counterAt.
constexpr PageTable kBoccherini = {
    .name = "Form_boccherini",
    .kind = PageKind::OneWork,
    .description = "Luigi Boccherini",
    .nationalite = "Compositeur italien",
    .trait = "1743 - 1805",
    .stem = "boccherini",
    .portraits = 1,
    .headings = kBoccheriniHeadings,
    .works = kBoccheriniWorks,
};

// The only composer page in this file with a resetAt, {12360, 1080}; the Beethoven sub-pages use
// 1200 as the second value.
constexpr PageTable kBorodine = {
    .name = "Form_borodine",
    .kind = PageKind::SeveralWorks,
    .description = "Alexandre Borodine",
    .nationalite = "Compositeur russe",
    .trait = "1833 - 1887",
    .stem = "borodine",
    .portraits = 1,
    .resetAt = {12360, 1080},
    .headings = kBorodineHeadings,
    .works = kBorodineWorks,
};

// Sets both portraitAt and counterAt; kHaydn uses the same portraitAt, {6480, 840}.
constexpr PageTable kBrahms = {
    .name = "Form_brahms",
    .kind = PageKind::SeveralWorks,
    .description = "Johannes Brahms",
    .nationalite = "Compositeur allemand",
    .trait = "1833 - 1897",
    .stem = "brahms",
    .portraits = 6,
    .portraitAt = {6480, 840},
    .counterAt = {13440, 360},
    .headings = kBrahmsHeadings,
    .works = kBrahmsWorks,
};

// counterAt here is {13200, 480}; each page that sets it picks its own position.
constexpr PageTable kBruckner = {
    .name = "Form_bruckner",
    .kind = PageKind::OneWork,
    .description = "Anton Bruckner",
    .nationalite = "Compositeur autrichien",
    .trait = "1824 - 1896",
    .stem = "bruckner",
    .portraits = 2,
    .counterAt = {13200, 480},
    .headings = kBrucknerHeadings,
    .works = kBrucknerWorks,
};

// Has .works but no .headings, so the headings member keeps its default.
constexpr PageTable kChabrier = {
    .name = "Form_chabrier",
    .kind = PageKind::OneWork,
    .description = "Emmanuel Chabrier",
    .nationalite = "Compositeur français",
    .trait = "1841 -1894",
    .stem = "chabrier",
    .portraits = 1,
    .works = kChabrierWorks,
};

// A SeveralWorks page that only overrides counterAt, at {14160, 720}.
constexpr PageTable kChopin = {
    .name = "Form_chopin",
    .kind = PageKind::SeveralWorks,
    .description = "Frédéric Chopin",
    .nationalite = "Compositeur polonais",
    .trait = "1810 - 1849",
    .stem = "chopin",
    .portraits = 4,
    .counterAt = {14160, 720},
    .headings = kChopinHeadings,
    .works = kChopinWorks,
};

// Defaults for all positions, like kBizet and kBoccherini.
constexpr PageTable kDebussy = {
    .name = "Form_debussy",
    .kind = PageKind::SeveralWorks,
    .description = "Claude Debussy",
    .nationalite = "Compositeur français",
    .trait = "1862 - 1918",
    .stem = "debussy",
    .portraits = 1,
    .headings = kDebussyHeadings,
    .works = kDebussyWorks,
};

}  // namespace pages
