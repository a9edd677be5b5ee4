// Creation, destruction and the event handlers of the main window.
#include "app/window/TFormMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "app/settings/Koszulki.h"
#include "app/settings/TEditStyleHookColor.h"
#include "app/window/HistoriaOkna.h"
#include "app/window/Kontrolki.h"
#include "app/window/ListyKontrolne.h"
#include "app/window/TPanelRysunku.h"
#include "app/window/TPasekTekstowy.h"
#include "app/window/TSiatkaArkusza.h"

namespace travo {

TFormMain::TFormMain(TSrodowiskoOkna srodowisko, QWidget* rodzic)
    : QMainWindow(rodzic),
      Arkusze(NoweArkuszeWejsciowe()),
      Baza(srodowisko.KatalogProgramu),
      PlikiProjektu(TPlikiProjektu::Ustal(srodowisko.KatalogProgramu)),
      Obrazki(TObrazkiOkna::Wczytaj(QString::fromStdString(srodowisko.KatalogProgramu))),
      srodowisko_(std::move(srodowisko)) {
  if (srodowisko_.Koszulki) {
    koszulki_ = srodowisko_.Koszulki;
  } else {
    wlasneKoszulki_ = std::make_unique<TKoszulki>();
    koszulki_ = wlasneKoszulki_.get();
  }
  Cykl.Obliczenia.EchoObliczen = srodowisko_.EchoObliczen;
  Cykl.Zasobnik = srodowisko_.Zasobnik;
  // A long profile search keeps the window responsive between two
  // evaluations; whatever runs then and asks for a cycle finds TrwaAktualizacja
  // set. A short one does not stop for events: each stop would repaint the
  // window mid-search, costing more than the search, and show the emptied note.
  Cykl.PrzetworzZdarzenia = [this] {
    if (zegarCyklu_.elapsed() >= ZdarzeniaPoCzasie_ms) QCoreApplication::processEvents();
  };
  Kolory = KoloryKoszulki(koszulki_->AktywnaKoszulka(), koszulki_->PaletaSystemowa());
  UtworzKontrolki();
  PolaczZdarzenia();
  FormCreate();
  Historia = new THistoriaOkna(*this);
}

TFormMain::~TFormMain() {
  // The panel outlives the drawing it shows by a moment: it is a child widget.
  if (PanelRysunek != nullptr) PanelRysunek->PokazObraz(nullptr);
  // Settings that were never restored are not written over the stored ones.
  if (ustawieniaWczytane_ && !zakonczono_) ZapiszUstawienia();
  Cykl.AnalizaDanychArkuszy.WyczyscTablice();
}

void TFormMain::FormCreate() {
  DateTimePicker->setDateTime(QDateTime::currentDateTime());
  hookSzyny_ = std::make_unique<TEditStyleHookColor>(LabeledEditSzyna);
  hookObiektu_ = std::make_unique<TEditStyleHookColor>(RichEditObiekt);
  hookNoty_ = std::make_unique<TEditStyleHookColor>(RichEditNotaObliczeniowa);
  hookDaty_ = std::make_unique<TEditStyleHookColor>(DateTimePicker);
  PageControl->setCurrentIndex(kStronaModelu);

  WypelnijListeProfili();
  ZastosujKolory();
  CzytajProjekt("");

  // The surface exists before the first cycle draws on it; the layout gives
  // the panel its size before the window is shown.
  resize(minimumSize());
  centralWidget()->layout()->activate();
  OdtworzRysunek();
  Cykl.BlokadaStartowa = false;
  Aktualizacja();
}

void TFormMain::WypelnijListeProfili() {
  CheckListBoxSzynyMontazowe->clear();
  if (!Baza.CzytajBazeProfili()) {
    Komunikat(QString::fromUtf8(kKomunikatBazyDanych));
    return;
  }
  Baza.PrzeliczBazeProfili();
  Cykl.ListaProfili = UtworzListeProfili(Baza.TabProfili);
  QStringList nazwy;
  for (const TProfilNaLiscie& p : Cykl.ListaProfili) nazwy << Q(p.Profil.NazwaProfila);
  WypelnijListe(CheckListBoxSzynyMontazowe, nazwy);
  // An empty catalogue ends the program at the first cycle; its settings stay untouched.
  if (!Cykl.ListaProfili.empty()) WczytajUstawienia();
}

void TFormMain::PolaczZdarzenia() {
  for (TSiatkaArkusza* s : {StringGridDlugoscBelki, StringGridPodpory, StringGridObciazenieSkupione,
                            StringGridObciazenieRozlozone}) {
    connect(s, &TSiatkaArkusza::Zmieniono, this, &TFormMain::Aktualizacja);
    connect(s, &TSiatkaArkusza::PrzeniesFokus, this, &TFormMain::PrzeniesFokus);
  }
  for (const auto& [przycisk, b] : przyciskiTabel_) {
    connect(b, &QToolButton::clicked, this, [this, p = przycisk] { PrzyciskTabeliClick(p); });
  }
  struct TListaZPrzyciskami {
    QListWidget* Lista;
    QToolButton* Przyciski[3];  // all, invert, none
  };
  const TListaZPrzyciskami listy[] = {
      {CheckListBoxModelWyswietlaneElementy,
       {SpeedButtonModelWyswietlaneWszytko, SpeedButtonModelWyswietlaneOdwrotnie,
        SpeedButtonModelWyswietlaneNic}},
      {CheckListBoxObliczeniaWyswietlaneElementy,
       {SpeedButtonWynikiWyswietlaneElementyWszytkie, SpeedButtonWynikiWyswietlaneElementyOdwrocenie,
        SpeedButtonWynikiWyswietlaneElementyZaden}},
      {CheckListBoxObliczeniaWyswietlaneOpisy,
       {SpeedButtonWyswietlaneOpisyWszystkie, SpeedButtonWyswietlaneOpisyOdwrotnie,
        SpeedButtonWyswietlaneOpisyNic}},
      {CheckListBoxSzynyMontazowe,
       {SpeedButtonWszystkieSzyny, SpeedButtonSzynyOdwrotnie, SpeedButtonBrakSzyn}},
  };
  for (const TListaZPrzyciskami& l : listy) {
    connect(l.Lista, &QListWidget::itemChanged, this, [this, lista = l.Lista] { ListaZmieniona(lista); });
    for (int z = 0; z < 3; ++z) {
      connect(l.Przyciski[z], &QToolButton::clicked, this,
              [this, lista = l.Lista, z] { PrzyciskListy(lista, z); });
    }
  }
  for (QCheckBox* p : {CheckBoxPelnaNotaObliczeniowa, CheckBoxObciazeniaZmienneNiezalezne,
                       CheckBoxDrukujWykresy, CheckBoxDrukujTabele}) {
    connect(p, &QCheckBox::clicked, this, &TFormMain::Aktualizacja);
  }
  connect(SpeedButtonWyczyszczenieAutora, &QToolButton::clicked, EditAutor, &QLineEdit::clear);
  connect(SpeedButtonWyczyszczenieOpisuNazwyPodpory, &QToolButton::clicked, EditNazwaPodpory,
          &QLineEdit::clear);
  connect(SpeedButtonWyczyszczenieOpisuObiektu, &QToolButton::clicked, RichEditObiekt, &QTextEdit::clear);

  connect(PanelRysunek, &TPanelRysunku::ZmienionoRozmiar, this, &TFormMain::PanelRysunekResize);
  connect(PageControl, &QTabWidget::currentChanged, this, &TFormMain::PanelRysunekResize);
  Splitter->handle(1)->installEventFilter(this);
  connect(Splitter, &QSplitter::splitterMoved, this, [this] { podzialUzytkownika_ = true; });
  connect(StatusBarMenu, &TPasekTekstowy::Nacisnieto, this, &TFormMain::StatusBarMenuMouseDown);

  connect(ActionNowy, &QAction::triggered, this, &TFormMain::ActionNowyExecute);
  connect(ActionOtworz, &QAction::triggered, this, &TFormMain::ActionOtworzExecute);
  connect(ActionZapisz, &QAction::triggered, this, &TFormMain::ActionZapiszExecute);
  connect(ToolButtonDrukuj, &QToolButton::clicked, this, &TFormMain::ToolButtonDrukujClick);
  connect(ToolButtonPomoc, &QToolButton::clicked, this, &TFormMain::ToolButtonPomocClick);
}

QToolButton* TFormMain::PrzyciskTabel(TPrzyciskTabel przycisk) const {
  const auto i = przyciskiTabel_.find(przycisk);
  return i == przyciskiTabel_.end() ? nullptr : i->second;
}

TSiatkaArkusza* TFormMain::Siatka(TRodzajTabeli rodzaj) const {
  switch (rodzaj) {
    case TRodzajTabeli::Dlugosc:
      return StringGridDlugoscBelki;
    case TRodzajTabeli::Podpory:
      return StringGridPodpory;
    case TRodzajTabeli::ObciazeniaSkupione:
      return StringGridObciazenieSkupione;
    case TRodzajTabeli::ObciazeniaRozlozone:
      return StringGridObciazenieRozlozone;
  }
  return nullptr;
}

void TFormMain::PrzyciskTabeliClick(TPrzyciskTabel przycisk) {
  WykonajPrzycisk(Arkusze, przycisk);
  Siatka(OpisPrzycisku(przycisk).Tabela)->Odswiez();
  Aktualizacja();
}

void TFormMain::ListaZmieniona(QListWidget* lista) {
  // Only a tick runs the cycle; a new item text (translation) does not.
  if (Zaznaczenia(lista) == zaznaczeniaList_[lista]) return;
  Aktualizacja();
}

void TFormMain::PrzyciskListy(QListWidget* lista, int zmiana) {
  ZmienZaznaczenia(lista, static_cast<TZmianaListy>(zmiana));
  Aktualizacja();
}

void TFormMain::PrzeniesFokus(TCelFokusu cel) {
  switch (cel) {
    case TCelFokusu::StringGridPodpory:
      StringGridPodpory->setFocus(Qt::OtherFocusReason);
      break;
    case TCelFokusu::CheckListBoxModelWyswietlaneElementy:
      CheckListBoxModelWyswietlaneElementy->setFocus(Qt::OtherFocusReason);
      break;
    case TCelFokusu::Brak:
      break;
  }
}

bool TFormMain::event(QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::StatusTip) {
    ApplicationEventsHint(static_cast<QStatusTipEvent*>(zdarzenie)->tip());
    return true;
  }
  if (ZdarzeniePorownania(zdarzenie)) return true;
  return QMainWindow::event(zdarzenie);
}

