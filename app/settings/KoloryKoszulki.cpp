// The per-skin colour table of the main window and the screen drawing.
#include "app/settings/KoloryKoszulki.h"

namespace travo {

namespace {

// The drawing-background rule below relies on kCzarny: the system look draws its lines and
// supports in it.
const QColor kCzarny(0x00, 0x00, 0x00);
const QColor kBialy(0xFF, 0xFF, 0xFF);
const QColor kZielony(0x00, 0x80, 0x00);
const QColor kLimonkowy(0x00, 0xFF, 0x00);
// Background of the notes under the skin that writes them in the light colour.
const QColor kTloOpisowGlossy(0x10, 0x23, 0x3F);

}  // namespace

// The function starts from the system look's colours, then one exact-match branch overwrites only
// the fields where that skin differs. Any field a branch leaves alone keeps its system-look value.
// For example, under Diamond the notes, the date background and all three caption verdict colours
// stay those of the system look. An unmatched name, "Windows" included, skips every branch.
TKolorySkorki KoloryKoszulki(std::string_view nazwa, const QPalette& systemowa) {
  // Only the Active group of the given palette is read, here and for every other system colour
  // below.
  const QColor tekstOkna = systemowa.color(QPalette::Active, QPalette::Text);
  const QColor tloOkna = systemowa.color(QPalette::Active, QPalette::Base);

  // The system look: also the colours of a name that is no skin at all.
  TKolorySkorki k;
  k.KolorLinii = k.KolorPodpor = kCzarny;
  k.LogoNaCiemnaKoszulke = false;
  k.TekstOpisow = tekstOkna;
  k.TloOpisow = tloOkna;
  k.TekstDaty = tekstOkna;
  k.TloDaty = kBialy;
  const QColor oknoSystemowe = systemowa.color(QPalette::Active, QPalette::Window);
  // The platform window colour is kept only when its lightness is 160 or more (of 255), so the
  // dark system drawing stays readable. Lightness 240 keeps it; lightness 50 falls back to the
  // fixed light grey.
  k.TloRysunku = oknoSystemowe.lightness() >= 160 ? oknoSystemowe : QColor(0xF0, 0xF0, 0xF0);
  k.TloSzyny = systemowa.color(QPalette::Active, QPalette::Button);
  k.TekstSzyny = tekstOkna;
  k.KolorSzynyZgodnej = kZielony;
  k.KolorSzynyCzesciowo = QColor(0xFF, 0xFF, 0x00);
  k.KolorSzynyNiezgodnej = QColor(0xFF, 0x00, 0x00);

  if (nazwa == kKoszulkaDiamond) {
    // An empty optional leaves the date text to the skin's own text colour.
    k.TekstDaty.reset();
    k.TloRysunku = QColor(0xE4, 0xE8, 0xEC);
    k.TloSzyny = QColor(0xD2, 0xD7, 0xDA);
    k.TekstSzyny = kCzarny;
  } else if (nazwa == kKoszulkaGlossy) {
    k.KolorLinii = k.KolorPodpor = kBialy;
    k.LogoNaCiemnaKoszulke = true;
    // Glossy turns the roles round: the platform Base colour becomes the notes' text, drawn on the
    // fixed dark kTloOpisowGlossy. The date text takes the same colour.
    k.TekstOpisow = tloOkna;
    k.TloOpisow = kTloOpisowGlossy;
    k.TekstDaty = tloOkna;
    k.TloDaty = QColor(0x34, 0x6B, 0xAC);
    k.TloRysunku = QColor(0x1B, 0x33, 0x58);
    k.TloSzyny = QColor(0x22, 0x22, 0x22);
    k.TekstSzyny = kBialy;
    k.KolorSzynyZgodnej = kLimonkowy;
  } else if (nazwa == kKoszulkaMetropolis) {
    k.LogoNaCiemnaKoszulke = true;
    k.TloRysunku = QColor(0xE6, 0xEB, 0xF0);
    k.TloSzyny = QColor(0x13, 0x73, 0xA9);
    k.TekstSzyny = kBialy;
    k.KolorSzynyZgodnej = kLimonkowy;
  } else if (nazwa == kKoszulkaObsidian) {
    k.KolorLinii = k.KolorPodpor = kBialy;
    k.LogoNaCiemnaKoszulke = true;
    k.TloRysunku = QColor(0x2C, 0x2C, 0x2E);
    k.TloSzyny = QColor(0x53, 0x53, 0x53);
    k.TekstSzyny = kBialy;
    k.KolorSzynyZgodnej = kLimonkowy;
  }
  return k;
}

}  // namespace travo
