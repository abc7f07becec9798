// The 192 composer portraits: painted, engraved or photographed busts, 230 x 315.
//
// Every composer has a face of his own, drawn from a generator seeded by his name (head
// shape, eyes, nose, mouth, colouring) and from a few traits of his own (hair, beard,
// glasses, build); each of his numbered portraits shows that face at another age, in
// another pose, light, dress and manner. Hair, wig and dress follow the year of the
// portrait, from the composer's dates. No portrait carries any text.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "common.h"
#include "jobs.h"
#include "setup_scores/portrait_table.h"

namespace picgen {

namespace {

// Portraits are drawn on a canvas kScale times the final 230 x 315 size, so 460 x 630 pixels, and
// Finish brings them back down with Downsample2x. Paint scales the painter by kScale, so every
// drawing coordinate in this file is in final-size units. Only the pixel loops that work on img_
// directly (Kuwahara, Engrave) see the doubled size.
constexpr int kW = 230, kH = 315, kScale = 2;

// Natural hair styles. HairFront turns each one into a volume, a depth down the sides and a
// hairline. Only Long also gets the mass behind the head (HairBack) and the two locks beside the
// face.
enum class Hair { Short, Wavy, Curly, Long, Slick, Wild, Cropped };
// Beard kinds. BeardOn builds Beard, BigBeard, Chops and ChinStrap from the head outline, and
// Sideburns and MoustacheSide from strips beside the ears. It adds a moustache for Moustache,
// MoustacheSide, Beard, BigBeard and Goatee.
enum class Beard { None, Sideburns, Moustache, MoustacheSide, Goatee, Beard, BigBeard, Chops, ChinStrap };
// Bits of Composer::flags, combined with |. MakeFace reads the face bits, Paint and HairFront read
// kCap, MakeLook reads kBeretOld and WigColour reads kRedHair.
enum Flags : uint32_t {
    kHook = 1,       // hooked nose
    kBigNose = 2,
    kLongFace = 4,
    kRoundFace = 8,
    kCap = 16,       // a cap of the 15th and 16th centuries
    kBeretOld = 32,  // a velvet beret in old age
    kRedHair = 64,
    kBigChin = 128,
};
// Picks the three skin tones in MakeFace. In Skin, kRosy strengthens and kBrown weakens the cheek
// and nose tint, and in Mouth kBrown takes a paler lip colour.
enum Skin { kFair, kRosy, kOlive, kBrown };

// One row of the composer table: the fixed traits that, together with the hash of key, define the
// face and bound the age of each portrait.
struct Composer {
    const char* key;  // the portrait names are this key, with a number when there are several
    // MakeLook picks each portrait's age within died - born. Born plus that age gives the year
    // that chooses the era, and with it dress, wig and manner.
    int born, died;
    // A 0xRRGGBB value read by QColor::fromRgb. Besides the hair, it darkens the shaved-beard
    // shadow in Skin and tints the brows.
    uint32_t hair;  // natural colour
    Hair style;
    Beard beard;
    int beardFrom;  // age from which the beard shows
    // A value of 99 or more means the hair never greys. Otherwise greying runs from this age to
    // full grey 22 years later.
    int greyFrom;   // age from which the hair greys
    // Recession is complete 25 years after this age. Above three quarters of the way, HairFront
    // draws only the fringes at the sides.
    int baldFrom;   // age from which the hairline recedes (0: never)
    int glasses;    // 0 none, 1 spectacles, 2 pince-nez
    // Only read when glasses is not 0; the glasses appear in every portrait at or after this age.
    int glassesFrom;
    // Used as a multiplier: it widens or narrows jaw, chin, cheek, nose, neck and shoulders. A
    // slim build also deepens the hollow of the cheek in Skin.
    int build;  // -1 slim, 0 medium, 1 stout
    Skin skin;
    uint32_t flags;
};

// Natural hair colours as 0xRRGGBB for Composer::hair.
constexpr uint32_t kBlack = 0x1E1A18, kDark = 0x3A2A20, kBrownH = 0x5A3E2B, kLightBrown = 0x7E5E3E, kBlond = 0xB08A58,
                   kAuburn = 0x7A3A22, kRed = 0x9A4A2A;

// Dates as the composer index gives them; traits as the composer is commonly pictured.
const Composer kComposers[] = {
    {"adam", 1803, 1856, kBrownH, Hair::Wavy, Beard::Sideburns, 0, 45, 0, 0, 0, 0, kFair, 0},
    {"albeniz", 1860, 1909, kBlack, Hair::Slick, Beard::Beard, 24, 42, 35, 0, 0, 1, kOlive, kRoundFace},
    {"bach", 1685, 1750, kBrownH, Hair::Short, Beard::None, 0, 50, 0, 0, 0, 1, kFair, kRoundFace | kBigChin},
    {"bach_cpe", 1714, 1788, kBrownH, Hair::Short, Beard::None, 0, 50, 0, 0, 0, 0, kFair, 0},
    {"bach_jc", 1735, 1782, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kRosy, 0},
    {"Bartok", 1881, 1945, kLightBrown, Hair::Slick, Beard::None, 0, 42, 0, 0, 0, -1, kFair, kLongFace},
    {"beethoven", 1770, 1827, kDark, Hair::Wild, Beard::None, 0, 42, 0, 0, 0, 0, kRosy, kRoundFace | kBigChin},
    {"bellini", 1801, 1835, kBlond, Hair::Curly, Beard::Sideburns, 0, 99, 0, 0, 0, -1, kFair, kLongFace},
    {"berlioz", 1803, 1869, kAuburn, Hair::Wild, Beard::None, 0, 42, 0, 0, 0, -1, kFair, kHook},
    {"bizet", 1838, 1875, kDark, Hair::Curly, Beard::Beard, 22, 99, 0, 0, 0, 0, kFair, 0},
    {"boccherini", 1743, 1805, kBrownH, Hair::Short, Beard::None, 0, 50, 0, 0, 0, -1, kOlive, kLongFace},
    {"boieldieu", 1775, 1834, kDark, Hair::Curly, Beard::None, 0, 50, 0, 0, 0, 0, kFair, 0},
    {"borodine", 1833, 1887, kBlack, Hair::Wavy, Beard::Beard, 25, 45, 0, 0, 0, 0, kOlive, 0},
    {"brahms", 1833, 1897, kBlond, Hair::Long, Beard::BigBeard, 45, 45, 0, 0, 0, 1, kRosy, 0},
    {"britten", 1913, 1976, kBrownH, Hair::Wavy, Beard::None, 0, 50, 45, 0, 0, -1, kFair, kLongFace},
    {"bruch", 1838, 1920, kBrownH, Hair::Short, Beard::Beard, 25, 50, 45, 0, 0, 0, kFair, 0},
    {"bruckner", 1824, 1896, kBrownH, Hair::Cropped, Beard::None, 0, 45, 40, 0, 0, 1, kFair, kBigNose | kBigChin},
    {"busoni", 1866, 1924, kDark, Hair::Slick, Beard::Goatee, 30, 50, 40, 0, 0, 0, kFair, kLongFace},
    {"chabrier", 1841, 1894, kBrownH, Hair::Short, Beard::Beard, 25, 45, 30, 0, 0, 1, kRosy, kRoundFace},
    {"charpentier", 1860, 1956, kDark, Hair::Wavy, Beard::Goatee, 25, 50, 0, 0, 0, 0, kFair, 0},
    {"chausson", 1855, 1899, kBlack, Hair::Short, Beard::Beard, 25, 99, 0, 0, 0, 0, kFair, 0},
    {"cherubini", 1760, 1842, kDark, Hair::Short, Beard::None, 0, 50, 55, 0, 0, 0, kFair, kLongFace},
    {"chopin", 1810, 1849, kLightBrown, Hair::Wavy, Beard::None, 0, 99, 0, 0, 0, -1, kFair, kHook},
    {"cimarosa", 1749, 1801, kBrownH, Hair::Short, Beard::None, 0, 50, 0, 0, 0, 1, kRosy, kRoundFace},
    {"corelli", 1653, 1713, kDark, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kFair, 0},
    {"couperin", 1668, 1733, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kFair, kRoundFace},
    {"debussy", 1862, 1918, kBlack, Hair::Slick, Beard::Beard, 24, 99, 0, 0, 0, 0, kOlive, kBigChin},
    {"delalande", 1657, 1726, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kFair, 0},
    {"delibes", 1836, 1891, kBrownH, Hair::Short, Beard::Beard, 25, 50, 35, 0, 0, 1, kFair, 0},
    {"despres", 1440, 1521, kDark, Hair::Short, Beard::None, 0, 45, 0, 0, 0, 0, kFair, kCap | kBigNose | kLongFace},
    {"donizetti", 1797, 1848, kBlack, Hair::Curly, Beard::Sideburns, 0, 99, 0, 0, 0, 0, kOlive, 0},
    {"dukas", 1865, 1935, kBlack, Hair::Short, Beard::Beard, 25, 50, 30, 0, 0, 0, kFair, 0},
    {"duparc", 1848, 1933, kBrownH, Hair::Short, Beard::Beard, 25, 50, 45, 0, 0, 0, kFair, 0},
    {"dvorak", 1841, 1904, kDark, Hair::Wild, Beard::Beard, 25, 50, 0, 0, 0, 0, kFair, 0},
    {"falla", 1876, 1946, kBlack, Hair::Short, Beard::None, 0, 60, 30, 0, 0, -1, kOlive, kLongFace},
    {"faure", 1845, 1924, kDark, Hair::Wavy, Beard::Moustache, 25, 45, 0, 0, 0, 0, kOlive, 0},
    {"franck", 1822, 1890, kDark, Hair::Short, Beard::Chops, 30, 45, 40, 0, 0, 0, kFair, kBigNose},
    {"gershwin", 1898, 1937, kBlack, Hair::Slick, Beard::None, 0, 99, 28, 0, 0, 0, kFair, 0},
    {"glinka", 1804, 1857, kDark, Hair::Wavy, Beard::MoustacheSide, 30, 99, 35, 0, 0, 0, kFair, 0},
    {"gluck", 1714, 1787, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 1, kRosy, kRoundFace},
    {"gossec", 1734, 1829, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kFair, 0},
    {"gounod", 1818, 1893, kDark, Hair::Short, Beard::BigBeard, 40, 50, 40, 0, 0, 0, kFair, 0},
    {"grieg", 1843, 1907, kBlond, Hair::Wild, Beard::Moustache, 25, 45, 0, 0, 0, -1, kFair, 0},
    {"haendel", 1685, 1759, kBrownH, Hair::Short, Beard::None, 0, 50, 0, 0, 0, 1, kRosy, kRoundFace | kBigChin},
    {"haydn", 1732, 1809, kDark, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, kBigNose | kLongFace},
    {"honegger", 1892, 1955, kBrownH, Hair::Slick, Beard::None, 0, 50, 40, 0, 0, 0, kFair, 0},
    {"hummel", 1778, 1837, kBrownH, Hair::Curly, Beard::None, 0, 50, 0, 0, 0, 1, kRosy, kRoundFace},
    {"indy", 1851, 1931, kBrownH, Hair::Short, Beard::Beard, 25, 45, 40, 0, 0, -1, kFair, kLongFace},
    {"janacek", 1854, 1928, kDark, Hair::Wild, Beard::Moustache, 25, 40, 0, 0, 0, 0, kFair, 0},
    {"joplin", 1868, 1917, kBlack, Hair::Cropped, Beard::None, 0, 99, 0, 0, 0, 0, kBrown, 0},
    {"koechlin", 1867, 1950, kBrownH, Hair::Short, Beard::BigBeard, 30, 40, 35, 0, 0, -1, kFair, 0},
    {"lalo", 1823, 1892, kDark, Hair::Short, Beard::Beard, 30, 45, 40, 0, 0, 0, kFair, 0},
    {"lassus", 1532, 1594, kDark, Hair::Short, Beard::Beard, 0, 45, 0, 0, 0, 0, kFair, kCap},
    {"liszt", 1811, 1886, kLightBrown, Hair::Long, Beard::None, 0, 45, 0, 0, 0, -1, kFair, kHook | kLongFace},
    {"lully", 1632, 1687, kDark, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, kBigNose},
    {"mahler", 1860, 1911, kBlack, Hair::Slick, Beard::None, 0, 99, 0, 1, 25, -1, kOlive, kLongFace},
    {"marais", 1656, 1728, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kFair, 0},
    {"mascagni", 1863, 1945, kBlack, Hair::Wild, Beard::Moustache, 30, 50, 0, 0, 0, 0, kOlive, 0},
    {"massenet", 1842, 1912, kDark, Hair::Short, Beard::Moustache, 25, 45, 0, 0, 0, 0, kFair, 0},
    {"mehul", 1763, 1817, kBrownH, Hair::Curly, Beard::None, 0, 50, 0, 0, 0, 0, kFair, 0},
    {"mendelssohn", 1809, 1847, kBlack, Hair::Curly, Beard::Sideburns, 0, 99, 0, 0, 0, -1, kFair, 0},
    {"messiaen", 1908, 1992, kBrownH, Hair::Slick, Beard::None, 0, 50, 35, 1, 30, 0, kFair, 0},
    {"meyerbeer", 1791, 1864, kDark, Hair::Curly, Beard::Sideburns, 0, 55, 0, 0, 0, 0, kFair, 0},
    {"monteverdi", 1567, 1643, kDark, Hair::Short, Beard::Goatee, 0, 45, 35, 0, 0, -1, kFair, kLongFace},
    {"moussorgski", 1839, 1881, kBrownH, Hair::Wild, Beard::Beard, 25, 99, 0, 0, 0, 0, kRosy, 0},
    {"mozart", 1756, 1791, kLightBrown, Hair::Short, Beard::None, 0, 99, 0, 0, 0, 0, kFair, kBigNose},
    {"offenbach", 1819, 1880, kBrownH, Hair::Wavy, Beard::Chops, 30, 50, 0, 2, 35, -1, kFair, kHook},
    {"palestrina", 1525, 1594, kDark, Hair::Short, Beard::Beard, 0, 45, 30, 0, 0, 0, kFair, 0},
    {"pergolese", 1710, 1736, kBrownH, Hair::Short, Beard::None, 0, 99, 0, 0, 0, -1, kOlive, 0},
    {"poulenc", 1899, 1963, kDark, Hair::Slick, Beard::None, 0, 50, 30, 0, 0, 0, kFair, kBigNose},
    {"puccini", 1858, 1924, kBlack, Hair::Wavy, Beard::Moustache, 22, 50, 0, 0, 0, 0, kOlive, 0},
    {"purcell", 1659, 1695, kBrownH, Hair::Short, Beard::None, 0, 99, 0, 0, 0, 0, kFair, 0},
    {"rachmaninov", 1873, 1943, kDark, Hair::Cropped, Beard::None, 0, 50, 0, 0, 0, 0, kFair, kLongFace},
    {"rameau", 1683, 1764, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, -1, kFair, kLongFace | kBigNose},
    {"ravel", 1875, 1937, kBlack, Hair::Slick, Beard::None, 0, 45, 0, 0, 0, -1, kOlive, 0},
    {"rimski", 1844, 1908, kDark, Hair::Short, Beard::BigBeard, 25, 45, 0, 1, 40, 0, kFair, 0},
    {"rossini", 1792, 1868, kDark, Hair::Curly, Beard::None, 0, 45, 45, 0, 0, 1, kFair, kRoundFace},
    {"rousseau", 1712, 1778, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kFair, 0},
    {"rubinstein", 1829, 1894, kDark, Hair::Wild, Beard::None, 0, 50, 0, 0, 0, 0, kFair, kRoundFace},
    {"saintsaens", 1835, 1921, kDark, Hair::Short, Beard::Beard, 30, 50, 35, 0, 0, 0, kFair, kHook},
    {"salieri", 1758, 1825, kDark, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, 0},
    {"satie", 1866, 1925, kBrownH, Hair::Short, Beard::Goatee, 25, 50, 30, 2, 30, 0, kFair, 0},
    {"scarlatti", 1660, 1725, kDark, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, 0},
    {"scarlatti_d", 1685, 1757, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, kLongFace},
    {"schmitt", 1870, 1958, kBrownH, Hair::Short, Beard::Moustache, 25, 45, 40, 0, 0, 0, kFair, 0},
    {"schubert", 1797, 1828, kBrownH, Hair::Curly, Beard::None, 0, 99, 0, 1, 0, 1, kRosy, kRoundFace},
    {"schumann", 1810, 1856, kBrownH, Hair::Wavy, Beard::None, 0, 99, 0, 0, 0, 1, kFair, 0},
    {"sibelius", 1865, 1957, kBrownH, Hair::Short, Beard::Moustache, 25, 45, 35, 0, 0, 0, kRosy, kBigChin},
    {"smetana", 1824, 1884, kBrownH, Hair::Wavy, Beard::ChinStrap, 30, 50, 0, 1, 30, 0, kFair, 0},
    {"straussjfils", 1825, 1899, kBlack, Hair::Curly, Beard::MoustacheSide, 25, 99, 0, 0, 0, 0, kFair, 0},
    {"straussjpere", 1804, 1849, kBlack, Hair::Curly, Beard::Sideburns, 0, 99, 0, 0, 0, 0, kOlive, 0},
    {"straussr", 1864, 1949, kBlond, Hair::Short, Beard::None, 0, 55, 30, 0, 0, 0, kFair, kLongFace},
    {"stravinski", 1882, 1971, kDark, Hair::Slick, Beard::None, 0, 55, 35, 1, 30, -1, kFair, kBigNose},
    {"szymanowski", 1882, 1937, kBrownH, Hair::Slick, Beard::None, 0, 99, 30, 0, 0, 0, kFair, 0},
    {"tartini", 1692, 1770, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, 0},
    {"tchaikovski", 1840, 1893, kBrownH, Hair::Short, Beard::Beard, 30, 40, 35, 0, 0, 0, kFair, 0},
    {"telemann", 1681, 1767, kBrownH, Hair::Short, Beard::None, 0, 55, 0, 0, 0, 1, kRosy, kRoundFace},
    {"thomas", 1811, 1896, kDark, Hair::Short, Beard::Goatee, 35, 45, 0, 0, 0, 0, kFair, kLongFace},
    {"varese", 1883, 1965, kBlack, Hair::Wild, Beard::None, 0, 55, 0, 0, 0, 0, kOlive, kBigChin},
    {"verdi", 1813, 1901, kDark, Hair::Wavy, Beard::Beard, 30, 50, 0, 0, 0, 0, kOlive, 0},
    {"villalobos", 1887, 1959, kBlack, Hair::Slick, Beard::None, 0, 55, 35, 0, 0, 0, kOlive, kRoundFace},
    {"vivaldi", 1678, 1741, kRed, Hair::Short, Beard::None, 0, 99, 0, 0, 0, -1, kFair, kRedHair | kLongFace},
    {"wagner", 1813, 1883, kBrownH, Hair::Wavy, Beard::ChinStrap, 50, 50, 0, 0, 0, 0, kFair, kHook | kBigChin | kBeretOld},
    {"weber", 1786, 1826, kBrownH, Hair::Long, Beard::None, 0, 99, 0, 0, 0, -1, kFair, kLongFace},
};

// Linear search comparing the key taken from the portrait table with Composer::key by exact,
// case-sensitive string equality. On no match it returns nullptr, the job then returns empty
// bytes, and main reports that file as not written.
const Composer* FindComposer(const std::string& key) {
    for (const auto& c : kComposers)
        if (key == c.key) return &c;
    return nullptr;
}

// Periods of dress and hair in date order. MakeLook compares eras with >, so this order is relied
// on.
enum class Era { Renaissance, EarlyBaroque, FullWig, BagWig, PowderWig, Regency, Romantic, Victorian, Modern, Late };

// Half-open year ranges, each bound belonging to the later era. For example, 1783 is at least 1750
// and below 1792, so it gives PowderWig; 1792 itself gives Regency.
Era EraOf(int year) {
    if (year < 1600) return Era::Renaissance;
    if (year < 1655) return Era::EarlyBaroque;
    if (year < 1722) return Era::FullWig;
    if (year < 1750) return Era::BagWig;
    if (year < 1792) return Era::PowderWig;
    if (year < 1830) return Era::Regency;
    if (year < 1866) return Era::Romantic;
    if (year < 1906) return Era::Victorian;
    if (year < 1940) return Era::Modern;
    return Era::Late;
}

// The three eras in which the head wears a wig (WigFront) instead of its natural hair, and in
// which the long hair behind the head is not drawn.
bool Wigged(Era e) { return e == Era::FullWig || e == Era::BagWig || e == Era::PowderWig; }

// The manner of the picture, drawn by chance in MakeLook with odds that depend on the year, and
// rendered by Finish.
enum class Style { Oil, OilOval, Engraving, Photo, Pastel };

// The fixed face of one composer.
struct Face {
    // MakeFace draws it between 40 and 44. Nearly every other length in the portrait, from the
    // neck to the collar, is a multiple of it.
    double R;          // half-width of the skull, in pixels
    // Stretches the table rows from the jaw down, so the chin tip sits 1.58 * len below the eye
    // line in R units. It also fixes the neck base in Painter.
    double len;        // length of the lower face
    // Factors on the half-widths of the lower slices in Head: cheek on the rows below the eyes,
    // jaw on the jaw rows, chin on the last three. A factor of 1 keeps the table's own width.
    double jaw, chin, cheek;
    // eyeSep is the frontal offset of each eye in R units, and eyeW the eye width in R. eyeOpen is
    // the eye height as a fraction of its width. lidHeavy, from 0 to 1, lowers the lid crease.
    double eyeSep, eyeW, eyeOpen, lidHeavy;
    // Brow thickness in R, height of its arch in R, and its gap above the eye line in R units.
    double browThick, browArch, browGap;
    // Nose length from the eyes to the tip, its half-width, how far the tip stands out of the
    // surface, and hook, from 0 to 1, which raises the middle of the bridge ridge.
    double noseLen, noseW, noseDepth, hook;
    // Mouth half-width and height below the eye line, both in R units. lipFull scales the lip
    // bumps and the lip heights.
    double mouthW, lipFull, mouthY;
    // Factor on the ear's width and height, drawn between 0.92 and 1.08.
    double earSize;
    // One of six fixed iris colours.
    QColor iris;
    // The shadow, middle and light ends of the Ramp used for skin, neck and ears, each shifted by
    // one shared tone.
    QColor skinLight, skinMid, skinShadow;
    // Drawn in -4..4 px, so the heads do not all sit on the picture's centre line.
    double cx;  // head centre offset
};

// One portrait of that face.
struct Look {
    // year is always born + age, set in MakeLook.
    int age = 40, year = 1800;
    // Derived from year, but held at PowderWig for men born before 1752.
    Era era = Era::Regency;
    Style style = Style::Oil;
    // yaw is the turn in radians and drives every projection in Head. tilt is in degrees, for
    // QPainter::rotate about the neck base.
    double yaw = 0, tilt = 0;
    // MakeLook sets it opposite the sign of the turn 70% of the time, and on the same side
    // otherwise.
    int light = -1;  // the side the light comes from: -1 left, 1 right
    // How far the irises follow the turn of the head, from 0.2 to 1.
    double gaze = 0.6;
    // hair is the colour after greying; coat2 is the second colour used for waistcoats; bg2 is the
    // lighter centre of the background.
    QColor hair, coat, coat2, bg, bg2, tie;
    // Both run from 0 to 1. grey also decides how far a beard whitens, and bald how far the
    // hairline recedes.
    double grey = 0, bald = 0;
    // Each is true from the composer's given age on; the beret needs kBeretOld and an age of at
    // least 55.
    bool beard = false, glasses = false, beret = false;
    // The first draw of the look's generator. It seeds the Painter's own generator, and its low
    // bits pick dress variants, so one value decides many choices.
    uint64_t seed = 0;
};

// ---- the head in space ----
//
// The head is a stack of horizontal elliptic slices: half-width a, half-depth b, and a
// forward offset zc, all in units of R, at heights yu (R units, 0 = the line of the eyes,
// downwards positive). Turning the head by the yaw angle moves and narrows each slice's
// outline and moves the features on the face's surface, which gives believable
// three-quarter views from one description.
struct SliceTab {
    // One row of the head table: its height and the slice's half-width, half-depth and forward
    // offset, all in R units. The rows must have increasing yu for the segment search in slice.
    double yu, a, b, zc;
};

// Projects the head of one portrait: it builds its table from the Face and the age, then gives
// canvas positions of the outline, of points on the face surface and of points on the sides after
// the yaw turn. It keeps a reference to the Face, which must outlive it.
class Head {
public:
    // s_ and c_ are the sine and cosine of yaw, computed once and used by every projection below.
    Head(const Face& f, const Look& l, double cx, double eyeY) : f_(f), cx_(cx), eyeY_(eyeY), s_(std::sin(l.yaw)), c_(std::cos(l.yaw)) {
        const double L = f.len;
        // Grows from 1 at age 45 to 1.06 at 75 and beyond, widening the jaw and chin slices. For
        // example, age 60 gives 1 + 0.06 * 0.5 = 1.03; ages under 45 clamp to 1.
        const double jowl = 1.0 + 0.06 * Clamp01((l.age - 45) / 30.0);  // the jaw fills out with age
        // From the crown at -1.46 down to the chin tip at 1.58 * len. The upper rows are fixed;
        // the lower ones are widened by cheek, jaw and chin and stretched by len. The rising zc at
        // the bottom brings the chin forward of the skull.
        tab_ = {
            {-1.46, 0.06, 0.06, -0.05},
            {-1.36, 0.50, 0.58, -0.10},
            {-1.12, 0.80, 0.90, -0.12},
            {-0.75, 0.95, 1.04, -0.12},
            {-0.30, 1.00, 1.08, -0.12},
            {0.10, 0.99 * f.cheek, 1.06, -0.10},
            {0.45, 0.93 * f.cheek, 1.02, -0.08},
            {0.80 * L, 0.5 * (0.90 * f.cheek + 0.90 * f.jaw), 0.96, -0.04},
            {1.10 * L, 0.82 * f.jaw * jowl, 0.86, 0.02},
            {1.34 * L, 0.60 * f.chin * jowl, 0.68, 0.16},
            {1.50 * L, 0.38 * f.chin, 0.46, 0.36},
            {1.58 * L, 0.14 * f.chin, 0.18, 0.58},
        };
    }
    // The crown, the first row's height.
    double top() const { return tab_.front().yu; }
    // The chin tip, the last row's height.
    double bottom() const { return tab_.back().yu; }
    // Converts a height in R units to canvas y. For example, eyeY 122, R 42 and yu -1.46 give 122
    // - 61.3 = 60.7.
    double Y(double yu) const { return eyeY_ + yu * f_.R; }

