// The results page: the first 20 places of the high-score list, the score of the game just
// finished with its rank, or the list alone when opened from "Voir les scores".
//
// The quiz hands a finished game over through controls outside the visible part: it writes
// the name into txtName and the score into txtScore and presses Command1. Label_choix_ps
// says where the back control returns: "1" the quiz window, "2" the third set-up page.
#pragma once

#include "platform/forms/controls.h"
#include "setup_scores/high_score_list.h"

class Form_resultat_compositeurs_t : public Form {
public:
    Form_resultat_compositeurs_t();
    void Form_Load() override;

    void Command1_Click();
    void Command_retour_Click();

    // Visible part.
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au jeu", .hand = true}};
    Label Label_resultat{this, {.r = {1440, 720, 2775, 375}, .caption = "SCORE", .font = TNR(14.25), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_reponse{this, {.r = {2520, 1200, 615, 375}, .caption = "10", .font = TNR(14.25), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_position_de{this, {.r = {1440, 2160, 2775, 375}, .caption = "Position de", .font = TNR(14.25), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_nom{this, {.r = {600, 2520, 4215, 375}, .caption = "nom", .font = TNR(14.25), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_classement{this, {.r = {1440, 2880, 2775, 495}, .caption = "dans le classement", .font = TNR(14.25), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_position{this, {.r = {1800, 3360, 975, 375}, .caption = "10", .font = TNR(14.25), .fore = RGB(128, 64, 64), .align = Align::Right}};
    Label Label_ier{this, {.r = {2880, 3360, 1095, 255}, .caption = "ième", .font = TNR(9.75), .fore = RGB(128, 64, 64), .align = Align::Left}};
    Label Label_nul{this, {.r = {1440, 2400, 2775, 855}, .caption = "Vous n'êtes pas classé parmi les 20 premiers!", .font = TNR(14.25),
                           .fore = RGB(128, 64, 64), .align = Align::Center, .visible = false}};
    Image Image1{this, {.r = {1200, 3720, 3135, 2910}, .picture = "PODIUM"}};
    // Places 1 to 20: label k shows item k of lstScores.
    Label Label0{this, PlaceDesign(0)}, Label1{this, PlaceDesign(1)}, Label2{this, PlaceDesign(2)}, Label3{this, PlaceDesign(3)}, Label4{this, PlaceDesign(4)},
        Label5{this, PlaceDesign(5)}, Label6{this, PlaceDesign(6)}, Label7{this, PlaceDesign(7)}, Label8{this, PlaceDesign(8)}, Label9{this, PlaceDesign(9)},
        Label10{this, PlaceDesign(10)}, Label11{this, PlaceDesign(11)}, Label12{this, PlaceDesign(12)}, Label13{this, PlaceDesign(13)}, Label14{this, PlaceDesign(14)},
        Label15{this, PlaceDesign(15)}, Label16{this, PlaceDesign(16)}, Label17{this, PlaceDesign(17)}, Label18{this, PlaceDesign(18)}, Label19{this, PlaceDesign(19)};

    // Outside the visible part.
    TextBox txtName{this, {.r = {9360, 8400, 1815, 255}, .caption = "Your Name", .font = Arial()}};
    CommandButton Command1{this, {.r = {9360, 8760, 1815, 255}, .caption = "Add Score", .font = Arial(), .enabled = false}};
    Label Label_choix_ps{this, {.r = {6480, 9000, 975, 375}}};
    TextBox txtScore{this, {.r = {9360, 9120, 1815, 255}, .caption = "Your Score", .font = Arial()}};
    ListBox lstScores{this, {.r = {11760, 360, 3135, 6780}, .font = TNR(9.75)}};

    // The whole list of 100 entries lives in lstScores; this object reads and writes the file.
    HighScoreList HighScores;

    // The twenty place labels, in order.
    Label& Place(int k);

private:
    static Design PlaceDesign(int k) {
        return {.r = {6360, 143.0 + 360.0 * k, 3975, 375}, .caption = QString(33, QLatin1Char('x')), .font = TNR(12), .fore = RGB(128, 64, 64)};
    }
    static Font Arial() { return Font{QStringLiteral("Arial"), 8.25}; }
};
inline FormRef<Form_resultat_compositeurs_t> Form_resultat_compositeurs;

// The display after a score was handed over: the top 20, the score, and the rank sentence
// (places 1 to 20) or the not-ranked message. `placed`: the score took a place.
void Module_score_afficher_classement(bool placed);
// The display of a view-only visit: the heading "SCORES" and the top 20.
void Module_score_afficher_scores();
