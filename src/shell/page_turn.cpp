/*
 * Reads the settings page's page-turn label afresh on each call, so a change applies at once.
 */
#include "shell/page_turn.h"

#include "shell/form_parametre.h"
#include "sound/form_bruitage.h"

void PageTurnEffect() {
    if (Form_parametre->Label_page.Caption() == QStringLiteral("oui")) Form_bruitage->Command_page.setValue(true);
}
