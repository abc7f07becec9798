// The quiz record of one composer: what a question shows of that composer (key, portraits,
// clues, quiz pieces and the two layouts of the hidden name). Records are constant data, one
// row per composer, read by the one routine that lays a record onto the quiz window.
//
// Texts are UTF-8, byte for byte as the program shows them (trailing blanks included); keys
// are in precomposed form ("fauré" is 5 characters).
#pragma once

#include <array>
#include <span>

// One value of the quiz-piece draw: the piece name sent to the music player and the title
// shown as the clue. A value without a piece has both null.
struct MorceauQuiz {
    const char* piece = nullptr;
    const char* titre = nullptr;
};

// One layout of the hidden name: character k of `texte` belongs to name slot debut + k.
// Texts hold A-Z, single blanks between words, "-" and "'".
struct DispositionNom {
    int debut = 0;
    const char* texte = nullptr;
};

struct FicheCompositeur {
    const char* cle = nullptr;                  // composer key
    std::array<const char*, 11> portraits{};    // portrait names in draw order (1..N); the rest null
    const char* nationalite = nullptr;
    const char* naissance = nullptr;
    const char* deces = nullptr;
    int tirage_oeuvres = 1;                     // W: the work sentence is drawn among 0..W-1
    std::array<const char*, 7> oeuvres{};       // the sentence of each value; null: a value without one
    int tirage_morceaux = 0;                    // K: quiz pieces drawn among 0..K-1; 0: no music branch
    std::array<MorceauQuiz, 50> morceaux{};     // the piece of each value
    DispositionNom nom_complet;                 // laid when Label_check_nom reads "0"
    DispositionNom nom;                         // laid when Label_check_nom reads "1"
};

// The three groups of records, each in key order, each in a data file of its own.
std::span<const FicheCompositeur> FichesAdamDvorak();
std::span<const FicheCompositeur> FichesFallaOffenbach();
std::span<const FicheCompositeur> FichesPalestrinaWeber();