void TFormMain::ApplicationEventsHint(const QString& podpowiedz) {
  StatusBar->UstawTekst(QStringLiteral(" ") + DlugaPodpowiedz(podpowiedz));
}

bool TFormMain::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  const QEvent::Type t = zdarzenie->type();
  if (Splitter && obiekt == Splitter->handle(1) && t == QEvent::MouseMove &&
      static_cast<QMouseEvent*>(zdarzenie)->buttons() != Qt::NoButton) {
    SplitterCanResize();  // before the handle moves and the drawing panel is resized
  } else if (obiekt == PanelNarzedzia && t == QEvent::MouseButtonDblClick) {
    PanelNarzedziaDblClick();
  } else if (obiekt == ImageLogoNaJasnaKoszulke && t == QEvent::MouseButtonRelease) {
    ImageLogoNaJasnaKoszulkeClick();
  } else if (obiekt == ImageLogoNaCiemnaKoszulke && t == QEvent::MouseButtonRelease) {
    ImageLogoNaCiemnaKoszulkeClick();
  } else if (KlikniecieObokWierszy(obiekt, zdarzenie)) {
    return true;
  }
  return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TFormMain::SplitterCanResize() {
  Cykl.BezOdswiezania = true;
}

void TFormMain::PanelRysunekResize() {
  // During a cycle the surface stays as it is; it is made again, and drawn,
  // once that cycle has ended.
  if (Cykl.TrwaAktualizacja) {
    rysunekZalegly_ = true;
    aktualizacjaZalegla_ = true;
    return;
  }
  OdtworzRysunek();
  Aktualizacja();
}

