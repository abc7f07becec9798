// The random portrait of each set-up page: one of the 192 portraits, each equally likely.
#include "platform/picture/respicture.h"
#include "setup_scores/form_jeu.h"
#include "setup_scores/portrait_table.h"

namespace {

template <class Target>
void ChangePortrait(Target target) {
    Randomize();
    const int n = RndFrom1(brevan::kPortraitCount);
    // The first use of the page loads it (centring and background) before the portrait is set.
    Image& image = target();
    // A portrait that cannot be read leaves the one on show.
    const Picture p = LoadPictureResource(QStringLiteral("portraits"), QString::fromLatin1(brevan::kPortraitNames[n - 1]));
    if (!p.isNull()) image.setPicture(p);
}

}  // namespace

void Module_change_portrait_jeu1() {
    ChangePortrait([]() -> Image& { return Form_jeu1->portrait; });
}

void Module_change_portrait_jeu2() {
    ChangePortrait([]() -> Image& { return Form_jeu2->portrait; });
}

void Module_change_portrait_jeu_score() {
    ChangePortrait([]() -> Image& { return Form_jeu_score->portrait; });
}
