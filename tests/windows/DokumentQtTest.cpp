// An RTF document shown through QTextDocument keeps its formatting.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <memory>

#include "AplikacjaOkien.h"
#include "windows/okna/DokumentQt.h"

namespace travo {
namespace {

// The character format at the first occurrence of `tekst`.
QTextCharFormat FormatTekstu(const QTextDocument& d, const QString& tekst) {
  // The search walks every block, and every fragment within it, in document order. The format
  // returned is that of the first fragment whose text contains the phrase, so a phrase split
  // across two runs is not found.
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text().contains(tekst)) return it.fragment().charFormat();
    }
  }
  // Reaching here records a non-fatal failure and returns a default format. The caller's next
  // checks then fail on default values instead of the test stopping here.
  ADD_FAILURE() << "no fragment holds " << tekst.toStdString();
  return {};
}

// The RTF is parsed into a TDokumentRtf, which then fills a fresh QTextDocument. A failed parse is
// only an expectation, so the fill still runs on whatever was read.
std::unique_ptr<QTextDocument> Dokument(std::string_view rtf) {
  AplikacjaOkien();
  TDokumentRtf zrodlo;
  EXPECT_TRUE(CzytajDokumentRtf(rtf, zrodlo));
  auto d = std::make_unique<QTextDocument>();
  WypelnijDokument(zrodlo, *d);
  return d;
}

// RTF sizes are in half-points, so \fs20 is expected as 10 pt and \fs40 as 20 pt. \cf1 picks the
// first real colour entry, because the colour table starts with an empty entry at index 0.
TEST(DokumentQt, CharacterFormattingOfRuns) {
  const auto dokument = Dokument(
      R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Tahoma;}}{\colortbl;\red0\green74\blue147;})"
      R"(\f0\fs20 zwyk\'b3y {\b pogrubiony} {\i pochylony} {\ul podkre\'9clony} {\strike skre\'9clony} )"
      R"({\fs40\cf1 du\'bfy niebieski} x{\super 2}\par})");
  const QTextDocument& d = *dokument;
  // The \' escapes are decoded through the code page named by \ansicpg1250, as the expected UTF-8
  // text shows. The \par that ends the document leaves no trailing newline.
  EXPECT_EQ(d.toPlainText(),
            QString::fromUtf8("zwykły pogrubiony pochylony podkreślony skreślony duży niebieski x2"));

  const auto zwykly = FormatTekstu(d, "zwyk");
  EXPECT_EQ(zwykly.fontWeight(), QFont::Normal);
  EXPECT_FALSE(zwykly.fontItalic());
  EXPECT_DOUBLE_EQ(zwykly.fontPointSize(), 10.0);
  // fontFamilies is a QVariant holding a list. Its first family must be the \f0 entry of the font
  // table.
  EXPECT_EQ(zwykly.fontFamilies().toStringList().value(0), "Tahoma");
  EXPECT_FALSE(zwykly.hasProperty(QTextFormat::ForegroundBrush));  // automatic colour: the widget's own

  EXPECT_EQ(FormatTekstu(d, "pogrubiony").fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatTekstu(d, "pochylony").fontItalic());
  EXPECT_TRUE(FormatTekstu(d, QString::fromUtf8("podkreślony")).fontUnderline());
  EXPECT_TRUE(FormatTekstu(d, QString::fromUtf8("skreślony")).fontStrikeOut());
  const auto duzy = FormatTekstu(d, "niebieski");
  EXPECT_DOUBLE_EQ(duzy.fontPointSize(), 20.0);
  EXPECT_EQ(duzy.foreground().color(), QColor(0, 74, 147));
  // "2" is searched for because the superscript run after "x" is the first text that holds a
  // digit.
  EXPECT_EQ(FormatTekstu(d, "2").verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

// RTF lengths are in twips, 1440 to the inch. At 96 px per inch one twip is 1/15 px, so \ri300
// gives 20 px, \sb150 gives 10 px, \sa300 gives 20 px, \li480 gives 32 px and \fi-240 gives -16
// px.
TEST(DokumentQt, ParagraphFormattingInPixelsOfA96DpiScreen) {
  const auto dokument = Dokument(R"({\rtf1\pard\qc tytu\par)"
                                 R"(\pard\qr\ri300 prawy\par)"
                                 R"(\pard\qj\sb150\sa300 wyjustowany\par)"
                                 R"(\pard\fi-240\li480 \bullet\tab punkt\par)"
                                 R"(\pard a\line b\par})");
  QTextDocument& d = *dokument;
  // Five \par give exactly five blocks, so an extra empty block after the last \par would fail
  // here.
  ASSERT_EQ(d.blockCount(), 5);
  const auto f = [&d](int i) { return d.findBlockByNumber(i).blockFormat(); };
  // The mask drops the vertical flags, so only the horizontal alignment is compared.
  EXPECT_EQ(f(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(f(1).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_DOUBLE_EQ(f(1).rightMargin(), 20.0);
  EXPECT_EQ(f(2).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(f(2).topMargin(), 10.0);
  EXPECT_DOUBLE_EQ(f(2).bottomMargin(), 20.0);
  // A hanging bullet: the first line starts 16 px left of the paragraph and
  // its tab reaches the paragraph's indent.
  EXPECT_DOUBLE_EQ(f(3).leftMargin(), 32.0);
  EXPECT_DOUBLE_EQ(f(3).textIndent(), -16.0);
  ASSERT_EQ(f(3).tabPositions().size(), 1);
  EXPECT_DOUBLE_EQ(f(3).tabPositions()[0].position, 16.0);
  // \bullet becomes the bullet character and \tab a real tab inside the block's text.
  EXPECT_EQ(d.findBlockByNumber(3).text(), QString::fromUtf8("•\tpunkt"));
  // A fixed text width gives the layout a page to wrap in, so the following size() call can lay
  // the lines out.
  d.setTextWidth(400);
  d.size();  // lays the document out
  const QTextLayout* uklad = d.findBlockByNumber(3).layout();
  ASSERT_TRUE(uklad != nullptr && uklad->lineCount() > 0);
  const QTextLine punkt = uklad->lineAt(0);
  EXPECT_DOUBLE_EQ(punkt.cursorToX(0), 16.0);  // the bullet hangs
  EXPECT_DOUBLE_EQ(punkt.cursorToX(2), 32.0);  // the text starts at the indent
  // A line break stays inside its paragraph.
  EXPECT_EQ(d.findBlockByNumber(4).text(), QString("a") + QChar::LineSeparator + "b");
}

// The bounds are 1440 * 10 / 15 = 960 px, which is 14400 twips at 15 twips per pixel. Both the
// left margin and the negative first-line indent must stay within them.
TEST(DokumentQt, AbsurdIndentsAreBounded) {
  const auto d = Dokument(R"({\rtf1\pard\li2000000000\fi-2000000000 tekst\par})");
  const auto f = d->firstBlock().blockFormat();
  EXPECT_LE(f.leftMargin(), 1440.0 * 10 / 15);
  EXPECT_GE(f.textIndent(), -1440.0 * 10 / 15);
}

// Filling a document that already holds text must discard that text. The '\n' in the plain source
// comes back as a block break in toPlainText.
TEST(DokumentQt, FillingReplacesThePreviousContent) {
  AplikacjaOkien();
  QTextDocument d;
  d.setPlainText("stara treść");
  WypelnijDokument(DokumentZwykly("nowa\ntreść"), d);
  EXPECT_EQ(d.toPlainText(), QString::fromUtf8("nowa\ntreść"));
}

}  // namespace
}  // namespace travo
