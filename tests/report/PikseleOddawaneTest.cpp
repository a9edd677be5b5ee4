// Header pictures whose pixels go back to the system once a PDF file holds
// them: read as Qt reads them, and the same picture object afterwards.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "AplikacjaRaportu.h"
#include "app/report/PikseleOddawane.h"

namespace travo::testy {
namespace {

// A 32-bit picture is decoded straight into memory of its own, a palette
// picture is copied into it; either way the pixels are Qt's. Handing them
// back keeps the picture's size, format and identity (what the PDF writer
// knows it by), and its pixels read as zeros.
TEST(PikseleOddawane, ReadAsQtReadsAndKeepTheirIdentityWhenHandedBack) {
  AplikacjaRaportu();
  for (const char* plik : {"ImagePrnLogo600.png", "ImagePrnWWW600.png"}) {
    SCOPED_TRACE(plik);
    const QString sciezka = QStringLiteral(TRAVO_BIN_DIR "/pictures/") + QString::fromLatin1(plik);
    QImage wzor;
    ASSERT_TRUE(wzor.load(sciezka));
    const QImage obraz = WczytajWPamieciWlasnej(sciezka);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.format(), wzor.format());
    EXPECT_TRUE(obraz == wzor);

    const QImage kopia = KopiaWPamieciWlasnej(wzor);
    EXPECT_TRUE(kopia == wzor);

    const qint64 klucz = obraz.cacheKey();
    OddajPiksele(obraz);
    EXPECT_EQ(obraz.cacheKey(), klucz);
    EXPECT_EQ(obraz.size(), wzor.size());
    EXPECT_EQ(obraz.format(), wzor.format());
    const uchar* piksele = obraz.constBits();
    EXPECT_TRUE(std::all_of(piksele, piksele + obraz.sizeInBytes(), [](uchar b) { return b == 0; }));
  }
  EXPECT_TRUE(WczytajWPamieciWlasnej(QStringLiteral(TRAVO_BIN_DIR "/pictures/none.png")).isNull());
}

}  // namespace
}  // namespace travo::testy