    // Interpolates a slice at any height from the four table rows around it, so outlines and
    // surfaces stay smooth between rows.
    SliceTab slice(double yu) const {
        // Catmull-Rom through the table.
        const auto& t = tab_;
        // Heights above the crown or below the chin return those end rows unchanged.
        yu = std::clamp(yu, t.front().yu, t.back().yu);
        size_t i = 0;
        while (i + 2 < t.size() && t[i + 1].yu < yu) ++i;
        const SliceTab& p1 = t[i];
        const SliceTab& p2 = t[i + 1];
        // At the two ends there is no outer neighbour, so the segment's own end row stands in for
        // it.
        const SliceTab& p0 = i > 0 ? t[i - 1] : p1;
        const SliceTab& p3 = i + 2 < t.size() ? t[i + 2] : p2;
        // Position within the segment, from 0 to 1. The max keeps the division finite if two rows
        // ever had the same height.
        const double u = (yu - p1.yu) / std::max(1e-9, p2.yu - p1.yu);
        auto cr = [u](double a0, double a1, double a2, double a3) {
            // The Catmull-Rom cubic in u: it gives a1 at u = 0 and a2 at u = 1, with tangents
            // taken from the neighbours.
            return 0.5 * ((2 * a1) + (-a0 + a2) * u + (2 * a0 - 5 * a1 + 4 * a2 - a3) * u * u + (-a0 + 3 * a1 - 3 * a2 + a3) * u * u * u);
        };
        // The spline can dip below zero next to the tiny crown row, so a and b are kept at least
        // 0.01. P divides by a, and Outline takes square roots of them.
        return {yu, std::max(0.01, cr(p0.a, p1.a, p2.a, p3.a)), std::max(0.01, cr(p0.b, p1.b, p2.b, p3.b)), cr(p0.zc, p1.zc, p2.zc, p3.zc)};
    }

    // The outline of the head at one height: left and right x.
    std::pair<double, double> Outline(double yu) const {
        const SliceTab s = slice(yu);
        // A slice ellipse turned by yaw projects to x = zc·sin + a·cosθ·cos + b·sinθ·sin, whose
        // extremes lie at ±sqrt(a²cos² + b²sin²) about zc·sin. Seen frontally (yaw 0) this is
        // simply cx ± R·a.
        const double h = std::sqrt(s.a * s.a * c_ * c_ + s.b * s.b * s_ * s_);
        return {cx_ + f_.R * (s.zc * s_ - h), cx_ + f_.R * (s.zc * s_ + h)};
    }

    // A point of the face's front surface: frontal offset u (R units), height yu, and how
    // far it stands out of the surface (the nose).
    QPointF P(double u, double yu, double out = 0) const {
        const SliceTab s = slice(yu);
        // The offset is taken as a fraction of the slice's half-width. Clamping just inside ±1
        // keeps the square root real and puts points past the edge on the rim.
        const double uu = std::clamp(u / s.a, -0.999, 0.999);
        // Depth of the front surface at this offset, plus the extra relief `out` (used for the
        // nose, lips and moustache).
        const double z = s.zc + s.b * std::sqrt(1 - uu * uu) + out;
        // The frontal offset turned by yaw plus the depth times its sine. Only x changes; the turn
        // is about a vertical axis, so y stays Y(yu).
        return {cx_ + f_.R * (u * c_ + z * s_), Y(yu)};
    }
    // How wide a small horizontal span at (u, yu) appears (1 frontal, smaller turned away).
    double Scale(double u, double yu) const {
        // A finite difference over ±0.02 R. At the face's centre line it gives cos(yaw), so 0.92
        // at yaw 0.4. The 0.15 floor keeps far-side features from collapsing to nothing.
        const double e = 0.02;
        return std::max(0.15, (P(u + e, yu).x() - P(u - e, yu).x()) / (2 * e * f_.R));
    }
    // A point on the side of the head (the ears): side -1 left, +1 right.
    QPointF Side(int side, double yu, double back = 0.05) const {
        const SliceTab s = slice(yu);
        // The point at the slice's full half-width on that side, pushed back by `back` (R units)
        // behind the slice centre, then turned like any other point.
        const double x = side * s.a, z = s.zc - back;
        return {cx_ + f_.R * (x * c_ + z * s_), Y(yu)};
    }
    // A side counts as hidden once sin(yaw) has that side's sign and exceeds 0.08. For example,
    // yaw 0.3 (sine about 0.30) hides side +1 and keeps side -1; a nearly frontal head shows both.
    bool SideVisible(int side) const { return side * s_ <= 0.08; }
    double sinYaw() const { return s_; }

    // Closed outline: steps + 1 points down the left edge from crown to chin, then back up the
    // right edge. Skin uses it as its clip and keeps it as headPath_.
    QPainterPath Path(int steps = 48) const {
        QPainterPath path;
        for (int i = 0; i <= steps; ++i) {
            const double yu = top() + (bottom() - top()) * i / steps;
            const QPointF p(Outline(yu).first, Y(yu));
            // The first point starts the subpath; every later one adds a line.
            i ? path.lineTo(p) : path.moveTo(p);
        }
        for (int i = steps; i >= 0; --i) {
            const double yu = top() + (bottom() - top()) * i / steps;
            path.lineTo(Outline(yu).second, Y(yu));
        }
        path.closeSubpath();
        return path;
    }

    const Face& face() const { return f_; }
    double cx() const { return cx_; }
    double eyeY() const { return eyeY_; }

private:
    const Face& f_;
    double cx_, eyeY_, s_, c_;
    std::vector<SliceTab> tab_;
};

// Curves through every given point, with tangents set by the neighbours, so shapes built from a
// few projected points (brows, beards, locks) stay round.
QPainterPath SmoothPath(const std::vector<QPointF>& pts, bool closed) {
    // A smooth curve through the points (Catmull-Rom as cubic Béziers).
    QPainterPath path;
    const size_t n = pts.size();
    // Fewer than two points give an empty path, which later unions and fills accept.
    if (n < 2) return path;
    path.moveTo(pts[0]);
    // An open curve has n - 1 segments. A closed one has n, the last one running from the final
    // point back to the first.
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        // Closed curves wrap round for the outer neighbours; open ones repeat the end points,
        // which makes the end tangents follow the first and last segments.
        const QPointF& p0 = pts[closed ? (i + n - 1) % n : (i == 0 ? 0 : i - 1)];
        const QPointF& p1 = pts[i % n];
        const QPointF& p2 = pts[(i + 1) % n];
        const QPointF& p3 = pts[closed ? (i + 2) % n : std::min(i + 2, n - 1)];
        // The Catmull-Rom tangent at p1 is (p2 - p0) / 2, and a Bézier control point lies a third
        // of a tangent away, hence p1 + (p2 - p0) / 6.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

// ---- the face and the look ----

Face MakeFace(const Composer& c) {
    // The generator is seeded only from the key (salt 7), so every portrait of one composer gets
    // the same face. The calls below run in a fixed order; adding, removing or reordering one
    // changes every trait after it, for every composer.
    Rng r(HashText(c.key, 7));
    Face f{};
    // The skull half-width in pixels, between 40 and 44.
    f.R = r.range(40, 44);
    // For example, a draw of 0.84 with kLongFace gives 0.90, and with kRoundFace gives 0.80.
    f.len = r.range(0.80, 0.88) + ((c.flags & kLongFace) ? 0.06 : 0) - ((c.flags & kRoundFace) ? 0.04 : 0);
    // A build of -1, 0 or 1 moves the jaw by -0.05, 0 or +0.05. kRoundFace and kBigChin widen it
    // further.
    f.jaw = r.range(0.76, 0.97) + 0.05 * c.build + ((c.flags & kRoundFace) ? 0.05 : 0) + ((c.flags & kBigChin) ? 0.03 : 0);
    f.chin = r.range(0.80, 1.18) + ((c.flags & kBigChin) ? 0.18 : 0) + 0.06 * c.build;
    f.cheek = r.range(0.94, 1.05) + 0.02 * c.build;
    f.eyeSep = r.range(0.40, 0.46);
    f.eyeW = r.range(0.34, 0.38);
    f.eyeOpen = r.range(0.32, 0.40);
    f.lidHeavy = r.range(0.0, 1.0);
    f.browThick = r.range(0.07, 0.12);
    f.browArch = r.range(0.01, 0.045);
    f.browGap = r.range(0.16, 0.23);
    f.noseLen = r.range(0.56, 0.63) + ((c.flags & kBigNose) ? 0.04 : 0) + ((c.flags & kLongFace) ? 0.03 : 0);
    f.noseW = r.range(0.15, 0.23) + ((c.flags & kBigNose) ? 0.03 : 0) + 0.01 * c.build;
    f.noseDepth = r.range(0.26, 0.36) + ((c.flags & kBigNose) ? 0.08 : 0) + ((c.flags & kHook) ? 0.06 : 0);
    // Each branch makes one r.range call, so the calls that follow stay in the same order whether
    // or not the nose is hooked.
    f.hook = (c.flags & kHook) ? r.range(0.6, 1.0) : r.range(0.0, 0.3);
    f.mouthW = r.range(0.26, 0.35);
    f.lipFull = r.range(0.6, 1.25);
    // The mouth always sits 0.24 to 0.29 R below the nose tip, whatever the nose length.
    f.mouthY = f.noseLen + r.range(0.24, 0.29);
    f.earSize = r.range(0.92, 1.08);
    // A function-local static: C++ initialises it once even when several worker threads paint
    // portraits at the same time.
    static const QColor irises[] = {QColor(92, 60, 36), QColor(60, 40, 26), QColor(86, 110, 140), QColor(96, 106, 110), QColor(104, 96, 60), QColor(70, 90, 80)};
    // Picks one of the six irises by index.
    f.iris = irises[r.below(6)];
    switch (c.skin) {
        case kFair: f.skinLight = QColor(240, 208, 182), f.skinMid = QColor(214, 168, 136), f.skinShadow = QColor(148, 98, 76); break;
        case kRosy: f.skinLight = QColor(242, 204, 180), f.skinMid = QColor(220, 160, 130), f.skinShadow = QColor(156, 92, 72); break;
        case kOlive: f.skinLight = QColor(232, 198, 162), f.skinMid = QColor(200, 154, 114), f.skinShadow = QColor(134, 90, 62); break;
        case kBrown: f.skinLight = QColor(186, 134, 98), f.skinMid = QColor(146, 98, 66), f.skinShadow = QColor(92, 58, 38); break;
    }
    // One shift of up to ±4% shared by all three skin tones, so their ramp keeps its shape.
    const double tone = r.range(-0.04, 0.04);
    f.skinLight = Shade(f.skinLight, 1 + tone), f.skinMid = Shade(f.skinMid, 1 + tone), f.skinShadow = Shade(f.skinShadow, 1 + tone);
    // Offsets the head centre by up to 4 px either way.
    f.cx = r.range(-4, 4);
    return f;
}

// Indexes the list with r.below(n). The list must not be empty.
QColor Pick(Rng& r, std::initializer_list<QColor> colours) {
    const int n = int(colours.size());
    return *(colours.begin() + r.below(n));
}

Look MakeLook(const Composer& c, int index, int count) {
    // Salted with 1000 + index, so each numbered portrait of a composer gets its own look while
    // the face stays the same.
    Rng r(HashText(c.key, 1000 + uint64_t(index)));
    Look l;
    // Drawn first, before any other choice, so its value does not depend on anything that follows.
    l.seed = r.next();
    const int life = c.died - c.born;
    // The youngest and oldest ages portraits may show. For a life of 35 years, young is 0.4 * 35 =
    // 14 raised to 16, and old is 34; old never goes past 76.
    const double young = std::clamp(life * 0.4, 16.0, 28.0), old = std::min(life - 1.0, 76.0);
    // A single portrait sits 60% of the way from young to old; several are spread evenly from
    // young (index 0) to old (last index). For the 35-year life above, a single portrait is 16 +
    // 18 * 0.6 = 26.8, rounded to 27.
    double age = count == 1 ? young + (old - young) * 0.6 : young + (old - young) * index / double(count - 1);
    if (count > 1) age += r.range(-2, 2);
    // The clamp keeps a jittered age between 14 and the life span, then the age is rounded.
    l.age = int(std::lround(std::clamp(age, 14.0, double(life))));
    l.year = c.born + l.age;
    l.era = EraOf(l.year);
    // Men born in the age of wigs kept theirs when fashion left them.
    if (c.born < 1752 && l.era > Era::PowderWig) l.era = Era::PowderWig;

    // The manner: painted before photography, more often photographed after it.
    const double p = r.uniform();
    // One uniform draw against cumulative thresholds. Before 1845: Oil 45%, OilOval 17%, Engraving
    // 25%, Pastel 13%. From 1845 to 1899: Oil 25%, OilOval 10%, Engraving 20%, Photo 37%, Pastel
    // 8%. From 1900: Oil 22%, Pastel 10%, Engraving 8%, Photo 60%.
    if (l.year < 1845) l.style = p < 0.45 ? Style::Oil : (p < 0.62 ? Style::OilOval : (p < 0.87 ? Style::Engraving : Style::Pastel));
    else if (l.year < 1900) l.style = p < 0.25 ? Style::Oil : (p < 0.35 ? Style::OilOval : (p < 0.55 ? Style::Engraving : (p < 0.92 ? Style::Photo : Style::Pastel)));
    else l.style = p < 0.22 ? Style::Oil : (p < 0.32 ? Style::Pastel : (p < 0.40 ? Style::Engraving : Style::Photo));

    // Nearly frontal (within ±0.08 rad) 15% of the time; otherwise a three-quarter turn of 0.20 to
    // 0.52 rad to either side.
    l.yaw = r.chance(0.15) ? r.range(-0.08, 0.08) : r.range(0.20, 0.52) * (r.chance(0.5) ? 1 : -1);
    // A Gaussian tilt with a spread of 2.5 degrees, cut at ±5.
    l.tilt = std::clamp(r.gauss() * 2.5, -5.0, 5.0);
    // With a turn of zero or more, the light comes from the left 70% of the time (-1), and from
    // the right otherwise.
    l.light = r.chance(0.7) ? (l.yaw >= 0 ? -1 : 1) : (l.yaw >= 0 ? 1 : -1);
    // Scales how far the irises shift with the turn in Eye.
    l.gaze = r.range(0.2, 1.0);

    // Hair: greying with age, receding from its age on.
    QColor natural = QColor::fromRgb(c.hair);
    // For example, greyFrom 45 at age 56 gives 11 / 22 = 0.5.
    const double g = c.greyFrom >= 99 ? 0 : Clamp01((l.age - c.greyFrom) / 22.0);
    l.grey = g;
    // The grey target itself moves from a dark grey to near white as g rises, and its weight g *
    // 1.2 reaches 1 at g ≈ 0.83. At g = 0.5 the hair is 60% of the way to a middle grey.
    l.hair = Mix(natural, Mix(QColor(150, 146, 140), QColor(236, 234, 228), g), std::min(1.0, g * 1.2));
    // For example, baldFrom 35 at age 55 gives 20 / 25 = 0.8. A baldFrom of 0 never recedes.
    l.bald = c.baldFrom ? Clamp01((l.age - c.baldFrom) / 25.0) : 0;
    // These three flags switch whole drawing steps on or off in Paint.
    l.beard = c.beard != Beard::None && l.age >= c.beardFrom;
    l.glasses = c.glasses && l.age >= c.glassesFrom;
    // The beret replaces the hair's own top in HairFront and is drawn by Cap.
    l.beret = (c.flags & kBeretOld) && l.age >= 55;

    // The coat colour by era. Each case makes exactly one Pick, so the draws after it stay aligned
    // whatever the era.
    switch (l.era) {
        case Era::Renaissance: l.coat = Pick(r, {QColor(26, 22, 20), QColor(44, 30, 24), QColor(70, 18, 20)}); break;
        case Era::EarlyBaroque: l.coat = Pick(r, {QColor(24, 22, 20), QColor(46, 34, 26)}); break;
        case Era::FullWig:
        case Era::BagWig: l.coat = Pick(r, {QColor(110, 24, 30), QColor(40, 46, 86), QColor(84, 54, 34), QColor(40, 64, 44), QColor(92, 30, 60), QColor(60, 40, 30)}); break;
        case Era::PowderWig: l.coat = Pick(r, {QColor(150, 36, 40), QColor(46, 60, 110), QColor(60, 90, 70), QColor(130, 126, 120), QColor(96, 64, 40), QColor(110, 60, 90)}); break;
        case Era::Regency: l.coat = Pick(r, {QColor(30, 36, 64), QColor(26, 24, 24), QColor(36, 60, 44), QColor(80, 50, 32), QColor(60, 30, 30)}); break;
        case Era::Romantic: l.coat = Pick(r, {QColor(24, 22, 22), QColor(40, 32, 28), QColor(30, 34, 52)}); break;
        case Era::Victorian: l.coat = Pick(r, {QColor(22, 22, 24), QColor(44, 42, 44), QColor(34, 30, 28)}); break;
        case Era::Modern:
        case Era::Late: l.coat = Pick(r, {QColor(48, 48, 54), QColor(80, 80, 84), QColor(36, 40, 62), QColor(82, 66, 50), QColor(30, 30, 32)}); break;
    }
    // coat2 is used for the waistcoats of the wig eras, the Regency and the Romantic, and tie for
    // the tie of the Modern and Late eras. Both are drawn for every look, so the later draws stay
    // aligned.
    l.coat2 = Pick(r, {QColor(230, 222, 200), QColor(160, 40, 40), QColor(200, 170, 110), QColor(40, 40, 40)});
    l.tie = Pick(r, {QColor(120, 24, 30), QColor(30, 40, 80), QColor(40, 40, 40), QColor(90, 70, 40), QColor(60, 80, 60)});
    // For Engraving, Background paints its own grey gradient and ignores bg.
    switch (l.style) {
        case Style::Oil:
        case Style::OilOval:
            l.bg = Pick(r, {QColor(70, 56, 40), QColor(46, 56, 46), QColor(84, 40, 34), QColor(44, 46, 60), QColor(96, 82, 58), QColor(60, 50, 50)});
            break;
        case Style::Engraving: l.bg = QColor(200, 196, 190); break;
        case Style::Photo: l.bg = Pick(r, {QColor(150, 146, 140), QColor(120, 116, 110), QColor(180, 176, 168), QColor(96, 92, 88)}); break;
        case Style::Pastel: l.bg = Pick(r, {QColor(168, 186, 200), QColor(206, 196, 170), QColor(180, 196, 176), QColor(200, 180, 176)}); break;
    }
    // The lighter colour at the centre of the background gradient.
    l.bg2 = Shade(l.bg, 1.35);
    return l;
}

// ---- painting helpers ----

// The direction the light comes from (x right, y down, z towards the viewer).
struct LightDir {
    double x, y, z;
    // The light always comes from above (y negative) and from in front. Before normalising, its
    // length is about 1.026, so left light becomes roughly (-0.663, -0.468, 0.585).
    static LightDir From(int side) {
        const double x = side * 0.68, y = -0.48, z = 0.6, n = std::sqrt(x * x + y * y + z * z);
        return {x / n, y / n, z / n};
    }
};

// Below 0.5 it blends shadow into mid, above 0.5 mid into light. For example, t = 0.75 gives
// half-way between mid and light.
QColor Ramp(double t, const QColor& shadow, const QColor& mid, const QColor& light) {
    t = Clamp01(t);
    return t < 0.5 ? Mix(shadow, mid, t * 2) : Mix(mid, light, (t - 0.5) * 2);
}

// A rounded volume lit from one side, as a picture of the box of `path` at one pixel per
// unit: the normal of an ellipsoid of radii (rx, ry) about `centre`.
QImage VolumeLight(const QRectF& box, QPointF centre, double rx, double ry, const LightDir& L, const QColor& dark, const QColor& mid, const QColor& light,
                   double sheen, double wrap = 0.3) {
    // One pixel per painter unit, at least 1 x 1. Since Paint scales by kScale, this is half the
    // canvas resolution, stretched when drawn.
    const int w = std::max(1, int(std::ceil(box.width()))), h = std::max(1, int(std::ceil(box.height())));
    QImage img(w, h, QImage::Format_RGB32);
    // The half-way vector between the light and the viewer (0, 0, 1), used for the sheen
    // highlight.
    const double hx = L.x, hy = L.y, hz = L.z + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double ny = (box.top() + y + 0.5 - centre.y()) / ry;
        for (int x = 0; x < w; ++x) {
            const double nx = (box.left() + x + 0.5 - centre.x()) / rx;
            // Outside the ellipse the square root would fail, so nz never drops below sqrt(0.03).
            // Pixels past the rim shade like a steep edge instead of breaking.
            const double nz = std::sqrt(std::max(0.03, 1 - nx * nx - ny * ny));
            const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double d = (nx * L.x + ny * L.y + nz * L.z) / n;
            // Wrapped Lambert lighting: a positive wrap lets light reach past the terminator. With
            // wrap 0.3, a normal at right angles to the light (d = 0) still gets t = 0.23.
            const double t = Clamp01((d + wrap) / (1 + wrap));
            QColor c = Ramp(t, dark, mid, light);
            if (sheen > 0) {
                // A highlight that falls off with the 10th power, blended towards white by up to
                // `sheen`.
                const double s = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / (n * hn)), 10) * sheen;
                c = Mix(c, QColor(255, 255, 255), s);
            }
            line[x] = c.rgb();
        }
    }
    return img;
}

