// The main window's controls, top to bottom: menu strip, tool panel,
// description panel, drawing panel and lower panel split by the splitter,
// hint line. The two pages of the lower panel are in TFormMainStrony.cpp.
#include <QAction>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/window/Kontrolki.h"
#include "app/window/TFormMain.h"
#include "app/window/TPoleNapisuSzyny.h"
#include "app/window/TPanelRysunku.h"
#include "app/window/TPasekTekstowy.h"
#include "graphics/qt/CzcionkiQt.h"

namespace travo {

namespace {

// Fixed and minimum sizes, in pixels, for the panels built below.
constexpr int kWysokoscPaneluNarzedzi = 52;  // px
constexpr int kWysokoscPaneluOpisow = 93;
constexpr int kMinWysokoscRysunku = 272;
constexpr int kMinWysokoscOpisu = 216;
constexpr int kSzerokoscSplittera = 5;
constexpr int kWysokoscNapisuSzyny = 37;
// Colours passed to the two text bars, the menu strip and the hint line.
const QColor kKolorMenu(0x00, 0x4A, 0x93);
const QColor kKolorPodpowiedzi(0x00, 0x8A, 0xCB);

// A copy of the helper in the page file; each lives in its own file's unnamed namespace, so the
// two do not clash at link time.
template <typename T>
T* Nazwany(T* kontrolka, const char* nazwa) {
  kontrolka->setObjectName(QString::fromLatin1(nazwa));
  return kontrolka;
}

// The label gets its parent at once, so it is owned and deleted with that widget even though no
// layout ever holds it; it stays hidden.
QLabel* UkrytaEtykieta(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* e = Nazwany(new QLabel(QString::fromUtf8(tekst), rodzic), nazwa);
  e->hide();
  return e;
}

// A flat button that shows the clear sign and carries the hint given in podpowiedz.
QToolButton* PrzyciskCzyszczenia(const char* nazwa, const char* podpowiedz) {
  auto* b = Nazwany(new QToolButton, nazwa);
  b->setIcon(IkonaPrzycisku(TIkonaPrzycisku::Wyczysc));
  b->setAutoRaise(true);
  UstawPodpowiedz(b, QString::fromUtf8(podpowiedz));
  return b;
}

// Made without a parent; the layout it is added to gives it one.
QLabel* Etykieta(const char* nazwa, const char* tekst) {
  return Nazwany(new QLabel(QString::fromUtf8(tekst)), nazwa);
}

}  // namespace

// Controls are added top to bottom to one vertical layout, and only the splitter, with stretch 1,
// takes extra height. The window icon is set only when its picture loaded.
void TFormMain::UtworzKontrolki() {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QString::fromUtf8(kTytulOkna));
  if (!Obrazki.IkonaProgramu.isNull()) setWindowIcon(Obrazki.IkonaProgramu);
  QFont czcionka(RodzinaCzcionki("Tahoma"), 8);
  setFont(czcionka);

