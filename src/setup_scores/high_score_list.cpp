#include "setup_scores/high_score_list.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/vb.h"
#include "platform/system/atomic_file.h"
#include "setup_scores/form_resultat.h"
#include "shell/messages.h"

namespace {

// The two scrambling alphabets, each followed by a TAB at run time. Position by position
// they pair every character with its partner; stored files depend on them as they are.
const QString& FirstAlphabet() {
    static const QString a = QStringLiteral("zA9y!Bx8C@wD7v#E6F$u5G%t4H^s3I&r2J*q1K(p0L)oM_nN+mO|lP.kQ,jR-iS~hT'gU?fV¿eW¡dX²cY³bZ aÀåÁäÂãÃâÄáÅàÒØÓ¶Ô§ÕÚÖ¥ÙÛÜ") + QChar('\t');
    return a;
}
const QString& SecondAlphabet() {
    static const QString a = QStringLiteral("Azy9B!8x@CDwv7E#F6u$G5t%H4s^I3r&J2q*K1p(L0o)_MNnm+|OPlk.,QRji-~SThg'?UVfe¿¡WXdc²³YZba åÀäÁãÂâÃáÄàÅØÒ¶Ó§ÔÚÕ¥ÖÛÙÜ") + QChar('\t');
    return a;
}

// How much of the file the line count looks at, and the longest line taken from it.
constexpr qint64 kCountedBytes = 32000;
constexpr qint64 kLongestLine = 4096;

const QString kEmptyScore = QStringLiteral("-10");

// One line of the file, without its line end; a line longer than kLongestLine is cut there
// and the rest of it skipped.
QByteArray ReadLine(QFile& f) {
    QByteArray line = f.readLine(kLongestLine);
    if (line.endsWith('\n')) {
        line.chop(1);
    } else {
        char c;
        while (f.getChar(&c) && c != '\n') {
        }
    }
    return line;
}

// The letters that the alphabets lack, written with the letters they hold: accented letters
// lose their accents ("Hélène" -> "Helene") and ligatures are spelt out ("œ" -> "oe"), so
// that French names survive the file. Other characters are left to the scrambling to drop.
QString UnaccentedForFile(const QString& text) {
    const QString& alphabet = FirstAlphabet();
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (alphabet.contains(ch) || !ch.isLetter()) {
            out += ch;
            continue;
        }
        switch (ch.unicode()) {
            case 0x0153: out += QLatin1String("oe"); continue;  // œ
            case 0x0152: out += QLatin1String("OE"); continue;  // Œ
            case 0x00E6: out += QLatin1String("ae"); continue;  // æ
            case 0x00C6: out += QLatin1String("AE"); continue;  // Æ
            default: break;
        }
        const QString d = ch.decomposition();
        if (ch.decompositionTag() == QChar::Canonical && !d.isEmpty() && alphabet.contains(d[0]))
            out += d[0];
        else
            out += ch;
    }
    return out;
}

// Control characters (TAB included) in a typed name become spaces, so that a stored line
// always splits at its one separator.
QString CleanName(QString name) {
    for (QChar& ch : name)
        if (ch.category() == QChar::Other_Control) ch = QLatin1Char(' ');
    return name;
}

}  // namespace

QString HighScoreList::AppFolder() {
    QString folder = App::Path();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QString HighScoreList::DefaultFileName() const { return AppFolder() + QStringLiteral("Sl.tmb"); }

int16_t HighScoreList::CountLines(const QString& text) { return int16_t(text.count(QLatin1Char('\n')) + 1); }

QString HighScoreList::ScrambleText(const QString& text) {
    const QString& from = FirstAlphabet();
    const QString& to = SecondAlphabet();
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const qsizetype k = from.indexOf(ch);
        if (k >= 0) out += to[k];
    }
    return out;
}

QString HighScoreList::PadName(const QString& name, ListBox& TheList) {
    if (m_NameLength == 0) m_NameLength = 10;
    // Widths in the list's own font, so that the scores line up after the separator.
    const QFontMetrics fm(TheList.widget()->font());
    const int target = fm.horizontalAdvance(QString(std::max<int>(0, m_NameLength), QLatin1Char('N')));
    QString padded = name;
    for (int guard = 0; guard <= target && fm.horizontalAdvance(padded) < target; ++guard) padded += QLatin1Char(' ');
    return padded;
}

QString HighScoreList::EntryName(const QString& line, ListBox& TheList) {
    const qsizetype at = line.indexOf(m_Separator);
    return PadName(at < 0 ? QString() : line.left(at), TheList);
}

QString HighScoreList::EntryScore(const QString& line) const {
    const qsizetype at = line.indexOf(m_Separator);
    return at < 0 ? QString() : line.mid(at + m_Separator.size());
}