// Draws the image with its top-left at the box corner, one image pixel per painter unit, clipped
// to the path. Smooth scaling softens the doubling caused by the painter's kScale scale.
// save/restore keeps the clip from reaching later drawing.
void DrawLit(QPainter& p, const QPainterPath& path, const QRectF& box, const QImage& img) {
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(box.topLeft(), QSizeF(img.width(), img.height())), img);
    p.restore();
}

// A layer of soft shapes, painted at the final size, blurred, and laid over the picture.
class SoftLayer {
public:
    // img_ is declared before p_, so it exists when the painter opens on it. The kScale scale
    // already in `t` is undone by 1/kScale, so the layer takes the same shapes at final size,
    // including any tilt.
    explicit SoftLayer(const QTransform& t) : img_(Layer(kW, kH)), p_(&img_) {
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setTransform(t * QTransform::fromScale(1.0 / kScale, 1.0 / kScale));
        p_.setPen(Qt::NoPen);
    }
    QPainter& p() { return p_; }
    // The painter is ended before the blur so the image is no longer being painted on. Done can
    // run only once per layer.
    QImage Done(int blur) {
        p_.end();
        Blur(img_, blur, 2);
        return img_;
    }

private:
    QImage img_;
    QPainter p_;
};

// Strands of hair over a shape: short curved strokes that flow away from `origin`.
void Strands(QPainter& p, const QPainterPath& clip, Rng& r, const QColor& base, QPointF origin, double spread, int count, double len, double curl, double width,
             int alpha = 110, bool clipped = true) {
    // Sample points are drawn in the clip's bounding box and those outside the shape are skipped,
    // so `count` is an upper bound on the strokes drawn.
    p.save();
    if (clipped) p.setClipPath(clip, Qt::IntersectClip);
    // Strokes only: a brush left over from an earlier shape would fill each curved strand.
    p.setBrush(Qt::NoBrush);
    const QRectF box = clip.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.range(box.left(), box.right()), r.range(box.top(), box.bottom()));
        if (!clip.contains(at)) continue;
        QPointF dir = at - origin;
        const double d = std::hypot(dir.x(), dir.y());
        // A point on the origin itself has no direction, so it falls straight down.
        dir = d > 0.01 ? dir / d : QPointF(0, 1);
        // The stroke points away from the origin, turned by a Gaussian angle scaled by `spread`.
        const double ang = std::atan2(dir.y(), dir.x()) + r.gauss() * spread;
        const double l = len * r.range(0.6, 1.3);
        const QPointF u(std::cos(ang), std::sin(ang));
        // Each stroke is centred on its sample point, with a random length of 0.6 to 1.3 times
        // len.
        const QPointF a = at - u * l * 0.5, b = at + u * l * 0.5;
        const QPointF n(-u.y(), u.x());
        QPainterPath s;
        s.moveTo(a);
        // The curve's middle is pushed sideways along the normal by a Gaussian amount scaled by
        // `curl`.
        s.quadTo((a + b) / 2 + n * r.gauss() * curl, b);
        // Half the strands are darker (0.55 to 0.85 of base) and half lighter (1.05 to 1.45),
        // which gives the hair its texture.
        const QColor col = r.chance(0.5) ? Shade(base, 0.55 + 0.3 * r.uniform()) : Shade(base, 1.05 + 0.4 * r.uniform());
        p.setPen(QPen(WithAlpha(col, int(alpha * r.range(0.5, 1.2))), width * r.range(0.6, 1.3), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }
    p.restore();
}

// Curls over a shape: rings and arcs, lighter on top, darker beneath.
void Curls(QPainter& p, const QPainterPath& clip, Rng& r, const QColor& base, double size, int light, int alpha = 150) {
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    const QRectF box = clip.boundingRect();
    const double step = size * 1.2;
    int row = 0;
    p.setBrush(Qt::NoBrush);
    // Rows are 0.78 of a step apart, and odd rows are shifted by half a step, giving a staggered
    // grid of rings that runs one size past the box.
    for (double y = box.top(); y < box.bottom() + size; y += step * 0.78, ++row) {
        for (double x = box.left() + (row % 2) * step * 0.5; x < box.right() + size; x += step) {
            const QPointF c(x + r.gauss() * size * 0.18, y + r.gauss() * size * 0.18);
            if (!clip.contains(c)) continue;
            const double rad = size * r.range(0.7, 1.05);
            p.setPen(QPen(WithAlpha(Shade(base, 0.45), alpha), rad * 0.28, Qt::SolidLine, Qt::RoundCap));
            // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock.
            // The dark 200-degree arc starting at 180 to 220 degrees covers the lower half of the
            // ring.
            p.drawArc(QRectF(c.x() - rad, c.y() - rad * 0.9, rad * 2, rad * 1.8), (200 + light * 20) * 16, 200 * 16);
            p.setPen(QPen(WithAlpha(Shade(base, 1.35), alpha), rad * 0.22, Qt::SolidLine, Qt::RoundCap));
            // The lighter 150-degree arc starting at -10 or 50 degrees covers the upper half,
            // shifted towards the light.
            p.drawArc(QRectF(c.x() - rad * 0.8, c.y() - rad * 0.75, rad * 1.6, rad * 1.5), (20 + light * 30) * 16, 150 * 16);
        }
    }
    p.restore();
}

// The Kuwahara filter: each pixel takes the mean colour of the least varied of the four
// squares that meet at it, which flattens the picture into patches of paint and keeps
// their edges.
QImage Kuwahara(const QImage& src, int r) {
    // Works on any size. The Oil manner calls it on the doubled canvas with r = 2, so each square
    // is 3 x 3 pixels.
    const int w = src.width(), h = src.height();
    // Summed tables of the colour channels and of the squared luminance.
    std::vector<double> sr((w + 1) * size_t(h + 1)), sg(sr.size()), sb(sr.size()), sl(sr.size()), sq(sr.size());
    // The tables are one row and one column larger, so the entry at (x, y) holds the sum over the
    // pixels above and left of it, with zeros along the top row and left column.
    auto at = [w](int x, int y) { return size_t(y) * size_t(w + 1) + size_t(x); };
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        double ar = 0, ag = 0, ab = 0, al = 0, aq = 0;
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            const double l = 0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
            // Running sums along the row. Each entry adds the row's sum so far to the entry above
            // it, building the summed-area table in one pass.
            ar += qRed(c), ag += qGreen(c), ab += qBlue(c), al += l, aq += l * l;
            sr[at(x + 1, y + 1)] = sr[at(x + 1, y)] + ar;
            sg[at(x + 1, y + 1)] = sg[at(x + 1, y)] + ag;
            sb[at(x + 1, y + 1)] = sb[at(x + 1, y)] + ab;
            sl[at(x + 1, y + 1)] = sl[at(x + 1, y)] + al;
            sq[at(x + 1, y + 1)] = sq[at(x + 1, y)] + aq;
        }
    }
    // The sum over [x0, x1) × [y0, y1) from four table lookups, whatever the box size.
    auto box = [&](const std::vector<double>& t, int x0, int y0, int x1, int y1) { return t[at(x1, y1)] - t[at(x0, y1)] - t[at(x1, y0)] + t[at(x0, y0)]; };
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double best = 1e18;
            QRgb pick = 0;
            for (int q = 0; q < 4; ++q) {
                // Bit 1 of q picks the square to the right of the pixel instead of the left, and
                // bit 2 the square below instead of above. Each square includes the pixel and is
                // clipped at the picture's edges.
                const int x0 = std::clamp(q & 1 ? x : x - r, 0, w), x1 = std::clamp(q & 1 ? x + r + 1 : x + 1, 0, w);
                const int y0 = std::clamp(q & 2 ? y : y - r, 0, h), y1 = std::clamp(q & 2 ? y + r + 1 : y + 1, 0, h);
                // The pixel count of the clipped square, never zero since each square contains the
                // pixel itself.
                const double n = double(x1 - x0) * (y1 - y0);
                // Variance of luminance as the mean of squares minus the square of the mean.
                // Colour channels are averaged, but the choice rests on luminance alone.
                const double mean = box(sl, x0, y0, x1, y1) / n, var = box(sq, x0, y0, x1, y1) / n - mean * mean;
                // On equal variance the earlier square wins.
                if (var < best) {
                    best = var;
                    pick = qRgb(ClampByte(box(sr, x0, y0, x1, y1) / n), ClampByte(box(sg, x0, y0, x1, y1) / n), ClampByte(box(sb, x0, y0, x1, y1) / n));
                }
            }
            line[x] = pick;
        }
    }
    return out;
}

// ---- the portrait ----

struct Bump {
    // Centre of a Gaussian swelling on the depth map in canvas units, added by Skin to shape
    // brows, sockets, cheeks and lips.
    QPointF c;
    // A negative height carves a hollow, as for the eye sockets and the corners of the mouth.
    double sx, sy, h;  // sizes in pixels, height in R units
};

// A ridge along a segment: heights ha at a and hb at b, widths wa and wb (pixels).
struct Ridge {
    // A Gaussian tube along the segment a–b, used for the nose bridge and the folds beside the
    // mouth.
    QPointF a, b;
    // Height and width vary linearly from a to b. Heights are in R units, like the bumps.
    double ha, hb, wa, wb;
};

// A local multiplicative colour change whose strength falls off as a Gaussian from the centre.
struct Tint {
    QPointF c;
    double sx, sy;
    double r, g, b;  // factors at the centre
};

// Paints one portrait from its composer, face and look onto the doubled canvas, then Finish
// applies the manner. Many steps draw from rng_, so their call order fixes the result; some read
// state left by earlier steps, as noted in Paint.
class Painter {
public:
    // The canvas is premultiplied ARGB at kScale times the final size. rng_ starts from the look's
    // seed, so each portrait repeats exactly.
    Painter(const Composer& c, const Face& f, const Look& l) : c_(c), f_(f), l_(l), rng_(l.seed), img_(kW * kScale, kH * kScale, QImage::Format_ARGB32_Premultiplied) {
        R_ = f.R;
        // The head shifts 8 px per radian against the turn, which keeps a turned head framed.
        cx_ = kW / 2.0 + f.cx - l.yaw * 8;
        // The first draw of rng_: the eye line sits at 122 ± 4 px.
        eyeY_ = 122 + rng_.range(-4, 4);
        // The neck base lies 0.62 R below the chin tip. For example, R 42 and len 0.84 give (1.327
        // + 0.62) * 42 ≈ 82 px below the eyes.
        neckBase_ = eyeY_ + (1.58 * f.len + 0.62) * R_;
        light_ = LightDir::From(l.light);
    }

    // Each call redraws the whole canvas from black, but rng_ has moved on, so a second call would
    // not repeat the first picture.
    QImage Paint() {
        // Background covers every pixel, so the black only matters for parts that later layers
        // leave partly transparent.
        img_.fill(Qt::black);
        QPainter p(&img_);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // From here on, all coordinates are in final-size units.
        p.scale(kScale, kScale);
        Background(p);
        // Layers behind the head come first: the full wig's mass, or the long hair of the later
        // eras unless a cap is worn. Body then paints the neck and coat over their lower parts.
        if (l_.era == Era::FullWig) WigBack(p);
        else if (!Wigged(l_.era) && c_.style == Hair::Long && !(c_.flags & kCap)) HairBack(p);
        // Body paints the neck, coat and dress, and sets highCollar_ for CollarOver.
        Body(p);
        p.save();
        // The head and what sits on it turn a little about the neck.
        p.translate(cx_, neckBase_);
        p.rotate(l_.tilt);
        p.translate(-cx_, -neckBase_);
        // Built after Body, because Body needs only the Painter's own measures.
        Head head(f_, l_, cx_, eyeY_);
        // The full wig's locks lie behind the ears and the face, so they are drawn before them.
        if (l_.era == Era::FullWig) WigLocks(p, head);
        Ears(p, head);
        // Skin stores headPath_, which HairFront reads for the shadow of the hair, so Skin must
        // run first.
        Skin(p, head);
        Features(p, head);
        if (l_.beard) BeardOn(p, head);
        // In the wig eras the wig replaces the natural hair; otherwise HairFront draws it, or only
        // the hair under a cap or beret.
        if (Wigged(l_.era)) WigFront(p, head);
        else HairFront(p, head);
        if (l_.glasses) Glasses(p, head);
        // The cap comes last on the head, over hair and glasses.
        if ((c_.flags & kCap) || l_.beret) Cap(p, head);
        p.restore();
        // Drawn after restore, with half the head's tilt so the points stand between body and
        // head. It reads highCollar_, which Body set.
        CollarOver(p, head);
        p.end();
        // Finish returns the final-size picture; img_ stays at double size.
        return Finish();
    }

private:
    // ---- background ----
    void Background(QPainter& p) {
        const QRectF all(0, 0, kW, kH);
        // An engraving's ground is a fixed grey gradient centred 40 px towards the light; Engrave
        // later covers it with lines.
        if (l_.style == Style::Engraving) {
            // A mid tone, lighter behind the lit side of the head: the engraver's lines give
            // the ground a tone, against which light hair and a lit cheek still stand out.
            QRadialGradient g(QPointF(cx_ + l_.light * 40, eyeY_ - 20), 260);
            g.setColorAt(0, QColor(196, 192, 184));
            g.setColorAt(1, QColor(150, 146, 140));
            p.fillRect(all, g);
            return;
        }
        // The other manners use the look's colours: the lighter bg2 at the centre, shifted 30 px
        // towards the light, darkening to half of bg at the edge.
        QRadialGradient g(QPointF(cx_ + l_.light * 30, eyeY_ - 10), 240);
        g.setColorAt(0, l_.bg2);
        g.setColorAt(0.5, l_.bg);
        g.setColorAt(1, Shade(l_.bg, 0.5));
        p.fillRect(all, g);
        // Loose clouds of paint.
        QImage clouds(kW / 3, kH / 3, QImage::Format_ARGB32_Premultiplied);
        // The low 32 bits of the seed give each portrait its own cloud pattern.
        const uint32_t s = uint32_t(l_.seed);
        for (int y = 0; y < clouds.height(); ++y)
            for (int x = 0; x < clouds.width(); ++x) {
                // Noise sampled at a third of the size and stretched over the whole picture, which
                // keeps the clouds broad.
                const double n = Fbm(x * 0.05, y * 0.05, s, 4);
                // Values near 0.5 stay transparent. Above 0.5 a warm light shows through, below it
                // black does, with alpha up to 65 at the extremes.
                const int a = ClampByte(std::abs(n - 0.5) * 130);
                const QColor c = n > 0.5 ? QColor(255, 248, 230) : QColor(0, 0, 0);
                clouds.setPixel(x, y, qPremultiply(qRgba(c.red(), c.green(), c.blue(), a)));
            }
        p.save();
        // Photographs get fainter clouds than the painted manners.
        p.setOpacity(l_.style == Style::Photo ? 0.22 : 0.4);
        p.drawImage(all, clouds);
        p.restore();
    }

    // ---- body and dress ----
    double BodyShift() const { return std::sin(l_.yaw) * R_ * 0.3; }

