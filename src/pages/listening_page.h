// The listening page: one window class for the 45 composer pages and sub-pages, each built
// from its PageTable. The page shows the composer's portrait and texts, turns through the
// portraits at a click on the portrait, and lists works: a click on a work asks the music
// player for its piece and marks the label (its border); a click on the marked label stops
// the music. A strip over the left edge unloads the page; the music plays on.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "pages/page_table.h"
#include "platform/forms/controls.h"

namespace pages {

class ListeningPage : public Form {
public:
    explicit ListeningPage(const PageTable& table);
    const PageTable& table() const { return table_; }

    void Form_Load() override;
    void Command_retour_Click();
    void portrait_Click();
    void Command_3d0_Click();
    void Work_Click(Label& work, const WorkRow& row);
    void Link_Click(const LinkRow& row);

    // The portrait resource shown for number k (1-based): the stem alone on a page with one
    // portrait, the stem and two digits on a gallery page.
    QString PortraitName(int k) const;

    // Any label of the page by its control name; nullptr when the page has none of that name.
    Label* label(const QString& name) const;
    // The work labels in table order.
    const std::vector<Label*>& works() const { return works_; }

protected:
    virtual void UnloadPage() = 0;

private:
    const PageTable& table_;
    std::map<QString, Label*> byName_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<Label*> works_;

    Label& add(const QString& name, const Design& d);
    void RepaintPage();
    Picture LoadPicture(const QString& type, const QString& name);
    bool pictureReported_ = false;

public:
    Image Command_retour{this, {.r = {0, 0, 420, 7545}, .tooltip = QString::fromUtf8(table_.backTooltip), .hand = true}};
    // Composer pages only.
    std::unique_ptr<Image> portrait;
    Label* Label_description = nullptr;
    Label* Label_nationalite = nullptr;
    Label* Label_trait = nullptr;
    // Gallery pages only: the number of the portrait on show, out of sight.
    Label* Label_portrait = nullptr;
    // Pages with several works and sub-pages only; disabled, pressed from code.
    std::unique_ptr<CommandButton> Command_3d0;
};

}  // namespace pages
