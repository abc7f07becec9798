// The answer of each quiz composer, in key order: full name, nationality, birth and death as
// the end of a question shows them. The nationality is the record's own text; the dates are
// mostly bare years.
#include "quiz/answer_table.h"

#include "quiz/form_portraits.h"

namespace {

// Each row holds the key, then the four texts in the field order of ReponseCompositeur, as UTF-8
// literals. They are decoded only when shown and are displayed character for character, blanks
// included. The birth column is free text such as "vers 1440", so nothing here parses it as a
// number. A key such as "fauré" matches only a QString holding the precomposed é. The literals
// have static storage, so the pointers stay valid for the whole run.
constexpr ReponseCompositeur kReponses[] = {
    {"adam", "Adolphe-Charles Adam", "Compositeur français", "1803", "1856"},
    {"albeniz", "Isaac Albéniz", "Compositeur espagnol", "1860", "1909"},
    {"bach", "Johann Sebastian Bach", "Compositeur allemand", "1685", "1750"},
    {"bach_cpe", "Carl Philipp Emanuel Bach", "Compositeur allemand", "1714", "1788"},
    {"bach_jc", "Johann Christian Bach ", "Compositeur allemand", "1735", "1782"},
    {"bartok", "Béla Bartok", "Compositeur hongrois", "1881", "1945"},
    {"beethoven", "Ludwig van Beethoven", "Compositeur allemand", "1770", "1827"},
    {"bellini", "Vincenzo Bellini", "Compositeur italien ", "1801", "1835"},
    {"berlioz", "Hector Berlioz", "Compositeur français", "1803", "1869"},
    {"bizet", "Georges Bizet", "Compositeur français", "1838", "1875"},
    {"boccherini", "Luigi Boccherini", "Compositeur italien", "1743", "1805"},
    {"boieldieu", "François Adrien Boieldieu", "Compositeur français", "1775", "1834"},
    {"borodine", "Alexandre Borodine", "Compositeur russe", "1833", "1887"},
    {"brahms", "Johannes Brahms", "Compositeur allemand ", "1833", "1897"},
    {"britten", "Benjamin Britten", "Compositeur anglais ", "1913", "1976"},
    {"bruch", "Max Bruch", "Compositeur allemand", "1838", "1920"},
    {"bruckner", "Anton Bruckner", "Compositeur autrichien", "1824", "1896"},
    {"busoni", "Ferruccio Busoni", "Compositeur italien", "1866", "1924"},
    {"chabrier", "Emmanuel Chabrier", "Compositeur français", "1841", "1894"},
    {"charpentier", "Gustave Charpentier", "Compositeur français", "1860", "1956"},
    {"chausson", "Ernest Chausson", "Compositeur français", "1855", "1899"},
    {"cherubini", "Luigi Cherubini", "Compositeur italien", "1760", "1842"},
    {"chopin", "Frédéric Chopin", "Compositeur polonais", "1810", "1849"},
    {"cimarosa", "Domenico Cimarosa", "Compositeur italien", "1749", "1801"},
    {"corelli", "Arcangelo Corelli", "Compositeur italien", "1653", "1713"},
    {"couperin", "François Couperin", "Compositeur français", "1668", "1733"},
    {"debussy", "Claude Debussy", "Compositeur français", "1862", "1918"},
    {"delalande", "Michel Richard Delalande", "Compositeur français", "1657", "1726"},
    {"delibes", "Léo Delibes", "Compositeur français", "1836", "1891"},
    {"despres", "Josquin Després", "Compositeur flamand", "vers 1440", "1521"},
    {"donizetti", "Gaetano Donizetti", "Compositeur italien", "1797", "1848"},
    {"dukas", "Paul Dukas", "Compositeur français", "1865", "1935"},
    {"duparc", "Henri Duparc", "Compositeur français", "1848", "1933"},
    {"dvorak", "Antonin Dvorak", "Compositeur tchèque", "1841", "1904"},
    {"falla", "Manuel de Falla", "Compositeur espagnol", "1876", "1946"},
    {"fauré", "Gabriel Fauré", "Compositeur français", "1845", "1924"},
    {"franck", "César-Auguste Franck", "Compositeur belge naturalisé français", "1822", "1890"},
    {"gershwin", "George Gershwin", "Compositeur américain", "1898", "1937"},
    {"glinka", "Mikhaïl Glinka", "Compositeur russe ", "1804", "1857"},
    {"gluck", "Christoph Willibald Gluck", "Compositeur allemand", "1714", "1787"},
    {"gossec", "François-Joseph Gossec", "Compositeur français", "1734", "1829"},
    {"gounod", "Charles Gounod", "Compositeur français", "1818", "1893"},
    {"grieg", "Edvard Grieg", "Compositeur norvégien", "1843", "1907"},
    {"haendel", "Georg Friedrich Haendel", "Compositeur allemand", "1685", "1759"},
    {"haydn", "Franz Joseph Haydn", "Compositeur autrichien", "1732", "1809"},
    {"honegger", "Arthur Honegger", "Compositeur suisse", "1892", "1955"},
    {"hummel", "Johann Nepomuk Hummel", "Compositeur autrichien", "1778", "1837"},
    {"indy", "Vincent d'Indy", "Compositeur français ", "1851", "1931"},
    {"janacek", "Leos Janacek", "Compositeur tchèque", "1854", "1928"},
    {"joplin", "Scott Joplin", "Compositeur américain", "1868", "1917"},
    {"koechlin", "Charles Koechlin", "Compositeur français", "1867", "1950"},
    {"lalo", "Edouard Lalo", "Compositeur français", "1823", "1892"},
    {"lassus", "Roland de Lassus", "Compositeur flamand", "Né vers 1532", "1594"},
    {"liszt", "Franz Liszt", "Compositeur hongrois", "1811", "1886"},
    {"lully", "Jean-Baptiste Lully", "Compositeurs français d'origine italienne", "1632", "1687"},
    {"mahler", "Gustav Mahler", "Compositeur autrichien", "1860", "1911"},
    {"marais", "Marin Marais", "Compositeur français", "1656", "1728"},
    {"mascagni", "Pietro Mascagni", "Compositeur italien", "1863", "1945"},
    {"massenet", "Jules Massenet", "Compositeur français", "1842", "1912"},
    {"mehul", "Etienne-Nicolas Méhul", "Compositeur français", "1763", "1817"},
    {"mendelssohn", "Félix Mendelssohn-Bartoldy", "Compositeur allemand ", "1809", "1847"},
    {"messiaen", "Olivier Messiaen", "Compositeur français", "1908", "1992"},
    {"meyerbeer", "Giacomo Meyerbeer", "Compositeur allemand", "1791", "1864"},
    {"monteverdi", "Claudio Monteverdi", "Compositeur italien", "1567 ", "1643"},
    {"moussorgski", "Modest Moussorgski", "Compositeur russe", "1839", "1881"},
    {"mozart", "Wolfgang Amadeus Mozart", "Compositeur autrichien", "1756", "1791"},
    {"offenbach", "Jacques Offenbach", "Compositeur français d'origine allemande", "1819", "1880"},
    {"palestrina", "Giovanni Pierluigi da Palestrina", "Compositeur italien", "Né vers 1525", "1594"},
    {"pergolesi", "Giovanni Battista Pergolesi", "Compositeur italien", "1710 ", "1736"},
    {"poulenc", "Francis Poulenc", "Compositeur français", "1899", "1963"},
    {"puccini", "Giacomo Puccini", "Compositeur italien", "1858", "1924"},
    {"purcell", "Henry Purcell", "Compositeur anglais", "1659", "1695"},
    {"rachmaninov", "Sergheï Rachmaninov", "Compositeur russo-américain", "1873", "1943"},
    {"rameau", "Jean-Philippe Rameau", "Compositeur français", "1683", "1764"},
    {"ravel", "Maurice Ravel", "Compositeur français", "1875", "1937"},
    {"rimski", "Nikolaï Andréïévitch Rimski-Korsakov", "Compositeur russe", "1844", "1908"},
    {"rossini", "Gioacchino Rossini", "Compositeur italien", "1792", "1868"},
    {"rousseau", "Jean-Jacques Rousseau", "Compositeur français", "1712", "1778"},
    {"rubinstein", "Anton Rubinstein", "Compositeur russe", "1829", "1894"},
    {"saintsaens", "Camille Saint-Saëns", "Compositeur français", "1835", "1921"},
    {"salieri", "Antonio Salieri", "Compositeur italien", "1758", "1825"},
    {"satie", "Erik Satie", "compositeur français", "1866", "1925"},
    {"scarlatti", "Alessandro Scarlatti", "Compositeur italien", "1660", "1725"},
    {"scarlattid", "Domenico Scarlatti", "Compositeur italien", "1685", "1757"},
    {"schmitt", "Florent Schmitt", "Compositeur français", "1870", "1958"},
    {"schubert", "Franz Schubert", "Compositeur autrichien", "1797", "1828"},
    {"schumann", "Robert Schumann", "Compositeur allemand", "1810", "1856"},
    {"sibelius", "Jean Sibelius", "Compositeur finlandais", "1865", "1957"},
    {"smetana", "Bedrich Smetana", "Compositeur tchèque", "1824", "1884"},
    {"straussjf", "Johann Strauss (fils)", "Compositeur autrichien", "1825", "1899"},
    {"straussjp", "Johann Strauss (père)", "Compositeur autrichien", "1804", "1849"},
    {"straussr", "Richard Strauss", "Compositeur allemand", "1864", "1949"},
    {"stravinski", "Igor Stravinski", "Compositeur russe", "1882", "1971"},
    {"szymanowski", "Karol Szymanowski", "Compositeur polonais", "1882", "1937"},
    {"tartini", "Giuseppe Tartini", "Compositeur italien", "1692", "1770"},
    {"tchaikovski", "Piotr Ilitch Tchaïkovski", "Compositeur russe", "1840", "1893"},
    {"telemann", "Georg Philipp Telemann", "Compositeur allemand", "1681", "1767"},
    {"thomas", "Ambroise Thomas", "Compositeur français", "1811", "1896"},
    {"varese", "Edgard Varèse", "Compositeur américain d'origine française", "1883", "1965"},
    {"verdi", "Giuseppe Verdi", "Compositeur italien", "1813", "1901"},
    {"villalobos", "Heitor Villa-Lobos", "Compositeur brésilien", "1887", "1959"},
    {"vivaldi", "Antonio Vivaldi", "Compositeur italien", "1678", "1741"},
    {"wagner", "Richard Wagner", "Compositeur allemand", "1813", "1883"},
    {"weber", "Carl Maria von Weber", "Compositeur allemand", "1786", "1826"},
};

}  // namespace