    // The coat, neck and dress follow the turn through BodyShift, so shoulders and the opening of
    // the coat sit off centre in a three-quarter view.
    void Body(QPainter& p) {
        const double sh = BodyShift();
        // Stored for later use as well as the local copy; a stout build widens the neck by 0.06 R.
        neckW_ = R_ * (0.52 + 0.06 * c_.build);
        const double neckW = neckW_;
        // Half the shoulder width, about 2.65 R, wider for a stout build and jittered by ±0.1 R.
        // For R 42 that is about 111 px, so the coat fills the picture's width.
        const double sw = R_ * (2.65 + 0.28 * c_.build + rng_.range(-0.1, 0.1));
        // The top of the shoulders lies 0.32 R below the neck base.
        const double shoulderY = neckBase_ + R_ * 0.32;
        const double bx = cx_ + sh;
        const double skew = std::sin(l_.yaw) * R_ * 0.3;
        QPainterPath coat;
        // The coat runs from below the bottom edge, up the left arm over the shoulder to the neck,
        // across, and down the right side. It is mirrored about bx and skewed by the turn.
        coat.moveTo(bx - sw - 10 + skew, kH + 5);
        coat.cubicTo(bx - sw - 6 + skew, shoulderY + R_ * 1.2, bx - sw + skew, shoulderY + R_ * 0.2, bx - sw * 0.62 + skew * 0.5, shoulderY - R_ * 0.04);
        coat.cubicTo(bx - sw * 0.35, shoulderY - R_ * 0.16, bx - neckW * 1.35, neckBase_ - R_ * 0.12, bx - neckW * 0.95, neckBase_ - R_ * 0.35);
        coat.lineTo(bx + neckW * 0.95, neckBase_ - R_ * 0.35);
        coat.cubicTo(bx + neckW * 1.35, neckBase_ - R_ * 0.12, bx + sw * 0.35, shoulderY - R_ * 0.16, bx + sw * 0.62 + skew * 0.5, shoulderY - R_ * 0.04);
        coat.cubicTo(bx + sw + skew, shoulderY + R_ * 0.2, bx + sw + 6 + skew, shoulderY + R_ * 1.2, bx + sw + 10 + skew, kH + 5);
        coat.closeSubpath();

        // The neck, a lit cylinder with the shadow of the head on it.
        const double chinY = eyeY_ + 1.5 * f_.len * R_;
        QPainterPath neck;
        // A rounded rectangle from above the chin to well below the neck base, so the coat and
        // collar hide its lower end.
        neck.addRoundedRect(QRectF(cx_ + sh * 0.4 - neckW, chinY - R_ * 0.4, neckW * 2, neckBase_ - chinY + R_ * 0.9), neckW * 0.5, neckW * 0.3);
        {
            const QRectF box = neck.boundingRect();
            // A tall ellipsoid (3 R high) makes the neck shade like a cylinder from one side, with
            // no sheen.
            const QImage lit = VolumeLight(box, QPointF(box.center().x(), box.center().y()), neckW * 1.05, R_ * 3, light_, Shade(f_.skinShadow, 0.85), f_.skinMid, f_.skinLight, 0);
            DrawLit(p, neck, box, lit);
            // Darkens the top of the neck under the jaw, from alpha 210 at the chin to none 0.8 R
            // lower.
            QLinearGradient under(0, chinY - R_ * 0.2, 0, chinY + R_ * 0.6);
            under.setColorAt(0, WithAlpha(Shade(f_.skinShadow, 0.55), 210));
            under.setColorAt(1, WithAlpha(f_.skinShadow, 0));
            p.fillPath(neck, under);
        }

        // The coat, lit as a broad rounded volume.
        {
            // The coat runs past the picture's bottom, so its box is clipped to the canvas to keep
            // the lit image small.
            const QRectF box = coat.boundingRect().intersected(QRectF(0, 0, kW, kH));
            // A broad, rounded volume centred on the chest. The coats of the FullWig and PowderWig
            // eras get a stronger sheen (0.25) than the others (0.08).
            const QImage lit = VolumeLight(box, QPointF(bx, shoulderY + R_ * 1.4), sw * 1.05, R_ * 2.3, light_, Shade(l_.coat, 0.4), l_.coat, Shade(l_.coat, 1.22),
                                           l_.era == Era::FullWig || l_.era == Era::PowderWig ? 0.25 : 0.08);
            DrawLit(p, coat, box, lit);
        }
        // Folds.
        p.save();
        p.setClipPath(coat);
        p.setBrush(Qt::NoBrush);
        // Eight folds, alternating between the left and right halves of the coat. 60% are darker
        // and the rest lighter.
        for (int i = 0; i < 8; ++i) {
            const double side = i % 2 ? 1 : -1;
            const double x0 = bx + side * sw * rng_.range(0.45, 0.95);
            QPainterPath fold;
            fold.moveTo(x0, shoulderY + R_ * rng_.range(0.3, 0.9));
            fold.quadTo(x0 - side * R_ * 0.3, shoulderY + R_ * 1.4, x0 - side * R_ * rng_.range(0.2, 0.6), kH);
            p.setPen(QPen(WithAlpha(rng_.chance(0.6) ? Shade(l_.coat, 0.5) : Shade(l_.coat, 1.4), 70), rng_.range(2.0, 5.0), Qt::SolidLine, Qt::RoundCap));
            p.drawPath(fold);
        }
        p.restore();
        // Dress is drawn over the coat, inside its neck opening.
        Dress(p, bx, neckW);
    }

