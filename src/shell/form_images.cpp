/*
 * Builds two arrays of 26 letter images, ImageX1 and ImageX2, from the design pictures named by
 * LetterPictureNames.
 */
#include "shell/form_images.h"

#include <array>
#include <string>

namespace {
// "IMAGEA1" .. "IMAGEZ1", then "IMAGEA2" .. "IMAGEZ2"; kept for the run, as design names are.
const std::array<std::string, 52>& LetterPictureNames() {
    static const std::array<std::string, 52> names = [] {
        std::array<std::string, 52> n;
        for (int k = 0; k < 26; ++k) {
            n[size_t(k)] = std::string("IMAGE") + char('A' + k) + "1";
            n[size_t(26 + k)] = std::string("IMAGE") + char('A' + k) + "2";
        }
        return n;
    }();
    return names;
}
}  // namespace

Form_images_t::Form_images_t() : Form("Form_images") {
    Move(0, 0, 12000, 9000);
    const auto& names = LetterPictureNames();
    for (int k = 0; k < 26; ++k) {
        // Index k takes names[k] in ImageX1 and names[26+k] in ImageX2. For example, k=2 gives
        // IMAGEC1 and IMAGEC2. All images start as 345-square images at the origin.
        ImageX1.add(k, this, Design{.r = {0, 0, 345, 345}, .picture = names[size_t(k)].c_str()});
        ImageX2.add(k, this, Design{.r = {0, 0, 345, 345}, .picture = names[size_t(26 + k)].c_str()});
    }
}
