// The sound-effects window: plays the page-turn, wrong-answer and right-answer effects when
// its buttons are pressed from code. It stays hidden unless the settings page shows it, where
// the user can change the page-turn volume in Text_volume.
#pragma once

#include <memory>

#include "platform/audio/dmusic.h"
#include "platform/forms/controls.h"

class Form_bruitage_t : public Form {
public:
    Form_bruitage_t();
    TextBox Text_volume{this, {.r = {480, 120, 1695, 285}, .caption = "-1000"}};
    Label Label_titre{this, {.r = {480, 480, 1575, 375}, .caption = "Label1"}};
    CommandButton Command_stop{this, {.r = {720, 1320, 1455, 495}, .caption = "Command1", .enabled = false}};
    CommandButton Command_page{this, {.r = {600, 2280, 1575, 255}, .caption = "page", .enabled = false}};
    CommandButton Command_faux{this, {.r = {600, 2640, 1575, 255}, .caption = "buzzer", .enabled = false}};
    CommandButton Command_reponse{this, {.r = {600, 3000, 1575, 255}, .caption = "reponse", .enabled = false}};

    void Form_Load() override;
    void Form_Unload() override;
    void Command_page_Click();
    void Command_faux_Click();
    void Command_reponse_Click();
    void Command_stop_Click();
    bool Form_bruitage_appliquer_volume();

    // The window's sound objects, made by its load action and kept while it stays loaded.
    dmusic::Performance* performance() const { return performance_.get(); }
    const std::shared_ptr<dmusic::Segment>& segment() const { return segment_; }

private:
    enum class Effet { Page, Faux, Reponse };
    void Jouer(Effet e);
    void Echec(Effet e);

    std::unique_ptr<dmusic::Root> root_;
    std::unique_ptr<dmusic::Performance> performance_;
    std::shared_ptr<dmusic::Segment> segment_;
    std::unique_ptr<dmusic::Loader> loader_;
};
inline FormRef<Form_bruitage_t> Form_bruitage;
