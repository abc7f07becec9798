// The main menu. (Interface in place; the menu comes with the shell work.)
#pragma once

#include "platform/forms/controls.h"

class Form_sommaire_t : public Form {
public:
    Form_sommaire_t();
};
inline FormRef<Form_sommaire_t> Form_sommaire;
