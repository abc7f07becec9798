#include "shell/form_images.h"

#include <string>

Form_images_t::Form_images_t() : Form("Form_images") {
    for (int k = 0; k < 26; ++k) {
        static std::string names[52];
        names[k] = std::string("IMAGE") + char('A' + k) + "1";
        names[26 + k] = std::string("IMAGE") + char('A' + k) + "2";
        ImageX1.add(k, this, Design{.r = {0, 0, 345, 345}, .picture = names[k].c_str()});
        ImageX2.add(k, this, Design{.r = {0, 0, 345, 345}, .picture = names[26 + k].c_str()});
    }
}
