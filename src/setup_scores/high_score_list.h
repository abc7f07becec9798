// The ranked list of the best "Le plus grand score" games: the items of a list box on the
// results page, kept in the score file "Sl.tmb" beside the program.
//
// A list item reads "<rank>. <name widened with spaces><TAB><score>". Each line of the file
// is "<name><TAB><score>" scrambled character by character through two alphabets that pair
// every character with a partner, so one routine both scrambles and unscrambles; characters
// outside the alphabets are dropped; letters that the alphabets lack lose their accents
// first. The file is 8-bit Latin-1 text with CR LF line ends.
//
// The file is replaced only by a complete new copy, and a file that exists but cannot be
// read is never replaced. Damaged lines, and the places past the end of a short file, count
// as empty places.
#pragma once

#include <QString>
#include <cstdint>

class ListBox;

class HighScoreList {
public:
    // Appends one item per entry to TheList: read from the file, or (when the file is
    // missing) 100 empty places at -10, written anew to the file.
    void FillScoreList(ListBox& TheList);
    void SetSeparator(const QString& NewString) { m_Separator = NewString; }
    void SetListCount(int16_t NumPeople) { m_ListCount = NumPeople; }
    void SetNameLength(int16_t Length) { m_NameLength = Length; }
    int16_t GetNameLength() const { return m_NameLength == 0 ? int16_t(10) : m_NameLength; }
    // Inserts the entry below every entry whose score is at least PScore, drops the last
    // entry, selects the new entry in the results page's list and rewrites the file.
    // False (and nothing changes) when the score passes no entry.
    bool AddHighScore(ListBox& TheList, const QString& PName, int32_t PScore);
    void FileName(const QString& TheName) { m_FileName = TheName; }
    QString DefaultFileName() const;

private:
    friend struct HighScoreListProbe;  // tests reach the private routines

    int16_t FindScorePosition(ListBox& TheList, int32_t score) const;
    static int16_t CountLines(const QString& text);
    static QString ScrambleText(const QString& text);
    static QString AppFolder();
    QString PadName(const QString& name, ListBox& TheList);
    QString EntryName(const QString& line, ListBox& TheList);
    QString EntryScore(const QString& line) const;

    // Writes every line at once, replacing the file only when all of it was written; a
    // failure is told to the user and the list stays as it is.
    void WriteLines(const QStringList& lines) const;
    // The rank prefix "<n>. " dropped: what the file stores of an item.
    static QString ItemEntry(const QString& item);

    int16_t m_ListCount = 0;
    int16_t m_NameLength = 0;
    QString m_Separator;
    QString m_FileName;
    bool m_Unreadable = false;  // the file exists but could not be read: never replace it
};
