// The help document: the French help text kept in the repository (Markdown), laid out by
// QTextDocument and written by QPdfWriter. The PDF carries no date and a fixed identifier,
// so that the same text always gives the same bytes.
#include <QBuffer>
#include <QFont>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common.h"
#include "jobs.h"

namespace picgen {

namespace {

const unsigned char kHelpText[] = {
#include "help_text.inc"
};

// Fixed document metadata, in place of the writer's own (which holds the time of writing).
const char kXmp[] =
    "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
    "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Brevandor - Aide</rdf:li></rdf:Alt></dc:title>\n"
    "</rdf:Description>\n"
    "</rdf:RDF>\n"
    "</x:xmpmeta>\n"
    "<?xpacket end='w'?>\n";

// Overwrites the first group of every match of `pattern` with `fixed` (cut or padded with
// its last character to the same length), so that the offsets of the file's
// cross-reference table stay right.
void Overwrite(QByteArray& pdf, const QRegularExpression& pattern, const QByteArray& fixed) {
    const QString text = QString::fromLatin1(pdf);
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        for (qsizetype i = m.capturedStart(1), k = 0; i < m.capturedEnd(1); ++i, ++k) pdf[i] = fixed[std::min<qsizetype>(k, fixed.size() - 1)];
    }
}

}  // namespace

QByteArray MakeHelpPdf() {
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(kHelpText), sizeof kHelpText);
    // French typography: no line break before : ; ! ? and inside the quotation marks.
    static const QRegularExpression beforeMark(QStringLiteral(" ([:;!?»])"));
    text.replace(beforeMark, QStringLiteral("\u00A0\\1"));
    text.replace(QStringLiteral("« "), QStringLiteral("«\u00A0"));
    QTextDocument doc;
    QFont body(QStringLiteral("Liberation Serif"));
    body.setStyleHint(QFont::Serif);
    body.setPointSizeF(11);
    doc.setDefaultFont(body);
    doc.setMarkdown(text);

    // Headings in the program's dark red, with some air above them.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level <= 0) continue;
        QTextCursor c(b);
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setForeground(level == 1 ? kInk : QColor(128, 64, 64));
        c.mergeCharFormat(f);
        QTextBlockFormat bf = b.blockFormat();
        bf.setTopMargin(level == 1 ? 0 : 14);
        bf.setBottomMargin(6);
        c.setBlockFormat(bf);
    }

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);  // the layout keeps 2 cm
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Brevandor - Aide"));
        writer.setCreator(QStringLiteral("Brevandor"));
        writer.setDocumentXmpMetadata(QByteArray(kXmp));
        doc.print(&writer);
    }
    buffer.close();
    // The writer stamps the time of writing and a random identifier: make both constant.
    const QRegularExpression date(QStringLiteral("/(?:CreationDate|ModDate) \\(D:([0-9]{14})"));
    Overwrite(pdf, date, "20000101000000");
    Overwrite(pdf, QRegularExpression(QStringLiteral("/ID \\[\\s*<([0-9a-fA-F]+)>")), "0");
    Overwrite(pdf, QRegularExpression(QStringLiteral("/ID \\[\\s*<[0-9a-fA-F]+>\\s*<([0-9a-fA-F]+)>")), "0");
    return pdf;
}

}  // namespace picgen
