// The program started with a page-turn setting, the effects counted, and the index opened from
// the menu at one of its pages.
#pragma once

#include "../shell/shell_testing.h"
#include "index/form_alphabetique.h"
#include "shell/form_sommaire.h"

namespace index_testing {

class IndexTest : public shell_testing::ShellTest {
protected:
    void Start(const QByteArray& page = "oui") {
        WriteSettings(shell_testing::LineWith(shell_testing::kQuietLine, 2, page));
        StartProgram();
        CountEffects();
    }
    // From the menu to index page n (1 to 3), as the user turns the pages.
    IndexPage& OpenIndexPage(int n) {
        testing_support::UserClick(Form_sommaire->Label_alphabetique);
        if (n >= 2) testing_support::UserClick(Form_alphabetique->Command_suite);
        if (n == 3) testing_support::UserClick(Form_alphabetique2->Command_suite);
        return IndexPageNumber(n);
    }
    static IndexPage& IndexPageNumber(int n) {
        if (n == 1) return *Form_alphabetique;
        if (n == 2) return *Form_alphabetique2;
        return *Form_alphabetique3;
    }
};

}  // namespace index_testing
