// The three index pages of the composers. Each is a page of the open book, centred, drawn on
// the book background; a back control over the left page edges and, on pages 1 and 2, a next
// control over the right ones turn the pages. Page 1's back control returns to the menu.
#pragma once

#include "index/index_entries.h"
#include "platform/forms/controls.h"

// What the three pages share: size, frame, background and load sequence.
class IndexPage : public Form {
public:
    IndexPage(const QString& name, int page, uint32_t backColor);
    void Form_Load() override;
    IndexLabels entries;
};

class Form_alphabetique_t : public IndexPage {
public:
    Form_alphabetique_t();
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Retour au somaire", .hand = true}};
    Image Command_suite{this, {.r = {10680, 0, 465, 7545}, .tooltip = "Les compositeurs de Glinka à Purcell", .hand = true}};
    void Command_retour_Click();
    void Command_suite_Click();
};
inline FormRef<Form_alphabetique_t> Form_alphabetique;

class Form_alphabetique2_t : public IndexPage {
public:
    Form_alphabetique2_t();
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Les compositeurs de Adam à Gershwin", .hand = true}};
    Image Command_suite{this, {.r = {10680, 0, 465, 7545}, .tooltip = "Les compositeurs de Rachmaninov à Weber", .hand = true}};
    void Command_retour_Click();
    void Command_suite_Click();
};
inline FormRef<Form_alphabetique2_t> Form_alphabetique2;

class Form_alphabetique3_t : public IndexPage {
public:
    Form_alphabetique3_t();
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = "Les compositeurs de Glinka à Purcell", .hand = true}};
    void Command_retour_Click();
};
inline FormRef<Form_alphabetique3_t> Form_alphabetique3;
