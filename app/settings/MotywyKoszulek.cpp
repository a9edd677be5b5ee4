// Palettes of the four themes, and the choice of a theme by skin name.
#include "app/settings/MotywyKoszulek.h"

#include "app/settings/ArkuszeKoszulek.h"
#include "app/settings/KoloryKoszulki.h"

namespace travo {

namespace {

// The colours a theme is built from; everything else the palette derives.
struct TBarwy {
  // Every field feeds one colour role, the same in all three groups. Okno and Przycisk also seed
  // the QPalette constructor, and both are reused for disabled overrides.
  QColor Okno, TekstOkna;
  QColor Baza, BazaNaprzemienna, Tekst;  // inside lists, tables and edits
  QColor Przycisk, TekstPrzycisku;
  QColor Wyroznienie, TekstWyroznienia;  // selection
  QColor Podpowiedz, TekstPodpowiedzi;   // tool tips
  QColor Lacze;
  QColor Wylaczony;  // text of disabled controls
  QColor Zastepczy;  // placeholder text
};

// The palette is built in three steps: constructor, shared roles, disabled overrides. The
// overrides must come last, because the loop also writes the Disabled group and they have to
// overwrite those values.
QPalette Paleta(const TBarwy& b) {
  // This constructor derives the light, mid, dark and shadow shades the style bevels with.
  QPalette p(b.Przycisk, b.Okno);
  // Inactive gets exactly the Active colours, so an unfocused window looks the same as a focused
  // one. Disabled gets them too, as a base that the later overrides partly replace.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::WindowText, b.TekstOkna);
    p.setColor(g, QPalette::Base, b.Baza);
    p.setColor(g, QPalette::AlternateBase, b.BazaNaprzemienna);
    p.setColor(g, QPalette::Text, b.Tekst);
    p.setColor(g, QPalette::ButtonText, b.TekstPrzycisku);
    // BrightText is one fixed colour in every theme; it is not taken from TBarwy.
    p.setColor(g, QPalette::BrightText, QColor(0xFF, 0x55, 0x55));
    p.setColor(g, QPalette::Highlight, b.Wyroznienie);
    p.setColor(g, QPalette::HighlightedText, b.TekstWyroznienia);
    p.setColor(g, QPalette::ToolTipBase, b.Podpowiedz);
    p.setColor(g, QPalette::ToolTipText, b.TekstPodpowiedzi);
    p.setColor(g, QPalette::Link, b.Lacze);
    // Visited links are Lacze darkened by factor 120, which divides the colour value by 1.2. For
    // example, a value of 255 becomes 212.
    p.setColor(g, QPalette::LinkVisited, b.Lacze.darker(120));
    p.setColor(g, QPalette::PlaceholderText, b.Zastepczy);
  }
  // This runs after the loop, so in the Disabled group the three text roles end up as Wylaczony
  // instead of the enabled text colours.
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, r, b.Wylaczony);
  }
  // A disabled edit takes the window colour as its base, and a disabled selection takes the button
  // colour. Both therefore stand out less than their enabled forms.
  p.setColor(QPalette::Disabled, QPalette::Base, b.Okno);
  p.setColor(QPalette::Disabled, QPalette::Highlight, b.Przycisk);
  return p;
}

// Light, cool grey-silver.
const TBarwy kDiamond{.Okno = QColor(0xE4E8EC),
                      .TekstOkna = QColor(0x1E252D),
                      .Baza = QColor(0xFFFFFF),
                      .BazaNaprzemienna = QColor(0xF2F4F6),
                      .Tekst = QColor(0x1E252D),
                      .Przycisk = QColor(0xDCE1E6),
                      .TekstPrzycisku = QColor(0x1E252D),
                      .Wyroznienie = QColor(0x526F8E),
                      .TekstWyroznienia = QColor(0xFFFFFF),
                      .Podpowiedz = QColor(0xF7F9FB),
                      .TekstPodpowiedzi = QColor(0x1E252D),
                      .Lacze = QColor(0x2E62A0),
                      .Wylaczony = QColor(0x98A1AA),
                      .Zastepczy = QColor(0x8A939C)};