    // Two mirrored lapels with a notch, from beside the neck down to vBottom. width is the lapel's
    // reach in R units from the middle.
    void Lapels(QPainter& p, double bx, double neckW, double vBottom, double width, const QColor& col) {
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath lap;
            lap.moveTo(bx + side * neckW * 1.05, neckBase_ - R_ * 0.25);
            lap.lineTo(bx + side * R_ * 0.06, vBottom);
            lap.lineTo(bx + side * R_ * width, vBottom - R_ * 0.55);
            lap.lineTo(bx + side * R_ * (width + 0.05), vBottom - R_ * 0.85);
            lap.lineTo(bx + side * R_ * (width - 0.18), vBottom - R_ * 0.95);
            lap.lineTo(bx + side * neckW * 1.6, neckBase_ + R_ * 0.05);
            lap.closeSubpath();
            // The lapel on the side the light comes from is lit; the other is shaded.
            const bool lit = side == l_.light;
            QLinearGradient g(bx, vBottom - R_, bx + side * R_ * width, vBottom);
            g.setColorAt(0, lit ? Shade(col, 1.3) : Shade(col, 0.85));
            g.setColorAt(1, lit ? Shade(col, 1.05) : Shade(col, 0.6));
            p.fillPath(lap, g);
            p.setPen(QPen(WithAlpha(Shade(col, 0.35), 150), 0.7));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lap);
        }
    }

    // The shirt opening: a trapezoid from across the neck to a 0.1 R wide foot at vBottom. Later
    // layers cover its lower edge.
    QPainterPath VOpening(double bx, double neckW, double vBottom) {
        QPainterPath v;
        v.moveTo(bx - neckW * 1.15, neckBase_ - R_ * 0.35);
        v.lineTo(bx + neckW * 1.15, neckBase_ - R_ * 0.35);
        v.lineTo(bx + R_ * 0.05, vBottom);
        v.lineTo(bx - R_ * 0.05, vBottom);
        v.closeSubpath();
        return v;
    }

    // Fills any shape with a gradient from the lit top corner (3% lighter) to the opposite bottom
    // corner (28% darker).
    void Shirt(QPainter& p, const QPainterPath& v, const QColor& c = QColor(234, 231, 222)) {
        const QRectF b = v.boundingRect();
        // The gradient starts at the top edge on the side of the light.
        QLinearGradient g(l_.light < 0 ? b.left() : b.right(), b.top(), l_.light < 0 ? b.right() : b.left(), b.bottom());
        g.setColorAt(0, Shade(c, 1.03));
        g.setColorAt(1, Shade(c, 0.72));
        p.fillPath(v, g);
    }

    void Lace(QPainter& p, QPointF top, double width, double length) {
        // A falling cravat of lace: layered frills.
        for (int k = 0; k < 4; ++k) {
            // Four frills stacked a quarter of `length` apart, each later one painted over the one
            // before.
            const double y0 = top.y() + length * k / 4.0;
            QPainterPath frill;
            // Each layer is 12% of the width wider than the one above it.
            const double w = width * (0.7 + 0.12 * k);
            frill.moveTo(top.x() - w * 0.4, y0);
            frill.lineTo(top.x() + w * 0.4, y0);
            frill.lineTo(top.x() + w * 0.5, y0 + length * 0.32);
            // Seven quadratic scallops along the bottom edge, running right to left back to the
            // starting side.
            for (int s = 6; s >= 0; --s) {
                const double x = top.x() - w * 0.5 + w * s / 6.0;
                frill.quadTo(QPointF(x + w / 12.0, y0 + length * 0.38), QPointF(x, y0 + length * 0.32));
            }
            frill.closeSubpath();
            QLinearGradient g(top.x() - w, 0, top.x() + w, 0);
            g.setColorAt(l_.light < 0 ? 0 : 1, QColor(250, 248, 240));
            g.setColorAt(l_.light < 0 ? 1 : 0, QColor(190, 186, 176));
            p.fillPath(frill, g);
            p.setPen(QPen(QColor(150, 146, 138, 140), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(frill);
            // Lace holes.
            p.setPen(QPen(QColor(170, 166, 156, 120), 0.4));
            // Six small holes in a row across each frill, just above its scallops.
            for (int s = 0; s < 6; ++s) p.drawEllipse(QPointF(top.x() - w * 0.4 + w * 0.8 * s / 5.0, y0 + length * 0.26), 0.9, 0.7);
        }
    }

    void Dress(QPainter& p, double bx, double neckW) {
        switch (l_.era) {
            case Era::Renaissance:
            case Era::EarlyBaroque: {
                // With kCap, a Renaissance portrait gets a fur-trimmed gown. Otherwise a
                // Renaissance portrait always gets the ruff, and an EarlyBaroque one gets the ruff
                // for an odd seed and the band collar for an even seed.
                if (l_.era == Era::Renaissance && (c_.flags & kCap)) {
                    // A fur-trimmed gown over a shirt.
                    for (int side = -1; side <= 1; side += 2) {
                        QPainterPath fur;
                        fur.moveTo(bx + side * neckW * 1.2, neckBase_ - R_ * 0.2);
                        fur.cubicTo(bx + side * R_ * 1.2, neckBase_ + R_ * 0.1, bx + side * R_ * 0.8, neckBase_ + R_ * 1.0, bx + side * R_ * 0.7, kH);
                        fur.lineTo(bx + side * R_ * 1.25, kH);
                        fur.cubicTo(bx + side * R_ * 1.4, neckBase_ + R_ * 0.8, bx + side * R_ * 1.9, neckBase_ + R_ * 0.1, bx + side * neckW * 1.6, neckBase_ - R_ * 0.3);
                        fur.closeSubpath();
                        const QRectF box = fur.boundingRect();
                        DrawLit(p, fur, box, VolumeLight(box, box.center(), box.width() * 0.7, box.height() * 0.7, light_, QColor(50, 34, 22), QColor(100, 72, 46), QColor(160, 126, 90), 0));
                        // Fur texture: 220 short strands flowing away from a point above the neck.
                        Strands(p, fur, rng_, QColor(110, 80, 52), QPointF(bx, neckBase_ - R_), 0.5, 220, 4, 1, 0.8);
                    }
                    QPainterPath shirt;
                    shirt.addRect(QRectF(bx - neckW * 1.1, neckBase_ - R_ * 0.4, neckW * 2.2, R_ * 0.35));
                    Shirt(p, shirt);
                } else if (l_.era == Era::Renaissance || (l_.seed % 2)) {
                    // The pleated ruff.
                    const QPointF c(cx_ + BodyShift() * 0.5, neckBase_ - R_ * 0.38);
                    // An ellipse about 1.8 R wide and 0.6 R high, drawn first as a soft shadow
                    // shifted down, then lit towards the light.
                    const double rx = R_ * 0.92, ry = R_ * 0.3;
                    p.save();
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(20, 16, 14, 130));
                    p.drawEllipse(c + QPointF(0, R_ * 0.1), rx, ry);
                    QRadialGradient g(c + QPointF(l_.light * rx * 0.3, -ry * 0.3), rx * 1.2);
                    g.setColorAt(0, QColor(252, 250, 244));
                    g.setColorAt(1, QColor(186, 182, 172));
                    p.setBrush(g);
                    p.drawEllipse(c, rx, ry);
                    p.setPen(QPen(QColor(140, 136, 126), 0.6));
                    p.setBrush(Qt::NoBrush);
                    // 44 pleats at π/22 apart make a full circle, each bending slightly as it runs
                    // out.
                    for (int k = 0; k < 44; ++k) {
                        const double a = k * M_PI / 22;
                        QPainterPath pleat;
                        pleat.moveTo(c + QPointF(rx * 0.4 * std::cos(a), ry * 0.4 * std::sin(a)));
                        pleat.quadTo(c + QPointF(rx * 0.75 * std::cos(a + 0.08), ry * 0.75 * std::sin(a + 0.08)), c + QPointF(rx * 0.98 * std::cos(a), ry * 0.98 * std::sin(a)));
                        p.drawPath(pleat);
                    }
                    p.restore();
                } else {
                    // A falling band collar.
                    QPainterPath band;
                    // A flat white collar spread over the shoulders, with a line down its middle.
                    band.moveTo(bx - neckW * 1.1, neckBase_ - R_ * 0.35);
                    band.lineTo(bx + neckW * 1.1, neckBase_ - R_ * 0.35);
                    band.lineTo(bx + R_ * 1.05, neckBase_ + R_ * 0.35);
                    band.quadTo(QPointF(bx, neckBase_ + R_ * 0.55), QPointF(bx - R_ * 1.05, neckBase_ + R_ * 0.35));
                    band.closeSubpath();
                    Shirt(p, band);
                    p.setPen(QPen(QColor(160, 156, 146), 0.6));
                    p.drawLine(QPointF(bx, neckBase_ - R_ * 0.3), QPointF(bx, neckBase_ + R_ * 0.5));
                }
                break;
            }
            // The full wig era: an open shirt with a long lace cravat and three buttons down one
            // side.
            case Era::FullWig: {
                const double vBottom = neckBase_ + R_ * 1.1;
                Shirt(p, VOpening(bx, neckW, vBottom));
                Lace(p, QPointF(bx, neckBase_ - R_ * 0.3), R_ * 0.6, R_ * 1.15);
                Buttons(p, bx + R_ * 0.55, vBottom + R_ * 0.1, 3);
                break;
            }
            // Wigs of the 18th century: shirt, waistcoat in coat2, a white stock, a shorter lace
            // cravat, lapels and two buttons.
            case Era::BagWig:
            case Era::PowderWig: {
                const double vBottom = neckBase_ + R_ * 1.4;
                Shirt(p, VOpening(bx, neckW * 1.1, vBottom));
                QPainterPath vest;
                vest.moveTo(bx - neckW * 0.9, neckBase_ + R_ * 0.2);
                vest.lineTo(bx - R_ * 0.1, vBottom + R_ * 0.4);
                vest.lineTo(bx + R_ * 0.1, vBottom + R_ * 0.4);
                vest.lineTo(bx + neckW * 0.9, neckBase_ + R_ * 0.2);
                vest.lineTo(bx + neckW * 1.2, kH);
                vest.lineTo(bx - neckW * 1.2, kH);
                vest.closeSubpath();
                p.fillPath(vest, Shade(l_.coat2, 0.85));
                QPainterPath stock;
                stock.addRoundedRect(QRectF(bx - neckW * 0.98, neckBase_ - R_ * 0.6, neckW * 1.96, R_ * 0.5), 3, 3);
                Shirt(p, stock);
                Lace(p, QPointF(bx, neckBase_ - R_ * 0.15), R_ * 0.45, R_ * 0.8);
                Lapels(p, bx, neckW * 1.1, vBottom + R_ * 0.1, 0.75, l_.coat);
                Buttons(p, bx - R_ * 0.85, vBottom + R_ * 0.3, 2);
                break;
            }
            // A white cravat wound high, with a bow, and a coat2 waistcoat one time in three.
            case Era::Regency: {
                const double vBottom = neckBase_ + R_ * 1.2;
                Shirt(p, VOpening(bx, neckW * 1.15, vBottom));
                // seed % 3 == 0 gives the waistcoat.
                if (l_.seed % 3 == 0) {
                    QPainterPath vest;
                    vest.moveTo(bx - neckW * 1.0, neckBase_ + R_ * 0.25);
                    vest.lineTo(bx, vBottom);
                    vest.lineTo(bx + neckW * 1.0, neckBase_ + R_ * 0.25);
                    vest.lineTo(bx + neckW * 1.3, kH);
                    vest.lineTo(bx - neckW * 1.3, kH);
                    vest.closeSubpath();
                    p.fillPath(vest, Shade(l_.coat2, 0.9));
                }
                // The white cravat wound high about the neck, tied in front.
                QPainterPath cravat;
                cravat.addRoundedRect(QRectF(bx - neckW * 1.12, neckBase_ - R_ * 0.68, neckW * 2.24, R_ * 0.68), 6, 6);
                Shirt(p, cravat, QColor(246, 244, 236));
                p.setPen(QPen(QColor(170, 166, 156), 0.6));
                for (int k = 1; k < 4; ++k)
                    p.drawLine(QPointF(bx - neckW, neckBase_ - R_ * 0.62 + k * R_ * 0.15), QPointF(bx + neckW, neckBase_ - R_ * 0.62 + k * R_ * 0.15 + 1));
                Bow(p, QPointF(bx, neckBase_ - R_ * 0.05), R_ * 0.32, QColor(244, 242, 234));
                Lapels(p, bx, neckW * 1.15, vBottom, 0.95, l_.coat);
                // Every Regency portrait gets the stand-up collar points drawn over the jaw by
                // CollarOver.
                highCollar_ = true;
                break;
            }
            // A dark stock with a black bow. The waistcoat is a lighter coat colour for odd seeds
            // and a darkened coat2 for even ones.
            case Era::Romantic: {
                const double vBottom = neckBase_ + R_ * 1.2;
                Shirt(p, VOpening(bx, neckW * 1.1, vBottom));
                QPainterPath vest;
                vest.moveTo(bx - neckW * 1.0, neckBase_ + R_ * 0.15);
                vest.lineTo(bx, vBottom + R_ * 0.2);
                vest.lineTo(bx + neckW * 1.0, neckBase_ + R_ * 0.15);
                vest.lineTo(bx + neckW * 1.3, kH);
                vest.lineTo(bx - neckW * 1.3, kH);
                vest.closeSubpath();
                // The two colours alternate with the seed's lowest bit.
                p.fillPath(vest, (l_.seed % 2) ? Shade(l_.coat, 1.4) : Shade(l_.coat2, 0.6));
                QPainterPath stock;
                stock.addRoundedRect(QRectF(bx - neckW * 1.05, neckBase_ - R_ * 0.5, neckW * 2.1, R_ * 0.5), 5, 5);
                p.fillPath(stock, QColor(24, 22, 22));
                p.setPen(QPen(QColor(80, 76, 74), 0.6));
                p.drawLine(QPointF(bx - neckW * 0.8, neckBase_ - R_ * 0.3), QPointF(bx + neckW * 0.8, neckBase_ - R_ * 0.28));
                Bow(p, QPointF(bx, neckBase_ - R_ * 0.05), R_ * 0.3, QColor(28, 26, 26));
                Lapels(p, bx, neckW * 1.1, vBottom, 0.9, l_.coat);
                // Bits 3 and up of the seed give the high collar points in 3 cases out of 5.
                highCollar_ = (l_.seed >> 3) % 5 < 3;
                break;
            }
            // A turned-down collar, then a black bow 3 times in 5 (from bits 5 and up) or a wide
            // dark tie otherwise.
            case Era::Victorian: {
                const double vBottom = neckBase_ + R_ * 1.0;
                Shirt(p, VOpening(bx, neckW * 1.05, vBottom));
                Collar(p, bx, neckW, false);
                if ((l_.seed >> 5) % 5 < 3) Bow(p, QPointF(bx, neckBase_ - R_ * 0.05), R_ * 0.26, QColor(20, 20, 22));
                else Tie(p, bx, vBottom, QColor(26, 26, 28), true);
                Lapels(p, bx, neckW * 1.05, vBottom + R_ * 0.1, 0.85, l_.coat);
                break;
            }
            // Modern and Late dress: a shirt, a narrow tie in the look's tie colour and lapels.
            case Era::Modern:
            case Era::Late: {
                const double vBottom = neckBase_ + R_ * 1.35;
                Shirt(p, VOpening(bx, neckW * 1.05, vBottom), QColor(238, 238, 234));
                // Only the Modern era can get the stand-up wing collar, one time in three, from
                // bits 7 and up of the seed.
                Collar(p, bx, neckW, l_.era == Era::Modern && (l_.seed >> 7) % 3 == 0);
                Tie(p, bx, vBottom, l_.tie, false);
                Lapels(p, bx, neckW * 1.05, vBottom, 0.95, l_.coat);
                break;
            }
        }
    }

    // n round gilt buttons 0.38 R apart going down, each lit from its upper left.
    void Buttons(QPainter& p, double x, double y0, int n) {
        for (int i = 0; i < n; ++i) {
            const QPointF c(x, y0 + i * R_ * 0.38);
            QRadialGradient g(c + QPointF(-0.8, -0.8), 3);
            g.setColorAt(0, QColor(255, 236, 160));
            g.setColorAt(1, QColor(140, 100, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 2.0, 2.0);
        }
    }

    // Two loops drawn out from the knot, shaded across towards the light, then the knot on top.
    void Bow(QPainter& p, QPointF c, double w, const QColor& col) {
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath wing;
            wing.moveTo(c);
            wing.cubicTo(c + QPointF(side * w * 0.5, -w * 0.55), c + QPointF(side * w * 1.1, -w * 0.45), c + QPointF(side * w, 0));
            wing.cubicTo(c + QPointF(side * w * 1.1, w * 0.45), c + QPointF(side * w * 0.5, w * 0.55), c);
            QLinearGradient g(c.x() - w, 0, c.x() + w, 0);
            g.setColorAt(l_.light < 0 ? 0 : 1, Shade(col, 1.15));
            g.setColorAt(l_.light < 0 ? 1 : 0, Shade(col, 0.65));
            p.fillPath(wing, g);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(col, 0.85));
        p.drawEllipse(c, w * 0.22, w * 0.28);
    }

    // wing draws stand-up points that close in towards the middle; otherwise a turned-down collar
    // with points falling onto the shirt.
    void Collar(QPainter& p, double bx, double neckW, bool wing) {
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath col;
            if (wing) {
                col.moveTo(bx + side * neckW * 1.0, neckBase_ - R_ * 0.55);
                col.lineTo(bx + side * R_ * 0.06, neckBase_ - R_ * 0.5);
                col.lineTo(bx + side * R_ * 0.22, neckBase_ - R_ * 0.25);
                col.lineTo(bx + side * neckW * 1.05, neckBase_ - R_ * 0.05);
            } else {
                col.moveTo(bx + side * neckW * 1.05, neckBase_ - R_ * 0.55);
                col.lineTo(bx + side * R_ * 0.05, neckBase_ - R_ * 0.3);
                col.lineTo(bx + side * R_ * 0.32, neckBase_ + R_ * 0.08);
                col.lineTo(bx + side * neckW * 1.25, neckBase_ - R_ * 0.15);
            }
            col.closeSubpath();
            p.fillPath(col, side == l_.light ? QColor(250, 250, 246) : QColor(200, 198, 192));
            p.setPen(QPen(QColor(150, 148, 140), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(col);
        }
    }

    // The blade is drawn first and the knot over it. wide selects the broad Victorian tie (0.22 R)
    // over the narrow one (0.13 R).
    void Tie(QPainter& p, double bx, double vBottom, const QColor& col, bool wide) {
        const double w = R_ * (wide ? 0.22 : 0.13);
        QPainterPath knot;
        knot.moveTo(bx - w * 0.9, neckBase_ - R_ * 0.28);
        knot.lineTo(bx + w * 0.9, neckBase_ - R_ * 0.28);
        knot.lineTo(bx + w * 0.6, neckBase_ - R_ * 0.05);
        knot.lineTo(bx - w * 0.6, neckBase_ - R_ * 0.05);
        knot.closeSubpath();
        QPainterPath blade;
        blade.moveTo(bx - w * 0.6, neckBase_ - R_ * 0.06);
        blade.lineTo(bx + w * 0.6, neckBase_ - R_ * 0.06);
        blade.lineTo(bx + w * 1.2, vBottom + R_ * 0.2);
        blade.lineTo(bx, vBottom + R_ * 0.45);
        blade.lineTo(bx - w * 1.2, vBottom + R_ * 0.2);
        blade.closeSubpath();
        QLinearGradient g(bx - w, 0, bx + w, 0);
        g.setColorAt(l_.light < 0 ? 0 : 1, Shade(col, 1.25));
        g.setColorAt(l_.light < 0 ? 1 : 0, Shade(col, 0.7));
        p.fillPath(blade, g);
        p.fillPath(knot, Shade(col, 0.9));
        // Narrow ties with an odd seed get diagonal stripes every 5 px, clipped to the blade.
        if (!wide && (l_.seed & 1)) {
            p.save();
            p.setClipPath(blade);
            p.setPen(QPen(WithAlpha(Shade(col, 1.6), 120), 1.2));
            // The stripes run from above the knot to well below the blade's tip; the clip trims
            // them.
            for (double y = neckBase_ - R_ * 0.3; y < vBottom + R_; y += 5) p.drawLine(QPointF(bx - w * 2, y), QPointF(bx + w * 2, y + 4));
            p.restore();
        }
    }

    // The high collar points of the years about 1800 stand up beside the jaw.
    void CollarOver(QPainter& p, const Head& head) {
        // Only the Regency, and the Romantic 3 times in 5, set this flag in Dress.
        if (!highCollar_) return;
        p.save();
        p.translate(cx_, neckBase_);
        // Half the head's tilt, about the same neck base that Paint uses.
        p.rotate(l_.tilt * 0.5);
        p.translate(-cx_, -neckBase_);
        for (int side = -1; side <= 1; side += 2) {
            // The point rises beside the jaw, below the corner of the mouth.
            const double jawYu = 1.2 * f_.len;
            // The outer edge follows the head's outline at the jaw, so the points hug the jaw
            // whatever the face's width or turn.
            const auto o = head.Outline(jawYu);
            const double edge = side < 0 ? o.first : o.second;
            // The inner corner sits on the face surface 0.28 R to the side at the chin's height,
            // and so shifts with the turn.
            const QPointF inner = head.P(side * 0.28, 1.5 * f_.len);
            QPainterPath pt;
            pt.moveTo(inner.x(), neckBase_ - R_ * 0.5);
            pt.lineTo(edge - side * R_ * 0.1, head.Y(jawYu + 0.04));
            pt.lineTo(edge + side * R_ * 0.04, neckBase_ - R_ * 0.42);
            pt.closeSubpath();
            p.fillPath(pt, side == l_.light ? QColor(252, 251, 246) : QColor(206, 202, 194));
            p.setPen(QPen(QColor(160, 156, 148), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(pt);
        }
        p.restore();
    }

    // ---- hair behind the head ----
    void HairBack(QPainter& p) {
        // Not turned with the head: it uses only the centre and eye line and is drawn before the
        // tilt transform, lying behind the neck and coat.
        QPainterPath back;
        const double w = R_ * 1.2, len = 2.0;
        // From the crown, round over the temples and falling behind the ears to the collar.
        back.moveTo(cx_, eyeY_ - R_ * 1.4);
        back.cubicTo(cx_ - w * 0.75, eyeY_ - R_ * 1.4, cx_ - w * 1.05, eyeY_ - R_ * 0.6, cx_ - w * 1.04, eyeY_ + R_ * len * 0.4);
        back.cubicTo(cx_ - w * 1.02, eyeY_ + R_ * len * 0.8, cx_ - w * 0.98, eyeY_ + R_ * (len + 0.2), cx_ - w * 0.72, eyeY_ + R_ * (len + 0.3));
        back.lineTo(cx_ + w * 0.72, eyeY_ + R_ * (len + 0.3));
        back.cubicTo(cx_ + w * 0.98, eyeY_ + R_ * (len + 0.2), cx_ + w * 1.02, eyeY_ + R_ * len * 0.8, cx_ + w * 1.04, eyeY_ + R_ * len * 0.4);
        back.cubicTo(cx_ + w * 1.05, eyeY_ - R_ * 0.6, cx_ + w * 0.75, eyeY_ - R_ * 1.4, cx_, eyeY_ - R_ * 1.4);
        back.closeSubpath();
        const QRectF box = back.boundingRect();
        // Lit as a volume centred on the eyes, with little sheen, then streaked by 260 strands
        // falling from the crown.
        DrawLit(p, back, box, VolumeLight(box, QPointF(cx_, eyeY_), w * 1.1, R_ * 2.6, light_, Shade(l_.hair, 0.35), Shade(l_.hair, 0.7), l_.hair, 0.1));
        Strands(p, back, rng_, Shade(l_.hair, 0.8), QPointF(cx_, eyeY_ - R_ * 1.5), 0.12, 260, 16, 3, 1.0);
    }

    // ---- ears ----
    void Ears(QPainter& p, const Head& head) {
        for (int side = -1; side <= 1; side += 2) {
            // A hidden ear is still drawn when the turn is slight (|sin yaw| up to 0.12), so a
            // nearly frontal head shows both ears.
            if (!head.SideVisible(side) && std::abs(head.sinYaw()) > 0.12) continue;
            const double yTop = -0.15, yBot = f_.noseLen + 0.02;
            const QPointF top = head.Side(side, yTop, 0.12), bot = head.Side(side, yBot, 0.12);
            // Width factor from 0.25 to 1. The ear on the side turned away from the viewer appears
            // more edge-on than the near one, which is seen more from the side. Frontally the
            // factor is 0.35.
            const double facing = std::clamp(0.35 - side * head.sinYaw() * 1.3, 0.25, 1.0);
            const double w = R_ * 0.18 * f_.earSize * facing;
            const QPointF c = (top + bot) / 2 + QPointF(side * w * 0.5, 0);
            // The ear spans from just above the eye line to the nose tip's height, scaled by
            // earSize.
            const double h = (bot.y() - top.y()) / 2 * f_.earSize;
            QPainterPath ear;
            ear.moveTo(c.x() - side * w * 0.7, c.y() - h * 0.95);
            ear.cubicTo(c.x() + side * w * 1.1, c.y() - h * 1.08, c.x() + side * w * 1.25, c.y() - h * 0.1, c.x() + side * w * 0.55, c.y() + h * 0.5);
            ear.cubicTo(c.x() + side * w * 0.25, c.y() + h * 1.05, c.x() - side * w * 0.4, c.y() + h * 1.02, c.x() - side * w * 0.7, c.y() + h * 0.7);
            ear.closeSubpath();
            const QRectF box = ear.boundingRect().adjusted(-1, -1, 1, 1);
            DrawLit(p, ear, box, VolumeLight(box, c + QPointF(side * w * 0.3, 0), w * 1.3, h * 1.2, light_, Shade(f_.skinShadow, 0.8), f_.skinMid, f_.skinLight, 0));
            p.setPen(QPen(WithAlpha(Shade(f_.skinShadow, 0.6), 170), 0.9));
            p.setBrush(Qt::NoBrush);
            QPainterPath inner;
            inner.moveTo(c.x() - side * w * 0.1, c.y() - h * 0.6);
            inner.cubicTo(c.x() + side * w * 0.75, c.y() - h * 0.65, c.x() + side * w * 0.65, c.y() + h * 0.1, c.x() + side * w * 0.1, c.y() + h * 0.35);
            p.drawPath(inner);
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(Shade(f_.skinShadow, 0.6), 120));
            p.drawEllipse(c + QPointF(-side * w * 0.05, h * 0.05), w * 0.25, h * 0.22);
        }
    }

    // ---- the skin: the head's surface, with the relief of the features, lit ----
    void Skin(QPainter& p, const Head& head) {
        // Builds a depth map of the head from its slice table, adds the relief of the features as
        // bumps and ridges, lights it per pixel and lays it over the canvas through the head's
        // outline.
        const Face& f = f_;
        const double L = f.len, R = R_;
        // 0 up to age 30, rising to 1 at 70; it deepens the folds, bags and hollows.
        const double age = Clamp01((l_.age - 30) / 40.0);
        std::vector<Bump> bumps;
        auto bump = [&](QPointF c, double sx, double sy, double h) { bumps.push_back({c, sx * R, sy * R, h}); };
        std::vector<Ridge> ridges;
        // The nose: a ridge rising from the bridge to the tip, and the ball of the tip.
        {
            // The bridge starts nearly flat between the eyes. Its middle stands out by 55% to 85%
            // of noseDepth depending on hook, which makes a hooked profile.
            const QPointF bridge = head.P(0, -0.16, f.noseDepth * 0.1), mid = head.P(0, f.noseLen * 0.5, f.noseDepth * (0.55 + 0.3 * f.hook));
            const QPointF tip = head.P(0, f.noseLen - 0.06, f.noseDepth);
            // The ridges narrow with the nose's foreshortening, but only by 40% of it, so a turned
            // nose keeps some width.
            const double wk = f.noseW / 0.18 * (0.6 + 0.4 * head.Scale(0, f.noseLen * 0.5));
            ridges.push_back({bridge, mid, 0.012, f.noseDepth * (0.18 + 0.1 * f.hook), 0.07 * R * wk, 0.085 * R * wk});
            ridges.push_back({mid, tip, f.noseDepth * (0.18 + 0.1 * f.hook), f.noseDepth * 0.3, 0.085 * R * wk, 0.1 * R * wk});
            bump(tip, 0.09 * f.noseW / 0.18, 0.08, f.noseDepth * 0.16);
        }
        for (int s = -1; s <= 1; s += 2) {
            bump(head.P(s * f.noseW * 0.85, f.noseLen, f.noseDepth * 0.3), 0.085, 0.075, 0.035);
            bump(head.P(s * f.eyeSep, -0.31), 0.26, 0.08, 0.05);           // brow ridge
            bump(head.P(s * f.eyeSep, -0.02), 0.21, 0.13, -0.11);          // eye socket
            bump(head.P(s * f.eyeSep, 0.01), 0.13, 0.085, 0.06);           // the eyeball
            bump(head.P(s * f.eyeSep, 0.16), 0.16, 0.06, 0.02 + 0.03 * age);  // lower lid, bags with age
            bump(head.P(s * 0.6, 0.32), 0.22, 0.14, 0.05);                 // cheekbone
            // The hollow of the cheek below the cheekbone, deeper with age and for a slim build.
            bump(head.P(s * 0.62, 0.9 * L), 0.18, 0.22, -(0.025 + 0.03 * age + (c_.build < 0 ? 0.02 : 0)));
            bump(head.P(s * f.mouthW, f.mouthY), 0.05, 0.05, -0.03);        // mouth corners
            bump(head.P(s * 0.36, -0.78), 0.3, 0.2, 0.03);                  // forehead
            // The fold from the nose to the mouth, and the fullness of the cheek beside it.
            const QPointF fa = head.P(s * (f.noseW + 0.1), f.noseLen + 0.02), fb = head.P(s * (f.noseW + 0.18), f.mouthY + 0.14);
            // The fold from nose to mouth is a negative ridge, 0.01 deep when young and 0.04 at 70
            // and over.
            ridges.push_back({fa, fb, -(0.01 + 0.03 * age), -(0.005 + 0.02 * age), 0.035 * R, 0.04 * R});
            const QPointF ca = head.P(s * (f.noseW + 0.22), f.noseLen + 0.02), cb = head.P(s * (f.noseW + 0.3), f.mouthY + 0.16);
            // The fullness beside the fold. A stout build adds 0.02, since the bool converts to 0
            // or 1.
            ridges.push_back({ca, cb, 0.01 + 0.02 * age + 0.02 * (c_.build > 0), 0.01 + 0.02 * age, 0.07 * R, 0.08 * R});
        }
        bump(head.P(0, -0.27), 0.12, 0.1, 0.03);
        bump(head.P(0, f.noseLen + 0.1), 0.16, 0.045, -0.04);
        bump(head.P(0, f.noseLen + 0.18), 0.09, 0.07, 0.025);
        bump(head.P(0, f.mouthY - 0.035, 0.02), f.mouthW * 0.8, 0.045, 0.04 * f.lipFull);
        bump(head.P(0, f.mouthY + 0.075, 0.02), f.mouthW * 0.65, 0.055, 0.055 * f.lipFull);
        bump(head.P(0, f.mouthY + 0.19), 0.2, 0.04, -0.025);
        bump(head.P(0, 1.40 * L), 0.2 * f.chin, 0.12, 0.06);

        std::vector<Tint> tints;
        auto tint = [&](QPointF c, double sx, double sy, double r, double g, double b) { tints.push_back({c, sx * R, sy * R, r, g, b}); };
        // Scales the reddening: 1.4 for rosy skin, 0.4 for brown and 1 otherwise. For rosy skin,
        // the cheek's green and blue factors become 1 - 0.07 = 0.93.
        const double rosy = c_.skin == kRosy ? 1.4 : (c_.skin == kBrown ? 0.4 : 1.0);
        for (int s = -1; s <= 1; s += 2) {
            tint(head.P(s * 0.55, 0.45), 0.26, 0.2, 1.0, 1 - 0.05 * rosy, 1 - 0.05 * rosy);
            tint(head.P(s * f.eyeSep, 0.06), 0.2, 0.1, 0.93, 0.88, 0.9);
        }
        tint(head.P(0, f.noseLen - 0.05, f.noseDepth), 0.11, 0.09, 1.0, 1 - 0.04 * rosy, 1 - 0.05 * rosy);
        // The shaved beard's shadow on dark-haired men.
        const QColor nat = QColor::fromRgb(c_.hair);
        // Strength from the mean of the natural hair's channels: a mean of 40 or less gives 1, and
        // a mean of 65 gives 0.75. It is zero up to age 18 and in engravings.
        const double dark = Clamp01((140 - (nat.red() + nat.green() + nat.blue()) / 3.0) / 100.0) * (l_.age > 18 ? 1 : 0) * (l_.style == Style::Engraving ? 0 : 1);
        if (dark > 0) {
            const double k = 0.09 * dark;
            tint(head.P(0, f.mouthY + 0.32), 0.42, 0.22, 1 - k, 1 - k * 0.8, 1 - k * 0.45);
            tint(head.P(0, f.noseLen + 0.16), 0.26, 0.06, 1 - k, 1 - k * 0.8, 1 - k * 0.45);
            for (int s = -1; s <= 1; s += 2) tint(head.P(s * 0.58, 1.05 * L), 0.24, 0.3, 1 - k, 1 - k * 0.8, 1 - k * 0.45);
        }

        const QPainterPath path = head.Path();
        const QRectF box = path.boundingRect().adjusted(-2, -2, 2, 2);
        const int x0 = int(std::floor(box.left())), y0 = int(std::floor(box.top()));
        const int w = int(std::ceil(box.right())) - x0, h = int(std::ceil(box.bottom())) - y0;
        // Every pixel of the box is written in the loop below, so the initial -2 is never read.
        std::vector<double> depth(size_t(w) * size_t(h), -2.0);
        const double s = head.sinYaw(), c = std::sqrt(1 - s * s);
        for (int j = 0; j < h; ++j) {
            const double y = y0 + j + 0.5;
            const double yu = (y - eyeY_) / R;
            const SliceTab sl = head.slice(yu);
            // Along the turned slice, screen x = zc·sin + H·cos(θ - φ), with A = a·cos and B =
            // b·sin.
            const double A = sl.a * c, B = sl.b * s, H = std::hypot(A, B), phi = std::atan2(B, A);
            for (int i = 0; i < w; ++i) {
                const double X = (x0 + i + 0.5 - head.cx()) / R;
                // Solves for the slice angle whose point lands at this pixel. Pixels outside the
                // outline are clamped to the rim, so the central differences taken later across
                // the edge stay smooth.
                const double rhs = std::clamp((X - sl.zc * s) / H, -1.0, 1.0);
                const double ac = std::acos(rhs);
                double best = -1e9;
                // Of the two angles that land here, the one nearer the viewer (larger turned
                // depth) is the visible surface.
                for (const double th : {phi + ac, phi - ac}) best = std::max(best, -sl.a * s * std::cos(th) + (sl.zc + sl.b * std::sin(th)) * c);
                depth[size_t(j) * size_t(w) + size_t(i)] = best;
            }
        }
        for (const Bump& b : bumps) {
            // Each bump only touches pixels within three standard deviations, clipped to the map.
            const int i0 = std::max(0, int(b.c.x() - 3 * b.sx) - x0), i1 = std::min(w - 1, int(b.c.x() + 3 * b.sx) - x0 + 1);
            const int j0 = std::max(0, int(b.c.y() - 3 * b.sy) - y0), j1 = std::min(h - 1, int(b.c.y() + 3 * b.sy) - y0 + 1);
            for (int j = j0; j <= j1; ++j) {
                const double dy = (y0 + j + 0.5 - b.c.y()) / b.sy;
                for (int i = i0; i <= i1; ++i) {
                    const double dx = (x0 + i + 0.5 - b.c.x()) / b.sx;
                    depth[size_t(j) * size_t(w) + size_t(i)] += b.h * std::exp(-0.5 * (dx * dx + dy * dy));
                }
            }
        }
        for (const Ridge& rg : ridges) {
            const QPointF ab = rg.b - rg.a;
            const double len2 = std::max(1e-6, ab.x() * ab.x() + ab.y() * ab.y());
            const double wmax = std::max(rg.wa, rg.wb);
            const int i0 = std::max(0, int(std::min(rg.a.x(), rg.b.x()) - 3 * wmax) - x0), i1 = std::min(w - 1, int(std::max(rg.a.x(), rg.b.x()) + 3 * wmax) - x0 + 1);
            const int j0 = std::max(0, int(std::min(rg.a.y(), rg.b.y()) - 3 * wmax) - y0), j1 = std::min(h - 1, int(std::max(rg.a.y(), rg.b.y()) + 3 * wmax) - y0 + 1);
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) {
                    const QPointF q(x0 + i + 0.5 - rg.a.x(), y0 + j + 0.5 - rg.a.y());
                    // t is the position along the segment, from 0 at a to 1 at b. Past the ends,
                    // tc stops at the end point.
                    const double t = (q.x() * ab.x() + q.y() * ab.y()) / len2;
                    const double tc = std::clamp(t, 0.0, 1.0);
                    const double dx = q.x() - ab.x() * tc, dy = q.y() - ab.y() * tc;
                    const double wdt = rg.wa + (rg.wb - rg.wa) * tc;
                    // Past either end the ridge keeps falling off along its axis, so it rounds off
                    // instead of stopping at a hard edge.
                    const double along = (t - tc) * std::sqrt(len2) / wdt;
                    depth[size_t(j) * size_t(w) + size_t(i)] += (rg.ha + (rg.hb - rg.ha) * tc) * std::exp(-0.5 * ((dx * dx + dy * dy) / (wdt * wdt) + along * along));
                }
        }
        QImage img(w, h, QImage::Format_RGB32);
        const LightDir Ld = light_;
        const double hx = Ld.x, hy = Ld.y, hz = Ld.z + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
        const uint32_t seed = uint32_t(HashText(c_.key, 3));
        for (int j = 0; j < h; ++j) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(j));
            for (int i = 0; i < w; ++i) {
                auto D = [&](int ii, int jj) { return depth[size_t(std::clamp(jj, 0, h - 1)) * size_t(w) + size_t(std::clamp(ii, 0, w - 1))] * R; };
                // Central differences of the depth converted to pixels. The normal (-dx, -dy, 1)
                // then has the right slope against the picture plane.
                const double dx = (D(i + 1, j) - D(i - 1, j)) / 2, dy = (D(i, j + 1) - D(i, j - 1)) / 2;
                const double n = std::sqrt(dx * dx + dy * dy + 1);
                const double nx = -dx / n, ny = -dy / n, nz = 1 / n;
                const double d = nx * Ld.x + ny * Ld.y + nz * Ld.z;
                // Wrapped lighting mapped to 0.16..1, so even a surface facing away from the light
                // keeps 16% of the ramp.
                const double t = 0.16 + 0.84 * Clamp01((d + 0.3) / 1.26);  // a fill light keeps the far cheek readable
                // A tight highlight (power 30) of at most 12% white, tinted slightly warm by the
                // 255/245/235 weights.
                const double shine = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 30) * 0.12;
                double r = 0, g = 0, b = 0;
                {
                    const QColor base = Ramp(t, Shade(f.skinShadow, 0.72), f.skinMid, f.skinLight);
                    // Light scattered under the skin warms the edge of the shadow.
                    const double warm = std::exp(-std::pow((t - 0.38) / 0.14, 2)) * 0.10;
                    // Where t is near 0.38 (the edge of the shadow), red rises by up to 10% while
                    // green drops 2% and blue 5%.
                    r = base.red() * (1 + warm), g = base.green() * (1 - warm * 0.2), b = base.blue() * (1 - warm * 0.5);
                }
                const double px = x0 + i + 0.5, py = y0 + j + 0.5;
                for (const Tint& tn : tints) {
                    const double ex = (px - tn.c.x()) / tn.sx, ey = (py - tn.c.y()) / tn.sy;
                    const double e2 = ex * ex + ey * ey;
                    // Tints only reach three standard deviations, beyond which their effect is
                    // under 1.2% and is skipped.
                    if (e2 > 9) continue;
                    const double k = std::exp(-0.5 * e2);
                    r *= 1 - k * (1 - tn.r), g *= 1 - k * (1 - tn.g), b *= 1 - k * (1 - tn.b);
                }
                // A ±1.5% variation of the skin's brightness, from noise seeded by the composer's
                // key, so it does not change between his portraits.
                const double mottle = 1 + 0.03 * (Noise(px * 0.35, py * 0.35, seed) - 0.5);
                r = r * mottle + shine * 255, g = g * mottle + shine * 245, b = b * mottle + shine * 235;
                line[i] = qRgb(ClampByte(r), ClampByte(g), ClampByte(b));
            }
        }
        DrawLit(p, path, QRectF(x0, y0, w, h), img);
        // Kept for HairFront, which clips the hair's shadow to the skin.
        headPath_ = path;
    }

    // ---- eyes, brows, nose, mouth, lines of age ----
    void Eye(QPainter& p, const Head& head, int s) {
        // s = -1 is the left eye and s = +1 the right, at frontal offset s·eyeSep.
        const double u = s * f_.eyeSep;
        const QPointF c = head.P(u, 0);
        const double k = head.Scale(u, 0);
        // Only the width is foreshortened by the turn. Eyes over 60 open 15% less.
        const double w = f_.eyeW * R_ * k, h = f_.eyeW * R_ * f_.eyeOpen * (l_.age > 60 ? 0.85 : 1.0);
        const double inner = -s;
        // The inner corner a sits slightly lower than the outer corner b.
        const QPointF a = c + QPointF(inner * w * 0.5, h * 0.12), b = c + QPointF(-inner * w * 0.5, -h * 0.02);
        QPainterPath eye;
        eye.moveTo(a);
        eye.cubicTo(a + QPointF(-inner * w * 0.22, -h * 1.0), b + QPointF(inner * w * 0.38, -h * 0.95), b);
        eye.cubicTo(b + QPointF(inner * w * 0.3, h * 0.7), a + QPointF(-inner * w * 0.3, h * 0.72), a);
        eye.closeSubpath();
        const bool lit = s == l_.light;
        p.fillPath(eye, lit ? QColor(212, 200, 188) : QColor(168, 156, 146));
        p.save();
        p.setClipPath(eye, Qt::IntersectClip);
        // The irises shift against the turn by up to 0.32 of the eye's width, scaled by gaze.
        const double gaze = -head.sinYaw() * l_.gaze * 0.32 * w;
        const QPointF ic = c + QPointF(gaze, h * 0.02);
        const double ir = h * 0.66;
        QRadialGradient g(ic, ir);
        g.setColorAt(0, Shade(f_.iris, 1.3));
        g.setColorAt(0.65, f_.iris);
        g.setColorAt(1, Shade(f_.iris, 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The iris is narrowed by the same foreshortening as the eye, by up to 25%.
        p.drawEllipse(ic, ir * (0.75 + 0.25 * k), ir);
        p.setBrush(QColor(14, 10, 8));
        p.drawEllipse(ic, ir * 0.4 * (0.75 + 0.25 * k), ir * 0.4);
        QLinearGradient lid(0, c.y() - h, 0, c.y() + h * 0.3);
        lid.setColorAt(0, QColor(50, 30, 24, 215));
        lid.setColorAt(1, QColor(50, 30, 24, 0));
        // The upper lid's shadow falls over the eye, faded out towards its lower part; the clip
        // keeps it inside the eye.
        p.fillRect(QRectF(c.x() - w, c.y() - h, 2 * w, h * 1.3), lid);
        p.setBrush(QColor(255, 255, 255, 210));
        // A catchlight on the iris, on the side of the light.
        p.drawEllipse(ic + QPointF(l_.light * ir * 0.32, -ir * 0.32), ir * 0.15, ir * 0.15);
        p.restore();
        QPainterPath upper;
        upper.moveTo(a);
        upper.cubicTo(a + QPointF(-inner * w * 0.22, -h * 1.0), b + QPointF(inner * w * 0.38, -h * 0.95), b);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(34, 20, 16, 235), std::max(1.0, h * 0.26), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(upper);
        QPainterPath crease;
        // The lid crease sits 1.15 eye heights above the corners with no lid weight, and 0.75 with
        // the heaviest lid.
        const double lift = h * (1.15 - 0.4 * f_.lidHeavy);
        crease.moveTo(a + QPointF(-inner * w * 0.12, -h * 0.25));
        crease.cubicTo(a + QPointF(-inner * w * 0.3, -lift - h * 0.3), b + QPointF(inner * w * 0.3, -lift - h * 0.2), b + QPointF(inner * w * 0.05, -h * 0.15));
        p.setPen(QPen(WithAlpha(Shade(f_.skinShadow, 0.65), 120), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
        QPainterPath lower;
        lower.moveTo(a + QPointF(-inner * w * 0.1, h * 0.12));
        lower.cubicTo(a + QPointF(-inner * w * 0.3, h * 0.72), b + QPointF(inner * w * 0.3, h * 0.72), b);
        p.setPen(QPen(WithAlpha(Shade(f_.skinShadow, 0.7), 90), 0.6));
        p.drawPath(lower);
    }

    void Brow(QPainter& p, const Head& head, int s) {
        const double y0 = -f_.browGap - 0.06;
        std::vector<QPointF> top, bottom;
        const double thick = f_.browThick * R_ * (l_.age > 60 ? 1.15 : 1.0);
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            const double u = s * (f_.eyeSep - 0.2 + 0.45 * t);
            // The arch peaks near t ≈ 0.59, where sin(0.85πt) reaches 1, at 2.2 · browArch.
            const double arch = f_.browArch * std::sin(t * M_PI * 0.85) * 2.2;
            const QPointF pt = head.P(u, y0 - arch - 0.03 * t);
            // Thickness tapers to 40% at the outer end. The second factor ramps from 0.6 at the
            // inner end to full by a third of the way along.
            const double th = thick * (1.0 - 0.6 * t) * (0.6 + 0.4 * std::sin(std::min(1.0, t * 3) * M_PI / 2));
            top.push_back(pt - QPointF(0, th * 0.6));
            bottom.push_back(pt + QPointF(0, th * 0.4));
        }
        std::vector<QPointF> outline(top.begin(), top.end());
        // The top edge inner to outer, then the bottom edge back, give one closed outline.
        outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
        const QPainterPath brow = SmoothPath(outline, true);
        // The brows keep some of the natural colour (40%) as the hair greys.
        const QColor bc = Mix(Shade(l_.hair, 0.7), Shade(QColor::fromRgb(c_.hair), 0.75), 0.4);
        p.fillPath(brow, WithAlpha(Shade(bc, 0.85), 215));
        Strands(p, brow, rng_, bc, head.P(s * (f_.eyeSep - 0.45), y0 + 0.1), 0.2, 50, 3.2, 0.3, 0.5, 140);
    }

    void Nose(QPainter& p, const Head& head) {
        const double base = f_.noseLen;
        const double nw = f_.noseW * R_;
        for (int s = -1; s <= 1; s += 2) {
            const QPointF n = head.P(s * f_.noseW * 0.42, base + 0.045, f_.noseDepth * 0.45);
            const double k = head.Scale(s * f_.noseW * 0.42, base);
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(QColor(60, 30, 24), 190));
            // Each nostril is narrowed by up to half as the nose turns away.
            p.drawEllipse(n, nw * 0.26 * (0.5 + 0.5 * k), R_ * 0.032);
            // The crease of the wing.
            const QPointF wing = head.P(s * f_.noseW * 1.0, base + 0.0, f_.noseDepth * 0.3);
            QPainterPath ala;
            ala.moveTo(wing + QPointF(-s * nw * 0.05, -R_ * 0.1));
            ala.cubicTo(wing + QPointF(s * nw * 0.3 * k, -R_ * 0.05), wing + QPointF(s * nw * 0.25 * k, R_ * 0.06), wing + QPointF(-s * nw * 0.2, R_ * 0.065));
            // The crease at the wing of the nose is fainter on the lit side.
            p.setPen(QPen(WithAlpha(Shade(f_.skinShadow, 0.6), s == l_.light ? 70 : 120), 0.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ala);
        }
    }

    void Mouth(QPainter& p, const Head& head) {
        const double y = f_.mouthY, w = f_.mouthW;
        const QPointF l = head.P(-w, y + 0.02, 0.02), r = head.P(w, y + 0.02, 0.02), m = head.P(0, y, 0.05);
        // The upper lip thins by 25% and the lower by 20% after 55.
        const double up = R_ * 0.06 * f_.lipFull * (l_.age > 55 ? 0.75 : 1.0);
        const double lo = R_ * 0.09 * f_.lipFull * (l_.age > 55 ? 0.8 : 1.0);
        QPainterPath upper;
        upper.moveTo(l);
        upper.cubicTo(l + QPointF((m.x() - l.x()) * 0.5, -up * 0.9), m + QPointF(-R_ * 0.06, -up * 1.2), m + QPointF(0, -up * 0.8));
        upper.cubicTo(m + QPointF(R_ * 0.06, -up * 1.2), r + QPointF((m.x() - r.x()) * 0.5, -up * 0.9), r);
        upper.quadTo(m + QPointF(0, up * 0.3), l);
        QPainterPath lower;
        lower.moveTo(l);
        lower.quadTo(m + QPointF(0, up * 0.3), r);
        lower.cubicTo(r + QPointF((m.x() - r.x()) * 0.4, lo * 1.4), l + QPointF((m.x() - l.x()) * 0.4, lo * 1.4), l);
        // The colour of the lips laid over the lit skin.
        p.save();
        // Multiply lets the lit skin's shading and highlight show through the lip colour.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        const QColor lipTint = c_.skin == kBrown ? QColor(196, 150, 146) : QColor(222, 150, 142);
        p.fillPath(upper, Shade(lipTint, 0.9));
        p.fillPath(lower, lipTint);
        p.restore();
        QPainterPath line;
        line.moveTo(l + QPointF(-R_ * 0.02, 0));
        line.quadTo(m + QPointF(0, up * 0.35), r + QPointF(R_ * 0.02, 0));
        p.setPen(QPen(QColor(70, 30, 26, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }

    // Nothing before 40. The strength then grows to full at 70 and sets the alpha of every line.
    void AgeLines(QPainter& p, const Head& head) {
        const double a = Clamp01((l_.age - 40) / 30.0);
        if (a <= 0) return;
        const QColor line = WithAlpha(Shade(f_.skinShadow, 0.7), int(30 + 60 * a));
        p.setBrush(Qt::NoBrush);
        for (int s = -1; s <= 1; s += 2) {
            // Crow's feet, two short lines at the outer corner of each eye, only after 50.
            if (l_.age > 50) {
                for (int k = 0; k < 2; ++k) {
                    const QPointF o = head.P(s * (f_.eyeSep + f_.eyeW * 0.55), 0.02 + k * 0.07);
                    p.setPen(QPen(WithAlpha(line, int(50 * a)), 0.5));
                    p.drawLine(o, o + QPointF(s * R_ * 0.1, R_ * (k - 0.5) * 0.08));
                }
            }
        }
        // Three shallow arcs across the forehead, each higher one slightly shorter.
        for (int k = 0; k < 3; ++k) {
            const double yu = -0.62 - k * 0.11;
            QPainterPath f;
            f.moveTo(head.P(-0.36 + k * 0.04, yu + 0.02));
            f.quadTo(head.P(0, yu - 0.03), head.P(0.36 - k * 0.04, yu + 0.02));
            p.setPen(QPen(WithAlpha(line, int(45 * a)), 0.6));
            p.drawPath(f);
        }
    }

    // The age lines come first so the eyes and brows paint over them.
    void Features(QPainter& p, const Head& head) {
        AgeLines(p, head);
        for (int s = -1; s <= 1; s += 2) {
            Eye(p, head, s);
            Brow(p, head, s);
        }
        Nose(p, head);
        Mouth(p, head);
    }

    // ---- beards ----
    void BeardOn(QPainter& p, const Head& head) {
        // The beard whitens only once grey passes 0.3, then keeps pace with it.
        const QColor col = Mix(Shade(l_.hair, 0.95), QColor(236, 234, 230), l_.grey > 0.3 ? std::min(1.0, l_.grey * 1.1) : 0);
        const double L = f_.len;
        const Beard kind = c_.beard;
        QPainterPath shape;
        // Runs down the outline from just above the eye line to toYu, then back up on the face at
        // the slice's edge minus a width that narrows by 75% at its foot.
        auto sideburn = [&](int s, double toYu, double width) {
            // A strip in front of the ear, narrowing to a point at its foot.
            std::vector<QPointF> pts;
            for (int i = 0; i <= 6; ++i) {
                const double yu = -0.3 + (toYu + 0.3) * i / 6.0;
                const auto o = head.Outline(yu);
                pts.push_back({(s < 0 ? o.first : o.second) - s * 0.8, head.Y(yu)});
            }
            for (int i = 6; i >= 0; --i) {
                const double yu = -0.3 + (toYu + 0.3) * i / 6.0;
                pts.push_back(head.P(s * (head.slice(yu).a - width * (1.0 - 0.75 * i / 6.0)), yu));
            }
            return SmoothPath(pts, true);
        };
        // A big beard hangs a full R below the chin, the others 0.3 R.
        const double beardLen = kind == Beard::BigBeard ? 1.0 : 0.3;
        if (kind == Beard::Beard || kind == Beard::BigBeard || kind == Beard::Chops || kind == Beard::ChinStrap) {
            std::vector<QPointF> pts;
            const double top = -0.3, chin = 1.58 * L;
            const int n = 12;
            // How far the beard stands out beyond the outline at its lowest point: least for the
            // chin strap, most for the big beard.
            const double grow = kind == Beard::ChinStrap ? 0.06 : (kind == Beard::BigBeard ? 0.2 : 0.1);
            for (int i = 0; i <= n; ++i) {
                const double yu = top + (chin - top) * i / n;
                const auto o = head.Outline(yu);
                const double t = double(i) / n;
                // Outward growth rises linearly down the face, while the downward hang grows with
                // t⁴, so only the lower part of the beard drops.
                pts.push_back({o.first - R_ * grow * t * 1.4, head.Y(yu) + R_ * beardLen * std::pow(t, 4)});
            }
            // The beard's lowest point below the middle of the chin, closing the outer edge
            // between the two sides.
            pts.push_back(head.P(0, chin) + QPointF(0, R_ * (beardLen + 0.18)));
            for (int i = n; i >= 0; --i) {
                const double yu = top + (chin - top) * i / n;
                const auto o = head.Outline(yu);
                const double t = double(i) / n;
                pts.push_back({o.second + R_ * grow * t * 1.4, head.Y(yu) + R_ * beardLen * std::pow(t, 4)});
            }
            std::vector<QPointF> inner;
            if (kind == Beard::ChinStrap) {
                for (int i = 0; i <= n; ++i) {
                    const double yu = top + (chin - top) * i / n;
                    // The chin strap's inner edge runs 84% of the way out on each slice, leaving a
                    // band along the jaw.
                    inner.push_back(head.P(head.slice(yu).a * 0.84, yu + 0.05));
                }
                inner.push_back(head.P(0, chin - 0.06));
                for (int i = n; i >= 0; --i) {
                    const double yu = top + (chin - top) * i / n;
                    inner.push_back(head.P(-head.slice(yu).a * 0.84, yu + 0.05));
                }
            } else {
                // The inner edge passes down the cheek to below the nose. Chops stay further out
                // and then skip the mouth, dipping below the chin; the full beard arcs under the
                // mouth.
                const double cheekU = kind == Beard::Chops ? 0.64 : 0.74;
                inner.push_back(head.P(0.84, top));
                inner.push_back(head.P(cheekU, 0.5));
                inner.push_back(head.P(f_.mouthW + 0.16, f_.noseLen + 0.14));
                if (kind == Beard::Chops) {
                    inner.push_back(head.P(f_.mouthW + 0.12, 1.25 * L));
                    inner.push_back(head.P(0.5, 1.45 * L));
                    inner.push_back(head.P(0, 1.7 * L));
                    inner.push_back(head.P(-0.5, 1.45 * L));
                    inner.push_back(head.P(-f_.mouthW - 0.12, 1.25 * L));
                } else {
                    inner.push_back(head.P(f_.mouthW + 0.08, f_.mouthY + 0.05));
                    inner.push_back(head.P(f_.mouthW * 0.6, f_.mouthY + 0.2));
                    inner.push_back(head.P(0, f_.mouthY + 0.2 * f_.lipFull + 0.05));
                    inner.push_back(head.P(-f_.mouthW * 0.6, f_.mouthY + 0.2));
                    inner.push_back(head.P(-f_.mouthW - 0.08, f_.mouthY + 0.05));
                }
                inner.push_back(head.P(-f_.mouthW - 0.16, f_.noseLen + 0.14));
                inner.push_back(head.P(-cheekU, 0.5));
                inner.push_back(head.P(-0.84, top));
            }
            std::vector<QPointF> all(pts.begin(), pts.end());
            all.insert(all.end(), inner.begin(), inner.end());
            shape = SmoothPath(all, true);
            // Cutting an ellipse out at the chin leaves the chin shaved between the two chops.
            if (kind == Beard::Chops) {
                QPainterPath cut;
                cut.addEllipse(head.P(0, chin) + QPointF(0, R_ * 0.05), R_ * 0.5, R_ * 0.35);
                shape = shape.subtracted(cut);
            }
        }
        // shape may still be empty here; uniting an empty path with a strip gives the strip.
        if (kind == Beard::Sideburns || kind == Beard::MoustacheSide)
            for (int s = -1; s <= 1; s += 2) shape = shape.united(sideburn(s, kind == Beard::MoustacheSide ? 0.8 : 0.5, 0.13));
        if (kind == Beard::Goatee) {
            std::vector<QPointF> g = {head.P(-0.15, f_.mouthY + 0.19), head.P(0.15, f_.mouthY + 0.19), head.P(0.2, 1.5 * L), head.P(0, 1.6 * L) + QPointF(0, R_ * 0.3),
                                      head.P(-0.2, 1.5 * L)};
            shape = shape.united(SmoothPath(g, true));
        }
        // Kinds without a shape here (Moustache alone) skip straight to the moustache.
        if (!shape.isEmpty()) {
            const QRectF box = shape.boundingRect();
            DrawLit(p, shape, box,
                    VolumeLight(box, head.P(0, 0.9 * L) + QPointF(0, R_ * beardLen * 0.5), R_ * 1.2, R_ * (1.1 + beardLen), light_, Shade(col, 0.55), Shade(col, 0.92), Shade(col, 1.2),
                                0.05));
            Strands(p, shape, rng_, col, head.P(0, 0.3), 0.25, 520, 7, 1.5, 0.7, 120);
            // A second, unclipped pass lets stray hairs stand out over the beard's edge.
            Strands(p, shape, rng_, col, head.P(0, 0.3), 0.3, 60, 6, 1.2, 0.6, 90, false);
        }
        // Full beards and the goatee get an opening in lip colour over the mouth, which the beard
        // would otherwise cover.
        if (kind == Beard::Beard || kind == Beard::BigBeard || kind == Beard::Goatee) {
            const QPointF m = head.P(0, f_.mouthY + 0.08, 0.04);
            p.setPen(Qt::NoPen);
            p.setBrush(Mix(f_.skinMid, QColor(170, 90, 84), 0.4));
            p.drawEllipse(m, f_.mouthW * R_ * 0.5, R_ * 0.05);
        }
        if (kind == Beard::Moustache || kind == Beard::MoustacheSide || kind == Beard::Beard || kind == Beard::BigBeard || kind == Beard::Goatee) {
            // The side-moustache's ends droop further below the mouth.
            const double droop = kind == Beard::MoustacheSide ? 0.22 : 0.12;
            std::vector<QPointF> m = {
                head.P(0, f_.noseLen + 0.1, 0.06),
                head.P(0.2, f_.noseLen + 0.09, 0.04),
                head.P(f_.mouthW + 0.1, f_.mouthY + droop),
                head.P(f_.mouthW * 0.5, f_.mouthY + 0.0, 0.04),
                head.P(0, f_.mouthY - 0.03, 0.05),
                head.P(-f_.mouthW * 0.5, f_.mouthY + 0.0, 0.04),
                head.P(-f_.mouthW - 0.1, f_.mouthY + droop),
                head.P(-0.2, f_.noseLen + 0.09, 0.04),
            };
            const QPainterPath ms = SmoothPath(m, true);
            const QRectF box = ms.boundingRect();
            DrawLit(p, ms, box, VolumeLight(box, box.center(), box.width() * 0.6, box.height() * 1.2, light_, Shade(col, 0.45), Shade(col, 0.85), Shade(col, 1.2), 0.05));
            Strands(p, ms, rng_, col, head.P(0, f_.noseLen), 0.2, 110, 4, 0.6, 0.6, 130);
        }
    }

    // ---- hair on top ----
    QPainterPath HairCap(const Head& head, double volume, double sideYu, double hairline, double recede, bool ragged, double part) {
        // A closed outline of the hair on the head: an outer arc over the top that stands out by
        // `volume` R, and an inner hairline across the forehead that recedes by `recede`.
        std::vector<QPointF> outer;
        const int n = 30;
        const double top = head.top();
        const QPointF centre(head.cx() - head.sinYaw() * 0.1 * R_, head.Y(-0.35));
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n;
            const double ang = M_PI * (1 - t);
            // At t = 0 and t = 1 (angles π and 0) the point is at sideYu beside the head; at t =
            // 0.5 it reaches the crown.
            const double yu = top + (sideYu - top) * (1 - std::sin(ang));
            const auto o = head.Outline(std::max(yu, top + 0.02));
            QPointF pt(t < 0.5 ? o.first : o.second, head.Y(yu));
            // Points within 0.03 of the crown are replaced by a short horizontal span 0.6 R wide,
            // so the top of the hair does not narrow to a point.
            if (yu <= top + 0.03) pt = QPointF(head.cx() + (t - 0.5) * 0.6 * R_ - head.sinYaw() * 0.2 * R_, head.Y(top));
            // The volume is 20% of full at the sides and full at the top, with ragged hair varying
            // from 65% to 135% around the arc.
            double v = volume * R_ * (0.2 + 0.8 * std::pow(std::sin(ang), 1.5));
            v *= ragged ? 0.65 + 0.7 * Noise(t * 16, 0.5, uint32_t(l_.seed)) : 0.9 + 0.2 * Noise(t * 6, 0.5, uint32_t(l_.seed));
            // More volume on the side away from the parting.
            v *= 1 + 0.25 * part * (t - 0.5);
            QPointF d = pt - centre;
            const double dl = std::hypot(d.x(), d.y());
            // Each point moves away from a centre 0.35 R above the eyes, along the line joining
            // them.
            if (dl > 0) pt += d / dl * v;
            outer.push_back(pt);
        }
        std::vector<QPointF> inner;
        const int m = 14;
        for (int i = 0; i <= m; ++i) {
            const double u = 0.95 - 1.9 * i / double(m);
            const double au = std::abs(u);
            // The hairline drops 0.3 u² towards the temples, so 0.27 lower at u = ±0.95 than in
            // the middle.
            double yh = hairline + 0.3 * au * au;
            // Recession raises the hairline by 0.35 recede everywhere, and by up to 0.95 recede
            // near |u| = 0.55. Full baldness (recede 0.55) lifts the temples by about 0.52.
            yh -= recede * (0.35 + 0.6 * std::exp(-std::pow((au - 0.55) / 0.22, 2)));
            if (ragged) yh += 0.08 * (Noise(i * 1.7, 3.3, uint32_t(l_.seed)) - 0.3);
            // The hairline never rises above 0.12 below the crown, which keeps the shape from
            // turning inside out.
            inner.push_back(head.P(u, std::max(yh, top + 0.12)));
        }
        // Order of the loop: outer arc left to right, right side, right temple, hairline right to
        // left, left temple, left side.
        std::vector<QPointF> all(outer.begin(), outer.end());
        const auto os = head.Outline(sideYu);
        all.push_back(QPointF(os.second - R_ * 0.1, head.Y(sideYu)));
        all.push_back(head.P(0.92, (sideYu + hairline) / 2));
        all.insert(all.end(), inner.begin(), inner.end());
        all.push_back(head.P(-0.92, (sideYu + hairline) / 2));
        all.push_back(QPointF(os.first + R_ * 0.1, head.Y(sideYu)));
        return SmoothPath(all, true);
    }

    // The mass of the hair, lit as a volume over the skull, with streaks that run away from
    // `flow` (the crown or the parting) the way the hair is combed.
    void LitHair(QPainter& p, const Head& head, const QPainterPath& shape, const QColor& col, double volume, double sheen, QPointF flow = QPointF(-1, -1),
                 double streaks = 40, double strength = 0.5) {
        // Like VolumeLight but over the skull's ellipsoid, with streaks that follow the angle
        // around `flow` and vary with distance from it.
        const QRectF box = shape.boundingRect();
        // A negative x marks the default flow point, 1.3 R above the eye line.
        if (flow.x() < 0) flow = head.P(0, -1.3);
        const QPointF centre(head.cx() - head.sinYaw() * 0.15 * R_, head.Y(-0.45));
        // The lit volume grows with the hair's own volume, so bushy hair shades over a larger
        // rounded form.
        const double rx = R_ * (1.05 + volume), ry = R_ * (1.25 + volume);
        const int w = std::max(1, int(std::ceil(box.width()))), h = std::max(1, int(std::ceil(box.height())));
        QImage img(w, h, QImage::Format_RGB32);
        const LightDir L = light_;
        const double hx = L.x, hy = L.y, hz = L.z + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
        const uint32_t seed = uint32_t(l_.seed >> 16);
        const QColor dark = Shade(col, 0.3), mid = Shade(col, 0.82), light = Shade(col, 1.3);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            const double py = box.top() + y + 0.5;
            const double ny = (py - centre.y()) / ry;
            for (int x = 0; x < w; ++x) {
                const double px = box.left() + x + 0.5;
                const double nx = (px - centre.x()) / rx;
                const double nz = std::sqrt(std::max(0.03, 1 - nx * nx - ny * ny));
                const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
                const double d = (nx * L.x + ny * L.y + nz * L.z) / n;
                const double ang = std::atan2(py - flow.y(), px - flow.x()), dist = std::hypot(px - flow.x(), py - flow.y());
                // Two noise layers in polar coordinates around the flow point: streaks spread out
                // from it like combed hair.
                const double streak = Noise(ang * streaks, dist * 0.05, seed) * 0.7 + Noise(ang * streaks * 3.1, dist * 0.1, seed + 1) * 0.3;
                // The streaks scale the light by between 1 - strength/2 and 1 + strength/2. For
                // example, strength 0.5 gives 0.75 to 1.25.
                double t = Clamp01((d + 0.2) / 1.2) * (1 - strength * 0.5 + strength * streak);
                QColor c = Ramp(t, dark, mid, light);
                if (sheen > 0) {
                    const double sp = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / (n * hn)), 8) * sheen * (0.5 + streak);
                    c = Mix(c, QColor(255, 250, 240), sp);
                }
                line[x] = c.rgb();
            }
        }
        DrawLit(p, shape, box, img);
    }

    void HairFront(QPainter& p, const Head& head) {
        // Under a cap or beret only a low band of hair shows at the sides, whatever the style.
        if ((c_.flags & kCap) || l_.beret) {
            const QPainterPath cap = HairCap(head, 0.08, 0.35, -0.75, 0, false, 0);
            LitHair(p, head, cap, l_.hair, 0.1, 0.1);
            Strands(p, cap, rng_, l_.hair, head.P(0, -1.3), 0.3, 200, 6, 1, 0.8);
            return;
        }
        const Hair st = c_.style;
        // Defaults, all overwritten by the switch for every style.
        double volume = 0.14, sideYu = 0.2, hairline = -0.84;
        bool ragged = false;
        switch (st) {
            case Hair::Short: volume = 0.13; sideYu = 0.0; break;
            case Hair::Wavy: volume = 0.2; sideYu = 0.3; break;
            case Hair::Curly: volume = 0.24; sideYu = 0.3; ragged = true; break;
            case Hair::Long: volume = 0.2; sideYu = 0.6; break;
            case Hair::Slick: volume = 0.09; sideYu = 0.0; hairline = -0.9; break;
            case Hair::Wild: volume = 0.42; sideYu = 0.35; ragged = true; break;
            case Hair::Cropped: volume = 0.05; sideYu = -0.15; hairline = -0.92; break;
        }
        // A Regency head wears its hair low on the forehead, except the slick style.
        if (l_.era == Era::Regency && st != Hair::Slick) hairline = -0.72;  // brushed forward
        // Parted styles part to the same side in every portrait of a composer, from the key's hash
        // (salt 9).
        const double part = (st == Hair::Short || st == Hair::Wavy || st == Hair::Slick) ? ((HashText(c_.key, 9) % 2) ? 1.0 : -1.0) : 0.0;
        // For example, bald 0.5 gives a recede of 0.275.
        const double recede = l_.bald * 0.55;
        // From three quarters bald on, only a fringe over each ear remains. For example, baldFrom
        // 35 at age 55 gives 0.8.
        if (l_.bald > 0.75) {
            for (int s = -1; s <= 1; s += 2) {
                std::vector<QPointF> pts;
                for (int i = 0; i <= 8; ++i) {
                    const double yu = -0.95 + 1.2 * i / 8.0;
                    const auto o = head.Outline(yu);
                    pts.push_back({(s < 0 ? o.first : o.second) - s * R_ * 0.05, head.Y(yu)});
                }
                for (int i = 8; i >= 0; --i) {
                    const double yu = -0.95 + 1.2 * i / 8.0;
                    // The fringe is thicker on the side where s·sin(yaw) is negative (factor 2)
                    // than on the other (0.6).
                    pts.push_back(head.Side(s, yu, 0.05) + QPointF(-s * R_ * 0.12 * std::sin(M_PI * i / 8.0) * (s * head.sinYaw() < 0 ? 2.0 : 0.6), 0));
                }
                const QPainterPath fringe = SmoothPath(pts, true);
                LitHair(p, head, fringe, l_.hair, 0.1, 0.05);
                Strands(p, fringe, rng_, l_.hair, head.P(0, -1.0), 0.3, 90, 5, 1, 0.7);
            }
            return;
        }
        const QPainterPath cap = HairCap(head, volume, sideYu, hairline, recede, ragged, part);
        // Where the hair meets the forehead it casts a soft shadow.
        {
            // The layer takes the current transform, tilt included. Done returns it blurred at
            // final size, with the tilt already applied.
            SoftLayer sh(p.transform());
            sh.p().fillPath(cap.translated(l_.light * -1.5, 2.5), QColor(60, 30, 20, 120));
            const QImage s = sh.Done(3);
            p.save();
            p.setClipPath(headPath_, Qt::IntersectClip);
            // The transform is reset to the plain kScale scale, so the final-size layer fills the
            // canvas and the tilt is not applied twice. The clip set just before keeps its place.
            p.resetTransform();
            p.scale(kScale, kScale);
            p.drawImage(0, 0, s);
            p.restore();
        }
        // The crown shifts towards the parting, and parted hair flows from the parting itself.
        const QPointF crown = head.P(part * 0.35, -1.3);
        const QPointF flow = part != 0 ? head.P(part * 0.36, -1.15) : crown;
        switch (st) {
            case Hair::Curly:
                LitHair(p, head, cap, l_.hair, volume, 0.12, crown, 26, 0.7);
                Curls(p, cap, rng_, l_.hair, R_ * 0.075, l_.light, 90);
                Strands(p, cap, rng_, l_.hair, crown, 0.9, 200, 7, 3, 0.7, 100);
                break;
            case Hair::Wild:
                LitHair(p, head, cap, l_.hair, volume, 0.1, crown, 16, 0.9);
                Strands(p, cap, rng_, l_.hair, crown, 0.55, 420, R_ * 0.3, 4, 1.1, 120);
                Strands(p, cap, rng_, l_.hair, crown, 0.6, 70, R_ * 0.25, 4, 0.8, 110, false);
                break;
            case Hair::Slick:
            case Hair::Cropped:
                LitHair(p, head, cap, l_.hair, volume, 0.35, flow, 60, 0.35);
                Strands(p, cap, rng_, l_.hair, flow, 0.12, 300, 10, 1.0, 0.5, 90);
                break;
            default:
                LitHair(p, head, cap, l_.hair, volume, 0.2, flow, 40, 0.55);
                Strands(p, cap, rng_, l_.hair, flow, 0.25, 420, 13, 2.5, 0.7, 110);
                Strands(p, cap, rng_, l_.hair, flow, 0.35, 90, 14, 3.0, 0.45, 80, false);
                break;
        }
        if (part != 0) {
            QPainterPath parting;
            parting.moveTo(head.P(part * 0.38, -0.92));
            parting.quadTo(head.P(part * 0.36, -1.2), head.P(part * 0.3, -1.42));
            p.setPen(QPen(WithAlpha(Shade(l_.hair, 0.4), 120), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(parting);
        }
        // Long hair also gets a lock falling to the collar beside each side of the face, over the
        // skin.
        if (st == Hair::Long) {
            for (int s = -1; s <= 1; s += 2) {
                const auto o = head.Outline(0.3);
                const double x = s < 0 ? o.first : o.second;
                // The lock comes down from under the hair of the temple, so that it has no top edge of its own.
                std::vector<QPointF> lock = {QPointF(x + s * R_ * 0.1, head.Y(-0.8)), QPointF(x + s * R_ * 0.22, head.Y(0.9)), QPointF(x + s * R_ * 0.16, head.Y(1.9)),
                                             QPointF(x - s * R_ * 0.02, head.Y(2.05)), QPointF(x - s * R_ * 0.1, head.Y(1.0)), QPointF(x - s * R_ * 0.2, head.Y(-0.7))};
                const QPainterPath lp = SmoothPath(lock, true);
                LitHair(p, head, lp, l_.hair, 0.4, 0.15);
                Strands(p, lp, rng_, l_.hair, QPointF(x, head.Y(-1.0)), 0.08, 160, 14, 2, 0.8);
            }
        }
    }

    // ---- wigs ----
    QColor WigColour() const {
        // kRedHair wins in every wig era.
        if (c_.flags & kRedHair) return QColor(156, 76, 44);
        // A full wig is mostly pale one time in three (75% towards pale), and otherwise stays
        // close to the natural colour (15%). The later wigs are powdered near white.
        if (l_.era == Era::FullWig) return Mix(QColor::fromRgb(c_.hair), QColor(222, 216, 204), (l_.seed % 3 == 0) ? 0.75 : 0.15);
        return QColor(234, 232, 226);
    }

    // The full wig's mass behind the head and shoulders, reaching 3.4 R below the eyes; the coat
    // is painted over its lower part.
    void WigBack(QPainter& p) {
        const QColor col = WigColour();
        QPainterPath mass;
        const double w = R_ * 1.6;
        mass.moveTo(cx_ - w * 0.7, eyeY_ - R_ * 1.4);
        mass.cubicTo(cx_ - w * 1.15, eyeY_ - R_ * 0.5, cx_ - w * 1.25, eyeY_ + R_ * 1.8, cx_ - w * 1.1, eyeY_ + R_ * 3.4);
        mass.lineTo(cx_ + w * 1.1, eyeY_ + R_ * 3.4);
        mass.cubicTo(cx_ + w * 1.25, eyeY_ + R_ * 1.8, cx_ + w * 1.15, eyeY_ - R_ * 0.5, cx_ + w * 0.7, eyeY_ - R_ * 1.4);
        mass.closeSubpath();
        const QRectF box = mass.boundingRect();
        DrawLit(p, mass, box, VolumeLight(box, QPointF(cx_, eyeY_ + R_ * 0.6), w * 1.2, R_ * 3.0, light_, Shade(col, 0.3), Shade(col, 0.65), Shade(col, 0.95), 0));
        Curls(p, mass, rng_, Shade(col, 0.8), R_ * 0.13, l_.light, 150);
    }

    // Locks framing the face on both sides, drawn inside the head's tilt but before ears and skin,
    // so the face covers their inner edges.
    void WigLocks(QPainter& p, const Head& head) {
        const QColor col = WigColour();
        for (int s = -1; s <= 1; s += 2) {
            const auto o = head.Outline(0.0);
            const double x = s < 0 ? o.first : o.second;
            std::vector<QPointF> pts = {
                QPointF(x - s * R_ * 0.05, head.Y(-0.9)), QPointF(x + s * R_ * 0.5, head.Y(-0.6)), QPointF(x + s * R_ * 0.7, head.Y(0.8)),
                QPointF(x + s * R_ * 0.55, head.Y(2.4)),  QPointF(x + s * R_ * 0.1, head.Y(3.1)),  QPointF(x - s * R_ * 0.35, head.Y(2.6)),
                QPointF(x - s * R_ * 0.3, head.Y(1.6)),   QPointF(x - s * R_ * 0.12, head.Y(0.6)),
            };
            const QPainterPath lock = SmoothPath(pts, true);
            const QRectF box = lock.boundingRect();
            DrawLit(p, lock, box, VolumeLight(box, box.center(), box.width() * 0.8, box.height() * 0.6, light_, Shade(col, 0.4), Shade(col, 0.8), Shade(col, 1.15), 0.05));
            Curls(p, lock, rng_, col, R_ * 0.12, l_.light, 160);
        }
    }

    // The full wig is a tall ragged cap of curls with a parting line up the middle; the powdered
    // wig is a smooth cap with rolls over the ears.
    void WigFront(QPainter& p, const Head& head) {
        const QColor col = WigColour();
        if (l_.era == Era::FullWig) {
            const QPainterPath cap = HairCap(head, 0.42, 0.2, -0.95, 0, true, 0);
            LitHair(p, head, cap, col, 0.42, 0.05);
            Curls(p, cap, rng_, col, R_ * 0.12, l_.light, 160);
            p.setPen(QPen(WithAlpha(Shade(col, 0.4), 170), 1.1));
            // The parting line runs from the forehead to above the crown, 0.38 R beyond it.
            p.drawLine(head.P(0, -1.0), head.P(0, -1.45) + QPointF(0, -R_ * 0.38));
            return;
        }
        // A powdered wig: smooth, brushed back, with rolls over the ears.
        const QPainterPath cap = HairCap(head, 0.17, 0.05, -0.98, 0, false, 0);
        LitHair(p, head, cap, col, 0.17, 0.1);
        Strands(p, cap, rng_, Shade(col, 0.92), head.P(0, -0.2), 0.08, 360, 12, 1.5, 0.7, 100);
        // The bag wig always has three rolls a side; the powdered wig has two for an odd seed and
        // one otherwise.
        const int rolls = l_.era == Era::BagWig ? 3 : (l_.seed % 2 ? 2 : 1);
        for (int s = -1; s <= 1; s += 2) {
            // The side turned away once |sin yaw| passes 0.12, where the rolls are drawn shorter.
            const bool far = s * head.sinYaw() > 0.12;
            for (int k = 0; k < rolls; ++k) {
                const double yu = -0.32 + k * 0.27;
                const auto o = head.Outline(yu);
                const double x = (s < 0 ? o.first : o.second);
                // Rolls are 0.42 R long, or 0.26 R on the far side, and 0.23 R thick.
                const double len = R_ * (far ? 0.26 : 0.42), th = R_ * 0.23;
                // The roll lies along the side of the head, its end curling towards the face.
                const QRectF r(s < 0 ? x - len * 0.62 : x - len * 0.38, head.Y(yu) - th / 2, len, th);
                QPainterPath roll;
                roll.addRoundedRect(r, th / 2, th / 2);
                const QRectF box = r.adjusted(-1, -1, 1, 1);
                DrawLit(p, roll, box, VolumeLight(box, QPointF(r.center().x(), r.center().y() - th * 0.1), len * 3, th * 0.62, light_, Shade(col, 0.45), Shade(col, 0.85), Shade(col, 1.1), 0.15));
                const QPointF end(s < 0 ? r.right() - th * 0.48 : r.left() + th * 0.48, r.center().y());
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(WithAlpha(Shade(col, 0.45), 170), 0.7));
                QPainterPath spiral;
                for (int q = 0; q <= 24; ++q) {
                    // 25 points 0.5 rad apart make almost two turns. The radius shrinks to 1 -
                    // 24/30 = 20% of 0.42 th at the centre.
                    const double a = q * 0.5, rad = th * 0.42 * (1 - q / 30.0);
                    const QPointF pt = end + QPointF(-s * rad * std::cos(a), rad * std::sin(a) * 1.05);
                    q ? spiral.lineTo(pt) : spiral.moveTo(pt);
                }
                p.drawPath(spiral);
            }
        }
    }

    // ---- glasses and caps ----
    void Glasses(QPainter& p, const Head& head) {
        // Pince-nez have smaller, darker, thinner rims, no arms, and a cord.
        const bool pince = c_.glasses == 2;
        const QColor frame = pince ? QColor(36, 32, 28) : QColor(80, 64, 34);
        std::vector<QPointF> ends;
        for (int s = -1; s <= 1; s += 2) {
            const double u = s * f_.eyeSep;
            const QPointF c = head.P(u, 0.02, 0.1);
            const double k = head.Scale(u, 0);
            // Lenses narrow with the eye's foreshortening, but not in height.
            const double rx = f_.eyeW * R_ * (pince ? 0.62 : 0.72) * k, ry = f_.eyeW * R_ * (pince ? 0.5 : 0.6);
            p.setBrush(QColor(255, 255, 255, 25));
            p.setPen(QPen(frame, pince ? 0.7 : 0.9));
            p.drawEllipse(c, rx, ry);
            p.setPen(QPen(QColor(255, 255, 255, 100), 0.8));
            p.drawArc(QRectF(c.x() - rx * 0.7, c.y() - ry * 0.7, rx * 1.4, ry * 1.4), 100 * 16, 50 * 16);
            // Each lens's inner edge, the end of the bridge: the left lens's right side and the
            // right lens's left side.
            ends.push_back(c + QPointF(-s * rx, 0));
            // Only spectacles have arms, and only on a visible side, reaching back to the side of
            // the head.
            if (!pince && head.SideVisible(s)) {
                p.setPen(QPen(frame, 0.8));
                p.drawLine(c + QPointF(s * rx, -ry * 0.2), head.Side(s, -0.05, 0.2));
            }
        }
        p.setPen(QPen(frame, 0.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath bridge;
        bridge.moveTo(ends[0]);
        // The bridge rises slightly between the two inner edges.
        bridge.quadTo((ends[0] + ends[1]) / 2 + QPointF(0, -R_ * 0.06), ends[1]);
        p.drawPath(bridge);
        // The cord starts beyond the right lens and falls to the chest.
        if (pince) {
            QPainterPath cord;
            cord.moveTo(ends[1] + QPointF(f_.eyeW * R_ * 1.2, 0));
            cord.cubicTo(ends[1] + QPointF(R_ * 0.8, R_ * 0.8), ends[1] + QPointF(R_ * 0.4, R_ * 1.6), ends[1] + QPointF(R_ * 0.6, R_ * 2.6));
            p.setPen(QPen(QColor(20, 18, 16, 170), 0.5));
            p.drawPath(cord);
        }
    }

    // The beret wins over the cap of the old eras when both apply; each is lit as a volume.
    void Cap(QPainter& p, const Head& head) {
        const QColor col = l_.beret ? QColor(46, 34, 40) : QColor(26, 22, 20);
        QPainterPath cap;
        if (l_.beret) {
            // A soft velvet beret, its crown leaning to one side over a band round the head.
            const auto o = head.Outline(-0.95);
            QPainterPath crown;
            // The beret's crown leans towards the light and is wider than the head.
            crown.addEllipse(QPointF(head.cx() + R_ * 0.2 * l_.light, head.Y(-1.22)), R_ * 1.18, R_ * 0.46);
            QPainterPath band;
            band.moveTo(o.first - R_ * 0.04, head.Y(-0.86));
            band.quadTo(QPointF(head.cx(), head.Y(-0.74)), QPointF(o.second + R_ * 0.04, head.Y(-0.86)));
            band.lineTo(o.second + R_ * 0.02, head.Y(-1.2));
            band.lineTo(o.first - R_ * 0.02, head.Y(-1.2));
            band.closeSubpath();
            cap = crown.united(band);
        } else {
            // The old cap is a dome over the skull, from just above the eyes, with its lower edge
            // curving up in the middle.
            const auto o = head.Outline(-0.7);
            cap.moveTo(o.first - R_ * 0.08, head.Y(-0.5));
            cap.cubicTo(o.first - R_ * 0.15, head.Y(-1.65), o.second + R_ * 0.15, head.Y(-1.65), o.second + R_ * 0.08, head.Y(-0.5));
            cap.quadTo(QPointF(head.cx(), head.Y(-0.86)), QPointF(o.first - R_ * 0.08, head.Y(-0.5)));
            cap.closeSubpath();
        }
        const QRectF box = cap.boundingRect();
        DrawLit(p, cap, box, VolumeLight(box, box.center(), box.width() * 0.6, box.height() * 0.8, light_, Shade(col, 0.5), col, Shade(col, 1.18), 0.08));
    }

    // ---- the manner of the picture ----
    // The manner of the picture, applied to the painted picture at its final size (the
    // engraving's lines are cut at twice the size first).
    QImage Finish() {
        // Two further streams from the seed: bits 8 and up for noise patterns, and a generator on
        // the seed mixed with a constant.
        const uint32_t s = uint32_t(l_.seed >> 8);
        Rng r(l_.seed ^ 0x5151);
        // Engraving redraws the doubled canvas in place, so it must run before the downsample.
        if (l_.style == Style::Engraving) Engrave(r, s);
        // For the Oil manners every pixel of this image is overwritten below; only its size is
        // kept.
        QImage img = Downsample2x(img_);
        const int w = img.width(), h = img.height();
        switch (l_.style) {
            case Style::Oil:
            case Style::OilOval: {
                // Brush marks: each pixel takes the mean of a short stroke through it, the
                // strokes turning slowly across the picture; then the canvas and old varnish.
                const QImage src = Downsample2x(Kuwahara(img_.convertToFormat(QImage::Format_RGB32), 2));
                const bool oval = l_.style == Style::OilOval;
                std::vector<double> wx(static_cast<size_t>(w)), wy(static_cast<size_t>(h));
                // A canvas weave of sines with a period of about 2.5 px, precomputed per column
                // and per row.
                for (int x = 0; x < w; ++x) wx[size_t(x)] = std::sin(x * 2.5);
                for (int y = 0; y < h; ++y) wy[size_t(y)] = std::sin(y * 2.5);
                for (int y = 0; y < h; ++y) {
                    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                    for (int x = 0; x < w; ++x) {
                        // The stroke's direction turns slowly across the picture, following broad
                        // noise over a full circle.
                        const double ang = Noise(x * 0.03, y * 0.03, s) * 6.3;
                        const double dx = std::cos(ang), dy = std::sin(ang);
                        int rr = 0, gg = 0, bb = 0;
                        for (int k = -2; k <= 2; ++k) {
                            // Five samples 0.8 px apart along the stroke through the pixel,
                            // clamped at the edges.
                            const int sx = std::clamp(int(std::lround(x + dx * k * 0.8)), 0, w - 1), sy = std::clamp(int(std::lround(y + dy * k * 0.8)), 0, h - 1);
                            const QRgb c = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[sx];
                            rr += qRed(c), gg += qGreen(c), bb += qBlue(c);
                        }
                        const double grain = Noise(x * 0.15, y * 1.1, s + 1) - 0.5;
                        // Dividing by 5 averages the samples, while the weave (±2.5%) and grain
                        // (±2%) vary the paint.
                        double f = (1.0 + 0.025 * wx[size_t(x)] * wy[size_t(y)] + 0.04 * grain) / 5.0;
                        const double ex = (x - w / 2.0) / (w / 2.0), ey = (y - h / 2.2) / (h / 2.0);
                        // Vignetting starts at 40% of the way to the edges, centred a little above
                        // the middle, and darkens by up to about 30% in the corners.
                        const double v = Clamp01(std::sqrt(ex * ex + ey * ey) - 0.4);
                        f *= 1.0 - 0.3 * v * std::sqrt(v);
                        // The aged varnish warms the colour: red up 2%, green down 1% and blue
                        // down 10%.
                        double fr = rr * f * 1.02, fg = gg * f * 0.99, fb = bb * f * 0.9;
                        if (oval) {
                            // The oval's centre sits at 47% of the height, with radii of 47% of
                            // the width and the height.
                            const double ox = (x - w / 2.0) / (w * 0.47), oy = (y - h * 0.47) / (h * 0.47);
                            const double d = std::sqrt(ox * ox + oy * oy);
                            if (d > 1.0) {
                                // Outside the oval the picture fades in about 0.03 of the radius
                                // to a dark, noisy frame.
                                const double t = Clamp01((d - 1.0) * 30), n = Noise(x * 0.04, y * 0.04, s + 3);
                                fr = fr * (1 - t) + (40 + 32 * n) * t, fg = fg * (1 - t) + (30 + 26 * n) * t, fb = fb * (1 - t) + (22 + 18 * n) * t;
                            }
                            // A thin gilt line along the oval's edge.
                            if (std::abs(d - 1.0) < 0.009) fr = 190, fg = 154, fb = 78;
                        }
                        line[x] = qRgb(ClampByte(fr), ClampByte(fg), ClampByte(fb));
                    }
                }
                break;
            }
            case Style::Engraving: break;
            case Style::Photo: {
                // A blurred copy gives the photograph its slightly soft look.
                QImage soft = img.copy();
                Blur(soft, 1, 2);
                const double tone = r.range(0.0, 1.0);
                for (int y = 0; y < h; ++y) {
                    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                    const auto* sl = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
                    for (int x = 0; x < w; ++x) {
                        const QRgb c = line[x], b = sl[x];
                        // The luminance mixes 60% of the sharp picture and 40% of the soft one.
                        double lum = (0.3 * (qRed(c) * 0.6 + qRed(b) * 0.4) + 0.59 * (qGreen(c) * 0.6 + qGreen(b) * 0.4) + 0.11 * (qBlue(c) * 0.6 + qBlue(b) * 0.4)) / 255.0;
                        // A contrast curve with lifted blacks. For example, 0.5 becomes 0.5^1.35 ≈
                        // 0.392, then 0.06 + 0.86 · 0.392 ≈ 0.397.
                        lum = Clamp01(0.06 + 0.86 * std::pow(lum, 1.35));
                        // 30% of a smoothstep S-curve adds contrast in the middle tones.
                        lum = lum * lum * (3 - 2 * lum) * 0.3 + lum * 0.7;
                        const double grain = (Noise(x * 1.8, y * 1.8, s) - 0.5) * 0.06;
                        const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.3) / (h / 2.0);
                        // The vignette starts at 55% of the way out and darkens by up to 35% where
                        // it reaches 1.
                        const double vig = Clamp01(std::sqrt(dx * dx + dy * dy) - 0.55);
                        lum = Clamp01(lum + grain - vig * 0.35);
                        // A sepia ramp from dark brown to cream, and a nearly neutral ramp of the
                        // same luminance.
                        const double sr = 34 + (238 - 34) * lum, sg = 24 + (224 - 24) * lum, sb = 18 + (198 - 18) * lum;
                        const double nr = lum * 235 + 10, ng = lum * 232 + 10, nb = lum * 226 + 12;
                        // tone up to 0.6, so a print goes from full sepia to 60% of the way to
                        // neutral grey.
                        const double k = tone * 0.6;
                        line[x] = qRgb(ClampByte(sr + (nr - sr) * k), ClampByte(sg + (ng - sg) * k), ClampByte(sb + (nb - sb) * k));
                    }
                }
                break;
            }
            case Style::Pastel: {
                QImage soft = img.copy();
                Blur(soft, 1, 2);
                for (int y = 0; y < h; ++y) {
                    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                    const auto* sl = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
                    for (int x = 0; x < w; ++x) {
                        const QRgb c = line[x], b = sl[x];
                        // Paper grain of ±10 on every channel.
                        const double paper = Noise(x * 1.4, y * 1.4, s) - 0.5;
                        double rr = qRed(c) * 0.55 + qRed(b) * 0.45, gg = qGreen(c) * 0.55 + qGreen(b) * 0.45, bb = qBlue(c) * 0.55 + qBlue(b) * 0.45;
                        // A softer, lifted range. Black becomes about 36/34/30 and white about
                        // 255/253/249.
                        rr = rr * 0.86 + 36 + paper * 20, gg = gg * 0.86 + 34 + paper * 20, bb = bb * 0.86 + 30 + paper * 20;
                        const double ox = (x - w / 2.0) / (w * 0.5), oy = (y - h * 0.45) / (h * 0.52);
                        // The edges fade to a paper colour from 84% of the way out, completely
                        // over the next 20%.
                        const double d = Clamp01((std::sqrt(ox * ox + oy * oy) - 0.84) * 5);
                        rr = rr * (1 - d) + 238 * d, gg = gg * (1 - d) + 232 * d, bb = bb * (1 - d) + 218 * d;
                        line[x] = qRgb(ClampByte(rr), ClampByte(gg), ClampByte(bb));
                    }
                }
                break;
            }
        }
        return img;
    }

    // Engraved lines in sepia ink, their width following the tone, lightly tinted; an
    // engraved oval on a hatched ground.
    void Engrave(Rng& r, uint32_t s) {
        // Works on the doubled canvas and writes the engraving back into it, so every length here
        // is in doubled pixels.
        QImage& img = img_;
        const int w = img.width(), h = img.height();
        // A copy for reading, since img_ is overwritten below.
        QImage soft = img.convertToFormat(QImage::Format_RGB32);
        // The engraver's contours: a line wherever the tone changes sharply (the outline of the
        // head, the hair and the dress, the features), so that light shapes keep their edges.
        std::vector<float> edge(size_t(w) * size_t(h), 0.0f);
        {
            QImage sharp = soft.copy();
            // A light blur first, so the edge detector does not respond to single-pixel noise.
            Blur(sharp, 1, 1);
            std::vector<float> lum(edge.size());
            for (int y = 0; y < h; ++y) {
                const auto* sl = reinterpret_cast<const QRgb*>(sharp.constScanLine(y));
                for (int x = 0; x < w; ++x) lum[size_t(y) * size_t(w) + size_t(x)] = float((0.3 * qRed(sl[x]) + 0.59 * qGreen(sl[x]) + 0.11 * qBlue(sl[x])) / 255.0);
            }
            for (int y = 1; y < h - 1; ++y)
                for (int x = 1; x < w - 1; ++x) {
                    auto L = [&](int dx, int dy) { return lum[size_t(y + dy) * size_t(w) + size_t(x + dx)]; };
                    // Sobel gradients of the luminance. The outermost row and column stay at zero
                    // edge.
                    const float gx = L(1, -1) + 2 * L(1, 0) + L(1, 1) - L(-1, -1) - 2 * L(-1, 0) - L(-1, 1);
                    const float gy = L(-1, 1) + 2 * L(0, 1) + L(1, 1) - L(-1, -1) - 2 * L(0, -1) - L(1, -1);
                    edge[size_t(y) * size_t(w) + size_t(x)] = std::sqrt(gx * gx + gy * gy);
                }
        }
        // A stronger blur for the tones that set the hatching's weight.
        Blur(soft, 2, 2);
        // Two line directions 1.25 rad apart, the first varying by portrait between 0.5 and 1.1
        // rad.
        const double a1 = r.range(0.5, 1.1), a2 = a1 + 1.25;
        const double c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
        // 7 doubled pixels between lines, so 3.5 px in the final picture.
        const double period = 7.0;
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            const auto* sl = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = sl[x];
                const double lum = (0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c)) / 255.0;
                const double t = Clamp01(lum * 1.12);
                const double warp = 6.0 * Noise(x * 0.01, y * 0.01, s);
                // Position across the lines, from 0 to 1, wavering by up to 6 px with broad noise
                // so the lines are not ruled straight.
                const double v1 = 0.5 + 0.5 * std::cos((x * c1 + y * s1 + warp) * 2 * M_PI / period);
                // A darker tone lowers the threshold, so more of each period is inked and the
                // lines thicken. The second factor, with its bounds given high to low, removes the
                // lines in the lightest tones.
                double ink = Smooth(t - 0.12, t + 0.12, v1) * Smooth(0.92, 0.72, t);
                // Below half tone a second set of lines crosses the first, at a threshold raised
                // by 0.25.
                if (t < 0.5) {
                    const double v2 = 0.5 + 0.5 * std::cos((x * c2 + y * s2 + warp) * 2 * M_PI / period);
                    ink = std::max(ink, Smooth(t + 0.25 - 0.12, t + 0.25 + 0.12, v2));
                }
                // Strong edges add a contour line of up to 85% ink.
                ink = std::max(ink, 0.85 * Smooth(0.22, 0.6, edge[size_t(y) * size_t(w) + size_t(x)]));
                // Where there is no ink, the paper keeps 22% of the painted colour.
                const double tint = 0.22 * (1 - ink);
                // From the paper colour at no ink to the ink colour at full ink.
                const double pr = 240 + (40 - 240) * ink, pg = 233 + (28 - 233) * ink, pb = 214 + (22 - 214) * ink;
                double rr = pr + (qRed(c) - pr) * tint, gg = pg + (qGreen(c) - pg) * tint, bb = pb + (qBlue(c) - pb) * tint;
                // The oval's centre sits at 46% of the height, with radii of 46% of the width and
                // 45% of the height.
                const double ox = (x - w / 2.0) / (w * 0.46), oy = (y - h * 0.46) / (h * 0.45);
                const double d = std::sqrt(ox * ox + oy * oy);
                if (d > 1.0) {
                    // Outside the oval, diagonal lines with a period of 6 px run along x - y, for
                    // a hatched ground.
                    const double v = 0.5 + 0.5 * std::cos((x - y) * 2 * M_PI / 6.0);
                    const double k = Smooth(0.55, 0.75, v);
                    rr = 238 + (96 - 238) * k, gg = 231 + (80 - 231) * k, bb = 212 + (66 - 212) * k;
                    // A 24 px margin of plain paper (12 px in the final picture) around the
                    // hatched ground.
                    if (x < 24 || x >= w - 24 || y < 24 || y >= h - 24) rr = 240, gg = 233, bb = 214;
                }
                // A double rule around the oval, at its edge and 2.5% further out.
                if (std::abs(d - 1.0) < 0.006 || std::abs(d - 1.025) < 0.004) rr = 50, gg = 38, bb = 30;
                // Every pixel is opaque, so premultiplying leaves the colour as it is.
                line[x] = qPremultiply(qRgb(ClampByte(rr), ClampByte(gg), ClampByte(bb)));
            }
        }
    }

    // References to the table row and to the caller's face and look. All three must outlive the
    // Painter, as they do in the portrait job.
    const Composer& c_;
    const Face& f_;
    const Look& l_;
    // Advanced by every painting step, so the order of the calls in Paint fixes the result.
    Rng rng_;
    // The doubled canvas. Finish reads it, and Engrave overwrites it.
    QImage img_;
    // neckW_ starts at 0 and Body sets it.
    double R_, cx_, eyeY_, neckBase_, neckW_ = 0;
    LightDir light_;
    // Set by Skin; HairFront clips the hair's shadow to it.
    QPainterPath headPath_;
    // Set by Dress for the Regency and some Romantic portraits; read by CollarOver.
    bool highCollar_ = false;
};