void TFormMain::OdtworzRysunek() {
  SzerokoscEkranuPix = PanelRysunek->width();
  WysokoscEkranuPix = PanelRysunek->height();
  Image = QImage(std::max(SzerokoscEkranuPix, 1), std::max(WysokoscEkranuPix, 1), QImage::Format_RGB32);
  Image.fill(Kolory.TloRysunku);
  PanelRysunek->PokazObraz(&Image);
}

void TFormMain::resizeEvent(QResizeEvent* zdarzenie) {
  QMainWindow::resizeEvent(zdarzenie);
  FormResize();
  UstawPodzial();
}

void TFormMain::FormResize() {
  // The lowest window that still holds the drawing panel and the lower panel
  // at their least heights, and the hint line.
  const int wymagana = PanelRysunek->mapTo(this, QPoint(0, 0)).y() + PanelRysunek->minimumHeight() +
                       Splitter->handleWidth() + PanelOpis->minimumHeight() + StatusBar->height();
  if (height() < wymagana) resize(width(), wymagana);
}

void TFormMain::UstawPodzial() {
  // The lower panel is tall enough for its lists and a dozen note lines; the
  // drawing takes the rest. Once the user moves the splitter, the split is theirs.
  constexpr int kWysokoscOpisu = 320;  // px
  if (podzialUzytkownika_) return;
  const int razem = Splitter->height() - Splitter->handleWidth();
  const int opis =
      std::clamp(std::max(PanelOpis->sizeHint().height(), kWysokoscOpisu), PanelOpis->minimumHeight(),
                 std::max(PanelOpis->minimumHeight(), razem - PanelRysunek->minimumHeight()));
  Splitter->setSizes({razem - opis, opis});
}

void TFormMain::closeEvent(QCloseEvent* zdarzenie) {
  if (zakonczono_) {
    zdarzenie->accept();
    return;
  }
  if (!FormCloseQuery()) {
    zdarzenie->ignore();
    return;
  }
  FormClose();
  zdarzenie->accept();
}

void TFormMain::FormClose() {
  ZapiszProjekt("");
}

void TFormMain::Komunikat(const QString& tekst) {
  if (srodowisko_.Komunikat) {
    srodowisko_.Komunikat(tekst);
    return;
  }
  QMessageBox okno(QMessageBox::NoIcon, QString::fromUtf8(kTytulOkna), tekst, QMessageBox::Ok, this);
  okno.exec();
}

}  // namespace travo
