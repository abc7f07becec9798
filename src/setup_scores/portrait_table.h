// The 192 portrait resources, in the order of the random set-up draw.
#pragma once

namespace brevan {

// The draw in module_change_portrait.cpp picks n from 1 to kPortraitCount and loads entry n-1 from
// the "portraits" resources. So n=1 gives "adam" and n=192 gives "weber". Every entry is equally
// likely, so a name listed twice would come up twice as often. The order only decides which draw
// yields which portrait. Each string must match a resource name exactly; a missing one leaves the
// current portrait on show.
inline constexpr const char* kPortraitNames[] = {
    "adam", "bach01", "albeniz01", "albeniz02", "bach02", "bach03",
    "bach04", "bach05", "bach_cpe", "bach_jc", "Bartok", "beethoven01",
    "beethoven02", "beethoven03", "beethoven04", "beethoven05", "beethoven06", "beethoven07",
    "bellini", "berlioz01", "berlioz02", "berlioz03", "berlioz04", "berlioz05",
    "berlioz06", "berlioz07", "berlioz08", "berlioz09", "berlioz10", "berlioz11",
    "bizet", "boccherini", "boieldieu", "borodine", "brahms01", "brahms02",
    "brahms03", "brahms04", "brahms05", "brahms06", "britten", "bruch",
    "bruckner01", "bruckner02", "busoni", "chabrier", "charpentier", "chausson",
    "cherubini", "chopin01", "chopin02", "chopin03", "chopin04", "cimarosa",
    "corelli", "couperin", "debussy", "delalande", "delibes", "despres",
    "donizetti", "dukas", "duparc", "dvorak", "falla", "faure01",
    "faure02", "faure03", "franck", "gershwin", "glinka", "gluck",
    "gossec", "gounod01", "gounod02", "gounod03", "gounod04", "grieg01",
    "grieg02", "grieg03", "grieg04", "haendel01", "haendel02", "haendel03",
    "haydn01", "haydn02", "haydn03", "haydn04", "honegger", "hummel",
    "indy", "janacek", "joplin", "koechlin", "lalo", "lassus",
    "liszt01", "liszt02", "liszt03", "lully", "mahler", "marais",
    "mascagni", "massenet", "mehul", "mendelssohn01", "mendelssohn02", "mendelssohn03",
    "messiaen", "meyerbeer", "monteverdi", "moussorgski01", "moussorgski02", "mozart01",
    "mozart02", "mozart03", "mozart04", "mozart05", "mozart06", "offenbach01",
    "offenbach02", "offenbach03", "offenbach04", "offenbach05", "palestrina", "pergolese",
    "poulenc", "puccini", "purcell", "rachmaninov", "rameau", "ravel",
    "rimski", "rossini01", "rossini02", "rossini03", "rossini04", "rossini05",
    "rossini06", "rossini07", "rossini08", "rousseau", "rubinstein", "saintsaens01",
    "saintsaens02", "saintsaens03", "saintsaens04", "saintsaens05", "saintsaens06", "saintsaens07",
    "saintsaens08", "saintsaens09", "salieri", "satie", "scarlatti", "scarlatti_d",
    "schmitt", "schubert01", "schubert02", "schumann01", "schumann02", "sibelius",
    "smetana", "straussr", "straussjfils01", "straussjfils02", "straussjfils03", "straussjpere",
    "stravinski", "szymanowski", "tartini", "tchaikovski01", "tchaikovski02", "tchaikovski03",
    "telemann", "thomas", "varese", "verdi01", "verdi02", "verdi03",
    "verdi04", "verdi05", "verdi06", "verdi07", "villalobos", "vivaldi",
    "wagner01", "wagner02", "wagner03", "wagner04", "wagner05", "weber",
};

// The array's byte size divided by the size of one pointer gives the entry count, 32 rows of 6 =
// 192. Because it is computed at compile time, adding or removing a name changes the draw range
// with no other edit.
inline constexpr int kPortraitCount = sizeof(kPortraitNames) / sizeof(kPortraitNames[0]);

} // namespace brevan
