/*
 * Builds the three composer index pages on IndexPage and wires their page controls. Each
 * constructor passes its page number, which picks the rows that IndexLabels turns into labels, and
 * its background colour; page 3 is light grey. It then binds the Click handlers. Every click plays
 * the page-turn effect first and then shows the neighbouring page. Page 1 loads page 3 ahead when
 * moving on, and page 2 unloads it when going back.
 */
#include "index/form_alphabetique.h"

#include "platform/picture/respicture.h"
#include "shell/form_sommaire.h"
#include "shell/page_turn.h"

IndexPage::IndexPage(const QString& name, int page, uint32_t backColor)
    : Form(name), entries(this, IndexEntries(page), IndexHeadings(page)) {
    // The page size in twips, placed at the origin until Form_Load centres it.
    Move(0, 0, 11190, 7500);
    setBackColor(backColor);
}

// Centred (a half twip is kept), on the book background. No page-turn effect here: the
// control that opens a page plays it.
void IndexPage::Form_Load() {
    Centre();
    setPicture(LoadPictureResource(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
}

Form_alphabetique_t::Form_alphabetique_t() : IndexPage(QStringLiteral("Form_alphabetique"), 1, RGB(255, 255, 255)) {
    Command_retour.Click = [this] { Command_retour_Click(); };
    Command_suite.Click = [this] { Command_suite_Click(); };
}

void Form_alphabetique_t::Command_retour_Click() {
    PageTurnEffect();
    Form_sommaire->setEnabled(true);
    Form_sommaire.Show();
    Unload(Form_alphabetique);
}

void Form_alphabetique_t::Command_suite_Click() {
    PageTurnEffect();
    Form_alphabetique2.Show();
    Form_alphabetique3.Load();
}

Form_alphabetique2_t::Form_alphabetique2_t() : IndexPage(QStringLiteral("Form_alphabetique2"), 2, RGB(255, 255, 255)) {
    Command_retour.Click = [this] { Command_retour_Click(); };
    Command_suite.Click = [this] { Command_suite_Click(); };
}

void Form_alphabetique2_t::Command_retour_Click() {
    PageTurnEffect();
    Unload(Form_alphabetique3);
    Form_alphabetique.Show();
}

void Form_alphabetique2_t::Command_suite_Click() {
    PageTurnEffect();
    Form_alphabetique3.Show();
}

Form_alphabetique3_t::Form_alphabetique3_t() : IndexPage(QStringLiteral("Form_alphabetique3"), 3, RGB(224, 224, 224)) {
    Command_retour.Click = [this] { Command_retour_Click(); };
}

void Form_alphabetique3_t::Command_retour_Click() {
    PageTurnEffect();
    Form_alphabetique2.Show();
}
