// Listening pages of Tchaïkovski: the composer page with its two links, and the ballet and
// piano sub-pages.
#include "pages/pages.h"

namespace pages {

namespace {

// Each target equals the .name of one sub-page table below (Form_tchaikovski_ballet,
// Form_tchaikovski_piano), and the pairs must be kept equal when either side is renamed. The two
// rows have no heading. Their second r values differ by 600, and the wider caption has the smaller
// first value (1680 against 2160).
constexpr LinkRow kTchaikovskiLinks[] = {
    {.name = "Label_ballet", .caption = "BALLETS", .target = "Form_tchaikovski_ballet", .r = {2160, 3263, 1455}},
    {.name = "Label_piano", .caption = "MUSIQUE DE PIANO", .target = "Form_tchaikovski_piano", .r = {1680, 3863, 2535}},
};

constexpr HeadingRow kBalletHeadings[] = {
    {.name = "Label2", .caption = "BALLETS", .r = {2160, 120, 1215, 255}, .align = Align::Center},
    {.name = "Label4", .caption = "Casse-Noisette", .r = {1680, 2160, 2295}, .align = Align::Center},
    {.name = "Label3", .caption = "Le Lac des Cygnes", .r = {1800, 4560, 2295}, .align = Align::Center},
    {.name = "Label1", .caption = "Acte I", .r = {960, 5040, 855, 255}},
    {.name = "Label26", .caption = "Acte II", .r = {6600, 120, 975}},
    {.name = "Label29", .caption = "Acte III", .r = {6600, 1800, 1095}},
    {.name = "Label34", .caption = "Acte IV", .r = {6600, 5280, 1095}},
};
// Label_romeo and Label_belle have a heading's look but are works like the others.
constexpr WorkRow kBalletWorks[] = {
    {.name = "Label_romeo", .caption = "Roméo et Juliette", .piece = "tchaikovski_romeo", .r = {1800, 720, 2055, 375}, .heading = "Label2", .size = 12, .align = Align::Center},
    {.name = "Label_belle", .caption = "La Belle au bois dormant", .piece = "tchaikovski_belle", .r = {1440, 1440, 2775, 375}, .heading = "Label2", .size = 12, .align = Align::Center},
    {.name = "Label_cn_da", .caption = "Danse Arabe", .piece = "tchaikovski_cn_da", .r = {840, 2640, 1215}, .heading = "Label4"},
    {.name = "Label_cn_dc", .caption = "Danse Chinoise", .piece = "tchaikovski_cn_dc", .r = {840, 2880, 1455}, .heading = "Label4"},
    {.name = "Label_cn_vf", .caption = "Valse des fleurs", .piece = "tchaikovski_cn_vf", .r = {840, 3120, 1455}, .heading = "Label4"},
    {.name = "Label_cn_m", .caption = "Marche", .piece = "tchaikovski_cn_m", .r = {840, 3360, 735}, .heading = "Label4"},
    {.name = "Label_cn_dm", .caption = "Danse des Militons", .piece = "tchaikovski_cn_dm", .r = {840, 3600, 1695}, .heading = "Label4"},
    {.name = "Label_cn_t", .caption = "Trépak (danse russe)", .piece = "tchaikovski_cn_t", .r = {840, 3840, 1935}, .heading = "Label4"},
    {.name = "Label_cn_dfd", .caption = "Danse de la Fée Dragée", .piece = "tchaikovski_cn_dfd", .r = {840, 4080, 2055}, .heading = "Label4"},
    {.name = "Label_lac01", .caption = "Introduction + 1. Scène ", .piece = "tchaikovski_lac01", .r = {960, 5400, 2055}, .heading = "Label1"},
    {.name = "Label_lac02", .caption = "2. Valse ", .piece = "tchaikovski_lac02", .r = {960, 5640, 855}, .heading = "Label1"},
    {.name = "Label_lac03", .caption = "3. Scène", .piece = "tchaikovski_lac03", .r = {960, 5880, 855}, .heading = "Label1"},
    {.name = "Label_lac04", .caption = "4. Pas de trois ", .piece = "tchaikovski_lac04", .r = {960, 6120, 1335}, .heading = "Label1"},
    {.name = "Label_lac05", .caption = "5. Pas de deux", .piece = "tchaikovski_lac05", .r = {960, 6360, 1335}, .heading = "Label1"},
    {.name = "Label_lac06", .caption = "6. Pas d'action", .piece = "tchaikovski_lac06", .r = {960, 6600, 1335}, .heading = "Label1"},
    {.name = "Label_lac0708", .caption = "7. Sujet + 8. Danse des coupes ", .piece = "tchaikovski_lac0708", .r = {960, 6840, 2535}, .heading = "Label1"},
    {.name = "Label_lac09", .caption = "9. Finale", .piece = "tchaikovski_lac09", .r = {960, 7080, 855}, .heading = "Label1"},
    {.name = "Label_lac10", .caption = "10. Scène", .piece = "tchaikovski_lac10", .r = {6600, 480, 975}, .heading = "Label26"},
    {.name = "Label_lac11", .caption = "11. Scène", .piece = "tchaikovski_lac11", .r = {6600, 720, 975}, .heading = "Label26"},
    {.name = "Label_lac12", .caption = "12. Scène", .piece = "tchaikovski_lac12", .r = {6600, 960, 975}, .heading = "Label26"},
    {.name = "Label_lac13", .caption = "13. Danse des Cygnes", .piece = "tchaikovski_lac13", .r = {6600, 1200, 1935}, .heading = "Label26"},
    {.name = "Label_lac14", .caption = "14. Scène", .piece = "tchaikovski_lac14", .r = {6600, 1440, 975}, .heading = "Label26"},
    {.name = "Label_lac15", .caption = "15. Allegro giusto", .piece = "tchaikovski_lac15", .r = {6600, 2160, 1695}, .heading = "Label29"},
    {.name = "Label_lac16", .caption = "16. Corps de ballet", .piece = "tchaikovski_lac16", .r = {6600, 2400, 1695}, .heading = "Label29"},
    {.name = "Label_lac17", .caption = "17. Scène", .piece = "tchaikovski_lac17", .r = {6600, 2640, 975}, .heading = "Label29"},
    {.name = "Label_lac18", .caption = "18. Scène", .piece = "tchaikovski_lac18", .r = {6600, 2880, 975}, .heading = "Label29"},
    {.name = "Label_lac19", .caption = "19. Pas de six", .piece = "tchaikovski_lac19", .r = {6600, 3120, 1215}, .heading = "Label29"},
    {.name = "Label_lac19b", .caption = "19b. Pas de deux", .piece = "tchaikovski_lac19b", .r = {6600, 3360, 1455}, .heading = "Label29"},
    {.name = "Label_lac20", .caption = "20. Danse hongroise", .piece = "tchaikovski_lac20", .r = {6600, 3600, 1815}, .heading = "Label29"},
    {.name = "Label_lac20b", .caption = "20b. Danse russe", .piece = "tchaikovski_lac20b", .r = {6600, 3840, 1575}, .heading = "Label29"},
    {.name = "Label_lac21", .caption = "21. Danse espagnole", .piece = "tchaikovski_lac21", .r = {6600, 4080, 1935}, .heading = "Label29"},
    {.name = "Label_lac22", .caption = "22. Danse napolitaine", .piece = "tchaikovski_lac22", .r = {6600, 4320, 1935}, .heading = "Label29"},
    {.name = "Label_lac23", .caption = "23. Mazurka", .piece = "tchaikovski_lac23", .r = {6600, 4560, 1215}, .heading = "Label29"},
    {.name = "Label_lac24", .caption = "24. Scène", .piece = "tchaikovski_lac24", .r = {6600, 4800, 975}, .heading = "Label29"},
    {.name = "Label_lac25", .caption = "25. Entr'acte", .piece = "tchaikovski_lac25", .r = {6600, 5760, 1215}, .heading = "Label34"},
    {.name = "Label_lac26", .caption = "26. Scène", .piece = "tchaikovski_lac26", .r = {6600, 6000, 975}, .heading = "Label34"},
    {.name = "Label_lac27", .caption = "27. Danse des petits cygnes", .piece = "tchaikovski_lac27", .r = {6600, 6240, 1815}, .heading = "Label34"},
    {.name = "Label_lac2829", .caption = "28. Scène + 29. Scène finale ", .piece = "tchaikovski_lac2829", .r = {6600, 6480, 2415}, .heading = "Label34"},
};

// The centred Label2 is a page title with no rows under it. Every row in kPianoWorks points to
// Label29 instead.
constexpr HeadingRow kPianoHeadings[] = {
    {.name = "Label2", .caption = "MUSIQUE DE PIANO", .r = {1320, 120, 2655}, .align = Align::Center},
    {.name = "Label29", .caption = "Les Saisons (op. 37bis)", .r = {840, 720, 2655}},
};
// One row per month, with second r values stepping by 240 from 1080 to 3720. Eleven steps of 240
// make that 2640 span, and the first row sits 360 past Label29 at 720.
constexpr WorkRow kPianoWorks[] = {
    {.name = "Label_janvier", .caption = "Janvier : Au coin du feu", .piece = "tchaikovski_janvier", .r = {840, 1080, 2055}, .heading = "Label29"},
    {.name = "Label_fevrier", .caption = "Février : Carnaval", .piece = "tchaikovski_fevrier", .r = {840, 1320, 1575}, .heading = "Label29"},
    {.name = "Label_mars", .caption = "Mars : Chant de l'alouette", .piece = "tchaikovski_mars", .r = {840, 1560, 2295}, .heading = "Label29"},
    {.name = "Label_avril", .caption = "Avril : Perce-neige", .piece = "tchaikovski_avril", .r = {840, 1800, 1695}, .heading = "Label29"},
    {.name = "Label_mai", .caption = "Mai : Les nuits blanches", .piece = "tchaikovski_mai", .r = {840, 2040, 2175}, .heading = "Label29"},
    {.name = "Label_juin", .caption = "Juin : Barcarolle", .piece = "tchaikovski_juin", .r = {840, 2280, 1575}, .heading = "Label29"},
    {.name = "Label_juillet", .caption = "Juillet : Chant du faucheur", .piece = "tchaikovski_juillet", .r = {840, 2520, 2295}, .heading = "Label29"},
    {.name = "Label_aout", .caption = "Août : Les moissons", .piece = "tchaikovski_aout", .r = {840, 2760, 1815}, .heading = "Label29"},
    {.name = "Label_septembre", .caption = "Septembre : La chasse", .piece = "tchaikovski_septembre", .r = {840, 3000, 1935}, .heading = "Label29"},
    {.name = "Label_octobre", .caption = "Octobre : Chant d'automne", .piece = "tchaikovski_octobre", .r = {840, 3240, 2295}, .heading = "Label29"},
    {.name = "Label_novembre", .caption = "Novembre : Troïka", .piece = "tchaikovski_novembre", .r = {840, 3480, 1695}, .heading = "Label29"},
    {.name = "Label_decembre", .caption = "Décembre : Noël", .piece = "tchaikovski_decembre", .r = {840, 3720, 1455}, .heading = "Label29"},
};

}  // namespace

// A Links page with two links and no headings or works. This composer's pieces live in the two
// sub-page tables that kTchaikovskiLinks names. portraitAt's first value is 6360, 120 less than
// the 6480 other pages use.
constexpr PageTable kTchaikovski = {
    .name = "Form_tchaikovski",
    .kind = PageKind::Links,
    .description = "Piotr Ilitch Tchaïkovski ",
    .nationalite = "Compositeur russe ",
    .trait = "1840 - 1893",
    .stem = "tchaikovski",
    .portraits = 3,
    .portraitAt = {6360, 803},
    .counterAt = {13440, 960},
    .links = kTchaikovskiLinks,
};

// As a SubPage, it sets only name, kind, headings and works, and its name must equal the first
// target in kTchaikovskiLinks. Its rows form two runs: one with first values up to 1800 and one at
// 6600. Their second values overlap, from 480 to 7080.
constexpr PageTable kTchaikovskiBallet = {
    .name = "Form_tchaikovski_ballet",
    .kind = PageKind::SubPage,
    .headings = kBalletHeadings,
    .works = kBalletWorks,
};

// This is the second SubPage, the one the other kTchaikovskiLinks row names. It has one group of
// twelve rows under Label29.
constexpr PageTable kTchaikovskiPiano = {
    .name = "Form_tchaikovski_piano",
    .kind = PageKind::SubPage,
    .headings = kPianoHeadings,
    .works = kPianoWorks,
};

}  // namespace pages
