// The program as a user meets it: the built executable started from a fresh program folder on
// an X server of the test's own, with a sound server whose null sink is recorded, driven by
// real pointer and key events. Each scenario keeps its screenshots, logs and recording in its
// folder under the build's e2e/ folder when it fails (always with E2E_KEEP=1).
#include <gtest/gtest.h>

#include <QColor>
#include <filesystem>

#include "desktop.h"
#include "index/index_entries.h"
#include "pages/pages.h"
#include "score_probe.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::Desktop;
using e2e::Program;

namespace {

// Generous bounds: a sanitizer build on a loaded two-core machine starts slowly.
constexpr auto kStart = 90s;
constexpr auto kShow = 20s;

// The settings line of the default settings file, with the start-up music as given.
std::string Settings(const std::string& music, const std::string& fond = "oui", const std::string& page = "oui") {
    return "\"" + music + "\",\"" + fond + "\",\"" + page + "\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"";
}

// Places of the controls used, in twips inside their window, as designed.
struct At {
    const char* window;
    double x, y;
};
constexpr At kMenuParametres{"Form_sommaire", 6720 + 600, 5813 + 180};
constexpr At kMenuFermer{"Form_sommaire", 7320 + 1267, 7253 + 187};
constexpr At kParametresRetour{"Form_parametre", 210, 3770};
// Option 1 ("Non") of the page-turn and background pairs: box + option's place + half its size.
constexpr At kPageNon{"Form_parametre", 840 + 60 + 67, 1920 + 285 + 97};
constexpr At kFondNon{"Form_parametre", 6480 + 60 + 67, 720 + 285 + 97};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("E2E_WORK");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The e2e folder of the build the test binary belongs to, unless E2E_WORK names another.
        work_ = (base ? std::string(base) : e2e::BinDir() + "/../e2e") + "/" + info->name();
        fs::remove_all(work_);
        desktop_ = std::make_unique<Desktop>(work_);
    }
    void TearDown() override {
        if (HasFailure() && desktop_) {
            desktop_->saveScreenshot("at-failure");
            std::cerr << "Screenshots, logs and the recording are in " << work_ << "\n";
        }
        programs_.clear();
        desktop_.reset();
        if (!HasFailure() && !std::getenv("E2E_KEEP")) fs::remove_all(work_);
    }

    Program& program(const std::string& settings, const std::string& folder = "prog") {
        if (!programs_.empty() && programs_.back()->folder() == work_ + "/" + folder) return *programs_.back();
        programs_.push_back(std::make_unique<Program>(*desktop_, folder, settings));
        return *programs_.back();
    }

    // Starts the program and waits for its menu; fails with the program's output otherwise.
    void startAndWaitForMenu(Program& p) {
        p.start();
        ASSERT_TRUE(desktop_->waitMapped("Form_sommaire", kStart)) << desktop_->describe() << desktop_->describe() << p.log();
        // The start-up window hides itself at the end of the start-up.
        ASSERT_TRUE(desktop_->waitUnmapped("Form_chargement", kShow)) << desktop_->describe() << desktop_->describe() << p.log();
        desktop_->settle(300);
    }

    void click(Program& p, const At& a) { p.clickAt(a.window, a.x, a.y); }

    // Closes the program from its menu and waits for its end.
    void closeFromMenu(Program& p) {
        click(p, kMenuFermer);
        ASSERT_TRUE(p.process().waitExit(10s).has_value()) << "the program did not end\n" << desktop_->describe() << p.log();
    }

    std::string work_;
    std::unique_ptr<Desktop> desktop_;
    std::vector<std::unique_ptr<Program>> programs_;
};

// Pixels of a rectangle of the screen close to a colour.
int PixelsNear(const QImage& img, QRect r, QColor c, int tolerance = 40) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tolerance) ++n;
        }
    return n;
}

}  // namespace

