// The 40 page entries, through the program's own start-up wiring: each shows the listening
// page that its row names, on top of its index page, with one page-turn effect.
#include "index_testing.h"

using namespace index_testing;
using namespace shell_testing;
using namespace testing_support;

namespace {

Form* LoadedForm(const char* name) {
    for (Form* f : LoadedForms())
        if (f->Name() == QString::fromUtf8(name)) return f;
    return nullptr;
}

class PageEntries : public IndexTest {};

}  // namespace

TEST_F(PageEntries, EachOpensTheWindowItsRowNames) {
    int entries = 0;
    for (int n = 1; n <= 3; ++n) {
        for (const IndexEntryRow& entry : IndexEntries(n)) {
            if (entry.kind != IndexEntryKind::Page) continue;
            SCOPED_TRACE(std::string(entry.key) + " -> " + entry.target);
            ++entries;
            UnloadAllForms();
            Start("oui");
            IndexPage& page = OpenIndexPage(n);
            const int loaded = LoadedFormCount();
            effects = 0;
            UserClick(*page.entries.entry(QString::fromUtf8(entry.key)));
            Form* opened = LoadedForm(entry.target);
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(LoadedFormCount(), loaded + 1);
            EXPECT_TRUE(IsActive(*opened));
            EXPECT_EQ(effects, 1);  // from the page's own load
            EXPECT_TRUE(page.Visible());
        }
    }
    EXPECT_EQ(entries, 40);
}
