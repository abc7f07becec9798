/*
 * Plays the page-turn, wrong-answer and right-answer effects from resources of the executable,
 * through one performance that is set up when the window loads. Every click goes through Jouer,
 * which keeps the last segment so that Command_stop can stop it. Any failure goes to Echec, which
 * warns in French, switches that effect off on the settings page and rewrites the settings file.
 */
#include "sound/form_bruitage.h"

#include "shell/form_parametre.h"
#include "shell/messages.h"
#include "shell/settings_file.h"

Form_bruitage_t::Form_bruitage_t() : Form("Form_bruitage") {
    setFrame(Frame::Sizable);
    setCaption(QStringLiteral("Form1"));
    Move(8820, 3435, 2895, 3885);
    Command_page.Click = [this] { Command_page_Click(); };
    Command_faux.Click = [this] { Command_faux_Click(); };
    Command_reponse.Click = [this] { Command_reponse_Click(); };
    Command_stop.Click = [this] { Command_stop_Click(); };
}

void Form_bruitage_t::Form_Load() {
    bool ok = false;
    root_ = dmusic::Root::Create();
    if (root_) {
        performance_ = root_->DirectMusicPerformanceCreate();
        loader_ = root_->DirectMusicLoaderCreate();
        dmusic::AudioParams params;
        // The && chain stops at the first failure: InitAudio runs only when both objects exist,
        // and auto-download is set only on an initialised performance. A failure leaves ok false
        // without raising any exception.
        ok = performance_ && loader_ && performance_->InitAudio(&params, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128, dmusic::DMUS_AUDIOF_ALL) &&
             performance_->SetMasterAutoDownload(true);
    }
    if (!ok)
        MsgBox(QStringLiteral("Impossible d'initialiser DirectMusic!") + vbCrLf + QStringLiteral("Installez DirectX 8 pour corriger cette erreur."), vbInformation,
               kTitreProbleme);
}

void Form_bruitage_t::Form_Unload() {
    if (performance_) performance_->CloseDown();
}

void Form_bruitage_t::Command_page_Click() { Jouer(Effet::Page); }
void Form_bruitage_t::Command_faux_Click() { Jouer(Effet::Faux); }
void Form_bruitage_t::Command_reponse_Click() { Jouer(Effet::Reponse); }

void Form_bruitage_t::Command_stop_Click() {
    // Without a working performance or an effect there is nothing to stop.
    if (performance_ && performance_->initialised() && segment_) performance_->StopEx(segment_, 0, 0);
}

// Returns false when Text_volume does not hold a whole number or no performance exists. For a page
// turn, that false sends the effect to Echec.
bool Form_bruitage_t::Form_bruitage_appliquer_volume() {
    const auto v = ToWholeNumber(Text_volume.Text());
    // No performance after a start failure: nothing to set.
    return v && performance_ && performance_->SetMasterVolume(*v);
}

void Form_bruitage_t::Jouer(Effet e) {
    // Indexed by the Effet value, so the order must follow the enum: Page 0, Faux 1, Reponse 2.
    static const char* const kResource[] = {"bruitage_page", "bruitage_faux", "bruitage_ding"};
    if (!loader_ || !performance_) return Echec(e);
    auto segment = loader_->LoadSegmentFromResource(App::ExePath(), QLatin1String(kResource[int(e)]));
    if (!segment) return Echec(e);
    // segment_ changes only after a successful load, so a failed load leaves the previous effect
    // reachable by Command_stop.
    segment_ = std::move(segment);
    if (!performance_->PlaySegmentEx(segment_, 0, 0)) return Echec(e);
    bool volume = false;
    // The volume is set after the play starts. The page turn uses the user's Text_volume value;
    // the other two use fixed levels.
    switch (e) {
        case Effet::Page: volume = Form_bruitage_appliquer_volume(); break;
        case Effet::Faux: volume = performance_->SetMasterVolume(-1200); break;
        case Effet::Reponse: volume = performance_->SetMasterVolume(-1500); break;
    }
    if (!volume) Echec(e);
}

// A failed effect is switched off on the settings page and in the settings file, so that it
// is not asked for again.
void Form_bruitage_t::Echec(Effet e) {
    static const char* const kLine[] = {
        "Impossible d'entendre un son pendant un changement de page.",
        "Impossible d'entendre un son lorsque la réponse donnée est incorrecte.",
        "Impossible d'entendre un son lorsque la réponse donnée est correcte.",
    };
    MsgBox(QString::fromUtf8(kLine[int(e)]) + vbCrLf + QStringLiteral("La section audio de la page Paramétrages a été modifiée pour que cette erreur ne se renouvelle plus."),
           vbInformation, kTitreProbleme);
    // Option 1 of each pair stands for the second value. The label gets the same word because
    // WriteSettingsFile writes the labels' captions, so the caption must change before that write.
    auto& p = *Form_parametre;
    switch (e) {
        case Effet::Page:
            p.Option_page[1].setValue(true);
            p.Label_page.setCaption(QStringLiteral("non"));
            break;
        case Effet::Faux:
            p.Option_faux[1].setValue(true);
            p.Label_faux.setCaption(QStringLiteral("non"));
            break;
        case Effet::Reponse:
            p.Option_reponse[1].setValue(true);
            p.Label_reponse.setCaption(QStringLiteral("non"));
            break;
    }
    WriteSettingsFile();
}