TEST_F(EndToEnd, StartUpShowsTheShapedMenuOverTheBackgroundAndPlaysTheStartUpPiece) {
    Program& p = program(Settings("play"));
    const size_t mark = desktop_->audioMark();
    startAndWaitForMenu(p);

    const auto menu = desktop_->window("Form_sommaire");
    ASSERT_TRUE(menu);
    // 800 x 600, centred on the 1024 x 768 screen.
    EXPECT_EQ(menu->width, 800);
    EXPECT_EQ(menu->height, 600);
    EXPECT_EQ(menu->x, 112);
    EXPECT_EQ(menu->y, 84);
    // Cut to the outline of its book: many rectangles, less than the whole window.
    const auto rects = desktop_->shape(menu->id);
    long area = 0;
    for (const QRect& r : rects) area += long(r.width()) * r.height();
    EXPECT_GT(rects.size(), 4u);
    EXPECT_LT(area, 800L * 600L * 98 / 100);
    EXPECT_GT(area, 800L * 600L * 70 / 100);

    // The background window lies under the menu, and shows where the outline cuts the menu away.
    const auto wins = desktop_->windows();
    int fond = -1, sommaire = -1;
    for (int i = 0; i < int(wins.size()); ++i) {
        if (wins[i].role == "Form_fond" && wins[i].mapped) fond = i;
        if (wins[i].role == "Form_sommaire") sommaire = i;
    }
    ASSERT_GE(fond, 0) << "the background window is not shown";
    EXPECT_LT(fond, sommaire);

    // What the user sees: the menu's entries in their dark red on the right page.
    const QImage shot = desktop_->screenshot();
    desktop_->saveScreenshot("menu");
    EXPECT_GT(PixelsNear(shot, QRect(112 + 440, 84 + 190, 300, 160), QColor(128, 0, 0)), 200);

    // The start-up piece reaches the sound server: a real level, and not clipped.
    const auto level = desktop_->waitSound(mark, -45, 30s);
    ASSERT_TRUE(level) << "no start-up music was recorded\n" << desktop_->describe() << p.log();
    EXPECT_LT(level->clipped, 0.001);
    EXPECT_LT(level->peak, 1.0);
    EXPECT_TRUE(p.running());
}

TEST_F(EndToEnd, SettingsChosenOnTheirPageAreWrittenAndReadAtTheNextStart) {
    Program& p = program(Settings("stop"));
    startAndWaitForMenu(p);

    // Opening the settings page turns a page: the effect is heard.
    size_t mark = desktop_->audioMark();
    click(p, kMenuParametres);
    ASSERT_TRUE(desktop_->waitMapped("Form_parametre", kShow)) << desktop_->describe() << p.log();
    EXPECT_TRUE(desktop_->waitSound(mark, -50, 10s)) << "no page-turn effect was heard";

    click(p, kPageNon);
    click(p, kFondNon);
    // The background choice acts at once.
    EXPECT_TRUE(desktop_->waitUnmapped("Form_fond", kShow));
    desktop_->saveScreenshot("settings");
    click(p, kParametresRetour);
    ASSERT_TRUE(desktop_->waitUnmapped("Form_parametre", kShow));
    EXPECT_EQ(p.readFile("parametre.tmb"), Settings("stop", "non", "non") + "\r\n");
    closeFromMenu(p);

    // The second start reads them: no background window, and no page-turn effect any more.
    Program& again = p;
    startAndWaitForMenu(again);
    const auto fond = desktop_->window("Form_fond");
    EXPECT_TRUE(!fond || !fond->mapped) << "the background window is shown although the settings say \"non\"";
    desktop_->settle(1500);
    mark = desktop_->audioMark();
    click(again, kMenuParametres);
    ASSERT_TRUE(desktop_->waitMapped("Form_parametre", kShow)) << desktop_->describe();
    desktop_->settle(1500);
    EXPECT_LT(desktop_->audioSince(mark).rmsDb, -70) << "a page-turn effect played although the settings say \"non\"";
}

