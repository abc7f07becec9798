/*
 * Holds the index rows of the three pages as constant tables and turns them into labels.
 * IndexEntries and IndexHeadings pick a page's tables. IndexLabels creates one heading label per
 * letter row and one clickable label per entry row on the given window, and gives each entry a
 * pressed frame and a click that goes through OpenIndexEntry. That call runs the opener registered
 * with SetIndexOpener for the row's kind, so the tables hold only data and the page or card
 * behaviour comes from outside.
 */
#include "index/index_entries.h"

namespace {

// Page 1, Adam to Gershwin: the left column, then the right one.
constexpr IndexEntryRow kEntries1[] = {
    {.key = "Adam", .caption = "Adolphe-Charles Adam (1803-1856)", .r = {915, 343, 3735, 375}, .kind = IndexEntryKind::Card, .target = "adam"},
    {.key = "Albeniz", .caption = "Isaac Albéniz (1860-1909)", .r = {915, 686, 2655, 375}, .kind = IndexEntryKind::Page, .target = "Form_albeniz"},
    {.key = "bach_cpe", .caption = "Carl Philipp Emanuel Bach (1714-1788)", .r = {915, 1372, 4095, 375}, .kind = IndexEntryKind::Card, .target = "bach_cpe"},
    {.key = "Bach_JC", .caption = "Johann Christian Bach (1735-1782)", .r = {915, 1715, 3615, 375}, .kind = IndexEntryKind::Card, .target = "bach_jc"},
    {.key = "bach", .caption = "Johann Sebastian Bach (1685-1750)", .r = {915, 2058, 3735, 375}, .kind = IndexEntryKind::Page, .target = "Form_bach"},
    {.key = "bartok", .caption = "Béla Bartok (1881-1945)", .r = {915, 2401, 2535, 375}, .kind = IndexEntryKind::Card, .target = "bartok"},
    {.key = "beethoven", .caption = "Ludwig van Beethoven (1770-1827)", .r = {915, 2744, 3615, 375}, .kind = IndexEntryKind::Page, .target = "Form_beethoven"},
    {.key = "bellini", .caption = "Vincenzo Bellini (1801-1835)", .r = {915, 3087, 3015, 375}, .kind = IndexEntryKind::Card, .target = "bellini"},
    {.key = "berlioz", .caption = "Hector Berlioz (1803-1869)", .r = {915, 3430, 2775, 375}, .kind = IndexEntryKind::Page, .target = "Form_berlioz"},
    {.key = "bizet", .caption = "Georges Bizet (1838-1875)\t\t", .r = {915, 3780, 2775, 315}, .kind = IndexEntryKind::Page, .target = "Form_bizet"},
    {.key = "boccherini", .caption = "Luigi Boccherini (1743-1805)", .r = {900, 4119, 3015, 315}, .kind = IndexEntryKind::Page, .target = "Form_boccherini"},
    {.key = "boieldieu", .caption = "François Adrien Boieldieu (1775-1834)", .r = {915, 4459, 3975, 375}, .kind = IndexEntryKind::Card, .target = "boieldieu"},
    {.key = "borodine", .caption = "Alexandre Borodine (1833-1887)", .r = {915, 4802, 3375, 375}, .kind = IndexEntryKind::Page, .target = "Form_borodine"},
    {.key = "brahms", .caption = "Johannes Brahms (1833-1897)", .r = {915, 5145, 3135, 375}, .kind = IndexEntryKind::Page, .target = "Form_brahms"},
    {.key = "britten", .caption = "Benjamin Britten (1913-1976)", .r = {915, 5488, 3135, 375}, .kind = IndexEntryKind::Card, .target = "britten"},
    {.key = "bruch", .caption = "Max Bruch (1838-1920)", .r = {915, 5831, 2535, 375}, .kind = IndexEntryKind::Card, .target = "bruch"},
    {.key = "bruckner", .caption = "Anton Bruckner (1824-1896)", .r = {915, 6174, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_bruckner"},
    {.key = "busoni", .caption = "Ferruccio Busoni (1866-1924)", .r = {915, 6517, 3015, 375}, .kind = IndexEntryKind::Card, .target = "busoni"},
    {.key = "chabrier", .caption = "Emmanuel Chabrier (1841-1894)", .r = {915, 7200, 3375, 375}, .kind = IndexEntryKind::Page, .target = "Form_chabrier"},
    {.key = "charpentier", .caption = "Gustave Charpentier (1860-1956)", .r = {6315, 0, 3495, 375}, .kind = IndexEntryKind::Card, .target = "charpentier"},
    {.key = "chausson", .caption = "Ernest Chausson (1855-1899)", .r = {6315, 345, 3015, 375}, .kind = IndexEntryKind::Card, .target = "chausson"},
    {.key = "cherubini", .caption = "Luigi Cherubini (1760-1842)", .r = {6315, 690, 2895, 375}, .kind = IndexEntryKind::Card, .target = "cherubini"},
    {.key = "chopin", .caption = "Frédéric Chopin (1810-1849)", .r = {6315, 1035, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_chopin"},
    {.key = "cimarosa", .caption = "Domenico Cimarosa (1749-1801)", .r = {6315, 1365, 3375, 375}, .kind = IndexEntryKind::Card, .target = "cimarosa"},
    {.key = "corelli", .caption = "Arcangelo Corelli (1653-1713)", .r = {6315, 1710, 3135, 375}, .kind = IndexEntryKind::Card, .target = "corelli"},
    {.key = "couperin", .caption = "François Couperin (1668-1733)", .r = {6315, 2055, 3255, 375}, .kind = IndexEntryKind::Card, .target = "couperin"},
    {.key = "debussy", .caption = "Claude Debussy (1862-1918)", .r = {6315, 2745, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_debussy"},
    {.key = "delalande", .caption = "Michel Richard Delalande (1657-1726)", .r = {6315, 3090, 3975, 375}, .kind = IndexEntryKind::Card, .target = "delalande"},
    {.key = "delibes", .caption = "Léo Delibes (1836-1891)", .r = {6315, 3435, 2535, 375}, .kind = IndexEntryKind::Page, .target = "Form_delibes"},
    {.key = "despres", .caption = "Josquin Després (Vers 1440-1521)", .r = {6315, 3780, 3615, 375}, .kind = IndexEntryKind::Card, .target = "despres"},
    {.key = "donizetti", .caption = "Gaetano Donizetti (1797-1848)", .r = {6315, 4110, 3135, 375}, .kind = IndexEntryKind::Card, .target = "donizetti"},
    {.key = "dukas", .caption = "Paul Dukas (1865-1935)", .r = {6315, 4455, 2535, 375}, .kind = IndexEntryKind::Card, .target = "dukas"},
    {.key = "duparc", .caption = "Henri Duparc (1848-1933)", .r = {6315, 4800, 2775, 375}, .kind = IndexEntryKind::Card, .target = "duparc"},
    {.key = "dvorak", .caption = "Antonin Dvorak (1841-1904)", .r = {6315, 5145, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_dvorak"},
    {.key = "falla", .caption = "Manuel de Falla (1876-1946)", .r = {6315, 5835, 3015, 375}, .kind = IndexEntryKind::Card, .target = "falla"},
    {.key = "fauré", .caption = "Gabriel Fauré (1845-1924)", .r = {6315, 6180, 2775, 375}, .kind = IndexEntryKind::Page, .target = "Form_faure"},
    {.key = "franck", .caption = "César-Auguste Franck (1822-1890)", .r = {6315, 6510, 3615, 375}, .kind = IndexEntryKind::Card, .target = "franck"},
    {.key = "gershwin", .caption = "George Gershwin (1898-1937)", .r = {6315, 7200, 3135, 375}, .kind = IndexEntryKind::Card, .target = "gershwin"},
};

// Page 1's heading letters sit in gaps left in the entry columns. The left column steps by 343
// twips (Adam at 343, Albeniz at 686), so B at 1029 fills the slot skipped before C. P. E. Bach at
// 1372. The right column steps by about 345, with D at 2400 between Couperin at 2055 and Debussy
// at 2745. No letter has a row unless a composer's name starts with it, so page 1 has no E.
constexpr IndexHeadingRow kHeadings1[] = {
    {.letter = 'A', .r = {915, 0, 255, 375}},  // Label44
    {.letter = 'B', .r = {915, 1029, 255, 375}},  // Label8
    {.letter = 'C', .r = {915, 6860, 255, 375}},  // Label9
    {.letter = 'D', .r = {6315, 2400, 255, 375}},  // Label10
    {.letter = 'F', .r = {6315, 5490, 255, 375}},  // Label23
    {.letter = 'G', .r = {6315, 6855, 255, 375}},  // Label41
};

// Page 2, Glinka to Purcell: the left column, then the right one.
constexpr IndexEntryRow kEntries2[] = {
    {.key = "glinka", .caption = "Mikhaïl Glinka (1804-1857)", .r = {915, 0, 2895, 375}, .kind = IndexEntryKind::Card, .target = "glinka"},
    {.key = "gluck", .caption = "Christoph Willibald Gluck (1714-1787)", .r = {915, 345, 3975, 375}, .kind = IndexEntryKind::Card, .target = "gluck"},
    {.key = "gossec", .caption = "François-Joseph Gossec (1734-1829)", .r = {915, 690, 3735, 375}, .kind = IndexEntryKind::Card, .target = "gossec"},
    {.key = "gounod", .caption = "Charles Gounod (1818-1893)", .r = {915, 1035, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_gounod"},
    {.key = "grieg", .caption = "Edvard Grieg (1843-1907)", .r = {915, 1365, 2775, 375}, .kind = IndexEntryKind::Page, .target = "Form_grieg"},
    {.key = "haendel", .caption = "Georg Friedrich Haendel (1685-1759)", .r = {915, 2055, 3855, 375}, .kind = IndexEntryKind::Page, .target = "Form_haendel"},
    {.key = "haydn", .caption = "Franz Joseph Haydn (1732-1809)", .r = {915, 2400, 3375, 375}, .kind = IndexEntryKind::Page, .target = "Form_haydn"},
    {.key = "honegger", .caption = "Arthur Honegger (1892-1955)", .r = {915, 2745, 3135, 375}, .kind = IndexEntryKind::Card, .target = "honegger"},
    {.key = "hummel", .caption = "Johann Nepomuk Hummel (1778-1837)", .r = {915, 3090, 4095, 375}, .kind = IndexEntryKind::Card, .target = "hummel"},
    {.key = "indy", .caption = "Vincent d'Indy (1851-1931)", .r = {915, 3780, 2895, 375}, .kind = IndexEntryKind::Card, .target = "indy"},
    {.key = "janacek", .caption = "Leos Janacek (1854-1928)", .r = {915, 4455, 2775, 375}, .kind = IndexEntryKind::Page, .target = "Form_janacek"},
    {.key = "joplin", .caption = "Scott Joplin (1868-1917)", .r = {915, 4800, 2535, 375}, .kind = IndexEntryKind::Page, .target = "Form_joplin"},
    {.key = "koechlin", .caption = "Charles Koechlin (1867-1950)", .r = {915, 5490, 3135, 375}, .kind = IndexEntryKind::Card, .target = "koechlin"},
    {.key = "lalo", .caption = "Edouard Lalo (1823-1892)", .r = {915, 6180, 2655, 375}, .kind = IndexEntryKind::Page, .target = "Form_lalo"},
    {.key = "lassus", .caption = "Roland de Lassus (Vers 1532-1594)", .r = {915, 6510, 3735, 375}, .kind = IndexEntryKind::Card, .target = "lassus"},
    {.key = "liszt", .caption = "Franz Liszt (1811-1886)", .r = {915, 6855, 2415, 375}, .kind = IndexEntryKind::Page, .target = "Form_liszt"},
    {.key = "lully", .caption = "Jean-Baptiste Lully (1632-1687)", .r = {915, 7200, 3375, 375}, .kind = IndexEntryKind::Card, .target = "lully"},
    {.key = "mahler", .caption = "Gustav Mahler (1860-1911)", .r = {6315, 345, 2895, 375}, .kind = IndexEntryKind::Page, .target = "Form_mahler"},
    {.key = "marais", .caption = "Marin Marais (1656-1728)", .r = {6315, 690, 2775, 375}, .kind = IndexEntryKind::Card, .target = "marais"},
    {.key = "mascagni", .caption = "Pietro Mascagni (1863-1945)", .r = {6315, 1050, 3015, 375}, .kind = IndexEntryKind::Card, .target = "mascagni"},
    {.key = "massenet", .caption = "Jules Massenet (1842-1912)", .r = {6315, 1395, 3015, 375}, .kind = IndexEntryKind::Card, .target = "massenet"},
    {.key = "mehul", .caption = "Etienne-Nicolas Méhul (1763-1817)", .r = {6315, 1740, 3735, 375}, .kind = IndexEntryKind::Card, .target = "mehul"},
    {.key = "mendelssohn", .caption = "Félix Mendelssohn-Bartoldy (1809-1847)", .r = {6315, 2085, 4215, 375}, .kind = IndexEntryKind::Page, .target = "Form_mendelssohn"},
    {.key = "messiaen", .caption = "Olivier Messiaen (1908-1992)", .r = {6315, 2430, 3135, 375}, .kind = IndexEntryKind::Card, .target = "messiaen"},
    {.key = "meyerbeer", .caption = "Giacomo Meyerbeer (1791-1864)", .r = {6315, 2790, 3495, 375}, .kind = IndexEntryKind::Card, .target = "meyerbeer"},
    {.key = "monteverdi", .caption = "Claudio Monteverdi (1567-1643)", .r = {6315, 3135, 3375, 375}, .kind = IndexEntryKind::Card, .target = "monteverdi"},
    {.key = "moussorgski", .caption = "Modest Moussorgski (1839-1881)", .r = {6315, 3480, 3495, 375}, .kind = IndexEntryKind::Page, .target = "Form_moussorgski"},
    {.key = "mozart", .caption = "Wolfgang Amadeus Mozart (1756-1791)", .r = {6315, 3825, 4095, 375}, .kind = IndexEntryKind::Page, .target = "Form_mozart"},
    {.key = "offenbach", .caption = "Jacques Offenbach (1819-1880)", .r = {6315, 4530, 3255, 375}, .kind = IndexEntryKind::Page, .target = "Form_offenbach"},
    {.key = "palestrina", .caption = "Giovanni Pierluigi da Palestrina (Vers 1525-1594)", .r = {6315, 5220, 3975, 615}, .kind = IndexEntryKind::Card, .target = "palestrina"},
    {.key = "pergolesi", .caption = "Giovanni Battista Pergolesi (1710-1736)", .r = {6315, 5805, 4095, 375}, .kind = IndexEntryKind::Card, .target = "pergolese"},
    {.key = "poulenc", .caption = "Francis Poulenc (1899- 1963)", .r = {6315, 6150, 3015, 375}, .kind = IndexEntryKind::Card, .target = "poulenc"},
    {.key = "puccini", .caption = "Giacomo Puccini (1858-1924)", .r = {6315, 6510, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_puccini"},
    {.key = "purcell", .caption = "Henry Purcell (1659-1695)", .r = {6315, 6855, 2775, 375}, .kind = IndexEntryKind::Card, .target = "purcell"},
};

// Page 2 opens with Glinka at 0 and no heading, because G is already headed on page 1. H follows
// at 1710, in the slot between Grieg at 1365 and Haendel at 2055. Palestrina's entry is 615 twips
// high to fit two lines, so Pergolesi starts 585 lower at 5805 instead of the usual 345.
constexpr IndexHeadingRow kHeadings2[] = {
    {.letter = 'H', .r = {915, 1710, 255, 375}},  // Label44
    {.letter = 'I', .r = {915, 3430, 255, 375}},  // Label8
    {.letter = 'J', .r = {915, 4116, 255, 375}},  // Label1
    {.letter = 'K', .r = {915, 5145, 255, 375}},  // Label3
    {.letter = 'L', .r = {915, 5831, 255, 375}},  // Label4
    {.letter = 'M', .r = {6315, 0, 255, 375}},  // Label12
    {.letter = 'O', .r = {6315, 4170, 255, 375}},  // Label2
    {.letter = 'P', .r = {6315, 4875, 255, 375}},  // Label23
};

// Page 3, Rachmaninov to Weber: the left column, then the right one.
constexpr IndexEntryRow kEntries3[] = {
    {.key = "rachmaninov", .caption = "Sergheï Rachmaninov (1873-1943)", .r = {915, 345, 3615, 375}, .kind = IndexEntryKind::Card, .target = "rachmaninov"},
    {.key = "rameau", .caption = "Jean-Philippe Rameau (1683-1764)", .r = {915, 690, 3735, 375}, .kind = IndexEntryKind::Card, .target = "rameau"},
    {.key = "ravel", .caption = "Maurice Ravel (1875-1937)", .r = {915, 1050, 2895, 375}, .kind = IndexEntryKind::Card, .target = "ravel"},
    {.key = "rimski", .caption = "Nikolaï Andréïévitch Rimski-Korsakov (1844-1908)", .r = {915, 1395, 4095, 615}, .kind = IndexEntryKind::Card, .target = "rimski"},
    {.key = "rossini", .caption = "Gioacchino Rossini (1792-1868)", .r = {915, 1980, 3375, 375}, .kind = IndexEntryKind::Page, .target = "Form_rossini"},
    {.key = "rousseau", .caption = "Jean-Jacques Rousseau (1712-1778)", .r = {915, 2325, 3855, 375}, .kind = IndexEntryKind::Card, .target = "rousseau"},
    {.key = "rubinstein", .caption = "Anton Rubinstein (1829-1894)", .r = {915, 2670, 3135, 375}, .kind = IndexEntryKind::Card, .target = "rubinstein"},
    {.key = "saintsaens", .caption = "Camille Saint-Saëns (1835-1921)", .r = {915, 3375, 3495, 375}, .kind = IndexEntryKind::Page, .target = "Form_saintsaens"},
    {.key = "salieri", .caption = "Antonio Salieri (1758-1825)", .r = {915, 3720, 2895, 375}, .kind = IndexEntryKind::Card, .target = "salieri"},
    {.key = "satie", .caption = "Erik Satie (1866-1925)", .r = {915, 4065, 2415, 375}, .kind = IndexEntryKind::Page, .target = "Form_satie"},
    {.key = "scarlatti", .caption = "Alessandro Scarlatti - Père (1660-1725)", .r = {915, 4410, 4095, 375}, .kind = IndexEntryKind::Card, .target = "scarlatti"},
    {.key = "scarlattid", .caption = "Domenico Scarlatti -Fils (1685-1757)", .r = {915, 4770, 3735, 375}, .kind = IndexEntryKind::Card, .target = "scarlatti_d"},
    {.key = "schmitt", .caption = "Florent Schmitt (1870-1958)", .r = {915, 5115, 2895, 375}, .kind = IndexEntryKind::Card, .target = "schmitt"},
    {.key = "schubert", .caption = "Franz Schubert (1797-1828)", .r = {915, 5460, 2895, 375}, .kind = IndexEntryKind::Page, .target = "Form_schubert"},
    {.key = "schumann", .caption = "Robert Schumann (1810-1856)", .r = {915, 5805, 3135, 375}, .kind = IndexEntryKind::Page, .target = "Form_schumann"},
    {.key = "sibelius", .caption = "Jean Sibelius (1865-1957)", .r = {915, 6150, 2655, 375}, .kind = IndexEntryKind::Card, .target = "sibelius"},
    {.key = "smetana", .caption = "Bedrich Smetana (1824-1884)", .r = {915, 6510, 3135, 375}, .kind = IndexEntryKind::Page, .target = "Form_smetana"},
    {.key = "straussjp", .caption = "Johann Strauss - Père (1804-1849)", .r = {915, 6855, 3615, 375}, .kind = IndexEntryKind::Page, .target = "Form_straussjp"},
    {.key = "straussjf", .caption = "Johann Strauss - Fils (1825-1899)", .r = {915, 7200, 3495, 375}, .kind = IndexEntryKind::Page, .target = "Form_straussjf"},
    {.key = "straussr", .caption = "Richard Strauss (1864-1949)", .r = {6315, 0, 3015, 375}, .kind = IndexEntryKind::Card, .target = "straussr"},
    {.key = "stravinski", .caption = "Igor Stravinski (1882-1971)", .r = {6315, 315, 2895, 375}, .kind = IndexEntryKind::Card, .target = "stravinski"},
    {.key = "Szymanowski", .caption = "Karol Szymanowski (1882-1937)", .r = {6315, 645, 3375, 375}, .kind = IndexEntryKind::Card, .target = "szymanowski"},
    {.key = "tartini", .caption = "Giuseppe Tartini (1692-1770)", .r = {6315, 1275, 3135, 375}, .kind = IndexEntryKind::Card, .target = "tartini"},
    {.key = "tchaikovski", .caption = "Piotr Ilitch Tchaïkovski (1840-1893)", .r = {6315, 1605, 3735, 375}, .kind = IndexEntryKind::Page, .target = "Form_tchaikovski"},
    {.key = "telemann", .caption = "Georg Philipp Telemann (1681-1767)", .r = {6315, 1920, 3855, 375}, .kind = IndexEntryKind::Card, .target = "telemann"},
    {.key = "thomas", .caption = "Ambroise Thomas (1811-1896)", .r = {6315, 2235, 3255, 375}, .kind = IndexEntryKind::Card, .target = "thomas"},
    {.key = "varese", .caption = "Edgard Varèse (1883-1965)", .r = {6315, 2880, 2895, 375}, .kind = IndexEntryKind::Card, .target = "varese"},
    {.key = "verdi", .caption = "Giuseppe Verdi (1813-1901)", .r = {6315, 3195, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_verdi"},
    {.key = "villalobos", .caption = "Heitor Villa-Lobos (1887-1959)", .r = {6315, 3525, 3255, 375}, .kind = IndexEntryKind::Card, .target = "villalobos"},
    {.key = "vivaldi", .caption = "Antonio Vivaldi (1678-1741)", .r = {6315, 3840, 3015, 375}, .kind = IndexEntryKind::Card, .target = "vivaldi"},
    {.key = "wagner", .caption = "Richard Wagner (1813-1883)", .r = {6315, 4485, 3015, 375}, .kind = IndexEntryKind::Page, .target = "Form_wagner"},
    {.key = "weber", .caption = "Carl Maria von Weber (1786-1826)", .r = {6315, 4800, 3735, 375}, .kind = IndexEntryKind::Card, .target = "weber"},
};

// Page 3 follows the same layout: R at 0 above Rachmaninov at 345, and S at 3030 between
// Rubinstein at 2670 and Saint-Saëns at 3375. Rimski-Korsakov's two-line entry, 615 high, pushes
// Rossini down to 1980 (1395 plus 585).
constexpr IndexHeadingRow kHeadings3[] = {
    {.letter = 'R', .r = {915, 0, 255, 375}},  // Label2
    {.letter = 'S', .r = {915, 3030, 255, 375}},  // Label14
    {.letter = 'T', .r = {6315, 960, 255, 375}},  // Label23
    {.letter = 'V', .r = {6315, 2565, 255, 375}},  // Label9
    {.letter = 'W', .r = {6315, 4155, 255, 375}},  // Label10
};

// The registered openers, at most one per kind. A function-local static is built on its first
// call, so SetIndexOpener still works when it is called during the static initialisation of
// another file, before this file's own globals would be ready.
std::map<IndexEntryKind, IndexOpener>& Openers() {
    static std::map<IndexEntryKind, IndexOpener> openers;
    return openers;
}

// The look shared by every entry and heading letter.
Design LabelLook(const Rect& r, const QString& caption, bool hand) {
    // Entries and headings share font, colour, left alignment and no border. Only the hand cursor
    // differs: it is true for clickable entries and false for letters. Border 0 is also the rest
    // state that MouseUp restores after a press.
    return Design{.r = r, .caption = caption, .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Left, .border = 0, .hand = hand};
}

}  // namespace

// The tables are constexpr arrays with static storage, so the returned span stays valid for the
// whole program. Any page number other than 1, 2 or 3 gives an empty span, and an IndexLabels
// built from it has no entries.
std::span<const IndexEntryRow> IndexEntries(int page) {
    switch (page) {
        case 1: return kEntries1;
        case 2: return kEntries2;
        case 3: return kEntries3;
        default: return {};
    }
}

// Uses the same page rule as IndexEntries. Page 2 gives its eight letters from H to P, and an
// unknown page gives none.
std::span<const IndexHeadingRow> IndexHeadings(int page) {
    switch (page) {
        case 1: return kHeadings1;
        case 2: return kHeadings2;
        case 3: return kHeadings3;
        default: return {};
    }
}

// Assigning through operator[] inserts or replaces, so a later call for the same kind wins.
// Storing an empty function is allowed, and OpenIndexEntry then treats that kind as having no
// opener.
void SetIndexOpener(IndexEntryKind kind, IndexOpener open) { Openers()[kind] = std::move(open); }

void OpenIndexEntry(const IndexEntryRow& row) {
    // Uses find rather than operator[], so a click on a kind that nobody registered does not add
    // an empty entry to the map.
    const auto it = Openers().find(row.kind);
    // The emptiness check stops an empty std::function from being called, which would throw
    // std::bad_function_call.
    if (it != Openers().end() && it->second) it->second(row);
}

// Creates the labels on page in table order, headings before entries. Each heading caption is its
// single Latin-1 letter. Entry captions are decoded from UTF-8 so that accented names such as
// Albéniz display. These labels are owned by this object and live as long as it does.
IndexLabels::IndexLabels(Container* page, std::span<const IndexEntryRow> entries, std::span<const IndexHeadingRow> headings) {
    for (const IndexHeadingRow& h : headings) headings_.push_back(std::make_unique<Label>(page, LabelLook(h.r, QString(QChar::fromLatin1(h.letter)), false)));
    for (const IndexEntryRow& row : entries) {
        // The caption is shown exactly as stored, including the two tab characters after Bizet's
        // years.
        auto label = std::make_unique<Label>(page, LabelLook(row.r, QString::fromUtf8(row.caption), true));
        // The raw pointer stays valid after the unique_ptr is moved into the map, because moving a
        // unique_ptr transfers ownership and leaves the Label where it is. The handlers below
        // depend on this.
        Label* l = label.get();
        // Pressed look: a frame from the press to the release, wherever the release happens.
        l->MouseDown = [l](int, int, double, double) { l->setBorderStyle(1); };
        l->MouseUp = [l](int, int, double, double) { l->setBorderStyle(0); };
        // The row is captured by value, and its strings point into the static tables, so the copy
        // stays valid. The opener is looked up when the click happens, not when the label is
        // created, so openers set after the pages are built still take effect.
        l->Click = [row] { OpenIndexEntry(row); };
        // Keys are stored as written, so map order and lookups use exact, case-sensitive QString
        // comparison, and "Adam" and "Bach_JC" keep their capitals. A second row with the same key
        // would replace the earlier label and so destroy it.
        entries_[QString::fromUtf8(row.key)] = std::move(label);
    }
}

// Requires an exact key match: entry("adam") on page 1 gives nullptr because the key there is
// "Adam". The lookup uses the row's key, not its target, so Pergolesi is found under "pergolesi"
// even though its card target is "pergolese".
Label* IndexLabels::entry(const QString& key) const {
    const auto it = entries_.find(key);
    // Returns a non-owning pointer. The label remains owned by entries_ and lives only as long as
    // this IndexLabels.
    return it == entries_.end() ? nullptr : it->second.get();
}