  auto* centralny = new QWidget;
  auto* uklad = new QVBoxLayout(centralny);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);

  StatusBarMenu = Nazwany(new TPasekTekstowy(kKolorMenu), "StatusBarMenu");
  StatusBarMenu->UstawTekst(NapisMenu);
  uklad->addWidget(StatusBarMenu);
  uklad->addWidget(UtworzPanelNarzedzia());
  uklad->addWidget(UtworzPanelOpisy());

  // Opaque resize redraws both parts while the handle is dragged. Non-collapsible children keep
  // the drawing at 272 px or more and the lower panel at 216 px or more.
  Splitter = Nazwany(new QSplitter(Qt::Vertical), "Splitter");
  Splitter->setOpaqueResize(true);
  Splitter->setHandleWidth(kSzerokoscSplittera);
  Splitter->setChildrenCollapsible(false);
  Splitter->addWidget(UtworzPanelRysunek());
  PanelOpis = Nazwany(new QWidget, "PanelOpis");
  PanelOpis->setMinimumHeight(kMinWysokoscOpisu);
  auto* ukladOpisu = new QVBoxLayout(PanelOpis);
  ukladOpisu->setContentsMargins(2, 2, 2, 2);
  // The page indices that the cycle compares with kStronaModelu and kStronaWynikow come from this
  // order of addTab: the model page first, the results page second.
  PageControl = Nazwany(new QTabWidget, "PageControl");
  TabSheetDane = UtworzStroneDane();
  TabSheetWyniki = UtworzStroneWyniki();
  PageControl->addTab(TabSheetDane, QStringLiteral("Model obliczeniowy"));
  PageControl->addTab(TabSheetWyniki, QStringLiteral("Dobór profili"));
  ukladOpisu->addWidget(PageControl);
  Splitter->addWidget(PanelOpis);
  // Extra height goes to the drawing; the lower panel keeps the height its tables need.
  Splitter->setStretchFactor(0, 1);
  Splitter->setStretchFactor(1, 0);
  uklad->addWidget(Splitter, 1);

  // This bar also shows any file-write error of the cycle, which replaces the start text.
  StatusBar = Nazwany(new TPasekTekstowy(kKolorPodpowiedzi), "StatusBar");
  StatusBar->UstawTekst(QStringLiteral("TORVEN KALDEXION"));
  uklad->addWidget(StatusBar);

  setCentralWidget(centralny);
  // The window cannot shrink below 1024 × 720 px.
  setMinimumSize(1024, 720);
}