TEST_F(EndToEnd, CloseEntryEndsTheProgramWithinASecondWithEveryWindowGone) {
    Program& p = program(Settings("stop"));
    startAndWaitForMenu(p);
    const auto t0 = std::chrono::steady_clock::now();
    click(p, kMenuFermer);
#ifdef BREVAN_SANITIZED
    constexpr auto kEnd = 20s;  // a sanitizer build scans for leaks at exit
#else
    constexpr auto kEnd = 1s;
#endif
    const auto status = p.process().waitExit(kEnd);
    ASSERT_TRUE(status.has_value()) << "still running "
                                    << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count() << " ms after the close entry\n"
                                    << desktop_->describe() << p.log();
    EXPECT_EQ(*status, 0) << desktop_->describe() << p.log();
    for (const auto& w : desktop_->windows()) EXPECT_TRUE(w.role.empty()) << "window " << w.role << " is left";
}

namespace {

// Pixels of a rectangle that differ between two screenshots.
int PixelsChanged(const QImage& a, const QImage& b, QRect r, int tolerance = 60) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > tolerance) ++n;
        }
    return n;
}

constexpr At kMenuJeu1{"Form_sommaire", 6720 + 600, 3060 + 180};
constexpr At kJeu1Chrono{"Form_jeu1", 8880 + 250, 4440 + 150};
constexpr At kJeu1Jouer{"Form_jeu1", 8400 + 900, 6120 + 690};

}  // namespace

