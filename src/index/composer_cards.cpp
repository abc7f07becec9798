/*
 * Holds a fixed table of composer cards, built at compile time, and gives two ways to read it: the
 * whole table in its stored order, or a single card found by its portrait key. Each card carries
 * the portrait key, the composer's display name, nationality, and birth and death as text rather
 * than numbers. The movesDates flag is true only on the three cards whose birth text begins "Né
 * vers" (despres, lassus, palestrina). Nothing changes the table after start-up, so the two
 * functions can be called in any order and as often as needed.
 */
#include "index/composer_cards.h"

#include <cstring>

namespace {

// In index order: page 1, page 2, page 3.
constexpr ComposerCard kCards[] = {
    {.portrait = "adam", .name = "Adolphe-Charles Adam", .nationality = "Compositeur français", .birth = "1803", .death = "1856", .movesDates = false},
    {.portrait = "bach_cpe", .name = "Carl Philipp Emanuel Bach", .nationality = "Compositeur allemand", .birth = "1714", .death = "1788", .movesDates = false},
    {.portrait = "bach_jc", .name = "Johann Christian Bach ", .nationality = "Compositeur allemand", .birth = "1735", .death = "1782", .movesDates = false},
    {.portrait = "bartok", .name = "Béla Bartok", .nationality = "Compositeur hongrois", .birth = "1881", .death = "1945", .movesDates = false},
    {.portrait = "bellini", .name = "Vincenzo Bellini", .nationality = "Compositeur italien ", .birth = "1801", .death = "1835", .movesDates = false},
    {.portrait = "boieldieu", .name = "François Adrien Boieldieu", .nationality = "Compositeur français", .birth = "1775", .death = "1834", .movesDates = false},
    {.portrait = "britten", .name = "Benjamin Britten", .nationality = "Compositeur anglais ", .birth = "1913", .death = "1976", .movesDates = false},
    {.portrait = "bruch", .name = "Max Bruch", .nationality = "Compositeur allemand", .birth = "1838", .death = "1920", .movesDates = false},
    {.portrait = "busoni", .name = "Ferruccio Busoni", .nationality = "Compositeur italien", .birth = "1866", .death = "1924", .movesDates = false},
    {.portrait = "charpentier", .name = "Gustave Charpentier", .nationality = "Compositeur français", .birth = "1860", .death = "1956", .movesDates = false},
    {.portrait = "chausson", .name = "Ernest Chausson", .nationality = "Compositeur français", .birth = "1855", .death = "1899", .movesDates = false},
    {.portrait = "cherubini", .name = "Luigi Cherubini", .nationality = "Compositeur italien", .birth = "1760", .death = "1842", .movesDates = false},
    {.portrait = "cimarosa", .name = "Domenico Cimarosa", .nationality = "Compositeur italien", .birth = "1749", .death = "1801", .movesDates = false},
    {.portrait = "corelli", .name = "Arcangelo Corelli", .nationality = "Compositeur italien", .birth = "1653", .death = "1713", .movesDates = false},
    {.portrait = "couperin", .name = "François Couperin", .nationality = "Compositeur français", .birth = "1668", .death = "1733", .movesDates = false},
    {.portrait = "delalande", .name = "Michel Richard Delalande", .nationality = "Compositeur français", .birth = "1657", .death = "1726", .movesDates = false},
    {.portrait = "despres", .name = "Josquin Després", .nationality = "Compositeur flamand", .birth = "Né vers 1440", .death = "1521", .movesDates = true},
    {.portrait = "donizetti", .name = "Gaetano Donizetti", .nationality = "Compositeur italien", .birth = "1797", .death = "1848", .movesDates = false},
    {.portrait = "dukas", .name = "Paul Dukas", .nationality = "Compositeur français", .birth = "1865", .death = "1935", .movesDates = false},
    {.portrait = "duparc", .name = "Henri Duparc", .nationality = "Compositeur français", .birth = "1848", .death = "1933", .movesDates = false},
    {.portrait = "falla", .name = "Manuel de Falla", .nationality = "Compositeur espagnol", .birth = "1876", .death = "1946", .movesDates = false},
    {.portrait = "franck", .name = "César-Auguste Franck", .nationality = "Compositeur belge naturalisé français", .birth = "1822", .death = "1890", .movesDates = false},
    {.portrait = "gershwin", .name = "George Gershwin", .nationality = "Compositeur américain", .birth = "1898", .death = "1937", .movesDates = false},
    {.portrait = "glinka", .name = "Mikhaïl Glinka", .nationality = "Compositeur russe ", .birth = "1804", .death = "1857", .movesDates = false},
    {.portrait = "gluck", .name = "Christoph Willibald Gluck", .nationality = "Compositeur allemand", .birth = "1714", .death = "1787", .movesDates = false},
    {.portrait = "gossec", .name = "François-Joseph Gossec", .nationality = "Compositeur français", .birth = "1734", .death = "1829", .movesDates = false},
    {.portrait = "honegger", .name = "Arthur Honegger", .nationality = "Compositeur suisse", .birth = "1892", .death = "1955", .movesDates = false},
    {.portrait = "hummel", .name = "Johann Nepomuk Hummel", .nationality = "Compositeur autrichien", .birth = "1778", .death = "1837", .movesDates = false},
    {.portrait = "indy", .name = "Vincent d'Indy", .nationality = "Compositeur français ", .birth = "1851", .death = "1931", .movesDates = false},
    {.portrait = "koechlin", .name = "Charles Koechlin", .nationality = "Compositeur français", .birth = "1867", .death = "1950", .movesDates = false},
    {.portrait = "lassus", .name = "Roland de Lassus", .nationality = "Compositeur flamand", .birth = "Né vers 1532", .death = "1594", .movesDates = true},
    {.portrait = "lully", .name = "Jean-Baptiste Lully", .nationality = "Compositeurs français d'origine italienne", .birth = "1632", .death = "1687", .movesDates = false},
    {.portrait = "marais", .name = "Marin Marais", .nationality = "Compositeur français", .birth = "1656", .death = "1728", .movesDates = false},
    {.portrait = "mascagni", .name = "Pietro Mascagni", .nationality = "Compositeur italien", .birth = "1863", .death = "1945", .movesDates = false},
    {.portrait = "massenet", .name = "Jules Massenet", .nationality = "Compositeur français", .birth = "1842", .death = "1912", .movesDates = false},
    {.portrait = "mehul", .name = "Etienne-Nicolas Méhul", .nationality = "Compositeur français", .birth = "1763", .death = "1817", .movesDates = false},
    {.portrait = "messiaen", .name = "Olivier Messiaen", .nationality = "Compositeur français", .birth = "1908", .death = "1992", .movesDates = false},
    {.portrait = "meyerbeer", .name = "Giacomo Meyerbeer", .nationality = "Compositeur allemand", .birth = "1791", .death = "1864", .movesDates = false},
    {.portrait = "monteverdi", .name = "Claudio Monteverdi", .nationality = "Compositeur italien", .birth = "1567 ", .death = "1643", .movesDates = false},
    {.portrait = "palestrina", .name = "Giovanni Pierluigi da Palestrina", .nationality = "Compositeur italien", .birth = "Né vers 1525", .death = "1594", .movesDates = true},
    {.portrait = "pergolese", .name = "Giovanni Battista Pergolesi", .nationality = "Compositeur italien", .birth = "1710 ", .death = "1736", .movesDates = false},
    {.portrait = "poulenc", .name = "Francis Poulenc", .nationality = "Compositeur français", .birth = "1899", .death = "1963", .movesDates = false},
    {.portrait = "purcell", .name = "Henry Purcell", .nationality = "Compositeur anglais", .birth = "1659", .death = "1695", .movesDates = false},
    {.portrait = "rachmaninov", .name = "Sergheï Rachmaninov", .nationality = "Compositeur russo-américain", .birth = "1873", .death = "1943", .movesDates = false},
    {.portrait = "rameau", .name = "Jean-Philippe Rameau", .nationality = "Compositeur français", .birth = "1683", .death = "1764", .movesDates = false},
    {.portrait = "ravel", .name = "Maurice Ravel", .nationality = "Compositeur français", .birth = "1875", .death = "1937", .movesDates = false},
    {.portrait = "rimski", .name = "Nikolaï Andréïévitch Rimski-Korsakov", .nationality = "Compositeur russe", .birth = "1844", .death = "1908", .movesDates = false},
    {.portrait = "rousseau", .name = "Jean-Jacques Rousseau", .nationality = "Compositeur français", .birth = "1712", .death = "1778", .movesDates = false},
    {.portrait = "rubinstein", .name = "Anton Rubinstein", .nationality = "Compositeur russe", .birth = "1829", .death = "1894", .movesDates = false},
    {.portrait = "salieri", .name = "Antonio Salieri", .nationality = "Compositeur italien", .birth = "1758", .death = "1825", .movesDates = false},
    {.portrait = "scarlatti", .name = "Alessandro Scarlatti", .nationality = "Compositeur italien", .birth = "1660", .death = "1725", .movesDates = false},
    {.portrait = "scarlatti_d", .name = "Domenico Scarlatti", .nationality = "Compositeur italien", .birth = "1685", .death = "1757", .movesDates = false},
    {.portrait = "schmitt", .name = "Florent Schmitt", .nationality = "Compositeur français", .birth = "1870", .death = "1958", .movesDates = false},
    {.portrait = "sibelius", .name = "Jean Sibelius", .nationality = "Compositeur finlandais", .birth = "1865", .death = "1957", .movesDates = false},
    {.portrait = "straussr", .name = "Richard Strauss", .nationality = "Compositeur allemand", .birth = "1864", .death = "1949", .movesDates = false},
    {.portrait = "stravinski", .name = "Igor Stravinski", .nationality = "Compositeur russe", .birth = "1882", .death = "1971", .movesDates = false},
    {.portrait = "szymanowski", .name = "Karol Szymanowski", .nationality = "Compositeur polonais", .birth = "1882", .death = "1937", .movesDates = false},
    {.portrait = "tartini", .name = "Giuseppe Tartini", .nationality = "Compositeur italien", .birth = "1692", .death = "1770", .movesDates = false},
    {.portrait = "telemann", .name = "Georg Philipp Telemann", .nationality = "Compositeur allemand", .birth = "1681", .death = "1767", .movesDates = false},
    {.portrait = "thomas", .name = "Ambroise Thomas", .nationality = "Compositeur français", .birth = "1811", .death = "1896", .movesDates = false},
    {.portrait = "varese", .name = "Edgard Varèse", .nationality = "Compositeur américain d'origine française", .birth = "1883", .death = "1965", .movesDates = false},
    {.portrait = "villalobos", .name = "Heitor Villa-Lobos", .nationality = "Compositeur brésilien", .birth = "1887", .death = "1959", .movesDates = false},
    {.portrait = "vivaldi", .name = "Antonio Vivaldi", .nationality = "Compositeur italien", .birth = "1678", .death = "1741", .movesDates = false},
    {.portrait = "weber", .name = "Carl Maria von Weber", .nationality = "Compositeur allemand", .birth = "1786", .death = "1826", .movesDates = false},
};

}  // namespace

// Returns a span straight over the static array, not a copy. Because the array has static storage,
// the span and any card read through it stay valid for the whole run of the program. The cards
// come out in the array's order.
std::span<const ComposerCard> ComposerCards() { return kCards; }

// Finds a card by its portrait key. The key must be a non-null, NUL-terminated string, because it
// is passed to std::strcmp. The match is exact and case-sensitive. For example, "adam" finds
// Adolphe-Charles Adam, but "Adam" finds nothing. "scarlatti" returns Alessandro's card and never
// Domenico's "scarlatti_d", because strcmp compares the whole string. The returned pointer points
// into the static table, so the caller must not free it.
const ComposerCard* FindComposerCard(const char* portrait) {
    // A linear scan of the whole table, in its stored order, with no reliance on the table being
    // sorted. Every portrait key in the table is distinct, so the first match is the only match.
    for (const ComposerCard& card : kCards)
        if (std::strcmp(card.portrait, portrait) == 0) return &card;
    // Returned when no card has this key, such as an empty string or a misspelt key. Callers must
    // check for it before dereferencing.
    return nullptr;
}
