// The rows that describe a listening page. Every listening page is the one page class of
// listening_page.h built from one PageTable; the tables themselves are constant data.
#pragma once

#include <optional>
#include <span>

#include "platform/forms/controls.h"

namespace pages {

enum class PageKind {
    SeveralWorks,  // two or more work labels and the reset command
    OneWork,       // one work label that toggles between play and stop
    NoWorks,       // composer texts and portraits only
    Links,         // link labels that open sub-pages
    SubPage,       // work labels and the reset command; no portrait, no composer texts
};

// When a work label's click repaints its page (so that the mark shows before the piece
// starts), relative to setting the mark.
enum class Repaint { AfterMark, TwiceAfterMark, Never, BeforeMark };

// A place in twips.
struct At {
    double left = 0, top = 0;
};

// A heading label: text only, no action. Height, size and alignment left out take the
// heading look (375 high, 12 point, left).
struct HeadingRow {
    const char* name;
    const char* caption;
    Rect r;
    double size = 0;
    std::optional<Align> align = {};
};

// A work label: a click marks it and asks the music player for its piece. Height, size and
// alignment left out take the work look of the page's kind (255 high, 9.75 point, left on
// pages with several works and sub-pages, centred on pages with one work).
struct WorkRow {
    const char* name;
    const char* caption;
    const char* piece;  // the music player's piece name, compared exactly by the player
    Rect r;
    const char* heading = nullptr;  // the heading label it stands under; none for a lone work
    double size = 0;
    std::optional<Align> align = {};
    Repaint repaint = Repaint::AfterMark;
};

// A link label: a pressed look while the button is held, and a click shows its sub-page.
struct LinkRow {
    const char* name;
    const char* caption;
    const char* target;  // the sub-page's window name
    Rect r;              // height left out: 375
};

struct PageTable {
    const char* name;  // the window's name, e.g. "Form_bach"
    PageKind kind;
    // Composer texts (composer pages).
    const char* description = nullptr;
    const char* nationalite = nullptr;
    const char* trait = nullptr;
    // Portraits (composer pages): `count` 1 is the stem alone, 2 or more the stem and "01".. .
    const char* stem = nullptr;
    int portraits = 0;
    At portraitAt = {6480, 780};
    // Composer texts placed apart from the portrait (pages without works); left 0: below the
    // portrait, by the portrait's place.
    At descriptionAt = {}, nationaliteAt = {}, traitAt = {};
    At counterAt = {12360, 360};   // Label_portrait, out of sight (gallery pages)
    At resetAt = {12960, 1800};    // Command_3d0, out of sight
    const char* backTooltip = "Retour à la page précédente";
    bool centreBeforeEffect = false;  // the load centres the window before the page-turn effect
    std::span<const HeadingRow> headings = {};
    std::span<const WorkRow> works = {};
    std::span<const LinkRow> links = {};

    bool composerPage() const { return kind != PageKind::SubPage; }
    bool gallery() const { return portraits >= 2; }
    bool hasReset() const { return kind == PageKind::SeveralWorks || kind == PageKind::SubPage; }
};

}  // namespace pages
