#include "index/index_entries.h"

#include <array>

namespace {

// The entries come page by page with the composers; the pages are ready for them.
constexpr std::array<IndexEntryRow, 0> kEntries1{}, kEntries2{}, kEntries3{};
constexpr std::array<IndexHeadingRow, 0> kHeadings1{}, kHeadings2{}, kHeadings3{};

std::map<IndexEntryKind, IndexOpener>& Openers() {
    static std::map<IndexEntryKind, IndexOpener> openers;
    return openers;
}

// The look shared by every entry and heading letter.
Design LabelLook(const Rect& r, const QString& caption, bool hand) {
    return Design{.r = r, .caption = caption, .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Left, .border = 0, .hand = hand};
}

}  // namespace

std::span<const IndexEntryRow> IndexEntries(int page) {
    switch (page) {
        case 1: return kEntries1;
        case 2: return kEntries2;
        case 3: return kEntries3;
        default: return {};
    }
}

std::span<const IndexHeadingRow> IndexHeadings(int page) {
    switch (page) {
        case 1: return kHeadings1;
        case 2: return kHeadings2;
        case 3: return kHeadings3;
        default: return {};
    }
}

void SetIndexOpener(IndexEntryKind kind, IndexOpener open) { Openers()[kind] = std::move(open); }

void OpenIndexEntry(const IndexEntryRow& row) {
    const auto it = Openers().find(row.kind);
    if (it != Openers().end() && it->second) it->second(row);
}

IndexLabels::IndexLabels(Container* page, std::span<const IndexEntryRow> entries, std::span<const IndexHeadingRow> headings) {
    for (const IndexHeadingRow& h : headings) headings_.push_back(std::make_unique<Label>(page, LabelLook(h.r, QString(QChar::fromLatin1(h.letter)), false)));
    for (const IndexEntryRow& row : entries) {
        auto label = std::make_unique<Label>(page, LabelLook(row.r, QString::fromUtf8(row.caption), true));
        Label* l = label.get();
        // Pressed look: a frame from the press to the release, wherever the release happens.
        l->MouseDown = [l](int, int, double, double) { l->setBorderStyle(1); };
        l->MouseUp = [l](int, int, double, double) { l->setBorderStyle(0); };
        l->Click = [row] { OpenIndexEntry(row); };
        entries_[QString::fromUtf8(row.key)] = std::move(label);
    }
}

Label* IndexLabels::entry(const QString& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second.get();
}
