// The two pages of the lower panel: "Model obliczeniowy" with the display list
// and the four input tables, "Dobór profili" with the result display lists,
// the profiles to try and the calculation note.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/window/Kontrolki.h"
#include "app/window/ListyKontrolne.h"
#include "app/window/TFormMain.h"
#include "app/window/TSiatkaArkusza.h"
#include "graphics/qt/CzcionkiQt.h"

namespace travo {

namespace {

// Returns the pointer it was given, so a control can be created, named and stored in one
// expression; the name goes through fromLatin1, so only single-byte names come out as written.
template <typename T>
T* Nazwany(T* kontrolka, const char* nazwa) {
  kontrolka->setObjectName(QString::fromLatin1(nazwa));
  return kontrolka;
}

// Captions are UTF-8 because they hold Polish letters. Ticks are read back from a list as a vector
// by row position, so the order of these strings decides which element each tick stands for.
QStringList Teksty(std::initializer_list<const char*> teksty) {
  QStringList wynik;
  for (const char* t : teksty) wynik << QString::fromUtf8(t);
  return wynik;
}

// The report finds the table captions by these names, so they carry the translated text.
const char* NazwaGrupy(TRodzajTabeli rodzaj) {
  // Every kind returns its own name, and the group built by GrupaSiatki carries that name.
  switch (rodzaj) {
    case TRodzajTabeli::Dlugosc:
      return "GroupBoxDlugoscBelki";
    case TRodzajTabeli::Podpory:
      return "GroupBoxPodpory";
    case TRodzajTabeli::ObciazeniaSkupione:
      return "GroupBoxObciazeniaSkupione";
    case TRodzajTabeli::ObciazeniaRozlozone:
      return "GroupBoxObciazeniaRozlozone";
  }
  // Reached only for a value outside the four kinds; such a group gets an empty object name.
  return "";
}

// An icon-only button with no text; auto-raise keeps it flat until the pointer is over it.
QToolButton* PrzyciskZIkona(const char* nazwa, TIkonaPrzycisku ikona) {
  auto* b = Nazwany(new QToolButton, nazwa);
  b->setIcon(IkonaPrzycisku(ikona));
  b->setAutoRaise(true);
  return b;
}

// The caption is UTF-8 and the starting state is set here; JedenCykl reads the state again at
// every cycle.
QCheckBox* Pole(const char* nazwa, const char* tekst, bool zaznaczone) {
  auto* p = Nazwany(new QCheckBox(QString::fromUtf8(tekst)), nazwa);
  p->setChecked(zaznaczone);
  return p;
}

// The glyph of a bulk button: the kind pictogram it sets, or a swap or clear sign.
QIcon IkonaTabeli(TPrzyciskTabel p, const TObrazkiOkna& o) {
  // A picture that failed to load gives an empty icon, so that button shows no glyph rather than a
  // blank image.
  auto obrazek = [](const QPixmap& x) { return x.isNull() ? QIcon() : QIcon(x); };
  switch (p) {
    case TPrzyciskTabel::SpeedButtonWszystkiePodporyUtwierdzone:
      return obrazek(o.PodporaUtwierdzona);
    case TPrzyciskTabel::SpeedButtonWszystkiePodporyPrzegubowe:
      return obrazek(o.PodporaPrzegubowa);
    case TPrzyciskTabel::SpeedButtonWszystkieStaleSkupione:
    case TPrzyciskTabel::SpeedButtonWszystkieRozlozoneStale:
      return obrazek(o.ObciazenieStale);
    case TPrzyciskTabel::SpeedButton1WszystkieZmienneSkupione:
    case TPrzyciskTabel::SpeedButtonWszystkieRozlozoneZmienne:
      return obrazek(o.ObciazenieZmienne);
    case TPrzyciskTabel::SpeedButtonZmianaPrzeguboweUtwierdzonePodpory:
    case TPrzyciskTabel::SpeedButtonZmianaSkupionychStaleZmienne:
    case TPrzyciskTabel::SpeedButtonZmianaRozlozoneStaleZmienne:
      return IkonaPrzycisku(TIkonaPrzycisku::Zamien);
    case TPrzyciskTabel::SpeedButtonKasujPodpory:
    case TPrzyciskTabel::SpeedButtonKasujObciazeniaSkupione:
    case TPrzyciskTabel::SpeedButtonKasujObciazeniaZmienne:
    case TPrzyciskTabel::SpeedButtonKasujDlugosc:
      return IkonaPrzycisku(TIkonaPrzycisku::Wyczysc);
  }
  // Reached only for a value outside the listed buttons, which then get no icon.
  return {};
}

}  // namespace

// The out-parameters are the window's own fields, so after the call they point at the new list and
// its three buttons; nazwyPrzyciskow must hold three names in the order select all, invert, clear.
// The widgets get their parent when the layouts take them.
QGroupBox* TFormMain::GrupaListy(const char* tytul, QListWidget*& lista, const char* nazwaListy,
                                 const QStringList& pozycje, QToolButton*& wszystkie, QToolButton*& odwrotnie,
                                 QToolButton*& zadne, const char* nazwyPrzyciskow[3]) {
  auto* grupa = new QGroupBox(QString::fromUtf8(tytul));
  auto* uklad = new QHBoxLayout(grupa);
  uklad->setContentsMargins(4, 2, 4, 4);
  uklad->setSpacing(2);
  lista = Nazwany(new QListWidget, nazwaListy);
  WypelnijListe(lista, pozycje);
  lista->setMinimumWidth(130);
  // Stretch 1 gives the list all extra width, while the button column keeps its natural size.
  uklad->addWidget(lista, 1);
  auto* przyciski = new QVBoxLayout;
  przyciski->setSpacing(0);
  wszystkie = PrzyciskZIkona(nazwyPrzyciskow[0], TIkonaPrzycisku::ZaznaczWszystkie);
  odwrotnie = PrzyciskZIkona(nazwyPrzyciskow[1], TIkonaPrzycisku::Odwroc);
  zadne = PrzyciskZIkona(nazwyPrzyciskow[2], TIkonaPrzycisku::OdznaczWszystkie);
  for (QToolButton* b : {wszystkie, odwrotnie, zadne}) przyciski->addWidget(b);
  // The stretch below the buttons keeps them packed at the top of the column.
  przyciski->addStretch(1);
  uklad->addLayout(przyciski);
  return grupa;
}

// The name and the hint come from the button's description; an empty hint is not set. The button
// is entered in przyciskiTabel_ under its kind, so calling this twice for one kind leaves only the
// later button there.
QToolButton* TFormMain::PrzyciskTabeli(TPrzyciskTabel przycisk) {
  const TOpisPrzycisku& opis = OpisPrzycisku(przycisk);
  auto* b = new QToolButton;
  b->setObjectName(Q(opis.Nazwa));
  b->setIcon(IkonaTabeli(przycisk, Obrazki));
  // A 24 by 16 icon is wider than tall, so a kind pictogram fits beside the swap and clear signs.
  b->setIconSize(QSize(24, 16));
  b->setAutoRaise(true);
  if (!opis.Podpowiedz.empty()) UstawPodpowiedz(b, Q(opis.Podpowiedz));
  przyciskiTabel_[przycisk] = b;
  return b;
}

// The grid is bound to the sheet of Arkusze for this kind. Its minimum width is the column count
// times the column width plus 20, for example 4 columns of 50 px give 220 px.
QGroupBox* TFormMain::GrupaSiatki(const char* tytul, TRodzajTabeli rodzaj, TSiatkaArkusza*& siatka,
                                  const char* nazwa) {
  auto* grupa = Nazwany(new QGroupBox(QString::fromUtf8(tytul)), NazwaGrupy(rodzaj));
  auto* uklad = new QHBoxLayout(grupa);
  uklad->setContentsMargins(4, 2, 4, 4);
  uklad->setSpacing(2);
  siatka = Nazwany(new TSiatkaArkusza(Arkusz(Arkusze, rodzaj), rodzaj, Obrazki), nazwa);
  siatka->horizontalHeader()->setStretchLastSection(true);
  const TOpisTabeli& opis = OpisTabeli(rodzaj);
  siatka->setMinimumWidth(opis.LiczbaKolumn * opis.SzerokoscKolumny + 20);
  // The length table has a single row: its height is that row plus the frame on both sides, for
  // example 20 + 2 × 1 = 22 px, and with no scroll bars nothing can cover the row.
  if (rodzaj == TRodzajTabeli::Dlugosc) {
    siatka->setFixedHeight(opis.WysokoscWiersza + 2 * siatka->frameWidth());
    siatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // Top alignment keeps the fixed-height length grid at the top of its group instead of centring
  // it.
  uklad->addWidget(siatka, 1, rodzaj == TRodzajTabeli::Dlugosc ? Qt::AlignTop : Qt::Alignment());
  auto* przyciski = new QVBoxLayout;
  przyciski->setSpacing(0);
  // The buttons of a group are the entries of the full button list whose table is this kind, in
  // that list's order; each is made through PrzyciskTabeli so it is also registered.
  for (const TOpisPrzycisku& p : PrzyciskiTabel()) {
    if (p.Tabela == rodzaj) przyciski->addWidget(PrzyciskTabeli(p.Przycisk));
  }
  przyciski->addStretch(1);
  uklad->addLayout(przyciski);
  return grupa;
}

QWidget* TFormMain::UtworzStroneDane() {
  auto* strona = Nazwany(new QWidget, "TabSheetDane");
  auto* uklad = new QHBoxLayout(strona);
  uklad->setContentsMargins(4, 4, 4, 4);
  uklad->setSpacing(6);

  // The three names follow the order GrupaListy expects: select all, invert, clear.
  const char* przyciskiModelu[3] = {"SpeedButtonModelWyswietlaneWszytko",
                                    "SpeedButtonModelWyswietlaneOdwrotnie", "SpeedButtonModelWyswietlaneNic"};
  uklad->addWidget(GrupaListy(" Wyświetlane elementy: ", CheckListBoxModelWyswietlaneElementy,
                              "CheckListBoxModelWyswietlaneElementy",
                              Teksty({"Szyna montażowa", "Podpory", "Obc. skupione", "Opis obc. skupionych",
                                      "Obciążenia liniowe", "Opis obc. liniowych", "Linie wymiarowe"}),
                              SpeedButtonModelWyswietlaneWszytko, SpeedButtonModelWyswietlaneOdwrotnie,
                              SpeedButtonModelWyswietlaneNic, przyciskiModelu));

  auto* kolumnaPodpor = new QVBoxLayout;
  kolumnaPodpor->setSpacing(4);
  QGroupBox* dlugosc = GrupaSiatki(" Długość belki: ", TRodzajTabeli::Dlugosc, StringGridDlugoscBelki,
                                   "StringGridDlugoscBelki");
  // A fixed vertical policy leaves the column's extra height to the supports grid, which has
  // stretch 1.
  dlugosc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  kolumnaPodpor->addWidget(dlugosc);
  kolumnaPodpor->addWidget(
      GrupaSiatki(" Podpory: ", TRodzajTabeli::Podpory, StringGridPodpory, "StringGridPodpory"), 1);
  // Extra width is shared 2:3:4 between the supports column, the point loads and the distributed
  // loads; the display list has stretch 0. For example, 90 px extra gives 20, 30 and 40 px.
  uklad->addLayout(kolumnaPodpor, 2);
  uklad->addWidget(GrupaSiatki(" Obciążenia skupione: ", TRodzajTabeli::ObciazeniaSkupione,
                               StringGridObciazenieSkupione, "StringGridObciazenieSkupione"),
                   3);
  uklad->addWidget(GrupaSiatki(" Obciążenia rozłożone: ", TRodzajTabeli::ObciazeniaRozlozone,
                               StringGridObciazenieRozlozone, "StringGridObciazenieRozlozone"),
                   4);
  return strona;
}

QWidget* TFormMain::UtworzStroneWyniki() {
  auto* strona = Nazwany(new QWidget, "TabSheetWyniki");
  auto* uklad = new QHBoxLayout(strona);
  uklad->setContentsMargins(4, 4, 4, 4);
  uklad->setSpacing(6);

  const char* przyciskiElementow[3] = {"SpeedButtonWynikiWyswietlaneElementyWszytkie",
                                       "SpeedButtonWynikiWyswietlaneElementyOdwrocenie",
                                       "SpeedButtonWynikiWyswietlaneElementyZaden"};
  uklad->addWidget(GrupaListy(" Wyświetlane elementy: ", CheckListBoxObliczeniaWyswietlaneElementy,
                              "CheckListBoxObliczeniaWyswietlaneElementy",
                              Teksty({"Szyna montażowa", "Obciążenia", "Ugięcie", "Siły poprzeczne",
                                      "Momenty", "Reakcje", "Naprężenia", "Podpory"}),
                              SpeedButtonWynikiWyswietlaneElementyWszytkie,
                              SpeedButtonWynikiWyswietlaneElementyOdwrocenie,
                              SpeedButtonWynikiWyswietlaneElementyZaden, przyciskiElementow));
  const char* przyciskiOpisow[3] = {"SpeedButtonWyswietlaneOpisyWszystkie",
                                    "SpeedButtonWyswietlaneOpisyOdwrotnie", "SpeedButtonWyswietlaneOpisyNic"};
  uklad->addWidget(GrupaListy(" Wyświetlane opisy: ", CheckListBoxObliczeniaWyswietlaneOpisy,
                              "CheckListBoxObliczeniaWyswietlaneOpisy",
                              Teksty({"Linie wymiarowe", "Obciążenia", "Ugięcie", "Siły poprzeczne",
                                      "Momenty", "Reakcje", "Naprężenia", "Ugięcie względne"}),
                              SpeedButtonWyswietlaneOpisyWszystkie, SpeedButtonWyswietlaneOpisyOdwrotnie,
                              SpeedButtonWyswietlaneOpisyNic, przyciskiOpisow));
  const char* przyciskiSzyn[3] = {"SpeedButtonWszystkieSzyny", "SpeedButtonSzynyOdwrotnie",
                                  "SpeedButtonBrakSzyn"};
  // The profile list starts empty and is filled elsewhere; PrzepiszZaznaczeniaProfili copies no
  // ticks while its row count differs from the cycle's profile list.
  QGroupBox* szyny =
      GrupaListy(" Szyna montażowa: ", CheckListBoxSzynyMontazowe, "CheckListBoxSzynyMontazowe", {},
                 SpeedButtonWszystkieSzyny, SpeedButtonSzynyOdwrotnie, SpeedButtonBrakSzyn, przyciskiSzyn);
  szyny->setMinimumWidth(200);
  uklad->addWidget(szyny);

  auto* nota = new QGroupBox(QStringLiteral(" Nota obliczeniowa: "));
  auto* ukladNoty = new QVBoxLayout(nota);
  ukladNoty->setContentsMargins(4, 2, 4, 4);
  ukladNoty->setSpacing(2);
  // The note is read-only and does not wrap, so each line of the note stays one row. With the
  // vertical bar always shown, the text width does not change when the note grows past one screen.
  RichEditNotaObliczeniowa = Nazwany(new QTextEdit, "RichEditNotaObliczeniowa");
  RichEditNotaObliczeniowa->setReadOnly(true);
  RichEditNotaObliczeniowa->setLineWrapMode(QTextEdit::NoWrap);
  RichEditNotaObliczeniowa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont czcionkaNoty(RodzinaCzcionki("Tahoma"));
  czcionkaNoty.setPixelSize(11);
  RichEditNotaObliczeniowa->setFont(czcionkaNoty);
  ukladNoty->addWidget(RichEditNotaObliczeniowa, 1);
  // The comparison tree sits below the note, and its maximum height is set in UtworzPorownanie.
  ukladNoty->addWidget(UtworzPorownanie());
  auto* pola = new QHBoxLayout;
  // Both this box and the next are read into the cycle's options at the start of each cycle, so
  // changing them takes effect at the next update.
  CheckBoxPelnaNotaObliczeniowa = Pole("CheckBoxPelnaNotaObliczeniowa", "Pełna nota", false);
  UstawPodpowiedz(CheckBoxPelnaNotaObliczeniowa,
                  QStringLiteral("Pełna nota obliczeniowa z wynikami cząstkowymi (dotyczy monitora)"));
  CheckBoxObciazeniaZmienneNiezalezne =
      Pole("CheckBoxObciazeniaZmienneNiezalezne", "Obciążenia zmienne niezależne", false);
  UstawPodpowiedz(CheckBoxObciazeniaZmienneNiezalezne,
                  QStringLiteral("Każde obciążenie zmienne działa osobno (niekorzystne układy)"));
  CheckBoxDrukujWykresy = Pole("CheckBoxDrukujWykresy", "Drukuj wykresy", true);
  CheckBoxDrukujTabele = Pole("CheckBoxDrukujTabele", "Drukuj tabele", true);
  CheckBoxOptymalizacja = Pole("CheckBoxOptymalizacja", "Optymalizacja", false);
  CheckBoxOptymalizacja->hide();  // kept only for the settings
  for (QCheckBox* p : {CheckBoxPelnaNotaObliczeniowa, CheckBoxObciazeniaZmienneNiezalezne,
                       CheckBoxDrukujWykresy, CheckBoxDrukujTabele, CheckBoxOptymalizacja}) {
    pola->addWidget(p);
  }
  pola->addStretch(1);
  ukladNoty->addLayout(pola);
  // Stretch 1 gives the note group all extra width; the three list groups keep their minimum
  // sizes.
  uklad->addWidget(nota, 1);
  return strona;
}

}  // namespace travo