// One entry per portrait name: the composer's key and the portrait's place among his portraits,
// used to seed and age its look.
struct PortraitName {
    std::string name;   // as the portrait table spells it
    std::string key;    // the composer
    // count is the number of portraits sharing the key; index runs from 0 to count - 1 when the
    // numbers start at 1.
    int index, count;   // 0-based number among the composer's portraits
};

// Two passes: the first strips the trailing digits and counts portraits per key, the second fills
// in counts and indices once all are known.
std::vector<PortraitName> PortraitNames() {
    std::vector<PortraitName> out;
    std::map<std::string, int> counts;
    // The order of this table decides the order of the jobs, but not the ages, which come from the
    // numbers.
    for (const char* n : brevan::kPortraitNames) {
        std::string key = n;
        while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
        // index and count stay 0 until the second pass.
        out.push_back({n, key, 0, 0});
        ++counts[key];
    }
    for (auto& p : out) {
        // A composer with three numbered portraits gets count 3 on each of them.
        p.count = counts[p.key];
        // Numbered portraits in number order; the table's order is not the number order.
        const std::string digits = p.name.substr(p.key.size());
        // For example, "bach3" gives key "bach" and index 2. A name without digits gets index 0.
        p.index = digits.empty() ? 0 : std::stoi(digits) - 1;
    }
    return out;
}

}  // namespace

// Adds one job per portrait name. Each job paints its portrait when run, on whatever worker thread
// takes it, and returns JPEG bytes.
void AddPortraitJobs(std::vector<Job>& jobs) {
    for (const PortraitName& pn : PortraitNames()) {
        // The file name is the portrait name in capitals, e.g. "bach2" → res/PORTRAITS/BACH2.jpg.
        // pn is captured by value because the vector from PortraitNames is gone by the time the
        // job runs.
        jobs.push_back({QString("res/PORTRAITS/%1.jpg").arg(QString::fromStdString(pn.name).toUpper()), [pn]() -> QByteArray {
                            const Composer* c = FindComposer(pn.key);
                            // An unknown key returns empty bytes, which main reports as a file it
                            // cannot write.
                            if (!c) return {};
                            const Face face = MakeFace(*c);
                            const Look look = MakeLook(*c, pn.index, pn.count);
                            Painter painter(*c, face, look);
                            // face and look are locals that outlive the painter holding references
                            // to them. The picture is encoded as JPEG at quality 88.
                            return EncodeJpeg(painter.Paint(), 88);
                        }});
    }
}

}  // namespace picgen
