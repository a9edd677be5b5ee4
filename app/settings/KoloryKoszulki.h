// The colour adjustments a skin makes to the main window and the screen drawing.
#pragma once

#include <QColor>
#include <QPalette>
#include <optional>
#include <string_view>

namespace travo {

// Names of the skins offered in the "Koszulka" menu; "Windows" is the system look.
inline constexpr std::string_view kKoszulkaDiamond = "Diamond";
inline constexpr std::string_view kKoszulkaObsidian = "Obsidian";
inline constexpr std::string_view kKoszulkaGlossy = "Glossy";
inline constexpr std::string_view kKoszulkaMetropolis = "Metropolis UI Blue";
inline constexpr std::string_view kKoszulkaWindows = "Windows";

// One skin's colours. The window hands the two drawing colours to the screen
// drawing module, shows one logo, and gives the edits their colours through
// TEditStyleHookColor; the caption colours take effect at the next update cycle.
struct TKolorySkorki {
  QColor KolorLinii;   // screen drawing: loads, dimension lines, reaction symbols
  QColor KolorPodpor;  // screen drawing: fixed supports, outline of pinned supports
  // true: ImageLogoNaCiemnaKoszulke is visible, else ImageLogoNaJasnaKoszulke.
  bool LogoNaCiemnaKoszulke = false;
  QColor TekstOpisow;  // text of RichEditObiekt and RichEditNotaObliczeniowa
  // Their background: the system window background, or a dark one under the
  // skin that writes them in that very colour, so the text always reads.
  QColor TloOpisow;
  std::optional<QColor> TekstDaty;  // text of DateTimePicker; none: the skin's own text colour
  QColor TloDaty;                   // background of DateTimePicker
  // Background the drawing area shows where nothing is drawn: dark under the
  // skins that draw in white, light under those that draw in black.
  QColor TloRysunku;
  QColor TloSzyny;    // background of the profile caption LabeledEditSzyna
  QColor TekstSzyny;  // its text until the update cycle colours it
  // Caption text after a profile search: passed both checks, stress only, failed.
  QColor KolorSzynyZgodnej;
  QColor KolorSzynyCzesciowo;
  QColor KolorSzynyNiezgodnej;
};

// The colours of the named skin, by exact comparison with the four theme
// names; any other name (the system look "Windows" included) gets the colours
// of the system look. "Window text", "window background" and the button face
// are taken from the platform's own palette `systemowa`.
TKolorySkorki KoloryKoszulki(std::string_view nazwa, const QPalette& systemowa);

}  // namespace travo