QString HighScoreList::ItemEntry(const QString& item) {
    const qsizetype dot = item.indexOf(QLatin1Char('.'));
    return dot < 0 ? item.mid(1) : item.mid(dot + 2);
}

int16_t HighScoreList::FindScorePosition(ListBox& TheList, int32_t score) const {
    const int n = std::min<int>(m_ListCount, TheList.ListCount());
    for (int i = 0; i < n; ++i) {
        const int32_t stored = RoundToInt32(LeadingNumber(EntryScore(TheList.List(i))));
        if (stored < score) return int16_t(i);
    }
    return -1;
}

void HighScoreList::WriteLines(const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    if (!WriteFileAtomically(m_FileName, bytes))
        MsgBox(QStringLiteral("Le fichier des scores n'a pas pu être enregistré :") + vbCrLf + QFileInfo(m_FileName).absoluteFilePath() + vbCrLf +
                   QStringLiteral("Les scores restent affichés tant que la page des scores est ouverte, mais ils ne sont pas conservés."),
               vbExclamation, kTitreProbleme);
}

void HighScoreList::FillScoreList(ListBox& TheList) {
    if (m_Separator.isEmpty()) m_Separator = QStringLiteral("\t");
    if (m_ListCount == 0) m_ListCount = 100;
    if (m_FileName.isEmpty()) m_FileName = AppFolder() + QStringLiteral("Scorescomp.tmb");
    m_Unreadable = false;

    QFile f(m_FileName);
    // Only a missing file is made anew. One that holds fewer lines than the table is read as
    // it is (its missing places empty), so that a short or cut file never loses its scores.
    const bool rebuild = !QFileInfo::exists(m_FileName);
    if (!rebuild) {
        if (f.open(QIODevice::ReadOnly)) {
            f.read(kCountedBytes);
            if (f.error() != QFileDevice::NoError) m_Unreadable = true;
        } else {
            m_Unreadable = true;
        }
    }

    if (m_Unreadable) {
        // Keep the file as it is: the page shows empty places and adds no score to the file.
        MsgBox(QStringLiteral("Le fichier des scores ne peut pas être lu :") + vbCrLf + QFileInfo(m_FileName).absoluteFilePath() + vbCrLf +
                   QStringLiteral("Il est laissé tel quel : les nouveaux scores ne seront pas enregistrés."),
               vbExclamation, kTitreProbleme);
        for (int i = 1; i <= m_ListCount; ++i)
            TheList.AddItem(QString::number(i) + QStringLiteral(". ") + PadName(QString(), TheList) + m_Separator + kEmptyScore);
        return;
    }

    if (rebuild) {
        f.close();
        QStringList lines;
        for (int i = 1; i <= m_ListCount; ++i) {
            lines << ScrambleText(m_Separator + kEmptyScore);
            TheList.AddItem(QString::number(i) + QStringLiteral(". ") + PadName(QString(), TheList) + m_Separator + kEmptyScore);
        }
        WriteLines(lines);
        return;
    }

    // Read: a line without separator, with a score that is not a whole number, or missing at
    // the end of the file is an empty place; the file itself stays as it is.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    f.seek(0);
    for (int i = 1; i <= m_ListCount; ++i) {
        const QString line = f.atEnd() ? QString() : ScrambleText(QString::fromLatin1(ReadLine(f)));
        const QString stored = EntryScore(line);
        const bool valid = line.contains(m_Separator) && wholeNumber.match(stored).hasMatch();
        const QString name = valid ? EntryName(line, TheList) : PadName(QString(), TheList);
        const QString score = valid ? QString::number(RoundToInt32(stored.toDouble())) : kEmptyScore;  // clamped to 32 bits
        TheList.AddItem(QString::number(i) + QStringLiteral(". ") + name + m_Separator + score);
    }
}

bool HighScoreList::AddHighScore(ListBox& TheList, const QString& PName, int32_t PScore) {
    const int16_t p = FindScorePosition(TheList, PScore);
    if (p == -1) return false;
    for (int c = TheList.ListCount() - 1; c >= p + 1; --c)
        TheList.setList(c, QString::number(c + 1) + QStringLiteral(". ") + ItemEntry(TheList.List(c - 1)));
    TheList.setList(p, QString::number(p + 1) + QStringLiteral(". ") + PadName(CleanName(PName), TheList) + m_Separator + QString::number(PScore));
    Form_resultat_compositeurs->lstScores.setListIndex(p);
    if (m_FileName.isEmpty()) m_FileName = AppFolder() + QStringLiteral("Sl.tmb");
    if (!m_Unreadable) {
        QStringList lines;
        for (int i = 0; i < m_ListCount; ++i) lines << ScrambleText(UnaccentedForFile(ItemEntry(TheList.List(i))));
        WriteLines(lines);
    }
    return true;
}