QWidget* TFormMain::UtworzPanelNarzedzia() {
  PanelNarzedzia = Nazwany(new QWidget, "PanelNarzedzia");
  PanelNarzedzia->setFixedHeight(kWysokoscPaneluNarzedzi);
  // The window filters this panel's events, as it does for the two logos below.
  PanelNarzedzia->installEventFilter(this);
  auto* uklad = new QHBoxLayout(PanelNarzedzia);
  uklad->setContentsMargins(2, 1, 0, 1);
  uklad->setSpacing(8);

  ToolBar = Nazwany(new QToolBar, "ToolBar");
  ToolBar->setIconSize(QSize(24, 24));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  QStyle* s = style();
  // The actions are owned by the window, and the tool bar makes a button for each one it is given.
  ActionNowy = Nazwany(
      new QAction(s->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Nowa podpora"), this), "ActionNowy");
  UstawPodpowiedz(ActionNowy,
                  QStringLiteral("Utworzenie pustego formularza. Dane o obiekcie nie są kasowane."));
  ActionOtworz =
      Nazwany(new QAction(s->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Otwórz"), this),
              "ActionOtworz");
  ActionZapisz =
      Nazwany(new QAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Zapisz"), this),
              "ActionZapisz");
  // Each index pairs an action with the field that receives its button; the loop bound 3 must
  // match the length of both arrays.
  const std::pair<QAction*, const char*> akcje[] = {
      {ActionNowy, "ToolButtonNowy"}, {ActionOtworz, "ToolButtonOtworz"}, {ActionZapisz, "ToolButtonZapisz"}};
  QToolButton** przyciski[] = {&ToolButtonNowy, &ToolButtonOtworz, &ToolButtonZapisz};
  for (int i = 0; i < 3; ++i) {
    ToolBar->addAction(akcje[i].first);
    *przyciski[i] =
        Nazwany(qobject_cast<QToolButton*>(ToolBar->widgetForAction(akcje[i].first)), akcje[i].second);
  }
  // Print and Help are plain buttons added as widgets, not actions, so their style and icon size
  // are set by hand to match the action buttons.
  ToolButtonDrukuj = Nazwany(new QToolButton, "ToolButtonDrukuj");
  ToolButtonDrukuj->setText(QStringLiteral("Drukuj"));
  ToolButtonDrukuj->setIcon(IkonaPrzycisku(TIkonaPrzycisku::Drukuj));
  ToolButtonPomoc = Nazwany(new QToolButton, "ToolButtonPomoc");
  ToolButtonPomoc->setText(QStringLiteral("Pomoc"));
  ToolButtonPomoc->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  for (QToolButton* b : {ToolButtonDrukuj, ToolButtonPomoc}) {
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    ToolBar->addWidget(b);
  }
  uklad->addWidget(ToolBar);

  // The caption is display-only: PokazNapis sets its text, bold or strike-out style, colours and
  // visibility at every cycle.
  LabeledEditSzyna = Nazwany(new TPoleNapisuSzyny(QStringLiteral("PROFIL")), "LabeledEditSzyna");
  LabeledEditSzyna->setReadOnly(true);
  LabeledEditSzyna->setFrame(false);
  LabeledEditSzyna->setAlignment(Qt::AlignCenter);
  LabeledEditSzyna->setFocusPolicy(Qt::NoFocus);
  LabeledEditSzyna->setFixedHeight(kWysokoscNapisuSzyny);
  QFont czcionkaSzyny(RodzinaCzcionki("Tahoma"), 18);
  czcionkaSzyny.setBold(true);
  LabeledEditSzyna->setFont(czcionkaSzyny);
  QSizePolicy zasady = LabeledEditSzyna->sizePolicy();
  zasady.setRetainSizeWhenHidden(true);  // hiding the caption must not move the logos
  zasady.setHorizontalPolicy(QSizePolicy::Expanding);
  LabeledEditSzyna->setSizePolicy(zasady);
  // Stretch 1 lets the caption fill the width between the tool bar and the logo panel.
  uklad->addWidget(LabeledEditSzyna, 1);

  // Both logos share one fixed 181 × 50 px panel, and the dark-background logo starts hidden.
  PanelLogo = Nazwany(new QWidget, "PanelLogo");
  PanelLogo->setFixedSize(181, 50);
  auto* ukladLogo = new QHBoxLayout(PanelLogo);
  ukladLogo->setContentsMargins(0, 0, 0, 0);
  ImageLogoNaJasnaKoszulke = Etykieta("ImageLogoNaJasnaKoszulke", "");
  ImageLogoNaJasnaKoszulke->setPixmap(Obrazki.LogoNaJasnaKoszulke);
  ImageLogoNaCiemnaKoszulke = Etykieta("ImageLogoNaCiemnaKoszulke", "");
  ImageLogoNaCiemnaKoszulke->setPixmap(Obrazki.LogoNaCiemnaKoszulke);
  for (QLabel* logo : {ImageLogoNaJasnaKoszulke, ImageLogoNaCiemnaKoszulke}) {
    logo->setCursor(Qt::PointingHandCursor);
    logo->installEventFilter(this);
    ukladLogo->addWidget(logo);
  }
  ImageLogoNaCiemnaKoszulke->hide();
  uklad->addWidget(PanelLogo);
  return PanelNarzedzia;
}

// Grid columns: 0 labels, 1 edits, 2 their clear buttons, 3 the object label, 4 the object text
// over rows 0 to 2, 5 its clear button; the date sits in row 0 over the edits. Extra width goes
// 1:3 to columns 1 and 4, for example 40 px gives 10 and 30 px.
QWidget* TFormMain::UtworzPanelOpisy() {
  PanelOpisy = Nazwany(new QWidget, "PanelOpisy");
  PanelOpisy->setFixedHeight(kWysokoscPaneluOpisow);
  auto* uklad = new QGridLayout(PanelOpisy);
  uklad->setContentsMargins(6, 4, 6, 4);
  uklad->setHorizontalSpacing(4);
  uklad->setVerticalSpacing(3);

  DateTimePicker = Nazwany(new QDateTimeEdit, "DateTimePicker");
  DateTimePicker->setCalendarPopup(true);
  // The date format follows the window's locale in its short form.
  DateTimePicker->setDisplayFormat(locale().dateTimeFormat(QLocale::ShortFormat));
  EditAutor = Nazwany(new QLineEdit, "EditAutor");
  EditNazwaPodpory = Nazwany(new QLineEdit, "EditNazwaPodpory");
  RichEditObiekt = Nazwany(new QTextEdit, "RichEditObiekt");
  // The object description takes plain text only, so pasted formatting is dropped.
  RichEditObiekt->setAcceptRichText(false);
  UstawPodpowiedz(RichEditObiekt, QStringLiteral("Opis obiektu."));
  SpeedButtonWyczyszczenieAutora = PrzyciskCzyszczenia("SpeedButtonWyczyszczenieAutora",
                                                       "Wyczyszczenie imienia i nazwiska autora obliczeń.");
  SpeedButtonWyczyszczenieOpisuNazwyPodpory =
      PrzyciskCzyszczenia("SpeedButtonWyczyszczenieOpisuNazwyPodpory", "Wyczyszczenie opisu nazwy podpory.");
  SpeedButtonWyczyszczenieOpisuObiektu =
      PrzyciskCzyszczenia("SpeedButtonWyczyszczenieOpisuObiektu", "Wyczyszczenie opisu obiektu.");

  uklad->addWidget(DateTimePicker, 0, 1, 1, 1, Qt::AlignLeft);
  uklad->addWidget(Etykieta("LabelAutor", "Autor: "), 1, 0);
  uklad->addWidget(EditAutor, 1, 1);
  uklad->addWidget(SpeedButtonWyczyszczenieAutora, 1, 2);
  uklad->addWidget(Etykieta("LabelNazwaPodpory", "Nazwa: "), 2, 0);
  uklad->addWidget(EditNazwaPodpory, 2, 1);
  uklad->addWidget(SpeedButtonWyczyszczenieOpisuNazwyPodpory, 2, 2);
  uklad->addWidget(Etykieta("LabelObiekt", "Obiekt: "), 0, 3, Qt::AlignTop | Qt::AlignRight);
  uklad->addWidget(RichEditObiekt, 0, 4, 3, 1);
  uklad->addWidget(SpeedButtonWyczyszczenieOpisuObiektu, 0, 5, Qt::AlignTop);
  uklad->setColumnMinimumWidth(1, 300);
  uklad->setColumnStretch(1, 1);
  uklad->setColumnStretch(4, 3);
  uklad->setColumnMinimumWidth(3, 50);
  return PanelOpisy;
}

// Rysuj paints into Image and hands it to this panel through PokazObraz.
QWidget* TFormMain::UtworzPanelRysunek() {
  PanelRysunek = Nazwany(new TPanelRysunku, "PanelRysunek");
  PanelRysunek->setMinimumHeight(kMinWysokoscRysunku);
  // Texts of this window that only code reads; they are labels so that the
  // translation of the window reaches them.
  LabelStartowaKonfiguracja =
      UkrytaEtykieta(PanelRysunek, "LabelStartowaKonfiguracja", "Startowy plik konfiguracyjny:");
  LabelRoboczaKonfiguracja =
      UkrytaEtykieta(PanelRysunek, "LabelRoboczaKonfiguracja", "Roboczy plik konfiguracyjny:");
  LabelCzyZakonczyc = UkrytaEtykieta(PanelRysunek, "LabelCzyZakonczyc", "Zakończyć pracę programu?");
  LabelZapytanie = UkrytaEtykieta(PanelRysunek, "LabelZapytanie", "Zapytanie");
  // TekstyRysunku reads these two texts at every drawing and passes them in the drawing data.
  LabelDlugoscBelkiMniejsza100mm =
      UkrytaEtykieta(PanelRysunek, "LabelDlugoscBelkiMniejsza100mm", "Długość belki jest mniejsza od 100mm!");
  LabelDlugoscBelkiWieksza16m =
      UkrytaEtykieta(PanelRysunek, "LabelDlugoscBelkiWieksza16m", "Długość belki jest większa od 16m!");
  return PanelRysunek;
}

}  // namespace travo
