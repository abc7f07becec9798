#include "quiz/composer_draw.h"

#include "platform/forms/vb.h"
#include "quiz/form_portraits.h"
#include "records/module_compositeurs.h"

namespace {

// The composers with a listening page, in key order but "offenbach" last.
constexpr const char* kListeMusique[] = {
    "albeniz", "bach", "beethoven", "berlioz", "bizet", "boccherini", "borodine", "brahms", "bruckner",
    "chabrier", "chopin", "debussy", "delibes", "dvorak", "fauré", "gounod", "grieg", "haendel", "haydn",
    "janacek", "joplin", "lalo", "liszt", "mahler", "mendelssohn", "moussorgski", "mozart", "puccini",
    "rossini", "saintsaens", "satie", "schubert", "schumann", "smetana", "straussjf", "straussjp",
    "tchaikovski", "verdi", "wagner", "offenbach",
};

// Every quiz composer: key order, but "donizetti" behind "duparc" and "offenbach" last.
constexpr const char* kListeComplete[] = {
    "adam", "albeniz", "bach", "bach_cpe", "bach_jc", "bartok", "beethoven", "bellini", "berlioz", "bizet",
    "boccherini", "boieldieu", "borodine", "brahms", "britten", "bruch", "bruckner", "busoni", "chabrier",
    "charpentier", "chausson", "cherubini", "chopin", "cimarosa", "corelli", "couperin", "debussy",
    "delalande", "delibes", "despres", "dukas", "duparc", "donizetti", "dvorak", "falla", "fauré", "franck",
    "gershwin", "glinka", "gluck", "gossec", "gounod", "grieg", "haendel", "haydn", "honegger", "hummel",
    "indy", "janacek", "joplin", "koechlin", "lalo", "lassus", "liszt", "lully", "mahler", "marais",
    "mascagni", "massenet", "mehul", "mendelssohn", "messiaen", "meyerbeer", "monteverdi", "moussorgski",
    "mozart", "palestrina", "pergolesi", "poulenc", "puccini", "purcell", "rachmaninov", "rameau", "ravel",
    "rimski", "rossini", "rousseau", "rubinstein", "saintsaens", "salieri", "satie", "scarlatti",
    "scarlattid", "schmitt", "schubert", "schumann", "sibelius", "smetana", "straussjf", "straussjp",
    "straussr", "stravinski", "szymanowski", "tartini", "tchaikovski", "telemann", "thomas", "varese",
    "verdi", "villalobos", "vivaldi", "wagner", "weber", "offenbach",
};

// A source that keeps giving the composer on show must not hang the quiz: after this many
// redraws the entry after it is taken.
constexpr int kRetiragesMax = 1000;

}  // namespace

std::span<const char* const> ListeMusique() { return kListeMusique; }
std::span<const char* const> ListeComplete() { return kListeComplete; }

void Module_calcul_compositeur_tirage() {
    auto& f = *Form_portraits;
    for (int retirages = 0;; ++retirages) {
        // The music box is read again at every redraw.
        const std::span<const char* const> liste = f.Check_musique.Value() == 1 ? ListeMusique() : ListeComplete();
        const int taille = int(liste.size());
        int n = RndFrom1(taille);
        const QString montre = f.Label_montrer.Caption();
        if (QString::fromUtf8(liste[size_t(n - 1)]) == montre) {
            if (retirages < kRetiragesMax) continue;
            n = n % taille + 1;
        }
        Module_compositeurs_appeler(QString::fromUtf8(liste[size_t(n - 1)]));
        return;
    }
}
