// The background window: a large picture across the screen behind the program's other
// windows, shown while the setting "fond" reads "oui". It has no controls and no code; the
// settings page shows or hides it and the start-up disables it for the rest of the run.
#pragma once

#include "platform/forms/controls.h"

class Form_fond_t : public Form {
public:
    Form_fond_t();
};
inline FormRef<Form_fond_t> Form_fond;
