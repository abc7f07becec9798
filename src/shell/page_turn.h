#pragma once

// The page-turn effect: presses the effects window's page button when the page-turn setting
// reads exactly "oui".
void PageTurnEffect();
