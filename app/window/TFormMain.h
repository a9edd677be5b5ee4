// The main window: the four input tables, the display options, the profiles to
// try, the drawing area, the calculation note and the big profile caption. It
// binds these controls to plain data and runs the window-free update cycle.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/cycle/CyklAktualizacji.h"
#include "app/settings/KoloryKoszulki.h"
#include "app/settings/StanUstawien.h"
#include "app/window/ObrazkiOkna.h"
#include "files/IODane.h"
#include "files/IObaza.h"
#include "graphics/ModulRysunku.h"
#include "graphics/RysunekStrony.h"
#include "model/EdycjaPrzyciskow.h"
#include "model/EdycjaWierszy.h"
#include "model/TArkusz.h"

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace travo {

class TEditStyleHookColor;
class THistoriaOkna;
class TKoszulki;
class TPanelRysunku;
class TPasekTekstowy;
class TSiatkaArkusza;

// What the window is given by the program that creates it.
struct TSrodowiskoOkna {
  std::string KatalogProgramu;  // catalogue, start file and pictures
  bool EchoObliczen = false;    // the analysis writes its echo files
  // The application's skins; the window makes its own when none is given.
  TKoszulki* Koszulki = nullptr;
  // A plain message to the user (a modal box with the program caption when not set).
  std::function<void(const QString&)> Komunikat;
  // The message catalogue in the current language: the note's lines are read
  // from it at every cycle (the Polish defaults when not set).
  const TZasobnikRoboczy* Zasobnik = nullptr;
};

// Caption of the main window.
inline constexpr const char* kTytulOkna = "TORVEN KALDEXION TRAVO";
// Text of the menu strip before any translation.
inline constexpr const char* kNapisMenu = "  Plik   Konfiguracja   Koszulka   Pomoc";
inline constexpr const char* kKomunikatBazyDanych = "Nie odczytano poprawnie pliku bazy danych";
// How long a profile search runs before it lets the window handle events [ms].
inline constexpr qint64 kZdarzeniaPoCzasie_ms = 50;

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the window: reads the catalogue, fills the profile list, restores
  // the settings, reads the working project and runs the first update cycle.
  explicit TFormMain(TSrodowiskoOkna srodowisko, QWidget* rodzic = nullptr);
  // Saves the settings, when they were restored at creation.
  ~TFormMain() override;

  // The update cycle over the current input; returns at once while the window
  // is being created or while a cycle runs (a request made during a cycle runs
  // right after it).
  void Aktualizacja();
  // True once the program was ended because the catalogue holds no profile:
  // nothing more runs and nothing is saved.
  bool ZakonczonoProgram() const { return zakonczono_; }

  // Applies a skin by name: theme, window colours and drawing colours.
  void UstawKoszulke(const std::string& nazwa);
  const std::string& AktywnaKoszulka() const;

  // The choices that survive between runs, as the controls hold them, and back.
  TStanUstawien StanUstawien() const;
  void UstawStanUstawien(const TStanUstawien& stan);
  void WczytajUstawienia();
  void ZapiszUstawienia() const;

  // The input as a project file holds it, and back (the date is not read back).
  TProjekt Projekt() const;
  void UstawProjekt(const TProjekt& projekt);
  // Reads a project file into the window (empty path: the working file, or the
  // start file when there is none); false leaves the input as it was.
  bool CzytajProjekt(const std::string& sciezka);
  // Saves the input (empty path: the working file).
  bool ZapiszProjekt(const std::string& sciezka) const;

  // The profile record last handed to the profile check.
  const TRekordBazyDanych& ParametrySzyny() const { return Cykl.ParametrySzyny; }
  // Number of update cycles that ran (not those that returned at once).
  int LiczbaCykli() const { return liczbaCykli_; }
  // How long a profile search runs before it handles events [ms].
  qint64 ZdarzeniaPoCzasie_ms = kZdarzeniaPoCzasie_ms;

  // State of the window: the update cycle with its flags (BlokadaStartowa,
  // TrwaAktualizacja, BezOdswiezania), the input tables, the catalogue, the
  // two project files, the screen drawing module and its surface.
  TCyklAktualizacji Cykl;
  TArkuszeWejsciowe Arkusze;
  TIObaza Baza;
  TPlikiProjektu PlikiProjektu;
  TModulRysunku ModulEkranowy = TModulRysunku::Ekranowy();
  QImage Image;  // the drawing surface, the size of the drawing panel
  int SzerokoscEkranuPix = 0;
  int WysokoscEkranuPix = 0;
  // Colours of the active skin, the caption colours KolorSzynyZgodnej,
  // KolorSzynyCzesciowo and KolorSzynyNiezgodnej among them.
  TKolorySkorki Kolory;
  TObrazkiOkna Obrazki;
  QString NapisMenu = QString::fromUtf8(kNapisMenu);

  // Controls, named as the translation tables know them.
  TPasekTekstowy* StatusBarMenu = nullptr;
  QWidget* PanelNarzedzia = nullptr;
  QToolBar* ToolBar = nullptr;
  QAction* ActionNowy = nullptr;
  QAction* ActionOtworz = nullptr;
  QAction* ActionZapisz = nullptr;
  QToolButton* ToolButtonNowy = nullptr;
  QToolButton* ToolButtonOtworz = nullptr;
  QToolButton* ToolButtonZapisz = nullptr;
  QToolButton* ToolButtonDrukuj = nullptr;
  QToolButton* ToolButtonPomoc = nullptr;
  QLineEdit* LabeledEditSzyna = nullptr;
  QWidget* PanelLogo = nullptr;
  QLabel* ImageLogoNaJasnaKoszulke = nullptr;
  QLabel* ImageLogoNaCiemnaKoszulke = nullptr;
  QWidget* PanelOpisy = nullptr;
  QDateTimeEdit* DateTimePicker = nullptr;
  QLineEdit* EditAutor = nullptr;
  QTextEdit* RichEditObiekt = nullptr;
  QLineEdit* EditNazwaPodpory = nullptr;
  QToolButton* SpeedButtonWyczyszczenieAutora = nullptr;
  QToolButton* SpeedButtonWyczyszczenieOpisuObiektu = nullptr;
  QToolButton* SpeedButtonWyczyszczenieOpisuNazwyPodpory = nullptr;
  TPanelRysunku* PanelRysunek = nullptr;
  QLabel* LabelStartowaKonfiguracja = nullptr;
  QLabel* LabelRoboczaKonfiguracja = nullptr;
  QLabel* LabelCzyZakonczyc = nullptr;
  QLabel* LabelZapytanie = nullptr;
  QLabel* LabelDlugoscBelkiMniejsza100mm = nullptr;
  QLabel* LabelDlugoscBelkiWieksza16m = nullptr;
  QSplitter* Splitter = nullptr;
  QWidget* PanelOpis = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* TabSheetDane = nullptr;
  QWidget* TabSheetWyniki = nullptr;
  TPasekTekstowy* StatusBar = nullptr;

  QListWidget* CheckListBoxModelWyswietlaneElementy = nullptr;
  QToolButton* SpeedButtonModelWyswietlaneWszytko = nullptr;
  QToolButton* SpeedButtonModelWyswietlaneOdwrotnie = nullptr;
  QToolButton* SpeedButtonModelWyswietlaneNic = nullptr;
  TSiatkaArkusza* StringGridDlugoscBelki = nullptr;
  TSiatkaArkusza* StringGridPodpory = nullptr;
  TSiatkaArkusza* StringGridObciazenieSkupione = nullptr;
  TSiatkaArkusza* StringGridObciazenieRozlozone = nullptr;

  QListWidget* CheckListBoxObliczeniaWyswietlaneElementy = nullptr;
  QToolButton* SpeedButtonWynikiWyswietlaneElementyWszytkie = nullptr;
  QToolButton* SpeedButtonWynikiWyswietlaneElementyOdwrocenie = nullptr;
  QToolButton* SpeedButtonWynikiWyswietlaneElementyZaden = nullptr;
  QListWidget* CheckListBoxObliczeniaWyswietlaneOpisy = nullptr;
  QToolButton* SpeedButtonWyswietlaneOpisyWszystkie = nullptr;
  QToolButton* SpeedButtonWyswietlaneOpisyOdwrotnie = nullptr;
  QToolButton* SpeedButtonWyswietlaneOpisyNic = nullptr;
  QListWidget* CheckListBoxSzynyMontazowe = nullptr;
  QToolButton* SpeedButtonWszystkieSzyny = nullptr;
  QToolButton* SpeedButtonSzynyOdwrotnie = nullptr;
  QToolButton* SpeedButtonBrakSzyn = nullptr;
  QTextEdit* RichEditNotaObliczeniowa = nullptr;
  QCheckBox* CheckBoxPelnaNotaObliczeniowa = nullptr;
  QCheckBox* CheckBoxObciazeniaZmienneNiezalezne = nullptr;
  QCheckBox* CheckBoxDrukujWykresy = nullptr;
  QCheckBox* CheckBoxDrukujTabele = nullptr;
  QCheckBox* CheckBoxOptymalizacja = nullptr;
  // The comparison of the ticked profiles, under the note.
  QTreeWidget* TreeViewPorownanie = nullptr;

  // The list position of the profile a click on the comparison shows instead
  // of the selection; -1 while the selection is shown.
  int PodgladProfilu() const { return podglad_; }

  // Undo and redo of the input, made once the project of the start is on the screen.
  THistoriaOkna* Historia = nullptr;

  // The bulk buttons of the input tables, by their action.
  QToolButton* PrzyciskTabel(TPrzyciskTabel przycisk) const;
  // The grid of a table kind.
  TSiatkaArkusza* Siatka(TRodzajTabeli rodzaj) const;

 public slots:
  // Commands of the tool bar, the menu strip and the window (filled by the menus).
  void ActionNowyExecute();
  void ActionOtworzExecute();
  void ActionZapiszExecute();
  void ToolButtonDrukujClick();
  void ToolButtonPomocClick();
  void PanelNarzedziaDblClick();
  void ImageLogoNaJasnaKoszulkeClick();
  void ImageLogoNaCiemnaKoszulkeClick();

 protected:
  bool event(QEvent* zdarzenie) override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;
  void closeEvent(QCloseEvent* zdarzenie) override;

 private:
  // Building the controls.
  void UtworzKontrolki();
  QWidget* UtworzPanelNarzedzia();
  QWidget* UtworzPanelOpisy();
  QWidget* UtworzPanelRysunek();
  QWidget* UtworzStroneDane();
  QWidget* UtworzStroneWyniki();
  QGroupBox* GrupaListy(const char* tytul, QListWidget*& lista, const char* nazwaListy,
                        const QStringList& pozycje, QToolButton*& wszystkie, QToolButton*& odwrotnie,
                        QToolButton*& zadne, const char* nazwyPrzyciskow[3]);
  QGroupBox* GrupaSiatki(const char* tytul, TRodzajTabeli rodzaj, TSiatkaArkusza*& siatka, const char* nazwa);
  QToolButton* PrzyciskTabeli(TPrzyciskTabel przycisk);
  void PolaczZdarzenia();

  // Window creation, in its order.
  void FormCreate();
  void WypelnijListeProfili();

  // Handlers.
  void FormResize();
  void UstawPodzial();
  void PanelRysunekResize();
  void SplitterCanResize();
  void OdtworzRysunek();
  void ApplicationEventsHint(const QString& podpowiedz);
  void StatusBarMenuMouseDown(QMouseEvent* zdarzenie);
  bool FormCloseQuery();
  void FormClose();
  void ListaZmieniona(QListWidget* lista);
  void PrzyciskListy(QListWidget* lista, int zmiana);
  void PrzyciskTabeliClick(TPrzyciskTabel przycisk);
  void PrzeniesFokus(TCelFokusu cel);

  // One cycle and the parts that show its outcome.
  void JedenCykl();
  // The comparison of the profiles (TFormMainPorownanie.cpp).
  QTreeWidget* UtworzPorownanie();
  void ZaplanujPorownanie();
  void WypelnijPorownanie();
  // True when `zdarzenie` was the request to fill the comparison (handled).
  bool ZdarzeniePorownania(QEvent* zdarzenie);
  void PokazPodglad(int wiersz);
  void ZakonczPodglad();
  void ZaznaczeniaPodgladu();
  bool KlikniecieObokWierszy(QObject* obiekt, QEvent* zdarzenie);
  void PrzepiszZaznaczeniaProfili();
  void PokazNote();
  void PokazNapis();
  void Rysuj(TWynikAktualizacji wynik);
  void BrakProfili();
  TTekstyRysunku TekstyRysunku() const;
  void ZastosujKolory();
  void Komunikat(const QString& tekst);

  TSrodowiskoOkna srodowisko_;
  std::unique_ptr<TKoszulki> wlasneKoszulki_;
  TKoszulki* koszulki_ = nullptr;
  std::unique_ptr<TEditStyleHookColor> hookSzyny_;
  std::unique_ptr<TEditStyleHookColor> hookObiektu_;
  std::unique_ptr<TEditStyleHookColor> hookNoty_;
  std::unique_ptr<TEditStyleHookColor> hookDaty_;
  std::map<TPrzyciskTabel, QToolButton*> przyciskiTabel_;
  bool ustawieniaWczytane_ = false;
  bool zakonczono_ = false;
  bool podzialUzytkownika_ = false;                            // the user has moved the splitter
  bool aktualizacjaZalegla_ = false;                           // a cycle was asked for while one ran
  std::map<QListWidget*, std::vector<bool>> zaznaczeniaList_;  // ticks of each list at the last cycle
  bool rysunekZalegly_ = false;  // the drawing panel changed size or page while a cycle ran
  int liczbaCykli_ = 0;
  QElapsedTimer zegarCyklu_;  // since the start of the running cycle
  int podglad_ = -1;                    // see PodgladProfilu
  bool podgladTrwa_ = false;            // the cycle that shows the preview runs
  std::vector<int> indeksyPorownania_;  // list position of each comparison row
  int wybranyPorownania_ = -1;          // list position of the selection the rows were filled for
};

}  // namespace travo
