#include "shell/form_parametre.h"

Form_parametre_t::Form_parametre_t() : Form("Form_parametre") {
    for (auto* pair : {&Option_music, &Option_fond, &Option_page, &Option_faux, &Option_reponse, &Option_piano, &Option_reverb, &Option_points,
                       &Option_temps, &Option_erreur, &Option_tambrel, &Option_question}) {
        pair->add(0, this, Design{.r = {12000, 0, 135, 195}});
        pair->add(1, this, Design{.r = {12000, 240, 135, 195}});
    }
}
