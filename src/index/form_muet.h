// The composer card: portrait, full name, nationality and years of a composer who has no
// listening page, on the open book. A card entry of the index shows it and fills it; its back
// control closes it and uncovers the index page beneath.
#pragma once

#include "index/composer_cards.h"
#include "index/index_entries.h"
#include "platform/forms/controls.h"

class Form_muet_t : public Form {
public:
    Form_muet_t();
    void Form_Load() override;

    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour à la page précédente", .hand = true}};
    Image portrait{this, {.r = {6480, 1050, 3480, 4755}, .border = 1, .stretch = true}};
    Label Label_description{this, {.r = {840, 2880, 4215, 375}, .caption = "Béla Bartok", .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_nationalite{this, {.r = {840, 3240, 4215, 375}, .caption = "Compositeur hongrois", .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_naissance{this, {.r = {1320, 3600, 1455, 375}, .caption = "0000", .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Right}};
    Label Label_trait{this, {.r = {2760, 3600, 255, 375}, .caption = "-", .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Center}};
    Label Label_deces{this, {.r = {3000, 3600, 1695, 375}, .caption = "0000", .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Left}};

    void Command_retour_Click();
};
inline FormRef<Form_muet_t> Form_muet;

// Shows the card and fills it with one composer's row.
void FillComposerCard(const ComposerCard& card);
// The opener of the index's card entries: the card of the row that the entry names.
void OpenComposerCard(const IndexEntryRow& entry);
