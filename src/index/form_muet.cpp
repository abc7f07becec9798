#include "index/form_muet.h"

#include "platform/picture/respicture.h"
#include "shell/page_turn.h"

Form_muet_t::Form_muet_t() : Form(QStringLiteral("Form_muet")) {
    Move(0, 0, 11190, 7500);
    setBackColor(RGB(255, 255, 255));
    Command_retour.Click = [this] { Command_retour_Click(); };
}

void Form_muet_t::Form_Load() {
    PageTurnEffect();
    Centre();
    setPicture(LoadPictureResource(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
}

void Form_muet_t::Command_retour_Click() {
    PageTurnEffect();
    Unload(Form_muet);
}

// Show first (a card that is not loaded is loaded by the show), then the portrait and the
// texts. The date line is placed on every fill, moved right for an approximate birth and at
// its design places otherwise, so that a card filled again while loaded keeps nothing of the
// previous composer.
void FillComposerCard(const ComposerCard& card) {
    Form_muet.Show();
    Form_muet_t& f = *Form_muet;
    f.portrait.setPicture(LoadPictureResource(QStringLiteral("portraits"), QString::fromUtf8(card.portrait)));
    f.Label_description.setCaption(QString::fromUtf8(card.name));
    f.Label_nationalite.setCaption(QString::fromUtf8(card.nationality));
    f.Label_naissance.setCaption(QString::fromUtf8(card.birth));
    f.Label_deces.setCaption(QString::fromUtf8(card.death));
    f.Label_naissance.setLeft(card.movesDates ? 1830 : 1320);
    f.Label_deces.setLeft(card.movesDates ? 3510 : 3000);
    f.Label_trait.setLeft(card.movesDates ? 3270 : 2760);
}

void OpenComposerCard(const IndexEntryRow& entry) {
    if (const ComposerCard* card = FindComposerCard(entry.target)) FillComposerCard(*card);
}