// Dark graphite with amber accents.
const TBarwy kObsidian{.Okno = QColor(0x2C2C2E),
                       .TekstOkna = QColor(0xE3E4E6),
                       .Baza = QColor(0x1D1D1F),
                       .BazaNaprzemienna = QColor(0x252527),
                       .Tekst = QColor(0xE3E4E6),
                       .Przycisk = QColor(0x3B3B3E),
                       .TekstPrzycisku = QColor(0xE3E4E6),
                       .Wyroznienie = QColor(0xC9832F),
                       .TekstWyroznienia = QColor(0x161616),
                       .Podpowiedz = QColor(0x3B3B3E),
                       .TekstPodpowiedzi = QColor(0xE3E4E6),
                       .Lacze = QColor(0xE0A458),
                       .Wylaczony = QColor(0x6E7074),
                       .Zastepczy = QColor(0x7C7E82)};

// Deep blue.
const TBarwy kGlossy{.Okno = QColor(0x1B3358),
                     .TekstOkna = QColor(0xEAF1FB),
                     .Baza = QColor(0x10233F),
                     .BazaNaprzemienna = QColor(0x152B4B),
                     .Tekst = QColor(0xEAF1FB),
                     .Przycisk = QColor(0x2A5A9A),
                     .TekstPrzycisku = QColor(0xFFFFFF),
                     .Wyroznienie = QColor(0x2A72BE),
                     .TekstWyroznienia = QColor(0xFFFFFF),
                     .Podpowiedz = QColor(0x24497C),
                     .TekstPodpowiedzi = QColor(0xFFFFFF),
                     .Lacze = QColor(0x8CC8FF),
                     .Wylaczony = QColor(0x7D92B0),
                     .Zastepczy = QColor(0x8FA5C4)};

// Blue-slate, flat, with a clear blue accent.
const TBarwy kMetropolis{.Okno = QColor(0x303841),
                         .TekstOkna = QColor(0xE8EAED),
                         .Baza = QColor(0x232931),
                         .BazaNaprzemienna = QColor(0x293039),
                         .Tekst = QColor(0xE8EAED),
                         .Przycisk = QColor(0x3C4550),
                         .TekstPrzycisku = QColor(0xF0F2F4),
                         .Wyroznienie = QColor(0x1373A9),
                         .TekstWyroznienia = QColor(0xFFFFFF),
                         .Podpowiedz = QColor(0x1373A9),
                         .TekstPodpowiedzi = QColor(0xFFFFFF),
                         .Lacze = QColor(0x4FB3EA),
                         .Wylaczony = QColor(0x707780),
                         .Zastepczy = QColor(0x858C95)};

}  // namespace

// The name must equal one of the four constants exactly, case included. Each successful call
// builds a new palette and fetches that theme's sheet. On false, motyw is not written, so
// IstniejeKoszulka uses only the return value.
bool MotywKoszulki(std::string_view nazwa, TMotyw& motyw) {
  if (nazwa == kKoszulkaDiamond) {
    // The braced assignment replaces both members, the palette and the sheet, together.
    motyw = {Paleta(kDiamond), ArkuszDiamond()};
  } else if (nazwa == kKoszulkaObsidian) {
    motyw = {Paleta(kObsidian), ArkuszObsidian()};
  } else if (nazwa == kKoszulkaGlossy) {
    motyw = {Paleta(kGlossy), ArkuszGlossy()};
  } else if (nazwa == kKoszulkaMetropolis) {
    motyw = {Paleta(kMetropolis), ArkuszMetropolis()};
  } else {
    // "Windows" ends up here too: its look is the platform style, palette and sheet that TKoszulki
    // remembers, not a theme.
    return false;
  }
  return true;
}

}  // namespace travo