// The span covers the whole array, and its length comes from the array's extent, so adding or
// removing a row changes it with no other edit.
std::span<const ReponseCompositeur> TableDesReponses() { return kReponses; }

// Finds the row by a linear scan, decoding each row's key anew on every call.
void AppliquerReponse(const QString& cle) {
    // The first row whose key equals `cle` wins, so a later row with the same key would never be
    // shown.
    for (const ReponseCompositeur& r : kReponses) {
        // Exact comparison: capitals, accents and blanks count.
        if (QString::fromUtf8(r.cle) != cle) continue;
        // The quiz window is dereferenced only after a key matches, so an unknown key never
        // touches it. A matching key, however, requires Form_portraits to exist.
        auto& f = *Form_portraits;
        // Each caption is decoded from UTF-8 on every call, so a value with a trailing blank, such
        // as "Johann Christian Bach ", is shown with that blank.
        f.Label_description.setCaption(QString::fromUtf8(r.nom));
        f.Label_nationalite.setCaption(QString::fromUtf8(r.nationalite));
        f.Label_naissance.setCaption(QString::fromUtf8(r.naissance));
        f.Label_deces.setCaption(QString::fromUtf8(r.deces));
        // Stops at the first match. When no key matches, no label is written, and the labels keep
        // whatever they showed before.
        return;
    }
}
