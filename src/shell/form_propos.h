// The about page: title, version, rights lines and credits, with a mail link, a link to the
// page of MIDI sources and a link to the maker's web site, each started in the desktop's
// default web browser.
#pragma once

#include "platform/forms/controls.h"

class Form_propos_t : public Form {
public:
    Form_propos_t();
    void Form_Load() override;

    Label Label10{this, {.r = {840, 240, 4095, 375}, .caption = "A propos de ce programme", .font = TNR(14.25), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label17{this, {.r = {960, 960, 3735, 375}, .caption = "Programmation", .font = TNR(14.25), .fore = RGB(128, 0, 0), .align = Align::Center}};
    ControlArray<Label> Label_email;  // the single element 1: the programming credit, a mail link
    Label Label5{this, {.r = {960, 2160, 3735, 375}, .caption = "Séquences MIDI", .font = TNR(14.25), .fore = RGB(128, 0, 0), .align = Align::Center}};
    ControlArray<Label> Label_midi;  // elements 0 to 10: the MIDI credits, links to the MIDI sources
    Label Label20{this, {.r = {6360, 2700, 3855, 375}, .caption = "Version 2.3", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label21{this, {.r = {6360, 3090, 3855, 375}, .caption = "© L'équipe Brevandor", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label23{this, {.r = {6300, 3540, 3855, 375}, .caption = "www.example.com", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center, .hand = true}};
    Label Label22{this, {.r = {6360, 4050, 3855, 375}, .caption = "Brevandor pour Linux", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Label Label19{this, {.r = {6360, 4410, 3855, 375}, .caption = "2026", .font = TNR(12), .fore = RGB(128, 0, 0), .align = Align::Center}};
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au sommaire", .hand = true}};

    // The browser command found at load; empty when none was found.
    QString navigateur;

    void Label_email_Click(int Index);
    void Label_midi_Click(int Index);
    void Label23_Click();
    void Command_retour_Click();

private:
    void StartLink(const QString& address);
};
inline FormRef<Form_propos_t> Form_propos;

// The links' addresses.
inline const QString kAdresseEmail = QStringLiteral("mailto:brevandor@example.com");
inline const QString kAdresseMidi = QStringLiteral("http://www.example.com/fr/liens/midi.htm");
inline const QString kAdresseSite = QStringLiteral("http://www.example.com/");