// A one-player game on the real clock: with the clock value 200 the metronome beats faster
// and faster for about 28 seconds, then the question ends by itself with its answer, the
// keyboard gone and the next-composer image offered.
TEST_F(EndToEnd, AQuestionOfAOnePlayerGameRunsOutOfTimeOnTheRealClock) {
    Program& p = program(Settings("stop", "non", "non"));
    startAndWaitForMenu(p);
    click(p, kMenuJeu1);
    ASSERT_TRUE(desktop_->waitMapped("Form_jeu1", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(300);
    // The clock value typed in place: a click shows the box, Enter keeps the value.
    click(p, kJeu1Chrono);
    desktop_->settle(300);
    click(p, kJeu1Chrono);
    desktop_->key("End");
    for (int i = 0; i < 3; ++i) desktop_->key("BackSpace");
    desktop_->type("200");
    desktop_->key("Return");
    desktop_->settle(300);
    desktop_->saveScreenshot("setup");

    click(p, kJeu1Jouer);
    ASSERT_TRUE(desktop_->waitMapped("Form_portraits", kShow)) << desktop_->describe() << p.log();
    const auto t0 = std::chrono::steady_clock::now();
    desktop_->settle(500);
    const QImage debut = desktop_->screenshot();
    desktop_->saveScreenshot("question");
    const auto [qx, qy] = p.at("Form_portraits", 0, 0);
    const QRect suite(qx + 648, qy + 481, 81, 100);  // Command_suite
    const QRect clavier(qx + 88, qy + 530, 26 * 24, 23);  // the letter buttons
    const QRect temps(qx + 2280 / 15, qy + 5760 / 15, 146, 60);  // the time left and its bar

    // The clock moves while the question runs.
    desktop_->settle(3000);
    EXPECT_GT(PixelsChanged(debut, desktop_->screenshot(), temps), 20) << "the time shown does not change";

    QImage fin;
    const bool fini = desktop_->waitFor(
        [&] {
            fin = desktop_->screenshot();
            return PixelsChanged(debut, fin, suite) > 500;
        },
        90s);
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    desktop_->saveScreenshot("answer");
    ASSERT_TRUE(fini) << "the next-composer image never came\n" << desktop_->describe() << p.log();
    // 28.4 s of intervals at the nominal rate; the system may lengthen the short ones.
    EXPECT_GT(secondes, 27.0);
    EXPECT_GT(PixelsChanged(debut, fin, clavier), 1000) << "the letter buttons are still there";
    EXPECT_TRUE(p.running());

    // The next composer: the keyboard comes back and the question number moves on.
    p.clickAt("Form_portraits", 9720 + 600, 7220 + 750);
    const QRect numero(qx + 4080 / 15, qy + 1080 / 15, 49, 33);  // Text_question
    QImage suivante;
    EXPECT_TRUE(desktop_->waitFor(
        [&] {
            suivante = desktop_->screenshot();
            return PixelsChanged(debut, suivante, clavier) < 200;
        },
        kShow))
        << "the letter buttons did not come back";
    desktop_->saveScreenshot("next");
    EXPECT_GT(PixelsChanged(debut, suivante, numero), 10) << "the question number did not change";
}

namespace {

constexpr At kMenuJeu3{"Form_sommaire", 6720 + 600, 3773 + 180};
constexpr At kScoreNom{"Form_jeu_score", 6480 + 1867, 1320 + 150};
constexpr At kScoreJouer{"Form_jeu_score", 8400 + 900, 6120 + 690};
constexpr At kQuizScore{"Form_portraits", 9720 + 600, 250 + 750};
constexpr At kQuizSuite{"Form_portraits", 9720 + 600, 7220 + 750};
constexpr At kQuizRetour{"Form_portraits", 480 + 247, 720 + 3780};
constexpr At kResultatRetour{"Form_resultat_compositeurs", 210, 3770};

// The letter button of letter k (0 = A), at the centre of its picture.
At Lettre(int k) { return {"Form_portraits", 1320.0 + 360 * k + 172, 7960 + 172}; }

// The names stored in a score file, unscrambled, with their score.
std::vector<std::pair<std::string, std::string>> ScoreEntries(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> out;
    const QStringList lines = QString::fromLatin1(QByteArray::fromStdString(bytes)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QString plain = HighScoreListProbe::Scramble(line);
        const int tab = plain.indexOf(QLatin1Char('\t'));
        out.emplace_back(plain.left(tab).trimmed().toStdString(), plain.mid(tab + 1).trimmed().toStdString());
    }
    return out;
}

}  // namespace

// A game of the highest score: the player's name typed on the set-up page, letters clicked
// until a question is lost; the score goes to the results page and into "Sl.tmb" once, and
// leaving returns to the set-up page.
TEST_F(EndToEnd, AHighestScoreGameLostByLettersGoesToTheResultsPageOnce) {
    Program& p = program(Settings("stop", "non", "non"));
    startAndWaitForMenu(p);
    click(p, kMenuJeu3);
    ASSERT_TRUE(desktop_->waitMapped("Form_jeu_score", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(300);
    click(p, kScoreNom);
    desktop_->settle(300);
    click(p, kScoreNom);
    desktop_->key("End");
    for (int i = 0; i < 20; ++i) desktop_->key("BackSpace");
    desktop_->type("Lea");
    desktop_->key("Return");
    desktop_->settle(300);
    desktop_->saveScreenshot("setup");

    click(p, kScoreJouer);
    ASSERT_TRUE(desktop_->waitMapped("Form_portraits", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(800);
    const auto [qx, qy] = p.at("Form_portraits", 0, 0);
    // Regions that only the end of the game and a name found change: the question's title
    // ("Question n° 1", then "FIN DU JEU") and the arrow of Command_suite, above the letter
    // buttons, whose hiding must not count.
    const QRect score(qx + 136, qy + 72, 153, 25);
    const QRect suite(qx + 660, qy + 505, 50, 22);
    QImage question = desktop_->screenshot();
    desktop_->saveScreenshot("question");

    // The rarest letters first, so that a name is soon lost; a name found moves on.
    const std::string ordre = "QXZWKJYVFGBPHMDCUTSLNROIEA";
    bool fini = false;
    for (int q = 0; q < 5 && !fini; ++q) {
        for (char c : ordre) {
            click(p, Lettre(c - 'A'));
            const QImage now = desktop_->screenshot();
            if (PixelsChanged(question, now, score) > 100) {
                fini = true;
                break;
            }
            if (PixelsChanged(question, now, suite) > 60) {
                click(p, kQuizSuite);
                desktop_->settle(800);
                question = desktop_->screenshot();
                break;
            }
        }
    }
    desktop_->saveScreenshot("lost");
    ASSERT_TRUE(fini) << "the game did not end\n" << desktop_->describe() << p.log();

    // The score image opens the results page, which ranks the name.
    click(p, kQuizScore);
    ASSERT_TRUE(desktop_->waitMapped("Form_resultat_compositeurs", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(500);
    desktop_->saveScreenshot("results");
    int lea = 0;
    for (const auto& [name, points] : ScoreEntries(p.readFile("Sl.tmb"))) lea += name == "Lea";
    EXPECT_EQ(lea, 1) << "the score file holds the player's name " << lea << " times";
    const auto entries = ScoreEntries(p.readFile("Sl.tmb"));
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries[0].first, "Lea") << "the only real score of the list is not first";

    // Back to the quiz, then back to the set-up page of the mode.
    click(p, kResultatRetour);
    ASSERT_TRUE(desktop_->waitUnmapped("Form_resultat_compositeurs", kShow)) << desktop_->describe();
    click(p, kQuizRetour);
    ASSERT_TRUE(desktop_->waitMapped("Form_jeu_score", kShow)) << desktop_->describe() << p.log();
    EXPECT_TRUE(desktop_->waitUnmapped("Form_portraits", kShow)) << desktop_->describe();
    EXPECT_TRUE(p.running());
}

namespace {

constexpr At kMenuCompositeurs{"Form_sommaire", 6720 + 600, 4133 + 180};
constexpr At kRetourDePage{nullptr, 210, 3770};  // the back strip of a page, on its window

// The centre of an index entry, as the index page's table places it.
At Entree(const char* key) {
    for (const IndexEntryRow& row : IndexEntries(1))
        if (QString::fromUtf8(row.key) == QString::fromUtf8(key)) return {"Form_alphabetique", row.r.left + 300, row.r.top + row.r.height / 2};
    ADD_FAILURE() << "no entry " << key;
    return {"Form_alphabetique", 0, 0};
}

}  // namespace

// The index as a listener meets it: a card entry shows its card; a page entry opens its
// listening page, where a work label plays its piece through the sound server and a second
// click on it stops it.
TEST_F(EndToEnd, TheIndexShowsACardAndAListeningPageWhoseWorkPlaysAndStops) {
    Program& p = program(Settings("stop", "non", "non"));
    startAndWaitForMenu(p);
    click(p, kMenuCompositeurs);
    ASSERT_TRUE(desktop_->waitMapped("Form_alphabetique", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(300);
    desktop_->saveScreenshot("index");

    click(p, Entree("Adam"));
    ASSERT_TRUE(desktop_->waitMapped("Form_muet", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(300);
    desktop_->saveScreenshot("card");
    p.clickAt("Form_muet", kRetourDePage.x, kRetourDePage.y);
    ASSERT_TRUE(desktop_->waitUnmapped("Form_muet", kShow)) << desktop_->describe();

    click(p, Entree("Albeniz"));
    ASSERT_TRUE(desktop_->waitMapped("Form_albeniz", kShow)) << desktop_->describe() << p.log();
    desktop_->settle(500);
    const pages::WorkRow& work = pages::kAlbeniz.works.front();
    const At label{"Form_albeniz", work.r.left + 200, work.r.top + 120};
    size_t mark = desktop_->audioMark();
    click(p, label);
    const auto level = desktop_->waitSound(mark, -45, 30s);
    desktop_->saveScreenshot("playing");
    ASSERT_TRUE(level) << "the work \"" << work.caption << "\" was not heard\n" << p.log();
    EXPECT_LT(level->clipped, 0.001);

    // A second click on the marked work stops it: silence follows.
    click(p, label);
    desktop_->settle(1000);
    mark = desktop_->audioMark();
    desktop_->settle(1500);
    EXPECT_LT(desktop_->audioSince(mark).rmsDb, -70) << "the piece goes on after its stop";
    EXPECT_TRUE(p.running());
}
