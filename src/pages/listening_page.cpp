#include "pages/listening_page.h"

#include "pages/pages.h"
#include "platform/picture/respicture.h"
#include "shell/page_turn.h"
#include "sound/form_music.h"

namespace pages {

namespace {

constexpr uint32_t kTextColour = RGB(128, 64, 64);

// The look of every label of a page: transparent, bold Times New Roman, no border at rest.
Design LabelDesign(const Rect& r, const char* caption, double size, Align align, bool hand) {
    return Design{.r = r, .caption = QString::fromUtf8(caption), .font = TNR(size), .fore = kTextColour, .align = align, .border = 0, .hand = hand};
}

Rect WithHeight(Rect r, double height) {
    if (r.height == 0) r.height = height;
    return r;
}

}  // namespace

ListeningPage::ListeningPage(const PageTable& table) : Form(QString::fromUtf8(table.name)), table_(table) {
    Move(0, 0, 11190, 7500);
    setBackColor(RGB(255, 255, 255));
    Command_retour.Click = [this] { Command_retour_Click(); };

    if (table_.composerPage()) {
        const At p = table_.portraitAt;
        portrait = std::make_unique<Image>(this, Design{.r = {p.left, p.top, 3480, 4755}, .border = 1, .hand = table_.gallery(), .stretch = true});
        if (table_.gallery()) portrait->Click = [this] { portrait_Click(); };
        // The texts stand under the portrait unless the table places them.
        const auto place = [&](At at, double dl, double dt) { return at.left != 0 ? at : At{p.left + dl, p.top + dt}; };
        const At d = place(table_.descriptionAt, -360, 4800), n = place(table_.nationaliteAt, -360, 5160), t = place(table_.traitAt, 240, 5520);
        Label_description = &add("Label_description", LabelDesign({d.left, d.top, 4215, 375}, table_.description, 12, Align::Center, false));
        Label_nationalite = &add("Label_nationalite", LabelDesign({n.left, n.top, 4215, 375}, table_.nationalite, 12, Align::Center, false));
        Label_trait = &add("Label_trait", LabelDesign({t.left, t.top, 3015, 375}, table_.trait, 12, Align::Center, false));
    }
    if (table_.gallery()) Label_portrait = &add("Label_portrait", LabelDesign({table_.counterAt.left, table_.counterAt.top, 615, 375}, "", 12, Align::Left, false));

    for (const HeadingRow& h : table_.headings)
        add(QString::fromUtf8(h.name), LabelDesign(WithHeight(h.r, 375), h.caption, h.size ? h.size : 12, h.align.value_or(Align::Left), false));

    const Align workAlign = table_.kind == PageKind::OneWork ? Align::Center : Align::Left;
    for (const WorkRow& w : table_.works) {
        Label& l = add(QString::fromUtf8(w.name), LabelDesign(WithHeight(w.r, 255), w.caption, w.size ? w.size : 9.75, w.align.value_or(workAlign), true));
        l.Click = [this, &l, &w] { Work_Click(l, w); };
        works_.push_back(&l);
    }

    for (const LinkRow& k : table_.links) {
        Label& l = add(QString::fromUtf8(k.name), LabelDesign(WithHeight(k.r, 375), k.caption, 12, Align::Center, true));
        // Pressed look from the press to the release, wherever the release happens.
        l.MouseDown = [&l](int, int, double, double) { l.setBorderStyle(1); };
        l.MouseUp = [&l](int, int, double, double) { l.setBorderStyle(0); };
        l.Click = [this, &k] { Link_Click(k); };
    }

    if (table_.hasReset()) {
        Command_3d0 = std::make_unique<CommandButton>(this, Design{.r = {table_.resetAt.left, table_.resetAt.top, 1335, 255}, .caption = "3D mis a 0", .enabled = false});
        Command_3d0->Click = [this] { Command_3d0_Click(); };
    }
}

Label& ListeningPage::add(const QString& name, const Design& d) {
    labels_.push_back(std::make_unique<Label>(this, d));
    byName_[name] = labels_.back().get();
    return *labels_.back();
}

Label* ListeningPage::label(const QString& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

QString ListeningPage::PortraitName(int k) const {
    const QString stem = QString::fromUtf8(table_.stem);
    return table_.gallery() ? stem + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) : stem;
}

void ListeningPage::Form_Load() {
    if (!table_.centreBeforeEffect) PageTurnEffect();
    Centre();
    if (table_.centreBeforeEffect) PageTurnEffect();
    setPicture(LoadPicture(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
    if (portrait) portrait->setPicture(LoadPicture(QStringLiteral("portraits"), PortraitName(1)));
    if (Label_portrait) Label_portrait->setCaption(QStringLiteral("1"));
}

// A picture of the program's own file; one that cannot be read leaves its place empty and is
// reported once per opening of the page, which goes on without it.
Picture ListeningPage::LoadPicture(const QString& type, const QString& name) {
    Picture p = LoadPictureResource(type, name);
    if (p.isNull() && !pictureReported_) {
        pictureReported_ = true;
        MsgBox(QStringLiteral("L'image « %1 » est introuvable ou illisible dans le fichier du programme (%2).").arg(name, App::ExePath()) + vbCrLf +
                   QStringLiteral("La page s'affiche sans cette image."),
               vbExclamation, QStringLiteral("Erreur!"));
    }
    return p;
}

void ListeningPage::Command_retour_Click() {
    PageTurnEffect();
    UnloadPage();
}

// The counter names the portrait on show; any other text leaves the gallery where it is.
void ListeningPage::portrait_Click() {
    const QString shown = Label_portrait->Caption();
    for (int k = 1; k <= table_.portraits; ++k) {
        if (shown != QString::number(k)) continue;
        const int next = k < table_.portraits ? k + 1 : 1;
        portrait->setPicture(LoadPicture(QStringLiteral("portraits"), PortraitName(next)));
        Label_portrait->setCaption(QString::number(next));
        return;
    }
}

void ListeningPage::Command_3d0_Click() {
    for (Label* w : works_) w->setBorderStyle(0);
    Form_music->Command_stop.setValue(true);
}

// Paints the page now, so that a new mark shows before the piece starts. Only painting runs
// here: input waiting in the queue (a click on another work, the back strip) is handled after
// this click has ended, never inside it.
void ListeningPage::RepaintPage() {
    if (widget()->isVisible()) widget()->repaint();
}

void ListeningPage::Work_Click(Label& work, const WorkRow& row) {
    if (table_.kind == PageKind::OneWork) {
        if (work.BorderStyle() == 1) {
            work.setBorderStyle(0);
            Form_music->Command_stop.setValue(true);
            return;
        }
    } else {
        const bool marked = work.BorderStyle() == 1;
        Command_3d0->setValue(true);
        if (marked) return;
    }
    if (row.repaint == Repaint::BeforeMark) RepaintPage();
    work.setBorderStyle(1);
    if (row.repaint == Repaint::AfterMark || row.repaint == Repaint::TwiceAfterMark) RepaintPage();
    if (row.repaint == Repaint::TwiceAfterMark) RepaintPage();
    Form_music->Label_titre.setCaption(QString::fromUtf8(row.piece));
    Form_music->Command_play.setValue(true);
}

void ListeningPage::Link_Click(const LinkRow& row) { ShowListeningPage(QString::fromUtf8(row.target)); }

}  // namespace pages
